// SPDX-License-Identifier: MIT
#pragma once
// The animation worker's time: a stop event it can be woken by, and the clock it waits on.
// The clock is a seam: the real one waits on the stop event with a deadline, a scripted one
// lets a test read every due time without sleeping.

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace kw {

// A manual-reset event: once set it stays set, waking every wait, until it is reset.
class CStopEvent {
public:
    using TimePoint = std::chrono::steady_clock::time_point;

    void Set();
    void Reset();
    bool IsSet() const;
    // Waits until the event is set or the deadline passes; true when the event is set.
    bool WaitUntil(TimePoint deadline);
    // Waits until the event is set.
    void Wait();

private:
    mutable std::mutex m_Mutex;
    std::condition_variable m_Changed;
    bool m_Set = false;
};

class IAnimationClock {
public:
    using TimePoint = CStopEvent::TimePoint;

    virtual ~IAnimationClock() = default;
    virtual TimePoint Now() = 0;
    // Returns at the deadline, or earlier when the stop event is set; true when it was set.
    virtual bool WaitUntil(TimePoint deadline, CStopEvent& stop) = 0;
};

// The real clock: the steady clock, and a wait on the stop event's condition variable.
class CSteadyAnimationClock final : public IAnimationClock {
public:
    TimePoint Now() override;
    bool WaitUntil(TimePoint deadline, CStopEvent& stop) override;
};

}  // namespace kw

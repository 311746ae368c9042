// SPDX-License-Identifier: MIT
#pragma once
// Clocks for the picture control's tests. The scripted one never sleeps: it lets the worker
// through a given number of waits, jumping its own time to each deadline, and holds it in the
// next until the control stops it. The recording one waits for real and notes each wait.

#include "controls/AnimationClock.h"

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <ostream>
#include <vector>

namespace kw::test {

// A wait as milliseconds since the clock's start: when it began and its deadline.
struct TWait {
    long long from;
    long long until;
    bool operator==(const TWait&) const = default;
};

inline void PrintTo(const TWait& wait, std::ostream* out)
{
    *out << "{" << wait.from << ", " << wait.until << "}";
}

class CScriptedClock final : public IAnimationClock {
public:
    // onWait runs on the worker at the start of every wait, the held one included.
    explicit CScriptedClock(int freeWaits, std::function<void()> onWait = {});

    TimePoint Now() override;
    bool WaitUntil(TimePoint deadline, CStopEvent& stop) override;

    // Until the worker is held in its last wait; false when it is not within 10 seconds.
    bool AwaitHeld();
    std::vector<TWait> Waits() const;

private:
    const int m_FreeWaits;
    const std::function<void()> m_OnWait;
    mutable std::mutex m_Mutex;
    std::condition_variable m_Held;
    TimePoint m_Now{};
    std::vector<TWait> m_Waits;
    bool m_IsHeld = false;
};

// The real clock, noting each wait: its length and whether the stop event ended it.
class CRecordingClock final : public IAnimationClock {
public:
    struct TRealWait {
        std::chrono::steady_clock::duration length;  // from the worker's last Now() to the deadline
        bool stopped;
    };

    TimePoint Now() override;
    bool WaitUntil(TimePoint deadline, CStopEvent& stop) override;

    // Until the worker has begun its first wait; false when it has not within 10 seconds.
    bool AwaitWaiting();
    std::vector<TRealWait> Waits() const;

private:
    CSteadyAnimationClock m_Real;
    mutable std::mutex m_Mutex;
    std::condition_variable m_Began;
    int m_Begun = 0;
    TimePoint m_LastNow{};
    std::vector<TRealWait> m_Waits;
};

}  // namespace kw::test

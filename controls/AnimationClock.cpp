// SPDX-License-Identifier: MIT
#include "controls/AnimationClock.h"

namespace kw {

// Lets one thread sleep until another sets a flag or a deadline passes. The steady clock's wait is
// the event's own, so Set cuts it short.
void CStopEvent::Set()
{
    {
        const std::lock_guard lock(m_Mutex);
        m_Set = true;
    }
    m_Changed.notify_all();
}

void CStopEvent::Reset()
{
    const std::lock_guard lock(m_Mutex);
    m_Set = false;
}

bool CStopEvent::IsSet() const
{
    const std::lock_guard lock(m_Mutex);
    return m_Set;
}

bool CStopEvent::WaitUntil(TimePoint deadline)
{
    std::unique_lock lock(m_Mutex);
    // The flag is tested before sleeping and after each wake, so an earlier Set returns at once.
    return m_Changed.wait_until(lock, deadline, [this] { return m_Set; });
}

void CStopEvent::Wait()
{
    std::unique_lock lock(m_Mutex);
    m_Changed.wait(lock, [this] { return m_Set; });
}

CSteadyAnimationClock::TimePoint CSteadyAnimationClock::Now()
{
    return std::chrono::steady_clock::now();
}

bool CSteadyAnimationClock::WaitUntil(TimePoint deadline, CStopEvent& stop)
{
    return stop.WaitUntil(deadline);
}

}  // namespace kw

// SPDX-License-Identifier: MIT
#include "tests/controls/ScriptedClock.h"

#include <algorithm>
#include <utility>

namespace kw::test {
namespace {
// Two clocks whose Now and WaitUntil run on the animation worker while the test thread blocks in
// AwaitHeld or AwaitWaiting and later copies the log out through Waits. Each clock's mutex guards
// what the two threads share. This limit bounds the blocking, so a worker that never waits gives
// false instead of a hang.
constexpr auto kPatience = std::chrono::seconds(10);

long long Millis(IAnimationClock::TimePoint at)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(at.time_since_epoch()).count();
}
}  // namespace

CScriptedClock::CScriptedClock(int freeWaits, std::function<void()> onWait)
    : m_FreeWaits(freeWaits)
    , m_OnWait(std::move(onWait))
{}

CScriptedClock::TimePoint CScriptedClock::Now()
{
    const std::lock_guard lock(m_Mutex);
    return m_Now;
}

bool CScriptedClock::WaitUntil(TimePoint deadline, CStopEvent& stop)
{
    // Called before the mutex is taken, so the callback may itself use this clock without
    // deadlock.
    if (m_OnWait)
        m_OnWait();
    {
        const std::lock_guard lock(m_Mutex);
        m_Waits.push_back({Millis(m_Now), Millis(deadline)});
        // The wait is logged before it is counted: with m_FreeWaits at 1, the first passes and the
        // second is logged, then held.
        if (static_cast<int>(m_Waits.size()) <= m_FreeWaits) {
            m_Now = std::max(m_Now, deadline);
            return stop.IsSet();
        }
        m_IsHeld = true;
    }
    m_Held.notify_all();
    // Blocks outside the lock, which AwaitHeld needs in order to see m_IsHeld.
    stop.Wait();
    return true;
}

bool CScriptedClock::AwaitHeld()
{
    std::unique_lock lock(m_Mutex);
    return m_Held.wait_for(lock, kPatience, [this] { return m_IsHeld; });
}

std::vector<TWait> CScriptedClock::Waits() const
{
    const std::lock_guard lock(m_Mutex);
    return m_Waits;
}

CRecordingClock::TimePoint CRecordingClock::Now()
{
    const TimePoint now = m_Real.Now();
    const std::lock_guard lock(m_Mutex);
    m_LastNow = now;
    return now;
}

bool CRecordingClock::WaitUntil(TimePoint deadline, CStopEvent& stop)
{
    TimePoint asked;
    {
        const std::lock_guard lock(m_Mutex);
        asked = m_LastNow;
        ++m_Begun;
    }
    m_Began.notify_all();
    const bool stopped = m_Real.WaitUntil(deadline, stop);
    const std::lock_guard lock(m_Mutex);
    // Logged only once the wait is over, so Waits shows nothing of one still running; m_Begun
    // tells of its start.
    m_Waits.push_back({deadline - asked, stopped});
    return stopped;
}

bool CRecordingClock::AwaitWaiting()
{
    std::unique_lock lock(m_Mutex);
    return m_Began.wait_for(lock, kPatience, [this] { return m_Begun > 0; });
}

std::vector<CRecordingClock::TRealWait> CRecordingClock::Waits() const
{
    const std::lock_guard lock(m_Mutex);
    return m_Waits;
}

}  // namespace kw::test

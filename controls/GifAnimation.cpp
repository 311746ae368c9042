// SPDX-License-Identifier: MIT
#include "controls/GifAnimation.h"

#include <algorithm>
#include <utility>

namespace kw {

CGifAnimation::CGifAnimation(TAnimationSetup setup) : m_Setup(std::move(setup)) {}

std::optional<CGifAnimation::Duration> CGifAnimation::ShowTime(int delay, Duration unit)
{
    if (delay < 0)
        return std::nullopt;
    const int units = delay < kSmallestDelay ? kSmallDelayStandIn : delay;
    return std::min(units * unit, kLongestShow);
}

bool CGifAnimation::Stopped() const
{
    return m_Setup.stop->load();
}

void CGifAnimation::Show(const TGifFrame& frame)
{
    if (frame.picture.isNull())
        return;
    m_Setup.surface->Draw(frame.picture, frame.at);
    if (m_Setup.invalidate)
        m_Setup.invalidate();
}

void CGifAnimation::Dispose(const TGifFrame& frame, const TSavedArea& saved)
{
    // Disposal does not ask for a repaint: its result shows with the next frame.
    switch (frame.disposal) {
    case 2:
        m_Setup.surface->Fill(frame.Rect(), m_Setup.background);
        break;
    case 3:
        m_Setup.surface->Restore(saved);
        break;
    default:
        break;
    }
}

void CGifAnimation::Run()
{
    IAnimationClock& clock = *m_Setup.clock;
    Duration unit = m_Setup.bannerClicked ? kSlowUnit : kFastUnit;
    while (!Stopped()) {
        const auto passStart = clock.Now();
        for (const TGifFrame& frame : *m_Setup.frames) {
            TSavedArea saved;
            if (frame.disposal == 3)
                saved = m_Setup.surface->Save(frame.Rect());
            Show(frame);
            if (Stopped())
                return;
            if (const auto show = ShowTime(frame.delay, unit))
                clock.WaitUntil(clock.Now() + *show, *m_Setup.stopEvent);
            if (Stopped())
                return;
            Dispose(frame, saved);
        }
        // A pass that waited less than the shortest pass waits the rest, showing its last
        // frame, before the surface is cleared for the next.
        const auto earliestNext = passStart + kShortestPass;
        if (clock.Now() < earliestNext)
            clock.WaitUntil(earliestNext, *m_Setup.stopEvent);
        if (Stopped())
            return;
        m_Setup.surface->FillAll(m_Setup.passEnd);
        unit = kSlowUnit;
    }
}

}  // namespace kw

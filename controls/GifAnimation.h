// SPDX-License-Identifier: MIT
#pragma once
// The body of the picture control's animation worker: plays the decoded frames of a GIF into
// the surface, pass after pass, until it is asked to stop. It owns nothing: the control keeps
// the frames, the surface and the stop signals alive until the worker has ended.

#include "controls/AnimationClock.h"
#include "controls/PictureLoader.h"
#include "controls/PictureSurface.h"

#include <QColor>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace kw {

struct TAnimationSetup {
    const std::vector<TGifFrame>* frames = nullptr;
    CPictureSurface* surface = nullptr;
    std::shared_ptr<IAnimationClock> clock;
    const std::atomic<bool>* stop = nullptr;
    CStopEvent* stopEvent = nullptr;
    std::function<void()> invalidate;  // asks for a repaint; called on the worker thread
    QColor background;                 // what disposal 2 restores
    QColor passEnd;                    // what the whole surface is cleared to after each pass
    bool bannerClicked = false;        // the first pass runs slow too
};

class CGifAnimation {
public:
    using Duration = std::chrono::milliseconds;

    // A delay unit (a hundredth of a second in the file) lasts 10 ms on the first pass, 100 ms
    // on every later one and, once a banner was ever clicked, on the first as well.
    static constexpr Duration kFastUnit{10};
    static constexpr Duration kSlowUnit{100};
    // Delays below this many units are taken as 10 units.
    static constexpr int kSmallestDelay = 5;
    static constexpr int kSmallDelayStandIn = 10;
    // No frame shows longer than this.
    static constexpr Duration kLongestShow{10000};
    // No pass ends sooner than this after it began, so frames without a graphic control
    // extension (which are followed by no wait) cannot make the worker spin.
    static constexpr Duration kShortestPass{100};

    explicit CGifAnimation(TAnimationSetup setup);

    // How long a frame of the delay shows with the unit; none for a frame without a graphic
    // control extension (delay -1), which the next follows at once.
    static std::optional<Duration> ShowTime(int delay, Duration unit);

    // Plays until the stop flag is seen: after drawing a frame, after its wait, after a pass.
    void Run();

private:
    bool Stopped() const;
    void Show(const TGifFrame& frame);
    void Dispose(const TGifFrame& frame, const TSavedArea& saved);

    TAnimationSetup m_Setup;
};

}  // namespace kw

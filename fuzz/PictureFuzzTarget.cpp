// SPDX-License-Identifier: MIT
// Feeds arbitrary bytes through the picture control's whole load path: recognise, walk and cut
// the frames, decode each frame stream with Qt's reader, make the surface and draw into it:
// the still picture, or a full pass of the frames with their disposals, the end-of-pass clear
// and the next pass's first frames, on a clock that never sleeps. Beyond what the sanitizers
// catch, it checks the loader's and the worker's own promises and aborts on the first broken.
#include "controls/AnimationClock.h"
#include "controls/GifAnimation.h"
#include "controls/GifWalker.h"
#include "controls/PictureLoader.h"
#include "controls/PictureSurface.h"

#include <QColor>
#include <QImageReader>
#include <QRect>
#include <QtGlobal>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>

namespace {

using namespace kw;

// The frames of one input may decode this much; far below the control's own budget, so that
// a file of many frames stays quick and inside the fuzzer's memory limit.
constexpr std::size_t kFuzzDecodeBudget = std::size_t{32} << 20;

[[noreturn]] void Broken(const char* promise)
{
    std::fprintf(stderr, "picture control promise broken: %s\n", promise);
    std::abort();
}

void Require(bool holds, const char* promise)
{
    if (!holds)
        Broken(promise);
}

// Time jumps to each deadline; after the given number of waits it raises the stop flag, as
// the control's StopAnimation would.
class CInstantClock final : public IAnimationClock {
public:
    CInstantClock(int waits, std::atomic<bool>& stop) : m_WaitsLeft(waits), m_Stop(stop) {}

    TimePoint Now() override { return m_Now; }
    bool WaitUntil(TimePoint deadline, CStopEvent& stop) override
    {
        Require(deadline > m_Now, "every wait lies ahead");
        Require(deadline - m_Now <= CGifAnimation::kLongestShow, "no wait passes ten seconds");
        m_Now = deadline;
        ++m_Waits;
        if (--m_WaitsLeft <= 0) {
            m_Stop = true;
            stop.Set();
        }
        return stop.IsSet();
    }
    int Waits() const { return m_Waits; }

private:
    TimePoint m_Now{};
    int m_WaitsLeft;
    int m_Waits = 0;
    std::atomic<bool>& m_Stop;
};

void CheckFrames(const TLoadedPicture& picture)
{
    const QRect screen(QPoint(0, 0), picture.size);
    std::size_t bytes = 0;
    for (const TGifFrame& frame : picture.frames) {
        Require(frame.delay >= -1 && frame.delay <= 0xFFFF, "a delay is 16 bits, or -1");
        Require(frame.disposal >= 0 && frame.disposal <= 7, "a disposal is 3 bits");
        if (frame.delay == -1)
            Require(frame.disposal == 0, "no graphic control, no disposal");
        if (frame.picture.isNull())
            continue;
        const QRect drawn(frame.at, frame.picture.size());
        Require(frame.Rect().contains(drawn), "a frame draws only inside its own rectangle");
        if (!screen.isEmpty())
            Require(screen.contains(drawn), "a frame draws only on the logical screen");
        bytes += static_cast<std::size_t>(frame.picture.sizeInBytes());
    }
    Require(bytes <= kFuzzDecodeBudget, "the frames keep to the decoding budget");
}

void Play(const TLoadedPicture& picture, CPictureSurface& surface)
{
    std::atomic<bool> stop{false};
    CStopEvent stopEvent;
    // A pass waits at most once per frame and once more at its end, and at least once: so
    // these many waits see a whole pass, the clear, and the start of the next.
    const int waits = static_cast<int>(picture.frames.size()) + 2;
    auto clock = std::make_shared<CInstantClock>(waits, stop);
    int invalidations = 0;
    TAnimationSetup setup;
    setup.frames = &picture.frames;
    setup.surface = &surface;
    setup.clock = clock;
    setup.stop = &stop;
    setup.stopEvent = &stopEvent;
    setup.invalidate = [&invalidations] { ++invalidations; };
    setup.background = QColor(200, 190, 180);
    setup.passEnd = QColor(90, 80, 70);
    CGifAnimation(setup).Run();
    Require(clock->Waits() == waits, "the worker runs until it is stopped");
    Require(stop.load(), "the worker ends only when stopped");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Qt refuses larger images itself (128 MB by default); a smaller limit keeps each input
    // quick without changing which code runs. Qt's warnings about broken data are expected.
    // Set here once rather than in an initialiser, which the corpus replay does not call.
    static const bool configured = [] {
        QImageReader::setAllocationLimit(2);
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
        return true;
    }();
    (void)configured;
    if (size > static_cast<std::size_t>(std::numeric_limits<int>::max()))
        return 0;
    // PNG is left out: on some broken files Qt's PNG reader (libpng, in png_read_info) spends
    // ten seconds, which is not our code to fuzz. BMP, ICO and JPEG still take the same road.
    if (size >= 4 && std::memcmp(data, "\x89PNG", 4) == 0)
        return 0;
    const int dataSize = static_cast<int>(size);

    const auto picture = LoadPicture(data, dataSize, kFuzzDecodeBudget);
    if (!picture)
        return 0;
    Require(picture->isGif == CGifWalker::IsGifHeader(data, dataSize), "GIF by its header alone");
    if (picture->isGif) {
        Require(picture->still.isNull() != picture->frames.empty(),
                "a GIF is either still or cut into frames");
    } else {
        Require(!picture->still.isNull() && picture->frames.empty(), "other data is decoded whole");
        Require(picture->size == picture->still.size(), "other data has its picture's size");
    }
    CheckFrames(*picture);

    CPictureSurface surface;
    if (!surface.Prepare(picture->size, QColor(200, 190, 180)))
        return 0;
    if (picture->frames.size() >= 2)
        Play(*picture, surface);
    else if (picture->frames.size() == 1)
        surface.Draw(picture->frames.front().picture, picture->frames.front().at);
    else
        surface.Draw(picture->still, QRect(QPoint(0, 0), picture->size));
    Require(surface.Snapshot().size() == picture->size, "drawing keeps the surface's size");
    return 0;
}

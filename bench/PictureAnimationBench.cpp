// SPDX-License-Identifier: MIT
// bench_picture_animation [SECONDS]: plays a GIF of 20 frames of 468 x 60 at 50 ms in the
// picture control, in a real window, for SECONDS (default 10), and measures:
//  - how late each frame comes against its due time: when the worker woke from its wait,
//    and when the control next painted after that;
//  - the CPU time the worker thread used, and the user-interface thread's;
//  - how long StopAnimation takes in the middle of a wait (20 stops);
//  - the worker's CPU time for the same frames without graphic control extensions, which
//    the shortest-pass rule keeps from spinning.
// Beside it, as a peer, Qt's own QMovie plays the same GIF in a QLabel for as long. Ends with
// lines `key=value` that bench/run-picture.sh reads.
#include "bench/BenchTiming.h"
#include "controls/AnimationClock.h"
#include "controls/PictureEx.h"
#include "tests/controls/GifBuilder.h"

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QMovie>
#include <QTimer>
#include <QVBoxLayout>

#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace kw {
namespace {

using bench::Clock;

constexpr int kFrames = 20;
constexpr int kWidth = 468;
constexpr int kHeight = 60;

double Ms(Clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

double ThreadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// 20 frames over the whole banner area: a bar moving right over a ramp, each with its own
// graphic control extension (delay 5, that is 50 ms) unless told otherwise, looping.
QByteArray BenchGif(bool graphicControl)
{
    std::vector<TRgb> colours;
    for (int i = 0; i < 8; ++i)
        colours.push_back(
            {static_cast<std::uint8_t>(30 * i), 80, static_cast<std::uint8_t>(200 - 20 * i)});
    CGifBuilder gif(kWidth, kHeight, colours);
    gif.Application();
    for (int frame = 0; frame < kFrames; ++frame) {
        std::vector<std::uint8_t> pixels(static_cast<std::size_t>(kWidth * kHeight));
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const bool bar = x / (kWidth / kFrames) == frame;
                pixels[static_cast<std::size_t>(y * kWidth + x)] =
                    static_cast<std::uint8_t>(bar ? 7 : (x + y) / 16 % 6);
            }
        if (graphicControl)
            gif.GraphicControl(5, 1);
        gif.Pixels(0, 0, kWidth, kHeight, pixels);
    }
    gif.Trailer();
    const auto& bytes = gif.Bytes();
    return QByteArray(reinterpret_cast<const char*>(bytes.data()),
                      static_cast<qsizetype>(bytes.size()));
}

// The real clock, noting each wait's deadline and wake-up, and the worker's CPU time as of
// its latest wake-up.
class CTimingClock final : public IAnimationClock {
public:
    struct TWait {
        TimePoint deadline;
        TimePoint woke;
        bool stopped;
    };

    TimePoint Now() override { return m_Real.Now(); }
    bool WaitUntil(TimePoint deadline, CStopEvent& stop) override
    {
        {
            const std::lock_guard lock(m_Mutex);
            ++m_Begun;
        }
        m_Began.notify_all();
        const bool stopped = m_Real.WaitUntil(deadline, stop);
        const TimePoint woke = Clock::now();
        const double cpu = ThreadCpuMs();
        const std::lock_guard lock(m_Mutex);
        m_Waits.push_back({deadline, woke, stopped});
        m_WorkerCpuMs = cpu;
        return stopped;
    }
    void AwaitFirstWait()
    {
        std::unique_lock lock(m_Mutex);
        m_Began.wait(lock, [this] { return m_Begun > 0; });
    }
    std::vector<TWait> Waits() const
    {
        const std::lock_guard lock(m_Mutex);
        return m_Waits;
    }
    double WorkerCpuMs() const
    {
        const std::lock_guard lock(m_Mutex);
        return m_WorkerCpuMs;
    }

private:
    CSteadyAnimationClock m_Real;
    mutable std::mutex m_Mutex;
    std::condition_variable m_Began;
    int m_Begun = 0;
    std::vector<TWait> m_Waits;
    double m_WorkerCpuMs = 0;
};

// The control, noting when it paints.
class CTimedPicture final : public CPictureEx {
public:
    std::vector<Clock::time_point> paints;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        CPictureEx::paintEvent(event);
        paints.push_back(Clock::now());
    }
};

struct TStats {
    double median = 0;
    double worst = 0;
    std::size_t count = 0;
};

TStats Summarise(std::vector<double> values)
{
    TStats stats;
    stats.count = values.size();
    if (values.empty())
        return stats;
    stats.worst = *std::max_element(values.begin(), values.end());
    stats.median = bench::Median(std::move(values));
    return stats;
}

void RunEventLoopFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

struct TPlay {
    TStats wake;     // wake-up minus due time
    TStats painted;  // the next paint after the wake-up, minus due time
    double workerCpuMs = 0;
    double uiCpuMs = 0;
    int passesWaited = 0;
};

TPlay Play(CTimedPicture& picture, const QByteArray& gif, int seconds)
{
    auto clock = std::make_shared<CTimingClock>();
    picture.LoadImageData(gif);
    picture.SetAnimationClock(clock);
    RunEventLoopFor(200);  // settle the window
    picture.paints.clear();
    const double uiStart = ThreadCpuMs();
    picture.Start();
    RunEventLoopFor(seconds * 1000);
    picture.StopAnimation();
    TPlay play;
    play.uiCpuMs = ThreadCpuMs() - uiStart;
    play.workerCpuMs = clock->WorkerCpuMs();

    std::vector<double> wake, painted;
    for (const auto& wait : clock->Waits()) {
        if (wait.stopped)
            continue;
        ++play.passesWaited;
        wake.push_back(Ms(wait.woke - wait.deadline));
        const auto next = std::lower_bound(picture.paints.begin(), picture.paints.end(), wait.woke);
        if (next != picture.paints.end())
            painted.push_back(Ms(*next - wait.deadline));
    }
    play.wake = Summarise(wake);
    play.painted = Summarise(painted);
    return play;
}

TStats StopTimes(CTimedPicture& picture, const QByteArray& gif)
{
    std::vector<double> stops;
    for (int i = 0; i < 20; ++i) {
        auto clock = std::make_shared<CTimingClock>();
        picture.LoadImageData(gif);
        picture.SetAnimationClock(clock);
        picture.Start();
        clock->AwaitFirstWait();
        // The first wait is 50 ms long: stop 20 ms into it.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        const auto start = Clock::now();
        picture.StopAnimation();
        stops.push_back(Ms(Clock::now() - start));
        QCoreApplication::processEvents();
    }
    return Summarise(stops);
}

// Qt's own animated GIF player on the user-interface thread: how late each frame comes
// against the previous one plus its delay, and the thread's CPU time.
struct TMoviePlay {
    TStats late;
    double uiCpuMs = 0;
    int frames = 0;
};

TMoviePlay PlayMovie(QLabel& label, const QByteArray& gif, int seconds)
{
    QByteArray data = gif;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QMovie movie(&buffer);
    label.setMovie(&movie);
    std::vector<double> late;
    Clock::time_point due{};
    QObject::connect(&movie, &QMovie::frameChanged, &label, [&](int) {
        const auto now = Clock::now();
        if (due != Clock::time_point{})
            late.push_back(Ms(now - due));
        due = now + std::chrono::milliseconds(movie.nextFrameDelay());
    });
    const double uiStart = ThreadCpuMs();
    movie.start();
    RunEventLoopFor(seconds * 1000);
    movie.stop();
    TMoviePlay play;
    play.uiCpuMs = ThreadCpuMs() - uiStart;
    play.frames = static_cast<int>(late.size()) + 1;
    play.late = Summarise(late);
    label.setMovie(nullptr);
    return play;
}

int Run(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int seconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;

    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* picture = new CTimedPicture;
    auto* label = new QLabel;
    layout->addWidget(picture);
    layout->addWidget(label);
    picture->setMinimumSize(kWidth, kHeight);
    label->setMinimumSize(kWidth, kHeight);
    window.show();
    RunEventLoopFor(300);

    const QByteArray gif = BenchGif(true);
    const TPlay play = Play(*picture, gif, seconds);
    const TStats stops = StopTimes(*picture, gif);
    const TPlay bare = Play(*picture, BenchGif(false), seconds);
    picture->Reset();
    const TMoviePlay movie = PlayMovie(*label, gif, seconds);

    const double wall = seconds * 1000.0;
    std::printf("Picture control, %d frames of %dx%d at 50 ms, %d s in a real window:\n", kFrames,
                kWidth, kHeight, seconds);
    std::printf(
        "  waits ended by their due time: %zu (first pass at 50 ms, later ones at 500 ms)\n",
        play.wake.count);
    std::printf("  worker woke after due time:  median %.3f ms, worst %.3f ms\n", play.wake.median,
                play.wake.worst);
    std::printf("  next paint after due time:   median %.3f ms, worst %.3f ms\n",
                play.painted.median, play.painted.worst);
    std::printf("  worker CPU: %.1f ms (%.3f %% of one core); UI thread CPU: %.1f ms\n",
                play.workerCpuMs, 100 * play.workerCpuMs / wall, play.uiCpuMs);
    std::printf(
        "  StopAnimation 20 ms into a 50 ms wait (20 stops): median %.3f ms, worst %.3f ms\n",
        stops.median, stops.worst);
    std::printf("Same frames without graphic control extensions, %d s: %d waits (one per pass), "
                "worker CPU %.1f ms (%.3f %% of one core)\n",
                seconds, bare.passesWaited, bare.workerCpuMs, 100 * bare.workerCpuMs / wall);
    std::printf("Peer, QMovie in a QLabel, same GIF, %d s (50 ms every pass): %d frames, late "
                "median %.3f ms, worst %.3f ms; UI thread CPU %.1f ms (%.3f %% of one core)\n",
                seconds, movie.frames, movie.late.median, movie.late.worst, movie.uiCpuMs,
                100 * movie.uiCpuMs / wall);

    std::printf("wake_median_ms=%.3f\nwake_worst_ms=%.3f\n", play.wake.median, play.wake.worst);
    std::printf("paint_median_ms=%.3f\npaint_worst_ms=%.3f\n", play.painted.median,
                play.painted.worst);
    std::printf("worker_cpu_percent=%.4f\n", 100 * play.workerCpuMs / wall);
    std::printf("stop_median_ms=%.3f\nstop_worst_ms=%.3f\n", stops.median, stops.worst);
    std::printf("bare_worker_cpu_percent=%.4f\n", 100 * bare.workerCpuMs / wall);
    std::printf("movie_late_median_ms=%.3f\nmovie_ui_cpu_percent=%.4f\n", movie.late.median,
                100 * movie.uiCpuMs / wall);
    return 0;
}

}  // namespace
}  // namespace kw

int main(int argc, char** argv)
{
    return kw::Run(argc, argv);
}

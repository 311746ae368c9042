// SPDX-License-Identifier: MIT
// When the picture control's worker shows each frame, read through the clock seam without
// sleeping, and how it stops: twice, in the middle of a long wait, and for a new load.
#include "controls/PictureEx.h"
#include "tests/controls/GifBuilder.h"
#include "tests/controls/PictureFixture.h"
#include "tests/controls/ScriptedClock.h"

#include <QFile>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace kw::test {
namespace {

constexpr int kNoGraphicControl = -1;

// Frames of the given delays, each a pixel of its own on a strip; -1 makes a frame without a
// graphic control extension.
QByteArray Delays(const std::vector<int>& delays)
{
    CGifBuilder gif(static_cast<int>(delays.size()), 1, kColours);
    for (std::size_t i = 0; i < delays.size(); ++i) {
        if (delays[i] != kNoGraphicControl)
            gif.GraphicControl(delays[i], 1);
        gif.Pixels(static_cast<int>(i), 0, 1, 1, {static_cast<std::uint8_t>(i % kColours.size())});
    }
    gif.Trailer();
    return Bytes(gif);
}

QByteArray TestFramesGif()
{
    QFile file(QStringLiteral(KW_SOURCE_DIR "/res/art/test-frames.gif"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

struct DueCase {
    std::string name;
    QByteArray gif;
    bool bannerClicked;
    std::vector<TWait> waits;  // milliseconds from the worker's start
};

void PrintTo(const DueCase& c, std::ostream* out)
{
    *out << c.name;
}

std::vector<DueCase> DueCases()
{
    constexpr int none = kNoGraphicControl;
    return {
        // 10 ms a unit on the first pass (a delay of 0 counts as 10), 100 ms on later ones.
        {"DelaysZeroAndFifty",
         Delays({0, 50}),
         false,
         {{0, 100}, {100, 600}, {600, 1600}, {1600, 6600}}},
        {"BannerClickedSlowsTheFirstPassToo",
         Delays({0, 50}),
         true,
         {{0, 1000}, {1000, 6000}, {6000, 7000}, {7000, 12000}}},
        // 15 s asked for, 10 s shown; a delay of 4 counts as 10.
        {"LongDelayShowsTenSeconds",
         Delays({1500, 4}),
         false,
         {{0, 10000}, {10000, 10100}, {10100, 20100}, {20100, 21100}}},
        {"FrameWithoutGraphicControlIsFollowedAtOnce",
         Delays({none, 50, none}),
         false,
         {{0, 500}, {500, 5500}, {5500, 10500}}},
        // The mend: such frames alone would never wait; each pass lasts 100 ms at least.
        {"NoGraphicControlAnywhereWaitsOutTheShortestPass",
         Delays({none, none, none}),
         false,
         {{0, 100}, {100, 200}, {200, 300}}},
        {"ShortPassWaitsTheRestOfItsHundredMilliseconds",
         Delays({5, none}),
         false,
         {{0, 50}, {50, 100}, {100, 600}, {600, 1100}}},
        // The art script's test GIF: delays 0, 50, 10 and a frame without one.
        {"TestFramesGif",
         TestFramesGif(),
         false,
         {{0, 100}, {100, 600}, {600, 700}, {700, 1700}, {1700, 6700}, {6700, 7700}}},
    };
}

class PictureDueTimeTest : public PictureTest, public ::testing::WithParamInterface<DueCase> {};

TEST_P(PictureDueTimeTest, WaitsOfThePasses)
{
    const DueCase& c = GetParam();
    const int freeWaits = static_cast<int>(c.waits.size()) - 1;
    auto clock = std::make_shared<CScriptedClock>(freeWaits);
    ASSERT_TRUE(m_Picture.LoadImageData(c.gif));
    m_Picture.SetBannerClickedReader([&c] { return c.bannerClicked ? 1 : 0; });
    m_Picture.SetAnimationClock(clock);
    m_Picture.Start();
    EXPECT_TRUE(m_Picture.IsAnimating());
    ASSERT_TRUE(clock->AwaitHeld());
    m_Picture.StopAnimation();
    EXPECT_FALSE(m_Picture.IsAnimating());
    EXPECT_EQ(clock->Waits(), c.waits);
}

INSTANTIATE_TEST_SUITE_P(Passes, PictureDueTimeTest, ::testing::ValuesIn(DueCases()),
                         [](const auto& test) { return test.param.name; });

// ---- Stopping --------------------------------------------------------------------------------

TEST_F(PictureTest, StopTwiceIsHarmlessAndAStartAfterwardsPlaysAfresh)
{
    m_Picture.StopAnimation();
    m_Picture.StopAnimation();

    ASSERT_TRUE(m_Picture.LoadImageData(Delays({0, 50})));
    auto first = std::make_shared<CScriptedClock>(1);
    m_Picture.SetAnimationClock(first);
    m_Picture.Start();
    ASSERT_TRUE(first->AwaitHeld());
    m_Picture.StopAnimation();
    const QImage stopped = m_Picture.Surface();
    m_Picture.StopAnimation();
    EXPECT_FALSE(m_Picture.IsAnimating());
    EXPECT_EQ(m_Picture.Surface(), stopped);
    // The stopped surface keeps the last state drawn: both frames of the first pass.
    EXPECT_EQ(Grid(stopped), (std::vector<std::string>{"RG"}));

    // The stop request is gone: a new worker runs its first pass at the image's own pace and
    // is held only where its clock holds it.
    auto second = std::make_shared<CScriptedClock>(1);
    m_Picture.SetAnimationClock(second);
    m_Picture.Start();
    ASSERT_TRUE(second->AwaitHeld());
    m_Picture.StopAnimation();
    EXPECT_EQ(second->Waits(), first->Waits());
}

TEST_F(PictureTest, StopCutsALongWaitShort)
{
    auto clock = std::make_shared<CRecordingClock>();
    ASSERT_TRUE(m_Picture.LoadImageData(Delays({1500, 0})));
    m_Picture.SetAnimationClock(clock);
    m_Picture.Start();
    ASSERT_TRUE(clock->AwaitWaiting());
    m_Picture.StopAnimation();
    EXPECT_FALSE(m_Picture.IsAnimating());

    const auto waits = clock->Waits();
    ASSERT_EQ(waits.size(), 1U);
    EXPECT_EQ(waits[0].length, std::chrono::seconds(10));
    EXPECT_TRUE(waits[0].stopped) << "the wait ran to its deadline instead of ending at the stop";
}

TEST_F(PictureTest, LoadingAgainWhilePlayingStopsTheWorkerAndStartsFromEmpty)
{
    auto clock = std::make_shared<CScriptedClock>(0);
    ASSERT_TRUE(m_Picture.LoadImageData(Delays({0, 50})));
    m_Picture.SetAnimationClock(clock);
    m_Picture.Start();
    ASSERT_TRUE(clock->AwaitHeld());

    ASSERT_TRUE(m_Picture.LoadImageData(Delays({10, 10, 10})));
    EXPECT_FALSE(m_Picture.IsAnimating());
    EXPECT_EQ(m_Picture.size(), QSize(3, 1));
    EXPECT_EQ(Grid(m_Picture.Surface()), (std::vector<std::string>{"FFF"}));
    EXPECT_EQ(clock->Waits().size(), 1U) << "the first worker went on after the new load";

    auto next = std::make_shared<CScriptedClock>(0);
    m_Picture.SetAnimationClock(next);
    m_Picture.Start();
    ASSERT_TRUE(next->AwaitHeld());
    m_Picture.StopAnimation();
    EXPECT_EQ(Grid(m_Picture.Surface()), (std::vector<std::string>{"RFF"}));
}

TEST_F(PictureTest, ResetReleasesTheSurfaceAndKeepsTheSize)
{
    auto clock = std::make_shared<CScriptedClock>(0);
    ASSERT_TRUE(m_Picture.LoadImageData(Delays({0, 50})));
    m_Picture.SetAnimationClock(clock);
    m_Picture.Start();
    ASSERT_TRUE(clock->AwaitHeld());
    m_Picture.Reset();
    EXPECT_FALSE(m_Picture.IsAnimating());
    EXPECT_TRUE(m_Picture.Surface().isNull());
    EXPECT_EQ(m_Picture.size(), QSize(2, 1));
    m_Picture.Start();  // nothing loaded: nothing happens
    EXPECT_FALSE(m_Picture.IsAnimating());
}

// A control that counts its paints, to see the worker's repaint requests arrive.
class CCountingPicture : public CPictureEx {
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        ++paints;
        CPictureEx::paintEvent(event);
    }
};

TEST(PictureRepaintTest, EachFrameTheWorkerDrawsIsPainted)
{
    CCountingPicture picture;
    ASSERT_TRUE(picture.LoadImageData(Delays({0, 50})));
    picture.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&picture));
    QCoreApplication::processEvents();
    picture.paints = 0;

    // The worker draws frame 0 and asks for a repaint from its own thread, then is held.
    auto clock = std::make_shared<CScriptedClock>(0);
    picture.SetAnimationClock(clock);
    picture.Start();
    ASSERT_TRUE(clock->AwaitHeld());
    QTRY_VERIFY(picture.paints > 0);
    EXPECT_EQ(picture.grab().toImage().convertToFormat(QImage::Format_RGB32), picture.Surface());
    picture.StopAnimation();
}

}  // namespace
}  // namespace kw::test

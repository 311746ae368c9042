// SPDX-License-Identifier: MIT
// What the picture control draws into its surface: the frames of an animation read back at
// each of the worker's waits, and the pictures that are decoded whole.
#include "controls/PictureEx.h"
#include "controls/PictureLoader.h"
#include "tests/controls/GifBuilder.h"
#include "tests/controls/PictureFixture.h"
#include "tests/controls/ScriptedClock.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace kw::test {
namespace {

using Grid_t = std::vector<std::string>;

// ---- Frames drawn by the worker -------------------------------------------------------------

struct DrawCase {
    std::string name;
    QByteArray gif;
    std::vector<Grid_t> atWaits;  // the surface as each wait begins, the last one held
};

void PrintTo(const DrawCase& c, std::ostream* out)
{
    *out << c.name;
}

DrawCase TransparencyCase(int disposal, Grid_t afterDisposal)
{
    // A red screen; a blue frame over its top row whose middle pixel is transparent; then a
    // white pixel beside it, drawn after the blue frame's disposal. The GIF's background
    // colour is green, which disposal 2 must not restore.
    CGifBuilder gif(4, 2, kColours, "GIF89a", G);
    Frame(gif, 10, 1, 0, 0, 4, 2, R)
        .GraphicControl(10, disposal, true, G)
        .Pixels(0, 0, 3, 1, {B, G, B});
    Frame(gif, 10, 1, 3, 1, 1, 1, W).Trailer();
    return {"TransparentFrameWithDisposal" + std::to_string(disposal),
            Bytes(gif),
            {{"RRRR", "RRRR"}, {"BRBR", "RRRR"}, std::move(afterDisposal)}};
}

std::vector<DrawCase> DrawCases()
{
    std::vector<DrawCase> cases;
    {
        CGifBuilder gif(4, 3, kColours);
        Frame(gif, 10, 1, 0, 0, 4, 3, R)
            .GraphicControl(10, 1)
            .Pixels(1, 1, 2, 1, {0, 1}, {kColours[Y], kColours[K]})
            .GraphicControl(10, 1)
            .Pixels(0, 2, 2, 1, {0, 1})
            .Trailer();
        cases.push_back(
            {"LocalColourTableServesItsFrameOnly",
             Bytes(gif),
             {{"RRRR", "RRRR", "RRRR"}, {"RRRR", "RYKR", "RRRR"}, {"RRRR", "RYKR", "RGRR"}}});
    }
    {
        CGifBuilder gif(2, 8, kColours);
        gif.GraphicControl(10, 1).Pixels(
            0, 0, 2, 8, {R, R, G, G, B, B, W, W, Y, Y, K, K, C, C, P, P}, {}, true);
        Frame(gif, 10, 1, 0, 0, 1, 1, W).Trailer();
        cases.push_back({"InterlacedRowsLandInOrder",
                         Bytes(gif),
                         {{"RR", "GG", "BB", "WW", "YY", "KK", "CC", "PP"},
                          {"WR", "GG", "BB", "WW", "YY", "KK", "CC", "PP"}}});
    }
    cases.push_back(TransparencyCase(0, {"BRBR", "RRRW"}));
    cases.push_back(TransparencyCase(1, {"BRBR", "RRRW"}));
    cases.push_back(TransparencyCase(2, {"FFFR", "RRRW"}));
    cases.push_back(TransparencyCase(3, {"RRRR", "RRRW"}));
    {
        // GIF87a has no graphic control extensions: no frame waits, only the shortest pass.
        CGifBuilder gif(4, 2, kColours, "GIF87a");
        gif.Pixels(0, 0, 2, 1, {R, R}).Pixels(2, 1, 2, 1, {B, B}).Trailer();
        cases.push_back({"Gif87aFramesThenTheEndOfPassClear",
                         Bytes(gif),
                         {{"RRFF", "FFBB"}, {"RRMM", "MMBB"}}});
    }
    {
        CGifBuilder gif(3, 1, kColours);
        Frame(gif, 10, 0, 0, 0, 1, 1, R);
        Frame(gif, 10, 0, 2, 0, 1, 1, B).Trailer();
        cases.push_back(
            {"EndOfPassClearsToTheMenuColour", Bytes(gif), {{"RFF"}, {"RFB"}, {"RMM"}, {"RMB"}}});
    }
    {
        // Disposal 3 restores what lay under the frame, here an earlier frame's pixels.
        CGifBuilder gif(3, 1, kColours);
        Frame(gif, 10, 1, 0, 0, 2, 1, G);
        Frame(gif, 10, 3, 1, 0, 2, 1, B);
        Frame(gif, 10, 1, 0, 0, 1, 1, Y).Trailer();
        cases.push_back(
            {"DisposalThreeRestoresAnEarlierFrame", Bytes(gif), {{"GGF"}, {"GBB"}, {"YGF"}}});
    }
    {
        // A frame reaching past the logical screen is cut at its edge.
        CGifBuilder gif(3, 2, kColours);
        Frame(gif, 10, 1, 0, 0, 3, 2, R);
        Frame(gif, 10, 1, 2, 1, 3, 3, B).Trailer();
        cases.push_back({"FramePastTheScreenIsCut", Bytes(gif), {{"RRR", "RRR"}, {"RRR", "RRB"}}});
    }
    return cases;
}

class PictureDrawTest : public PictureTest, public ::testing::WithParamInterface<DrawCase> {};

TEST_P(PictureDrawTest, SurfaceAtEachWait)
{
    const DrawCase& c = GetParam();
    std::vector<QImage> shots;
    const int freeWaits = static_cast<int>(c.atWaits.size()) - 1;
    auto clock = std::make_shared<CScriptedClock>(
        freeWaits, [this, &shots] { shots.push_back(m_Picture.Surface()); });
    ASSERT_TRUE(m_Picture.LoadImageData(c.gif));
    m_Picture.SetAnimationClock(clock);
    m_Picture.Start();
    ASSERT_TRUE(clock->AwaitHeld());
    m_Picture.StopAnimation();

    ASSERT_EQ(shots.size(), c.atWaits.size());
    for (std::size_t i = 0; i < shots.size(); ++i)
        EXPECT_EQ(Grid(shots[i]), c.atWaits[i]) << "as wait " << i << " began";
}

INSTANTIATE_TEST_SUITE_P(Frames, PictureDrawTest, ::testing::ValuesIn(DrawCases()),
                         [](const auto& test) { return test.param.name; });

// ---- Pictures shown still -------------------------------------------------------------------

QByteArray Png(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

TEST_F(PictureTest, BannerIsDecodedWholeAndDrawnOnceWithoutAWorker)
{
    ASSERT_TRUE(m_Picture.LoadResourceImage(135, QStringLiteral("GIF")));
    EXPECT_EQ(m_Picture.size(), QSize(468, 60));
    EXPECT_EQ(m_Picture.sizeHint(), QSize(468, 60));
    EXPECT_EQ(Grid(m_Picture.Surface()), Grid_t(60, std::string(468, 'F')));

    m_Picture.Start();
    EXPECT_FALSE(m_Picture.IsAnimating());
    const QImage banner =
        QImage(QStringLiteral(":/res/GIF/135")).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(banner.size(), QSize(468, 60));
    EXPECT_EQ(m_Picture.Surface(), banner);
    // Painting shows the surface and nothing else.
    EXPECT_EQ(m_Picture.grab().toImage().convertToFormat(QImage::Format_RGB32), banner);
}

// In a strip taller than the picture (a screen of 120 or 144 dots per inch without the
// platform's scaling) the picture fills the strip's height, in proportion and smoothly scaled;
// in a strip of its own height or less it keeps its pixels.
TEST_F(PictureTest, BannerFillsATallerStripInProportion)
{
    const QImage banner =
        QImage(QStringLiteral(":/res/GIF/135")).convertToFormat(QImage::Format_RGB32);
    ASSERT_TRUE(m_Picture.LoadResourceImage(135, QStringLiteral("GIF")));
    m_Picture.Start();
    for (const int strip : {60, 58}) {
        m_Picture.FitHeight(strip);
        EXPECT_EQ(m_Picture.size(), QSize(468, 60)) << strip;
        EXPECT_EQ(m_Picture.grab().toImage().convertToFormat(QImage::Format_RGB32), banner);
    }

    m_Picture.FitHeight(88);
    EXPECT_EQ(m_Picture.size(), QSize(686, 88));
    EXPECT_EQ(m_Picture.sizeHint(), QSize(686, 88));
    EXPECT_EQ(m_Picture.Surface(), banner) << "the surface keeps the picture's own size";
    const QImage shown = m_Picture.grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), QSize(686, 88));
    // Smoothly: the same picture as Qt's own smooth scaling draws, to a step of rounding; no
    // row or column keeps the button face.
    const QImage smooth = banner.scaled(686, 88, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    int worst = 0;
    for (int y = 0; y < 88; ++y)
        for (int x = 0; x < 686; ++x)
            worst = std::max(worst, std::abs(qGray(shown.pixel(x, y)) - qGray(smooth.pixel(x, y))));
    EXPECT_LE(worst, 16);
    EXPECT_NE(Grid(shown.copy(0, 87, 686, 1)), Grid_t(1, std::string(686, 'F')));
}

TEST_F(PictureTest, MissingResourceFailsAndShowsNothing)
{
    EXPECT_FALSE(m_Picture.LoadResourceImage(136, QStringLiteral("GIF")));
    m_Picture.Start();
    EXPECT_TRUE(m_Picture.Surface().isNull());
}

struct WholeCase {
    std::string name;
    QByteArray data;
    bool loads;
    QSize size;
    Grid_t shown;  // after Start; empty when nothing loads
};

void PrintTo(const WholeCase& c, std::ostream* out)
{
    *out << c.name;
}

std::vector<WholeCase> WholeCases()
{
    QImage image(3, 2, QImage::Format_RGB32);
    image.fill(QColor(0, 0, 255));
    image.setPixel(1, 0, qRgb(255, 255, 0));
    image.setPixel(2, 1, qRgb(255, 0, 0));

    // Two frames a walk would split; under another version they must not be walked.
    CGifBuilder twoFrames(4, 2, kColours, "GIF88a");
    Frame(twoFrames, 10, 1, 0, 0, 4, 2, R);
    Frame(twoFrames, 10, 1, 0, 0, 1, 1, B).Trailer();

    // A single frame, off the screen's corner: Qt's reader fills the rest of the screen with
    // the GIF's background colour (blue).
    CGifBuilder single(4, 2, kColours, "GIF89a", B);
    single.GraphicControl(20, 2).Pixels(1, 0, 2, 1, {R, W}).Trailer();

    CGifBuilder noFrame(4, 2, kColours);
    noFrame.Comment("nothing to show").Trailer();

    // Qt's reader would draw these frames on a screen of their own extent; no surface could.
    CGifBuilder noScreen(0, 0, kColours);
    Frame(noScreen, 10, 1, 0, 0, 2, 2, R);
    Frame(noScreen, 10, 1, 0, 0, 1, 1, B).Trailer();

    return {
        {"PngAtItsPixelSize", Png(image), true, QSize(3, 2), {"BYB", "BBR"}},
        {"SingleFrameGifAtTheLogicalScreenSize",
         Bytes(single),
         true,
         QSize(4, 2),
         {"BRWB", "BBBB"}},
        {"OtherGifVersionIsNotWalked", Bytes(twoFrames), false, {}, {}},
        {"GifWithoutAFrame", Bytes(noFrame), false, {}, {}},
        {"GifWithAnEmptyScreen", Bytes(noScreen), false, {}, {}},
        {"Garbage", QByteArray("not a picture at all"), false, {}, {}},
        {"Empty", QByteArray(), false, {}, {}},
    };
}

class PictureWholeTest : public PictureTest, public ::testing::WithParamInterface<WholeCase> {};

TEST_P(PictureWholeTest, DecodedWhole)
{
    const WholeCase& c = GetParam();
    EXPECT_EQ(m_Picture.LoadImageData(c.data), c.loads);
    m_Picture.Start();
    EXPECT_FALSE(m_Picture.IsAnimating());
    if (!c.loads) {
        EXPECT_TRUE(m_Picture.Surface().isNull());
        return;
    }
    EXPECT_EQ(m_Picture.size(), c.size);
    EXPECT_EQ(Grid(m_Picture.Surface()), c.shown);
}

INSTANTIATE_TEST_SUITE_P(Pictures, PictureWholeTest, ::testing::ValuesIn(WholeCases()),
                         [](const auto& test) { return test.param.name; });

// ---- Frames that do not decode ---------------------------------------------------------------

TEST_F(PictureTest, PlainTextFrameIsDroppedAndTheOthersPlay)
{
    CGifBuilder gif(3, 1, kColours);
    Frame(gif, 10, 1, 0, 0, 1, 1, R);
    gif.GraphicControl(10, 1).PlainText("hello");
    Frame(gif, 10, 1, 2, 0, 1, 1, B).Trailer();
    std::vector<QImage> shots;
    auto clock = std::make_shared<CScriptedClock>(
        1, [this, &shots] { shots.push_back(m_Picture.Surface()); });
    ASSERT_TRUE(m_Picture.LoadImageData(Bytes(gif)));
    m_Picture.SetAnimationClock(clock);
    m_Picture.Start();
    ASSERT_TRUE(clock->AwaitHeld());
    m_Picture.StopAnimation();

    // Two waits of 100 ms: the text frame took no turn of its own.
    EXPECT_EQ(clock->Waits(), (std::vector<TWait>{{0, 100}, {100, 200}}));
    ASSERT_EQ(shots.size(), 2U);
    EXPECT_EQ(Grid(shots[1]), Grid_t{"RFB"});
}

TEST_F(PictureTest, OneFrameLeftOfSeveralShowsStillInItsPlace)
{
    CGifBuilder gif(3, 2, kColours);
    Frame(gif, 10, 1, 1, 1, 2, 1, G);
    gif.GraphicControl(10, 1).PlainText("no picture").Trailer();
    ASSERT_TRUE(m_Picture.LoadImageData(Bytes(gif)));
    EXPECT_EQ(m_Picture.size(), QSize(3, 2));
    m_Picture.Start();
    EXPECT_FALSE(m_Picture.IsAnimating());
    EXPECT_EQ(Grid(m_Picture.Surface()), (Grid_t{"FFF", "FGG"}));
}

TEST(PictureLoaderTest, FramesPastTheDecodingBudgetAreLeftOut)
{
    // Each frame is a single pixel, but decodes to the whole 4 x 4 screen: 64 bytes.
    CGifBuilder gif(4, 4, kColours);
    for (int i = 0; i < 3; ++i)
        Frame(gif, 10, 1, i, 0, 1, 1, R);
    gif.Trailer();
    const auto& bytes = gif.Bytes();
    const int size = static_cast<int>(bytes.size());
    const auto all = LoadPicture(bytes.data(), size);
    ASSERT_TRUE(all);
    EXPECT_EQ(all->frames.size(), 3U);

    const auto twoFit = LoadPicture(bytes.data(), size, 3 * 64 - 1);
    ASSERT_TRUE(twoFit);
    EXPECT_EQ(twoFit->frames.size(), 2U);
    EXPECT_EQ(twoFit->frames[1].at, QPoint(1, 0));
    EXPECT_FALSE(LoadPicture(bytes.data(), size, 64 - 1));
}

}  // namespace
}  // namespace kw::test

// SPDX-License-Identifier: MIT
#include "controls/GifWalker.h"
#include "tests/controls/GifBuilder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

namespace kw {

namespace {

using Kind = CGifWalker::BlockKind;
using Bytes = std::vector<std::uint8_t>;

// The walker takes its data size as an int, while vectors count in std::size_t.
int SizeOf(const Bytes& bytes)
{
    return static_cast<int>(bytes.size());
}

// ---- Walking whole GIFs: counting and extracting frames ------------------------------------

struct ExpectedFrame {
    // -1 when no graphic control extension precedes the frame; its disposal is then 0.
    int delay;
    int disposal;
    // Size and position are all 0 for a plain text frame.
    int width;
    int height;
    int left;
    int top;
    std::size_t firstBlock;  // the frame's bytes run from this block of the builder...
    std::size_t lastBlock;   // ...to this one, inclusive
};

// Stands in for a block index when the walk uses up all the bytes, as in a GIF without a trailer.
constexpr std::size_t kEndOfData = std::numeric_limits<std::size_t>::max();

// One GIF with the frames a walk must find in it, shared by the skipping and the extracting test.
struct WalkCase {
    // Also becomes the suffix of the test's name, so it must be unique among the cases and hold
    // just letters, digits and underscores.
    std::string name;
    CGifBuilder gif;
    std::vector<ExpectedFrame> frames;
    std::size_t stopBlock;  // where the walk stops once the frames are exhausted
};

// GoogleTest finds this overload by argument type and prints the name instead of a dump of the
// object's bytes.
void PrintTo(const WalkCase& c, std::ostream* out)
{
    *out << c.name;
}

std::vector<WalkCase> WalkCases()
{
    // A complete 1 by 1 image descriptor and code size, then a sub-block that claims 0xC8 = 200
    // bytes where three follow.
    const Bytes truncatedChain{0x2C, 0, 0, 0, 0, 1, 0, 1, 0, 0x00, 0x02, 0xC8, 1, 2, 3};
    // The sub-block chain is well formed, so the label alone must end the walk.
    const Bytes unknownExtension{0x21, 0xAA, 0x01, 0x00, 0x00};
    // Setting all bits shows whether neighbouring fields leak in: disposal must come out as 7 from
    // its three bits and the delay as 0xFFFF = 65535.
    const Bytes allBitsGraphicControl{0x21, 0xF9, 0x04, 0xFF, 0xFF, 0xFF, 0x00, 0x00};
    // Block indices count the builder's calls from 0, comments included. In the second case the
    // calls run from Application 0 to Trailer 8, so the frames span 1 to 2 and 5 to 6 and the walk
    // stops at 8. A frame starts at its first graphic control and keeps the comments between that
    // and its image. Mind the order of numbers: Image takes left, top, width, height, while
    // ExpectedFrame lists width and height first, so Image(2, 3, 4, 5) is expected as 4, 5, 2, 3.
    return {
        {"SingleImageWithoutGraphicControl",
         CGifBuilder(16, 8, 7).Image(0, 0, 16, 8).Trailer(),
         {{-1, 0, 16, 8, 0, 0, 0, 0}},
         1},
        {"FramesSeparatedByCommentsAndApplicationExtensions",
         CGifBuilder(16, 8, 0)
             .Application()
             .GraphicControl(10, 1)
             .Image(0, 0, 16, 8)
             .Comment("between")
             .Application("XMP DataXMP")
             .GraphicControl(50, 2)
             .Image(2, 3, 4, 5)
             .Comment("end")
             .Trailer(),
         {{10, 1, 16, 8, 0, 0, 1, 2}, {50, 2, 4, 5, 2, 3, 5, 6}},
         8},
        {"SecondGraphicControlKeepsTheFirstValues",
         CGifBuilder(8, 8, 1)
             .GraphicControl(7, 3)
             .Comment("x")
             .GraphicControl(99, 1, true)
             .Application()
             .Image(1, 1, 2, 2)
             .Trailer(),
         {{7, 3, 2, 2, 1, 1, 0, 4}},
         5},
        {"UntimedFrameAfterATimedOne",
         CGifBuilder(8, 8, 1).GraphicControl(20, 2).Image(0, 0, 8, 8).Image(4, 4, 2, 2).Trailer(),
         {{20, 2, 8, 8, 0, 0, 0, 1}, {-1, 0, 2, 2, 4, 4, 2, 2}},
         3},
        {"LocalColourTablesMeasured",
         CGifBuilder(16, 8)
             .GraphicControl(5, 1)
             .Image(4, 2, 8, 4, 7)
             .Image(0, 0, 1, 1, 0)
             .Trailer(),
         {{5, 1, 8, 4, 4, 2, 0, 1}, {-1, 0, 1, 1, 0, 0, 2, 2}},
         3},
        {"DelayAndDisposalReadFromTheirBitsOnly",
         CGifBuilder(4, 4).Raw(allBitsGraphicControl).Image(0, 0, 4, 4).Trailer(),
         {{65535, 7, 4, 4, 0, 0, 0, 1}},
         2},
        {"PlainTextExtensionsAreFrames",
         CGifBuilder(40, 8, 1).GraphicControl(30, 1).PlainText("Hi").PlainText("alone").Trailer(),
         {{30, 1, 0, 0, 0, 0, 0, 1}, {-1, 0, 0, 0, 0, 0, 2, 2}},
         3},
        {"FirstBlockIsTheTrailer", CGifBuilder(16, 8, 2).Trailer(), {}, 0},
        {"ImageChainRunsPastTheEnd",
         CGifBuilder(16, 8, 0).Image(0, 0, 16, 8).Raw(truncatedChain),
         {{-1, 0, 16, 8, 0, 0, 0, 0}},
         1},
        {"CommentChainRunsPastTheEnd", CGifBuilder(16, 8).Raw({0x21, 0xFE, 0x05, 'a', 'b'}), {}, 0},
        {"UnknownExtensionLabelEndsTheWalk",
         CGifBuilder(16, 8, 0)
             .GraphicControl(3, 0)
             .Image(0, 0, 16, 8)
             .Raw(unknownExtension)
             .GraphicControl(3, 0)
             .Image(0, 0, 16, 8)
             .Trailer(),
         {{3, 0, 16, 8, 0, 0, 0, 1}},
         2},
        {"GraphicControlWithoutItsImage",
         CGifBuilder(16, 8).Image(0, 0, 16, 8).GraphicControl(9, 1).Trailer(),
         {{-1, 0, 16, 8, 0, 0, 0, 0}},
         2},
        {"GraphicControlCutShort",
         CGifBuilder(16, 8).Image(0, 0, 16, 8).Raw({0x21, 0xF9, 0x04, 0x00}),
         {{-1, 0, 16, 8, 0, 0, 0, 0}},
         1},
        {"ImageDescriptorCutShort",
         CGifBuilder(16, 8).Image(0, 0, 16, 8).Raw({0x2C, 1, 2, 3}),
         {{-1, 0, 16, 8, 0, 0, 0, 0}},
         1},
        {"LocalColourTableCutShort",
         CGifBuilder(16, 8).Image(0, 0, 16, 8).Raw({0x2C, 0, 0, 0, 0, 1, 0, 1, 0, 0x87, 1, 2, 3}),
         {{-1, 0, 16, 8, 0, 0, 0, 0}},
         1},
        {"Gif87aWithoutTrailer",
         CGifBuilder(16, 8, 0, "GIF87a").Image(0, 0, 8, 8).Image(8, 0, 8, 8),
         {{-1, 0, 8, 8, 0, 0, 0, 0}, {-1, 0, 8, 8, 8, 0, 1, 1}},
         kEndOfData},
    };
}

class GifWalkTest : public testing::TestWithParam<WalkCase> {};

// The marker is tested first because BlockStart would throw on it.
std::size_t StopOffset(const WalkCase& c)
{
    return c.stopBlock == kEndOfData ? c.gif.Bytes().size() : c.gif.BlockStart(c.stopBlock);
}

TEST_P(GifWalkTest, SkipFrameCountsTheFramesAndStopsAtTheFailingBlock)
{
    const WalkCase& c = GetParam();
    CGifWalker walker;
    ASSERT_TRUE(walker.AttachData(c.gif.Bytes().data(), SizeOf(c.gif.Bytes())));
    // Attaching must leave the walker on the first block, past the global colour table: offset 13
    // without one, 781 with the 256 entries of tableBits 7.
    ASSERT_EQ(static_cast<std::size_t>(walker.Position()), c.gif.HeaderSize());

    std::size_t count = 0;
    while (walker.SkipFrame())
        ++count;
    EXPECT_EQ(count, c.frames.size());
    // The failing call may still pass blocks on its way. A graphic control followed by the trailer
    // is left behind, and the position is that of the trailer.
    EXPECT_EQ(static_cast<std::size_t>(walker.Position()), StopOffset(c));
}

TEST_P(GifWalkTest, ExtractFrameCutsEachFrameIntoAStandaloneStream)
{
    const WalkCase& c = GetParam();
    CGifWalker walker;
    ASSERT_TRUE(walker.AttachData(c.gif.Bytes().data(), SizeOf(c.gif.Bytes())));
    // Walks to the end first, so the extraction below also proves that rewinding works from there.
    while (walker.SkipFrame()) {
    }
    walker.RewindToFirstBlock();

    // Runs one turn more than there are frames; the extra turn expects extraction to fail. A GIF
    // without frames goes straight to it.
    for (std::size_t i = 0; i <= c.frames.size(); ++i) {
        SCOPED_TRACE("frame " + std::to_string(i));
        // No case expects 99, so an output that ExtractFrame leaves unset shows up as a mismatch.
        std::size_t length = 99;
        int delay = 99, width = 99, height = 99, left = 99, top = 99, disposal = 99;
        const auto stream = walker.ExtractFrame(length, delay, width, height, left, top, disposal);
        // Failure must reset the length to 0; the other outputs are not checked. Leaving the loop
        // here also keeps c.frames[i] within its bounds.
        if (i == c.frames.size()) {
            EXPECT_FALSE(stream.has_value());
            EXPECT_EQ(length, 0u);
            break;
        }
        // Has to be an assertion that ends the test, since the stream is dereferenced below.
        ASSERT_TRUE(stream.has_value());
        const ExpectedFrame& e = c.frames[i];
        // The builder puts the expected bytes together from block indices, independently of the
        // walker: header, the frame's blocks, trailer.
        EXPECT_EQ(*stream, c.gif.FrameStream(e.firstBlock, e.lastBlock));
        EXPECT_EQ(length, stream->size());
        EXPECT_EQ(delay, e.delay);
        EXPECT_EQ(disposal, e.disposal);
        EXPECT_EQ(width, e.width);
        EXPECT_EQ(height, e.height);
        EXPECT_EQ(left, e.left);
        EXPECT_EQ(top, e.top);
    }
    // Extraction must stop at the same block as skipping does.
    EXPECT_EQ(static_cast<std::size_t>(walker.Position()), StopOffset(c));
}

INSTANTIATE_TEST_SUITE_P(Gifs, GifWalkTest, testing::ValuesIn(WalkCases()),
                         [](const testing::TestParamInfo<WalkCase>& param) {
                             // Names each test after its case instead of a number, so a failure
                             // points at the GIF concerned.
                             return param.param.name;
                         });

// ---- Measuring single blocks -----------------------------------------------------------------

struct BlockCase {
    // Used as a test name suffix, under the same limits as the names of the walk cases.
    std::string name;
    // Placed directly after a 13-byte header, so it is the first block the walker meets. It may be
    // empty, which puts the walker at the end of the data.
    Bytes block;
    Kind kind;
    // The length BlockLength must report, or -1 where it cannot measure the block. It may exceed
    // the bytes present, as for a graphic control cut after three bytes.
    int length;
};

void PrintTo(const BlockCase& c, std::ostream* out)
{
    *out << c.name;
}

// Joins the parts in order, so a case can share a block's head and add its own flags, table or
// chain. Empty parts add nothing.
Bytes Concat(std::initializer_list<Bytes> parts)
{
    Bytes all;
    for (const Bytes& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

std::vector<BlockCase> BlockCases()
{
    // Stops before the packed byte, the tenth of the descriptor, so that each case supplies its
    // own flags.
    const Bytes descriptor{0x2C, 0, 0, 0, 0, 1, 0, 1, 0};
    // Code size, a sub-block of two bytes and the terminator: five bytes.
    const Bytes pixelData{0x02, 0x02, 0x44, 0x01, 0x00};
    // Introducer, label, size byte and the 11 bytes it announces make 14; the loop chain of five
    // brings the first case to 19.
    const Bytes applicationHead{0x21, 0xFF, 0x0B, 'N', 'E', 'T', 'S',
                                'C',  'A',  'P',  'E', '2', '.', '0'};
    // Three bytes of head and the 12 announced ones make 15, and the chain of the plain text case
    // adds four.
    const Bytes plainTextHead{0x21, 0x01, 0x0C, 0, 0, 0, 0, 8, 0, 8, 0, 8, 8, 1, 0};
    // An image without a table measures 9 + 1 + 5 = 15. Flags 0x80 add the smallest table, 2
    // entries or 6 bytes, for 21. Flags 0xA7 have size bits 7, so 256 entries or 768 bytes, for
    // 783; the 0x20 bit among them does not change the size. In the case with 0x87 the table needs
    // 768 bytes and finds 700.
    return {
        {"Application", Concat({applicationHead, {0x03, 1, 0, 0, 0x00}}),
         Kind::ApplicationExtension, 19},
        {"ApplicationWithoutChain", applicationHead, Kind::ApplicationExtension, -1},
        {"Comment", {0x21, 0xFE, 0x02, 'h', 'i', 0x01, '!', 0x00}, Kind::CommentExtension, 8},
        {"EmptyComment", {0x21, 0xFE, 0x00}, Kind::CommentExtension, 3},
        {"CommentWithoutTerminator", {0x21, 0xFE, 0x02, 'h', 'i'}, Kind::CommentExtension, -1},
        // The graphic control extension is 8 bytes whatever its size byte says.
        {"GraphicControl",
         {0x21, 0xF9, 0x04, 0x00, 0x0A, 0x00, 0x00, 0x00},
         Kind::GraphicControlExtension,
         8},
        {"GraphicControlOddSizeByte", {0x21, 0xF9, 0x09}, Kind::GraphicControlExtension, 8},
        {"PlainText", Concat({plainTextHead, {0x02, 'o', 'k', 0x00}}), Kind::PlainTextExtension,
         19},
        {"Image", Concat({descriptor, {0x00}, pixelData}), Kind::Image, 15},
        {"ImageSmallestLocalTable", Concat({descriptor, {0x80}, Bytes(6, 0x11), pixelData}),
         Kind::Image, 21},
        {"ImageLargestLocalTable", Concat({descriptor, {0xA7}, Bytes(768, 0x11), pixelData}),
         Kind::Image, 783},
        // Interlace and sort bits without the table flag add no table.
        {"ImageFlagsWithoutTable", Concat({descriptor, {0x67}, pixelData}), Kind::Image, 15},
        {"ImageTablePastTheEnd", Concat({descriptor, {0x87}, Bytes(700, 0x00)}), Kind::Image, -1},
        {"ImageDescriptorOnly", Concat({descriptor, {0x00}}), Kind::Image, -1},
        {"Trailer", {0x3B}, Kind::Trailer, 1},
        {"ExtensionIntroducerAtTheEnd", {0x21}, Kind::Unrecognised, -1},
        {"UnknownLabel", {0x21, 0x02, 0x00}, Kind::Unrecognised, -1},
        {"UnknownByte", {0x00, 0x3B}, Kind::Unrecognised, -1},
        {"EndOfData", {}, Kind::Unrecognised, -1},
    };
}

class GifBlockTest : public testing::TestWithParam<BlockCase> {};

TEST_P(GifBlockTest, KindLengthAndSkip)
{
    const BlockCase& c = GetParam();
    // A builder without a colour table gives just the 13 bytes before the first block. The vector
    // is declared ahead of the walker and so outlives it.
    const Bytes data = Concat({CGifBuilder(1, 1).Bytes(), c.block});
    CGifWalker walker;
    ASSERT_TRUE(walker.AttachData(data.data(), SizeOf(data)));

    EXPECT_EQ(walker.BlockTypeAt(), c.kind);
    EXPECT_EQ(walker.BlockLength(), c.length);
    const int start = walker.Position();
    // A known length is not enough for a skip. The graphic control with the odd size byte measures
    // 8, but 13 + 8 = 21 lies past its 16 bytes of data, so SkipBlock must refuse.
    const bool fits = c.length > 0 && start + c.length <= SizeOf(data);
    EXPECT_EQ(walker.SkipBlock(), fits);
    // A refused skip leaves the position where it was.
    EXPECT_EQ(walker.Position(), fits ? start + c.length : start);
}

INSTANTIATE_TEST_SUITE_P(Blocks, GifBlockTest, testing::ValuesIn(BlockCases()),
                         [](const testing::TestParamInfo<BlockCase>& param) {
                             return param.param.name;
                         });

// ---- Recognising the header and the logical screen -------------------------------------------

TEST(GifHeaderTest, OnlyGif87aAndGif89aAreRecognised)
{
    // The six signature bytes are enough, without a screen descriptor after them. One byte fewer,
    // another version digit or lower case must be refused.
    const struct {
        std::string text;
        bool gif;
    } cases[] = {
        {"GIF87a", true},  {"GIF89a", true}, {"GIF89a\x10\x00", true}, {"GIF88a", false},
        {"gif89a", false}, {"GIF89", false}, {"GIF", false},           {"\x89PNG\r\n\x1a\n", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const Bytes data(c.text.begin(), c.text.end());
        EXPECT_EQ(CGifWalker::IsGifHeader(data.data(), SizeOf(data)), c.gif);
        CGifWalker walker;
        // AttachData must give the same answer as the header check, even for data that ends right
        // after the signature.
        EXPECT_EQ(walker.AttachData(data.data(), SizeOf(data)), c.gif);
    }
}

TEST(GifHeaderTest, DataThatIsNotAGifHasNoFrame)
{
    // Bytes that would walk as an image frame if taken as blocks.
    const Bytes data{0x2C, 0, 0, 0, 0, 1, 0, 1, 0, 0x00, 0x02, 0x02, 0x44, 0x01, 0x00, 0x3B};
    CGifWalker walker;
    EXPECT_FALSE(walker.AttachData(data.data(), SizeOf(data)));
    // Data of another format still reports its size after the refusal, unlike the null pointer and
    // non-positive sizes tested further down, which count as no data.
    EXPECT_EQ(walker.DataSize(), SizeOf(data));
    EXPECT_FALSE(walker.SkipFrame());
}

TEST(GifHeaderTest, LogicalScreenDescriptorGivesSizeAndColourTable)
{
    // The low three bits N mean 3 * 2^(N + 1) bytes, but only when 0x80 is set: 0x77 gives 0,
    // while 0xF4 has N = 4, so 32 entries and 96 bytes.
    const struct {
        std::uint8_t packed;
        int tableSize;
    } cases[] = {{0x00, 0}, {0x77, 0}, {0x80, 6}, {0x81, 12}, {0xF4, 96}, {0x87, 768}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.packed));
        // The low byte comes first: D4 01 is 0x01D4 = 468 and 3C 00 is 60.
        const Bytes data{'G', 'I', 'F', '8', '9', 'a', 0xD4, 0x01, 0x3C, 0x00, c.packed, 0, 0};
        CGifWalker walker;
        ASSERT_TRUE(walker.AttachData(data.data(), SizeOf(data)));
        EXPECT_EQ(walker.ScreenWidth(), 468);
        EXPECT_EQ(walker.ScreenHeight(), 60);
        EXPECT_EQ(walker.ColourTableSize(), c.tableSize);
        // The data ends after 13 bytes, so with a table the first block lies past the end. The
        // offset comes from the descriptor and is not cut to the data size.
        EXPECT_EQ(walker.FirstBlock(), 13 + c.tableSize);
        EXPECT_EQ(walker.Position(), 13 + c.tableSize);
    }
}

TEST(GifHeaderTest, TruncatedGifIsRecognisedButHasNoFrame)
{
    // A header and part of the descriptor, then a header whose colour table is missing.
    const Bytes shortDescriptor{'G', 'I', 'F', '8', '9', 'a', 0xFF, 0xFF, 0x02};
    // The flags announce 768 bytes of table and two bytes follow. Those two have the values of an
    // image separator and a trailer, and must not be taken for blocks.
    const Bytes missingTable{'G', 'I', 'F', '8', '7', 'a', 1, 0, 1, 0, 0x87, 0, 0, 0x2C, 0x3B};
    for (const Bytes* data : {&shortDescriptor, &missingTable}) {
        CGifWalker walker;
        // Cut data still counts as a GIF when attached; the missing part shows in the lack of
        // blocks and frames.
        ASSERT_TRUE(walker.AttachData(data->data(), SizeOf(*data)));
        EXPECT_EQ(walker.BlockTypeAt(), Kind::Unrecognised);
        EXPECT_FALSE(walker.SkipFrame());
        std::size_t length = 0;
        int delay = 0, width = 0, height = 0, left = 0, top = 0, disposal = 0;
        EXPECT_FALSE(walker.ExtractFrame(length, delay, width, height, left, top, disposal));
    }
    CGifWalker walker;
    // These nine bytes end within the screen height: the width FF FF is complete, and the height
    // has its low byte 2, with the absent high byte read as zero.
    walker.AttachData(shortDescriptor.data(), SizeOf(shortDescriptor));
    EXPECT_EQ(walker.ScreenWidth(), 65535);
    EXPECT_EQ(walker.ScreenHeight(), 2);
}

TEST(GifHeaderTest, InvalidDataIsTakenAsEmpty)
{
    // Copied into a vector because Bytes returns a reference into the builder, which is a
    // temporary gone after this statement.
    const Bytes gif = CGifBuilder(4, 4).Image(0, 0, 4, 4).Trailer().Bytes();
    const struct {
        const std::uint8_t* data;
        int size;
    } cases[] = {{nullptr, 100},
                 {gif.data(), -1},
                 {gif.data(), std::numeric_limits<int>::min()},
                 {gif.data(), 0}};
    for (const auto& c : cases) {
        CGifWalker walker;
        // A good GIF is attached first, so the checks below also prove that a refused attach drops
        // the earlier data and position.
        walker.AttachData(gif.data(), SizeOf(gif));
        EXPECT_FALSE(walker.AttachData(c.data, c.size));
        EXPECT_EQ(walker.DataSize(), 0);
        EXPECT_EQ(walker.Position(), 0);
        EXPECT_EQ(walker.BlockTypeAt(), Kind::Unrecognised);
        EXPECT_FALSE(walker.SkipFrame());
    }
}

TEST(GifHeaderTest, DetachDataForgetsEverything)
{
    // The table of 16 entries, 48 bytes, and the 4 by 4 screen make the values checked for zero
    // below start out as something else.
    const Bytes gif = CGifBuilder(4, 4, 3).Image(0, 0, 4, 4).Trailer().Bytes();
    CGifWalker walker;
    ASSERT_TRUE(walker.AttachData(gif.data(), SizeOf(gif)));
    // Moves the position off the first block, so that a reset to 0 can be told from a mere rewind.
    ASSERT_TRUE(walker.SkipFrame());
    walker.DetachData();
    EXPECT_EQ(walker.DataSize(), 0);
    EXPECT_EQ(walker.Position(), 0);
    EXPECT_EQ(walker.ColourTableSize(), 0);
    EXPECT_EQ(walker.ScreenWidth(), 0);
    EXPECT_EQ(walker.BlockTypeAt(), Kind::Unrecognised);
    // With nothing attached a walk must fail like one at the end of the data.
    EXPECT_FALSE(walker.SkipFrame());
}

}  // namespace

}  // namespace kw

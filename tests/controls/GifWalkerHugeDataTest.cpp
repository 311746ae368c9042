// SPDX-License-Identifier: MIT
// The walker's offsets near the largest data size an int can describe. Two gigabytes are
// made from a few megabytes of memory by mapping one chunk of a memory file again and again.
#include "controls/GifWalker.h"

#include <gtest/gtest.h>

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <limits>

namespace kw {

namespace {

constexpr std::size_t kChunk = std::size_t{1} << 20;
constexpr std::size_t kSpan = std::size_t{1} << 31;
constexpr int kDataSize = std::numeric_limits<int>::max();
// Every sub-block size byte of the long comment sits at this offset modulo 256.
constexpr std::size_t kSizeByteOffset = 15;

void FillChain(std::uint8_t* chunk)
{
    std::memset(chunk, 'x', kChunk);
    for (std::size_t at = kSizeByteOffset; at < kChunk; at += 256)
        chunk[at] = 255;
}

// Header, then one comment extension whose 255-byte sub-blocks run to the last chunk.
class HugeGif {
public:
    HugeGif()
    {
        void* span =
            mmap(nullptr, kSpan, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
        if (span == MAP_FAILED)
            return;
        m_Base = static_cast<std::uint8_t*>(span);
        const int file = memfd_create("kw-huge-gif", 0);
        if (file < 0 || ftruncate(file, kChunk) != 0)
            return;
        void* shared = mmap(nullptr, kChunk, PROT_READ | PROT_WRITE, MAP_SHARED, file, 0);
        if (shared == MAP_FAILED)
            return;
        FillChain(static_cast<std::uint8_t*>(shared));
        munmap(shared, kChunk);
        for (std::size_t at = kChunk; at + kChunk < kSpan; at += kChunk) {
            if (mmap(m_Base + at, kChunk, PROT_READ, MAP_SHARED | MAP_FIXED, file, 0) == MAP_FAILED)
                return;
        }
        close(file);
        for (std::size_t at : {std::size_t{0}, kSpan - kChunk}) {
            if (mmap(m_Base + at, kChunk, PROT_READ | PROT_WRITE,
                     MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0) == MAP_FAILED)
                return;
            FillChain(m_Base + at);
        }
        std::memcpy(m_Base, "GIF89a\x01\x00\x01\x00\x00\x00\x00\x21\xFE", 15);
        m_Ready = true;
    }
    ~HugeGif()
    {
        if (m_Base != nullptr)
            munmap(m_Base, kSpan);
    }
    HugeGif(const HugeGif&) = delete;
    HugeGif& operator=(const HugeGif&) = delete;

    bool Ready() const { return m_Ready; }
    const std::uint8_t* Data() const { return m_Base; }
    std::uint8_t& At(std::size_t offset) { return m_Base[offset]; }

private:
    std::uint8_t* m_Base = nullptr;
    bool m_Ready = false;
};

// The last sub-block size byte before the end of the data.
constexpr std::size_t kLastSizeByte =
    kSizeByteOffset + (static_cast<std::size_t>(kDataSize) - 1 - kSizeByteOffset) / 256 * 256;

TEST(GifWalkerHugeDataTest, ChainRunningPastTheLargestDataSizeIsInvalid)
{
    HugeGif gif;
    if (!gif.Ready())
        GTEST_SKIP() << "cannot map two gigabytes of address space here";
    // The last sub-block claims 255 bytes, past the end of the data.
    gif.At(kLastSizeByte) = 255;
    CGifWalker walker;
    ASSERT_TRUE(walker.AttachData(gif.Data(), kDataSize));
    EXPECT_EQ(walker.BlockTypeAt(), CGifWalker::BlockKind::CommentExtension);
    EXPECT_EQ(walker.BlockLength(), -1);
    EXPECT_FALSE(walker.SkipFrame());
    EXPECT_EQ(walker.Position(), 13);
}

TEST(GifWalkerHugeDataTest, ChainEndingOnTheLastByteIsMeasuredExactly)
{
    HugeGif gif;
    if (!gif.Ready())
        GTEST_SKIP() << "cannot map two gigabytes of address space here";
    // The last sub-block stops just before the final byte, which terminates the chain.
    const std::size_t last = static_cast<std::size_t>(kDataSize) - 1;
    gif.At(kLastSizeByte) = static_cast<std::uint8_t>(last - kLastSizeByte - 1);
    gif.At(last) = 0;
    CGifWalker walker;
    ASSERT_TRUE(walker.AttachData(gif.Data(), kDataSize));
    EXPECT_EQ(walker.BlockLength(), kDataSize - 13);
    ASSERT_TRUE(walker.SkipBlock());
    EXPECT_EQ(walker.Position(), kDataSize);
    EXPECT_EQ(walker.BlockTypeAt(), CGifWalker::BlockKind::Unrecognised);
    EXPECT_EQ(walker.BlockLength(), -1);
    EXPECT_FALSE(walker.SkipBlock());
    EXPECT_EQ(walker.Position(), kDataSize);
}

}  // namespace

}  // namespace kw

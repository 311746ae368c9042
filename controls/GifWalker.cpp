// SPDX-License-Identifier: MIT
#include "controls/GifWalker.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <stdexcept>

namespace kw {

namespace {

constexpr std::uint8_t kExtensionIntroducer = 0x21;
constexpr std::uint8_t kImageSeparator = 0x2C;
constexpr std::uint8_t kTrailer = 0x3B;

constexpr std::uint8_t kApplicationLabel = 0xFF;
constexpr std::uint8_t kCommentLabel = 0xFE;
constexpr std::uint8_t kGraphicControlLabel = 0xF9;
constexpr std::uint8_t kPlainTextLabel = 0x01;

// Bytes before the sub-block chain of each block kind (the image adds its colour table).
constexpr std::int64_t kApplicationHead = 14;
constexpr std::int64_t kCommentHead = 2;
constexpr std::int64_t kPlainTextHead = 15;
constexpr std::int64_t kImageHead = 11;
constexpr int kGraphicControlLength = 8;
constexpr int kTrailerLength = 1;

// Offset of the packed byte in the image descriptor and in the logical screen descriptor.
constexpr std::int64_t kImagePackedOffset = 9;
constexpr int kScreenPackedOffset = 10;

// A colour table flagged in a packed byte holds 2^(N+1) RGB entries, N its low three bits.
int ColourTableBytes(std::uint8_t packed)
{
    if ((packed & 0x80) == 0)
        return 0;
    return 3 * (2 << (packed & 0x07));
}

}  // namespace

bool CGifWalker::IsGifHeader(const std::uint8_t* data, int dataSize)
{
    if (data == nullptr || dataSize < 6)
        return false;
    return std::memcmp(data, "GIF87a", 6) == 0 || std::memcmp(data, "GIF89a", 6) == 0;
}

bool CGifWalker::AttachData(const std::uint8_t* data, int dataSize)
{
    DetachData();
    if (data == nullptr || dataSize <= 0)
        return false;
    m_Data = data;
    m_DataSize = dataSize;
    if (!IsGifHeader(data, dataSize)) {
        // Nothing to walk in data that is not a GIF.
        m_Position = m_DataSize;
        return false;
    }

    auto byteOrZero = [this](int offset) { return offset < m_DataSize ? m_Data[offset] : 0; };
    m_ScreenWidth = byteOrZero(6) | byteOrZero(7) << 8;
    m_ScreenHeight = byteOrZero(8) | byteOrZero(9) << 8;
    m_ColourTableSize =
        ColourTableBytes(static_cast<std::uint8_t>(byteOrZero(kScreenPackedOffset)));
    RewindToFirstBlock();
    return true;
}

void CGifWalker::DetachData()
{
    m_Data = nullptr;
    m_DataSize = 0;
    m_Position = 0;
    m_ColourTableSize = 0;
    m_ScreenWidth = 0;
    m_ScreenHeight = 0;
}

bool CGifWalker::Fits(std::int64_t offset, std::int64_t length) const
{
    // Offsets and lengths are ints, at most a few hundred past one: the sum cannot overflow.
    return offset >= 0 && length >= 0 && offset + length <= m_DataSize;
}

int CGifWalker::ReadU16(std::int64_t offset) const
{
    return m_Data[offset] | m_Data[offset + 1] << 8;
}

CGifWalker::BlockKind CGifWalker::BlockTypeAt() const
{
    if (!Fits(m_Position, 1))
        return BlockKind::Unrecognised;
    switch (m_Data[m_Position]) {
    case kImageSeparator:
        return BlockKind::Image;
    case kTrailer:
        return BlockKind::Trailer;
    case kExtensionIntroducer:
        break;
    default:
        return BlockKind::Unrecognised;
    }
    if (!Fits(m_Position, 2))
        return BlockKind::Unrecognised;
    switch (m_Data[m_Position + 1]) {
    case kApplicationLabel:
        return BlockKind::ApplicationExtension;
    case kCommentLabel:
        return BlockKind::CommentExtension;
    case kGraphicControlLabel:
        return BlockKind::GraphicControlExtension;
    case kPlainTextLabel:
        return BlockKind::PlainTextExtension;
    default:
        return BlockKind::Unrecognised;
    }
}

std::int64_t CGifWalker::SubBlockChainLength(std::int64_t offset) const
{
    // Each step advances by at least one byte and stops at the end of the data, so the
    // loop is bounded by the data size and the sum never exceeds it.
    std::int64_t length = 0;
    while (Fits(offset, 1)) {
        const std::uint8_t size = m_Data[offset];
        if (size == 0)
            return length + 1;
        length += size + 1;
        offset += size + 1;
    }
    return -1;
}

int CGifWalker::BlockLength() const
{
    std::int64_t head = 0;
    switch (BlockTypeAt()) {
    case BlockKind::Unrecognised:
        return -1;
    case BlockKind::GraphicControlExtension:
        return kGraphicControlLength;
    case BlockKind::Trailer:
        return kTrailerLength;
    case BlockKind::ApplicationExtension:
        head = kApplicationHead;
        break;
    case BlockKind::CommentExtension:
        head = kCommentHead;
        break;
    case BlockKind::PlainTextExtension:
        head = kPlainTextHead;
        break;
    case BlockKind::Image:
        if (!Fits(m_Position, kImagePackedOffset + 1))
            return -1;
        head = kImageHead + ColourTableBytes(m_Data[m_Position + kImagePackedOffset]);
        break;
    }
    const std::int64_t chain = SubBlockChainLength(std::int64_t{m_Position} + head);
    if (chain < 0)
        return -1;
    // A measured chain ends inside the data, so head + chain <= data size - position: an int.
    return static_cast<int>(head + chain);
}

bool CGifWalker::SkipBlock()
{
    const int length = BlockLength();
    if (length <= 0 || !Fits(m_Position, length))
        return false;
    m_Position += length;
    return true;
}

bool CGifWalker::SkipExtensionsUntilDisplayable(bool skipGraphicControl)
{
    for (;;) {
        switch (BlockTypeAt()) {
        case BlockKind::ApplicationExtension:
        case BlockKind::CommentExtension:
            break;
        case BlockKind::GraphicControlExtension:
            if (!skipGraphicControl)
                return true;
            break;
        case BlockKind::Image:
        case BlockKind::PlainTextExtension:
            return true;
        case BlockKind::Unrecognised:
        case BlockKind::Trailer:
            return false;
        }
        if (!SkipBlock())
            return false;
    }
}

bool CGifWalker::MoveToDisplayableBlock()
{
    return SkipExtensionsUntilDisplayable(false);
}

bool CGifWalker::PassFrameExtensions()
{
    return SkipBlock() && SkipExtensionsUntilDisplayable(true);
}

bool CGifWalker::SkipFrame()
{
    if (!MoveToDisplayableBlock())
        return false;
    if (BlockTypeAt() == BlockKind::GraphicControlExtension && !PassFrameExtensions())
        return false;
    return SkipBlock();
}

std::optional<std::vector<std::uint8_t>> CGifWalker::ExtractFrame(std::size_t& streamLength,
                                                                  int& delay, int& width,
                                                                  int& height, int& left, int& top,
                                                                  int& disposal)
{
    streamLength = 0;
    delay = -1;
    width = height = left = top = 0;
    disposal = 0;

    if (!MoveToDisplayableBlock())
        return std::nullopt;
    const int start = m_Position;
    if (BlockLength() <= 0)
        return std::nullopt;

    int frameDelay = -1;
    int frameDisposal = 0;
    int frameWidth = 0, frameHeight = 0, frameLeft = 0, frameTop = 0;
    if (BlockTypeAt() == BlockKind::GraphicControlExtension) {
        if (!Fits(start, kGraphicControlLength))
            return std::nullopt;
        frameDelay = ReadU16(std::int64_t{start} + 4);
        frameDisposal = (m_Data[start + 3] >> 2) & 0x07;
        // Later graphic control extensions of the same frame are carried along but set nothing.
        if (!PassFrameExtensions())
            return std::nullopt;
    }

    if (BlockTypeAt() == BlockKind::Image) {
        // A measurable image block holds its whole descriptor.
        if (BlockLength() <= 0)
            return std::nullopt;
        const std::int64_t descriptor = m_Position;
        frameLeft = ReadU16(descriptor + 1);
        frameTop = ReadU16(descriptor + 3);
        frameWidth = ReadU16(descriptor + 5);
        frameHeight = ReadU16(descriptor + 7);
    }
    if (!SkipBlock())
        return std::nullopt;

    const std::size_t headerBytes = static_cast<std::size_t>(FirstBlock());
    const std::size_t frameBytes = static_cast<std::size_t>(m_Position - start);
    // The frame starts at or after the first block, so the header part lies inside the data.
    if (!Fits(0, FirstBlock()))
        return std::nullopt;

    std::vector<std::uint8_t> stream;
    try {
        stream.resize(headerBytes + frameBytes + 1);
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    } catch (const std::length_error&) {
        return std::nullopt;
    }
    std::copy_n(m_Data, headerBytes, stream.begin());
    std::copy_n(m_Data + start, frameBytes,
                stream.begin() + static_cast<std::ptrdiff_t>(headerBytes));
    stream.back() = kTrailer;

    streamLength = stream.size();
    delay = frameDelay;
    disposal = frameDisposal;
    width = frameWidth;
    height = frameHeight;
    left = frameLeft;
    top = frameTop;
    return stream;
}

}  // namespace kw

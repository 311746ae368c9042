// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace kw {

// Walks the blocks of a GIF held in memory and cuts it into standalone one-frame GIF
// streams. Pure byte logic: it never reads outside the data it was given, and no size
// read from the file can make its arithmetic overflow. The picture control's loader walks
// the data with it while a picture loads; the control keeps no walker of its own.
class CGifWalker {
public:
    enum class BlockKind : int {
        Unrecognised = 0,
        ApplicationExtension = 1,
        CommentExtension = 2,
        GraphicControlExtension = 3,
        PlainTextExtension = 4,
        Image = 5,
        Trailer = 6,
    };

    // The first 13 bytes: "GIF", version, logical screen descriptor.
    static constexpr int kHeaderSize = 13;

    // True when the data starts with "GIF87a" or "GIF89a".
    static bool IsGifHeader(const std::uint8_t* data, int dataSize);

    // Takes the bytes to walk (not copied: they must outlive the walk) and returns whether
    // they are a GIF. For a GIF it reads the logical screen descriptor and puts the position
    // on the first block; other data gets the position at its end, so it yields no frame.
    // A null pointer or a size below 1 is taken as empty data. Bytes missing from a
    // truncated descriptor read as zero; the walk then finds no frame.
    bool AttachData(const std::uint8_t* data, int dataSize);
    // Back to the empty state: no data, sizes and position 0.
    void DetachData();

    int ScreenWidth() const { return m_ScreenWidth; }
    int ScreenHeight() const { return m_ScreenHeight; }
    int ColourTableSize() const { return m_ColourTableSize; }
    int DataSize() const { return m_DataSize; }
    int Position() const { return m_Position; }
    // Offset of the first block: header, descriptor and global colour table come before it.
    int FirstBlock() const { return kHeaderSize + m_ColourTableSize; }
    void RewindToFirstBlock() { m_Position = FirstBlock(); }

    // The kind of the block at the position; anything at or past the end is unrecognised.
    BlockKind BlockTypeAt() const;
    // Length in bytes of the block at the position, or -1 when it cannot be measured
    // (unrecognised, or its sub-block chain runs past the end of the data).
    int BlockLength() const;
    bool SkipBlock();
    // Moves past the next frame; repeated from the first block it counts the frames.
    bool SkipFrame();

    // Copies the next frame into a standalone GIF stream: the data's header, descriptor and
    // global colour table, the frame's blocks, and a trailer. Returns none when no further
    // frame can be taken. The outputs are always written: delay is -1 and disposal 0 for a
    // frame without a graphic control extension. A frame shown by a plain text extension has
    // no image descriptor, so it reports left, top, width and height 0: there is no
    // rectangle to draw, while its delay still counts.
    std::optional<std::vector<std::uint8_t>> ExtractFrame(std::size_t& streamLength, int& delay,
                                                          int& width, int& height, int& left,
                                                          int& top, int& disposal);

private:
    // Passes application and comment extensions (and graphic control ones when asked) up to
    // an image or plain text block; fails at an unrecognised block or the trailer.
    bool SkipExtensionsUntilDisplayable(bool skipGraphicControl);
    bool MoveToDisplayableBlock();
    // From a graphic control extension, passes it and every application, comment and further
    // graphic control extension after it, stopping on the image or plain text block.
    bool PassFrameExtensions();
    // Length of the sub-block chain starting at offset, or -1 when it runs past the end.
    std::int64_t SubBlockChainLength(std::int64_t offset) const;
    bool Fits(std::int64_t offset, std::int64_t length) const;
    int ReadU16(std::int64_t offset) const;

    const std::uint8_t* m_Data = nullptr;
    int m_DataSize = 0;
    int m_Position = 0;
    int m_ColourTableSize = 0;
    int m_ScreenWidth = 0;
    int m_ScreenHeight = 0;
};

}  // namespace kw

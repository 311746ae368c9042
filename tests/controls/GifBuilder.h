// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace kw {

struct TRgb {
    std::uint8_t r, g, b;
};

// Crafts GIF byte streams for the walker's and the picture control's tests, block by block,
// and remembers where each block starts so a test can name a frame's expected bytes by block
// indices.
class CGifBuilder {
public:
    // tableBits < 0: no global colour table; otherwise 2^(tableBits+1) entries.
    explicit CGifBuilder(int width = 16, int height = 8, int tableBits = -1,
                         const char* signature = "GIF89a");
    // A global colour table of these colours, padded with black to a power of two.
    CGifBuilder(int width, int height, const std::vector<TRgb>& colours,
                const char* signature = "GIF89a", int backgroundIndex = 0);

    CGifBuilder& GraphicControl(int delay, int disposal, bool transparent = false,
                                int transparentIndex = 0);
    // An image of the given placement; its pixel data codes a single pixel, enough for a walk.
    CGifBuilder& Image(int left, int top, int width, int height, int localTableBits = -1);
    // An image whose data codes these colour indices, rows top to bottom, stored interlaced
    // when asked, with a local colour table when colours are given.
    CGifBuilder& Pixels(int left, int top, int width, int height,
                        const std::vector<std::uint8_t>& indices,
                        const std::vector<TRgb>& localColours = {}, bool interlaced = false);
    CGifBuilder& Comment(const std::string& text);
    CGifBuilder& Application(const std::string& identifier = "NETSCAPE2.0");
    CGifBuilder& PlainText(const std::string& text);
    CGifBuilder& Trailer();
    // Any bytes, counted as one block.
    CGifBuilder& Raw(const std::vector<std::uint8_t>& bytes);

    const std::vector<std::uint8_t>& Bytes() const { return m_Bytes; }
    std::size_t HeaderSize() const { return m_HeaderSize; }
    std::size_t BlockStart(std::size_t block) const;
    std::size_t BlockEnd(std::size_t block) const;
    // The standalone stream the walker must cut for a frame spanning blocks first..last.
    std::vector<std::uint8_t> FrameStream(std::size_t first, std::size_t last) const;

private:
    void BeginBlock();
    void U16(int value);
    void SubBlocks(const std::string& payload);
    void ColourTable(int tableBits);
    void ColourTable(const std::vector<TRgb>& colours, int tableBits);

    std::vector<std::uint8_t> m_Bytes;
    std::vector<std::size_t> m_BlockStarts;
    std::size_t m_HeaderSize = 0;
};

}  // namespace kw

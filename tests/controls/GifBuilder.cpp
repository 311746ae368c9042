// SPDX-License-Identifier: MIT
#include "tests/controls/GifBuilder.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace kw {

namespace {

// N of a packed byte whose colour table holds at least `entries` entries.
int TableBits(std::size_t entries)
{
    // Doubles the table from two entries until it is large enough: for five colours 2 and 4 are
    // too small and 8 fits, giving 2. Zero, one or two colours give 0. The packed byte has three
    // bits for the result, so callers must stay within 256 colours, which give 7.
    int bits = 0;
    while ((std::size_t{2} << bits) < entries)
        ++bits;
    return bits;
}

// LZW data that only ever sends single pixels: a clear code comes before the code table
// would grow past the starting code width, so every decoder reads the codes at that width.
std::string SinglePixelLzw(const std::vector<std::uint8_t>& indices, int minCodeSize)
{
    // The end code is one above the clear code, and a decoder numbers its new table entries from
    // clear + 2.
    const int clear = 1 << minCodeSize;
    const int width = minCodeSize + 1;
    // The first pixel after a clear code adds no table entry and each later one adds one, so after
    // clear - 2 pixels the next free entry is 2 * clear - 1, still within the starting width. A
    // minCodeSize of 2 gives two pixels per clear code; 1 would give zero and break the modulo
    // below.
    const std::size_t perClear = static_cast<std::size_t>(clear - 2);
    std::vector<int> codes;
    for (std::size_t at = 0; at < indices.size(); ++at) {
        if (at % perClear == 0)
            codes.push_back(clear);
        codes.push_back(indices[at]);
    }
    codes.push_back(clear + 1);

    std::string out;
    // Codes are packed from the lowest bit up. Codes 4, 0, 5 at width 3 make 4 + (5 << 6) = 0x144,
    // which leaves as bytes 0x44 and 0x01.
    unsigned accumulator = 0;
    int bits = 0;
    for (const int code : codes) {
        accumulator |= static_cast<unsigned>(code) << bits;
        bits += width;
        // Fewer than 8 bits stay behind after this loop, so adding the next code cannot overflow
        // the accumulator.
        while (bits >= 8) {
            out.push_back(static_cast<char>(accumulator & 0xFF));
            accumulator >>= 8;
            bits -= 8;
        }
    }
    // The leftover bits of the end code go out in a last byte whose upper bits are zero.
    if (bits > 0)
        out.push_back(static_cast<char>(accumulator & 0xFF));
    return out;
}

}  // namespace

// Writes the 13 bytes of header and screen descriptor, then a generated colour table unless
// tableBits is negative. The signature must have at least six characters; a terminator is not
// copied.
CGifBuilder::CGifBuilder(int width, int height, int tableBits, const char* signature)
{
    m_Bytes.assign(signature, signature + 6);
    U16(width);
    U16(height);
    // 0x80 announces the table, 0x70 fills the colour resolution field and the low three bits give
    // the table size, so tableBits 1 gives 0xF1.
    const int packed = tableBits < 0 ? 0 : 0x80 | 0x70 | tableBits;
    m_Bytes.push_back(static_cast<std::uint8_t>(packed));
    m_Bytes.push_back(0);  // background colour index
    m_Bytes.push_back(0);  // aspect ratio
    ColourTable(tableBits);
    // The colour table counts as header: 13 bytes without one, 19 with tableBits 0. The first
    // block begins at this offset.
    m_HeaderSize = m_Bytes.size();
}

// Unlike the other constructor this one writes a table even for an empty list, which becomes two
// black entries.
CGifBuilder::CGifBuilder(int width, int height, const std::vector<TRgb>& colours,
                         const char* signature, int backgroundIndex)
{
    const int bits = TableBits(colours.size());
    m_Bytes.assign(signature, signature + 6);
    U16(width);
    U16(height);
    m_Bytes.push_back(static_cast<std::uint8_t>(0x80 | 0x70 | bits));
    m_Bytes.push_back(static_cast<std::uint8_t>(backgroundIndex));
    m_Bytes.push_back(0);  // aspect ratio
    ColourTable(colours, bits);
    m_HeaderSize = m_Bytes.size();
}

// Must run before a block's first byte is appended, because the recorded offset is also where the
// preceding block ends.
void CGifBuilder::BeginBlock()
{
    m_BlockStarts.push_back(m_Bytes.size());
}

// Low byte first, as GIF stores its numbers: 468 is 0x01D4 and becomes D4 01. Bits above the
// sixteenth are dropped.
void CGifBuilder::U16(int value)
{
    m_Bytes.push_back(static_cast<std::uint8_t>(value & 0xFF));
    m_Bytes.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
}

// Each sub-block has a one-byte size, hence the limit of 255. A payload of 300 bytes becomes 255 +
// 45 with two size bytes and the closing zero, 303 bytes in all; an empty payload leaves just the
// zero.
void CGifBuilder::SubBlocks(const std::string& payload)
{
    for (std::size_t at = 0; at < payload.size(); at += 255) {
        const std::size_t n = std::min<std::size_t>(255, payload.size() - at);
        m_Bytes.push_back(static_cast<std::uint8_t>(n));
        m_Bytes.insert(m_Bytes.end(), payload.begin() + static_cast<std::ptrdiff_t>(at),
                       payload.begin() + static_cast<std::ptrdiff_t>(at + n));
    }
    m_Bytes.push_back(0);
}

void CGifBuilder::ColourTable(int tableBits)
{
    if (tableBits < 0)
        return;
    const int entries = 2 << tableBits;
    for (int i = 0; i < entries; ++i) {
        // Distinct entries, so a table copied from the wrong place shows.
        m_Bytes.push_back(static_cast<std::uint8_t>(i));
        m_Bytes.push_back(static_cast<std::uint8_t>(255 - i));
        // The cast wraps this value, so entry 37 gets 259 - 256 = 3; the first two components keep
        // the entries distinct.
        m_Bytes.push_back(static_cast<std::uint8_t>(i * 7));
    }
}

// Callers pass the bits TableBits found for the same list, so no colour is cut off and black fills
// the rest: three colours give four entries.
void CGifBuilder::ColourTable(const std::vector<TRgb>& colours, int tableBits)
{
    const std::size_t entries = std::size_t{2} << tableBits;
    for (std::size_t i = 0; i < entries; ++i) {
        const TRgb colour = i < colours.size() ? colours[i] : TRgb{0, 0, 0};
        m_Bytes.insert(m_Bytes.end(), {colour.r, colour.g, colour.b});
    }
}

// The block is eight bytes long. The transparent index is written even when the flag that
// activates it is off.
CGifBuilder& CGifBuilder::GraphicControl(int delay, int disposal, bool transparent,
                                         int transparentIndex)
{
    BeginBlock();
    m_Bytes.insert(m_Bytes.end(), {0x21, 0xF9, 0x04});
    // Disposal sits in bits 2 to 4 and the transparency flag in bit 0: disposal 1 with
    // transparency gives 5.
    m_Bytes.push_back(static_cast<std::uint8_t>((disposal & 0x07) << 2 | (transparent ? 1 : 0)));
    U16(delay);
    m_Bytes.push_back(static_cast<std::uint8_t>(transparentIndex));
    m_Bytes.push_back(0);
    return *this;
}

// The size goes into the descriptor alone; the pixel data stays the same whatever the size.
// Without a local table the block takes 15 bytes, and localTableBits 0 adds 6.
CGifBuilder& CGifBuilder::Image(int left, int top, int width, int height, int localTableBits)
{
    BeginBlock();
    m_Bytes.push_back(0x2C);
    U16(left);
    U16(top);
    U16(width);
    U16(height);
    m_Bytes.push_back(static_cast<std::uint8_t>(localTableBits < 0 ? 0 : 0x80 | localTableBits));
    ColourTable(localTableBits);
    m_Bytes.push_back(2);  // LZW minimum code size
    // Clear code, one pixel of colour 0, end code, packed in 3-bit codes.
    SubBlocks(std::string{'\x44', '\x01'});
    return *this;
}

CGifBuilder& CGifBuilder::Pixels(int left, int top, int width, int height,
                                 const std::vector<std::uint8_t>& indices,
                                 const std::vector<TRgb>& localColours, bool interlaced)
{
    // Checked before BeginBlock, so a throw leaves the bytes and block numbering as they were.
    if (indices.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
        throw std::invalid_argument("one colour index per pixel");
    BeginBlock();
    m_Bytes.push_back(0x2C);
    U16(left);
    U16(top);
    U16(width);
    U16(height);
    // An empty list must be told apart here, since TableBits would give it 0 and so a two-entry
    // table.
    const int localBits = localColours.empty() ? -1 : TableBits(localColours.size());
    m_Bytes.push_back(static_cast<std::uint8_t>((interlaced ? 0x40 : 0) |
                                                (localBits < 0 ? 0 : 0x80 | localBits)));
    if (localBits >= 0)
        ColourTable(localColours, localBits);

    std::vector<std::uint8_t> stored;
    if (interlaced) {
        // Rows 0, 8, 16...; then 4, 12...; then 2, 6, 10...; then the odd ones.
        const auto row = indices.begin();
        // Eight rows are stored as 0, 4, 2, 6, 1, 3, 5, 7. A pass that starts below the last row
        // of a short image adds nothing.
        for (const auto& [start, step] :
             {std::pair{0, 8}, std::pair{4, 8}, std::pair{2, 4}, std::pair{1, 2}})
            for (int y = start; y < height; y += step)
                stored.insert(stored.end(), row + y * width, row + (y + 1) * width);
    } else {
        stored = indices;
    }
    // An image without pixels has no largest element to read.
    const int maxIndex = stored.empty() ? 0 : *std::max_element(stored.begin(), stored.end());
    // Two is the smallest size GIF allows, even for two colours, and SinglePixelLzw needs it too.
    // A largest index of 3 stays at 2, 4 needs 3 and 255 needs 8.
    int minCodeSize = 2;
    while ((1 << minCodeSize) <= maxIndex)
        ++minCodeSize;
    m_Bytes.push_back(static_cast<std::uint8_t>(minCodeSize));
    SubBlocks(SinglePixelLzw(stored, minCodeSize));
    return *this;
}

CGifBuilder& CGifBuilder::Comment(const std::string& text)
{
    BeginBlock();
    m_Bytes.insert(m_Bytes.end(), {0x21, 0xFE});
    SubBlocks(text);
    return *this;
}

CGifBuilder& CGifBuilder::Application(const std::string& identifier)
{
    // The size byte written below is fixed at 0x0B, so another length would shift the sub-blocks
    // that follow.
    if (identifier.size() != 11)
        throw std::invalid_argument("application identifier and code are 11 bytes");
    BeginBlock();
    m_Bytes.insert(m_Bytes.end(), {0x21, 0xFF, 0x0B});
    m_Bytes.insert(m_Bytes.end(), identifier.begin(), identifier.end());
    // Built from a character list so that the zero bytes are kept. The same loop data is written
    // whatever the identifier.
    SubBlocks(std::string{'\x01', '\x00', '\x00'});  // loop for ever
    return *this;
}

CGifBuilder& CGifBuilder::PlainText(const std::string& text)
{
    BeginBlock();
    m_Bytes.insert(m_Bytes.end(), {0x21, 0x01, 0x0C});
    U16(1);                                       // text grid left
    U16(2);                                       // top
    U16(40);                                      // width
    U16(8);                                       // height
    m_Bytes.insert(m_Bytes.end(), {8, 8, 1, 0});  // cell size, foreground, background
    SubBlocks(text);
    return *this;
}

// Counts as a block like the others, so a test can name it as the place where a walk stops.
CGifBuilder& CGifBuilder::Trailer()
{
    BeginBlock();
    m_Bytes.push_back(0x3B);
    return *this;
}

// Nothing is checked, which lets tests add cut or malformed blocks.
CGifBuilder& CGifBuilder::Raw(const std::vector<std::uint8_t>& bytes)
{
    BeginBlock();
    m_Bytes.insert(m_Bytes.end(), bytes.begin(), bytes.end());
    return *this;
}

// Throws std::out_of_range for an index that no block has.
std::size_t CGifBuilder::BlockStart(std::size_t block) const
{
    return m_BlockStarts.at(block);
}

// The last block has no successor, so it ends where the bytes end.
std::size_t CGifBuilder::BlockEnd(std::size_t block) const
{
    return block + 1 < m_BlockStarts.size() ? m_BlockStarts[block + 1] : m_Bytes.size();
}

// Joins the header with its global table, the blocks from first to last with whatever lies between
// them, and a trailer of its own. The range must hold whole blocks, with first not after last.
std::vector<std::uint8_t> CGifBuilder::FrameStream(std::size_t first, std::size_t last) const
{
    std::vector<std::uint8_t> stream(m_Bytes.begin(),
                                     m_Bytes.begin() + static_cast<std::ptrdiff_t>(m_HeaderSize));
    stream.insert(stream.end(), m_Bytes.begin() + static_cast<std::ptrdiff_t>(BlockStart(first)),
                  m_Bytes.begin() + static_cast<std::ptrdiff_t>(BlockEnd(last)));
    stream.push_back(0x3B);
    return stream;
}

}  // namespace kw

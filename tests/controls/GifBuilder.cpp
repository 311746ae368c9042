// SPDX-License-Identifier: MIT
#include "tests/controls/GifBuilder.h"

#include <algorithm>
#include <stdexcept>

namespace kw {

CGifBuilder::CGifBuilder(int width, int height, int tableBits, const char* signature)
{
    m_Bytes.assign(signature, signature + 6);
    U16(width);
    U16(height);
    const int packed = tableBits < 0 ? 0 : 0x80 | 0x70 | tableBits;
    m_Bytes.push_back(static_cast<std::uint8_t>(packed));
    m_Bytes.push_back(0);  // background colour index
    m_Bytes.push_back(0);  // aspect ratio
    ColourTable(tableBits);
    m_HeaderSize = m_Bytes.size();
}

void CGifBuilder::BeginBlock()
{
    m_BlockStarts.push_back(m_Bytes.size());
}

void CGifBuilder::U16(int value)
{
    m_Bytes.push_back(static_cast<std::uint8_t>(value & 0xFF));
    m_Bytes.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
}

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
        m_Bytes.push_back(static_cast<std::uint8_t>(i * 7));
    }
}

CGifBuilder& CGifBuilder::GraphicControl(int delay, int disposal, bool transparent)
{
    BeginBlock();
    m_Bytes.insert(m_Bytes.end(), {0x21, 0xF9, 0x04});
    m_Bytes.push_back(static_cast<std::uint8_t>((disposal & 0x07) << 2 | (transparent ? 1 : 0)));
    U16(delay);
    m_Bytes.push_back(0);  // transparent colour index
    m_Bytes.push_back(0);
    return *this;
}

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

CGifBuilder& CGifBuilder::Comment(const std::string& text)
{
    BeginBlock();
    m_Bytes.insert(m_Bytes.end(), {0x21, 0xFE});
    SubBlocks(text);
    return *this;
}

CGifBuilder& CGifBuilder::Application(const std::string& identifier)
{
    if (identifier.size() != 11)
        throw std::invalid_argument("application identifier and code are 11 bytes");
    BeginBlock();
    m_Bytes.insert(m_Bytes.end(), {0x21, 0xFF, 0x0B});
    m_Bytes.insert(m_Bytes.end(), identifier.begin(), identifier.end());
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

CGifBuilder& CGifBuilder::Trailer()
{
    BeginBlock();
    m_Bytes.push_back(0x3B);
    return *this;
}

CGifBuilder& CGifBuilder::Raw(const std::vector<std::uint8_t>& bytes)
{
    BeginBlock();
    m_Bytes.insert(m_Bytes.end(), bytes.begin(), bytes.end());
    return *this;
}

std::size_t CGifBuilder::BlockStart(std::size_t block) const
{
    return m_BlockStarts.at(block);
}

std::size_t CGifBuilder::BlockEnd(std::size_t block) const
{
    return block + 1 < m_BlockStarts.size() ? m_BlockStarts[block + 1] : m_Bytes.size();
}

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

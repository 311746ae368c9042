// SPDX-License-Identifier: MIT
#include "app/LineWriter.h"

#include <unistd.h>

#include <cerrno>

namespace kw {
namespace {

// Gathers lines as UTF-8 in m_Buffer and writes them to m_Fd in large pieces. Line flushes by
// itself only once the buffer reaches 64 KiB, so a shorter remainder waits until Flush is called.
// A failed write moves m_State away from Open, and from then on Flush only discards what was
// gathered.
constexpr std::size_t kWriteAt = 64 * 1024;

void AppendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

bool IsHigh(char16_t unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}
bool IsLow(char16_t unit)
{
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

}  // namespace

void CLineWriter::Line(const std::u16string& text)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        // The pair D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600; ++i consumes its low half.
        // A half without its partner has no UTF-8 form and becomes U+FFFD below.
        if (IsHigh(unit) && i + 1 < text.size() && IsLow(text[i + 1])) {
            AppendUtf8(m_Buffer,
                       0x10000 + ((char32_t{unit} - 0xD800) << 10) + (text[++i] - 0xDC00));
        } else {
            AppendUtf8(m_Buffer, IsHigh(unit) || IsLow(unit) ? char32_t{0xFFFD} : char32_t{unit});
        }
    }
    m_Buffer += '\n';
    if (m_Buffer.size() >= kWriteAt)
        Flush();
}

void CLineWriter::Flush()
{
    std::size_t done = 0;
    while (m_State == EState::Open && done < m_Buffer.size()) {
        // One write may take only part of the buffer, so done advances by what was taken; an
        // interrupted call is simply repeated.
        const ssize_t written = ::write(m_Fd, m_Buffer.data() + done, m_Buffer.size() - done);
        if (written >= 0) {
            done += static_cast<std::size_t>(written);
        } else if (errno != EINTR) {
            m_Error = errno;
            m_State = errno == EPIPE ? EState::ReaderGone : EState::Failed;
        }
    }
    m_Buffer.clear();
}

}  // namespace kw

// SPDX-License-Identifier: MIT
#include "cli/LineWriter.h"

#include "generator/Utf16.h"
#include "platform/core/WriteAll.h"

#include <cerrno>

namespace kw {
namespace {

// Gathers lines as UTF-8 in one buffer and hands it to WriteAll once it holds 64 KiB, or when the
// caller flushes. Each line is first copied one byte a unit, and encoded anew only if it proves
// not to be ASCII. The first failed write settles the state and the error, and later text is
// dropped. The destructor writes nothing, so Flush must follow the last line.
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

}  // namespace

void CLineWriter::Line(const std::u16string& text)
{
    // Most passwords are ASCII: one byte a unit, written in place.
    const std::size_t size = m_Buffer.size();
    m_Buffer.resize(size + text.size() + 1);
    char* out = m_Buffer.data() + size;
    // The OR of all units stays below 0x80 only if each unit does, so one test after the loop
    // suffices.
    char16_t any = 0;
    for (const char16_t unit : text) {
        any |= unit;
        *out++ = static_cast<char>(unit);
    }
    if (any < 0x80) {
        *out = '\n';
        if (m_Buffer.size() >= kWriteAt)
            Flush();
        return;
    }
    // The narrowed bytes are wrong for this text: cut back to the lines before it.
    m_Buffer.resize(size);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        if (IsHighSurrogate(unit) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
            AppendUtf8(m_Buffer, CombineSurrogates(unit, text[i + 1]));
            ++i;
        } else {
            const bool lone = IsHighSurrogate(unit) || IsLowSurrogate(unit);
            AppendUtf8(m_Buffer, lone ? char32_t{0xFFFD} : char32_t{unit});
        }
    }
    m_Buffer += '\n';
    if (m_Buffer.size() >= kWriteAt)
        Flush();
}

void CLineWriter::Flush()
{
    // After a failure nothing more is written, but the buffer is still emptied, so it cannot grow.
    if (m_State == EState::Open) {
        if (const int error = WriteAll(m_Fd, m_Buffer.data(), m_Buffer.size())) {
            m_Error = error;
            m_State = error == EPIPE ? EState::ReaderGone : EState::Failed;
        }
    }
    m_Buffer.clear();
}

}  // namespace kw

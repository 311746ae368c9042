// SPDX-License-Identifier: MIT
#pragma once
// UTF-16 units as the generator, the line writer and the text filters read and write them.

#include <string>

namespace kw {

constexpr bool IsHighSurrogate(char16_t unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}

constexpr bool IsLowSurrogate(char16_t unit)
{
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

constexpr char32_t CombineSurrogates(char16_t high, char16_t low)
{
    return 0x10000 + ((char32_t{high} - 0xD800) << 10) + (char32_t{low} - 0xDC00);
}

// One code point as UTF-16: a surrogate pair beyond U+FFFF, so that it stays one character.
inline void AppendUtf16(std::u16string& out, char32_t c)
{
    if (c < 0x10000) {
        out.push_back(static_cast<char16_t>(c));
    } else {
        out.push_back(static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)));
        out.push_back(static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
    }
}

// C0 and C1 controls: line breaks and tabs among them, which would break a password across
// lines of a file or the clipboard.
constexpr bool IsControlUnit(char16_t unit)
{
    return unit <= 0x1F || (unit >= 0x7F && unit <= 0x9F);
}

}  // namespace kw

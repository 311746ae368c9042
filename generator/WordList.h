// SPDX-License-Identifier: MIT
#pragma once

#include "generator/HugePages.h"
#include "generator/Utf16.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kw {

// Fewer distinct words than this give under 10 bits a word: such a list is refused.
inline constexpr std::size_t kMinimumDistinctWords = 1024;
// Debian's largest word lists are a few megabytes; past this a file is not a word list.
inline constexpr std::size_t kMaximumWordListBytes = 32 * 1024 * 1024;

// Besides the controls, the characters that end a line (LINE SEPARATOR and PARAGRAPH SEPARATOR):
// a phrase must fit on one line, so neither a word nor the separator may hold one.
constexpr bool BreaksLine(char16_t unit)
{
    return IsControlUnit(unit) || unit == 0x2028 || unit == 0x2029;
}

// Puts a word in Unicode normalisation form C. The generator has no Unicode tables of its own,
// so the caller hands one in (the command line uses Qt's); it is only asked about words that hold
// a character at or beyond U+0300, since every shorter-coded character is stable under NFC.
using TNormalizer = std::function<std::u16string(std::u16string_view)>;

// Words one after another in one buffer: a list of Debian's size costs a few allocations, not one
// a word, and a fresh process touches as little memory as it can (a page fault costs more here
// than the rest of reading a list).
struct TWords {
    using TText =
        std::basic_string<char16_t, std::char_traits<char16_t>, CHugePageAllocator<char16_t>>;
    using TStarts = std::vector<std::uint32_t, CHugePageAllocator<std::uint32_t>>;

    TText Text;
    TStarts Starts{0};  // where each word starts, and where the last one ends

    std::size_t Size() const { return Starts.size() - 1; }
    std::u16string_view operator[](std::size_t index) const
    {
        return std::u16string_view(Text).substr(Starts[index], Starts[index + 1] - Starts[index]);
    }
    void Add(std::u16string_view word)
    {
        Text += word;
        Starts.push_back(static_cast<std::uint32_t>(Text.size()));
    }
};

struct TWordList {
    enum class EError {
        None,
        CannotOpen,        // open failed: Errno says why
        NotARegularFile,   // a folder, a FIFO, a device
        TooLarge,          // over kMaximumWordListBytes
        CannotRead,        // read failed: Errno says why
        NotUtf8,           // Line is the first line that is not UTF-8
        ControlCharacter,  // Line holds a control character (BreaksLine) inside its word
        TooFewWords,       // Words holds the distinct words there were
    };

    EError Error = EError::None;
    std::size_t Line = 0;  // 1-based, for NotUtf8 and ControlCharacter
    int Errno = 0;
    // Distinct, trimmed and in NFC, in the order of their first line.
    TWords Words;
};

// The words of a list's text. A line holds one word, or a dice number (ASCII digits), a tab or
// spaces, and the word; the word is trimmed of white space. Empty lines, lines starting with '#'
// and repeated words are dropped, and a byte order mark at the start is skipped.
TWordList ParseWordList(std::string_view text, const TNormalizer& normalize);

// The same from a file, which must be a regular file of at most kMaximumWordListBytes. Opened
// without blocking, so that a FIFO or a device is refused at once instead of waited on.
TWordList ReadWordList(const std::string& path, const TNormalizer& normalize);

}  // namespace kw

// SPDX-License-Identifier: MIT
#include "generator/WordList.h"

#include "generator/HashIndex.h"
#include "generator/Utf16.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <functional>

namespace kw {
namespace {

// Unicode's White_Space property.
bool IsWhiteSpace(char32_t c)
{
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F ||
           c == 0x205F || c == 0x3000;
}

// Appends one code point as UTF-16.
void AppendUtf16(char32_t c, std::u16string& out)
{
    if (c < 0x10000) {
        out.push_back(static_cast<char16_t>(c));
    } else {
        out.push_back(static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)));
        out.push_back(static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
    }
}

// Decodes one line of strict UTF-8 (no overlong forms, surrogates or values past U+10FFFF).
bool DecodeUtf8(std::string_view bytes, std::u16string& out)
{
    // Debian's lists are mostly ASCII: a leading ASCII run is widened in one pass.
    out.resize(bytes.size());
    std::size_t i = 0;
    for (; i < bytes.size() && static_cast<unsigned char>(bytes[i]) < 0x80; ++i)
        out[i] = static_cast<unsigned char>(bytes[i]);
    out.resize(i);
    while (i < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        if (lead < 0x80) {
            out.push_back(lead);
            ++i;
            continue;
        }
        int extra = 0;
        char32_t value = 0;
        char32_t least = 0;
        if (lead >= 0xC2 && lead <= 0xDF) {
            extra = 1, value = lead & 0x1F, least = 0x80;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            extra = 2, value = lead & 0x0F, least = 0x800;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            extra = 3, value = lead & 0x07, least = 0x10000;
        } else {
            return false;
        }
        if (bytes.size() - i <= static_cast<std::size_t>(extra))
            return false;
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0) != 0x80)
                return false;
            value = (value << 6) | (next & 0x3F);
        }
        if (value < least || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
            return false;
        AppendUtf16(value, out);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return true;
}

// Every White_Space character is a single UTF-16 unit, so trimming needs no decoding.
std::u16string_view Trim(std::u16string_view text)
{
    while (!text.empty() && IsWhiteSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsWhiteSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

// The word of a trimmed line: what follows a dice number and its tab or spaces, if there is one.
std::u16string_view WordOf(std::u16string_view line)
{
    std::size_t digits = 0;
    while (digits < line.size() && line[digits] >= u'0' && line[digits] <= u'9')
        ++digits;
    if (digits == 0 || digits == line.size() || (line[digits] != u'\t' && line[digits] != u' '))
        return line;
    return Trim(line.substr(digits));
}

TWordList Failed(TWordList::EError error, std::size_t line = 0, int errorNumber = 0)
{
    TWordList list;
    list.Error = error;
    list.Line = line;
    list.Errno = errorNumber;
    return list;
}

}  // namespace

TWordList ParseWordList(std::string_view text, const TNormalizer& normalize)
{
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark)
        text.remove_prefix(kByteOrderMark.size());

    // Room for what the words can hold at most, counted first: the bytes other than ASCII white
    // space, and the lines that hold one. A list padded with empty lines or spaces then costs
    // no more than its words.
    std::size_t units = 0;
    std::size_t lines = 0;
    bool lineHasWord = false;
    for (const char byte : text) {
        if (byte == '\n') {
            lines += lineHasWord ? 1 : 0;
            lineHasWord = false;
        } else if (byte != ' ' && (byte < '\t' || byte > '\r')) {
            ++units;
            lineHasWord = true;
        }
    }
    lines += lineHasWord ? 1 : 0;

    TWordList list;
    list.Words.Text.reserve(units);
    list.Words.Starts.reserve(lines + 1);
    CHashIndex kept(lines);

    std::u16string decoded;
    std::u16string normalized;
    std::size_t lineNumber = 0;
    while (!text.empty() || lineNumber == 0) {
        ++lineNumber;
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (!DecodeUtf8(line, decoded))
            return Failed(TWordList::EError::NotUtf8, lineNumber);
        const std::u16string_view trimmed = Trim(decoded);
        if (trimmed.empty() || trimmed.front() == u'#')
            continue;
        std::u16string_view word = WordOf(trimmed);
        bool stable = true;
        for (const char16_t unit : word) {
            if (BreaksLine(unit))
                return Failed(TWordList::EError::ControlCharacter, lineNumber);
            stable = stable && unit < 0x300;
        }
        if (!stable) {
            normalized = normalize(word);
            word = normalized;
        }
        if (word.empty())
            continue;
        const auto number = static_cast<std::uint32_t>(list.Words.Size());
        if (kept.FindOrAdd(HashOfText(word), number,
                           [&](std::uint32_t n) { return list.Words[n] == word; }) == number)
            list.Words.Add(word);
    }
    if (list.Words.Size() < kMinimumDistinctWords)
        list.Error = TWordList::EError::TooFewWords;
    return list;
}

TWordList ReadWordList(const std::string& path, const TNormalizer& normalize)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return Failed(TWordList::EError::CannotOpen, 0, errno);
    struct Closer {
        int Fd;
        ~Closer() { ::close(Fd); }
    } closer{fd};

    struct stat status {};
    if (::fstat(fd, &status) != 0)
        return Failed(TWordList::EError::CannotRead, 0, errno);
    if (!S_ISREG(status.st_mode))
        return Failed(TWordList::EError::NotARegularFile);
    if (status.st_size < 0 || static_cast<std::uint64_t>(status.st_size) > kMaximumWordListBytes)
        return Failed(TWordList::EError::TooLarge);

    // One byte past the limit, to see a file that grew after fstat.
    std::basic_string<char, std::char_traits<char>, CHugePageAllocator<char>> bytes(
        static_cast<std::size_t>(status.st_size) + 1, '\0');
    std::size_t filled = 0;
    for (;;) {
        if (filled == bytes.size()) {
            if (bytes.size() > kMaximumWordListBytes)
                return Failed(TWordList::EError::TooLarge);
            bytes.resize(std::min(bytes.size() * 2, kMaximumWordListBytes + 1));
        }
        const ssize_t got = ::read(fd, bytes.data() + filled, bytes.size() - filled);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return Failed(TWordList::EError::CannotRead, 0, errno);
        if (got == 0)
            break;
        filled += static_cast<std::size_t>(got);
    }
    bytes.resize(filled);
    return ParseWordList(bytes, normalize);
}

}  // namespace kw

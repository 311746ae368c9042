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
#include <cstring>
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
        AppendUtf16(out, value);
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

// Room for what the words can hold at most, counted before they are read: the bytes past the
// space (a word holds no other), and as many words as lines or those bytes, whichever is fewer.
// A list padded with empty lines or spaces then costs no more than its words. Fed the text in
// pieces, in order; two plain counts, which the compiler does many bytes at a time.
class CRoomCounter {
public:
    void Feed(std::string_view text)
    {
        m_Units += static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char byte) {
            return static_cast<unsigned char>(byte) > ' ';
        }));
        m_Lines += static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
    }
    std::size_t Units() const { return m_Units; }
    std::size_t Lines() const { return std::min(m_Lines + 1, m_Units); }

private:
    std::size_t m_Units = 0;
    std::size_t m_Lines = 0;
};

// The words of the lines handed in, one line at a time.
class CListBuilder {
public:
    // units and words: at most how many the list can hold.
    CListBuilder(const TNormalizer& normalize, std::size_t units, std::size_t words)
        : m_Normalize(normalize)
        , m_Kept(words)
    {
        m_List.Words.Text.reserve(units);
        m_List.Words.Starts.reserve(words + 1);
    }

    // False when the line is refused, with the list saying why.
    bool Line(std::string_view line)
    {
        ++m_LineNumber;
        constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
        if (m_LineNumber == 1 && line.starts_with(kByteOrderMark))
            line.remove_prefix(kByteOrderMark.size());
        if (!DecodeUtf8(line, m_Decoded))
            return Refuse(TWordList::EError::NotUtf8);
        const std::u16string_view trimmed = Trim(m_Decoded);
        if (trimmed.empty() || trimmed.front() == u'#')
            return true;
        std::u16string_view word = WordOf(trimmed);
        bool stable = true;
        for (const char16_t unit : word) {
            if (BreaksLine(unit))
                return Refuse(TWordList::EError::ControlCharacter);
            stable = stable && unit < 0x300;
        }
        if (!stable) {
            m_Normalized = m_Normalize(word);
            word = m_Normalized;
        }
        if (word.empty())
            return true;
        TWords& words = m_List.Words;
        const auto number = static_cast<std::uint32_t>(words.Size());
        if (m_Kept.FindOrAdd(HashOfText(word), number,
                             [&](std::uint32_t n) { return words[n] == word; }) == number)
            words.Add(word);
        return true;
    }

    TWordList Finish()
    {
        if (m_List.Words.Size() < kMinimumDistinctWords)
            m_List.Error = TWordList::EError::TooFewWords;
        return std::move(m_List);
    }

    TWordList Refused() { return std::move(m_List); }

private:
    bool Refuse(TWordList::EError error)
    {
        m_List = Failed(error, m_LineNumber);
        return false;
    }

    const TNormalizer& m_Normalize;
    TWordList m_List;
    CHashIndex m_Kept;  // the words kept, by their text
    std::size_t m_LineNumber = 0;
    std::u16string m_Decoded;
    std::u16string m_Normalized;
};

struct TFile {
    int Fd;
    ~TFile() { ::close(Fd); }
};

// Reads on at most bytes; false (with errno) when a read fails.
bool ReadSome(int fd, char* into, std::size_t bytes, std::size_t& got)
{
    for (;;) {
        const ssize_t n = ::read(fd, into, bytes);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        got = static_cast<std::size_t>(n);
        return true;
    }
}

// A list past this is read twice in pieces, once to count its room and once for its words,
// so that it is never held whole beside them.
constexpr std::size_t kPieceBytes = std::size_t{1} << 20;

}  // namespace

TWordList ParseWordList(std::string_view text, const TNormalizer& normalize)
{
    // A list read whole is of a mebibyte at most: its size is room enough, and its lines are
    // counted by the library's fast search for a byte.
    std::size_t lines = 1;
    for (std::string_view rest = text; !rest.empty();) {
        const void* found = std::memchr(rest.data(), '\n', rest.size());
        if (found == nullptr)
            break;
        ++lines;
        rest.remove_prefix(static_cast<std::size_t>(static_cast<const char*>(found) - rest.data()) +
                           1);
    }
    CListBuilder builder(normalize, text.size(), lines);
    do {
        const std::size_t end = text.find('\n');
        if (!builder.Line(text.substr(0, end)))
            return builder.Refused();
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    } while (!text.empty());
    return builder.Finish();
}

TWordList ReadWordList(const std::string& path, const TNormalizer& normalize)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return Failed(TWordList::EError::CannotOpen, 0, errno);
    const TFile file{fd};

    struct stat status {};
    if (::fstat(fd, &status) != 0)
        return Failed(TWordList::EError::CannotRead, 0, errno);
    if (!S_ISREG(status.st_mode))
        return Failed(TWordList::EError::NotARegularFile);
    if (status.st_size < 0 || static_cast<std::uint64_t>(status.st_size) > kMaximumWordListBytes)
        return Failed(TWordList::EError::TooLarge);

    // Pieces of a whole mebibyte, or the whole file and one byte more when it is smaller (to see
    // a file that grew after fstat): a list of Debian's size is read at once, parsed in place.
    std::basic_string<char, std::char_traits<char>, CHugePageAllocator<char>> piece(
        std::min(static_cast<std::size_t>(status.st_size) + 1, kPieceBytes), '\0');
    // Reads the file from its start in pieces, handing each to take; false on a failed read.
    std::size_t total = 0;
    auto readAll = [&](auto&& take) {
        if (::lseek(fd, 0, SEEK_SET) != 0)
            return false;
        total = 0;
        for (std::size_t got = 1; got != 0;) {
            if (!ReadSome(fd, piece.data(), piece.size(), got))
                return false;
            total += got;
            if (total > kMaximumWordListBytes)
                return true;
            take(std::string_view(piece.data(), got));
        }
        return true;
    };

    if (static_cast<std::size_t>(status.st_size) < piece.size()) {
        std::size_t filled = 0;
        for (std::size_t got = 1; got != 0 && filled < piece.size(); filled += got) {
            if (!ReadSome(fd, piece.data() + filled, piece.size() - filled, got))
                return Failed(TWordList::EError::CannotRead, 0, errno);
        }
        if (filled < piece.size())
            return ParseWordList(std::string_view(piece.data(), filled), normalize);
    }

    CRoomCounter room;
    if (!readAll([&](std::string_view text) { room.Feed(text); }))
        return Failed(TWordList::EError::CannotRead, 0, errno);
    if (total > kMaximumWordListBytes)
        return Failed(TWordList::EError::TooLarge);
    CListBuilder builder(normalize, room.Units(), room.Lines());
    std::string partial;  // a line begun in one piece and ended in a later one
    bool refused = false;
    const bool read = readAll([&](std::string_view text) {
        for (std::size_t end; !refused && (end = text.find('\n')) != std::string_view::npos;) {
            if (partial.empty()) {
                refused = !builder.Line(text.substr(0, end));
            } else {
                partial.append(text.substr(0, end));
                refused = !builder.Line(partial);
                partial.clear();
            }
            text.remove_prefix(end + 1);
        }
        if (!refused)
            partial.append(text);
    });
    if (!read)
        return Failed(TWordList::EError::CannotRead, 0, errno);
    if (total > kMaximumWordListBytes)
        return Failed(TWordList::EError::TooLarge);
    if (refused || (!partial.empty() && !builder.Line(partial)))
        return builder.Refused();
    return builder.Finish();
}

}  // namespace kw

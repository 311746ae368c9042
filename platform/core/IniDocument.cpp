// SPDX-License-Identifier: MIT
#include "platform/core/IniDocument.h"

#include "platform/core/IniText.h"

#include <QSet>

#include <algorithm>
#include <charconv>
#include <system_error>
#include <utility>

namespace kw {
namespace {

// Reads and edits the bytes of an INI file in memory, splitting them as QSettings does and leaving
// alone what an edit does not concern. Parse walks the bytes with ReadLine and records offsets for
// entries and sections. A lookup finds the last entry of its path through m_Last and decodes that
// slice on demand. The offsets fit only the bytes they were taken from, so writes and removals end
// with a new Parse.
constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";

bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Leaves out line ends, unlike IsSpace, so trimming a key or value with it never crosses into
// another line.
bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

// One logical line of the file as QSettings splits it: from its first character that is no
// white space to an unquoted line end or an unquoted ';' (a comment), a quoted part and a
// backslash going on over line ends. Comment lines are skipped on the way.
struct TLine {
    qsizetype Start = 0;
    // Exclusive; equal to Start only when the data holds no further line.
    qsizetype End = 0;
    qsizetype Equals = -1;  // the first unquoted '=', or -1
};

// Leaves position on the character that ended the line, not behind it. In "a=1 ;x\nb=2" the first
// call ends at the ';' (offset 4) with the value "1 "; the second starts there, skips the comment
// and the line end, and returns "b=2" from offset 7.
TLine ReadLine(const QByteArray& data, qsizetype& position)
{
    const qsizetype size = data.size();
    TLine line;
    line.Start = position;
    while (line.Start < size && IsSpace(data[line.Start]))
        ++line.Start;
    bool inQuotes = false;
    qsizetype i = line.Start;
    while (i < size) {
        const char c = data[i++];
        if (c == '=') {
            // Later '=' belong to the value: "a=b=c" is key a with value "b=c".
            if (!inQuotes && line.Equals < 0)
                line.Equals = i - 1;
        } else if (c == '\n' || c == '\r') {
            // Nothing of the line has been read yet, as after a skipped comment, so the start
            // moves on instead of ending an empty line.
            if (i == line.Start + 1) {
                ++line.Start;
            } else if (!inQuotes) {
                --i;
                break;
            }
        } else if (c == '\\') {
            if (i < size) {
                const char escaped = data[i++];
                // An escaped line end of two characters counts as one; otherwise its second half
                // would end the line.
                if (i < size &&
                    ((escaped == '\n' && data[i] == '\r') || (escaped == '\r' && data[i] == '\n')))
                    ++i;
            }
        } else if (c == '"') {
            inQuotes = !inQuotes;
        } else if (c == ';') {
            if (i == line.Start + 1) {
                while (i < size && data[i] != '\n' && data[i] != '\r')
                    ++i;
                line.Start = i;
            } else if (!inQuotes) {
                // Stepping back makes the ';' the first character of the next call, which skips it
                // as a comment.
                --i;
                break;
            }
        }
    }
    position = i;
    line.End = i;
    return line;
}

// Just after the line end at or after position, or the end of the data.
qsizetype AfterLineEnd(const QByteArray& data, qsizetype position)
{
    while (position < data.size() && data[position] != '\n' && data[position] != '\r')
        ++position;
    if (position < data.size())
        position += data.mid(position, 2) == "\r\n" ? 2 : 1;
    return position;
}

// The start of the physical line that holds position.
qsizetype LineBegin(const QByteArray& data, qsizetype position)
{
    while (position > 0 && data[position - 1] != '\n' && data[position - 1] != '\r')
        --position;
    return position;
}

bool IsGeneral(const QByteArray& name)
{
    return name.compare("general", Qt::CaseInsensitive) == 0;
}

// [General] in any case stands for the empty name, the section of entries that precede every
// header. [%General] is a section really called General; the '%' keeps the two apart.
QString SectionName(const QByteArray& header)
{
    if (IsGeneral(header))
        return QString();
    if (header.startsWith('%') && IsGeneral(header.mid(1)))
        return QString::fromLatin1(header.mid(1));
    return ini::UnescapedKey(header);
}

// Different pairs can share a path: section "a" with key "b/c" and section "a/b" with key "c" both
// give "a/b/c".
QString EntryPath(const QString& section, const QString& key)
{
    return section.isEmpty() ? key : section + u'/' + key;
}

// Only a plain decimal 32-bit integer: an optional '-' and digits, nothing else.
std::optional<int> PlainInt(const QString& text)
{
    // Characters beyond Latin-1 turn into '?', which no number contains.
    const QByteArray latin = text.toLatin1();
    const char* const end = latin.constData() + latin.size();
    int value = 0;
    const auto [stop, error] = std::from_chars(latin.constData(), end, value);
    // Both tests are needed: "12x" yields 12 but stops before the x, while "+5", an empty text and
    // 2147483648 are reported as errors.
    if (error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

}  // namespace

CIniDocument::CIniDocument(QByteArray bytes) : m_Bytes(std::move(bytes))
{
    Parse();
}

void CIniDocument::Parse()
{
    m_Entries.clear();
    m_Last.clear();
    m_Sections.clear();
    qsizetype position = m_Bytes.startsWith(kByteOrderMark) ? 3 : 0;
    // Entries before the first header belong here, and a new one is inserted behind the byte order
    // mark, never before it.
    m_Sections.push_back({QString(), position});
    for (;;) {
        const TLine line = ReadLine(m_Bytes, position);
        if (line.End <= line.Start)
            break;
        if (m_Bytes[line.Start] == '[') {
            // Without a ']' on this line the name runs to the line's end, so "[a" opens section a.
            qsizetype close = m_Bytes.indexOf(']', line.Start);
            if (close < 0 || close >= line.End)
                close = line.End;
            const QByteArray header = m_Bytes.mid(line.Start + 1, close - line.Start - 1).trimmed();
            m_Sections.push_back({SectionName(header), AfterLineEnd(m_Bytes, line.End)});
            continue;
        }
        if (line.Equals < 0)
            continue;  // no entry: QSettings passes it over
        qsizetype keyEnd = line.Equals;
        while (keyEnd > line.Start && IsBlank(m_Bytes[keyEnd - 1]))
            --keyEnd;
        const QString key =
            ini::UnescapedKey(QByteArrayView(m_Bytes).sliced(line.Start, keyEnd - line.Start));
        TSection& section = m_Sections.back();
        // Replaces the index of an earlier entry with the same path, so the last one wins. The
        // index is the size before push_back, so this step has to come first.
        m_Last.insert(EntryPath(section.Name, key), qsizetype(m_Entries.size()));
        m_Entries.push_back({EntryPath(section.Name, key), line.Start, line.Equals + 1, line.End});
        // A new entry will go right below this one, above any comment lines that follow it.
        section.EntriesEnd = AfterLineEnd(m_Bytes, line.End);
    }
}

// The value still carries its blanks, quotes and escapes; decoding is left to FindInt and
// FindText.
std::optional<QByteArray> CIniDocument::ValueBytes(const QString& section, const QString& key) const
{
    const auto found = m_Last.constFind(EntryPath(section, key));
    if (found == m_Last.constEnd())
        return std::nullopt;
    const TEntry& entry = m_Entries[*found];
    return m_Bytes.mid(entry.ValueStart, entry.ValueEnd - entry.ValueStart);
}

std::optional<int> CIniDocument::FindInt(const QString& section, const QString& key) const
{
    // What QSettings reads as a list or as another type is no number, not even its own
    // '@' form of an integer.
    const std::optional<QByteArray> bytes = ValueBytes(section, key);
    const std::optional<QString> value = bytes ? ini::UnescapedValue(*bytes) : std::nullopt;
    const std::optional<QString> text = value ? ini::AsText(*value) : std::nullopt;
    return text ? PlainInt(*text) : std::nullopt;
}

std::optional<QString> CIniDocument::FindText(const QString& section, const QString& key) const
{
    const std::optional<QByteArray> bytes = ValueBytes(section, key);
    if (!bytes)
        return std::nullopt;
    if (const std::optional<QString> value = ini::UnescapedValue(*bytes)) {
        if (const std::optional<QString> text = ini::AsText(*value))
            return text;
    }
    // A value that does not decode to text is returned as written, trimmed. Nothing is returned
    // only for a missing key, so HoldsProfileString is true for every stored entry, even where
    // HoldsProfileInt is false.
    return QString::fromUtf8(bytes->trimmed());
}

int CIniDocument::GetProfileInt(const QString& section, const QString& key, int defaultValue)
{
    return FindInt(section, key).value_or(defaultValue);
}

QString CIniDocument::GetProfileString(const QString& section, const QString& key,
                                       const QString& defaultValue)
{
    return FindText(section, key).value_or(defaultValue);
}

bool CIniDocument::HoldsProfileInt(const QString& section, const QString& key)
{
    return FindInt(section, key).has_value();
}

bool CIniDocument::HoldsProfileString(const QString& section, const QString& key)
{
    return FindText(section, key).has_value();
}

bool CIniDocument::WriteProfileInt(const QString& section, const QString& key, int value)
{
    Write(section, key, QByteArray::number(value));
    return true;
}

bool CIniDocument::WriteProfileString(const QString& section, const QString& key,
                                      const QString& value)
{
    Write(section, key, ini::EscapedText(value));
    return true;
}

QByteArray CIniDocument::LineEnd() const
{
    // A single CRLF anywhere makes added lines end in CRLF.
    return m_Bytes.contains("\r\n") ? QByteArrayLiteral("\r\n") : QByteArrayLiteral("\n");
}

// Expects value already escaped, since it goes into the file as it is.
void CIniDocument::Write(const QString& section, const QString& key, const QByteArray& value)
{
    const auto found = m_Last.constFind(EntryPath(section, key));
    if (found != m_Last.constEnd()) {
        // The value alone changes; the key as written, the blanks and a comment stay.
        const TEntry& entry = m_Entries[*found];
        // Writing 12 over "n =  5  ; old" gives "n =  12  ; old". If the value is all blanks,
        // start meets end and the new value goes in behind them.
        qsizetype start = entry.ValueStart;
        qsizetype end = entry.ValueEnd;
        while (start < end && IsBlank(m_Bytes[start]))
            ++start;
        while (end > start && IsBlank(m_Bytes[end - 1]))
            --end;
        m_Bytes.replace(start, end - start, value);
        Parse();
        return;
    }

    const QByteArray lineEnd = LineEnd();
    const QByteArray line = ini::EscapedKey(key) + '=' + value + lineEnd;
    const TSection* target = nullptr;
    for (const TSection& candidate : m_Sections) {
        // No break: with repeated headers of one name the last is taken, so the new entry stands
        // below those of the earlier ones.
        if (candidate.Name == section)
            target = &candidate;
    }
    const bool endsOpen = !m_Bytes.isEmpty() && !m_Bytes.endsWith('\n') && !m_Bytes.endsWith('\r');
    if (target) {
        const qsizetype at = target->EntriesEnd;
        // Adding b=2 to "[s]\na=1" inserts at offset 7, the end of the data; without the extra
        // line end the result would be "a=1b=2".
        m_Bytes.insert(at, (at == m_Bytes.size() && endsOpen ? lineEnd : QByteArray()) + line);
    } else {
        QByteArray header = ini::EscapedKey(section);
        // Unmarked, the header would be read back as the empty section and the entry would not be
        // found again.
        if (IsGeneral(header))
            header.prepend('%');
        if (endsOpen)
            m_Bytes += lineEnd;
        if (!m_Bytes.isEmpty() && !m_Bytes.endsWith(lineEnd + lineEnd))
            m_Bytes += lineEnd;  // a blank line between groups, as QSettings writes them
        m_Bytes += '[' + header + ']' + lineEnd + line;
    }
    Parse();
}

QStringList CIniDocument::Keys(const QString& section) const
{
    const QString prefix = section + u'/';
    QStringList keys;
    QSet<QString> seen;
    for (const TEntry& entry : m_Entries) {
        if (!entry.Path.startsWith(prefix))
            continue;
        const QString key = entry.Path.mid(prefix.size());
        // A further '/' means a deeper section: "s/t/k" is no key of s. Repeated keys are listed
        // once, in file order.
        if (!key.contains(u'/') && !seen.contains(key)) {
            seen.insert(key);
            keys << key;
        }
    }
    return keys;
}

bool CIniDocument::RemoveEntry(const QString& section, const QString& key)
{
    const QString path = EntryPath(section, key);
    const qsizetype first = m_Bytes.startsWith(kByteOrderMark) ? 3 : 0;
    // Goes backwards so that the offsets of entries still to be visited stay valid. Every
    // duplicate has to go, or an earlier one would become the last and show up again.
    for (auto entry = m_Entries.rbegin(); entry != m_Entries.rend(); ++entry) {
        if (entry->Path != path)
            continue;
        // Takes the whole physical line, with its indentation and a comment behind the value. On
        // the first line LineBegin returns 0, and max keeps the byte order mark.
        const qsizetype start = std::max(first, LineBegin(m_Bytes, entry->LineStart));
        m_Bytes.remove(start, AfterLineEnd(m_Bytes, entry->ValueEnd) - start);
    }
    Parse();
    // Also true when there was no such entry.
    return true;
}

}  // namespace kw

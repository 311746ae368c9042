// SPDX-License-Identifier: MIT
#include "platform/core/IniText.h"

#include <QDataStream>
#include <QIODevice>
#include <QStringDecoder>
#include <QVariant>

#include <cstdint>

namespace kw::ini {
namespace {

// Turns key names and text values into the bytes an INI file holds, and such bytes back into names
// and values. Keys take one step each way, EscapedKey and UnescapedKey. A text is written by
// EscapedText alone but read in two steps: UnescapedValue undoes quotes and escapes and detects
// lists, then AsText resolves a leading '@'. That order matters, since an '@' form can itself be
// written with escapes. Nothing is kept between calls.
constexpr char kHexDigits[] = "0123456789ABCDEF";

// ASCII ranges only: an accented letter must fail here, because EscapedKey writes a character that
// passes as a single byte.
bool IsPlainKeyCharacter(char16_t c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
           c == u'_' || c == u'-' || c == u'.';
}

bool IsHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// The caller must have checked c with IsHexDigit; any other character gives a meaningless number.
int HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    // Setting bit 0x20 folds upper case to lower: 'B' (0x42) becomes 'b' (0x62), which gives 1 +
    // 10 = 11.
    return (c | 0x20) - 'a' + 10;
}

// Blanks at the end of an unquoted value are not part of it; those an escape made are.
void ChopTrailingBlanks(QString& text, qsizetype limit)
{
    // The first limit characters are never cut, whatever they are. UnescapedValue passes the
    // length the text had after its last escape, so in "a\t  " the escaped tab stays and the two
    // plain blanks go.
    qsizetype size = text.size();
    while (size > limit && (text[size - 1] == u' ' || text[size - 1] == u'\t'))
        --size;
    text.truncate(size);
}

// The character a one-letter escape stands for; 0 when the letter is no such escape.
char SimpleEscape(char letter)
{
    switch (letter) {
    case 'a':
        return '\a';
    case 'b':
        return '\b';
    case 'f':
        return '\f';
    case 'n':
        return '\n';
    case 'r':
        return '\r';
    case 't':
        return '\t';
    case 'v':
        return '\v';
    case '"':
    case '?':
    case '\'':
    case '\\':
        return letter;
    default:
        // Zero is free to mean "none" because "\0" is read by UnescapedValue as an octal escape.
        return 0;
    }
}

// The number of blank-separated arguments between "(" at open and the end of value.
qsizetype ArgumentCount(const QString& value, qsizetype open)
{
    // Each space and the closing parenthesis end one argument: "@Rect(1 2 3 4)" with open at 5 has
    // three spaces and one ')', so 4. Two spaces in a row count twice.
    qsizetype count = 0;
    for (qsizetype i = open + 1; i < value.size(); ++i)
        count += value[i] == u' ' || value[i] == u')';
    return count;
}

}  // namespace

QByteArray EscapedKey(const QString& key)
{
    QByteArray bytes;
    for (const QChar character : key) {
        const char16_t c = character.unicode();
        if (c == u'/') {
            // A slash separates section from key in a settings path, so one inside a name is
            // stored as a backslash. A real backslash goes through the '%' branch as "%5C", and
            // '%' itself as "%25", which keeps the two apart on reading.
            bytes += '\\';
        } else if (IsPlainKeyCharacter(c)) {
            bytes += char(c);
        } else if (c <= 0xFF) {
            bytes += '%';
            bytes += kHexDigits[c / 16];
            bytes += kHexDigits[c % 16];
        } else {
            // Four digits, highest first: U+20AC becomes "%U20AC". A character outside the 16-bit
            // range is written as two such escapes, one for each surrogate.
            bytes += "%U";
            for (int shift = 12; shift >= 0; shift -= 4)
                bytes += kHexDigits[(c >> shift) & 0xF];
        }
    }
    return bytes;
}

QString UnescapedKey(QByteArrayView bytes)
{
    // Decoded before the escapes are undone, so letters written by hand as plain UTF-8 in a key
    // are read too.
    const QString decoded = QString::fromUtf8(bytes);
    QString key;
    qsizetype i = 0;
    while (i < decoded.size()) {
        const QChar c = decoded[i];
        if (c == u'\\') {
            key += u'/';
            ++i;
            continue;
        }
        if (c != u'%' || i == decoded.size() - 1) {
            key += c;
            ++i;
            continue;
        }
        const qsizetype digits = decoded[i + 1] == u'U' ? 4 : 2;
        const qsizetype first = i + 1 + (digits == 4 ? 1 : 0);
        bool ok = false;
        // With too few characters left, ok stays false and the '%' is kept as it stands.
        const int code = first + digits > decoded.size()
                             ? 0
                             : QStringView(decoded).mid(first, digits).toInt(&ok, 16);
        if (!ok) {
            key += u'%';
            // Only the '%' is consumed; the characters after it are read again as ordinary ones,
            // so "%zz" stays "%zz".
            ++i;
            continue;
        }
        key += QChar(char16_t(code));
        i = first + digits;
    }
    return key;
}

QByteArray EscapedText(const QString& value)
{
    QString text = value;
    // A text with a null character is wrapped whole, and AsText strips the wrapper by length, so
    // an '@' at its start needs no doubling. Any other leading '@' is doubled, or "@Size(1 2)"
    // typed as text would read back as a size.
    if (text.contains(QChar(0)))
        text = QStringLiteral("@String(") + text + u')';
    else if (text.startsWith(u'@'))
        text.prepend(u'@');

    QByteArray bytes;
    bool needsQuotes = false;
    bool escapeNextIfHex = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c == u';' || c == u',' || c == u'=')
            needsQuotes = true;
        // A hexadecimal escape runs on over every hex digit after it.
        if (escapeNextIfHex && c < 0x80 && IsHexDigit(char(c))) {
            // The flag stays set, because this escape would swallow a following hex digit as well:
            // character 1 followed by "AB" becomes "\x1\x41\x42".
            bytes += "\\x" + QByteArray::number(c, 16);
            continue;
        }
        escapeNextIfHex = false;
        switch (c) {
        case u'\0':
            bytes += "\\0";
            escapeNextIfHex = true;
            break;
        case u'\a':
            bytes += "\\a";
            break;
        case u'\b':
            bytes += "\\b";
            break;
        case u'\f':
            bytes += "\\f";
            break;
        case u'\n':
            bytes += "\\n";
            break;
        case u'\r':
            bytes += "\\r";
            break;
        case u'\t':
            bytes += "\\t";
            break;
        case u'\v':
            bytes += "\\v";
            break;
        case u'"':
        case u'\\':
            bytes += '\\';
            bytes += char(c);
            break;
        default:
            if (c <= 0x1F) {
                bytes += "\\x" + QByteArray::number(c, 16);
                escapeNextIfHex = true;
            } else if (c < 0x80) {
                bytes += char(c);
            } else {
                // A surrogate pair is one character in UTF-8; half of one is left out.
                const bool pair = QChar::isHighSurrogate(c) && i + 1 < text.size() &&
                                  text[i + 1].isLowSurrogate();
                if (pair || !QChar::isSurrogate(c))
                    bytes += QStringView(text).mid(i, pair ? 2 : 1).toUtf8();
                i += pair ? 1 : 0;
            }
        }
    }
    // Unquoted outer blanks are dropped on reading. Only spaces need the test, since a tab has
    // already become "\t".
    if (needsQuotes || bytes.startsWith(' ') || bytes.endsWith(' '))
        bytes = '"' + bytes + '"';
    return bytes;
}

std::optional<QString> UnescapedValue(QByteArrayView bytes)
{
    // A character split by an escape still joins up: the decoder keeps its state across pieces.
    QStringDecoder decoder(QStringDecoder::Utf8);
    QString text;
    // Once set, this is never cleared, and every return then gives nullopt.
    bool isList = false;
    bool inQuotes = false;
    bool quoted = false;
    const qsizetype end = bytes.size();
    qsizetype i = 0;
    const auto skipBlanks = [&] {
        while (i < end && (bytes[i] == ' ' || bytes[i] == '\t'))
            ++i;
    };
    skipBlanks();
    qsizetype chopLimit = 0;
    while (i < end) {
        const char c = bytes[i];
        if (c == '\\') {
            if (++i >= end)
                return isList ? std::nullopt : std::optional<QString>(text);  // kept unchopped
            const char letter = bytes[i++];
            if (const char simple = SimpleEscape(letter)) {
                text += QLatin1Char(simple);
            } else if (letter == 'x' || (letter >= '0' && letter <= '7')) {
                const bool hex = letter == 'x';
                if (hex && i >= end)
                    return isList ? std::nullopt : std::optional<QString>(text);
                if (hex && !IsHexDigit(bytes[i])) {
                    chopLimit = text.size();
                    // The character after the 'x' has not been consumed, so the next turn reads it
                    // as ordinary input.
                    continue;  // "\x" without digits stands for nothing
                }
                std::uint32_t code = hex ? 0 : std::uint32_t(letter - '0');
                while (i < end && (hex ? IsHexDigit(bytes[i]) : bytes[i] >= '0' && bytes[i] <= '7'))
                    code = hex ? code * 16 + HexValue(bytes[i++]) : code * 8 + (bytes[i++] - '0');
                text += QChar(char16_t(code & 0xFFFF));  // QSettings keeps 16 bits
            } else if (letter == '\n' || letter == '\r') {
                // A line continued after a backslash; "\r\n" and "\n\r" end a line too.
                if (i < end && (bytes[i] == '\n' || bytes[i] == '\r') && bytes[i] != letter)
                    ++i;
            }  // an unknown escape stands for nothing
            // Everything decoded so far is now out of reach of the final chop.
            chopLimit = text.size();
            continue;
        }
        if (c == '"') {
            ++i;
            quoted = true;
            inQuotes = !inQuotes;
            if (!inQuotes) {
                // Blanks after a closing quote are dropped, so "a" "b" in quotes reads as ab.
                skipBlanks();
                chopLimit = text.size();
            }
            continue;
        }
        if (c == ',' && !inQuotes) {
            isList = true;
            // The elements of a list are not returned, so the text gathered so far can go.
            text.clear();
            quoted = false;
            ++i;
            skipBlanks();
            chopLimit = 0;
            continue;
        }
        // Starting one past i guarantees progress when c is itself a comma inside quotes, which
        // ends the previous run but belongs to the text.
        qsizetype next = i + 1;
        while (next < end && bytes[next] != '\\' && bytes[next] != '"' && bytes[next] != ',')
            ++next;
        text += decoder.decode(bytes.sliced(i, next - i));
        i = next;
    }
    if (isList)
        return std::nullopt;
    if (!quoted)
        ChopTrailingBlanks(text, chopLimit);
    return text;
}

std::optional<QString> AsText(const QString& value)
{
    if (!value.startsWith(u'@'))
        return value;
    if (value.endsWith(u')')) {
        if (value.startsWith(QLatin1String("@ByteArray(")))
            return std::nullopt;
        // The prefix has 8 characters and the closing parenthesis is one more: "@String(ab)" has
        // 11, so 2 are taken from position 8.
        if (value.startsWith(QLatin1String("@String(")))
            return value.mid(8, value.size() - 9);
        const bool variant = value.startsWith(QLatin1String("@Variant("));
        if (variant || value.startsWith(QLatin1String("@DateTime("))) {
            // Each character stands for one byte of the serialised data, which Latin-1 restores
            // one to one. The closing parenthesis stays at the end, past what the stream needs.
            QByteArray serialised = value.mid(variant ? 9 : 10).toLatin1();
            QDataStream stream(&serialised, QIODevice::ReadOnly);
            stream.setVersion(variant ? QDataStream::Qt_4_0 : QDataStream::Qt_5_6);
            QVariant read;
            stream >> read;
            if (read.typeId() == QMetaType::QString)
                return read.toString();
            return std::nullopt;
        }
        // With another number of arguments, as in "@Size(1 2 3)", the value falls through and is
        // returned as plain text.
        if ((value.startsWith(QLatin1String("@Rect(")) && ArgumentCount(value, 5) == 4) ||
            (value.startsWith(QLatin1String("@Size(")) && ArgumentCount(value, 5) == 2) ||
            (value.startsWith(QLatin1String("@Point(")) && ArgumentCount(value, 6) == 2) ||
            value == QLatin1String("@Invalid()"))
            return std::nullopt;
    }
    if (value.startsWith(QLatin1String("@@")))
        return value.mid(1);
    // A single '@' that opens no known form, as in "@home", is part of the text.
    return value;
}

}  // namespace kw::ini

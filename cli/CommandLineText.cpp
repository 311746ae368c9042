// SPDX-License-Identifier: MIT
#include "cli/CommandLineText.h"

#include "cli/ExitCode.h"

#include <QRegularExpression>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace kw {

// Makes text fit for a terminal or a shell and does the writing to stdout and stderr. Errors go
// through PrintError, which adds the current source, escapes the whole line, and then writes it or
// hands it to the innermost living CHeldErrors. The source and the holder are static state that
// CErrorSource and CHeldErrors set and put back, so these objects must end in the reverse order of
// their making, as nested scopes do. Output goes through WriteOut, and WriteFailed turns its errno
// into a message and an exit code.
bool IsHiddenCharacter(char32_t c)
{
    return c <= 0x1F || (c >= 0x7F && c <= 0x9F) || c == 0x061C || (c >= 0x200B && c <= 0x200F) ||
           (c >= 0x2028 && c <= 0x202E) || (c >= 0x2060 && c <= 0x206F) || c == 0xFEFF;
}

QString Escaped(const QString& text, bool escapeBackslash)
{
    QString shown;
    // Goes by code points rather than UTF-16 units, so a character above U+FFFF is tested and
    // copied whole.
    for (const char32_t c : text.toUcs4()) {
        if (c == u'\\' && escapeBackslash) {
            shown += QStringLiteral("\\\\");
        } else if (!IsHiddenCharacter(c)) {
            shown += QString::fromUcs4(&c, 1);
        } else if (c == u'\n') {
            shown += QStringLiteral("\\n");
        } else if (c == u'\t') {
            shown += QStringLiteral("\\t");
        } else if (c == u'\r') {
            shown += QStringLiteral("\\r");
        } else if (c == 0x1B) {
            shown += QStringLiteral("\\e");
        } else if (c <= 0xFF) {
            // Padded to two digits: U+0007 becomes \x07.
            shown += QStringLiteral("\\x%1").arg(static_cast<uint>(c), 2, 16, QChar(u'0'));
        } else {
            shown += QStringLiteral("\\u%1").arg(static_cast<uint>(c), 4, 16, QChar(u'0'));
        }
    }
    return shown;
}

namespace {

QString& ErrorSource()
{
    static QString source;
    return source;
}

QStringList*& HeldLines()
{
    // Null means that nobody holds the lines and PrintError writes them at once.
    static QStringList* held = nullptr;
    return held;
}

}  // namespace

CErrorSource::CErrorSource(const QString& source) : m_Before(ErrorSource())
{
    ErrorSource() = source;
}

CErrorSource::~CErrorSource()
{
    ErrorSource() = m_Before;
}

CHeldErrors::CHeldErrors() : m_Before(HeldLines())
{
    // The static now points into this object, which is why it cannot be copied.
    HeldLines() = &m_Lines;
}

CHeldErrors::~CHeldErrors()
{
    // Lines the owner did not take are dropped, not passed to an outer holder.
    HeldLines() = m_Before;
}

void WriteErrorLines(const QStringList& lines)
{
    // The line end is added here, after the escaping, which would have turned it into a visible
    // \n.
    for (const QString& line : lines)
        std::fputs((line + u'\n').toUtf8().constData(), stderr);
}

void PrintError(const QString& message)
{
    const QString& source = ErrorSource();
    const QString line =
        Escaped(QStringLiteral("KeyWr: ") +
                (source.isEmpty() ? QString() : source + QStringLiteral(": ")) + message);
    if (QStringList* held = HeldLines())
        held->append(line);
    else
        WriteErrorLines({line});
}

int Unusable(const QString& message)
{
    PrintError(message);
    return kExitUnusable;
}

int NotANumber(const QString& option, const QString& text, int high)
{
    // The user's text is filled in last, so a %1 or %2 inside it is not taken for a place to fill.
    return Unusable(
        //: error: %1 the option, %2 the largest number, %3 the value given
        CommandLine::tr("%1 takes a whole number from 1 to %2, not '%3'")
            .arg(option)
            .arg(high)
            .arg(text));
}

// An output that could not be written is an error, as for the passwords.
int WriteFailed(int error, const char* what)
{
    PrintError(
        //: an output that could not be written: %1 what (help, version, strength, passwords), %2
        //: the system's reason
        CommandLine::tr("cannot write the %1: %2")
            .arg(CommandLine::tr(what), QString::fromLocal8Bit(std::strerror(error))));
    return kExitWriteFailed;
}

int WriteOut(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    const auto size = static_cast<std::size_t>(bytes.size());
    // The flush is part of the test: stdout is buffered, so a full disk may show only then. EPIPE
    // can be seen here because RunCommandLine ignores SIGPIPE, which would otherwise end the
    // process.
    if (std::fwrite(bytes.constData(), 1, size, stdout) != size || std::fflush(stdout) != 0)
        return errno == EPIPE ? 0 : errno;
    return 0;
}

int PrintOut(const QString& text, const char* what)
{
    if (const int error = WriteOut(text))
        return WriteFailed(error, what);
    return kExitDone;
}

QString ShellLine(const QStringList& arguments)
{
    // An empty argument does not match, because of the +, and comes out as ''.
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_./:=,+@%-]+$"));
    QStringList quoted;
    for (const QString& argument : arguments) {
        const QList<uint> characters = argument.toUcs4();
        if (plain.match(argument).hasMatch()) {
            quoted << argument;
        } else if (std::none_of(characters.begin(), characters.end(), IsHiddenCharacter)) {
            // Nothing can be escaped inside single quotes, so each quote closes the string, adds
            // an escaped one and opens it again: it's becomes 'it'\''s'.
            quoted << u'\'' + QString(argument).replace(u'\'', QStringLiteral("'\\''")) + u'\'';
        } else {
            // A line end or an escape sequence would break the line or reach the terminal:
            // written as escapes, which a shell's $'...' reads back.
            quoted << QStringLiteral("$'") +
                          Escaped(argument, true).replace(u'\'', QStringLiteral("\\'")) + u'\'';
        }
    }
    return quoted.join(u' ');
}

std::optional<int> WholeNumber(const QString& text, int low, int high)
{
    // Nine digits at most keep toInt within an int, as 999999999 is below 2147483647. Leading
    // zeros are accepted: 007 gives 7.
    if (text.isEmpty() || text.size() > 9 ||
        !std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return std::nullopt;
    const int value = text.toInt();
    if (value < low || value > high)
        return std::nullopt;
    return value;
}

}  // namespace kw

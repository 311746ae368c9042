// SPDX-License-Identifier: MIT
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <optional>

namespace kw {

// The command line's texts in the user's language (see RunCommandLine); English without an
// application object.
struct CommandLine {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

// True for a character that must not reach a terminal as it is: C0 and C1 controls (line ends
// among them), the line and paragraph separators, and the marks that reorder text.
bool IsHiddenCharacter(char32_t c);

// text with each such character written as an escape (\n, \t, \e, \xHH, \uHHHH) and, with
// escapeBackslash, each backslash doubled: one line, shown as a shell's $'...' reads it.
QString Escaped(const QString& text, bool escapeBackslash = false);

// The arguments on one line, quoted where a shell would need it.
QString ShellLine(const QStringList& arguments);

// One line on stderr, after the program's name (and the source of the options refused, while a
// CErrorSource lives); hidden characters of the user's text escaped.
void PrintError(const QString& message);

// Names where the options being checked came from (a preset) in each line PrintError writes while
// it lives.
class CErrorSource {
public:
    explicit CErrorSource(const QString& source);
    ~CErrorSource();
    CErrorSource(const CErrorSource&) = delete;
    CErrorSource& operator=(const CErrorSource&) = delete;

private:
    QString m_Before;
};

// Keeps the lines PrintError writes while it lives, for the caller to write or drop.
class CHeldErrors {
public:
    CHeldErrors();
    ~CHeldErrors();
    CHeldErrors(const CHeldErrors&) = delete;
    CHeldErrors& operator=(const CHeldErrors&) = delete;

    const QStringList& Lines() const { return m_Lines; }

private:
    QStringList* m_Before;
    QStringList m_Lines;
};

// Writes lines that PrintError made, each with its line end, to stderr.
void WriteErrorLines(const QStringList& lines);

// Prints message and gives the exit code of an option or value that cannot be used.
int Unusable(const QString& message);

// "%1 takes a whole number from 1 to %2, not '%3'", as Unusable.
int NotANumber(const QString& option, const QString& text, int high);

// Writes text to stdout: 0, or the errno of the failed write. A reader that has gone (EPIPE)
// ends the run quietly with 0, for every output alike, as `| head -1` expects.
int WriteOut(const QString& text);

// Writes text to stdout; what names it in the message when that fails (a QT_TRANSLATE_NOOP in
// the CommandLine context). Gives the exit code.
int PrintOut(const QString& text, const char* what);

// Says that what could not be written, for the system's error; gives the exit code.
int WriteFailed(int error, const char* what);

// A whole decimal number from low to high, or nothing: no sign, no blanks, no other characters.
std::optional<int> WholeNumber(const QString& text, int low, int high);

}  // namespace kw

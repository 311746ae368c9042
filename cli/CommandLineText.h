// SPDX-License-Identifier: MIT
#pragma once

#include <QCoreApplication>
#include <QString>

#include <optional>

namespace kw {

// The command line's texts in the user's language (see RunCommandLine); English without an
// application object.
struct CommandLine {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

// One line on stderr, after the program's name.
void PrintError(const QString& message);

// Prints message and gives the exit code of an option or value that cannot be used.
int Unusable(const QString& message);

// "%1 takes a whole number from 1 to %2, not '%3'", as Unusable.
int NotANumber(const QString& option, const QString& text, int high);

// Writes text to stdout; what names it in the message when that fails (a QT_TRANSLATE_NOOP in
// the CommandLine context). Gives the exit code.
int PrintOut(const QString& text, const char* what);

// Says that what could not be written, for the system's error; gives the exit code.
int WriteFailed(int error, const char* what);

// A whole decimal number from low to high, or nothing: no sign, no blanks, no other characters.
std::optional<int> WholeNumber(const QString& text, int low, int high);

}  // namespace kw

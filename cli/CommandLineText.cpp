// SPDX-License-Identifier: MIT
#include "cli/CommandLineText.h"

#include "cli/ExitCode.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace kw {

void PrintError(const QString& message)
{
    std::fputs(("KeyWr: " + message + u'\n').toUtf8().constData(), stderr);
}

int Unusable(const QString& message)
{
    PrintError(message);
    return kExitUnusable;
}

int NotANumber(const QString& option, const QString& text, int high)
{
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

int PrintOut(const QString& text, const char* what)
{
    const QByteArray bytes = text.toUtf8();
    const auto size = static_cast<std::size_t>(bytes.size());
    if (std::fwrite(bytes.constData(), 1, size, stdout) != size || std::fflush(stdout) != 0)
        return WriteFailed(errno, what);
    return kExitDone;
}

std::optional<int> WholeNumber(const QString& text, int low, int high)
{
    if (text.isEmpty() || text.size() > 9 ||
        !std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return std::nullopt;
    const int value = text.toInt();
    if (value < low || value > high)
        return std::nullopt;
    return value;
}

}  // namespace kw

// SPDX-License-Identifier: MIT
#include "cli/CommandLine.h"

#include "cli/Command.h"
#include "cli/CommandArguments.h"
#include "cli/CommandLineText.h"
#include "cli/ExitCode.h"
#include "cli/PrintPasswords.h"
#include "platform/core/Translation.h"

#include <QCoreApplication>
#include <QStringDecoder>
#include <QStringList>

#include <csignal>
#include <cstring>
#include <optional>

namespace kw {
namespace {

// The arguments as text; nothing when one of them is not UTF-8.
std::optional<QStringList> Arguments(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        QString argument =
            utf8(QByteArrayView(argv[i], static_cast<qsizetype>(std::strlen(argv[i]))));
        if (utf8.hasError())
            return std::nullopt;
        arguments << argument;
    }
    return arguments;
}

// Why the run can make no password, or nothing when it can: it is refused rather than print
// the generator's error text as if it were a password, or nothing at all.
std::optional<QString> NoPasswordCause(const TCommand& command)
{
    if (std::optional<QString> cause = command.Source->NoPasswordCause())
        return cause;
    if (!command.Strength && command.Quantity <= 0) {
        //: why no password can be made: %1 the stored quantity
        return CommandLine::tr("the stored quantity is %1 (give the count after --generate)")
            .arg(command.Quantity);
    }
    return std::nullopt;
}

}  // namespace

int RunCommandLine(int argc, char* argv[])
{
    // A reader that goes away shows as EPIPE on the next write, after which every output ends
    // quietly, as --generate's does.
    std::signal(SIGPIPE, SIG_IGN);
    // Translations are installed on an application object, made only when the user's language
    // has one: an English run goes without it, as quick as ever. It is given none of our
    // arguments, only the name the help shows, as it does without the object.
    static char programName[] = "KeyWr";
    char* applicationArgv[] = {programName, nullptr};
    int applicationArgc = 1;
    std::optional<QCoreApplication> application;
    if (TranslationFits()) {
        application.emplace(applicationArgc, applicationArgv);
        InstallTranslations();
    }
    const std::optional<QStringList> arguments = Arguments(argc, argv);
    if (!arguments) {
        //: error
        PrintError(CommandLine::tr("the arguments must be UTF-8"));
        return kExitUnusable;
    }
    TCommand command;
    CArguments reader;
    if (const std::optional<int> exit = reader.Read(*arguments, command))
        return *exit;
    if (!command.Source)
        command.Source = std::make_unique<CClassSource>(command.Options);
    if (const std::optional<QString> cause = NoPasswordCause(command)) {
        //: error: the reason follows
        PrintError(CommandLine::tr("no password can be made: ") + *cause);
        return kExitUnusable;
    }
    return command.Strength
               ? PrintStrength(*command.Source, command.ChosenLength, command.ChosenWords)
               : PrintPasswords(*command.Source, command.Quantity);
}

}  // namespace kw

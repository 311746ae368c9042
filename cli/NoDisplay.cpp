// SPDX-License-Identifier: MIT
#include "cli/NoDisplay.h"

#include "cli/ExitCode.h"
#include "platform/core/Translation.h"

#include <QCoreApplication>

#include <cstdio>
#include <optional>

namespace kw {
namespace {

struct StartChoice {
    Q_DECLARE_TR_FUNCTIONS(StartChoice)
};

}  // namespace

int ReportNoDisplay(const TStart& start)
{
    // An application object only for a language that has a translation, as on the command line.
    static char programName[] = "KeyWr";
    char* applicationArgv[] = {programName, nullptr};
    int applicationArgc = 1;
    std::optional<QCoreApplication> application;
    if (TranslationFits()) {
        application.emplace(applicationArgc, applicationArgv);
        InstallTranslations();
    }
    const QString first = QString::fromStdString(start.Unset.empty() ? "DISPLAY" : start.Unset[0]);
    const QString line =
        start.Unset.size() < 2
            //: error when the window cannot open; %1 a variable's name, kept as it is
            ? StartChoice::tr("no display to open the window on (%1 is unset); see KeyWr --help "
                              "for the command line")
                  .arg(first)
            //: error when the window cannot open; %1 and %2 variables' names, kept as they are
            : StartChoice::tr("no display to open the window on (%1 and %2 are unset); see KeyWr "
                              "--help for the command line")
                  .arg(first, QString::fromStdString(start.Unset[1]));
    std::fprintf(stderr, "KeyWr: %s\n", line.toLocal8Bit().constData());
    return kExitNoDisplay;
}

}  // namespace kw

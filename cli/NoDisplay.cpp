// SPDX-License-Identifier: MIT
#include "cli/NoDisplay.h"

#include "cli/ExitCode.h"
#include "platform/core/Translation.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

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
    std::vector<TMissingDisplay> missing = start.Missing;
    if (missing.empty())
        missing.push_back({"DISPLAY", {}});
    const auto unset = [](const TMissingDisplay& display) { return display.Value.empty(); };
    QString line;
    if (std::all_of(missing.begin(), missing.end(), unset) && missing.size() < 2) {
        //: error when the window cannot open; %1 a variable's name, kept as it is
        line = StartChoice::tr("no display to open the window on (%1 is unset); see KeyWr --help "
                               "for the command line")
                   .arg(QString::fromStdString(missing[0].Variable));
    } else if (std::all_of(missing.begin(), missing.end(), unset)) {
        //: error when the window cannot open; %1 and %2 variables' names, kept as they are
        line = StartChoice::tr("no display to open the window on (%1 and %2 are unset); see KeyWr "
                               "--help for the command line")
                   .arg(QString::fromStdString(missing[0].Variable),
                        QString::fromStdString(missing[1].Variable));
    } else {
        QStringList reasons;
        for (const TMissingDisplay& display : missing) {
            const QString variable = QString::fromStdString(display.Variable);
            if (display.Value.empty()) {
                //: a reason the window cannot open; %1 a variable's name, kept as it is
                reasons << StartChoice::tr("%1 is unset").arg(variable);
            } else {
                //: a reason the window cannot open; %1 a display (":1", "wayland-1") and %2 the
                //: variable or option that names it, both kept as they are
                reasons << StartChoice::tr("the display %1 named by %2 does not answer")
                               .arg(QString::fromStdString(display.Value), variable);
            }
        }
        //: error when the window cannot open; %1 one reason or more, joined by commas
        line = StartChoice::tr("no display to open the window on (%1); see KeyWr --help for the "
                               "command line")
                   .arg(reasons.join(QStringLiteral(", ")));
    }
    std::fprintf(stderr, "KeyWr: %s\n", line.toLocal8Bit().constData());
    return kExitNoDisplay;
}

}  // namespace kw

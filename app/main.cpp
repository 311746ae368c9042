// SPDX-License-Identifier: MIT
#include "app/CommandLine.h"
#include "app/KeyWrApp.h"

#include "platform/ui/WinApp.h"
#include "res/Resources.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    // With arguments KeyWr works on the command line, without a display.
    if (kw::IsCommandLine(argc, argv))
        return kw::RunCommandLine(argc, argv);
    kw::PrepareDisplayScaling();
    QApplication application(argc, argv);
    kw::res::RegisterResources();
    return kw::theApp.Run();
}

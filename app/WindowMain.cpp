// SPDX-License-Identifier: MIT
// The window, as the private library that KeyWr loads when it is asked for the window: the
// program file itself links only Qt Core, so that the command line never loads Qt's GUI
// libraries.
#include "app/KeyWrApp.h"

#include "platform/core/Translation.h"
#include "platform/ui/WinApp.h"
#include "res/Resources.h"

#include <QApplication>

extern "C" __attribute__((visibility("default"))) int kw_RunWindow(int argc, char* argv[])
{
    kw::PrepareDisplayScaling();
    QApplication application(argc, argv);
    // Before the first window, so that every text it shows is in the user's language.
    kw::InstallTranslations();
    kw::res::RegisterResources();
    return kw::theApp.Run();
}

// SPDX-License-Identifier: MIT
// The entry of the window module: what KeyWr does when started without arguments.
#include "app/KeyWrApp.h"

#include "platform/ui/WinApp.h"
#include "res/Resources.h"

#include <QApplication>

extern "C" int KeyWrWindowMain(int* argc, char** argv)
{
    kw::PrepareDisplayScaling();
    QApplication application(*argc, argv);
    kw::res::RegisterResources();
    return kw::theApp.Run();
}

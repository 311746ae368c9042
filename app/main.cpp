// SPDX-License-Identifier: MIT
#include "app/KeyWrApp.h"

#include "platform/ui/WinApp.h"
#include "res/Resources.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    kw::PrepareDisplayScaling();
    QApplication application(argc, argv);
    kw::res::RegisterResources();
    return kw::theApp.Run();
}

// SPDX-License-Identifier: MIT
#include "app/KeyWrApp.h"

#include "res/Resources.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    kw::res::RegisterResources();
    return kw::theApp.Run();
}

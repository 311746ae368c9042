// SPDX-License-Identifier: MIT
// Test entry for dialog tests: one QApplication on the offscreen platform for the whole run,
// named like the program so captions and the profile's file name match it.
#include "platform/ui/WinApp.h"
#include "res/Resources.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    kw::PrepareDisplayScaling();
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("KeyWr"));
    kw::res::RegisterResources();
    return RUN_ALL_TESTS();
}

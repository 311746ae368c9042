// SPDX-License-Identifier: MIT
// Test entry for dialog tests: one QApplication on the offscreen platform for the whole run,
// named like the program so captions and the profile's file name match it.
// KW_TEST_DPI=<dots per inch> gives the offscreen screen that resolution: as a desktop scales
// (device pixel ratio dpi / 96), or with QT_ENABLE_HIGHDPI_SCALING=0 in font pixels.
#include "platform/ui/WinApp.h"
#include "res/Resources.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The platform name, with a screen of the asked resolution when KW_TEST_DPI is set.
QByteArray OffscreenPlatform(const QTemporaryDir& dir)
{
    const int dpi = qEnvironmentVariableIntValue("KW_TEST_DPI");
    if (dpi <= 0)
        return "offscreen";
    const QString path = dir.filePath(QStringLiteral("screen.json"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return "offscreen";
    file.write(QStringLiteral(R"({"screens": [{"name": "test", "x": 0, "y": 0, "width": 1920,
        "height": 1200, "logicalDpi": %1, "logicalBaseDpi": 96, "dpr": 1}]})")
                   .arg(dpi)
                   .toUtf8());
    return "offscreen:configfile=" + path.toLocal8Bit();
}

}  // namespace

int main(int argc, char** argv)
{
    // Outlives the application: what Qt writes to the user's configuration as it closes (the
    // file dialog's state) lands in here and goes with it, never in the user's own.
    const QTemporaryDir screenDir;
    qputenv("QT_QPA_PLATFORM", OffscreenPlatform(screenDir));
    qputenv("XDG_CONFIG_HOME", screenDir.filePath(QStringLiteral("config")).toLocal8Bit());
    ::testing::InitGoogleTest(&argc, argv);
    kw::PrepareDisplayScaling();
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("KeyWr"));
    kw::res::RegisterResources();
    return RUN_ALL_TESTS();
}

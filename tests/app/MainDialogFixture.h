// SPDX-License-Identifier: MIT
#pragma once
// Opens the main dialog offscreen on its own temporary settings folder, with scripted boxes.

#include "app/KeyWrApp.h"
#include "app/KeyWrDlg.h"
#include "tests/support/ScriptedShell.h"
#include "tests/support/TempConfigHome.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace kw::test {

class MainDialogTest : public ::testing::Test {
protected:
    // Loads the settings from this test's folder, as start-up does.
    static void LoadSettings()
    {
        theApp.SetRegistryKey(QStringLiteral("Brindlewick"));
        theSettings.Load(theApp.Profile());
    }

    // Creates the dialog's window (without a modal loop) and makes it the active window and
    // the application's main window, which owns the dialogs opened without a parent.
    static void CreateShown(CKeyWrDlg& dialog)
    {
        theApp.m_pMainWnd = &dialog;
        ASSERT_TRUE(dialog.Create());
        dialog.Window()->show();
        dialog.Window()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.Window()));
    }

    // Loads the settings and opens the dialog on them.
    std::unique_ptr<CKeyWrDlg> Open()
    {
        LoadSettings();
        auto dialog = std::make_unique<CKeyWrDlg>();
        CreateShown(*dialog);
        return dialog;
    }

    // Closes as the modal loop's end does: the copy-back, then the save of start-up's last step.
    void CloseAndSave(CKeyWrDlg& dialog)
    {
        dialog.DestroyWindow();
        theSettings.Save(theApp.Profile());
    }

    CTempConfigHome home;
    CScriptedShell shell;
};

}  // namespace kw::test

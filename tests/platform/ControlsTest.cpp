// SPDX-License-Identifier: MIT
// The stand-in controls and data exchange, on a small dialog of their own.
#include "platform/ui/DataExchange.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/SpinButtonCtrl.h"
#include "tests/support/ScriptedShell.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace kw {
namespace {

// The up-down control 12 follows edit box 11 and so becomes its buddy. The check box comes first,
// which makes it the first tab stop, and the OK button is the default one that Enter presses.
constexpr TControlTemplate kControls[] = {
    {10, ControlKind::CheckBox, u"&Check", 4, 4, 60, 10, kTabStop},
    {11, ControlKind::Edit, u"", 4, 20, 40, 14, kTabStop | kBorder},
    {12, ControlKind::UpDown, u"", 0, 0, 10, 14, kArrowKeys},
    {13, ControlKind::Edit, u"", 4, 40, 40, 14, kTabStop | kBorder},
    {1, ControlKind::DefPushButton, u"OK", 60, 60, 40, 14, kTabStop},
};
constexpr TDialogTemplate kTemplate{900, u"Test", 120,  80,       u"MS Sans Serif",
                                    8,   false,   true, kControls};

// Holds one field for each control that is exchanged, and counts the focus losses of box 11 that
// reach its handler.
class CSampleDlg : public CDialog {
public:
    CSampleDlg() : CDialog(kTemplate) {}
    int check = 0;
    int first = 0;
    int second = 0;
    int kills = 0;

protected:
    bool OnInitDialog() override
    {
        on(11, Notify::KillFocus, &CSampleDlg::OnKill);
        return CDialog::OnInitDialog();
    }
    // The order is what the failure test relies on: when box 11 cannot be read, the check box has
    // already been stored and box 13 has not been looked at.
    void DoDataExchange(CDataExchange& dx) override
    {
        DDX_Check(dx, 10, check);
        DDX_Text(dx, 11, first);
        DDX_Text(dx, 13, second);
    }
    void OnKill() { ++kills; }
};

TEST(DataExchange, CheckValuesOutsideZeroToTwoShowCleared)
{
    // Each value with the mark it must show. A 2 shows as checked but reads back as 1; 3, 7 and -1
    // show as cleared and read back as 0, so the round trip leaves only 0 or 1.
    const std::pair<int, bool> cases[] = {{0, false}, {1, true},  {2, true},
                                          {3, false}, {7, false}, {-1, false}};
    for (auto [value, shown] : cases) {
        CSampleDlg dialog;
        dialog.check = value;
        ASSERT_TRUE(dialog.Create());
        EXPECT_EQ(dialog.control<QCheckBox>(10)->isChecked(), shown) << value;
        EXPECT_TRUE(dialog.UpdateData(true));
        EXPECT_EQ(dialog.check, shown ? 1 : 0) << value;
    }
}

TEST(DataExchange, StopsAtTheFirstFailureAndDropsNotificationsMeanwhile)
{
    // Stands in for the real message box, records it and lets the test act while it would be open.
    test::CScriptedShell shell;
    CSampleDlg dialog;
    dialog.first = 5;
    dialog.second = 9;
    ASSERT_TRUE(dialog.Create());
    dialog.Window()->show();
    dialog.Window()->activateWindow();
    // The window has to be active first, or setFocus would not give the boxes real focus, nor take
    // it away.
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.Window()));
    dialog.control<QLineEdit>(11)->setFocus();
    dialog.control<QCheckBox>(10)->setChecked(true);
    // "x" is no number, so the exchange fails here. The check box and box 13 also differ from
    // their fields, which shows what was read and what was not.
    dialog.control<QLineEdit>(11)->setText("x");
    dialog.control<QLineEdit>(13)->setText("3");
    // The box taking the focus must not reach the handlers.
    shell.onMessageBox = [&] { dialog.control<QLineEdit>(13)->setFocus(); };
    EXPECT_FALSE(dialog.UpdateData(true));
    EXPECT_EQ(dialog.check, 1) << "entries before the failure are read";
    EXPECT_EQ(dialog.first, 5);
    EXPECT_EQ(dialog.second, 9) << "entries after the failure keep their values";
    EXPECT_EQ(dialog.kills, 0);
    ASSERT_EQ(shell.messageBoxes.size(), 1);
    // The focus is back on the box that failed, although the message box handler had moved it, and
    // its text is selected so that typing replaces it.
    EXPECT_EQ(QApplication::focusWidget(), dialog.control<QLineEdit>(11));
    EXPECT_EQ(dialog.control<QLineEdit>(11)->selectedText(), "x");
}

TEST(SpinButtonCtrl, ReadsTheBoxStepsAndWritesPlainDigits)
{
    CSampleDlg dialog;
    ASSERT_TRUE(dialog.Create());
    auto* spin = dialog.control<CSpinButtonCtrl>(12);
    auto* box = dialog.control<QLineEdit>(11);
    ASSERT_EQ(spin->GetBuddy(), box);
    spin->SetRange32(1, 100000);
    box->setText("99999");
    spin->Step(+1);
    // The first step reaches the upper end, 100000, and this one must stay there. The text has no
    // thousands separators.
    spin->Step(+1);
    EXPECT_EQ(box->text(), "100000");
    box->setText("junk");  // an unreadable box steps from the last position
    // The last position was 100000, so one step down gives 99999.
    spin->Step(-1);
    EXPECT_EQ(box->text(), "99999");

    // The 16-bit range keeps what a short holds: 70000 wraps to 70000 - 65536.
    spin->SetRange(-40000, 70000);
    int lower = 0;
    int upper = 0;
    spin->GetRange(lower, upper);
    // The lower end wraps too: -40000 + 65536 = 25536. The range is handed back as it stands, with
    // its lower end above its upper one.
    EXPECT_EQ(std::pair(lower, upper), std::pair(25536, 4464));
}

TEST(Dialog, FocusStartsOnTheFirstTabStopAndOkEndsWithIdOk)
{
    CSampleDlg dialog;
    dialog.first = 3;
    // DoModal returns only when the dialog closes, so the steps are queued beforehand and run once
    // its event loop has started.
    QTimer::singleShot(0, [&] {
        EXPECT_EQ(dialog.Window()->focusWidget(), dialog.GetDlgItem(10));
        dialog.control<QLineEdit>(11)->setText("8");
        // Enter is pressed in an edit box and not on the button: it must still reach the default
        // button, OK.
        QTest::keyClick(dialog.control<QLineEdit>(13), Qt::Key_Return);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    // The 8 typed over the starting 3 has reached the field, so OK read the controls back before
    // the dialog ended.
    EXPECT_EQ(dialog.first, 8);
}

}  // namespace
}  // namespace kw

// SPDX-License-Identifier: MIT
// The memorisation test as the main dialog runs it: which row, the nothing-selected warning,
// and the "Show password" state carried from one test to the next and into the settings.
#include "tests/app/ListFixture.h"

#include <QCheckBox>
#include <QPushButton>
#include <QSettings>

namespace kw::test {
namespace {

// Runs the main dialog's password test with a scripted user: the lambdas given to CModalScript act
// on the test dialog while OnTest() is still running, and each one closes it so that the call can
// return. The cases cover which of several selected rows is tested, the warning when none is
// selected, and a ticked "Show password" that outlives a cancel, a second test and a restart. A
// script has to exist before the call that opens its dialog.
TEST_F(ListTest, TestOpensOnTheFirstSelectedRowCentredOverTheBlockedMainDialog)
{
    AddNumberedRows(12);
    // Selected out of order on purpose: row 4 is tested because it stands first in the list,
    // though 9 is named first here.
    Select({9, 4});
    CModalScript script{[&](CDialog& test) {
        EXPECT_EQ(test.control<QLineEdit>(IDC_NEW_PASSWORD)->text(), "pw4");
        EXPECT_EQ(test.Window()->windowTitle(), "Test new password");
        EXPECT_EQ(test.Window()->parentWidget(), dialog->Window()) << "owned by the main dialog";
        EXPECT_EQ(QApplication::activeModalWidget(), test.Window());
        EXPECT_EQ(test.Window()->windowModality(), Qt::ApplicationModal)
            << "the main dialog takes no input meanwhile";
        const QPoint offset =
            test.Window()->geometry().center() - dialog->Window()->geometry().center();
        // Centres are whole pixels, so rounding may put them one pixel apart on each axis.
        EXPECT_LE(offset.manhattanLength(), 2) << "centred over the main dialog";
        test.OnCancel();
    }};
    dialog->OnTest();
    // Without this check the expectations in the lambda could go unrun and the test would still
    // pass.
    EXPECT_EQ(script.Remaining(), 0u);
    EXPECT_TRUE(shell.messageBoxes.isEmpty());
    EXPECT_TRUE(dialog->Window()->isVisible());
}

TEST_F(ListTest, TestWithNothingSelectedWarnsAndOpensNoDialog)
{
    AddNumberedRows(3);
    // An empty script, there only to count: Driven() staying at zero shows that no modal dialog
    // came up.
    CModalScript none{};
    dialog->control<QPushButton>(IDC_TEST)->click();
    ASSERT_EQ(shell.messageBoxes.size(), 1);
    EXPECT_EQ(shell.messageBoxes[0].text, "You should select a password first.");
    EXPECT_EQ(shell.messageBoxes[0].caption, "Warning");
    EXPECT_EQ(shell.messageBoxes[0].flags, 0x30u);
    EXPECT_TRUE(shell.messageBoxes[0].hadOwner);
    EXPECT_EQ(none.Driven(), 0);
}

TEST_F(ListTest, ShowPasswordTickedThenCancelledHoldsForTheNextTestAndTheNextRun)
{
    AddNumberedRows(2);
    Select({1});
    auto check = [](CDialog& test) { return test.control<QCheckBox>(IDC_SHOW_PASSWORD); };
    auto retype = [](CDialog& test) { return test.control<QLineEdit>(IDC_RETYPE_PASSWORD); };
    {
        // One step for each OnTest() call below, taken in order. The block ends this script before
        // another is made for the reopened dialog.
        CModalScript script{
            [&](CDialog& test) {
                EXPECT_FALSE(check(test)->isChecked());
                EXPECT_EQ(retype(test)->echoMode(), QLineEdit::Password);
                check(test)->click();
                test.control<QPushButton>(IDCANCEL)->click();
            },
            [&](CDialog& test) {
                EXPECT_TRUE(check(test)->isChecked());
                EXPECT_EQ(retype(test)->echoMode(), QLineEdit::Normal);
                test.Window()->close();  // the close box
            },
        };
        dialog->OnTest();
        // The member already holds the tick here, although the dialog was cancelled and nothing
        // has been saved yet.
        EXPECT_EQ(dialog->ShowPassword, 1);
        dialog->OnTest();
        EXPECT_EQ(script.Remaining(), 0u);
        EXPECT_TRUE(shell.messageBoxes.isEmpty()) << "cancelling says nothing";
    }

    CloseAndSave(*dialog);
    // Reads the settings file itself, so the check covers what was written and not the dialog's
    // member.
    QSettings stored(home.SettingsFile(), QSettings::IniFormat);
    EXPECT_EQ(stored.value("Settings/ShowPassword").toInt(), 1);
    // The next run's first test starts ticked.
    dialog = Open();
    // The earlier list control belonged to the dialog just replaced, so the pointer is fetched
    // again before rows are added.
    list = dialog->control<CListCtrl>(IDC_PASSWORD_LIST);
    AddNumberedRows(1);
    // Needs a selection, or OnTest() would only warn and the script's step would stay undriven.
    Select({0});
    CModalScript next{[&](CDialog& test) {
        EXPECT_TRUE(check(test)->isChecked());
        test.OnCancel();
    }};
    dialog->OnTest();
    EXPECT_EQ(next.Remaining(), 0u);
}

}  // namespace
}  // namespace kw::test

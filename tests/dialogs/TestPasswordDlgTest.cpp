// SPDX-License-Identifier: MIT
// The test dialog on its own: its template, the masking of the retype box, and the checking of
// attempts with the scripted message boxes.
#include "dialogs/TestPasswordDlg.h"
#include "res/ResourceIds.h"
#include "tests/dialogs/TemplateCheck.h"
#include "tests/support/ModalScript.h"
#include "tests/support/ScriptedShell.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace kw::test {
namespace {

// Exercises the dialog that lets a user retype a new password, through its real controls and with
// message boxes answered by a scripted shell. Most tests open it without a modal loop, and the
// password and the show flag are set before the window is created. An attempt is put in the retype
// box and submitted with Return; the verdict is then read from the recorded message boxes and
// compared with the two constants here. Tests of how the dialog ends use DoModal instead, with a
// script acting inside its loop.
const TMessageBoxCall kCorrect{"Yeah, right! Once again?", "Correct", 0x24, true};
const TMessageBoxCall kInvalid{"Invalid password! Please try again.", "Invalid password.", 0x10,
                               true};

class TestPasswordDlgTest : public ::testing::Test {
protected:
    // Opens the dialog without a modal loop, shown and active, on a password.
    void Open(const QString& password, int showPassword = 0)
    {
        // Both values go in before Create, because the controls take their first contents from
        // them: the password box shows this text and the check box starts ticked when the flag is
        // 1.
        dialog.m_Password = password;
        dialog.ShowPassword = showPassword;
        ASSERT_TRUE(dialog.Create());
        dialog.Window()->show();
        dialog.Window()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.Window()));
    }
    QLineEdit* Retype() const { return dialog.control<QLineEdit>(IDC_RETYPE_PASSWORD); }
    QCheckBox* Show() const { return dialog.control<QCheckBox>(IDC_SHOW_PASSWORD); }
    void Attempt(const QString& text)
    {
        // setText replaces the whole content and clears any selection, so attempts can follow one
        // another without emptying the box, and a selection seen afterwards was made by the
        // dialog's answer.
        Retype()->setText(text);
        QTest::keyClick(Retype(), Qt::Key_Return);  // OK is the default button
    }

    // Declared ahead of the dialog so that it is there first and goes last.
    CScriptedShell shell;
    CTestPasswordDlg dialog;
};

TEST_F(TestPasswordDlgTest, WindowAndControlsFollowTemplate131)
{
    Open("secret");
    ExpectFixedWindow(dialog, "Test new password", 312, 106);
    QDialog* window = dialog.Window();
    EXPECT_FALSE(window->windowIcon().isNull());
    // The banner takes the size of the banner picture it shows.
    const TExpectedControl expected[] = {
        {IDC_BANNER, "", 0, 0, 312, 36, QSize(468, 60)},
        {0, "New password:", 21, 52, 51, 8},
        {IDC_NEW_PASSWORD, "secret", 78, 48, 156, 14},
        {0, "Just test it:", 21, 74, 51, 8},
        {IDC_RETYPE_PASSWORD, "", 78, 70, 156, 14},
        {IDC_SHOW_PASSWORD, "&Show password", 78, 88, 156, 10},
        {IDOK, "OK", 257, 48, 50, 14},
        {IDCANCEL, "Cancel", 257, 66, 50, 14},
    };
    ExpectControls(dialog, expected);
    EXPECT_TRUE(dialog.control<QLineEdit>(IDC_NEW_PASSWORD)->isReadOnly());
    EXPECT_EQ(dialog.control<QLineEdit>(IDC_NEW_PASSWORD)->echoMode(), QLineEdit::Normal);
    EXPECT_TRUE(dialog.control<QPushButton>(IDOK)->isDefault());
    EXPECT_FALSE(dialog.control<QPushButton>(IDCANCEL)->isDefault());

    // The focus starts in the retype box; Tab goes round in template order, the banner
    // included.
    EXPECT_EQ(QApplication::focusWidget(), Retype());
    // Six Tabs make a full round: starting from the retype box, the last one must land on it
    // again. The two labels with ID 0 are not stops.
    for (int id : {IDC_SHOW_PASSWORD, int{IDOK}, int{IDCANCEL}, IDC_BANNER, IDC_NEW_PASSWORD,
                   IDC_RETYPE_PASSWORD}) {
        // The focused widget is looked up again on each pass, as the key must go to wherever the
        // previous Tab landed.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), dialog.GetDlgItem(id)) << id;
    }
    // Black on white, the password box included.
    const QPalette palette = dialog.control<QLineEdit>(IDC_NEW_PASSWORD)->palette();
    EXPECT_EQ(palette.color(QPalette::Base), QColor(Qt::white));
    EXPECT_EQ(palette.color(QPalette::Text), QColor(Qt::black));
    EXPECT_EQ(window->palette().color(QPalette::Window), QColor(Qt::white));
}

TEST_F(TestPasswordDlgTest, RetypeBoxShowsOneAsteriskPerCharacterUntilShowPasswordIsTicked)
{
    Open("x");
    // Five characters of one UTF-16 unit each (a, b, the euro sign, a space and d), hence the five
    // asterisks expected below.
    const QString typed = QString::fromUtf16(u"ab\u20AC d");
    QTest::keyClicks(Retype(), "ab");
    Retype()->insert(QString::fromUtf16(u"\u20AC"));  // as an input method would
    QTest::keyClicks(Retype(), " d");
    EXPECT_EQ(Retype()->text(), typed);
    EXPECT_EQ(Retype()->displayText(), "*****");
    EXPECT_EQ(dialog.control<QLineEdit>(IDC_NEW_PASSWORD)->displayText(), "x");

    // The member follows the click at once, without the dialog being closed, and only the display
    // changes: the text underneath stays the same through both clicks.
    Show()->click();
    EXPECT_EQ(dialog.ShowPassword, 1);
    EXPECT_EQ(Retype()->displayText(), typed) << "shown at once, nothing lost";
    Show()->click();
    EXPECT_EQ(dialog.ShowPassword, 0);
    EXPECT_EQ(Retype()->displayText(), "*****");
    EXPECT_EQ(Retype()->text(), typed);
}

TEST_F(TestPasswordDlgTest, OpensUnmaskedWhenShowPasswordIsSet)
{
    Open("x", 1);
    EXPECT_TRUE(Show()->isChecked());
    QTest::keyClicks(Retype(), "abc");
    EXPECT_EQ(Retype()->displayText(), "abc");
}

TEST_F(TestPasswordDlgTest, WrongAttemptsAreReportedAndLeftSelected)
{
    // The emoji takes two UTF-16 units, so this password has five characters but six units. Each
    // attempt below differs from it by one small change or is empty.
    Open(QString::fromUtf16(u"Pa\U0001F600ss"));
    const QString attempts[] = {
        QString::fromUtf16(u"pa\U0001F600ss"),   // one letter's case
        QString::fromUtf16(u"Pa\U0001F600ss "),  // a trailing space
        QString::fromUtf16(u"Pa\U0001F600s"),    // one short
        "",                                      // nothing typed
    };
    for (const QString& attempt : attempts) {
        // Cleared on each pass, so that the count of one below covers this attempt alone.
        shell.messageBoxes.clear();
        Attempt(attempt);
        ASSERT_EQ(shell.messageBoxes.size(), 1) << attempt.toStdString();
        EXPECT_EQ(shell.messageBoxes[0], kInvalid);
        EXPECT_EQ(Retype()->text(), attempt);
        EXPECT_EQ(Retype()->selectedText(), attempt) << "typing replaces the attempt";
        EXPECT_EQ(QApplication::focusWidget(), Retype());
        EXPECT_TRUE(dialog.Window()->isVisible());
    }
}

TEST_F(TestPasswordDlgTest, RightAttemptAsksAgainYesKeepsTheDialogNoEndsItWithOk)
{
    dialog.m_Password = QString::fromUtf16(u"Pa\U0001F600ss");
    // Taken in order, one for each message box: Yes for the first right attempt, No for the
    // second.
    shell.messageBoxAnswers = {IDYES, IDNO};
    // Runs inside the loop that DoModal starts below. The shell answers the message boxes itself,
    // so Attempt returns with the answer already acted on.
    CModalScript script{[&](CDialog&) {
        Attempt(dialog.m_Password);
        EXPECT_EQ(Retype()->text(), "") << "Yes empties the box";
        EXPECT_TRUE(dialog.Window()->isVisible());
        // Asks the window for its own focus child, which holds even when the window is not active;
        // unlike Open, this path does not wait for activation.
        EXPECT_EQ(dialog.Window()->focusWidget(), Retype());
        Attempt(dialog.m_Password);
        EXPECT_FALSE(dialog.Window()->isVisible()) << "No ends the dialog";
    }};
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(script.Remaining(), 0u);
    EXPECT_EQ(shell.messageBoxes, (QList<TMessageBoxCall>{kCorrect, kCorrect}));
}

TEST_F(TestPasswordDlgTest, EscapeCancelAndTheCloseBoxEndWithoutAMessage)
{
    const std::pair<const char*, std::function<void(CTestPasswordDlg&)>> ways[] = {
        {"Escape",
         [](CTestPasswordDlg& d) {
             // Sent to the retype box, where the focus would be; a line edit leaves Escape
             // unhandled, so it travels up to the dialog.
             QTest::keyClick(d.GetDlgItem(IDC_RETYPE_PASSWORD), Qt::Key_Escape);
         }},
        {"Cancel", [](CTestPasswordDlg& d) { d.control<QPushButton>(IDCANCEL)->click(); }},
        {"close box", [](CTestPasswordDlg& d) { d.Window()->close(); }},
    };
    for (const auto& [name, close] : ways) {
        // A new dialog for each way, since each one ends its dialog. The fixture's own dialog
        // stays unopened, but its shell still records any message box.
        CTestPasswordDlg test;
        test.m_Password = "secret";
        CModalScript script{[&, close = close](CDialog&) {
            // The right password is in the box on purpose: if cancelling checked the attempt, the
            // "Correct" message would turn up in the shell's list and fail the last check.
            test.control<QLineEdit>(IDC_RETYPE_PASSWORD)->setText("secret");
            close(test);
        }};
        EXPECT_EQ(test.DoModal(), IDCANCEL) << name;
        // Zero steps left shows that the script really ran and the dialog did not end before it.
        EXPECT_EQ(script.Remaining(), 0u) << name;
    }
    EXPECT_TRUE(shell.messageBoxes.isEmpty());
}

}  // namespace
}  // namespace kw::test

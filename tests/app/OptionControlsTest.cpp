// SPDX-License-Identifier: MIT
#include "tests/app/MainDialogFixture.h"

#include "app/PasswordRows.h"

#include "platform/ui/SliderCtrl.h"
#include "platform/ui/SpinButtonCtrl.h"
#include "res/ResourceIds.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace kw::test {
namespace {

class OptionControlsTest : public MainDialogTest {
protected:
    void SetUp() override { dialog = Open(); }

    QLineEdit* Box(int id) const { return dialog->control<QLineEdit>(id); }

    // Puts the text in the box as typed, then leaves the box with Tab.
    void LeaveWith(int id, const QString& text)
    {
        Box(id)->setFocus();
        Box(id)->setText(text);
        QTest::keyClick(Box(id), Qt::Key_Tab);
    }

    void ClickSpin(int id, bool up)
    {
        auto* spin = dialog->control<CSpinButtonCtrl>(id);
        spin->findChild<QToolButton*>(up ? "up" : "down")->click();
    }

    std::unique_ptr<CKeyWrDlg> dialog;
};

struct TLeaveCase {
    int box;
    const char* typed;
    const char* shown;
    bool warns;
};

TEST_F(OptionControlsTest, LeavingABoxHoldsItsValueInRange)
{
    const TLeaveCase cases[] = {
        {IDC_LENGTH, "0", "1", false},
        {IDC_LENGTH, "7", "7", false},
        {IDC_LENGTH, "100", "99", false},
        {IDC_LENGTH, "250", "99", false},
        {IDC_LENGTH, "-5", "1", false},
        {IDC_LENGTH, "12abc", "12", false},
        {IDC_LENGTH, "", "6", true},
        {IDC_QUANTITY, "0", "1", false},
        {IDC_QUANTITY, "-5", "1", false},
        {IDC_QUANTITY, "100", "100", false},
        {IDC_QUANTITY, "100001", "100000", false},
        {IDC_QUANTITY, "12abc", "12", false},
        {IDC_QUANTITY, "  +250 x", "250", false},
        {IDC_QUANTITY, "99999999999", "100000", false},
        {IDC_QUANTITY, "", "6", true},
        {IDC_QUANTITY, "abc", "6", true},
    };
    for (const TLeaveCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.box << " <- '" << c.typed << "'");
        Box(IDC_LENGTH)->setText("6");
        Box(IDC_QUANTITY)->setText("6");
        dialog->UpdateData(true);
        shell.messageBoxes.clear();
        LeaveWith(c.box, c.typed);
        EXPECT_EQ(Box(c.box)->text(), c.shown);
        ASSERT_EQ(shell.messageBoxes.size(), c.warns ? 1 : 0);
        if (c.warns) {
            EXPECT_EQ(shell.messageBoxes[0].text, "Enter an integer.");
            EXPECT_EQ(QApplication::focusWidget(), Box(c.box)) << "the focus goes back to the box";
        }
    }
}

TEST_F(OptionControlsTest, AFailedReadShowsOneMessageWhileTheBoxTakesTheFocus)
{
    Box(IDC_LENGTH)->setFocus();
    Box(IDC_LENGTH)->clear();
    // A real message box takes the focus from the control that Tab just reached.
    shell.onMessageBox = [&] { dialog->GetDlgItem(IDC_SPECIAL)->setFocus(); };
    QTest::keyClick(Box(IDC_LENGTH), Qt::Key_Tab);
    EXPECT_EQ(shell.messageBoxes.size(), 1);
    EXPECT_EQ(Box(IDC_LENGTH)->text(), "6");
    EXPECT_EQ(QApplication::focusWidget(), Box(IDC_LENGTH));
}

TEST_F(OptionControlsTest, SpinsStepByOneWrappingOrStopping)
{
    struct TStep {
        int box, spin;
        const char* start;
        bool up;
        const char* shown;
    } steps[] = {
        {IDC_LENGTH, IDC_LENGTH_SPIN, "99", true, "1"},
        {IDC_LENGTH, IDC_LENGTH_SPIN, "1", false, "99"},
        {IDC_LENGTH, IDC_LENGTH_SPIN, "6", true, "7"},
        {IDC_QUANTITY, IDC_QUANTITY_SPIN, "100000", true, "100000"},
        {IDC_QUANTITY, IDC_QUANTITY_SPIN, "1", false, "1"},
        {IDC_QUANTITY, IDC_QUANTITY_SPIN, "999", true, "1000"},
    };
    for (const TStep& s : steps) {
        Box(s.box)->setText(s.start);
        ClickSpin(s.spin, s.up);
        EXPECT_EQ(Box(s.box)->text(), s.shown) << s.start;
    }
    dialog->UpdateData(true);
    EXPECT_EQ(dialog->PasswordsQuantity, 1000);

    // Up and Down in the box step it too.
    Box(IDC_LENGTH)->setFocus();
    Box(IDC_LENGTH)->setText("98");
    QTest::keyClick(Box(IDC_LENGTH), Qt::Key_Up);
    QTest::keyClick(Box(IDC_LENGTH), Qt::Key_Up);
    EXPECT_EQ(Box(IDC_LENGTH)->text(), "1");
    QTest::keyClick(Box(IDC_LENGTH), Qt::Key_Down);
    EXPECT_EQ(Box(IDC_LENGTH)->text(), "99");
}

TEST_F(OptionControlsTest, TheLengthBoxTakesOnlyDigitsAsTyped)
{
    Box(IDC_LENGTH)->setFocus();
    Box(IDC_LENGTH)->clear();
    QTest::keyClicks(Box(IDC_LENGTH), "1a-2 b3");
    EXPECT_EQ(Box(IDC_LENGTH)->text(), "123");
    Box(IDC_QUANTITY)->setFocus();
    Box(IDC_QUANTITY)->clear();
    QTest::keyClicks(Box(IDC_QUANTITY), "1a-2");
    EXPECT_EQ(Box(IDC_QUANTITY)->text(), "1a-2");
}

TEST_F(OptionControlsTest, CheckBoxesEnableTheirControlsAndKeepTheirValues)
{
    auto* other = dialog->control<QCheckBox>(IDC_OTHER);
    auto* slider = dialog->control<CSliderCtrl>(IDC_PRONONCE_SLIDER);
    other->click();
    EXPECT_TRUE(Box(IDC_OTHER_SYMBOLS)->isEnabled());
    Box(IDC_OTHER_SYMBOLS)->setText("#%&");
    other->click();
    EXPECT_FALSE(Box(IDC_OTHER_SYMBOLS)->isEnabled());
    EXPECT_EQ(Box(IDC_OTHER_SYMBOLS)->text(), "#%&");

    dialog->control<QCheckBox>(IDC_PRONONCE)->click();
    EXPECT_TRUE(slider->isEnabled());
    slider->SetPos(1);
    dialog->control<QCheckBox>(IDC_PRONONCE)->click();
    EXPECT_FALSE(slider->isEnabled());
    EXPECT_EQ(slider->GetPos(), 1);

    CloseAndSave(*dialog);
    EXPECT_EQ(theSettings.OtherStringsValue, "#%&");
    EXPECT_EQ(theSettings.OtherChecked, 0);
    EXPECT_EQ(theSettings.PrononceValue, 1);
}

TEST_F(OptionControlsTest, ClickingOtherWithLettersInQuantityWarnsAndStillEnables)
{
    Box(IDC_QUANTITY)->setText("lots");
    dialog->control<QCheckBox>(IDC_OTHER)->click();
    EXPECT_EQ(shell.messageBoxes.size(), 1);
    EXPECT_TRUE(Box(IDC_OTHER_SYMBOLS)->isEnabled());
}

TEST_F(OptionControlsTest, StoredLengthStaysUntilTheBoxLosesTheFocus)
{
    dialog->DestroyWindow();
    home.WriteSettingsFile("[Settings]\nLengthValue=500\n");
    dialog = Open();
    EXPECT_EQ(Box(IDC_LENGTH)->text(), "500");
    Box(IDC_LENGTH)->setFocus();
    QTest::keyClick(Box(IDC_LENGTH), Qt::Key_Tab);
    EXPECT_EQ(Box(IDC_LENGTH)->text(), "99");
}

TEST_F(OptionControlsTest, TheDialogDrawsBlackOnWhite)
{
    for (int id : {IDC_GENERAL_GROUP, IDC_UPPERCASE, IDC_LENGTH, IDC_OTHER_SYMBOLS, IDC_GENERATE}) {
        const QPalette p = dialog->GetDlgItem(id)->palette();
        EXPECT_EQ(p.color(QPalette::Active, QPalette::WindowText), QColor(Qt::black)) << id;
        EXPECT_EQ(p.color(QPalette::Active, QPalette::Text), QColor(Qt::black)) << id;
        EXPECT_EQ(p.color(QPalette::Active, QPalette::Window), QColor(Qt::white)) << id;
        EXPECT_EQ(p.color(QPalette::Active, QPalette::Base), QColor(Qt::white)) << id;
    }
    EXPECT_EQ(dialog->Window()->palette().color(QPalette::Window), QColor(Qt::white));
    // Rendered, not just configured: the dialog's free area is white.
    const QImage shot = dialog->Window()->grab().toImage();
    EXPECT_EQ(shot.pixelColor(shot.width() - 2, dialog->Units().ToPixelsY(125)), QColor(Qt::white));
}

// What the user puts into the own-symbols box never holds a control character: typed, pasted
// or committed by an input method, each is dropped and the rest goes in where the cursor was.
TEST_F(OptionControlsTest, TheOwnSymbolsBoxRefusesControlCharacters)
{
    dialog->control<QCheckBox>(IDC_OTHER)->click();
    QLineEdit* box = Box(IDC_OTHER_SYMBOLS);
    box->setFocus();
    QTest::keyClicks(box, "xy");
    QTest::keyClick(box, Qt::Key_Left);

    QApplication::clipboard()->setText(QStringLiteral("p\nq\tr\r\n\x7F\u0085\u009F\u00A0"));
    QTest::keySequence(box, QKeySequence::Paste);
    EXPECT_EQ(box->text(), QStringLiteral("xpqr\u00A0y"));
    EXPECT_EQ(box->cursorPosition(), 5) << "the cursor after what went in";

    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("\x01s\x1F"));
    QApplication::sendEvent(box, &commit);
    EXPECT_EQ(box->text(), QStringLiteral("xpqr\u00A0sy"));

    dialog->UpdateData(true);
    EXPECT_EQ(dialog->OtherStringsValue, QStringLiteral("xpqr\u00A0sy"));
}

// A hand-edited settings file may hold them: the box and the setting keep them, editing the
// box around them keeps them, and the passwords never hold them.
TEST_F(OptionControlsTest, StoredControlCharactersStayInTheSettingButNotInPasswords)
{
    dialog->DestroyWindow();
    home.WriteSettingsFile("[Settings]\nOtherChecked=1\nLowerCaseChecked=0\nLengthValue=12\n"
                           "OtherStringsValue=a\\tb\\nc\n");
    dialog = Open();
    QLineEdit* box = Box(IDC_OTHER_SYMBOLS);
    ASSERT_EQ(box->text(), QStringLiteral("a\tb\nc"));
    box->setFocus();
    box->end(false);
    QTest::keyClicks(box, "d");
    EXPECT_EQ(box->text(), QStringLiteral("a\tb\ncd"));

    dialog->OnGenerate();
    ASSERT_EQ(dialog->Rows().rowCount(), 6);
    for (int row = 0; row < dialog->Rows().rowCount(); ++row) {
        const QString password = dialog->Rows().Text(row).ToString();
        EXPECT_EQ(password.size(), 12);
        for (QChar c : password)
            EXPECT_TRUE(QStringLiteral("abcd").contains(c)) << password.toStdString();
    }
    CloseAndSave(*dialog);
    EXPECT_EQ(theSettings.OtherStringsValue, QStringLiteral("a\tb\ncd"));
}

// Disabled controls keep black on white while enabled, and take the desktop's disabled colours
// when disabled: an empty disabled box looks different from an empty enabled one.
TEST_F(OptionControlsTest, DisabledControlsLookDisabled)
{
    QLineEdit* box = Box(IDC_OTHER_SYMBOLS);
    ASSERT_FALSE(box->isEnabled());
    const QPalette p = box->palette();
    const QPalette desktop = QApplication::palette();
    for (const QPalette::ColorRole role : {QPalette::Base, QPalette::Button, QPalette::Text,
                                           QPalette::WindowText, QPalette::ButtonText})
        EXPECT_EQ(p.color(QPalette::Disabled, role), desktop.color(QPalette::Disabled, role))
            << role;
    EXPECT_NE(p.color(QPalette::Disabled, QPalette::Text), QColor(Qt::black));
    EXPECT_EQ(p.color(QPalette::Active, QPalette::Text), QColor(Qt::black));
    EXPECT_EQ(p.color(QPalette::Active, QPalette::Base), QColor(Qt::white));

    // Drawn: the empty box, disabled and then enabled, and the same with a text, whose darkest
    // pixel is grey disabled and black enabled.
    const auto inside = [](QWidget* widget) {
        const QImage shot = widget->grab().toImage();
        return shot.copy(3, 3, shot.width() - 6, shot.height() - 6);
    };
    const auto darkest = [&inside](QWidget* widget) {
        const QImage shot = inside(widget);
        int value = 255;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                value = std::min(value, qGray(shot.pixel(x, y)));
        return value;
    };
    const QImage emptyDisabled = inside(box);
    box->setText(QStringLiteral("MMMM"));
    EXPECT_GT(darkest(box), 80);
    dialog->control<QCheckBox>(IDC_OTHER)->click();
    ASSERT_TRUE(box->isEnabled());
    EXPECT_LT(darkest(box), 40);
    box->clear();
    EXPECT_NE(inside(box), emptyDisabled) << "an empty box looks the same disabled and enabled";

    // The slider draws differently disabled than enabled, with the dialog's white around it.
    auto* slider = dialog->control<CSliderCtrl>(IDC_PRONONCE_SLIDER);
    ASSERT_FALSE(slider->isEnabled());
    const QImage disabled = slider->grab().toImage();
    dialog->control<QCheckBox>(IDC_PRONONCE)->click();
    ASSERT_TRUE(slider->isEnabled());
    const QImage enabled = slider->grab().toImage();
    EXPECT_NE(disabled, enabled);
    EXPECT_EQ(disabled.pixelColor(0, 0), QColor(Qt::white));
}

// A value longer than its box shows from its first character, as written and as left.
TEST_F(OptionControlsTest, AValueWrittenIntoABoxShowsItsBeginning)
{
    dialog->DestroyWindow();
    home.WriteSettingsFile("[Settings]\nPasswordsQuantity=-2147483648\nOtherChecked=1\n"
                           "OtherStringsValue=0123456789abcdefghijklmnopqrstuvwxyz0123456789\n");
    dialog = Open();
    for (int id : {IDC_QUANTITY, IDC_OTHER_SYMBOLS}) {
        QLineEdit* box = Box(id);
        EXPECT_EQ(box->cursorPosition(), 0) << id;
        // Drawn from the start: the cursor, at the first character, is at the box's left.
        EXPECT_LT(box->inputMethodQuery(Qt::ImCursorRectangle).toRect().left(), box->width() / 4)
            << id;
        EXPECT_GT(QFontMetrics(box->font()).horizontalAdvance(box->text()), box->width()) << id;
    }
    EXPECT_EQ(Box(IDC_QUANTITY)->text(), "-2147483648");
    Box(IDC_QUANTITY)->end(false);
    dialog->UpdateData(false);
    EXPECT_EQ(Box(IDC_QUANTITY)->cursorPosition(), 0) << "written again";
}

struct TClickCase {
    int clicked;
    int messages;
};

// A click that takes the focus from a box holding no number: one message, and the click still
// does its work; the clicked control is not left pressed.
TEST_F(OptionControlsTest, AMouseClickOutOfABoxHoldingNoNumberStillCounts)
{
    const TClickCase cases[] = {{IDC_OTHER, 1}, {IDC_UPPERCASE, 1}, {IDC_GENERATE, 1}};
    for (const TClickCase& c : cases) {
        SCOPED_TRACE(c.clicked);
        auto* button = dialog->control<QAbstractButton>(c.clicked);
        const bool wasChecked = button->isChecked();
        const int rows = dialog->Rows().rowCount();
        Box(IDC_QUANTITY)->setFocus();
        Box(IDC_QUANTITY)->setText(QStringLiteral("abc"));
        shell.messageBoxes.clear();
        QTest::mouseClick(button, Qt::LeftButton);
        QApplication::processEvents();

        ASSERT_EQ(shell.messageBoxes.size(), c.messages);
        EXPECT_EQ(shell.messageBoxes[0].text, "Enter an integer.");
        EXPECT_FALSE(button->isDown());
        EXPECT_EQ(QApplication::focusWidget(), Box(IDC_QUANTITY));
        if (button->isCheckable()) {
            EXPECT_NE(button->isChecked(), wasChecked) << "the click was lost";
        }
        if (c.clicked == IDC_OTHER) {
            EXPECT_EQ(Box(IDC_OTHER_SYMBOLS)->isEnabled(), button->isChecked());
        }
        if (c.clicked == IDC_GENERATE) {
            EXPECT_EQ(dialog->Rows().rowCount(), rows + 6) << "with the last good quantity";
        }
    }
}

struct TMouseLeaveCase {
    const char* rule;
    int box;
    const char* typed;
    int clicked;
    int held;  // the box's value once the click is over
};

// A click that takes the focus from a box holding a number: the value is in range before the
// click does its work, whatever was clicked.
TEST_F(OptionControlsTest, AMouseClickOutOfABoxHoldingANumberHoldsItInRangeFirst)
{
    const TMouseLeaveCase cases[] = {
        {"Generate makes one password", IDC_QUANTITY, "0", IDC_GENERATE, 1},
        {"Generate makes one-character passwords", IDC_LENGTH, "0", IDC_GENERATE, 1},
        {"Close stores the quantity's floor", IDC_QUANTITY, "0", IDC_CLOSE, 1},
        {"Close stores the length's floor", IDC_LENGTH, "0", IDC_CLOSE, 1},
        {"Close stores the quantity's ceiling", IDC_QUANTITY, "100001", IDC_CLOSE, 100000},
        {"Close stores the length's ceiling", IDC_LENGTH, "250", IDC_CLOSE, 99},
        {"another box takes the focus", IDC_LENGTH, "250", IDC_QUANTITY, 99},
        {"a check box takes the click", IDC_QUANTITY, "-5", IDC_SPECIAL, 1},
    };
    for (const TMouseLeaveCase& c : cases) {
        SCOPED_TRACE(c.rule);
        dialog = Open();
        Box(IDC_LENGTH)->setText("6");
        Box(IDC_QUANTITY)->setText("6");
        Box(c.box)->setFocus();
        Box(c.box)->setText(QString::fromLatin1(c.typed));
        shell.messageBoxes.clear();
        const int rows = dialog->Rows().rowCount();
        QTest::mouseClick(dialog->GetDlgItem(c.clicked), Qt::LeftButton);
        if (c.clicked == IDC_CLOSE) {
            // The modal loop ends with the click: nothing queued behind it runs before the close.
            CloseAndSave(*dialog);
            const int& stored =
                c.box == IDC_LENGTH ? theSettings.LengthValue : theSettings.PasswordsQuantity;
            EXPECT_EQ(stored, c.held);
            EXPECT_TRUE(shell.messageBoxes.empty());
            continue;
        }
        EXPECT_EQ(Box(c.box)->text(), QString::number(c.held)) << "held once the click is over";
        QApplication::processEvents();
        EXPECT_TRUE(shell.messageBoxes.empty());
        EXPECT_EQ(Box(c.box)->text(), QString::number(c.held));
        if (c.clicked == IDC_GENERATE) {
            const int made = dialog->Rows().rowCount() - rows;
            ASSERT_EQ(made, c.box == IDC_QUANTITY ? c.held : 6);
            if (c.box == IDC_LENGTH) {
                EXPECT_EQ(dialog->Rows().Text(rows).size(), c.held);
            }
        }
        dialog->DestroyWindow();
    }
}

// After "Enter an integer." the box has the focus with its whole text selected, even once the
// values are written back: what the user types next replaces the box's text.
TEST_F(OptionControlsTest, TypingAfterAFailedReadReplacesTheBoxsText)
{
    for (const int id : {IDC_LENGTH, IDC_QUANTITY}) {
        SCOPED_TRACE(id);
        Box(IDC_LENGTH)->setText("6");
        Box(IDC_QUANTITY)->setText("6");
        dialog->UpdateData(true);
        shell.messageBoxes.clear();
        LeaveWith(id, QString());
        ASSERT_EQ(shell.messageBoxes.size(), 1);
        ASSERT_EQ(QApplication::focusWidget(), Box(id));
        EXPECT_EQ(Box(id)->selectedText(), "6");
        QTest::keyClicks(Box(id), "42");
        EXPECT_EQ(Box(id)->text(), "42");
        // A later write leaves what the user is typing alone.
        dialog->UpdateData(false);
        EXPECT_EQ(Box(id)->selectedText(), "");
    }
}

}  // namespace
}  // namespace kw::test

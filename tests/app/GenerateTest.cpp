// SPDX-License-Identifier: MIT
#include "tests/app/MainDialogFixture.h"

#include "app/PasswordRows.h"
#include "platform/ui/ListCtrl.h"
#include "platform/ui/SliderCtrl.h"
#include "res/ResourceIds.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <set>

namespace kw::test {
namespace {

// Warnings() compares this text in full, so a changed word or line break in the dialog's message
// fails the tests that count warnings.
const QString kWarningText =
    QStringLiteral("Too many collisions.\n\nPlease adjust password settings:\na) increase password "
                   "length or password structure;\n"
                   "b) decrease number of generated passwords.");

// Sets the option controls as a user would, then presses Generate by its ID.
struct TOptions {
    // With all boxes off by default, a case names only what it turns on. Designated initializers
    // must keep the order of declaration: the boxes, then length, quantity and own.
    bool upper = false, lower = false, numerals = false, dubious = false, special = false,
         other = false, prononce = false;
    // Length and quantity are text because they go into edit boxes, so a case can also hold "-4"
    // or "many".
    QString length = "6";
    QString quantity = "6";
    QString own;
};

// A test sets the controls through Set, clicks Generate through Press and reads the outcome
// through Rows and Warnings. One dialog serves the whole test, and its rows, its m_Collisions and
// the shell's recorded message boxes carry on from press to press, so the numbers expected after a
// second press are running totals, not the results of that press alone.
class GenerateTest : public MainDialogTest {
protected:
    void SetUp() override { dialog = Open(); }

    // Writes all seven check boxes and three edit boxes, so nothing from an earlier Set stays
    // behind. The slider is left alone; a test that needs a level sets it itself.
    void Set(const TOptions& o)
    {
        const std::pair<int, bool> checks[] = {{IDC_UPPERCASE, o.upper},   {IDC_LOWERCASE, o.lower},
                                               {IDC_NUMERALS, o.numerals}, {IDC_DUBIOUS, o.dubious},
                                               {IDC_SPECIAL, o.special},   {IDC_OTHER, o.other},
                                               {IDC_PRONONCE, o.prononce}};
        for (auto [id, on] : checks)
            dialog->control<QCheckBox>(id)->setChecked(on);
        dialog->control<QLineEdit>(IDC_LENGTH)->setText(o.length);
        dialog->control<QLineEdit>(IDC_QUANTITY)->setText(o.quantity);
        dialog->control<QLineEdit>(IDC_OTHER_SYMBOLS)->setText(o.own);
    }

    void Press() { dialog->control<QPushButton>(IDC_GENERATE)->click(); }

    // Reads the display text of column 0 through the list's model, top row first, so the result
    // also shows the order in which rows were added.
    QStringList Rows() const
    {
        QStringList rows;
        auto* list = dialog->control<CListCtrl>(IDC_PASSWORD_LIST);
        for (int row = 0; row < list->GetItemCount(); ++row)
            rows.push_back(list->model()->index(row, 0).data().toString());
        return rows;
    }

    // Counts the recorded boxes and checks that each is the collision warning. A box with another
    // text fails here, so a test that expects one reads shell.messageBoxes directly.
    int Warnings() const
    {
        int count = 0;
        for (const auto& box : shell.messageBoxes) {
            // These are EXPECT checks because ASSERT returns without a value and does not compile
            // in a function that returns int.
            EXPECT_EQ(box.text, kWarningText);
            EXPECT_EQ(box.caption, "Keywright");
            EXPECT_EQ(box.flags, 0x30u);
            ++count;
        }
        return count;
    }

    std::unique_ptr<CKeyWrDlg> dialog;
};

// The four cases share one dialog, so a row, box or collision left by one case would fail the
// later ones too. The zero collision count shows that no repeat was drawn either.
TEST_F(GenerateTest, NothingToGenerateAddsNoRowAndShowsNothing)
{
    const TOptions cases[] = {
        {.lower = true, .quantity = "0"},
        {.lower = true, .quantity = "-4"},
        {.prononce = true},  // no character source
        {.lower = true, .length = "0"},
    };
    for (const TOptions& options : cases) {
        Set(options);
        Press();
        EXPECT_TRUE(Rows().isEmpty());
        EXPECT_TRUE(shell.messageBoxes.isEmpty());
        EXPECT_EQ(dialog->m_Collisions, 0u);
    }
}

// With only the dubious box on, each attempt yields the same text. The first attempt lists it, and
// the next six are repeats that raise m_Collisions from 0 to 6; at 6, no longer below the
// quantity, the press ends with one warning.
TEST_F(GenerateTest, AnErrorTextIsListedOnceThenEveryPressWarns)
{
    Set({.dubious = true, .length = "8", .quantity = "6"});
    Press();
    EXPECT_EQ(Rows(), QStringList{"ERROR"});
    EXPECT_EQ(dialog->m_Collisions, 6u);
    EXPECT_EQ(Warnings(), 1);

    Press();  // the first attempt collides and 7 is not below 6
    EXPECT_EQ(Rows(), QStringList{"ERROR"});
    EXPECT_EQ(dialog->m_Collisions, 7u);
    EXPECT_EQ(Warnings(), 2);

    // The count runs over the whole run: with quantity 1 any later collision warns at once.
    Set({.dubious = true, .length = "8", .quantity = "1"});
    Press();
    EXPECT_EQ(dialog->m_Collisions, 8u);
    EXPECT_EQ(Warnings(), 3);
    EXPECT_EQ(Rows(), QStringList{"ERROR"});
}

// The four own symbols are all dubious ones, so with that box ticked an error text comes in place
// of a password. It is treated like a password: listed once, then counted as a repeat until three
// collisions bring the warning.
TEST_F(GenerateTest, AllDubiousOwnSymbolsListTheWrongOptionsTextOnce)
{
    Set({.dubious = true, .other = true, .length = "4", .quantity = "3", .own = "O0l1"});
    Press();
    EXPECT_EQ(Rows(), QStringList{"ERROR: WRONG OPTIONS"});
    EXPECT_EQ(Warnings(), 1);
}

// Clearing the list does not clear m_UsedPasswords, which is what decides whether a digit is new.
TEST_F(GenerateTest, SingleDigitsAreNeverRepeatedInARunEvenAfterTheRowsAreCleared)
{
    Set({.numerals = true, .length = "1", .quantity = "4"});
    Press();
    const QStringList first = Rows();
    // Fewer than four rows are possible, as four repeats may come first and end the press; only
    // the first draw of a run is sure to be new.
    ASSERT_FALSE(first.isEmpty());
    dialog->Rows().Clear();

    // Plenty of slots: the rest of the digits come, then only collisions, which end the press.
    Set({.numerals = true, .length = "1", .quantity = "200"});
    Press();
    const QStringList second = Rows();
    // Starts with the first press's digits, so insert() reports a repeat from either press.
    std::set<QString> all(first.begin(), first.end());
    for (const QString& row : second) {
        EXPECT_FALSE(first.contains(row)) << "cleared digit came back: " << row.toStdString();
        EXPECT_TRUE(all.insert(row).second) << "repeated " << row.toStdString();
    }
    EXPECT_EQ(all.size(), 10u) << "all ten digits over the run, each once";
    EXPECT_EQ(dialog->m_UsedPasswords.Size(), 10u);
    // The first press may have warned as well, if four repeats came before four digits, so one
    // warning is the least and not the exact number.
    EXPECT_GE(Warnings(), 1);
}

// Only two passwords exist here. Both get listed and the repeats then run up to 50; one of them
// stays unseen with a chance of 2^-50. The sort goes by character code, which puts "A" before "a".
TEST_F(GenerateTest, PasswordsThatDifferOnlyInCaseAreBothKept)
{
    Set({.other = true, .length = "1", .quantity = "50", .own = "aA"});
    Press();
    QStringList rows = Rows();
    rows.sort();
    EXPECT_EQ(rows, (QStringList{"A", "a"}));
}

// Twelve characters from three classes make a repeat so unlikely that both presses fill all five
// slots, giving rows 0 to 4 and then 5 to 9.
TEST_F(GenerateTest, NewRowsFollowTheExistingOnesWithImageZero)
{
    Set({.upper = true, .lower = true, .numerals = true, .length = "12", .quantity = "5"});
    Press();
    const QStringList first = Rows();
    ASSERT_EQ(first.size(), 5);
    Press();
    const QStringList both = Rows();
    ASSERT_EQ(both.size(), 10);
    EXPECT_EQ(both.mid(0, 5), first);
    auto* list = dialog->control<CListCtrl>(IDC_PASSWORD_LIST);
    // QIcon has no equality operator; copies of one icon share its cacheKey, so equal keys mean
    // the same image.
    const qint64 icon = dialog->ImageList().Image(0).cacheKey();
    for (int row = 0; row < both.size(); ++row) {
        EXPECT_EQ(both[row].size(), 12);
        EXPECT_EQ(list->model()->index(row, 0).data(Qt::DecorationRole).value<QIcon>().cacheKey(),
                  icon);
        EXPECT_TRUE(dialog->m_UsedPasswords.Contains(both[row].toStdU16String()));
    }
}

TEST_F(GenerateTest, AfterTheWarningRowsAndStateStayAndTheNextPressStartsAfresh)
{
    // 200 collisions leave a digit unseen with a chance of about 10 * 0.9^200, below 1e-8.
    Set({.numerals = true, .length = "1", .quantity = "200"});
    Press();  // ten digits, then collisions up to 200
    EXPECT_EQ(Rows().size(), 10);
    EXPECT_EQ(dialog->m_Collisions, 200u);
    EXPECT_EQ(Warnings(), 1);

    // The quantity is one above the 200 collisions already counted: the press may begin, and its
    // first repeat makes 201 and ends it. The first two-digit password cannot match a one-digit
    // one, so at least an eleventh row appears.
    Set({.numerals = true, .length = "2", .quantity = "201"});
    Press();  // slot 0 again; every collision from here on reaches 201 at once
    EXPECT_GE(Rows().size(), 11);
    // No rows were cleared in this test, so the list and the set of used passwords must have the
    // same size.
    EXPECT_EQ(dialog->m_UsedPasswords.Size(), static_cast<std::size_t>(Rows().size()));
}

TEST_F(GenerateTest, WaitCursorStaysUntilTheWarningHasBeenClosed)
{
    Set({.dubious = true, .quantity = "2"});
    bool waitCursorDuringBox = false;
    // The shell calls this while the box counts as open, the one moment when the cursor under the
    // warning can be seen.
    shell.onMessageBox = [&] {
        // overrideCursor() is null when no override is set, so it is tested before its shape is
        // read.
        waitCursorDuringBox = QApplication::overrideCursor() &&
                              QApplication::overrideCursor()->shape() == Qt::WaitCursor;
    };
    Press();
    EXPECT_TRUE(waitCursorDuringBox);
    // Null means the stack of override cursors is empty: whatever the command pushed has been
    // popped again.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(GenerateTest, ValuesBeyondTheSpinsAreCappedInsideTheCommand)
{
    Set({.lower = true, .length = "500", .quantity = "3"});
    Press();
    for (const QString& row : Rows())
        EXPECT_EQ(row.size(), 99);
    // The box keeps what it shows until the user leaves it.
    EXPECT_EQ(dialog->control<QLineEdit>(IDC_LENGTH)->text(), "500");
}

// "many" cannot be read as a number, so the 2 from the first press is used again and the rows grow
// from 2 to 4.
TEST_F(GenerateTest, LettersInQuantityWarnOnceAndGenerateWithTheLastGoodValue)
{
    Set({.lower = true, .quantity = "2"});
    Press();
    ASSERT_EQ(Rows().size(), 2);
    Set({.lower = true, .quantity = "many"});
    Press();
    // An ASSERT, since the next line indexes the first box.
    ASSERT_EQ(shell.messageBoxes.size(), 1);
    EXPECT_EQ(shell.messageBoxes[0].text, "Enter an integer.");
    EXPECT_EQ(Rows().size(), 4);
}

// At position 2 vowels and consonants must alternate. Each character is compared with the one
// before it, and two of the same kind fail: "bad" would pass, "st" would not. The letter y counts
// as a vowel.
TEST_F(GenerateTest, TheLevelComesFromTheSlider)
{
    Set({.lower = true, .prononce = true, .length = "10", .quantity = "40"});
    dialog->control<CSliderCtrl>(IDC_PRONONCE_SLIDER)->SetPos(2);
    Press();
    const QString vowels = "eyuioa";
    for (const QString& row : Rows())
        for (int i = 1; i < row.size(); ++i)
            EXPECT_NE(vowels.contains(row[i]), vowels.contains(row[i - 1])) << row.toStdString();
}

}  // namespace
}  // namespace kw::test

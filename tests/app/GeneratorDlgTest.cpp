// SPDX-License-Identifier: MIT
// The window for a site's rules on its own, on the offscreen platform: a site or rules typed
// and what the window says of them at each keystroke, Generate, and the options it keeps.
#include "app/GeneratorDlg.h"
#include "platform/ui/Shell.h"
#include "res/ResourceIds.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace kw::test {
namespace {

// Each test calls Open first, since the controls exist only after Create. Type then sends
// keystrokes, and Text, Box and CanGenerate read what the dialog made of them. No button is needed
// between typing and reading, because the dialog judges its input as the text changes.
class GeneratorDlgTest : public ::testing::Test {
protected:
    void Open()
    {
        // These are the rules the site tests rely on: the range of 8 to 16 gives the length 16
        // expected there, and the other properties reappear as plain words.
        dialog.m_KnownSites.Add("example.com", {U"minlength: 8; maxlength: 16; required: digit; "
                                                U"required: [!#$%&*@^]; allowed: lower; "
                                                U"max-consecutive: 2;",
                                                false});
        dialog.PasswordsQuantity = 5;
        ASSERT_TRUE(dialog.Create());
        dialog.Window()->show();
        // Keyboard focus settles only in an active window, and the tests check the focus and type
        // into the boxes.
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.Window()));
    }
    QLineEdit* Box(int id) const { return dialog.control<QLineEdit>(id); }
    QString Text(int id) const { return dialog.control<QLabel>(id)->text(); }
    bool CanGenerate() const { return dialog.GetDlgItem(IDC_GEN_GENERATE)->isEnabled(); }
    // Key clicks are inserted into the text already in the box, so it is emptied first. The
    // characters arrive one by one, which means the dialog also meets each unfinished text: "13"
    // passes through "1".
    void Type(int id, const QString& text)
    {
        Box(id)->clear();
        QTest::keyClicks(Box(id), text);
    }

    CGeneratorDlg dialog;
};

// A subdomain finds the rules of its parent site, and the description names the site that matched,
// example.com, not the text typed.
TEST_F(GeneratorDlgTest, ASiteTypedShowsItsRulesInPlainWordsAndTheirStrength)
{
    Open();
    EXPECT_FALSE(CanGenerate());
    EXPECT_EQ(dialog.Window()->focusWidget(), Box(IDC_GEN_SITE));
    Type(IDC_GEN_SITE, QStringLiteral("secure.example.com"));
    EXPECT_EQ(Text(IDC_GEN_RULES),
              QStringLiteral("example.com: 8 to 16 characters; at least one digit and one of "
                             "!#$%&*@^; may also hold lower case letters; no more than 2 "
                             "identical characters in a row"));
    // Only the start is compared, so the strength figures that follow are left open here.
    EXPECT_TRUE(Text(IDC_GEN_STRENGTH).startsWith(QStringLiteral("Length 16. Each password: ")))
        << Text(IDC_GEN_STRENGTH).toStdString();
    EXPECT_TRUE(CanGenerate());
    // The length box is still empty; its placeholder shows the length that will be used, the
    // rules' maximum of 16.
    EXPECT_EQ(Box(IDC_GEN_LENGTH)->placeholderText(), QStringLiteral("16"));
}

// The messages count characters from 1. In "minlength: 8; required: digits" the first property
// with its semicolon and space takes 14 characters and "required: " ten more, so the unknown class
// starts at 25.
TEST_F(GeneratorDlgTest, RulesThatCannotBeUsedSayWhyAndWhereAndDisableGenerate)
{
    Open();
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("unknown.example"),
         QStringLiteral("unknown.example is not a known site: type its password rules instead.")},
        {QStringLiteral("minlength: 8; required: digits"),
         QStringLiteral("unknown class 'digits' (upper, lower, digit, special, ascii-printable, "
                        "unicode or a set in [ ]) (at character 25)")},
        {QStringLiteral("minlength: 20; maxlength: 10"),
         QStringLiteral("minlength is above maxlength 10 (at character 1)")},
    };
    // One dialog takes all three texts in turn, so each must replace the message of the one before
    // and leave the strength empty.
    for (const auto& [typed, said] : cases) {
        Type(IDC_GEN_SITE, typed);
        EXPECT_EQ(Text(IDC_GEN_RULES).toStdString(), said.toStdString());
        EXPECT_FALSE(CanGenerate()) << typed.toStdString();
        EXPECT_TRUE(Text(IDC_GEN_STRENGTH).isEmpty());
    }
    // A length outside the rules' range, then a floor no length reaches.
    Type(IDC_GEN_SITE, QStringLiteral("minlength: 8; maxlength: 12; allowed: digit"));
    // Checked before the length is typed, so that the refusal after it can only come from the 13.
    EXPECT_TRUE(CanGenerate());
    Type(IDC_GEN_LENGTH, QStringLiteral("13"));
    EXPECT_FALSE(CanGenerate());
    EXPECT_TRUE(Text(IDC_GEN_RULES).contains(QStringLiteral("the length 13 is outside")));
    Type(IDC_GEN_LENGTH, QStringLiteral("9"));
    // Ten equally likely digits give log2(10), about 3.32 bits a character, so nine of them give
    // 29.9.
    EXPECT_TRUE(Text(IDC_GEN_STRENGTH).startsWith(QStringLiteral("Length 9. Each password: 29.9")))
        << Text(IDC_GEN_STRENGTH).toStdString();
    // The floor chooses the length itself, although the length box still holds 9. The longest
    // password allowed, 12 digits, reaches 39.9 bits, so 50 is refused with that figure as the
    // best possible.
    Type(IDC_GEN_BITS, QStringLiteral("50"));
    EXPECT_FALSE(CanGenerate());
    EXPECT_TRUE(Text(IDC_GEN_RULES).contains(QStringLiteral("the best guessing floor is 39.9")))
        << Text(IDC_GEN_RULES).toStdString();
    // Nine digits give 29.9 bits and ten give 33.2, so 10 is the shortest length that reaches 33,
    // and it takes the place of the 9 in the length box.
    Type(IDC_GEN_BITS, QStringLiteral("33"));
    EXPECT_TRUE(Text(IDC_GEN_STRENGTH).startsWith(QStringLiteral("Length 10. ")));
}

// Two places with two letters make four passwords. The first press takes three, leaving one for
// the second, which also asks for three.
TEST_F(GeneratorDlgTest, GenerateMakesPasswordsThatMeetTheRulesUniqueInTheRun)
{
    Open();
    Type(IDC_GEN_SITE, QStringLiteral("minlength: 2; maxlength: 2; allowed: [ab]"));
    Type(IDC_GEN_QUANTITY, QStringLiteral("3"));
    QTest::keyClick(Box(IDC_GEN_SITE), Qt::Key_Return);  // Generate is the default button
    // Passwords() holds the results of the latest press only, so the first three are kept here
    // before the second press replaces them.
    QStringList first = dialog.Passwords();
    EXPECT_EQ(first.size(), 3);
    // Four passwords in all: the second press finds only one new, and says so.
    dialog.OnGenerate();
    QStringList all = first + dialog.Passwords();
    EXPECT_EQ(dialog.Passwords().size(), 1);
    EXPECT_TRUE(Text(IDC_GEN_STATUS).startsWith(QStringLiteral("Only 1 of 3")));
    all.sort();
    EXPECT_EQ(all, QStringList({"aa", "ab", "ba", "bb"}));
}

// The members are read after EndDialog and DestroyWindow, so they must hold the values without the
// controls. Closing through IDCANCEL keeps the options too.
TEST_F(GeneratorDlgTest, ClosingKeepsTheOptionsAsTyped)
{
    Open();
    Type(IDC_GEN_SITE, QStringLiteral("example.com"));
    Type(IDC_GEN_LENGTH, QStringLiteral("12"));
    Type(IDC_GEN_CLEAR_SECONDS, QStringLiteral("0"));
    dialog.EndDialog(IDCANCEL);
    dialog.DestroyWindow();
    EXPECT_EQ(dialog.SiteText, QStringLiteral("example.com"));
    EXPECT_EQ(dialog.LengthValue, 12);
    // Nothing was typed into the bits box in this test, and it comes back as 0.
    EXPECT_EQ(dialog.TargetBits, 0);
    EXPECT_EQ(dialog.ClearSeconds, 0);
}

}  // namespace
}  // namespace kw::test

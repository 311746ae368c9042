// SPDX-License-Identifier: MIT
// About on its own: template 100, the link to the maker's site (its font, cursor and click),
// and the ways it closes.
#include "dialogs/AboutDlg.h"
#include "controls/StaticLink.h"
#include "res/ResourceIds.h"
#include "tests/dialogs/TemplateCheck.h"
#include "tests/support/AccessibleName.h"
#include "tests/support/DoubleClick.h"
#include "tests/support/ModalScript.h"
#include "tests/support/ScriptedShell.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace kw::test {
namespace {

// Drives the dialog and its link as a user would, with simulated clicks and keys, and reads the
// outcome from a scripted shell that records the addresses opened. The fixture holds one shell and
// one dialog, and its tests call Open before they touch a control. The closing test is the
// exception: it runs short-lived dialogs through DoModal, each ended by a scripted step. The last
// test needs no dialog and puts a bare link on a plain widget.
const QString kLinkAddress = "https://brindlewick.example/keywr.php?source=keywr126";

class AboutDlgTest : public ::testing::Test {
protected:
    void Open()
    {
        ASSERT_TRUE(dialog.Create());
        dialog.Window()->show();
        dialog.Window()->activateWindow();
        // Focus and key checks need the active window: QApplication::focusWidget() is null while
        // no window of the program has the focus.
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.Window()));
    }
    CStaticLink* Link() const { return dialog.control<CStaticLink>(IDC_LINK); }

    // Members are built in this order and destroyed in reverse, so the shell is in place before
    // the dialog exists and outlives it.
    CScriptedShell shell;
    CAboutDlg dialog;
};

TEST_F(AboutDlgTest, WindowAndControlsFollowTemplate100)
{
    Open();
    ExpectFixedWindow(dialog, "About Keywright", 235, 55);
    // The order matters, since entries are matched to widgets by position. Entries with ID 0 are
    // checked for place and text only.
    const TExpectedControl expected[] = {
        {0, "", 11, 17, 20, 20},
        {0, "Keywright version 2.1", 40, 7, 136, 8},
        {IDOK, "OK", 178, 7, 50, 14},
        {IDC_LINK, "https://brindlewick.example", 57, 39, 101, 8},
    };
    const QList<QWidget*> created = ExpectControls(dialog, expected);
    // ExpectControls still returns what it found when the count is wrong, so the list can be empty
    // here, and created[0] would then be out of range.
    ASSERT_FALSE(created.isEmpty());
    auto* icon = qobject_cast<QLabel*>(created[0]);
    ASSERT_NE(icon, nullptr);
    EXPECT_FALSE(icon->pixmap().isNull()) << "the program's icon";
    // Drawn for the control's size (the icon is square), not stretched from another rendering.
    const QSize side(std::min(icon->width(), icon->height()),
                     std::min(icon->width(), icon->height()));
    // The device-independent size is the pixel size divided by the pixel ratio, so a 64-pixel
    // picture at ratio 2 counts as 32 and the check holds on dense screens.
    EXPECT_EQ(icon->pixmap().deviceIndependentSize().toSize(), side);
    EXPECT_EQ(AccessibleName(icon), "Keywright icon");
    EXPECT_TRUE(dialog.control<QPushButton>(IDOK)->isDefault());
    EXPECT_EQ(QApplication::focusWidget(), dialog.GetDlgItem(IDOK)) << "the first tab stop";
}

TEST_F(AboutDlgTest, LinkIsUnderlinedInTheDialogsFontAndShowsTheHandCursor)
{
    Open();
    ASSERT_NE(Link(), nullptr) << "control 1026 is a link";
    const QFont dialogFont = dialog.Window()->font();
    const QFont linkFont = Link()->font();
    EXPECT_TRUE(linkFont.underline());
    EXPECT_FALSE(dialogFont.underline()) << "only the link is underlined";
    EXPECT_EQ(linkFont.family(), dialogFont.family());
    EXPECT_EQ(linkFont.pointSizeF(), dialogFont.pointSizeF());
    EXPECT_EQ(linkFont.weight(), dialogFont.weight());

    // A widget without this attribute reports its parent's cursor, so the attribute shows that the
    // cursor below was set on the link itself.
    ASSERT_TRUE(Link()->testAttribute(Qt::WA_SetCursor));
    const QCursor cursor = Link()->cursor();
    EXPECT_EQ(cursor.shape(), Qt::BitmapCursor);
    EXPECT_EQ(cursor.pixmap().size(), QSize(32, 32));
    EXPECT_EQ(cursor.hotSpot(), QPoint(6, 0)) << "the fingertip";
    EXPECT_FALSE(dialog.GetDlgItem(IDOK)->testAttribute(Qt::WA_SetCursor))
        << "the rest of the dialog keeps the default cursor";
}

TEST_F(AboutDlgTest, LinkClickOpensTheMakersPageAndLeavesTheDialogOpen)
{
    Open();
    QTest::mouseClick(Link(), Qt::LeftButton);
    EXPECT_EQ(shell.opened, QList<QString>{kLinkAddress});
    EXPECT_TRUE(dialog.Window()->isVisible());
    QTest::mouseClick(Link(), Qt::RightButton);
    EXPECT_EQ(shell.opened.size(), 1) << "only the left button opens it";
    QTest::mouseClick(Link(), Qt::LeftButton);
    EXPECT_EQ(shell.opened, (QList<QString>{kLinkAddress, kLinkAddress}));
}

TEST_F(AboutDlgTest, LinkDoubleClickOpensThePageOnce)
{
    Open();
    // Qt delivers a double-click as press, release, double-click and release. Opening the page at
    // both releases would record two addresses instead of one.
    DoubleClickOnWindow(Link());
    EXPECT_EQ(shell.opened, QList<QString>{kLinkAddress});
}

TEST_F(AboutDlgTest, LinkIsReachedWithTabAndOpenedWithSpaceOrEnter)
{
    Open();
    QWidget* ok = dialog.GetDlgItem(IDOK);
    EXPECT_TRUE(ok->hasFocus()) << "OK has the focus when the dialog opens";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_TRUE(Link()->hasFocus());
    // Key_Return is the main key and Key_Enter the keypad one; Qt gives them different codes, so
    // both are tried. Three keys must give three entries.
    for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter})
        QTest::keyClick(Link(), key);
    EXPECT_EQ(shell.opened, (QList<QString>{kLinkAddress, kLinkAddress, kLinkAddress}));
    EXPECT_TRUE(dialog.Window()->isVisible()) << "Enter on the link does not press OK";
    QTest::keyClick(Link(), Qt::Key_A);
    EXPECT_EQ(shell.opened.size(), 3) << "other keys do nothing";

    QTest::keyClick(Link(), Qt::Key_Tab);
    EXPECT_TRUE(ok->hasFocus()) << "the tab order wraps round to OK";
}

TEST_F(AboutDlgTest, EnterEscapeAndTheCloseBoxEndIt)
{
    const std::pair<const char*, std::function<void(CAboutDlg&)>> ways[] = {
        {"Enter", [](CAboutDlg& d) { QTest::keyClick(d.Window(), Qt::Key_Return); }},
        {"Escape", [](CAboutDlg& d) { QTest::keyClick(d.Window(), Qt::Key_Escape); }},
        {"close box", [](CAboutDlg& d) { d.Window()->close(); }},
    };
    // Matched to the ways by index: Enter presses the default OK button, while Escape and the
    // close box both count as cancelling.
    const int results[] = {IDOK, IDCANCEL, IDCANCEL};
    for (std::size_t i = 0; i < std::size(ways); ++i) {
        const auto& [name, close] = ways[i];
        CAboutDlg about;
        // The script is set up before DoModal, which does not return until the dialog ends. The
        // lambda keeps its own copy of the closing function but refers to the dialog, so the
        // dialog is declared first.
        CModalScript script{[&, close = close](CDialog&) { close(about); }};
        EXPECT_EQ(about.DoModal(), results[i]) << name;
        EXPECT_EQ(script.Remaining(), 0u) << name;
    }
    EXPECT_TRUE(shell.opened.isEmpty());
}

// The link on its own: the text stands in for an empty target, and a second SetTarget makes
// the font again from the parent's current one.
TEST(StaticLinkTest, EmptyTargetOpensTheTextAndSetTargetFollowsTheParentsFont)
{
    CScriptedShell shell;
    QWidget parent;
    QFont parentFont("Sans", 11);
    parent.setFont(parentFont);
    // The parent owns the link and deletes it, so there is no delete here.
    auto* link = new CStaticLink(&parent);
    link->setText("https://brindlewick.example/own-text");
    link->resize(200, 20);
    EXPECT_FALSE(link->testAttribute(Qt::WA_SetCursor)) << "no link cursor: the default one";
    link->SetTarget("");
    QTest::mouseClick(link, Qt::LeftButton);
    EXPECT_EQ(shell.opened, QList<QString>{"https://brindlewick.example/own-text"});

    // The size goes from 11 to 14 between the two calls, so a font kept from the first SetTarget
    // would fail the check below.
    parentFont.setPointSize(14);
    parent.setFont(parentFont);
    link->SetTarget("https://brindlewick.example/b");
    EXPECT_EQ(link->font().pointSize(), 14);
    EXPECT_TRUE(link->font().underline());
    QTest::mouseClick(link, Qt::LeftButton);
    // The list still holds the address from the first click, so only the last entry is compared.
    EXPECT_EQ(shell.opened.back(), "https://brindlewick.example/b");
}

}  // namespace
}  // namespace kw::test

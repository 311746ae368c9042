// SPDX-License-Identifier: MIT
// The banner and the static link as a screen reader finds them: links, named, whose press
// action does what a left click does and nothing while the control is disabled.
#include "controls/Banner.h"
#include "controls/StaticLink.h"
#include "tests/support/ScriptedShell.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <gtest/gtest.h>

namespace kw::test {
namespace {

// Drives the two controls through Qt's accessibility interface alone, without sending a mouse
// event. Each test fetches the control's interface, checks its role and name, then presses it and
// reads back what reached m_Shell.opened. That list is not cleared within a test, so later
// expectations count the earlier presses too.
QAccessibleInterface* Face(QWidget* widget)
{
    return QAccessible::queryAccessibleInterface(widget);
}

// The face must not be null, so the tests assert that first. A failed assertion here returns from
// this helper only, and the test itself goes on.
void Press(QAccessibleInterface* face)
{
    ASSERT_NE(face->actionInterface(), nullptr);
    face->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

class LinkAccessibleTest : public ::testing::Test {
protected:
    // Declared before m_Parent and so destroyed after it: the controls, which m_Parent owns and
    // deletes, do not outlive the shell.
    CScriptedShell m_Shell;
    QWidget m_Parent;
};

TEST_F(LinkAccessibleTest, BannerIsALinkWhosePressOpensItsPageAndReportsTheClick)
{
    auto* banner = new CBanner(&m_Parent);
    int clicks = 0;
    banner->SetClickedHandler([&clicks] { ++clicks; });
    banner->SetTarget("https://brindlewick.example/?source=keywr126");
    QAccessibleInterface* face = Face(banner);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->role(), QAccessible::Link);
    EXPECT_EQ(face->text(QAccessible::Name), "https://brindlewick.example/?source=keywr126")
        << "unnamed, it is known by the page it opens";
    banner->setAccessibleName("Banner: the web site");
    EXPECT_EQ(face->text(QAccessible::Name), "Banner: the web site");
    ASSERT_NE(face->actionInterface(), nullptr);
    const QStringList actions = face->actionInterface()->actionNames();
    ASSERT_FALSE(actions.isEmpty());
    EXPECT_EQ(actions.front(), QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(actions.contains(QAccessibleActionInterface::setFocusAction()))
        << "Tab reaches it, so a reader may move the focus to it";

    Press(face);
    EXPECT_EQ(m_Shell.opened, QList<QString>{"https://brindlewick.example/?source=keywr126"});
    EXPECT_EQ(clicks, 1);

    // The interface fetched while the banner was enabled is used again, and both totals must stay
    // at the 1 left by the press above.
    banner->setEnabled(false);
    Press(face);
    EXPECT_EQ(m_Shell.opened.size(), 1) << "a disabled banner takes no press";
    EXPECT_EQ(clicks, 1);
}

TEST_F(LinkAccessibleTest, StaticLinkIsALinkNamedByItsTextWhosePressOpensItsTarget)
{
    auto* link = new CStaticLink(&m_Parent);
    link->setText("https://brindlewick.example");
    QAccessibleInterface* face = Face(link);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->role(), QAccessible::Link);
    EXPECT_EQ(face->text(QAccessible::Name), "https://brindlewick.example");

    Press(face);
    EXPECT_EQ(m_Shell.opened, QList<QString>{"https://brindlewick.example"})
        << "its own text, while it has no target";
    // The text stays as it was, so the second address can only come from the target, which wins
    // over the text once set.
    link->SetTarget("https://brindlewick.example/keywr.php?source=keywr126");
    Press(face);
    EXPECT_EQ(m_Shell.opened,
              (QList<QString>{"https://brindlewick.example",
                              "https://brindlewick.example/keywr.php?source=keywr126"}))
        << "one page a press";
}

}  // namespace
}  // namespace kw::test

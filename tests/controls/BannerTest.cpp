// SPDX-License-Identifier: MIT
// The banner as a link: its cursor, what a click stops, opens and reports, and the link font.
#include "controls/Banner.h"
#include "tests/controls/PictureFixture.h"
#include "tests/controls/ScriptedClock.h"
#include "tests/support/DoubleClick.h"
#include "tests/support/ScriptedShell.h"

#include "platform/ui/Resources.h"

#include <QTest>

namespace kw::test {
namespace {

// Tests the banner as a clickable link, with a scripted shell recording what is opened and a
// scripted clock driving the animation. A left click stops the animation on the frame shown, opens
// the target, or the window title when the target is empty, and calls the clicked handler, which
// the fixture counts. The picture built here has two one-pixel frames side by side, enough for an
// animation to be running when the click comes.
QByteArray TwoFrames()
{
    CGifBuilder gif(2, 1, kColours);
    Frame(gif, 50, 1, 0, 0, 1, 1, R);
    Frame(gif, 50, 1, 1, 0, 1, 1, G);
    gif.Trailer();
    return Bytes(gif);
}

class BannerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QFont font("Sans", 9);
        m_Parent.setFont(font);
        // The parent widget owns the banner and deletes it, so the fixture keeps a plain pointer.
        m_Banner = new CBanner(&m_Parent);
        m_Banner->SetClickedHandler([this] { ++m_Clicks; });
    }

    // Declared before the widgets, so it is constructed before them and outlives them.
    CScriptedShell m_Shell;
    QWidget m_Parent;
    CBanner* m_Banner = nullptr;
    int m_Clicks = 0;
};

TEST_F(BannerTest, ClickStopsTheAnimationOpensTheTargetAndReportsEachTime)
{
    ASSERT_TRUE(m_Banner->LoadImageData(TwoFrames()));
    auto clock = std::make_shared<CScriptedClock>(1);
    // The clock is handed over before Start(), so the animation runs on it from the beginning.
    m_Banner->SetAnimationClock(clock);
    m_Banner->SetTarget("https://brindlewick.example/keywr.html?source=keywr20");
    m_Banner->Start();
    ASSERT_TRUE(clock->AwaitHeld());
    ASSERT_TRUE(m_Banner->IsAnimating());
    // Taken while the animation runs, to be compared with the surface after the click.
    const QImage before = m_Banner->Surface();

    QTest::mouseClick(m_Banner, Qt::LeftButton);
    EXPECT_FALSE(m_Banner->IsAnimating());
    EXPECT_EQ(m_Banner->Surface(), before) << "stays on the frame that was showing";
    EXPECT_EQ(m_Shell.opened,
              QList<QString>{"https://brindlewick.example/keywr.html?source=keywr20"});
    EXPECT_EQ(m_Clicks, 1);

    QTest::mouseClick(m_Banner, Qt::RightButton);
    EXPECT_EQ(m_Clicks, 1) << "only the left button";
    QTest::mouseClick(m_Banner, Qt::LeftButton);
    EXPECT_EQ(m_Shell.opened.size(), 2) << "a second click opens the page again";
    EXPECT_EQ(m_Clicks, 2);
    EXPECT_FALSE(m_Banner->IsAnimating()) << "nothing restarts it";
}

TEST_F(BannerTest, DoubleClickOpensThePageOnce)
{
    // No picture is loaded, so the banner gets a size by hand for the mouse events to land in.
    m_Banner->resize(50, 10);
    m_Banner->SetTarget("https://brindlewick.example/keywr.html?source=keywr20");
    // Qt delivers a double click as press, release, double-click and release, so the second
    // release must not count as another click.
    DoubleClickEvents(m_Banner);
    EXPECT_EQ(m_Shell.opened,
              QList<QString>{"https://brindlewick.example/keywr.html?source=keywr20"});
    EXPECT_EQ(m_Clicks, 1);
}

TEST_F(BannerTest, EmptyTargetOpensTheWindowTextAndAnUnloadedBannerStillOpens)
{
    m_Banner->setWindowTitle("https://brindlewick.example/own-text");
    m_Banner->resize(50, 10);
    // The title was set beforehand, since with an empty target the click falls back on it.
    m_Banner->SetTarget({});
    QTest::mouseClick(m_Banner, Qt::LeftButton);
    EXPECT_EQ(m_Shell.opened, QList<QString>{"https://brindlewick.example/own-text"});
    EXPECT_EQ(m_Clicks, 1);
}

TEST_F(BannerTest, HandCursorOnlyOnceGivenAndSetTargetTwiceFollowsTheParentsFont)
{
    // Qt sets this attribute when a widget is given a cursor of its own; until then the parent's
    // cursor shows.
    EXPECT_FALSE(m_Banner->testAttribute(Qt::WA_SetCursor)) << "the default cursor at first";
    m_Banner->SetLinkCursor(LoadCursorResource(130));
    ASSERT_TRUE(m_Banner->testAttribute(Qt::WA_SetCursor));
    EXPECT_EQ(m_Banner->cursor().shape(), Qt::BitmapCursor);
    EXPECT_EQ(m_Banner->cursor().hotSpot(), QPoint(6, 0));
    EXPECT_EQ(m_Banner->cursor().pixmap().size(), QSize(32, 32));

    m_Banner->SetTarget("https://brindlewick.example/a");
    EXPECT_TRUE(m_Banner->font().underline());
    EXPECT_EQ(m_Banner->font().pointSize(), 9);
    // Changing the parent's font between the two calls tells a fresh font from a kept one: a copy
    // from the first call would still measure 9 points.
    m_Parent.setFont(QFont("Sans", 12));
    m_Banner->SetTarget("https://brindlewick.example/b");
    EXPECT_TRUE(m_Banner->font().underline());
    EXPECT_EQ(m_Banner->font().pointSize(), 12) << "made from the parent's current font";
    EXPECT_EQ(m_Banner->Target(), "https://brindlewick.example/b");
}

}  // namespace
}  // namespace kw::test

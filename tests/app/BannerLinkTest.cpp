// SPDX-License-Identifier: MIT
// The banners as the dialogs wire them: the main dialog's picture, target and tool tip, the test
// dialog's target, the click that records BannerClicked for this and later runs, and an
// animation's background inside the black-on-white dialog.
#include "tests/app/ListFixture.h"
#include "tests/controls/PictureFixture.h"
#include "tests/controls/ScriptedClock.h"
#include "tests/support/DoubleClick.h"
#include "tests/support/ModalScript.h"

#include "controls/Banner.h"

#include <QApplication>
#include <QToolTip>

#include <memory>
#include <string>
#include <vector>

namespace kw::test {
namespace {

// Opens the main and test dialogs and checks their banners through clicks, keys, tool tips and
// drawn pixels. Clicks go to a recording shell, whose list of opened addresses shows both the
// target and the number of openings, and they set BannerClicked in the shared settings. The
// animation test replaces the picture with a small built GIF and steps it with a scripted clock,
// so that it does not depend on real time.
const QString kTip = "Visit Keywright's Homepage. Click Here!";

TEST_F(MainDialogTest, MainBannerShowsPicture135WithTheHandAndItsTip)
{
    auto dialog = Open();
    auto* banner = dialog->control<CBanner>(IDC_BANNER);
    ASSERT_NE(banner, nullptr) << "control 1001 is a banner";
    EXPECT_EQ(banner->Surface().size(), QSize(468, 60)) << "the banner picture was drawn";
    EXPECT_FALSE(banner->IsAnimating()) << "one frame: no worker";
    EXPECT_EQ(banner->Target(), "https://brindlewick.example/keywr.html?source=keywr20");
    EXPECT_EQ(banner->cursor().hotSpot(), QPoint(6, 0));
    EXPECT_TRUE(banner->font().underline());
    EXPECT_EQ(banner->toolTip(), kTip);
    // Qt shows tool tips only in active windows unless the window has this attribute; the next
    // test checks the effect.
    EXPECT_TRUE(dialog->Window()->testAttribute(Qt::WA_AlwaysShowToolTips));
}

TEST_F(MainDialogTest, BannerTipShowsWhileAnotherWindowIsActive)
{
    auto dialog = Open();
    QWidget other;
    other.show();
    other.activateWindow();
    // Without this wait the dialog might still be active, and the tip would then appear whether or
    // not the attribute worked.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    ASSERT_FALSE(dialog->Window()->isActiveWindow());
    QWidget* banner = dialog->GetDlgItem(IDC_BANNER);
    QTest::mouseMove(banner, banner->rect().center());
    // A second position one pixel away gives the banner a real movement even if the pointer
    // already rested at its centre.
    QTest::mouseMove(banner, banner->rect().center() + QPoint(1, 1));
    // The tip appears after a delay, so the check is repeated for up to five seconds instead of
    // being made once.
    QTRY_VERIFY_WITH_TIMEOUT(QToolTip::isVisible(), 5000);
    EXPECT_EQ(QToolTip::text(), kTip);
    // The tool tip is shared by the whole application, so it is hidden here to keep it out of
    // later tests.
    QToolTip::hideText();
}

TEST_F(MainDialogTest, MainBannerClickOpensItsPageAndRecordsTheClickForLaterRuns)
{
    auto dialog = Open();
    // Starting from 0 is what makes the later 1 attributable to the click.
    ASSERT_EQ(theSettings.ReadBannerClicked(), 0);
    QTest::mouseClick(dialog->GetDlgItem(IDC_BANNER), Qt::LeftButton);
    EXPECT_EQ(shell.opened,
              QList<QString>{"https://brindlewick.example/keywr.html?source=keywr20"});
    EXPECT_EQ(theSettings.ReadBannerClicked(), 1);
    CloseAndSave(*dialog);

    // Load overwrites the member with the stored value or the default 0, so a click that had not
    // been saved would read 0 here.
    LoadSettings();
    EXPECT_EQ(theSettings.ReadBannerClicked(), 1) << "kept for the next run";
}

// A double click carries two presses, and a banner that opened its page for each would leave two
// entries in the list.
TEST_F(MainDialogTest, MainBannerDoubleClickOpensItsPageOnce)
{
    auto dialog = Open();
    DoubleClickOnWindow(dialog->GetDlgItem(IDC_BANNER));
    EXPECT_EQ(shell.opened,
              QList<QString>{"https://brindlewick.example/keywr.html?source=keywr20"});
}

// The dialog's palette is white; the picture's background is the desktop's button face all
// the same: where the surface starts and where disposal 2 restores.
TEST_F(MainDialogTest, AnimatedBannerClearsToTheDesktopsButtonFace)
{
    const CButtonFaceScope face;
    auto dialog = Open();
    auto* banner = dialog->control<CBanner>(IDC_BANNER);
    ASSERT_NE(banner, nullptr);
    // Confirms that the dialog's own button colour is white, so that a face-coloured pixel below
    // cannot have come from the palette.
    ASSERT_EQ(banner->palette().color(QPalette::Button), QColor(Qt::white));

    // The left pixel, disposed of with method 2, then the right one.
    CGifBuilder gif(2, 1, kColours);
    Frame(gif, 10, 2, 0, 0, 1, 1, R);
    Frame(gif, 10, 1, 1, 0, 1, 1, B).Trailer();
    ASSERT_TRUE(banner->LoadImageData(Bytes(gif)));
    // Each letter is one pixel of the two-pixel surface, F being the button face. Nothing has been
    // drawn yet, so both are F.
    EXPECT_EQ(Grid(banner->Surface()), std::vector<std::string>{"FF"}) << "the first fill";

    std::vector<QImage> shots;
    // The callback copies the surface as the animation runs, giving one picture for each step
    // checked below.
    auto clock = std::make_shared<CScriptedClock>(
        1, [banner, &shots] { shots.push_back(banner->Surface()); });
    banner->SetAnimationClock(clock);
    banner->Start();
    ASSERT_TRUE(clock->AwaitHeld());
    // The animation is stopped before the pictures are read, so the callback cannot add to the
    // vector meanwhile.
    banner->StopAnimation();
    ASSERT_EQ(shots.size(), 2U);
    // The first frame paints the left pixel red and leaves the right one as filled.
    EXPECT_EQ(Grid(shots[0]), std::vector<std::string>{"RF"});
    // The left pixel goes back to the face colour before the second frame paints the right one
    // blue. Without the disposal this would be "RB".
    EXPECT_EQ(Grid(shots[1]), std::vector<std::string>{"FB"}) << "after disposal 2";
}

TEST_F(MainDialogTest, BannerIsReachedWithTheKeyboardAndOpenedWithSpace)
{
    auto dialog = Open();
    QWidget* banner = dialog->GetDlgItem(IDC_BANNER);
    // The starting focus is kept to show that the banner can be reached by key without taking the
    // focus at opening.
    QWidget* start = QApplication::focusWidget();
    ASSERT_NE(start, nullptr);
    ASSERT_NE(start, banner) << "the banner never takes the focus when the dialog opens";
    // Backwards from the first control, round the tab order, to the banner.
    for (int i = 0; i < 40 && !banner->hasFocus(); ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    ASSERT_TRUE(banner->hasFocus()) << "Tab reaches the banner";
    QTest::keyClick(banner, Qt::Key_Space);
    EXPECT_EQ(shell.opened,
              QList<QString>{"https://brindlewick.example/keywr.html?source=keywr20"});
    EXPECT_EQ(theSettings.ReadBannerClicked(), 1);
}

TEST_F(ListTest, TestDialogBannerOpensItsOwnPageAndRecordsTheClick)
{
    AddNumberedRows(1);
    // The test dialog works on a selected password, so a row has to be selected before OnTest.
    Select({0});
    // The script must exist before OnTest, which does not return until the modal dialog closes. It
    // does its checks inside the dialog and ends it with OnCancel.
    CModalScript script{[&](CDialog& test) {
        auto* banner = test.control<CBanner>(IDC_BANNER);
        ASSERT_NE(banner, nullptr);
        EXPECT_EQ(banner->Surface().size(), QSize(468, 60));
        EXPECT_EQ(banner->cursor().hotSpot(), QPoint(6, 0));
        QTest::mouseClick(banner, Qt::LeftButton);
        EXPECT_TRUE(test.Window()->isVisible());
        test.OnCancel();
    }};
    dialog->OnTest();
    // Zero left over proves that the dialog opened and the script ran; otherwise its checks could
    // be skipped unnoticed.
    EXPECT_EQ(script.Remaining(), 0u);
    // This banner has its own address, unlike the main dialog's, yet both record the click in the
    // same setting.
    EXPECT_EQ(shell.opened, QList<QString>{"https://brindlewick.example/?source=keywr126"});
    EXPECT_EQ(theSettings.ReadBannerClicked(), 1);
}

}  // namespace
}  // namespace kw::test

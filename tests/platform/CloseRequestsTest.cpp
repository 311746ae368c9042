// SPDX-License-Identifier: MIT
// Termination signals and the session's end, turned into a close of the main window.
#include "platform/ui/CloseRequests.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Menu.h"
#include "platform/ui/Shell.h"
#include "tests/platform/OkDialogTemplate.h"

#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <gtest/gtest.h>

namespace kw {
namespace {

constexpr TMenuItem kItems[] = {{11, u"&Copy"}, {12, u"&Test"}};
constexpr TMenuPopup kPopups[] = {{u"_POPUP_", kItems}};
constexpr TMenuTemplate kMenu{502, kPopups};

TEST(CloseRequests, EachSignalBecomesOneRequestOnTheUserInterfaceThread)
{
    for (int signal : CCloseRequests::kSignals) {
        int requests = 0;
        const CCloseRequests closeRequests([&requests] { ++requests; });
        ASSERT_EQ(raise(signal), 0);
        EXPECT_EQ(requests, 0) << "the handler itself must not do the work";
        EXPECT_TRUE(QTest::qWaitFor([&] { return requests > 0; }, 2000)) << signal;
        QTest::qWait(20);
        EXPECT_EQ(requests, 1) << signal;
    }
}

TEST(CloseRequests, LeavingRestoresTheHandlersThatWereThere)
{
    struct sigaction before = {};
    sigaction(SIGHUP, nullptr, &before);
    {
        const CCloseRequests requests([] {});
        struct sigaction during = {};
        sigaction(SIGHUP, nullptr, &during);
        EXPECT_NE(during.sa_handler, before.sa_handler);
    }
    struct sigaction after = {};
    sigaction(SIGHUP, nullptr, &after);
    EXPECT_EQ(after.sa_handler, before.sa_handler);
}

// A second signal while the first close has not been handled (the user interface is busy or
// stuck) ends the program with that signal's status.
TEST(CloseRequestsDeathTest, SecondSignalDuringTheCloseEndsTheProgramAtOnce)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (auto [first, second] : {std::pair{SIGTERM, SIGTERM}, {SIGHUP, SIGINT}}) {
        EXPECT_EXIT(
            {
                const CCloseRequests requests([] {});
                raise(first);
                raise(second);
                std::_Exit(0);
            },
            testing::KilledBySignal(second), "")
            << first << " then " << second;
    }
}

TEST(CloseRequestsDeathTest, SignalAfterASessionCloseEndsTheProgramAtOnce)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            CCloseRequests requests([] {});
            requests.Request();  // what the session manager's commit request does
            raise(SIGTERM);
            std::_Exit(0);
        },
        testing::KilledBySignal(SIGTERM), "");
}

TEST(CloseAsCloseBox, ClosesAModalDialogThroughItsOwnCancel)
{
    CDialog dialog(kOkDialogTemplate);
    QTimer::singleShot(0, [&dialog] { CloseAsCloseBox(dialog.Window()); });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

TEST(CloseAsCloseBox, CancelsTheBoxesAboveTheWindowFirst)
{
    CDialog dialog(kOkDialogTemplate);
    int innerResult = -1;
    QTimer::singleShot(0, [&] {
        // A box opened from a handler, with its own modal loop inside the window's.
        QDialog box(dialog.Window());
        QTimer::singleShot(0, [&dialog] { CloseAsCloseBox(dialog.Window()); });
        innerResult = box.exec();
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(innerResult, QDialog::Rejected);
}

// A context menu open over the window: it goes with the window, and what it offered can no longer
// be chosen.
TEST(CloseAsCloseBox, DismissesAnOpenPopupMenuFirst)
{
    CDialog dialog(kOkDialogTemplate);
    int chosen = -1;
    bool menuOpenAfterClose = false;
    QTimer later;  // the user, a moment after the close, choosing "&Test" if the menu is still up
    later.setSingleShot(true);
    QObject::connect(&later, &QTimer::timeout, [&menuOpenAfterClose] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        menuOpenAfterClose = menu != nullptr;
        if (!menu)
            return;
        menu->setActiveAction(menu->actions().at(1));
        QTest::keyClick(menu, Qt::Key_Return);
    });
    QTimer::singleShot(0, [&] {
        QTimer::singleShot(0, [&] {
            ASSERT_NE(QApplication::activePopupWidget(), nullptr);
            CloseAsCloseBox(dialog.Window());
            later.start(200);
        });
        const std::unique_ptr<CPopupMenu> popup = LoadPopupMenu(kMenu, 0);
        chosen = popup->TrackPopupMenu(dialog.Window()->mapToGlobal(QPoint(5, 5)), dialog.Window());
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_TRUE(QTest::qWaitFor([&later] { return !later.isActive(); }, 1000));
    EXPECT_FALSE(menuOpenAfterClose);
    EXPECT_EQ(chosen, 0) << "the command of a menu dismissed by the close";
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

}  // namespace
}  // namespace kw

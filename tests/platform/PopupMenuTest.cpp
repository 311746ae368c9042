// SPDX-License-Identifier: MIT
// Popup menus from data: the desktop menu they become, and the desktop shell showing one.
#include "platform/ui/Menu.h"
#include "platform/ui/Shell.h"

#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

namespace kw {
namespace {

// Builds a popup from constant tables, checks the QMenu made from it, then runs it modally and
// answers it from a timer. Both tests share the tables, where a null text marks a separator and an
// item's number is what choosing it returns.
constexpr TMenuItem kItems[] = {{11, u"&First"}, {0, nullptr}, {12, u"&Second"}};
constexpr TMenuPopup kPopups[] = {{u"_POPUP_", kItems}};
constexpr TMenuTemplate kMenu{500, kPopups};

TEST(PopupMenu, DesktopMenuHoldsTheItemsInOrderWithTheDefaultInBold)
{
    // The template holds one popup, so index 1 is just past the end.
    ASSERT_EQ(LoadPopupMenu(kMenu, 1), nullptr);
    const std::unique_ptr<CPopupMenu> popup = LoadPopupMenu(kMenu, 0);
    ASSERT_NE(popup, nullptr);
    // 0 is the separator's number and also what GetDefaultItem returns when no default is set.
    EXPECT_FALSE(popup->SetDefaultItem(0)) << "a separator is no item";
    EXPECT_FALSE(popup->SetDefaultItem(13));
    EXPECT_EQ(popup->GetDefaultItem(), 0);
    EXPECT_TRUE(popup->SetDefaultItem(12));

    // Without a parent, the unique_ptr is the menu's only owner.
    const std::unique_ptr<QMenu> menu = CreateDesktopMenu(*popup, nullptr);
    const QList<QAction*> actions = menu->actions();
    ASSERT_EQ(actions.size(), 3);
    EXPECT_EQ(actions[0]->text(), "&First");
    EXPECT_EQ(actions[0]->data().toInt(), 11);
    EXPECT_TRUE(actions[1]->isSeparator());
    EXPECT_EQ(actions[2]->text(), "&Second");
    EXPECT_EQ(menu->defaultAction(), actions[2]);
    EXPECT_TRUE(actions[2]->font().bold());
    EXPECT_FALSE(actions[0]->font().bold());
    for (QAction* action : actions) {
        EXPECT_TRUE(action->isEnabled());
        EXPECT_FALSE(action->isCheckable());
    }
}

TEST(PopupMenu, DesktopShellShowsItAtThePositionAndReturnsTheChoice)
{
    QWidget owner;
    owner.show();
    const std::unique_ptr<CPopupMenu> popup = LoadPopupMenu(kMenu, 0);
    const QPoint at(120, 90);
    // 12 chooses the second item; 0 stands for closing the menu without a choice.
    for (const int choice : {12, 0}) {
        QPoint shownAt;
        // Queued first because TrackPopupMenu returns only once the menu has closed: the timer
        // fires while it waits, and shownAt is filled before it is compared.
        QTimer::singleShot(0, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(menu, nullptr);
            shownAt = menu->pos();
            if (choice == 0) {
                menu->close();  // dismissed
                return;
            }
            // The item is found by its number, then made active so that Return triggers it.
            for (QAction* action : menu->actions())
                if (action->data().toInt() == choice)
                    menu->setActiveAction(action);
            QTest::keyClick(menu, Qt::Key_Return);
        });
        EXPECT_EQ(popup->TrackPopupMenu(at, &owner), choice);
        EXPECT_EQ(shownAt, at);
    }
}

}  // namespace
}  // namespace kw

// SPDX-License-Identifier: MIT
#include "platform/ui/Menu.h"

#include "platform/core/Translation.h"
#include "platform/ui/Shell.h"

#include <QMenu>

namespace kw {

// Marks a popup's default command, hands the popup to the shell, picks a popup out of a menu
// template and builds a QMenu from one. A CPopupMenu refers to the template's popup without
// copying it, so that popup must outlive it. CreateDesktopMenu reads the default while it adds the
// items, so the default must be set before.
bool CPopupMenu::SetDefaultItem(int command)
{
    for (const TMenuItem& item : m_Popup.items) {
        if (item.command != 0 && item.command == command) {
            m_Default = command;
            return true;
        }
    }
    return false;
}

int CPopupMenu::TrackPopupMenu(const QPoint& position, QWidget* owner) const
{
    return Shell().TrackPopupMenu(owner, *this, position);
}

std::unique_ptr<CPopupMenu> LoadPopupMenu(const TMenuTemplate& menu, int position)
{
    // With two popups, positions 0 and 1 load and position 2 gives nullptr.
    if (position < 0 || static_cast<std::size_t>(position) >= menu.popups.size())
        return nullptr;
    return std::make_unique<CPopupMenu>(menu.popups[static_cast<std::size_t>(position)]);
}

std::unique_ptr<QMenu> CreateDesktopMenu(const CPopupMenu& popup, QWidget* parent)
{
    auto menu = std::make_unique<QMenu>(parent);
    for (const TMenuItem& item : popup.Items()) {
        if (item.command == 0) {
            menu->addSeparator();
            continue;
        }
        QAction* action = menu->addAction(Translate("Menu", item.text));
        action->setData(item.command);
        // Separators were passed over above, so a default of 0 matches no item here.
        if (item.command == popup.GetDefaultItem()) {
            // Styles differ in how they mark the default item; bold is asked for outright.
            menu->setDefaultAction(action);
            QFont bold = menu->font();
            bold.setBold(true);
            action->setFont(bold);
        }
    }
    return menu;
}

}  // namespace kw

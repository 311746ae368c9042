// SPDX-License-Identifier: MIT
#pragma once
// Menus as data, and popup menus shown through the shell.

#include <QPoint>
#include <memory>
#include <span>

class QMenu;
class QWidget;

namespace kw {

// One item: a command with its text, or a separator (command 0, no text).
struct TMenuItem {
    int command;
    const char16_t* text;
};

struct TMenuPopup {
    const char16_t* text;  // the popup's own title; a context menu never shows it
    std::span<const TMenuItem> items;
};

struct TMenuTemplate {
    int id;
    std::span<const TMenuPopup> popups;
};

// One popup of a menu, loaded for one showing.
class CPopupMenu {
public:
    explicit CPopupMenu(const TMenuPopup& popup) : m_Popup(popup) {}

    std::span<const TMenuItem> Items() const { return m_Popup.items; }
    // Marks the item with this command as the default, shown in bold; false when no item has it.
    bool SetDefaultItem(int command);
    // The command of the default item, or 0 when there is none.
    int GetDefaultItem() const { return m_Default; }

    // Shows the popup with its top-left corner at the position (screen coordinates), owned by
    // the owner's window, and waits for the user; returns the command chosen, 0 when dismissed.
    int TrackPopupMenu(const QPoint& position, QWidget* owner) const;

private:
    const TMenuPopup& m_Popup;
    int m_Default = 0;
};

// The popup at a position of a menu (as a submenu is taken by position); nullptr when none.
std::unique_ptr<CPopupMenu> LoadPopupMenu(const TMenuTemplate& menu, int position);

// The desktop menu for a popup: its items in order, each carrying its command, the default
// item bold. The desktop shell shows it.
std::unique_ptr<QMenu> CreateDesktopMenu(const CPopupMenu& popup, QWidget* parent);

}  // namespace kw

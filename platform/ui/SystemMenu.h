// SPDX-License-Identifier: MIT
#pragma once
#include <QMenu>
#include <functional>

namespace kw {

// Window commands of the system menu.
enum SystemCommand : unsigned { SC_MINIMIZE = 0xF020, SC_CLOSE = 0xF060 };

// The window menu the dialog offers itself: window managers own the title bar's menu, so it
// opens from a right click on the dialog's free area and from Alt+Space. Each item carries
// its command; choosing one hands the command to the dialog.
class CSystemMenu {
public:
    CSystemMenu(QWidget* owner, std::function<void(unsigned)> onCommand);
    void AppendSeparator();
    void AppendItem(unsigned command, const QString& text);
    QMenu& Menu() { return m_Menu; }
    // Commands of the items in order; 0 stands for a separator.
    QList<unsigned> Commands() const;

private:
    QMenu m_Menu;
    std::function<void(unsigned)> m_OnCommand;
};

}  // namespace kw

// SPDX-License-Identifier: MIT
#include "platform/ui/SystemMenu.h"

namespace kw {

// Builds a menu whose items report their command number through one callback. The menu is a member
// here and also a child of owner, so this object must be destroyed before owner, which would
// otherwise delete the menu itself.
CSystemMenu::CSystemMenu(QWidget* owner, std::function<void(unsigned)> onCommand)
    : m_Menu(owner)
    , m_OnCommand(std::move(onCommand))
{}

void CSystemMenu::AppendSeparator()
{
    m_Menu.addSeparator();
}

void CSystemMenu::AppendItem(unsigned command, const QString& text)
{
    QAction* action = m_Menu.addAction(text);
    // The number is kept on the action for Commands to read back, while the callback uses its own
    // captured copy.
    action->setData(command);
    QObject::connect(action, &QAction::triggered, &m_Menu,
                     [this, command] { m_OnCommand(command); });
}

QList<unsigned> CSystemMenu::Commands() const
{
    QList<unsigned> commands;
    for (const QAction* action : m_Menu.actions())
        commands.push_back(action->isSeparator() ? 0u : action->data().toUInt());
    return commands;
}

}  // namespace kw

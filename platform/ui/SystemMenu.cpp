#include "SystemMenu.h"

namespace kw {

CSystemMenu::CSystemMenu(QWidget* owner, std::function<void(unsigned)> onCommand)
    : m_menu(owner), m_onCommand(std::move(onCommand))
{
}

void CSystemMenu::AppendSeparator() { m_menu.addSeparator(); }

void CSystemMenu::AppendItem(unsigned command, const QString& text)
{
    QAction* action = m_menu.addAction(text);
    action->setData(command);
    QObject::connect(action, &QAction::triggered, &m_menu, [this, command] { m_onCommand(command); });
}

QList<unsigned> CSystemMenu::Commands() const
{
    QList<unsigned> commands;
    for (const QAction* action : m_menu.actions())
        commands.push_back(action->isSeparator() ? 0u : action->data().toUInt());
    return commands;
}

}  // namespace kw

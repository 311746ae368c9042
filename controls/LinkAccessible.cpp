// SPDX-License-Identifier: MIT
#include "controls/LinkAccessible.h"

#include "platform/ui/Accessibility.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace kw {
namespace {

// The control is looked up at each call rather than held: a screen reader may still ask while
// the widget is being destroyed, when what is left of it is no longer a link.
class CLinkAccessible final : public QAccessibleWidget {
public:
    explicit CLinkAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Link) {}

    QString text(QAccessible::Text kind) const override
    {
        QString text = QAccessibleWidget::text(kind);
        if (kind == QAccessible::Name && text.isEmpty()) {
            if (const ILinkActivation* link = Link())
                text = link->LinkText();
        }
        return text;
    }

    // Press first: readers take the first action as the one a link is for.
    QStringList actionNames() const override
    {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& name) override
    {
        if (name != pressAction()) {
            QAccessibleWidget::doAction(name);
            return;
        }
        // A disabled control takes no click, so no press either.
        ILinkActivation* link = Link();
        if (link && widget()->isEnabled())
            link->Activate();
    }

private:
    ILinkActivation* Link() const { return dynamic_cast<ILinkActivation*>(widget()); }
};

// Asked for every object, under each class name of its ancestry in turn: the object itself
// decides.
QAccessibleInterface* LinkFactory(const QString&, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    return widget && dynamic_cast<ILinkActivation*>(object) ? new CLinkAccessible(widget) : nullptr;
}

}  // namespace

void InstallLinkAccessibility()
{
    InstallAccessibleFactory(&LinkFactory);
}

}  // namespace kw

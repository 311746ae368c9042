// SPDX-License-Identifier: MIT
#include "platform/ui/Accessibility.h"

#include "platform/ui/SpinButtonCtrl.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>

namespace kw {

void ApplyAccessibleTexts(const TDialogTemplate& tpl, std::span<QWidget* const> widgets)
{
    const std::span<const TControlTemplate> controls = tpl.controls;
    for (std::size_t i = 1; i < controls.size() && i < widgets.size(); ++i) {
        if (controls[i - 1].kind == ControlKind::Label && controls[i].kind == ControlKind::Edit) {
            if (auto* label = qobject_cast<QLabel*>(widgets[i - 1]))
                label->setBuddy(widgets[i]);
        }
    }
    for (const TAccessibleText& entry : tpl.accessibleTexts) {
        for (std::size_t i = 0; i < controls.size() && i < widgets.size(); ++i) {
            if (controls[i].id != entry.id)
                continue;
            widgets[i]->setAccessibleName(QString::fromUtf16(entry.name));
            if (entry.description)
                widgets[i]->setAccessibleDescription(QString::fromUtf16(entry.description));
        }
    }
    for (QWidget* widget : widgets) {
        auto* spin = qobject_cast<CSpinButtonCtrl*>(widget);
        if (!spin || !spin->accessibleName().isEmpty() || !spin->GetBuddy())
            continue;
        QString box = AccessibleName(spin->GetBuddy());
        if (box.endsWith(u':'))
            box.chop(1);
        if (!box.isEmpty())
            spin->setAccessibleName(QStringLiteral("%1 arrows").arg(box));
    }
}

QString AccessibleName(QWidget* widget)
{
    QAccessibleInterface* face = widget ? QAccessible::queryAccessibleInterface(widget) : nullptr;
    return face ? face->text(QAccessible::Name) : QString();
}

}  // namespace kw

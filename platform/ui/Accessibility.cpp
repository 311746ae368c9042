// SPDX-License-Identifier: MIT
#include "platform/ui/Accessibility.h"

#include "platform/core/Translation.h"
#include "platform/ui/SpinButtonCtrl.h"
#include "platform/ui/TextRoom.h"

#include <QLabel>
#include <QLineEdit>
#include <algorithm>
#include <set>
#include <vector>

namespace kw {

void ApplyAccessibleTexts(const TDialogTemplate& tpl, std::span<QWidget* const> widgets)
{
    const std::span<const TControlTemplate> controls = tpl.controls;
    const std::size_t count = std::min(controls.size(), widgets.size());
    // The name each box is known by: its label's text, unless the table names it. Worked out
    // here rather than asked of Qt's accessibility, which start-up need not wake.
    std::vector<QString> boxNames(count);
    for (std::size_t i = 1; i < count; ++i) {
        if (controls[i - 1].kind == ControlKind::Label && controls[i].kind == ControlKind::Edit) {
            if (auto* label = qobject_cast<QLabel*>(widgets[i - 1])) {
                label->setBuddy(widgets[i]);
                boxNames[i] = WithoutMnemonic(label->text());
            }
        }
    }
    for (const TAccessibleText& entry : tpl.accessibleTexts) {
        for (std::size_t i = 0; i < count; ++i) {
            if (controls[i].id != entry.id)
                continue;
            boxNames[i] = Translate(tpl.textContext, entry.name);
            widgets[i]->setAccessibleName(boxNames[i]);
            if (entry.description)
                widgets[i]->setAccessibleDescription(Translate(tpl.textContext, entry.description));
        }
    }
    for (std::size_t i = 1; i < count; ++i) {
        auto* spin = qobject_cast<CSpinButtonCtrl*>(widgets[i]);
        if (!spin || !spin->accessibleName().isEmpty() || spin->GetBuddy() != widgets[i - 1])
            continue;
        QString box = boxNames[i - 1];
        if (box.endsWith(u':'))
            box.chop(1);
        // French puts a space before the colon.
        box = box.trimmed();
        if (!box.isEmpty()) {
            //: accessible name of a box's spin buttons: %1 the box's name
            spin->setAccessibleName(Translate("Dialog", "%1 arrows").arg(box));
        }
    }
}

void InstallAccessibleFactory(QAccessible::InterfaceFactory factory)
{
    static std::set<QAccessible::InterfaceFactory> installed;
    if (installed.insert(factory).second)
        QAccessible::installFactory(factory);
}

}  // namespace kw

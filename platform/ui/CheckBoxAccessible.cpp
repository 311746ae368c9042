// SPDX-License-Identifier: MIT
#include "platform/ui/CheckBoxAccessible.h"

#include "platform/ui/Accessibility.h"
#include "platform/ui/TextRoom.h"

#include <QAccessibleWidget>
#include <QCheckBox>
#include <QKeySequence>

namespace kw {
namespace {

// Describes a check box to assistive technology through Qt's accessibility interface. Once
// InstallCheckBoxAccessibility has registered the factory, Qt calls it with an object and gets
// this adapter for a check box. The adapter keeps no state of its own: each query reads the live
// widget, and whatever is not particular to a check box goes to QAccessibleWidget.
class CCheckBoxAccessible final : public QAccessibleWidget {
public:
    explicit CCheckBoxAccessible(QCheckBox* box) : QAccessibleWidget(box, QAccessible::CheckBox) {}

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = Box()->checkState() == Qt::Checked;
        state.checkStateMixed = Box()->checkState() == Qt::PartiallyChecked;
        state.pressed = Box()->isDown();
        return state;
    }

    QString text(QAccessible::Text kind) const override
    {
        // An accessible name set on the widget wins; otherwise the caption serves, so "&Sound" is
        // read as "Sound".
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty())
            return WithoutMnemonic(Box()->text());
        if (kind == QAccessible::Accelerator)
            return Mnemonic();
        return QAccessibleWidget::text(kind);
    }

    QStringList actionNames() const override
    {
        return QStringList{toggleAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& name) override
    {
        if (name != toggleAction()) {
            QAccessibleWidget::doAction(name);
            return;
        }
        if (Box()->isEnabled())
            Box()->click();
    }

    QStringList keyBindingsForAction(const QString& name) const override
    {
        if (name != toggleAction())
            return QAccessibleWidget::keyBindingsForAction(name);
        const QString key = Mnemonic();
        return key.isEmpty() ? QStringList() : QStringList{key};
    }

private:
    // The cast needs no check because the constructor accepts nothing but a QCheckBox.
    QCheckBox* Box() const { return static_cast<QCheckBox*>(widget()); }
    QString Mnemonic() const
    {
        // A caption "&Sound" gives Alt+S; one without a mnemonic gives an empty string, which
        // keyBindingsForAction turns into an empty list.
        return QKeySequence::mnemonic(Box()->text()).toString(QKeySequence::NativeText);
    }
};

QAccessibleInterface* CheckBoxFactory(const QString&, QObject* object)
{
    // Null for any other object lets Qt go on to its other factories.
    auto* box = qobject_cast<QCheckBox*>(object);
    return box ? new CCheckBoxAccessible(box) : nullptr;
}

}  // namespace

void InstallCheckBoxAccessibility()
{
    InstallAccessibleFactory(&CheckBoxFactory);
}

}  // namespace kw

// SPDX-License-Identifier: MIT
#include "platform/ui/ControlFactory.h"

#include "platform/core/Translation.h"
#include "platform/ui/CheckBoxAccessible.h"
#include "platform/ui/ControlCharacterFilter.h"
#include "platform/ui/IconLabel.h"
#include "platform/ui/ListCtrl.h"
#include "platform/ui/Resources.h"
#include "platform/ui/SliderCtrl.h"
#include "platform/ui/SpinButtonCtrl.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kw {
namespace {

// Typed input that is not a digit is refused, as a digits-only edit box does; the program
// itself may still put any text there.
class CDigitsOnlyFilter final : public QObject {
public:
    using QObject::QObject;

protected:
    // Looks at key presses alone and returns true to swallow one, so the edit box never sees it.
    // Text set through setText raises no key press and passes.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            // Shortcuts such as Ctrl+A must still reach the box, so a key held with one of these
            // modifiers is not tested.
            const bool command =
                key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
            const QString text = key->text();
            // Backspace, Enter and the like carry either no text or a control character, which is
            // not printable, so editing keys pass.
            if (!command && !text.isEmpty() && text.front().isPrint()) {
                // One key press can carry several characters, and a single non-digit refuses them
                // all: "7" passes, "7a" does not. The range test admits ASCII digits only, where
                // QChar::isDigit would also take those of other scripts.
                for (QChar c : text)
                    if (c < u'0' || c > u'9')
                        return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

// Picks the widget class by kind in the switch, then treats the static kinds together after it.
// The parent owns the result, so the caller must not delete it while the parent lives.
QWidget* CreateStandardControl(const TControlTemplate& control, QWidget* parent,
                               const char* context)
{
    const QString text = Translate(context, control.text);
    const bool tabStop = control.style & kTabStop;
    // Without the tab stop style a control still takes the focus from a click, but the Tab key
    // skips it.
    const Qt::FocusPolicy inputFocus = tabStop ? Qt::StrongFocus : Qt::ClickFocus;
    QWidget* widget = nullptr;
    switch (control.kind) {
    case ControlKind::Label: {
        auto* label = new QLabel(parent);
        // Keeps QLabel from guessing the format: a text such as "<b>" is shown as written, not
        // taken as markup.
        label->setTextFormat(Qt::PlainText);
        label->setText(text);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        widget = label;
        break;
    }
    case ControlKind::Picture:
        widget = new QLabel(parent);
        break;
    case ControlKind::Icon:
        // An entry without a resource gets an empty icon. The icon's text is not drawn here but
        // becomes its accessible name.
        widget =
            new CIconLabel(control.resource ? LoadIconResource(control.resource) : QIcon(), parent);
        widget->setAccessibleName(text);
        break;
    case ControlKind::GroupBox:
        widget = new QGroupBox(text, parent);
        widget->setFocusPolicy(Qt::NoFocus);
        break;
    case ControlKind::CheckBox:
        // Called for each check box made; only the first call registers the factory.
        InstallCheckBoxAccessibility();
        widget = new QCheckBox(text, parent);
        widget->setFocusPolicy(inputFocus);
        break;
    case ControlKind::Edit: {
        auto* edit = new QLineEdit(parent);
        edit->setText(text);
        // The edit box is the filter's parent, so the filter lives exactly as long as it is
        // needed.
        if (control.style & kDigitsOnly)
            edit->installEventFilter(new CDigitsOnlyFilter(edit));
        // Made after setText, because the filter takes the current text as its starting point for
        // telling what an edit inserted. It attaches itself to the box and is owned by it, so no
        // pointer is kept.
        if (control.style & kNoControlChars)
            new CControlCharacterFilter(*edit);
        if (control.style & kPassword)
            edit->setEchoMode(QLineEdit::Password);
        edit->setReadOnly(control.style & kReadOnly);
        edit->setFocusPolicy(inputFocus);
        widget = edit;
        break;
    }
    case ControlKind::UpDown:
        widget = new CSpinButtonCtrl(control.style & kWrap, control.style & kArrowKeys, parent);
        break;
    case ControlKind::Trackbar:
        widget = new CSliderCtrl(parent);
        widget->setFocusPolicy(inputFocus);
        break;
    case ControlKind::PushButton:
    case ControlKind::DefPushButton: {
        auto* button = new QPushButton(text, parent);
        // Both button kinds share this path and differ only in this flag.
        button->setDefault(control.kind == ControlKind::DefPushButton);
        button->setFocusPolicy(inputFocus);
        widget = button;
        break;
    }
    case ControlKind::ListView: {
        auto* list = new CListCtrl(parent);
        if (control.style & kListMode)
            list->SetListMode();
        if (control.style & kShowSelAlways)
            list->SetShowSelectionAlways();
        list->setFocusPolicy(inputFocus);
        widget = list;
        break;
    }
    }
    // A static without the notify style lets the mouse through to the dialog beneath it.
    const bool isStatic = control.kind == ControlKind::Label ||
                          control.kind == ControlKind::Picture || control.kind == ControlKind::Icon;
    if (isStatic && !(control.style & kNotify))
        widget->setAttribute(Qt::WA_TransparentForMouseEvents);
    return widget;
}

}  // namespace kw

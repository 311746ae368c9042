// SPDX-License-Identifier: MIT
#include "platform/ui/ControlEvents.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <span>

namespace kw {
namespace {

// What to do with the event once the notification went out.
enum class Then {
    PassOn,  // the control sees the event as usual
    // The control handles the event first, then the notification goes out (the dialog decides
    // when, for one a mouse press raised): a box drops its selection as it loses the focus, and
    // must not drop the one its handler makes.
    AfterControl,
    ConsumeIfTaken,  // the control sees it only when no handler took the notification
    Consume,         // the control never sees it
};

// One route: events of this type that match become this notification, raised at this position.
struct TRoute {
    QEvent::Type type;
    bool (*matches)(const QEvent&);
    Notify code;
    QPoint (*position)(const QEvent&);
    Then then;
};

QPoint MousePosition(const QEvent& event)
{
    return static_cast<const QMouseEvent&>(event).globalPosition().toPoint();
}
QPoint NoPosition(const QEvent&)
{
    return {};
}
QPoint ContextMenuPosition(const QEvent& event)
{
    const auto& menu = static_cast<const QContextMenuEvent&>(event);
    return menu.reason() == QContextMenuEvent::Mouse ? menu.globalPos() : kKeyboardPosition;
}
QPoint KeyboardPosition(const QEvent&)
{
    return kKeyboardPosition;
}

bool Always(const QEvent&)
{
    return true;
}
// A popup menu does not take the keyboard focus from the control.
bool LostFocusForGood(const QEvent& event)
{
    return static_cast<const QFocusEvent&>(event).reason() != Qt::PopupFocusReason;
}
// A message box shown while the button is held would take the release, leave the button drawn
// pressed and lose the click: the dialog decides whether a box left by a mouse press hears of it
// now or once the click is over.
bool ByMousePress(const QEvent& event)
{
    return event.type() == QEvent::FocusOut &&
           static_cast<const QFocusEvent&>(event).reason() == Qt::MouseFocusReason;
}
bool IsEnter(const QEvent& event)
{
    const int key = static_cast<const QKeyEvent&>(event).key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}
// The keyboard's own ways to ask for a context menu.
bool IsMenuKey(const QEvent& event)
{
    const auto& key = static_cast<const QKeyEvent&>(event);
    const Qt::KeyboardModifiers held = key.modifiers() & ~Qt::KeypadModifier;
    return (key.key() == Qt::Key_Menu && held == Qt::NoModifier) ||
           (key.key() == Qt::Key_F10 && held == Qt::ShiftModifier);
}

constexpr TRoute kEditRoutes[] = {
    {QEvent::FocusOut, LostFocusForGood, Notify::KillFocus, NoPosition, Then::AfterControl},
};

// A list is not the dialog's free area: its context menu requests never reach the dialog.
constexpr TRoute kListRoutes[] = {
    {QEvent::MouseButtonDblClick, Always, Notify::DoubleClick, MousePosition, Then::PassOn},
    {QEvent::KeyPress, IsEnter, Notify::Return, KeyboardPosition, Then::ConsumeIfTaken},
    {QEvent::ContextMenu, Always, Notify::RightClick, ContextMenuPosition, Then::Consume},
    {QEvent::KeyPress, IsMenuKey, Notify::RightClick, KeyboardPosition, Then::Consume},
};

std::span<const TRoute> RoutesOf(ControlKind kind)
{
    switch (kind) {
    case ControlKind::Edit:
        return kEditRoutes;
    case ControlKind::ListView:
        return kListRoutes;
    default:
        return {};
    }
}

const char* const kIdProperty = "kwControlId";
const char* const kKindProperty = "kwControlKind";

}  // namespace

void CControlEvents::Watch(int id, ControlKind kind, QWidget* widget)
{
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        connect(button, &QAbstractButton::clicked, this, [this, id] {
            m_Sink.deliver({id, Notify::Clicked, QPoint()});
        });
    }
    // Every control is watched, for the end of a mouse click if for nothing else.
    QList<QObject*> watched{widget};
    // A list's mouse events arrive at its viewport.
    if (auto* view = qobject_cast<QAbstractItemView*>(widget))
        watched.push_back(view->viewport());
    for (QObject* object : watched) {
        object->setProperty(kIdProperty, id);
        object->setProperty(kKindProperty, static_cast<int>(kind));
        object->installEventFilter(this);
    }
}

bool CControlEvents::eventFilter(QObject* watched, QEvent* event)
{
    const QVariant id = watched->property(kIdProperty);
    if (!id.isValid())
        return false;
    if (event->type() == QEvent::MouseButtonRelease)
        m_Sink.clickOver();
    const auto kind = static_cast<ControlKind>(watched->property(kKindProperty).toInt());
    for (const TRoute& route : RoutesOf(kind)) {
        if (route.type != event->type() || !route.matches(*event))
            continue;
        const TNotify notify{id.toInt(), route.code, route.position(*event)};
        if (route.then == Then::AfterControl) {
            // QObject's event() is public; the control's own is reached through it.
            static_cast<QObject*>(watched)->event(event);
            if (ByMousePress(*event))
                m_Sink.killFocusByMouse(notify);
            else
                m_Sink.deliver(notify);
            return true;
        }
        const bool taken = m_Sink.deliver(notify);
        switch (route.then) {
        case Then::PassOn:
        case Then::AfterControl:
            return false;
        case Then::ConsumeIfTaken:
            return taken;
        case Then::Consume:
            event->accept();
            return true;
        }
    }
    return false;
}

}  // namespace kw

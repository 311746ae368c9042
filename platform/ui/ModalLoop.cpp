// SPDX-License-Identifier: MIT
#include "platform/ui/ModalLoop.h"

#include "platform/ui/WindowSystem.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QWindow>

namespace kw {
namespace {

// The owner the program last handed the activation to, until the window system reports an
// active window. Activation is asynchronous: when a box's answer ends the dialog under it,
// the dialog ends before the window system has activated it, yet for the user it was the
// active window.
QPointer<QWidget>& HandedOver()
{
    static QPointer<QWidget> window;
    return window;
}

void ForgetHandOverOnActivation()
{
    static bool connected = false;
    if (connected || !qApp)
        return;
    connected = true;
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, qApp, [](QWindow* window) {
        if (window)
            HandedOver().clear();
    });
}

// Whether the window is the one the user sees as active. A window that was active and has
// just been hidden leaves the program's focus empty without another program taking it (the
// application stays active): the modal window that is ending is then the active one.
bool IsActiveWindow(const QWidget& window)
{
    if (HandedOver() == &window)
        return true;
    const QWindow* focus = QGuiApplication::focusWindow();
    if (focus)
        return focus == window.windowHandle();
    return QGuiApplication::applicationState() == Qt::ApplicationActive;
}

// Notes, when the dialog is hidden (its loop ending), whether it was the active window.
class CEndWatcher final : public QObject {
public:
    bool m_WasActive = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Hide)
            m_WasActive = IsActiveWindow(*static_cast<QWidget*>(watched));
        return false;
    }
};

// On Wayland the compositor itself gives the focus back to the owner of a closing dialog, and a
// program cannot take the activation for itself. Qt's request for it there reads the platform
// window of the focus window, which a box's answer ending the dialog under it has already
// destroyed: the program crashed.
void HandActivationTo(QWidget* owner)
{
    if (!owner || !owner->isVisible() || owner->isMinimized() || OnWayland())
        return;
    HandedOver() = owner;
    owner->activateWindow();
    owner->raise();
}

// Qt 6.4 on Wayland asks the compositor to activate the focus window at every change of the
// focus object, from a connection of its own to that signal. While a box opens, the focus
// changes before the box is the focus window, and the compositor takes the request for its
// owner for a call for the user's attention: it marks the owner urgent while the user is looking
// at the box. The compositor focuses every new window itself, so the requests go.
void StopActivationOnFocusChanges()
{
    if (OnWayland() && qApp)
        QObject::disconnect(qApp, SIGNAL(focusObjectChanged(QObject*)), nullptr, nullptr);
}

}  // namespace

int ExecModal(QDialog& dialog)
{
    ForgetHandOverOnActivation();
    StopActivationOnFocusChanges();
    CEndWatcher watcher;
    dialog.installEventFilter(&watcher);
    const QPointer<QDialog> alive(&dialog);
    const int result = dialog.exec();
    if (!alive)
        return result;
    dialog.removeEventFilter(&watcher);
    if (watcher.m_WasActive && dialog.isHidden()) {
        if (QWidget* parent = dialog.parentWidget())
            HandActivationTo(parent->window());
    }
    return result;
}

}  // namespace kw

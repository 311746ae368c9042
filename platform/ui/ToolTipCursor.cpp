// SPDX-License-Identifier: MIT
#include "platform/ui/ToolTipCursor.h"

#include "platform/ui/WindowSystem.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace kw {
namespace {

// Watches the whole application for tool tips being shown and gives each the cursor of the widget
// under the pointer. It returns false throughout, so the events it sees go on to their receivers.
class CToolTipCursor final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Show || !watched->isWidgetType())
            return false;
        auto* tip = static_cast<QWidget*>(watched);
        if (tip->windowType() != Qt::ToolTip)
            return false;
        const QWidget* under = QApplication::widgetAt(QCursor::pos());
        // The tip itself may lie under the pointer; copying its own cursor would keep a stale one,
        // so it is reset instead.
        if (under && under->window() != tip)
            tip->setCursor(under->cursor());
        else
            tip->unsetCursor();
        return false;
    }
};

}  // namespace

void InstallToolTipCursor()
{
    // The application owns the filter and deletes it; the QPointer then turns null, so a later
    // application object gets a filter of its own.
    static QPointer<CToolTipCursor> filter;
    if (filter || !qApp || !OnWayland())
        return;
    filter = new CToolTipCursor(qApp);
    qApp->installEventFilter(filter);
}

}  // namespace kw

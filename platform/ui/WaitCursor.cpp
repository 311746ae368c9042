// SPDX-License-Identifier: MIT
#include "platform/ui/WaitCursor.h"

#include "platform/ui/WindowSystem.h"

#include <QAbstractEventDispatcher>
#include <QApplication>

namespace kw {
namespace {

// X11 sends a cursor change at once. Qt's Wayland platform only queues it, and sends what is
// queued when the event loop wakes or is about to sleep, which the work under the wait cursor
// holds off until it is done: the cursor would never show. The loop's wake-up is announced
// without running it, so no event is handled in the middle of the work.
void SendQueuedRequests()
{
    if (!OnWayland())
        return;
    if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance())
        emit dispatcher->awake();
}

}  // namespace

CWaitCursor::CWaitCursor()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    SendQueuedRequests();
}

CWaitCursor::~CWaitCursor()
{
    QApplication::restoreOverrideCursor();
}

}  // namespace kw

// SPDX-License-Identifier: MIT
#pragma once
// Turns what happens to a dialog's controls into its notifications, by one table of routes
// per kind of control.

#include "platform/ui/DialogTemplate.h"
#include "platform/ui/Notify.h"

#include <QObject>
#include <functional>

namespace kw {

class CControlEvents final : public QObject {
public:
    // Where the notifications go.
    struct TSink {
        // Delivers a notification now; returns whether a handler took it.
        std::function<bool(const TNotify&)> deliver;
        // A box lost the focus to a mouse press: delivered now, or once the click is over.
        std::function<void(const TNotify&)> killFocusByMouse;
        // A mouse button went up over one of the controls.
        std::function<void()> clickOver;
    };

    explicit CControlEvents(TSink sink) : m_Sink(std::move(sink)) {}

    // Starts routing the events of one control of the given kind.
    void Watch(int id, ControlKind kind, QWidget* widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TSink m_Sink;
};

}  // namespace kw

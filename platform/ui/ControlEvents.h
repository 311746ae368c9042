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
    // Delivers a notification; returns whether a handler took it.
    using Deliver = std::function<bool(const TNotify&)>;

    explicit CControlEvents(Deliver deliver) : m_Deliver(std::move(deliver)) {}

    // Starts routing the events of one control of the given kind.
    void Watch(int id, ControlKind kind, QWidget* widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Deliver m_Deliver;
};

}  // namespace kw

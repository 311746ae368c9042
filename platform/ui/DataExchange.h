// SPDX-License-Identifier: MIT
#pragma once
// Moving values between a dialog's members and its controls. Each helper does nothing once
// an earlier entry has failed, so an exchange stops at its first failure.

#include "platform/ui/Dialog.h"

#include <QString>

namespace kw {

class CDataExchange {
public:
    enum class Mode {
        Exchange,
        // Reads the controls only to learn whether the read would succeed: no member changes,
        // no message.
        Probe,
    };

    CDataExchange(CDialog& dialog, bool saveAndValidate, Mode mode = Mode::Exchange)
        : m_bSaveAndValidate(saveAndValidate || mode == Mode::Probe)
        , m_Dialog(dialog)
        , m_Probing(mode == Mode::Probe)
    {}

    CDialog& Dialog() const { return m_Dialog; }
    bool Failed() const { return m_Failed; }
    bool Probing() const { return m_Probing; }
    // Tells the user the box holds no number, gives the box the focus with its text selected,
    // and stops the exchange; a probe only stops.
    void FailInteger(int id);

    const bool m_bSaveAndValidate;  // true: controls to members

private:
    CDialog& m_Dialog;
    const bool m_Probing;
    bool m_Failed = false;
};

// Check box: writing maps values outside 0 to 2 to 0; a two-state box shows 2 as checked.
void DDX_Check(CDataExchange& dx, int id, int& value);
// Integer text: written as decimal digits, read like scanf("%d").
void DDX_Text(CDataExchange& dx, int id, int& value);
void DDX_Text(CDataExchange& dx, int id, QString& value);
void DDX_Slider(CDataExchange& dx, int id, int& value);

// Binds a member to the control's widget on the first exchange.
template <class T>
void DDX_Control(CDataExchange& dx, int id, T*& member)
{
    if (dx.Failed() || member)
        return;
    member = dx.Dialog().template control<T>(id);
}

}  // namespace kw

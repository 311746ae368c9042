// SPDX-License-Identifier: MIT
#include "platform/ui/DataExchange.h"

#include "platform/core/Translation.h"
#include "platform/ui/IntegerText.h"
#include "platform/ui/Shell.h"
#include "platform/ui/SliderCtrl.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLineEdit>

namespace kw {
namespace {

// A value longer than its box shows its beginning, not its end.
void SetTextFromStart(QLineEdit& edit, const QString& text)
{
    edit.setText(text);
    edit.setCursorPosition(0);
}

}  // namespace

// Marks the exchange as failed first, which makes the DDX functions called after it return without
// touching anything. A probe stops there, wanting the result without a message or a change of
// focus.
void CDataExchange::FailInteger(int id)
{
    m_Failed = true;
    if (m_Probing)
        return;
    m_Dialog.NoteFailedBox(id);
    //: message box after a box that holds no number
    Shell().MessageBox(m_Dialog.Window(), Translate("Dialog", "Enter an integer."),
                       QCoreApplication::applicationName(), MB_ICONEXCLAMATION | MB_OK);
    // Done after the message box has closed, so that the focus ends in the faulty box with its
    // text selected, ready to be typed over.
    if (auto* edit = m_Dialog.control<QLineEdit>(id)) {
        edit->setFocus(Qt::OtherFocusReason);
        edit->selectAll();
    }
}

void DDX_Check(CDataExchange& dx, int id, int& value)
{
    auto* box = dx.Dialog().control<QCheckBox>(id);
    if (dx.Failed() || dx.Probing() || !box)
        return;
    if (dx.m_bSaveAndValidate) {
        value = box->isChecked() ? 1 : 0;
    } else {
        // Values outside 0 to 2 count as 0. Both 1 and 2 tick the box, and a ticked box is read
        // back as 1.
        const int state = (value < 0 || value > 2) ? 0 : value;
        box->setChecked(state != 0);
    }
}

// The only exchange here that also works during a probe, since its text may fail to parse. A probe
// checks the number but leaves value alone.
void DDX_Text(CDataExchange& dx, int id, int& value)
{
    auto* edit = dx.Dialog().control<QLineEdit>(id);
    if (dx.Failed() || !edit)
        return;
    if (!dx.m_bSaveAndValidate) {
        SetTextFromStart(*edit, QString::number(value));
        return;
    }
    // On failure value keeps what it held before.
    if (const auto parsed = ScanInteger(edit->text())) {
        if (!dx.Probing())
            value = *parsed;
    } else {
        dx.FailInteger(id);
    }
}

// Any text is acceptable, so there is nothing for a probe to find out.
void DDX_Text(CDataExchange& dx, int id, QString& value)
{
    auto* edit = dx.Dialog().control<QLineEdit>(id);
    if (dx.Failed() || dx.Probing() || !edit)
        return;
    if (dx.m_bSaveAndValidate)
        value = edit->text();
    else
        SetTextFromStart(*edit, value);
}

// Passes the position through unchanged in both directions, with no range check here.
void DDX_Slider(CDataExchange& dx, int id, int& value)
{
    auto* slider = dx.Dialog().control<CSliderCtrl>(id);
    if (dx.Failed() || dx.Probing() || !slider)
        return;
    if (dx.m_bSaveAndValidate) {
        value = slider->GetPos();
    } else {
        slider->SetPos(value);
        slider->update();
    }
}

}  // namespace kw

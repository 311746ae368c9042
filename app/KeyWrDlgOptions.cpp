// SPDX-License-Identifier: MIT
// The option controls: enabling rules and limits applied when a box is left.
#include "app/KeyWrDlg.h"

#include "res/ResourceIds.h"

#include "platform/ui/SliderCtrl.h"
#include "platform/ui/SpinButtonCtrl.h"

namespace kw {
// Each option control here is judged by members that UpdateData(true) has just filled, never by
// values left from earlier. The click handlers enable a dependent control; the focus handlers hand
// a member and its spin button to HoldInRange.
void CKeyWrDlg::OnOtherClicked()
{
    UpdateData(true);
    GetDlgItem(IDC_OTHER_SYMBOLS)->setEnabled(OtherChecked != 0);
}

void CKeyWrDlg::OnPrononceClicked()
{
    UpdateData(true);
    m_PrononceSlider->setEnabled(PrononceChecked != 0);
}

void CKeyWrDlg::OnLengthKillFocus()
{
    HoldInRange(LengthValue, *m_LengthSpin, false);
}

void CKeyWrDlg::OnQuantityKillFocus()
{
    HoldInRange(PasswordsQuantity, *m_QuantitySpin, true);
}

// value refers to a dialog member, so the first UpdateData refreshes it during the call and the
// last one shows the clamped number.
void CKeyWrDlg::HoldInRange(int& value, const CSpinButtonCtrl& spin, bool range32)
{
    UpdateData(true);
    int lower = 0;
    int upper = 0;
    if (range32)
        spin.GetRange32(lower, upper);
    else
        spin.GetRange(lower, upper);
    if (value < lower)
        value = lower;
    if (value > upper)
        value = upper;
    UpdateData(false);
}

}  // namespace kw

// SPDX-License-Identifier: MIT
// The option controls: enabling rules, limits applied when a box is left, and colours.
#include "app/KeyWrDlg.h"

#include "res/ResourceIds.h"

#include "platform/ui/SliderCtrl.h"
#include "platform/ui/SpinButtonCtrl.h"

#include <QPalette>

namespace kw {
namespace {
const QColor kGreyedText(0x6D, 0x6D, 0x6D);
const QColor kGreyedFace(0xD8, 0xD8, 0xD8);  // a disabled slider's thumb
}  // namespace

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

void CKeyWrDlg::ApplyColours()
{
    QPalette palette = Window()->palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button})
            palette.setColor(group, role, Qt::white);
        for (const QPalette::ColorRole role :
             {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            palette.setColor(group, role, Qt::black);
    }
    // A disabled control keeps the white background but greys its text and a slider's thumb,
    // so that its state shows.
    palette.setColor(QPalette::Disabled, QPalette::Window, Qt::white);
    palette.setColor(QPalette::Disabled, QPalette::Base, Qt::white);
    palette.setColor(QPalette::Disabled, QPalette::Button, kGreyedFace);
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, kGreyedText);
    Window()->setPalette(palette);
    Window()->setAutoFillBackground(true);
}

}  // namespace kw

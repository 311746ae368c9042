// SPDX-License-Identifier: MIT
#include "app/StrengthTip.h"

#include "app/KeyWrDlg.h"
#include "res/ResourceIds.h"

#include "generator/Strength.h"
#include "platform/ui/IntegerText.h"
#include "platform/ui/SliderCtrl.h"
#include "platform/ui/SpinButtonCtrl.h"

#include <QCheckBox>
#include <QLineEdit>

#include <algorithm>

namespace kw {
namespace {

constexpr int kOptionBoxes[] = {IDC_UPPERCASE, IDC_LOWERCASE, IDC_NUMERALS, IDC_SPECIAL,
                                IDC_DUBIOUS,   IDC_OTHER,     IDC_PRONONCE};

// The options as a press of Generate would take them from the controls at this moment, read
// without the data exchange, which would warn about a box that holds no number.
void ShowStrength(CKeyWrDlg& dialog)
{
    const auto ticked = [&](int id) {
        const auto* box = dialog.control<QCheckBox>(id);
        return box && box->isChecked() ? 1 : 0;
    };
    const auto text = [&](int id) {
        const auto* box = dialog.control<QLineEdit>(id);
        return box ? box->text() : QString();
    };
    // A Length box without a number leaves the last value read, and Generate holds the length
    // to the spin's upper bound.
    int length = ScanInteger(text(IDC_LENGTH)).value_or(dialog.LengthValue);
    if (const auto* spin = dialog.control<CSpinButtonCtrl>(IDC_LENGTH_SPIN)) {
        int lower = 0;
        int upper = 0;
        spin->GetRange(lower, upper);
        length = std::min(length, upper);
    }
    const auto* slider = dialog.control<CSliderCtrl>(IDC_PRONONCE_SLIDER);

    const TStrength strength =
        MeasureStrength(length, ticked(IDC_UPPERCASE), ticked(IDC_LOWERCASE), ticked(IDC_NUMERALS),
                        ticked(IDC_DUBIOUS), ticked(IDC_SPECIAL), ticked(IDC_OTHER),
                        text(IDC_OTHER_SYMBOLS).toStdU16String(), ticked(IDC_PRONONCE),
                        slider ? slider->GetPos() : 0);
    if (QWidget* generate = dialog.GetDlgItem(IDC_GENERATE))
        generate->setToolTip(QString::fromStdString(DescribeStrength(strength)));
}

}  // namespace

void AttachStrengthTip(CKeyWrDlg& dialog)
{
    QObject* const context = dialog.Window();
    const auto refresh = [&dialog] { ShowStrength(dialog); };
    for (const int id : kOptionBoxes) {
        if (auto* box = dialog.control<QCheckBox>(id))
            QObject::connect(box, &QCheckBox::toggled, context, refresh);
    }
    for (const int id : {IDC_LENGTH, IDC_OTHER_SYMBOLS}) {
        if (auto* box = dialog.control<QLineEdit>(id))
            QObject::connect(box, &QLineEdit::textChanged, context, refresh);
    }
    if (auto* slider = dialog.control<CSliderCtrl>(IDC_PRONONCE_SLIDER))
        QObject::connect(slider, &CSliderCtrl::valueChanged, context, refresh);
    ShowStrength(dialog);
}

}  // namespace kw

// SPDX-License-Identifier: MIT
#include "app/StrengthTip.h"

#include "app/KeyWrDlg.h"
#include "res/ResourceIds.h"

#include "generator/Strength.h"
#include "platform/core/Translation.h"
#include "platform/ui/IntegerText.h"
#include "platform/ui/SliderCtrl.h"
#include "platform/ui/SpinButtonCtrl.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QLocale>

#include <algorithm>

namespace kw {
namespace {

// A figure with one decimal in the user's way of writing numbers (28,2 in German), never with
// a group separator, and never "-0.0".
QString OneDecimal(double value)
{
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale.toString(std::max(value, 0.0) + 0.0, 'f', 1);
}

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
        generate->setToolTip(DescribeStrengthForUser(strength));
}

}  // namespace

QString DescribeStrengthForUser(const TStrength& strength)
{
    const QString errorText = QString::fromStdU16String(strength.ErrorText);
    switch (strength.Kind) {
    case TStrength::EKind::NoPassword:
        //: tool tip of 1008
        return Translate("StrengthTip", "These options make no password");
    case TStrength::EKind::ErrorText:
        //: tool tip of 1008: %1 the only text they make
        return Translate("StrengthTip", "These options make only the text \"%1\"").arg(errorText);
    case TStrength::EKind::Bits:
        break;
    }
    QString text =
        //: tool tip of 1008: %1 and %2 figures with one decimal
        Translate("StrengthTip", "Each password: %1 bits of entropy (guessing floor %2 bits)")
            .arg(OneDecimal(strength.EntropyBits), OneDecimal(strength.GuessingFloorBits));
    // Told once it shows as 0.1% or more, where a user could come across it.
    if (strength.ErrorTextChance >= 0.0005) {
        //: added to the tool tip of 1008: %1 a percentage, %2 the error text
        text += Translate("StrengthTip", "; %1% of results are \"%2\"")
                    .arg(OneDecimal(100 * strength.ErrorTextChance), errorText);
    }
    return text;
}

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

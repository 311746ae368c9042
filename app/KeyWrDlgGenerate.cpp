// SPDX-License-Identifier: MIT
// The Generate command: new passwords, each distinct from every password of the run.
#include "app/KeyWrDlg.h"

#include "app/PasswordRows.h"
#include "res/ResourceIds.h"

#include "generator/Password.h"
#include "platform/core/Translation.h"
#include "platform/ui/Shell.h"
#include "platform/ui/SliderCtrl.h"
#include "platform/ui/SpinButtonCtrl.h"
#include "platform/ui/WaitCursor.h"

#include <algorithm>

namespace kw {
namespace {

//: message box after Generate
constexpr const char* kTooManyCollisions =
    QT_TRANSLATE_NOOP("KeyWrDialog", "Too many collisions.\n\nPlease adjust password settings:\n"
                                     "a) increase password length or password structure;\n"
                                     "b) decrease number of generated passwords.");

}  // namespace

std::u16string CKeyWrDlg::GeneratePassword()
{
    CPassword password;
    return password.Generate(LengthValue, UpperCaseChecked, LowerCaseChecked, NumeralsChecked,
                             DubiousChecked, SpecialChecked, OtherChecked,
                             OtherStringsValue.toStdU16String(), PrononceChecked,
                             m_PrononceSlider->GetPos());
}

void CKeyWrDlg::OnGenerate()
{
    UpdateData(true);  // a box that held no number has had its message; go on with what we have
    CWaitCursor wait;

    // An edited settings file must not make one press run for hours or exhaust memory.
    int lower = 0;
    int upper = 0;
    m_LengthSpin->GetRange(lower, upper);
    LengthValue = std::min(LengthValue, upper);
    m_QuantitySpin->GetRange32(lower, upper);
    PasswordsQuantity = std::min(PasswordsQuantity, upper);

    // Rows join the list in one batch; the user cannot act before the press ends or warns.
    for (int k = 0; k < PasswordsQuantity;) {
        const std::u16string pwd = GeneratePassword();
        if (pwd.empty()) {
            ++k;
            continue;
        }
        if (m_UsedPasswords.Insert(pwd)) {
            m_Rows->Add(pwd);
            ++k;
            continue;
        }
        ++m_Collisions;
        if (m_Collisions < static_cast<std::uint32_t>(PasswordsQuantity))
            continue;
        m_Rows->Publish();
        Shell().MessageBox(Window(), Translate("KeyWrDialog", kTooManyCollisions),
                           QStringLiteral("Keywright"), MB_OK | MB_ICONWARNING);
        return;
    }
    m_Rows->Publish();
}

}  // namespace kw

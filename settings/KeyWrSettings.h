// SPDX-License-Identifier: MIT
#pragma once

#include "settings/Settings.h"

#include <QString>

namespace kw {

// The folder under the user's configuration folder that holds the settings file.
inline constexpr char16_t kRegistryKey[] = u"Brindlewick";
// The longest password and the most passwords one press or one run makes.
inline constexpr int kMaxLength = 99;
inline constexpr int kMaxQuantity = 100000;

// Keywright's options as they persist between runs. The members are zero and the text empty
// until Load; between Load and Save the program reads and writes them directly.
class CKeyWrSettings : public CSettings {
public:
    CKeyWrSettings();
    ~CKeyWrSettings() override;

    // BannerClicked is shared with a banner's animation worker, which reads it while the
    // user-interface thread may set it; both go through these atomic accesses. Load and Save
    // touch it as a plain int, since no worker runs then.
    int ReadBannerClicked() const;
    void SetBannerClicked();

    int UpperCaseChecked = 0;
    int LowerCaseChecked = 0;
    int NumeralsChecked = 0;
    int DubiousChecked = 0;
    int LengthValue = 0;
    int SpecialChecked = 0;
    int OtherChecked = 0;
    int PrononceChecked = 0;
    int PrononceValue = 0;
    int ShowPassword = 0;
    int BannerClicked = 0;
    int PasswordsQuantity = 0;
    QString OtherStringsValue;
};

}  // namespace kw

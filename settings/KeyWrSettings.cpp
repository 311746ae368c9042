// SPDX-License-Identifier: MIT
#include "settings/KeyWrSettings.h"

#include <atomic>

namespace kw {

// Ties the main window's options to their stored names and defaults, under the section that the
// CSettings constructor sets. Load and Save then work through that table, while BannerClicked also
// has atomic accessors for use across threads.
static_assert(std::atomic_ref<int>::is_always_lock_free);
// An atomic_ref on an int aligned less strictly than it requires is undefined behaviour, so a
// platform where a plain member would not do fails to compile.
static_assert(std::atomic_ref<int>::required_alignment == alignof(int));

// The defaults take effect in Load, not here: LengthValue is 0 after construction and becomes 6
// when the profile has no value for it.
CKeyWrSettings::CKeyWrSettings()
{
    AddInt(QStringLiteral("UpperCaseChecked"), UpperCaseChecked, 0);
    AddInt(QStringLiteral("LowerCaseChecked"), LowerCaseChecked, 1);
    AddInt(QStringLiteral("NumeralsChecked"), NumeralsChecked, 0);
    AddInt(QStringLiteral("DubiousChecked"), DubiousChecked, 0);
    AddInt(QStringLiteral("LengthValue"), LengthValue, 6);
    AddInt(QStringLiteral("SpecialChecked"), SpecialChecked, 0);
    AddInt(QStringLiteral("OtherChecked"), OtherChecked, 0);
    AddInt(QStringLiteral("PrononceChecked"), PrononceChecked, 0);
    AddInt(QStringLiteral("PrononceValue"), PrononceValue, 0);
    AddText(QStringLiteral("OtherStringsValue"), OtherStringsValue, QString());
    AddInt(QStringLiteral("ShowPassword"), ShowPassword, 0);
    AddInt(QStringLiteral("BannerClicked"), BannerClicked, 0);
    AddInt(QStringLiteral("PasswordsQuantity"), PasswordsQuantity, 6);
}

CKeyWrSettings::~CKeyWrSettings() = default;

int CKeyWrSettings::ReadBannerClicked() const
{
    // The load changes nothing; atomic_ref wants a non-const object all the same.
    return std::atomic_ref<int>(const_cast<int&>(BannerClicked)).load();
}

void CKeyWrSettings::SetBannerClicked()
{
    std::atomic_ref<int>(BannerClicked).store(1);
}

}  // namespace kw

// SPDX-License-Identifier: MIT
#include "settings/GeneratorSettings.h"

namespace kw {

// Binds the options of the site rules window to stored names and defaults, replacing the section
// set by the base constructor so that Load and Save use [Generator].
CGeneratorSettings::CGeneratorSettings()
{
    m_Section = QStringLiteral("Generator");
    AddText(QStringLiteral("SiteText"), SiteText, QString());
    AddInt(QStringLiteral("LengthValue"), LengthValue, 0);
    AddInt(QStringLiteral("TargetBits"), TargetBits, 0);
    AddInt(QStringLiteral("PasswordsQuantity"), PasswordsQuantity, 6);
    AddInt(QStringLiteral("ClearSeconds"), ClearSeconds, kDefaultClearSeconds);
}

CGeneratorSettings::~CGeneratorSettings() = default;

}  // namespace kw

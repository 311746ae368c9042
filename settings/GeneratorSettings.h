// SPDX-License-Identifier: MIT
#pragma once

#include "settings/Settings.h"

#include <QString>

namespace kw {

// The options of the window for a site's rules, in a group of their own, [Generator], so that
// the main window's values are never touched.
class CGeneratorSettings : public CSettings {
public:
    CGeneratorSettings();
    ~CGeneratorSettings() override;

    static constexpr int kDefaultClearSeconds = 30;

    QString SiteText;     // a site's domain or a rules text
    int LengthValue = 0;  // 0: the rules' own default length
    int TargetBits = 0;   // 0: none; else the shortest length whose guessing floor reaches it
    int PasswordsQuantity = 0;
    int ClearSeconds = 0;  // after a copy; 0: only when the window closes
};

}  // namespace kw

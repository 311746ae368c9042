// SPDX-License-Identifier: MIT
#pragma once

#include "settings/KeyWrSettings.h"

#include <QString>
#include <QVariant>

#include <map>
#include <vector>

namespace kw {

// Keywright's settings as the program expects to find them: name, kind and default of each value,
// in the order they are loaded and saved.
struct ExpectedEntry {
    QString Key;
    bool IsText;
    QVariant Default;
    int CKeyWrSettings::*IntMember = nullptr;  // integer entries only
};
const std::vector<ExpectedEntry>& ExpectedTable();

// All 13 values of a settings object by name, each an int or a QString.
using Values = std::map<QString, QVariant>;
Values ValuesOf(const kw::CKeyWrSettings& settings);
void Assign(kw::CKeyWrSettings& settings, const Values& values);
Values Defaults();
// The defaults with some values replaced.
Values DefaultsWith(const Values& changes);

}  // namespace kw

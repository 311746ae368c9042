// SPDX-License-Identifier: MIT
#include "tests/settings/KeyWrValues.h"

#include <algorithm>
#include <stdexcept>

namespace kw {

// Moves settings between a CKeyWrSettings object and a map of named values, driven by one table
// that pairs each key with its default and, for integers, a pointer to the member holding it.
// ValuesOf and Assign walk that table in opposite directions, and Defaults reads the same rows, so
// a setting left out here drops out of every comparison built on them. The text row has no member
// pointer: both directions send it to OtherStringsValue by name, which leaves room for one such
// row only.
const std::vector<ExpectedEntry>& ExpectedTable()
{
    static const std::vector<ExpectedEntry> table = {
        {QStringLiteral("UpperCaseChecked"), false, 0, &CKeyWrSettings::UpperCaseChecked},
        {QStringLiteral("LowerCaseChecked"), false, 1, &CKeyWrSettings::LowerCaseChecked},
        {QStringLiteral("NumeralsChecked"), false, 0, &CKeyWrSettings::NumeralsChecked},
        {QStringLiteral("DubiousChecked"), false, 0, &CKeyWrSettings::DubiousChecked},
        {QStringLiteral("LengthValue"), false, 6, &CKeyWrSettings::LengthValue},
        {QStringLiteral("SpecialChecked"), false, 0, &CKeyWrSettings::SpecialChecked},
        {QStringLiteral("OtherChecked"), false, 0, &CKeyWrSettings::OtherChecked},
        {QStringLiteral("PrononceChecked"), false, 0, &CKeyWrSettings::PrononceChecked},
        {QStringLiteral("PrononceValue"), false, 0, &CKeyWrSettings::PrononceValue},
        {QStringLiteral("OtherStringsValue"), true, QString()},
        {QStringLiteral("ShowPassword"), false, 0, &CKeyWrSettings::ShowPassword},
        {QStringLiteral("BannerClicked"), false, 0, &CKeyWrSettings::BannerClicked},
        {QStringLiteral("PasswordsQuantity"), false, 6, &CKeyWrSettings::PasswordsQuantity},
    };
    return table;
}

Values ValuesOf(const CKeyWrSettings& settings)
{
    Values values;
    for (const ExpectedEntry& entry : ExpectedTable()) {
        if (entry.IsText)
            values[entry.Key] = settings.OtherStringsValue;
        else
            values[entry.Key] = settings.*entry.IntMember;
    }
    return values;
}

void Assign(CKeyWrSettings& settings, const Values& values)
{
    // Members whose key is absent from values keep what they held. An unknown key throws, but the
    // keys before it are already assigned.
    for (const auto& [key, value] : values) {
        const auto& table = ExpectedTable();
        const auto entry = std::find_if(table.begin(), table.end(),
                                        [&key](const ExpectedEntry& e) { return e.Key == key; });
        if (entry == table.end())
            throw std::out_of_range("no setting named " + key.toStdString());
        if (entry->IsText)
            settings.OtherStringsValue = value.toString();
        else
            settings.*entry->IntMember = value.toInt();
    }
}

Values Defaults()
{
    Values values;
    for (const ExpectedEntry& entry : ExpectedTable())
        values[entry.Key] = entry.Default;
    return values;
}

Values DefaultsWith(const Values& changes)
{
    Values values = Defaults();
    // at() throws on a misspelt key, where operator[] would quietly add an extra entry.
    for (const auto& [key, value] : changes)
        values.at(key) = value;
    return values;
}

}  // namespace kw

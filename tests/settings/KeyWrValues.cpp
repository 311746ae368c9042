// SPDX-License-Identifier: MIT
#include "tests/settings/KeyWrValues.h"

namespace kw {

using kw::CKeyWrSettings;

namespace {

const std::map<QString, int CKeyWrSettings::*>& IntMembers()
{
    static const std::map<QString, int CKeyWrSettings::*> members = {
        {QStringLiteral("UpperCaseChecked"), &CKeyWrSettings::UpperCaseChecked},
        {QStringLiteral("LowerCaseChecked"), &CKeyWrSettings::LowerCaseChecked},
        {QStringLiteral("NumeralsChecked"), &CKeyWrSettings::NumeralsChecked},
        {QStringLiteral("DubiousChecked"), &CKeyWrSettings::DubiousChecked},
        {QStringLiteral("LengthValue"), &CKeyWrSettings::LengthValue},
        {QStringLiteral("SpecialChecked"), &CKeyWrSettings::SpecialChecked},
        {QStringLiteral("OtherChecked"), &CKeyWrSettings::OtherChecked},
        {QStringLiteral("PrononceChecked"), &CKeyWrSettings::PrononceChecked},
        {QStringLiteral("PrononceValue"), &CKeyWrSettings::PrononceValue},
        {QStringLiteral("ShowPassword"), &CKeyWrSettings::ShowPassword},
        {QStringLiteral("BannerClicked"), &CKeyWrSettings::BannerClicked},
        {QStringLiteral("PasswordsQuantity"), &CKeyWrSettings::PasswordsQuantity},
    };
    return members;
}

const QString kText = QStringLiteral("OtherStringsValue");

}  // namespace

const std::vector<ExpectedEntry>& ExpectedTable()
{
    static const std::vector<ExpectedEntry> table = {
        {QStringLiteral("UpperCaseChecked"), false, 0},
        {QStringLiteral("LowerCaseChecked"), false, 1},
        {QStringLiteral("NumeralsChecked"), false, 0},
        {QStringLiteral("DubiousChecked"), false, 0},
        {QStringLiteral("LengthValue"), false, 6},
        {QStringLiteral("SpecialChecked"), false, 0},
        {QStringLiteral("OtherChecked"), false, 0},
        {QStringLiteral("PrononceChecked"), false, 0},
        {QStringLiteral("PrononceValue"), false, 0},
        {QStringLiteral("OtherStringsValue"), true, QString()},
        {QStringLiteral("ShowPassword"), false, 0},
        {QStringLiteral("BannerClicked"), false, 0},
        {QStringLiteral("PasswordsQuantity"), false, 6},
    };
    return table;
}

Values ValuesOf(const CKeyWrSettings& settings)
{
    Values values;
    for (const auto& [key, member] : IntMembers())
        values[key] = settings.*member;
    values[kText] = settings.OtherStringsValue;
    return values;
}

void Assign(CKeyWrSettings& settings, const Values& values)
{
    for (const auto& [key, value] : values) {
        if (key == kText)
            settings.OtherStringsValue = value.toString();
        else
            settings.*IntMembers().at(key) = value.toInt();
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
    for (const auto& [key, value] : changes)
        values.at(key) = value;
    return values;
}

}  // namespace kw

// SPDX-License-Identifier: MIT
#include "settings/Settings.h"

namespace kw {

CSettings::CSettings() : m_Section(QStringLiteral("Settings")) {}

CSettings::~CSettings() = default;

void CSettings::Load(IProfile& profile)
{
    for (const TSetting& setting : m_Table) {
        switch (setting.ValueKind) {
        case TSetting::Kind::Integer:
            *setting.IntTarget =
                profile.GetProfileInt(m_Section, setting.KeyName, setting.IntDefault);
            break;
        case TSetting::Kind::Text:
            *setting.TextTarget =
                profile.GetProfileString(m_Section, setting.KeyName, setting.TextDefault);
            break;
        }
    }
}

bool CSettings::Save(IProfile& profile) const
{
    for (const TSetting& setting : m_Table) {
        bool written = true;
        switch (setting.ValueKind) {
        case TSetting::Kind::Text:
            written = profile.WriteProfileString(m_Section, setting.KeyName, *setting.TextTarget);
            break;
        case TSetting::Kind::Integer:
            written = profile.WriteProfileInt(m_Section, setting.KeyName, *setting.IntTarget);
            break;
        }
        if (!written)
            return false;
    }
    return true;
}

void CSettings::AddInt(const QString& keyName, int& target, int defaultValue)
{
    m_Table.push_back(
        {keyName, nullptr, &target, QString(), defaultValue, TSetting::Kind::Integer});
}

void CSettings::AddText(const QString& keyName, QString& target, const QString& defaultValue)
{
    m_Table.push_back({keyName, &target, nullptr, defaultValue, 0, TSetting::Kind::Text});
}

}  // namespace kw

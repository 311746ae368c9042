// SPDX-License-Identifier: MIT
#include "settings/Settings.h"

namespace kw {

// Moves values between a profile and the members of a derived object, using a table of names,
// pointers and defaults. Derived constructors fill the table, Load reads into the members and
// records them as starting values, and Save compares against that record to decide what to write.
// The record matches the table by index, so the table must not be reordered or shortened after
// Load.
CSettings::CSettings() : m_Section(QStringLiteral("Settings")) {}

CSettings::~CSettings() = default;

bool CSettings::Load(IProfile& profile)
{
    const bool read = profile.View([this](IProfile& now) {
        for (const TSetting& setting : m_Table) {
            switch (setting.ValueKind) {
            case TSetting::Kind::Integer:
                *setting.IntTarget =
                    now.GetProfileInt(m_Section, setting.KeyName, setting.IntDefault);
                break;
            case TSetting::Kind::Text:
                *setting.TextTarget =
                    now.GetProfileString(m_Section, setting.KeyName, setting.TextDefault);
                break;
            }
        }
    });
    // Done after a failed read too, so the defaults then in place count as the starting values.
    RememberStart();
    return read;
}

void CSettings::RememberStart()
{
    m_Start.clear();
    for (const TSetting& setting : m_Table)
        m_Start.push_back(ValueOf(setting));
}

// QVariant lets Save compare numbers and texts with one operator.
QVariant CSettings::ValueOf(const TSetting& setting) const
{
    if (setting.ValueKind == TSetting::Kind::Text)
        return *setting.TextTarget;
    return *setting.IntTarget;
}

bool CSettings::Holds(IProfile& profile, const TSetting& setting) const
{
    if (setting.ValueKind == TSetting::Kind::Text)
        return profile.HoldsProfileString(m_Section, setting.KeyName);
    return profile.HoldsProfileInt(m_Section, setting.KeyName);
}

bool CSettings::Save(IProfile& profile)
{
    // Only what changed here is written, over the file as it is now: two windows open at once
    // each keep the other's changes. A value missing from the file is written all the same, so
    // that the file holds every entry after a run.
    const bool saved = profile.Update([this](IProfile& now) {
        for (std::size_t i = 0; i < m_Table.size(); ++i) {
            const TSetting& setting = m_Table[i];
            // Before Load m_Start is empty, so the index test makes every entry count as changed.
            // If LengthValue started at 6 and is now 8, it is written; if it is still 6, a
            // readable 10 stored by another window stays.
            const bool changed = i >= m_Start.size() || m_Start[i] != ValueOf(setting);
            if (!changed && Holds(now, setting))
                continue;
            bool written = true;
            switch (setting.ValueKind) {
            case TSetting::Kind::Text:
                written = now.WriteProfileString(m_Section, setting.KeyName, *setting.TextTarget);
                break;
            case TSetting::Kind::Integer:
                written = now.WriteProfileInt(m_Section, setting.KeyName, *setting.IntTarget);
                break;
            }
            // Returning false from the callback tells Update to give up, so the entries already
            // written in this pass are not kept.
            if (!written)
                return false;
        }
        return true;
    });
    // After a failure the old starting values remain, so a second attempt still sees the same
    // changes and writes them.
    if (saved)
        RememberStart();
    return saved;
}

void CSettings::AddInt(const QString& keyName, int& target, int defaultValue)
{
    // The address of the target is kept, so the target must live as long as the table. The text
    // pointer stays null and ValueKind steers each access away from it.
    m_Table.push_back(
        {keyName, nullptr, &target, QString(), defaultValue, TSetting::Kind::Integer});
}

void CSettings::AddText(const QString& keyName, QString& target, const QString& defaultValue)
{
    m_Table.push_back({keyName, &target, nullptr, defaultValue, 0, TSetting::Kind::Text});
}

}  // namespace kw

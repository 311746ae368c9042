// SPDX-License-Identifier: MIT
#include "cli/PresetStore.h"

#include "cli/CommandLineText.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QRegularExpression>

#include <algorithm>

namespace kw {
namespace {

const QString kSection = QStringLiteral("Presets");

// Stored as a JSON array of strings: one text that keeps every argument whole, whatever
// blanks, quotes or commas it holds.
QString Encode(const QStringList& arguments)
{
    return QString::fromUtf8(
        QJsonDocument(QJsonArray::fromStringList(arguments)).toJson(QJsonDocument::Compact));
}

}  // namespace

CPresetStore::CPresetStore(const QString& fileName) : m_Profile(fileName) {}

bool CPresetStore::IsValidName(const QString& name)
{
    static const QRegularExpression valid(QStringLiteral("^[A-Za-z0-9._-]{1,64}$"));
    return valid.match(name).hasMatch();
}

CPresetStore::TPreset CPresetStore::Read(const QString& name) const
{
    TPreset preset{name, {}, {}};
    const QByteArray text = m_Profile.GetProfileString(kSection, name, QString()).toUtf8();
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    const QJsonArray array = document.array();
    if (error.error != QJsonParseError::NoError || !document.isArray() ||
        !std::all_of(array.begin(), array.end(), [](const auto& v) { return v.isString(); })) {
        //: why a stored preset cannot be used
        preset.Damage = CommandLine::tr("its stored text is not a list of options");
        return preset;
    }
    for (const auto& value : array)
        preset.Arguments << value.toString();
    return preset;
}

std::vector<CPresetStore::TPreset> CPresetStore::All() const
{
    QStringList names = m_Profile.Keys(kSection);
    names.sort();
    std::vector<TPreset> presets;
    for (const QString& name : names)
        presets.push_back(Read(name));
    return presets;
}

std::optional<CPresetStore::TPreset> CPresetStore::Find(const QString& name) const
{
    if (!m_Profile.Keys(kSection).contains(name))
        return std::nullopt;
    return Read(name);
}

bool CPresetStore::Save(const QString& name, const QStringList& arguments)
{
    return m_Profile.WriteProfileString(kSection, name, Encode(arguments));
}

bool CPresetStore::Remove(const QString& name)
{
    return m_Profile.RemoveEntry(kSection, name);
}

}  // namespace kw

// SPDX-License-Identifier: MIT
#include "cli/PresetStore.h"

#include "cli/CommandLineText.h"
#include "cli/ExitCode.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QRegularExpression>

#include <algorithm>
#include <cerrno>
#include <chrono>

namespace kw {
namespace {

// Keeps each preset as one entry of a settings file group, its value a compact JSON array of the
// argument strings. Lookups take the document from the profile anew and decode entries through
// Read, which puts a bad entry's cause in Damage instead of failing, so that one does not hide the
// others. Writes pass the encoded text to the profile and give back its success. Unreadable and
// NotStored turn the error the profile holds into a line on stderr and an exit code, so NotStored
// belongs right after the failed write.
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

// No other method here makes this check: names go to the profile as given, so a caller checks
// before Save.
bool CPresetStore::IsValidName(const QString& name)
{
    static const QRegularExpression valid(QStringLiteral("^[A-Za-z0-9._-]{1,64}$"));
    return valid.match(name).hasMatch();
}

// An entry without a value reads as empty text, which is not JSON, and comes back damaged; "[]" is
// a sound preset without arguments.
CPresetStore::TPreset CPresetStore::Read(CIniDocument& file, const QString& name)
{
    TPreset preset{name, {}, {}};
    const QByteArray text = file.GetProfileString(kSection, name, QString()).toUtf8();
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    const QJsonArray array = document.array();
    // For an object such as {} array() is empty and all_of holds, so only isArray turns it down.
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
    CIniDocument file = m_Profile.Document();
    QStringList names = file.Keys(kSection);
    names.sort();
    std::vector<TPreset> presets;
    for (const QString& name : names)
        presets.push_back(Read(file, name));
    return presets;
}

std::optional<CPresetStore::TPreset> CPresetStore::Find(const QString& name) const
{
    CIniDocument file = m_Profile.Document();
    // Read would report a missing entry as damaged; testing the keys first keeps the two apart.
    if (!file.Keys(kSection).contains(name))
        return std::nullopt;
    return Read(file, name);
}

std::optional<int> CPresetStore::Unreadable() const
{
    // Called for its effect on ReadError; the document itself is not needed.
    m_Profile.Document();
    const std::optional<TFileError>& error = m_Profile.ReadError();
    if (!error)
        return std::nullopt;
    //: error: %1 the settings file, %2 the system's reason
    PrintError(CommandLine::tr("the settings file %1 cannot be read: %2")
                   .arg(error->path, qt_error_string(error->systemError)));
    return kExitUnreadable;
}

int CPresetStore::NotStored() const
{
    const std::optional<TFileError>& error = m_Profile.WriteError();
    // A lock still held after kLockWait gets its own message; duration_cast drops any part of a
    // second.
    if (error && error->systemError == EWOULDBLOCK) {
        //: error: %1 the settings file, %2 how many seconds we waited
        PrintError(CommandLine::tr("the preset was not stored: another program has kept the "
                                   "settings file %1 busy for %2 seconds")
                       .arg(FileName())
                       .arg(std::chrono::duration_cast<std::chrono::seconds>(CIniProfile::kLockWait)
                                .count()));
        return kExitWriteFailed;
    }
    //: error: %1 the settings file
    PrintError(CommandLine::tr("the preset could not be stored in %1").arg(FileName()));
    return kExitWriteFailed;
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

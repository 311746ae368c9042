// SPDX-License-Identifier: MIT
#include "platform/core/IniCopy.h"

#include "platform/core/StoredFile.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QVariant>

#include <charconv>
#include <system_error>
#include <utility>

namespace kw {
namespace {

QString EntryPath(const QString& section, const QString& key)
{
    return section + u'/' + key;
}

std::optional<QVariant> ReadEntry(const QString& fileName, const QString& path)
{
    const QSettings store(fileName, QSettings::IniFormat);
    if (!store.contains(path))
        return std::nullopt;
    return store.value(path);
}

// Only a plain decimal 32-bit integer can be read: an optional '-' and digits, nothing else.
std::optional<int> PlainInt(const QString& text)
{
    // Characters beyond Latin-1 turn into '?', which no number contains.
    const QByteArray latin = text.toLatin1();
    const char* const end = latin.constData() + latin.size();
    int value = 0;
    const auto [stop, error] = std::from_chars(latin.constData(), end, value);
    if (error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

// An INI comment starts at a ';' outside quotes; a backslash escapes the character after it.
QByteArray BeforeComment(const QByteArray& value)
{
    bool quoted = false;
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] == '\\')
            ++i;
        else if (value[i] == '"')
            quoted = !quoted;
        else if (value[i] == ';' && !quoted)
            return value.left(i);
    }
    return value;
}

// The entry's value as the file shows it: what follows the '=' up to a comment, without the
// blanks around it. Like QSettings, the last entry of that name in the section wins.
std::optional<QString> EntryTextAsWritten(QByteArray content, const QString& section,
                                          const QString& key)
{
    if (content.startsWith("\xEF\xBB\xBF"))
        content.remove(0, 3);
    content.replace('\r', '\n');

    const QByteArray wantedSection = section.toUtf8();
    const QByteArray wantedKey = key.toUtf8();
    std::optional<QString> text;
    bool inSection = false;
    for (const QByteArray& rawLine : content.split('\n')) {
        const QByteArray line = rawLine.trimmed();
        if (line.startsWith('[')) {
            const qsizetype close = line.indexOf(']');
            inSection = line.mid(1, close < 0 ? -1 : close - 1).trimmed() == wantedSection;
        } else if (inSection) {
            const qsizetype equals = line.indexOf('=');
            if (equals > 0 && line.left(equals).trimmed() == wantedKey)
                text = QString::fromUtf8(BeforeComment(line.mid(equals + 1)).trimmed());
        }
    }
    return text;
}

// Whether the sync just made by store put its change on disk.
bool Committed(const QSettings& store, const QString& fileName)
{
    switch (store.status()) {
    case QSettings::NoError:
        return true;
    case QSettings::AccessError:
        return false;
    case QSettings::FormatError:
        // Damage in the old file is reported first and hides how the write went. A file that
        // was rewritten reads back clean; a change still pending is tried again on opening, and
        // fails again.
        return QSettings(fileName, QSettings::IniFormat).status() == QSettings::NoError;
    }
    return false;
}

// Writes value at path, or removes the entry when value is nothing.
bool WriteEntry(const QString& fileName, const QString& path, const std::optional<QVariant>& value)
{
    QSettings store(fileName, QSettings::IniFormat);
    // Written beside the old file and renamed over it, so a full disk leaves the old file whole.
    store.setAtomicSyncRequired(true);
    const std::optional<QVariant> before =
        store.contains(path) ? std::optional<QVariant>(store.value(path)) : std::nullopt;
    if (value)
        store.setValue(path, *value);
    else
        store.remove(path);
    store.sync();
    if (Committed(store, fileName))
        return true;

    // QSettings keeps a value it could not write pending in the file's in-process cache, where
    // later reads would see it; put back what the file holds.
    if (before)
        store.setValue(path, *before);
    else
        store.remove(path);
    return false;
}

}  // namespace

std::unique_ptr<CIniCopy> CIniCopy::Of(const QByteArray& bytes, const QString& nearFolder)
{
    // QDir::tempPath() is empty when TMPDIR names no folder; an empty template would put the
    // copy at the root.
    const QString temporary = QDir::tempPath();
    for (const QString& folder : {temporary, nearFolder}) {
        if (folder.isEmpty())
            continue;
        std::unique_ptr<CIniCopy> copy(
            new CIniCopy(bytes, QDir(folder).filePath(QStringLiteral(".keywright-XXXXXX"))));
        if (copy->Write(bytes))
            return copy;
    }
    return nullptr;
}

CIniCopy::CIniCopy(QByteArray source, const QString& folderTemplate)
    : m_Folder(folderTemplate)
    , m_Source(std::move(source))
    , m_FileName(m_Folder.filePath(QStringLiteral("copy.ini")))
{}

bool CIniCopy::Write(const QByteArray& bytes)
{
    if (!m_Folder.isValid())
        return false;
    QFile file(m_FileName);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

void CIniCopy::Freeze()
{
    if (m_Frozen)
        return;
    const QSettings store(m_FileName, QSettings::IniFormat);
    QMap<QString, QVariant> values;
    for (const QString& key : store.allKeys())
        values.insert(key, store.value(key));
    m_Frozen = std::move(values);
    m_Folder.remove();
}

std::optional<QVariant> CIniCopy::Entry(const QString& section, const QString& key) const
{
    const QString path = EntryPath(section, key);
    if (!m_Frozen)
        return ReadEntry(m_FileName, path);
    const auto found = m_Frozen->constFind(path);
    return found == m_Frozen->constEnd() ? std::nullopt : std::optional<QVariant>(*found);
}

std::optional<QByteArray> CIniCopy::Bytes() const
{
    if (m_Frozen)
        return m_Source;
    TStoredFile file = ReadStoredFile(m_FileName);
    if (file.FileState != TStoredFile::State::Regular)
        return std::nullopt;
    return std::move(file.Bytes);
}

std::optional<int> CIniCopy::FindInt(const QString& section, const QString& key) const
{
    // A value other than a plain decimal 32-bit integer cannot be read; that includes what
    // QSettings makes of lists and '@' forms, even its own encoding of an int.
    const std::optional<QVariant> stored = Entry(section, key);
    if (!stored || stored->typeId() != QMetaType::QString)
        return std::nullopt;
    return PlainInt(stored->toString());
}

std::optional<QString> CIniCopy::FindText(const QString& section, const QString& key) const
{
    const std::optional<QVariant> stored = Entry(section, key);
    if (!stored)
        return std::nullopt;
    if (stored->typeId() == QMetaType::QString)
        return stored->toString();
    // QSettings reads unquoted commas as a list and some '@' forms as other types. The entry is
    // text, and the user's own symbols often hold commas: take it as the file shows it.
    const std::optional<QByteArray> bytes = Bytes();
    return bytes ? EntryTextAsWritten(*bytes, section, key) : std::nullopt;
}

int CIniCopy::GetProfileInt(const QString& section, const QString& key, int defaultValue)
{
    return FindInt(section, key).value_or(defaultValue);
}

QString CIniCopy::GetProfileString(const QString& section, const QString& key,
                                   const QString& defaultValue)
{
    return FindText(section, key).value_or(defaultValue);
}

bool CIniCopy::HoldsProfileInt(const QString& section, const QString& key)
{
    return FindInt(section, key).has_value();
}

bool CIniCopy::HoldsProfileString(const QString& section, const QString& key)
{
    return FindText(section, key).has_value();
}

bool CIniCopy::WriteProfileInt(const QString& section, const QString& key, int value)
{
    if (m_Frozen)
        return false;
    // As decimal text, which is also what a later read in this process finds in QSettings' cache.
    return WriteEntry(m_FileName, EntryPath(section, key), QString::number(value));
}

bool CIniCopy::WriteProfileString(const QString& section, const QString& key, const QString& value)
{
    return WriteEntry(m_FileName, EntryPath(section, key), value);
}

QStringList CIniCopy::Keys(const QString& section) const
{
    if (!m_Frozen) {
        QSettings store(m_FileName, QSettings::IniFormat);
        store.beginGroup(section);
        return store.childKeys();
    }
    const QString prefix = section + u'/';
    QStringList keys;
    for (auto entry = m_Frozen->constBegin(); entry != m_Frozen->constEnd(); ++entry) {
        if (entry.key().startsWith(prefix) && !entry.key().mid(prefix.size()).contains(u'/'))
            keys << entry.key().mid(prefix.size());
    }
    return keys;
}

bool CIniCopy::RemoveEntry(const QString& section, const QString& key)
{
    return !m_Frozen && WriteEntry(m_FileName, EntryPath(section, key), std::nullopt);
}

}  // namespace kw

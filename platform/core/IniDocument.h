// SPDX-License-Identifier: MIT
#pragma once

#include "platform/core/Profile.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace kw {

// The bytes of an INI file held in memory, read as QSettings reads them and changed line by
// line: a write changes the lines of its own entry, or adds one to the end of its group, and
// leaves every other byte of the file as it was (comments, blank lines, other groups, entries as
// written by hand). Like QSettings, the last entry of a name in the file is the one read.
class CIniDocument final : public IProfile {
public:
    explicit CIniDocument(QByteArray bytes = {});

    const QByteArray& Bytes() const { return m_Bytes; }

    // Reads: an integer is a plain decimal 32-bit integer and nothing else; a text is what
    // QSettings reads as text, or else the value as the file shows it (unquoted commas, which
    // QSettings reads as a list, are often part of the user's own symbols).
    int GetProfileInt(const QString& section, const QString& key, int defaultValue) override;
    QString GetProfileString(const QString& section, const QString& key,
                             const QString& defaultValue) override;
    bool HoldsProfileInt(const QString& section, const QString& key) override;
    bool HoldsProfileString(const QString& section, const QString& key) override;
    // Writes change the bytes held here and always succeed.
    bool WriteProfileInt(const QString& section, const QString& key, int value) override;
    bool WriteProfileString(const QString& section, const QString& key,
                            const QString& value) override;

    // The keys of section, in the order of the file.
    QStringList Keys(const QString& section) const;
    // Removes every entry of key from section; true.
    bool RemoveEntry(const QString& section, const QString& key);

private:
    struct TEntry {
        QString Path;  // "section/key", as QSettings names it
        qsizetype LineStart = 0;
        qsizetype ValueStart = 0;  // after the '='
        qsizetype ValueEnd = 0;    // the end of the entry's line, before a comment
    };
    struct TSection {
        QString Name;
        qsizetype EntriesEnd = 0;  // where an entry added to it goes
    };

    void Parse();
    std::optional<QByteArray> ValueBytes(const QString& section, const QString& key) const;
    std::optional<int> FindInt(const QString& section, const QString& key) const;
    std::optional<QString> FindText(const QString& section, const QString& key) const;
    void Write(const QString& section, const QString& key, const QByteArray& value);
    QByteArray LineEnd() const;

    QByteArray m_Bytes;
    std::vector<TEntry> m_Entries;
    QHash<QString, qsizetype> m_Last;  // each path's last entry
    std::vector<TSection> m_Sections;  // in the order of the file, a name once per header
};

}  // namespace kw

// SPDX-License-Identifier: MIT
#pragma once

#include "platform/core/Profile.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>

#include <memory>
#include <optional>

namespace kw {

// INI bytes copied into a private file that no other process sees, read and written through
// QSettings. QSettings keeps what it has read of each file name for the whole process and reads
// a file again only when its size or time differ, which two quick writes of the same size can
// hide; a file name of its own for every copy makes it parse exactly these bytes.
class CIniCopy final : public IProfile {
public:
    // The private file goes to the temporary folder, or, when none can be made there (a full
    // /tmp), to nearFolder. Null when neither can hold it.
    static std::unique_ptr<CIniCopy> Of(const QByteArray& bytes, const QString& nearFolder);

    // Reads every value once and removes the private file, which then leaves nothing behind
    // however the program ends; the copy can no longer be written.
    void Freeze();

    // The bytes the copy was made of.
    const QByteArray& Source() const { return m_Source; }
    // The copy's bytes now, after its writes; nullopt when they cannot be read back.
    std::optional<QByteArray> Bytes() const;

    int GetProfileInt(const QString& section, const QString& key, int defaultValue) override;
    QString GetProfileString(const QString& section, const QString& key,
                             const QString& defaultValue) override;
    bool HoldsProfileInt(const QString& section, const QString& key) override;
    bool HoldsProfileString(const QString& section, const QString& key) override;
    bool WriteProfileInt(const QString& section, const QString& key, int value) override;
    bool WriteProfileString(const QString& section, const QString& key,
                            const QString& value) override;

    // The keys of section.
    QStringList Keys(const QString& section) const;
    // Removes key from section; true when it is no longer stored.
    bool RemoveEntry(const QString& section, const QString& key);

private:
    CIniCopy(QByteArray source, const QString& folderTemplate);
    bool Write(const QByteArray& bytes);
    std::optional<QVariant> Entry(const QString& section, const QString& key) const;
    std::optional<int> FindInt(const QString& section, const QString& key) const;
    std::optional<QString> FindText(const QString& section, const QString& key) const;

    QTemporaryDir m_Folder;
    QByteArray m_Source;
    QString m_FileName;
    std::optional<QMap<QString, QVariant>> m_Frozen;
};

}  // namespace kw

// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <utility>
#include <vector>

#include <linux/capability.h>
#include <sys/types.h>

namespace kw {

// A folder of its own for one test, removed afterwards.
class TestFolder {
public:
    TestFolder();
    QString Path(const QString& relative) const;

private:
    QTemporaryDir m_Dir;
};

QByteArray ReadBytes(const QString& fileName);
void WriteBytes(const QString& fileName, const QByteArray& bytes);

// A copy of fileName under a new name. QSettings keeps what it read and wrote for each file in a
// per-process cache; a new name makes the next reader parse the bytes on disk.
QString FreshCopy(const QString& fileName);

// Whether this process may read or write fileName (opened without truncating), or add files
// to folder.
bool CanReadFile(const QString& fileName);
bool CanWriteFile(const QString& fileName);
bool CanCreateIn(const QString& folder);

// Sets permission bits for its lifetime, and makes them bind this process. Root passes them by:
// when stillAllowed() shows the access still goes through, the capabilities that bypass the bits
// leave the effective set until the end. Holds() tells whether the access is denied now.
class DeniedAccess {
public:
    DeniedAccess(std::vector<std::pair<QString, mode_t>> modes, std::function<bool()> stillAllowed);
    ~DeniedAccess();
    DeniedAccess(const DeniedAccess&) = delete;
    DeniedAccess& operator=(const DeniedAccess&) = delete;

    bool Holds() const { return !m_StillAllowed(); }

private:
    std::vector<std::pair<QString, mode_t>> m_Former;
    std::function<bool()> m_StillAllowed;
    __user_cap_data_struct m_Capabilities[2]{};
    bool m_CapabilitiesDropped = false;
};

}  // namespace kw

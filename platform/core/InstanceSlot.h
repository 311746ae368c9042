// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <memory>

class QLockFile;

namespace kw {

// The lowest number that no other running copy of the program holds, held by this object until
// it is destroyed, or until the process ends whichever way. Copies started together take 0, 1,
// 2, ... and a number comes free again when its holder ends.
class CInstanceSlot {
public:
    // name: the program's name, shared by its copies; folder: where the lock files live, or
    // the temporary folder when none can be made there.
    CInstanceSlot(const QString& name, const QString& folder);
    ~CInstanceSlot();
    CInstanceSlot(const CInstanceSlot&) = delete;
    CInstanceSlot& operator=(const CInstanceSlot&) = delete;

    // The number held; 0 too when no lock file could be made in either folder.
    int Number() const { return m_Number; }

    // The user's runtime folder, or the temporary folder when the session has none.
    static QString DefaultFolder();

private:
    // false when no lock file can be made in the folder.
    bool Take(const QString& name, const QString& folder);

    std::unique_ptr<QLockFile> m_Lock;
    int m_Number = 0;
};

}  // namespace kw

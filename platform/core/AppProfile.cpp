// SPDX-License-Identifier: MIT
#include "platform/core/AppProfile.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace kw {
namespace {

// Taken from the program file itself rather than QCoreApplication::applicationName(), which the
// program may set to a display name and which is empty before the application object exists.
QString ProgramBaseName()
{
    // On Linux this link leads to the file of the running program; the target is empty if it
    // cannot be resolved.
    const QString program = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
    // Only the last suffix is dropped: a program file named tool-1.2 gives "tool-1".
    return program.isEmpty() ? QCoreApplication::applicationName()
                             : QFileInfo(program).completeBaseName();
}

}  // namespace

// Builds the store that the other methods forward to. The environment is taken at this call, so
// SetEnvironment has to come before it; a second call replaces the store, and the error state of
// the old one goes with it.
void CAppProfile::SetRegistryKey(const QString& company)
{
    m_Store.emplace(CIniProfile::FileNameFor(
        company, ProgramBaseName(), m_Environment.value_or(TConfigEnvironment::OfProcess())));
}

QString CAppProfile::FileName() const
{
    return m_Store ? m_Store->FileName() : QString();
}

int CAppProfile::GetProfileInt(const QString& section, const QString& key, int defaultValue)
{
    return m_Store ? m_Store->GetProfileInt(section, key, defaultValue) : defaultValue;
}

QString CAppProfile::GetProfileString(const QString& section, const QString& key,
                                      const QString& defaultValue)
{
    return m_Store ? m_Store->GetProfileString(section, key, defaultValue) : defaultValue;
}

bool CAppProfile::WriteProfileInt(const QString& section, const QString& key, int value)
{
    return m_Store && m_Store->WriteProfileInt(section, key, value);
}

bool CAppProfile::WriteProfileString(const QString& section, const QString& key,
                                     const QString& value)
{
    return m_Store && m_Store->WriteProfileString(section, key, value);
}

bool CAppProfile::HoldsProfileInt(const QString& section, const QString& key)
{
    return m_Store && m_Store->HoldsProfileInt(section, key);
}

bool CAppProfile::HoldsProfileString(const QString& section, const QString& key)
{
    return m_Store && m_Store->HoldsProfileString(section, key);
}

// Without a store edit is not run at all, and the result is false.
bool CAppProfile::Update(const std::function<bool(IProfile& now)>& edit)
{
    return m_Store && m_Store->Update(edit);
}

bool CAppProfile::View(const std::function<void(IProfile& now)>& read)
{
    if (m_Store)
        return m_Store->View(read);
    // Named with its class to reach the base version; a plain View(read) would call this override
    // again without end.
    return IProfile::View(read);
}

std::optional<TFileError> CAppProfile::ReadError() const
{
    return m_Store ? m_Store->ReadError() : std::nullopt;
}

// A write refused for want of a store leaves no reason here: the write returns false and this
// returns nothing.
std::optional<TFileError> CAppProfile::WriteError() const
{
    return m_Store ? m_Store->WriteError() : std::nullopt;
}

}  // namespace kw

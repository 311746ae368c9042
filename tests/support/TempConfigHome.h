// SPDX-License-Identifier: MIT
#pragma once
// Points XDG_CONFIG_HOME at a fresh temporary folder for one test, and back afterwards.

#include "tests/support/ScopedEnv.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

namespace kw::test {

class CTempConfigHome {
public:
    CTempConfigHome() : m_Variable("XDG_CONFIG_HOME", m_Dir.path().toLocal8Bit()) {}

    QString Path() const { return m_Dir.path(); }
    // The profile is named after the program file, so a test binary has its own.
    QString SettingsFile() const
    {
        const QString program = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
        return m_Dir.path() + QStringLiteral("/Brindlewick/") +
               QFileInfo(program).completeBaseName() + QStringLiteral(".ini");
    }

    // Writes the settings file as a user or an older run might have left it.
    void WriteSettingsFile(const QByteArray& contents) const
    {
        QDir().mkpath(m_Dir.path() + QStringLiteral("/Brindlewick"));
        QFile file(SettingsFile());
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(contents);
    }

    QByteArray ReadSettingsFile() const
    {
        QFile file(SettingsFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private:
    QTemporaryDir m_Dir;
    ScopedEnv m_Variable;
};

}  // namespace kw::test

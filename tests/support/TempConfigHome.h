// SPDX-License-Identifier: MIT
#pragma once
// Points the application's profile at a fresh temporary configuration folder for one test, and
// back at the process environment afterwards.

#include "platform/core/ConfigEnvironment.h"
#include "platform/ui/WinApp.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

namespace kw::test {

class CTempConfigHome {
public:
    CTempConfigHome()
    {
        AfxGetApp()->Profile().SetEnvironment(
            {m_Dir.path(), m_Dir.filePath(QStringLiteral("home"))});
        AfxGetApp()->SetRegistryKey(QStringLiteral("Brindlewick"));
    }
    ~CTempConfigHome() { AfxGetApp()->Profile().SetEnvironment(TConfigEnvironment::OfProcess()); }
    CTempConfigHome(const CTempConfigHome&) = delete;
    CTempConfigHome& operator=(const CTempConfigHome&) = delete;

    QString Path() const { return m_Dir.path(); }
    QString SettingsFile() const { return AfxGetApp()->Profile().FileName(); }

    // Writes the settings file as a user or an older run might have left it.
    void WriteSettingsFile(const QByteArray& contents) const
    {
        QDir().mkpath(QFileInfo(SettingsFile()).path());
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
};

}  // namespace kw::test

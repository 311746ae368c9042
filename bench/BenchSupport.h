// SPDX-License-Identifier: MIT
#pragma once
// What the window benchmarks share: the program's settings loaded as it loads them, the timing
// helpers, and a shell that keeps a timed run from stopping on a modal box. Message boxes are
// answered OK, counted and printed; the save dialog answers with the path given (none by default);
// targets handed to the desktop are counted and not opened; popup menus are dismissed.

#include "app/KeyWrApp.h"
#include "bench/BenchTiming.h"
#include "platform/ui/Menu.h"
#include "platform/ui/Shell.h"
#include "res/ResourceIds.h"
#include "res/Resources.h"

#include <QApplication>

#include <QString>
#include <cstdio>
#include <utility>
#include <vector>

namespace kw::bench {

// After the QApplication: the program's name, resources and settings, as KeyWr starts (the
// settings folder is whatever XDG_CONFIG_HOME says).
inline void LoadProgramSettings()
{
    QApplication::setApplicationName(QStringLiteral("KeyWr"));
    res::RegisterResources();
    theApp.SetRegistryKey(QString::fromUtf16(kRegistryKey));
    theSettings.Load(theApp.Profile());
}

class CBenchShell final : public IShell {
public:
    explicit CBenchShell(QString savePath = {}) : m_SavePath(std::move(savePath)) {}

    int MessageBox(QWidget*, const QString& text, const QString&, unsigned) override
    {
        std::fprintf(stderr, "message box: %s\n", qPrintable(text));
        ++boxes;
        return IDOK;
    }
    QString GetSaveFileName(QWidget*, const TSaveFileRequest&) override { return m_SavePath; }
    bool ShellOpen(const QString&) override
    {
        ++opens;
        return true;
    }
    int TrackPopupMenu(QWidget*, const CPopupMenu&, const QPoint&) override { return 0; }

    int boxes = 0;
    int opens = 0;

private:
    QString m_SavePath;
};

}  // namespace kw::bench

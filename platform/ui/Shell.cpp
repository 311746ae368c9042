// SPDX-License-Identifier: MIT
#include "platform/ui/Shell.h"

#include "platform/ui/Menu.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/SaveFileDialog.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QMenu>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace kw {
namespace {

// Gives the program one place to ask for message boxes, save names, popup menus and opening files.
// Shell() returns whatever the pointer kept in Current() names: the desktop shell at first, or the
// one a CScopedShell put there. Guards share that pointer and each restores what it found, so
// nested guards must end in the reverse order of their creation.
class CDesktopShell final : public IShell {
public:
    int MessageBox(QWidget* owner, const QString& text, const QString& caption,
                   unsigned flags) override
    {
        return RunMessageBox(owner, text, caption, flags);
    }

    QString GetSaveFileName(QWidget* owner, const TSaveFileRequest& request) override
    {
        return RunSaveFileDialog(owner, request);
    }

    bool ShellOpen(const QString& target) override
    {
        if (target.contains(QLatin1String("://")))
            return QDesktopServices::openUrl(QUrl(target));
        // A file goes to the desktop's opener as one argument of its own, never through a
        // command line that a shell or a splitter would read.
        const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
        // The opener may not share this program's idea of a relative path, so it gets an absolute
        // one. True means only that the opener started, not that the file was shown.
        if (!opener.isEmpty())
            return QProcess::startDetached(opener, {QFileInfo(target).absoluteFilePath()});
        return QDesktopServices::openUrl(QUrl::fromLocalFile(target));
    }

    int TrackPopupMenu(QWidget* owner, const CPopupMenu& popup, const QPoint& position) override
    {
        const std::unique_ptr<QMenu> menu = CreateDesktopMenu(popup, owner);
        // exec blocks until the menu closes and gives null on dismissal. A command numbered 0
        // would look the same to the caller.
        const QAction* chosen = menu->exec(position);
        return chosen ? chosen->data().toInt() : 0;
    }
};

IShell*& Current()
{
    static CDesktopShell desktop;
    static IShell* current = &desktop;
    return current;
}

}  // namespace

IShell& Shell()
{
    return *Current();
}

// The old pointer is read in the initializer, before the body overwrites it.
CScopedShell::CScopedShell(IShell& shell) : m_Previous(Current())
{
    Current() = &shell;
}
CScopedShell::~CScopedShell()
{
    Current() = m_Previous;
}

}  // namespace kw

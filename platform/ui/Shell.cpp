// SPDX-License-Identifier: MIT
#include "platform/ui/Shell.h"

#include "platform/ui/Menu.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace kw {
namespace {

QMessageBox::Icon IconOf(unsigned flags)
{
    switch (flags & 0xF0u) {
    case MB_ICONERROR:
        return QMessageBox::Critical;
    case MB_ICONQUESTION:
        return QMessageBox::Question;
    case MB_ICONWARNING:
        return QMessageBox::Warning;
    case MB_ICONINFORMATION:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

class CDesktopShell final : public IShell {
public:
    int MessageBox(QWidget* owner, const QString& text, const QString& caption,
                   unsigned flags) override
    {
        QMessageBox box(IconOf(flags), caption, text, QMessageBox::NoButton, owner);
        switch (flags & 0xFu) {
        case MB_OKCANCEL:
            box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
            break;
        case MB_YESNO:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            break;
        default:
            box.setStandardButtons(QMessageBox::Ok);
            break;
        }
        switch (box.exec()) {
        case QMessageBox::Ok:
            return IDOK;
        case QMessageBox::Yes:
            return IDYES;
        case QMessageBox::No:
            return IDNO;
        default:
            return IDCANCEL;
        }
    }

    QString GetSaveFileName(QWidget* owner, const TSaveFileRequest& request) override
    {
        QFileDialog dialog(owner, request.title, QString(), request.filter);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setDefaultSuffix(request.defaultSuffix);
        if (!request.initialName.isEmpty())
            dialog.selectFile(request.initialName);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return {};
        return dialog.selectedFiles().constFirst();
    }

    bool ShellOpen(const QString& target) override
    {
        if (target.contains(QLatin1String("://")))
            return QDesktopServices::openUrl(QUrl(target));
        // A file goes to the desktop's opener as one argument of its own, never through a
        // command line that a shell or a splitter would read.
        const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
        if (!opener.isEmpty())
            return QProcess::startDetached(opener, {QFileInfo(target).absoluteFilePath()});
        return QDesktopServices::openUrl(QUrl::fromLocalFile(target));
    }

    int TrackPopupMenu(QWidget* owner, const CPopupMenu& popup, const QPoint& position) override
    {
        const std::unique_ptr<QMenu> menu = CreateDesktopMenu(popup, owner);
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

CScopedShell::CScopedShell(IShell& shell) : m_Previous(Current())
{
    Current() = &shell;
}
CScopedShell::~CScopedShell()
{
    Current() = m_Previous;
}

}  // namespace kw

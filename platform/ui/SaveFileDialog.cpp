// SPDX-License-Identifier: MIT
#include "platform/ui/SaveFileDialog.h"

#include "platform/ui/ModalLoop.h"
#include "platform/ui/Shell.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QEvent>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QHeaderView>
#include <QLocale>
#include <QMimeDatabase>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTreeView>
#include <algorithm>

namespace kw {
namespace {

// Qt's own save dialog measures the columns of its file list in its font, but opens at a size
// fixed in pixels; on a larger scale the columns outgrow the list, which then scrolls sideways.
// As it is shown (its children laid out, the window not yet on screen), the dialog grows wide
// enough for every column beside a vertical scroll bar. A native dialog has no such list and is
// left alone.
class CFitFileList final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            Fit(*static_cast<QWidget*>(watched));
        return false;
    }

private:
    // Widens a column of the list, if need be, to hold its title and the widest of texts.
    static void WidenColumn(const QTreeView& list, int column, const QStringList& texts)
    {
        const int margin =
            list.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &list) + 1;
        int needed = list.header()->sectionSizeHint(column);
        for (const QString& text : texts)
            needed = std::max(needed, list.fontMetrics().horizontalAdvance(text) + 4 * margin);
        if (list.header()->sectionSize(column) < needed)
            list.header()->resizeSection(column, needed);
    }

    // Qt sizes the type column for its English texts; a folder's type in another language
    // ("Verzeichnis") is longer, and was cut short.
    static void WidenTypeColumn(const QTreeView& list)
    {
        constexpr int kTypeColumn = 2;
        // Qt's own text, from Qt's translation; held in a variable so that our translation
        // sources do not take it for one of ours.
        const char* const qtContext = "QAbstractFileIconProvider";
        WidenColumn(list, kTypeColumn, {QCoreApplication::translate(qtContext, "Folder")});
    }

    // The date column is too narrow for the locale's short date and time ("16 Dec 2026
    // 17:57:37" in English was cut to "16 Dec...:57:37") and for its title in French
    // ("Dernière modification"): it takes the title and the widest of the year's months, on a
    // day and at a time of two digits each, written as the list writes them.
    static void WidenDateColumn(const QTreeView& list)
    {
        constexpr int kDateColumn = 3;
        const QLocale locale = QLocale::system();
        QStringList dates;
        for (int month = 1; month <= 12; ++month)
            dates << locale.toString(QDateTime(QDate(2000, month, 28), QTime(23, 58, 58)),
                                     QLocale::ShortFormat);
        WidenColumn(list, kDateColumn, dates);
    }

    static void Fit(QWidget& dialog)
    {
        const auto* list = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
        if (!list)
            return;
        WidenTypeColumn(*list);
        WidenDateColumn(*list);
        const int scrollBar = list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr,
                                                         list->verticalScrollBar());
        const int needed = list->header()->length() + 2 * list->frameWidth() + scrollBar;
        const int lacking = needed - list->width();
        if (lacking <= 0)
            return;
        int width = dialog.width() + lacking;
        if (const QScreen* screen = dialog.screen())
            width = std::min(width, screen->availableGeometry().width());
        dialog.resize(width, dialog.height());
    }
};

// Qt's list tells a file's type from its contents, read in the window's own thread; some files
// never answer (/proc/kmsg waits for the kernel's next message), and the dialog froze as it
// listed their folder. The type is told from the name alone.
class CTypesByName final : public QFileIconProvider {
public:
    QString type(const QFileInfo& info) const override
    {
        if (!info.isFile())
            return QFileIconProvider::type(info);
        const QMimeType mime = m_Types.mimeTypeForFile(info, QMimeDatabase::MatchExtension);
        return mime.comment().isEmpty() ? mime.name() : mime.comment();
    }

private:
    QMimeDatabase m_Types;
};

}  // namespace

QString RunSaveFileDialog(QWidget* owner, const TSaveFileRequest& request)
{
    QFileDialog dialog(owner, request.title, QString(), request.filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(request.defaultSuffix);
    if (!request.initialName.isEmpty())
        dialog.selectFile(request.initialName);
    CTypesByName types;
    dialog.setIconProvider(&types);
    CFitFileList fit;
    dialog.installEventFilter(&fit);
    if (ExecModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

}  // namespace kw

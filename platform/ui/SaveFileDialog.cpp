// SPDX-License-Identifier: MIT
#include "platform/ui/SaveFileDialog.h"

#include "platform/ui/ModalLoop.h"
#include "platform/ui/Shell.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFileDialog>
#include <QHeaderView>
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
    // Qt sizes the type column for its English texts; a folder's type in another language
    // ("Verzeichnis") is longer, and was cut short.
    static void WidenTypeColumn(const QTreeView& list)
    {
        constexpr int kTypeColumn = 2;
        // Qt's own text, from Qt's translation; held in a variable so that our translation
        // sources do not take it for one of ours.
        const char* const qtContext = "QAbstractFileIconProvider";
        const QString folder = QCoreApplication::translate(qtContext, "Folder");
        const int margin =
            list.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &list) + 1;
        const int needed = list.fontMetrics().horizontalAdvance(folder) + 4 * margin;
        if (list.header()->sectionSize(kTypeColumn) < needed)
            list.header()->resizeSection(kTypeColumn, needed);
    }

    static void Fit(QWidget& dialog)
    {
        const auto* list = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
        if (!list)
            return;
        WidenTypeColumn(*list);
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

}  // namespace

QString RunSaveFileDialog(QWidget* owner, const TSaveFileRequest& request)
{
    QFileDialog dialog(owner, request.title, QString(), request.filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(request.defaultSuffix);
    if (!request.initialName.isEmpty())
        dialog.selectFile(request.initialName);
    CFitFileList fit;
    dialog.installEventFilter(&fit);
    if (ExecModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

}  // namespace kw

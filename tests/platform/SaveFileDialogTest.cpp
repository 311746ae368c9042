// SPDX-License-Identifier: MIT
// The desktop shell's save dialog on a screen of the resolution CTest gives this run
// (KW_TEST_DPI): the file list shows every column without scrolling sideways, also when the
// folder holds enough files for a vertical scroll bar.
#include "platform/ui/Shell.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLibraryInfo>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <QTreeView>
#include <gtest/gtest.h>

namespace kw {
namespace {

TEST(SaveFileDialog, FileListFitsItsColumns)
{
    // Qt keeps the dialog's state (its columns among it) in the user's configuration: a fresh
    // one, so that neither an earlier run nor the user's own shapes what is tested.
    const QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    const QTemporaryDir folder;
    for (int i = 0; i < 60; ++i) {
        QFile file(folder.filePath(QStringLiteral("passwords-%1.txt").arg(i)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const QString wasCurrent = QDir::currentPath();
    QDir::setCurrent(folder.path());  // where the dialog opens

    int columns = 0;
    int room = 0;
    bool sideways = true;
    bool listed = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        const auto* list = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
        if (list) {
            // Once the folder is read, the vertical scroll bar takes its room.
            listed = QTest::qWaitFor([list] { return list->verticalScrollBar()->isVisible(); });
            QTest::qWait(50);
            columns = list->header()->length();
            room = list->viewport()->width();
            sideways = list->horizontalScrollBar()->isVisible();
        }
        dialog->reject();
    });
    const QString chosen =
        Shell().GetSaveFileName(nullptr, {"Save As", "Text files (*.txt)", "txt", {}});
    QDir::setCurrent(wasCurrent);
    EXPECT_TRUE(chosen.isEmpty());
    ASSERT_TRUE(listed) << "the file list did not fill";
    EXPECT_LE(columns, room);
    EXPECT_FALSE(sideways);
}

// In German a folder's type is "Verzeichnis", longer than the column Qt sizes for "Folder": the
// column takes it whole.
TEST(SaveFileDialog, TranslatedFolderTypeIsNotCutShort)
{
    QTranslator german;
    ASSERT_TRUE(german.load(QStringLiteral("qtbase_de"),
                            QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
    QCoreApplication::installTranslator(&german);
    const QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    const QTemporaryDir folder;
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("archive")));
    const QString wasCurrent = QDir::currentPath();
    QDir::setCurrent(folder.path());

    QString type;
    bool listed = false;
    int needed = 0;
    int room = 0;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        const auto* list = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
        ASSERT_NE(list, nullptr);
        listed = QTest::qWaitFor([list] { return list->model()->rowCount(list->rootIndex()) > 0; });
        const QModelIndex row = list->model()->index(0, 2, list->rootIndex());
        type = row.data().toString();
        const int margin =
            list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
        needed = list->fontMetrics().horizontalAdvance(type) + 2 * margin;
        room = list->header()->sectionSize(2);
        dialog->reject();
    });
    Shell().GetSaveFileName(nullptr, {"Save As", "Text files (*.txt)", "txt", {}});
    QDir::setCurrent(wasCurrent);
    QCoreApplication::removeTranslator(&german);
    ASSERT_TRUE(listed) << "the folder was not listed";
    EXPECT_EQ(type, QStringLiteral("Verzeichnis"));
    EXPECT_LE(needed, room) << "the type column cuts '" << type.toStdString() << "' short";
}

}  // namespace
}  // namespace kw

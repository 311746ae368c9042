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
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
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

}  // namespace
}  // namespace kw

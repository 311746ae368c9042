// SPDX-License-Identifier: MIT
// The desktop shell's save dialog on a screen of the resolution CTest gives this run
// (KW_TEST_DPI): the file list shows every column without scrolling sideways, also when the
// folder holds enough files for a vertical scroll bar.
#include "platform/ui/Shell.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLibraryInfo>
#include <QScrollBar>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <QTreeView>
#include <fcntl.h>
#include <sys/stat.h>

#include <functional>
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
        Shell().GetSaveFileName(nullptr, {"Save As", "Text files (*.txt)", "txt",
                                          QDir(folder.path()).filePath(QStringLiteral("new.txt"))});
    EXPECT_TRUE(chosen.isEmpty());
    ASSERT_TRUE(listed) << "the file list did not fill";
    EXPECT_LE(columns, room);
    EXPECT_FALSE(sideways);
}

struct TListedCell {
    bool listed = false;
    QString text;  // the first row's, in the column asked for
    int needed = 0;
    int room = 0;
};

// Opens the save dialog in a folder that holds only what make puts there, and reads the first
// row's text in column, with the room the column gives it.
TListedCell FirstRowCell(int column, const std::function<void(const QString&)>& make)
{
    const QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    const QTemporaryDir folder;
    make(folder.path());

    TListedCell cell;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        const auto* list = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
        ASSERT_NE(list, nullptr);
        cell.listed =
            QTest::qWaitFor([list] { return list->model()->rowCount(list->rootIndex()) > 0; });
        cell.text = list->model()->index(0, column, list->rootIndex()).data().toString();
        const int margin =
            list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
        cell.needed = list->fontMetrics().horizontalAdvance(cell.text) + 2 * margin;
        cell.room = list->header()->sectionSize(column);
        dialog->reject();
    });
    // Named with its folder: Qt would open the folder of an earlier dialog of this process.
    Shell().GetSaveFileName(nullptr, {"Save As", "Text files (*.txt)", "txt",
                                      QDir(folder.path()).filePath(QStringLiteral("new.txt"))});
    return cell;
}

// In German a folder's type is "Verzeichnis", longer than the column Qt sizes for "Folder": the
// column takes it whole.
TEST(SaveFileDialog, TranslatedFolderTypeIsNotCutShort)
{
    QTranslator german;
    ASSERT_TRUE(german.load(QStringLiteral("qtbase_de"),
                            QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
    QCoreApplication::installTranslator(&german);
    const TListedCell cell = FirstRowCell(2, [](const QString& folder) {
        ASSERT_TRUE(QDir(folder).mkdir(QStringLiteral("archive")));
    });
    QCoreApplication::removeTranslator(&german);
    ASSERT_TRUE(cell.listed) << "the folder was not listed";
    EXPECT_EQ(cell.text, QStringLiteral("Verzeichnis"));
    EXPECT_LE(cell.needed, cell.room)
        << "the type column cuts '" << cell.text.toStdString() << "' short";
}

// A date of two-digit day and hour in the locale's short form ("28 Dec 2000 23:58:58" in
// English) fits its column whole.
TEST(SaveFileDialog, ModifiedDateIsNotCutShort)
{
    const TListedCell cell = FirstRowCell(3, [](const QString& folder) {
        const QString path = QDir(folder).filePath(QStringLiteral("passwords.txt"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.close();
        const QDateTime late(QDate(2000, 12, 28), QTime(23, 58, 58));
        const timespec times[2] = {{late.toSecsSinceEpoch(), 0}, {late.toSecsSinceEpoch(), 0}};
        ASSERT_EQ(utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
    });
    ASSERT_TRUE(cell.listed) << "the folder was not listed";
    EXPECT_TRUE(cell.text.contains(QStringLiteral("58"))) << cell.text.toStdString();
    EXPECT_LE(cell.needed, cell.room)
        << "the date column cuts '" << cell.text.toStdString() << "' short";
}

}  // namespace
}  // namespace kw

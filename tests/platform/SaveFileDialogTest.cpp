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
#include <QLocale>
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

// A fresh configuration folder inside the process's own, which outlives the application, so that
// the dialog's state that Qt writes after a test has ended is removed with it.
QString FreshConfigTemplate()
{
    static const QString processConfig = qEnvironmentVariable("XDG_CONFIG_HOME");
    QDir().mkpath(processConfig);
    return processConfig + QStringLiteral("/dialog-XXXXXX");
}

TEST(SaveFileDialog, FileListFitsItsColumns)
{
    // Qt keeps the dialog's state (its columns among it) in the user's configuration: a fresh
    // one, so that neither an earlier run nor the user's own shapes what is tested.
    const QTemporaryDir config(FreshConfigTemplate());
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
    QString title;  // the column's
    int titleNeeded = 0;
};

// Opens the save dialog in a folder that holds only what make puts there, and reads the first
// row's text in column, with the room the column gives it.
TListedCell FirstRowCell(int column, const std::function<void(const QString&)>& make)
{
    const QTemporaryDir config(FreshConfigTemplate());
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
        cell.title = list->model()->headerData(column, Qt::Horizontal).toString();
        cell.titleNeeded = list->header()->fontMetrics().horizontalAdvance(cell.title) +
                           2 * list->style()->pixelMetric(QStyle::PM_HeaderMargin);
        dialog->reject();
    });
    // Named with its folder: Qt would open the folder of an earlier dialog of this process.
    Shell().GetSaveFileName(nullptr, {"Save As", "Text files (*.txt)", "txt",
                                      QDir(folder.path()).filePath(QStringLiteral("new.txt"))});
    return cell;
}

// Qt's own translation into language, installed for the scope; none for English ("en", or
// "C" for the C locale).
class CQtTranslation {
public:
    explicit CQtTranslation(const QString& language)
    {
        if (IsEnglish(language))
            return;
        m_Loaded = m_Translator.load(QStringLiteral("qtbase_") + language,
                                     QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        if (m_Loaded)
            QCoreApplication::installTranslator(&m_Translator);
    }
    ~CQtTranslation()
    {
        if (m_Loaded)
            QCoreApplication::removeTranslator(&m_Translator);
    }
    bool Loaded(const QString& language) const { return m_Loaded || IsEnglish(language); }

private:
    static bool IsEnglish(const QString& language) { return language == u"en" || language == u"C"; }

    QTranslator m_Translator;
    bool m_Loaded = false;
};

// In German a folder's type is "Verzeichnis", longer than the column Qt sizes for "Folder": the
// column takes it whole.
TEST(SaveFileDialog, TranslatedFolderTypeIsNotCutShort)
{
    const CQtTranslation german(QStringLiteral("de"));
    ASSERT_TRUE(german.Loaded(QStringLiteral("de")));
    const TListedCell cell = FirstRowCell(2, [](const QString& folder) {
        ASSERT_TRUE(QDir(folder).mkdir(QStringLiteral("archive")));
    });
    ASSERT_TRUE(cell.listed) << "the folder was not listed";
    EXPECT_EQ(cell.text, QStringLiteral("Verzeichnis"));
    EXPECT_LE(cell.needed, cell.room)
        << "the type column cuts '" << cell.text.toStdString() << "' short";
}

// A date of two-digit day and hour in the locale's short form ("28 Dec 2000 23:58:58" in
// English) fits its column whole, and so does the column's title in the language of the run's
// locale ("Dernière modification" in French, where the date is short: CTest runs this under
// LANG=fr_FR.UTF-8 as well).
TEST(SaveFileDialog, ModifiedDateColumnHoldsTheDateAndTheTitleWhole)
{
    const QString language = QLocale::system().name().section(u'_', 0, 0);
    const CQtTranslation translation(language);
    ASSERT_TRUE(translation.Loaded(language)) << "no Qt translation for " << language.toStdString();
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
    EXPECT_LE(cell.titleNeeded, cell.room)
        << "the date column cuts its title '" << cell.title.toStdString() << "' short";
}

// /proc/kmsg never answers a read until the kernel writes a message: the list of its folder
// fills, and the dialog goes on answering, without reading it. A hang here ends at the test's
// time limit.
TEST(SaveFileDialog, ListsAFolderHoldingAFileThatNeverAnswers)
{
    QFile kmsg(QStringLiteral("/proc/kmsg"));
    if (!kmsg.open(QIODevice::ReadOnly))
        GTEST_SKIP() << "/proc/kmsg cannot be read here (it takes root)";
    kmsg.close();
    const QTemporaryDir config(FreshConfigTemplate());
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    bool listed = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        const auto* list = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
        ASSERT_NE(list, nullptr);
        listed = QTest::qWaitFor([list] {
            return !list->model()
                        ->match(list->model()->index(0, 0, list->rootIndex()), Qt::DisplayRole,
                                QStringLiteral("sys"), 1, Qt::MatchExactly)
                        .isEmpty();
        });
        // Time for the rest of the folder, kmsg among it, to reach the list.
        QTest::qWait(1000);
        dialog->reject();
    });
    Shell().GetSaveFileName(
        nullptr, {"Save As", "Text files (*.txt)", "txt", QStringLiteral("/proc/keywright.txt")});
    EXPECT_TRUE(listed) << "/proc was not listed";
}

}  // namespace
}  // namespace kw

// SPDX-License-Identifier: MIT
// The Save command offscreen, the save dialog answered by the scripted shell, the file read
// back from disk.
#include "tests/app/MainDialogFixture.h"
#include "tests/settings/TestFiles.h"

#include "app/PasswordRows.h"
#include "platform/ui/ListCtrl.h"
#include "res/ResourceIds.h"

#include <QDir>
#include <QItemSelectionModel>
#include <QPushButton>

#include <optional>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kw::test {
namespace {

constexpr unsigned kErrorBoxFlags = MB_OK | MB_ICONEXCLAMATION;

mode_t ModeOf(const QString& path)
{
    struct stat status {};
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &status), 0) << path.toStdString();
    return status.st_mode & 07777;
}

// Lowers the limit of open files to the number open now, so the next open fails.
class CNoFreeDescriptor {
public:
    CNoFreeDescriptor()
    {
        EXPECT_EQ(::getrlimit(RLIMIT_NOFILE, &m_Former), 0);
        const int next = ::dup(0);  // the lowest free descriptor
        ::close(next);
        rlimit lowered = m_Former;
        lowered.rlim_cur = static_cast<rlim_t>(next);
        EXPECT_EQ(::setrlimit(RLIMIT_NOFILE, &lowered), 0);
    }
    ~CNoFreeDescriptor() { ::setrlimit(RLIMIT_NOFILE, &m_Former); }
    CNoFreeDescriptor(const CNoFreeDescriptor&) = delete;
    CNoFreeDescriptor& operator=(const CNoFreeDescriptor&) = delete;

private:
    rlimit m_Former{};
};

class SaveTest : public MainDialogTest {
protected:
    void SetUp() override
    {
        dialog = Open();
        theApp.m_pMainWnd = dialog.get();
    }
    void TearDown() override { theApp.m_pMainWnd = nullptr; }

    // Puts rows into the list as Generate leaves them: each password kept in the run's set.
    void SetRows(const std::vector<std::u16string>& rows)
    {
        for (const std::u16string& row : rows)
            dialog->m_UsedPasswords.Insert(row);
        dialog->Rows().Append(rows);
    }

    // Presses Save; the save dialog answers with path.
    void SaveAs(const QString& path)
    {
        shell.saveAnswers.push_back(path);
        dialog->control<QPushButton>(IDC_SAVE)->click();
    }

    // The one box shown: the application's name as caption, OK and the exclamation icon,
    // owned by the main window.
    QString OnlyBoxText() const
    {
        EXPECT_EQ(shell.messageBoxes.size(), 1);
        if (shell.messageBoxes.size() != 1)
            return {};
        const TMessageBoxCall& box = shell.messageBoxes.front();
        EXPECT_EQ(box.caption, "KeyWr");
        EXPECT_EQ(box.flags, kErrorBoxFlags);
        EXPECT_TRUE(box.hadOwner);
        return box.text;
    }

    TestFolder folder;
    std::unique_ptr<CKeyWrDlg> dialog;
};

TEST_F(SaveTest, EveryRowIsWrittenAsSingleBytesWithCrLfThenTheFileIsOpened)
{
    std::vector<std::u16string> many;
    QByteArray manyBytes;
    for (int i = 0; i < 30000; ++i) {  // several times the write buffer, rows across its edges
        const std::string row = "row" + std::to_string(i) + "-abcdefghijk";
        many.emplace_back(row.begin(), row.end());
        manyBytes += QByteArray::fromStdString(row) + "\r\n";
    }
    const struct {
        const char* name;
        std::vector<std::u16string> rows;
        QByteArray bytes;
    } cases[] = {
        {"two rows of four", {u"abcd", u"WXYZ"}, "abcd\r\nWXYZ\r\n"},
        {"no rows", {}, ""},
        {"Latin-1 letters", {u"caf\u00e9", u"\u00ff\u0080x"}, "caf\xe9\r\n\xff\x80x\r\n"},
        {"many rows", many, manyBytes},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dialog->Rows().Clear();
        dialog->m_UsedPasswords = CPasswordSet();
        SetRows(c.rows);
        shell.opened.clear();
        const QString path = folder.Path(QString::fromUtf8(c.name) + ".txt");
        SaveAs(path);
        EXPECT_EQ(ReadBytes(path), c.bytes);
        EXPECT_EQ(shell.opened, QList<QString>{path});
        EXPECT_TRUE(shell.messageBoxes.isEmpty());
    }
    ASSERT_FALSE(shell.saveRequests.isEmpty());
    const TSaveFileRequest& request = shell.saveRequests.front();
    EXPECT_EQ(request.filter, "Text files (*.txt)");
    EXPECT_EQ(request.defaultSuffix, "txt");
    EXPECT_EQ(request.initialName, "");
}

TEST_F(SaveTest, TheSelectionMakesNoDifference)
{
    SetRows({u"one1", u"two2", u"three"});
    auto* list = dialog->control<CListCtrl>(IDC_PASSWORD_LIST);
    list->selectionModel()->select(list->model()->index(1, 0), QItemSelectionModel::Select);
    ASSERT_EQ(list->GetSelectedRows(), QList<int>{1});
    SaveAs(folder.Path("selected.txt"));
    EXPECT_EQ(ReadBytes(folder.Path("selected.txt")), "one1\r\ntwo2\r\nthree\r\n");
    EXPECT_EQ(list->GetSelectedRows(), QList<int>{1});
}

TEST_F(SaveTest, TheOpenerIsGivenTheAbsolutePath)
{
    const QString former = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(folder.Path(".")));
    SetRows({u"abcd"});
    SaveAs("relative.txt");
    QDir::setCurrent(former);
    const QString absolute = QDir(folder.Path(".")).absoluteFilePath("relative.txt");
    EXPECT_EQ(shell.opened, QList<QString>{absolute});
    EXPECT_EQ(ReadBytes(absolute), "abcd\r\n");
}

TEST_F(SaveTest, CancelWritesNothingAndShowsNothing)
{
    SetRows({u"abcd"});
    dialog->control<QPushButton>(IDC_SAVE)->click();  // no answer: the dialog was cancelled
    EXPECT_EQ(shell.saveRequests.size(), 1);
    EXPECT_TRUE(shell.messageBoxes.isEmpty());
    EXPECT_TRUE(shell.opened.isEmpty());
    EXPECT_TRUE(QDir(folder.Path(".")).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot));
}

// A new file is its owner's alone, whatever the umask lets through; an existing file is cut
// to the new contents and keeps the permissions it had.
TEST_F(SaveTest, ANewFileIsOwnerOnlyAndAnExistingFileKeepsItsMode)
{
    SetRows({u"abcd"});
    const mode_t formerMask = ::umask(0);
    SaveAs(folder.Path("new.txt"));
    ::umask(formerMask);
    EXPECT_EQ(ModeOf(folder.Path("new.txt")), 0600u);

    const QString existing = folder.Path("existing.txt");
    WriteBytes(existing, QByteArray(100, 'x'));
    ASSERT_EQ(::chmod(QFile::encodeName(existing).constData(), 0644), 0);
    SaveAs(existing);
    EXPECT_EQ(ReadBytes(existing), "abcd\r\n");
    EXPECT_EQ(ModeOf(existing), 0644u);
    EXPECT_TRUE(shell.messageBoxes.isEmpty());
}

// The rows before the first character that has no single byte are saved, the box names the
// row and the character, and the file is still closed and opened.
TEST_F(SaveTest, ACharacterBeyondLatin1StopsBeforeItsRowAndIsNamed)
{
    const struct {
        const char* name;
        std::u16string bad;
        QString text;
    } cases[] = {
        {"in the Basic Multilingual Plane", u"ab\u0101c",
         "Row 2 holds the character \u201C\u0101\u201D (U+0101)"},
        {"beyond it", u"x\U0001F600", "Row 2 holds the character \u201C\U0001F600\u201D (U+1F600)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dialog->Rows().Clear();
        dialog->m_UsedPasswords = CPasswordSet();
        shell.messageBoxes.clear();
        shell.opened.clear();
        SetRows({u"abcd", c.bad, u"wxyz"});
        const QString path = folder.Path(QString::fromUtf8(c.name) + ".txt");
        SaveAs(path);
        EXPECT_EQ(OnlyBoxText(), c.text +
                                     ", which a text file of one byte per character cannot "
                                     "hold. Saving stopped there: " +
                                     path + " holds the rows before it.");
        EXPECT_EQ(ReadBytes(path), "abcd\r\n");
        EXPECT_EQ(shell.opened, QList<QString>{path});
    }
}

// Each failure shows the text of its cause with the path; a file that was never opened is not
// handed to the desktop, a file whose writing failed is. Neither the list nor the settings change.
TEST_F(SaveTest, FileErrorsShowTheTextOfTheirCause)
{
    SetRows({u"abcd", u"efgh"});
    const QString readOnly = folder.Path("read-only.txt");
    WriteBytes(readOnly, "keep");
    ASSERT_TRUE(QDir().mkdir(folder.Path("folder")));
    const QString fifo = folder.Path("fifo");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);

    const struct {
        const char* name;
        QString path;
        QString text;
        bool opened;
        bool noFreeDescriptor = false;
    } cases[] = {
        {"read-only file", readOnly, "Access to %1 was denied.", false},
        {"missing folder", folder.Path("missing/name.txt"), "%1 was not found.", false},
        {"path through a file", readOnly + "/name.txt", "%1 contains an incorrect path.", false},
        {"folder as target", folder.Path("folder"), "Access to %1 was denied.", false},
        {"FIFO nobody reads", fifo, "An unknown error occurred while accessing %1.", false},
        {"no free descriptor", folder.Path("new.txt"),
         "Could not open %1 because there are too many open files.", false, true},
        {"failed write", "/dev/full", "Disk full while accessing %1.", true},
    };
    DeniedAccess denied({{readOnly, 0444}}, [&] { return CanWriteFile(readOnly); });
    ASSERT_TRUE(denied.Holds()) << "writes cannot be denied to this process";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        shell.messageBoxes.clear();
        shell.opened.clear();
        {
            std::optional<CNoFreeDescriptor> limit;
            if (c.noFreeDescriptor)
                limit.emplace();
            SaveAs(c.path);
        }
        EXPECT_EQ(OnlyBoxText(), c.text.arg(c.path));
        EXPECT_EQ(shell.opened, c.opened ? QList<QString>{c.path} : QList<QString>{});
        EXPECT_EQ(dialog->Rows().rowCount(), 2);
    }
    EXPECT_EQ(ReadBytes(readOnly), "keep");
    EXPECT_TRUE(home.ReadSettingsFile().isEmpty());
}

}  // namespace
}  // namespace kw::test

// SPDX-License-Identifier: MIT
// One settings file shared by several processes: two windows open at once, the command line's
// own groups beside ours, a file rewritten behind our back, and things in the file's place that
// are no regular file.
#include "tests/settings/KeyWrValues.h"
#include "tests/settings/QtPrint.h"
#include "tests/settings/TestFiles.h"

#include "platform/core/IniProfile.h"
#include "settings/KeyWrSettings.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kw {

namespace {

const QString kLength = QStringLiteral("LengthValue");
const QString kQuantity = QStringLiteral("PasswordsQuantity");
const QString kUpper = QStringLiteral("UpperCaseChecked");
const QString kSymbols = QStringLiteral("OtherStringsValue");

// One window: its own profile object on the shared file, its settings loaded at its start.
struct Window {
    explicit Window(const QString& file) : Profile(file) { Settings.Load(Profile); }

    void Change(const Values& changes)
    {
        Values values = ValuesOf(Settings);
        for (const auto& [key, value] : changes)
            values[key] = value;
        Assign(Settings, values);
    }

    CIniProfile Profile;
    CKeyWrSettings Settings;
};

Values LoadFrom(const QString& fileName)
{
    CIniProfile profile(fileName);
    CKeyWrSettings settings;
    settings.Load(profile);
    return ValuesOf(settings);
}

class SharedFileTest : public ::testing::Test {
protected:
    QString NewFile(const QByteArray& content)
    {
        const QString file =
            m_Folder.Path(QStringLiteral("case%1/Brindlewick/KeyWr.ini").arg(++m_Files));
        QDir().mkpath(QFileInfo(file).absolutePath());
        if (!content.isNull())
            WriteBytes(file, content);
        return file;
    }

    TestFolder m_Folder;
    int m_Files = 0;
};

}  // namespace

// Both windows start from the same file; each stores what its user changed and keeps what the
// other stored, whichever closes last.
TEST_F(SharedFileTest, TwoWindowsOpenAtOnceKeepEachOthersChanges)
{
    const struct {
        const char* Name;
        QByteArray Content;  // null: no file yet
        Values First;
        Values Second;
        bool FirstClosesFirst;
        Values Expected;
    } rows[] = {
        {"different values, the first closes first",
         "[Settings]\nLengthValue=12\nPasswordsQuantity=6\n",
         {{kLength, 20}},
         {{kQuantity, 30}},
         true,
         {{kLength, 20}, {kQuantity, 30}}},
        {"different values, the second closes first",
         "[Settings]\nLengthValue=12\nPasswordsQuantity=6\n",
         {{kLength, 20}},
         {{kQuantity, 30}},
         false,
         {{kLength, 20}, {kQuantity, 30}}},
        {"on a first run, before any file",
         QByteArray(),
         {{kUpper, 1}},
         {{kSymbols, QStringLiteral("a,b;c")}},
         false,
         {{kUpper, 1}, {kSymbols, QStringLiteral("a,b;c")}}},
        {"the same value: the window closed last wins",
         "[Settings]\nLengthValue=12\n",
         {{kLength, 20}},
         {{kLength, 30}},
         true,
         {{kLength, 30}}},
        {"a value changed and changed back is no change",
         "[Settings]\nLengthValue=12\n",
         {{kLength, 12}},
         {{kLength, 30}},
         false,
         {{kLength, 30}}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        const QString file = NewFile(row.Content);
        Window first(file);
        Window second(file);
        first.Change(row.First);
        second.Change(row.Second);
        Window& closesFirst = row.FirstClosesFirst ? first : second;
        Window& closesLast = row.FirstClosesFirst ? second : first;
        ASSERT_TRUE(closesFirst.Settings.Save(closesFirst.Profile));
        ASSERT_TRUE(closesLast.Settings.Save(closesLast.Profile));

        Values expected = LoadFrom(FreshCopy(file));
        for (const auto& [key, value] : row.Expected)
            EXPECT_EQ(expected[key], value) << key.toStdString();
        // After the run the file holds every entry, as after any run.
        EXPECT_EQ(QSettings(FreshCopy(file), QSettings::IniFormat).allKeys().size(), 13);
    }
}

// Groups and entries that are not the table's are another program's: a save leaves them.
TEST_F(SharedFileTest, ASaveLeavesOtherGroupsAndEntriesAlone)
{
    const QString file = NewFile("[Presets]\nsite=ulns:16\nbank=\"n:8, every\"\n"
                                 "[Settings]\nLengthValue=12\nSomethingNewer=7\n");
    Window window(file);
    window.Change({{kLength, 14}});
    ASSERT_TRUE(window.Settings.Save(window.Profile));

    const QSettings stored(FreshCopy(file), QSettings::IniFormat);
    EXPECT_EQ(stored.value("Presets/site").toString(), "ulns:16");
    EXPECT_EQ(stored.value("Presets/bank").toString(), "n:8, every");
    EXPECT_EQ(stored.value("Settings/SomethingNewer").toString(), "7");
    EXPECT_EQ(stored.value("Settings/LengthValue").toString(), "14");
}

// A window with nothing to store leaves the file exactly as it is.
TEST_F(SharedFileTest, ASaveWithoutChangesLeavesTheFileUntouched)
{
    CKeyWrSettings full;
    Assign(full, DefaultsWith({{kLength, 12}}));
    const QString file = NewFile(QByteArray());
    CIniProfile writer(file);
    ASSERT_TRUE(full.Save(writer));
    const QByteArray before = ReadBytes(file);
    struct stat was {};
    ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &was), 0);

    Window window(file);
    ASSERT_TRUE(window.Settings.Save(window.Profile));
    EXPECT_EQ(ReadBytes(file), before);
    struct stat now {};
    ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &now), 0);
    EXPECT_EQ(now.st_ino, was.st_ino) << "the file was replaced";
}

// Another process rewrites the file with the same size and the same time stamp, as two quick
// writes may leave it: the next read and the next save see its content, not what was read before.
TEST_F(SharedFileTest, AFileRewrittenBehindOurBackIsReadAgain)
{
    const QString file = NewFile("[Settings]\nLengthValue=12\nPasswordsQuantity=6\n");
    CIniProfile profile(file);
    ASSERT_EQ(profile.GetProfileInt("Settings", kLength, 0), 12);

    struct stat before {};
    ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &before), 0);
    WriteBytes(file, "[Settings]\nLengthValue=13\nPasswordsQuantity=7\n");
    const timespec times[2] = {before.st_atim, before.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(file).constData(), times, 0), 0);

    EXPECT_EQ(profile.GetProfileInt("Settings", kLength, 0), 13);
    ASSERT_TRUE(profile.WriteProfileInt("Settings", kQuantity, 9));
    EXPECT_EQ(LoadFrom(FreshCopy(file)), DefaultsWith({{kLength, 13}, {kQuantity, 9}}));
}

// A FIFO, a device or a folder where the file belongs reads as a damaged file: every value
// takes its default at once, without waiting for a writer, and the save fails, leaving it be.
TEST_F(SharedFileTest, AnythingButARegularFileReadsAsDamagedAndStaysAsItIs)
{
    enum class Kind { Fifo, Device, Folder };
    const struct {
        const char* Name;
        Kind What;
    } rows[] = {{"FIFO", Kind::Fifo}, {"device", Kind::Device}, {"folder", Kind::Folder}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        const QString file = NewFile(QByteArray());
        const QByteArray path = QFile::encodeName(file);
        switch (row.What) {
        case Kind::Fifo:
            ASSERT_EQ(::mkfifo(path.constData(), 0600), 0);
            break;
        case Kind::Device:
            ASSERT_EQ(::symlink("/dev/zero", path.constData()), 0);
            break;
        case Kind::Folder:
            ASSERT_TRUE(QDir().mkpath(file));
            break;
        }
        struct stat before {};
        ASSERT_EQ(::stat(path.constData(), &before), 0);

        EXPECT_EQ(LoadFrom(file), Defaults());
        Window window(file);
        window.Change({{kLength, 20}});
        EXPECT_FALSE(window.Settings.Save(window.Profile));

        struct stat after {};
        ASSERT_EQ(::stat(path.constData(), &after), 0);
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_mode, before.st_mode);
    }
}

// A settings file that is a link to the user's own file (kept with their other settings) stays a
// link, and the file it points to takes the change.
TEST_F(SharedFileTest, ALinkedFileStaysALink)
{
    const QString target = m_Folder.Path(QStringLiteral("dotfiles-KeyWr.ini"));
    WriteBytes(target, "[Settings]\nLengthValue=12\n");
    const QString file = NewFile(QByteArray());
    ASSERT_TRUE(QFile::link(target, file));

    Window window(file);
    EXPECT_EQ(window.Settings.LengthValue, 12);
    window.Change({{kLength, 20}});
    ASSERT_TRUE(window.Settings.Save(window.Profile));
    EXPECT_TRUE(QFileInfo(file).isSymLink());
    EXPECT_EQ(LoadFrom(FreshCopy(target)), DefaultsWith({{kLength, 20}}));
}

// A temporary folder that cannot be used (a full /tmp, say) costs nothing: the file reads and
// saves as ever, and nothing is left beside it: the copies it reads and writes through are gone
// once read or written.
TEST_F(SharedFileTest, WithoutATemporaryFolderTheFileStillReadsAndSaves)
{
    const QString file = NewFile("[Settings]\nLengthValue=12\n");
    const QString notAFolder = m_Folder.Path(QStringLiteral("not-a-folder"));
    WriteBytes(notAFolder, "a file");
    const QByteArray tmpdir = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(notAFolder));
    QStringList beside;
    {
        Window window(file);
        EXPECT_EQ(window.Settings.LengthValue, 12);
        window.Change({{kQuantity, 9}});
        EXPECT_TRUE(window.Settings.Save(window.Profile));
        // While the program still runs, too.
        beside = QDir(QFileInfo(file).absolutePath())
                     .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }
    tmpdir.isNull() ? qunsetenv("TMPDIR") : qputenv("TMPDIR", tmpdir);

    EXPECT_EQ(beside, QStringList{QStringLiteral("KeyWr.ini")});
    EXPECT_EQ(LoadFrom(FreshCopy(file)), DefaultsWith({{kLength, 12}, {kQuantity, 9}}));
}

}  // namespace kw

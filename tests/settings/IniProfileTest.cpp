// SPDX-License-Identifier: MIT
// The INI profile on real files: what survives a round trip, how stored text is read, and that a
// write says false exactly when its value did not reach the disk.
#include "tests/settings/QtPrint.h"
#include "tests/settings/TestFiles.h"

#include "platform/core/IniProfile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <climits>
#include <iterator>

namespace kw {

using kw::CIniProfile;

namespace {

const QString kSection = QStringLiteral("Settings");
const QString kLength = QStringLiteral("LengthValue");
const QString kText = QStringLiteral("OtherStringsValue");

class IniProfileTest : public ::testing::Test {
protected:
    // The file's content after the [Settings] line.
    void Store(const QByteArray& entries)
    {
        QDir().mkpath(QFileInfo(m_File).absolutePath());
        WriteBytes(m_File, "[Settings]\n" + entries + "\n");
    }

    TestFolder m_Folder;
    QString m_File = m_Folder.Path(QStringLiteral("Brindlewick/KeyWr.ini"));
};

}  // namespace

TEST_F(IniProfileTest, TextComesBackExactly)
{
    const QString texts[] = {
        QString(),
        QStringLiteral("a,b, c"),
        QStringLiteral(",,"),
        QStringLiteral("  leading and trailing  "),
        QStringLiteral(" "),
        QStringLiteral("\"quoted\" \"half"),
        QStringLiteral("back\\slash\\"),
        QStringLiteral("@at start"),
        QStringLiteral("@@"),
        QStringLiteral("@Variant(not one)"),
        QStringLiteral("@ByteArray(x)"),
        QStringLiteral("=a=b="),
        QStringLiteral(";not a comment"),
        QStringLiteral("#not a comment"),
        QStringLiteral("a;b#c"),
        QStringLiteral("[Other]"),
        QStringLiteral("%41%"),
        QStringLiteral("\\x41\\n"),
        QStringLiteral("tab\tline\nreturn\r"),
        QString(QChar(0)) + QStringLiteral("nul") + QChar(0),
        QStringLiteral("ÄöÜß€ Ωπ 日本語 עברית"),
        QStringLiteral("😀𝄞 🜲"),
        QStringLiteral("!@#$%^&*()_+-=[]{}|;':\",./<>?`~"),
    };
    CIniProfile writer(m_File);
    for (size_t i = 0; i < std::size(texts); ++i)
        ASSERT_TRUE(writer.WriteProfileString(kSection, QStringLiteral("K%1").arg(i), texts[i]));

    CIniProfile reader(FreshCopy(m_File));
    for (size_t i = 0; i < std::size(texts); ++i)
        EXPECT_EQ(reader.GetProfileString(kSection, QStringLiteral("K%1").arg(i), "?"), texts[i]);
}

TEST_F(IniProfileTest, IntegersComeBackExactly)
{
    const int numbers[] = {INT_MIN, -1, 0, 1, 500, INT_MAX};
    CIniProfile writer(m_File);
    for (const int number : numbers)
        ASSERT_TRUE(writer.WriteProfileInt(kSection, QString::number(number), number));

    CIniProfile reader(FreshCopy(m_File));
    for (const int number : numbers)
        EXPECT_EQ(reader.GetProfileInt(kSection, QString::number(number), 42), number);
}

// Only a plain decimal 32-bit integer can be read; anything else gives the default.
TEST_F(IniProfileTest, IntegerEntriesAsWrittenByHand)
{
    const int kDefault = -424242;
    const struct {
        QByteArray Written;
        int Expected;
    } rows[] = {
        {"12", 12},
        {"-7", -7},
        {"007", 7},
        {"2147483647", INT_MAX},
        {"-2147483648", INT_MIN},
        {"  12  ", 12},  // blanks around an unquoted value are not part of it
        {"\"12\"", 12},
        {"2147483648", kDefault},
        {"-2147483649", kDefault},
        {"4294967296", kDefault},
        {"-99999999999", kDefault},
        {"123456789012345678901234567890", kDefault},
        {"", kDefault},
        {"+7", kDefault},
        {"\" 12\"", kDefault},
        {"abc", kDefault},
        {"12abc", kDefault},
        {"0x10", kDefault},
        {"1.5", kDefault},
        {"1e3", kDefault},
        {"1,2", kDefault},
        {"\xEF\xBC\x91\xEF\xBC\x92", kDefault},  // full-width digits
        {QByteArray("1\0"
                    "2",
                    3),
         kDefault},
        {"@ByteArray(12)", kDefault},
        {"@Rect(1 2 3 4)", kDefault},
        {"@Variant(\\0\\0\\0\\x2\\0\\0\\0\\f)", kDefault},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Written.toStdString());
        Store("LengthValue=" + row.Written);
        CIniProfile reader(FreshCopy(m_File));
        EXPECT_EQ(reader.GetProfileInt(kSection, kLength, kDefault), row.Expected);
    }
}

// Text entries are text whatever QSettings makes of them: unquoted commas, which QSettings reads
// as a list, and '@' forms it reads as other types come back as the file shows them.
TEST_F(IniProfileTest, TextEntriesAsWrittenByHand)
{
    const struct {
        QByteArray Written;
        QString Expected;
    } rows[] = {
        {"a,b, c", QStringLiteral("a,b, c")},
        {"  a , b  ", QStringLiteral("a , b")},
        {",", QStringLiteral(",")},
        {"a,\"b,c\", d", QStringLiteral("a,\"b,c\", d")},
        {"x,y ; a comment", QStringLiteral("x,y")},
        {"x,\"y;z\"", QStringLiteral("x,\"y;z\"")},
        {"\xC3\xA4,\xE2\x82\xAC", QStringLiteral("ä,€")},
        {"@Variant(\\0\\0\\0\\x7f)", QStringLiteral("@Variant(\\0\\0\\0\\x7f)")},
        {"@Invalid()", QStringLiteral("@Invalid()")},
        {"@ByteArray(x)", QStringLiteral("@ByteArray(x)")},
        {"42", QStringLiteral("42")},
        {"\"quoted, as one\"", QStringLiteral("quoted, as one")},
        {"@@at", QStringLiteral("@at")},
        {"", QString()},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Written.toStdString());
        Store("OtherStringsValue=" + row.Written);
        CIniProfile reader(FreshCopy(m_File));
        EXPECT_EQ(reader.GetProfileString(kSection, kText, "default"), row.Expected);
    }
}

// Whatever stops it, a failed write reports false, leaves the file as it was, and leaves no trace
// for later reads in the same process.
TEST_F(IniProfileTest, AFailedWriteSaysSoAndChangesNothing)
{
    enum : int { DenyFile = 1, DenyFolder = 2 };
    const struct {
        const char* Name;
        int Denied;
    } rows[] = {
        {"read-only file in a read-only folder", DenyFile | DenyFolder},
        // The file itself could be rewritten in place; an atomic save needs a new file beside it.
        {"writable file in a read-only folder", DenyFolder},
        {"read-only file in a writable folder", DenyFile},
    };
    int rowNumber = 0;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        // A file of its own for each row: QSettings remembers each file for the whole process.
        m_File = m_Folder.Path(QStringLiteral("row%1/KeyWr.ini").arg(++rowNumber));
        const QString folder = QFileInfo(m_File).absolutePath();
        Store("LengthValue=12");
        const QByteArray before = ReadBytes(m_File);
        CIniProfile profile(m_File);
        ASSERT_EQ(profile.GetProfileInt(kSection, kLength, 0), 12);

        std::vector<std::pair<QString, mode_t>> modes;
        if (row.Denied & DenyFile)
            modes.emplace_back(m_File, 0444);
        if (row.Denied & DenyFolder)
            modes.emplace_back(folder, 0555);
        {
            DeniedAccess denied(modes, [&] {
                return ((row.Denied & DenyFile) && CanWriteFile(m_File)) ||
                       ((row.Denied & DenyFolder) && CanCreateIn(folder));
            });
            ASSERT_TRUE(denied.Holds()) << "writes cannot be denied to this process";
            EXPECT_FALSE(profile.WriteProfileInt(kSection, kLength, 99));
            EXPECT_FALSE(profile.WriteProfileString(kSection, kText, "x"));
            EXPECT_EQ(profile.GetProfileInt(kSection, kLength, 0), 12);
            EXPECT_EQ(profile.GetProfileString(kSection, kText, "none"), "none");
        }
        EXPECT_EQ(ReadBytes(m_File), before);
        EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList{QStringLiteral("KeyWr.ini")});
    }
}

// Places no write can reach, whoever runs the test.
TEST_F(IniProfileTest, AWriteWithNowhereToGoFails)
{
    const QString blocker = m_Folder.Path(QStringLiteral("plain-file"));
    WriteBytes(blocker, "not a folder");
    const QString iniFolder = m_Folder.Path(QStringLiteral("KeyWr.ini"));
    ASSERT_TRUE(QDir().mkpath(iniFolder));
    const QString rows[] = {
        blocker + QStringLiteral("/Brindlewick/KeyWr.ini"),  // its folder cannot be made
        iniFolder,                                           // a folder stands in its place
        QStringLiteral("/proc/self/Brindlewick/KeyWr.ini"),
    };
    for (const QString& fileName : rows) {
        SCOPED_TRACE(fileName.toStdString());
        CIniProfile profile(fileName);
        EXPECT_FALSE(profile.WriteProfileInt(kSection, kLength, 9));
        EXPECT_FALSE(profile.WriteProfileString(kSection, kText, "x"));
        EXPECT_EQ(profile.GetProfileInt(kSection, kLength, 6), 6);
        EXPECT_EQ(profile.GetProfileString(kSection, kText, "d"), "d");
    }
    EXPECT_EQ(ReadBytes(blocker), "not a folder");
    EXPECT_TRUE(QDir(iniFolder).isEmpty());
}

}  // namespace kw

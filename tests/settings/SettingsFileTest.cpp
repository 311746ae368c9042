// SPDX-License-Identifier: MIT
// Keywright's settings in a real INI file: first run, round trip, a store that refuses writes,
// and files damaged by hand or by accident.
#include "tests/settings/KeyWrValues.h"
#include "tests/settings/QtPrint.h"
#include "tests/settings/TestFiles.h"

#include "platform/core/IniProfile.h"
#include "settings/KeyWrSettings.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include <climits>

namespace kw {

using kw::CIniProfile;
using kw::CKeyWrSettings;

namespace {

// Each call makes its own profile and settings, so the values come from the store and not from
// members filled by an earlier load.
Values LoadFrom(const QString& fileName)
{
    CIniProfile profile(fileName);
    CKeyWrSettings settings;
    settings.Load(profile);
    return ValuesOf(settings);
}

// Saves without loading first, as a program would that never read the file. Callers pass a
// complete set of values, because Assign leaves unnamed members alone.
bool SaveTo(const QString& fileName, const Values& values)
{
    CIniProfile profile(fileName);
    CKeyWrSettings settings;
    Assign(settings, values);
    return settings.Save(profile);
}

// '~' stands for a NUL byte.
QByteArray WithNuls(QByteArray bytes)
{
    // A literal with real NUL bytes would be cut at the first one on its way into a QByteArray, so
    // they are put in afterwards. Every '~' is replaced, so the content cannot hold a tilde of its
    // own.
    return bytes.replace('~', '\0');
}

class SettingsFileTest : public ::testing::Test {
protected:
    // A file of its own for each case: QSettings remembers every file it has seen in this process.
    QString NewFile()
    {
        const QString file =
            m_Folder.Path(QStringLiteral("case%1/Brindlewick/KeyWr.ini").arg(++m_Files));
        // Makes the folder but not the file, so a test can write its own content or let the save
        // create it.
        QDir().mkpath(QFileInfo(file).absolutePath());
        return file;
    }

    TestFolder m_Folder;
    int m_Files = 0;
};

}  // namespace

TEST_F(SettingsFileTest, FirstRunLoadsTheDefaultsAndTheSaveStoresAllThirteen)
{
    // NewFile is not used here because it makes the folder, and the check after the load needs a
    // folder that does not exist yet.
    const QString file = m_Folder.Path(QStringLiteral("Brindlewick/KeyWr.ini"));
    CIniProfile profile(file);
    CKeyWrSettings settings;
    settings.Load(profile);
    EXPECT_EQ(ValuesOf(settings), Defaults());
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(file).absolutePath())) << "loading made a folder";

    ASSERT_TRUE(settings.Save(profile));
    const QString copy = FreshCopy(file);
    QStringList expectedKeys;
    for (const ExpectedEntry& entry : ExpectedTable())
        expectedKeys << QStringLiteral("Settings/") + entry.Key;
    QStringList storedKeys = QSettings(copy, QSettings::IniFormat).allKeys();
    // Only the set of keys matters here, so both lists are sorted to take the order of allKeys()
    // out of the comparison.
    expectedKeys.sort();
    storedKeys.sort();
    EXPECT_EQ(storedKeys, expectedKeys);
    EXPECT_EQ(LoadFrom(copy), Defaults());
}

TEST_F(SettingsFileTest, EveryValueSurvivesARoundTrip)
{
    // The integers cover both ends of the int range, negatives and values no check box has, to
    // show that nothing is clamped on the way. The text gathers what an INI file treats specially:
    // a comma makes a list, a semicolon starts a comment, '@' marks an encoded value, and outer
    // spaces are trimmed unless quoted. Its last two symbols lie outside the 16-bit range and take
    // two QChars each.
    const Values values = {
        {QStringLiteral("UpperCaseChecked"), 1},
        {QStringLiteral("LowerCaseChecked"), 0},
        {QStringLiteral("NumeralsChecked"), INT_MIN},
        {QStringLiteral("DubiousChecked"), INT_MAX},
        {QStringLiteral("LengthValue"), 500},  // stored as it is: limits belong to the dialog
        {QStringLiteral("SpecialChecked"), -1},
        {QStringLiteral("OtherChecked"), 2},
        {QStringLiteral("PrononceChecked"), 1},
        {QStringLiteral("PrononceValue"), 2},
        {QStringLiteral("OtherStringsValue"),
         QStringLiteral(" @a,b, c;d #e \"f\" \\g =h [i] ü€ 日本 😀𝄞 ")},
        {QStringLiteral("ShowPassword"), 1},
        {QStringLiteral("BannerClicked"), 1},
        {QStringLiteral("PasswordsQuantity"), 100000},
    };
    const QString file = NewFile();
    ASSERT_TRUE(SaveTo(file, values));
    EXPECT_EQ(LoadFrom(FreshCopy(file)), values);
}

TEST_F(SettingsFileTest, AReadOnlyStoreFailsTheSaveAndLosesNothing)
{
    // Neither value is a default, so a load that fell back to the defaults would not pass for one
    // that read the file.
    const Values stored = DefaultsWith(
        {{QStringLiteral("LengthValue"), 12}, {QStringLiteral("OtherStringsValue"), "x,y"}});
    const QString file = NewFile();
    const QString folder = QFileInfo(file).absolutePath();
    ASSERT_TRUE(SaveTo(file, stored));
    const QByteArray before = ReadBytes(file);
    {
        // Both modes are needed: in a writable folder a read-only file can still be replaced by
        // renaming another over it. The probe asks whether writing is still possible, as it is for
        // root, and the assertion below then stops the test.
        DeniedAccess denied({{file, 0444}, {folder, 0555}},
                            [&] { return CanWriteFile(file) || CanCreateIn(folder); });
        ASSERT_TRUE(denied.Holds()) << "writes cannot be denied to this process";
        EXPECT_FALSE(SaveTo(file, DefaultsWith({{QStringLiteral("UpperCaseChecked"), 1},
                                                {QStringLiteral("LengthValue"), 99}})));
        // Loaded while writing is still denied, which shows that reading needs no write access.
        EXPECT_EQ(LoadFrom(file), stored);
    }
    EXPECT_EQ(ReadBytes(file), before);
    EXPECT_EQ(LoadFrom(FreshCopy(file)), stored);
}

// Loading takes every value it can read and the default for the others, and writes nothing;
// the next save leaves a clean file that loads back the same.
TEST_F(SettingsFileTest, ADamagedFileGivesWhatCanBeRead)
{
    const struct {
        const char* Name;
        QByteArray Content;
        // Just the entries expected to be read; DefaultsWith fills in the rest. With NUL bytes,
        // "1~2" and "9~" are no numbers and leave both entries at 6, while "a~b" comes back as
        // three characters. Likewise 4294967296 is 2^32, which would wrap to 0 in 32 bits, but the
        // row expects the default 6.
        Values Readable;
    } rows[] = {
        {"garbage text around the entries",
         "garbage text\n[Settings]\nLengthValue=12\nthis line is no entry\nPasswordsQuantity=9\n",
         {{QStringLiteral("LengthValue"), 12}, {QStringLiteral("PasswordsQuantity"), 9}}},
        {"section header without its bracket",
         "[Settings\nLengthValue=12\n",
         {{QStringLiteral("LengthValue"), 12}}},
        {"NUL bytes",
         WithNuls("[Settings]\nLengthValue=1~2\nPasswordsQuantity=9~\n~~\nOtherStringsValue=a~b\n"
                  "NumeralsChecked=1\n"),
         {{QStringLiteral("OtherStringsValue"), QString::fromUtf16(u"a\0b", 3)},
          {QStringLiteral("NumeralsChecked"), 1}}},
        {"binary junk",
         WithNuls("\xFF\xFE~\x01\x80\x9F junk\n[Settings]\n\x80\x81=\x82\nNumeralsChecked=1\n"
                  "\xC3\x28\xFF\xFE~~\n"),
         {{QStringLiteral("NumeralsChecked"), 1}}},
        {"text where numbers belong, a number where text belongs",
         "[Settings]\nLengthValue=abc\nPasswordsQuantity=12abc\nSpecialChecked=1.0\n"
         "OtherStringsValue=42\nDubiousChecked=1\n",
         {{QStringLiteral("OtherStringsValue"), QStringLiteral("42")},
          {QStringLiteral("DubiousChecked"), 1}}},
        {"numbers beyond 32 bits",
         "[Settings]\nLengthValue=4294967296\nPasswordsQuantity=-99999999999\n"
         "NumeralsChecked=2147483647\nDubiousChecked=-2147483648\n",
         {{QStringLiteral("NumeralsChecked"), INT_MAX},
          {QStringLiteral("DubiousChecked"), INT_MIN}}},
        {"empty file", "", {}},
        {"entries outside the section or in another case",
         "LengthValue=11\n[settings]\nLengthValue=12\n[Other]\nPasswordsQuantity=9\n"
         "[Settings]\nlengthvalue=13\n",
         {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        const QString file = NewFile();
        WriteBytes(file, row.Content);
        const Values expected = DefaultsWith(row.Readable);

        EXPECT_EQ(LoadFrom(file), expected);
        // Checked before the save below, which may change the bytes.
        EXPECT_EQ(ReadBytes(file), row.Content) << "loading wrote to the file";
        EXPECT_TRUE(SaveTo(file, expected));
        // The saved values equal what was just loaded, so this shows that the damage around them
        // does not spoil what the save writes.
        EXPECT_EQ(LoadFrom(FreshCopy(file)), expected);
    }
}

// A file or folder this process may not read gives the defaults, and the save fails without
// harm to what the file holds.
TEST_F(SettingsFileTest, AnUnreadableStoreGivesTheDefaults)
{
    const struct {
        const char* Name;
        bool Folder;
    } rows[] = {{"unreadable file", false}, {"folder without access", true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        const QString file = NewFile();
        const QByteArray content = "[Settings]\nLengthValue=12\n";
        WriteBytes(file, content);
        // Taking all access from the folder blocks the way to the file even though the file's own
        // mode still allows reading.
        const QString target = row.Folder ? QFileInfo(file).absolutePath() : file;
        {
            DeniedAccess denied({{target, 0}}, [&] { return CanReadFile(file); });
            ASSERT_TRUE(denied.Holds()) << "reads cannot be denied to this process";
            EXPECT_EQ(LoadFrom(file), Defaults());
            EXPECT_FALSE(SaveTo(file, Defaults()));
        }
        // Read after the block, once denied is gone. A save that replaced a file it could not read
        // would have lost the 12 and stored the default 6.
        EXPECT_EQ(ReadBytes(file), content);
    }
}

}  // namespace kw

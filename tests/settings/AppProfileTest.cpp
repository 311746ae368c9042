// SPDX-License-Identifier: MIT
// Where the application's profile lives once the company is named.
#include "tests/settings/QtPrint.h"
#include "tests/settings/TestFiles.h"

#include "platform/core/AppProfile.h"

#include <gtest/gtest.h>

#include <QFile>

namespace kw {

using kw::CAppProfile;

namespace {

const QString kSection = QStringLiteral("Settings");
// The test program's own file name stands where the program's would.
const QString kFile = QStringLiteral("Brindlewick/settings_tests.ini");

}  // namespace

// The profile gets its two base folders and its company name first, and only then is asked for its
// file name, since the name is built from both.
TEST(AppProfile, LivesUnderTheConfigHomeInTheCompanyFolderNamedAfterTheProgram)
{
    TestFolder folder;
    CAppProfile profile;
    profile.SetEnvironment(
        {folder.Path(QStringLiteral("config")), folder.Path(QStringLiteral("home"))});
    profile.SetRegistryKey(QStringLiteral("Brindlewick"));

    // With the config home set, the home folder plays no part: the path is config, then
    // Brindlewick, then settings_tests.ini.
    const QString expected = folder.Path(QStringLiteral("config/") + kFile);
    EXPECT_EQ(profile.FileName(), expected);
    // Naming the company creates nothing on disk. The first write makes the file, along with the
    // folders above it that this test never makes.
    EXPECT_FALSE(QFile::exists(expected));
    ASSERT_TRUE(profile.WriteProfileInt(kSection, QStringLiteral("LengthValue"), 9));
    EXPECT_TRUE(QFile::exists(expected));
    // The default 6 differs from the stored 9, so a read that fell back to its default could not
    // pass.
    EXPECT_EQ(profile.GetProfileInt(kSection, QStringLiteral("LengthValue"), 6), 9);
}

// An unset (empty) or relative XDG_CONFIG_HOME means ~/.config.
TEST(AppProfile, WithoutAUsableConfigHomeLivesInDotConfig)
{
    const QString rows[] = {QString(), QStringLiteral("relative/config")};
    for (const QString& row : rows) {
        SCOPED_TRACE(row.toStdString());
        TestFolder home;
        CAppProfile profile;
        // The first member is the config home under test, the second the home folder that both
        // rows must fall back to.
        profile.SetEnvironment({row, home.Path(QStringLiteral("home"))});
        profile.SetRegistryKey(QStringLiteral("Brindlewick"));
        EXPECT_EQ(profile.FileName(), home.Path(QStringLiteral("home/.config/") + kFile));
    }
}

TEST(AppProfile, BeforeTheCompanyIsNamedReadsGiveDefaultsAndWritesFail)
{
    CAppProfile profile;
    EXPECT_TRUE(profile.FileName().isEmpty());
    // The defaults must come back unchanged, as there is no file to read from.
    EXPECT_EQ(profile.GetProfileInt(kSection, QStringLiteral("LengthValue"), 6), 6);
    EXPECT_EQ(profile.GetProfileString(kSection, QStringLiteral("OtherStringsValue"), "d"), "d");
    EXPECT_FALSE(profile.WriteProfileInt(kSection, QStringLiteral("LengthValue"), 9));
    EXPECT_FALSE(profile.WriteProfileString(kSection, QStringLiteral("OtherStringsValue"), "x"));
}

}  // namespace kw

// SPDX-License-Identifier: MIT
// The options stored when the window has closed: a save that fails is tried again, then the user
// is told which file and why, through the scripted shell, and may try again or give up.
#include "tests/settings/TestFiles.h"
#include "tests/support/ScriptedShell.h"

#include "app/SettingsAtClose.h"
#include "platform/core/AppProfile.h"
#include "settings/KeyWrSettings.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include <memory>

namespace kw::test {
namespace {

// Runs SaveSettingsAtClose on a real settings file in a temporary folder and checks its result,
// the boxes shown and the bytes on disk. The fixture leaves length 12 in the file and 20 in
// memory, so the file itself tells whether a save got through. Two tests first deny writes to the
// folder, and showing the box lifts that denial.
constexpr unsigned kRetryBoxFlags = MB_OKCANCEL | MB_ICONEXCLAMATION;

class SettingsAtClose : public testing::Test {
protected:
    void SetUp() override
    {
        m_Profile.SetEnvironment(
            {m_Folder.Path(QStringLiteral("config")), m_Folder.Path(QStringLiteral("home"))});
        m_Profile.SetRegistryKey(QStringLiteral("Brindlewick"));
        // WriteBytes below needs the folder to exist already.
        QDir().mkpath(QFileInfo(m_Profile.FileName()).absolutePath());
        WriteBytes(m_Profile.FileName(), "[Settings]\nLengthValue=12\n");
        m_Settings.Load(m_Profile);
        // Set after Load, which would otherwise put the file's 12 back.
        m_Settings.LengthValue = 20;
    }

    // Denies writes to the settings folder until the first box is answered.
    void DenyUntilTheBox()
    {
        const QString folder = QFileInfo(m_Profile.FileName()).absolutePath();
        // Mode 0555 takes the write permission from the folder, not from the file: the old file
        // stays readable, but no new one can be created beside it.
        m_Denied =
            std::make_unique<DeniedAccess>(std::vector<std::pair<QString, mode_t>>{{folder, 0555}},
                                           [folder] { return CanCreateIn(folder); });
        ASSERT_TRUE(m_Denied->Holds()) << "writes cannot be denied to this process";
        // Runs when a box is shown, so the saves before it fail and one tried after the answer can
        // succeed.
        m_Shell.onMessageBox = [this] { m_Denied.reset(); };
    }

    TestFolder m_Folder;
    CAppProfile m_Profile;
    CKeyWrSettings m_Settings;
    CScriptedShell m_Shell;
    // Declared last and so destroyed first: a denial still held ends before m_Folder goes.
    std::unique_ptr<DeniedAccess> m_Denied;
};

}  // namespace

TEST_F(SettingsAtClose, AFailedSaveIsToldAndTriedAgainOnOk)
{
    DenyUntilTheBox();
    m_Shell.messageBoxAnswers = {IDOK};
    EXPECT_TRUE(SaveSettingsAtClose(m_Settings, m_Profile));

    ASSERT_EQ(m_Shell.messageBoxes.size(), 1u);
    const TMessageBoxCall& box = m_Shell.messageBoxes[0];
    EXPECT_EQ(box.flags, kRetryBoxFlags);
    EXPECT_FALSE(box.hadOwner);
    EXPECT_TRUE(box.text.startsWith("Keywright could not store your options."))
        << box.text.toStdString();
    EXPECT_TRUE(box.text.contains("Access to " + m_Profile.FileName() + " was denied."))
        << box.text.toStdString();
    // The file held one key; the others come from m_Settings, so a save writes the whole set.
    EXPECT_EQ(ReadBytes(m_Profile.FileName()), "[Settings]\nLengthValue=20\n"
                                               "UpperCaseChecked=0\nLowerCaseChecked=1\n"
                                               "NumeralsChecked=0\nDubiousChecked=0\n"
                                               "SpecialChecked=0\nOtherChecked=0\n"
                                               "PrononceChecked=0\nPrononceValue=0\n"
                                               "OtherStringsValue=\nShowPassword=0\n"
                                               "BannerClicked=0\nPasswordsQuantity=6\n");
}

TEST_F(SettingsAtClose, CancelClosesWithoutStoringAndLeavesTheFile)
{
    DenyUntilTheBox();
    m_Shell.messageBoxAnswers = {IDCANCEL};
    EXPECT_FALSE(SaveSettingsAtClose(m_Settings, m_Profile));
    EXPECT_EQ(m_Shell.messageBoxes.size(), 1u);
    // The box has already lifted the denial, so 12 here shows that Cancel led to no further save.
    EXPECT_EQ(ReadBytes(m_Profile.FileName()), "[Settings]\nLengthValue=12\n");
}

TEST_F(SettingsAtClose, ASaveThatWorksAsksNothing)
{
    EXPECT_TRUE(SaveSettingsAtClose(m_Settings, m_Profile));
    EXPECT_TRUE(m_Shell.messageBoxes.empty());
}

}  // namespace kw::test

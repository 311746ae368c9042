// SPDX-License-Identifier: MIT
// The settings table against a profile held in memory: order, kinds, defaults, and where a
// failed write stops the save.
#include "tests/settings/KeyWrValues.h"
#include "tests/settings/QtPrint.h"
#include "tests/settings/ScriptedProfile.h"

#include "settings/KeyWrSettings.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <climits>
#include <thread>
#include <type_traits>

namespace kw {

using kw::CKeyWrSettings;
using Call = ScriptedProfile::Call;

namespace {

const QString kSection = QStringLiteral("Settings");

// A distinct value for every entry, so that a value landing in the wrong member shows.
Values DistinctValues()
{
    Values values;
    // Integers count up from 100, clear of the defaults 0, 1 and 6: UpperCaseChecked gets 100,
    // LengthValue 104 and PasswordsQuantity 111. The text entry uses up no number.
    int next = 100;
    for (const ExpectedEntry& entry : ExpectedTable())
        values[entry.Key] = entry.IsText ? QVariant("own, symbols") : QVariant(next++);
    return values;
}

std::vector<Call> ExpectedWrites(const Values& values)
{
    // Built by walking the table, because Values is a map sorted by key and would give the calls
    // in alphabetical order.
    std::vector<Call> calls;
    for (const ExpectedEntry& entry : ExpectedTable())
        calls.push_back({entry.IsText ? QStringLiteral("WriteString") : QStringLiteral("WriteInt"),
                         kSection, entry.Key, values.at(entry.Key)});
    return calls;
}

}  // namespace

static_assert(!std::is_copy_constructible_v<CKeyWrSettings> &&
                  !std::is_copy_assignable_v<CKeyWrSettings>,
              "a copy's table would point into the original");

TEST(SettingsTable, LoadReadsEveryEntryInTableOrderWithItsKindAndDefault)
{
    ScriptedProfile profile;
    CKeyWrSettings settings;
    settings.Load(profile);

    // Nothing is stored, so each read returns the default it was asked with. Comparing the calls
    // therefore checks the defaults the settings pass, and comparing the values checks that they
    // reach the members.
    std::vector<Call> expected;
    for (const ExpectedEntry& entry : ExpectedTable())
        expected.push_back({entry.IsText ? QStringLiteral("GetString") : QStringLiteral("GetInt"),
                            kSection, entry.Key, entry.Default});
    EXPECT_EQ(profile.Calls, expected);
    EXPECT_EQ(ValuesOf(settings), Defaults());
}

TEST(SettingsTable, LoadGivesEveryMemberItsOwnStoredValue)
{
    ScriptedProfile profile;
    for (const auto& [key, value] : DistinctValues())
        profile.Stored[key] = value;
    CKeyWrSettings settings;
    settings.Load(profile);
    // Two entries swapped between members would go unnoticed with equal defaults, but not with
    // these values.
    EXPECT_EQ(ValuesOf(settings), DistinctValues());
}

TEST(SettingsTable, SaveWritesEveryMemberInTableOrder)
{
    CKeyWrSettings settings;
    Assign(settings, DistinctValues());
    ScriptedProfile profile;
    EXPECT_TRUE(settings.Save(profile));
    EXPECT_EQ(profile.Calls, ExpectedWrites(DistinctValues()));
}

TEST(SettingsTable, SaveStopsAtTheFirstFailedWrite)
{
    struct Row {
        QString FailingKey;
        // Equal to the entry's place in the table, counted from 1: OtherStringsValue is the tenth
        // row, so nine writes succeed before it fails.
        size_t Attempts;  // writes tried, the failed one included
    };
    const Row rows[] = {
        {QStringLiteral("UpperCaseChecked"), 1},
        // ShowPassword, BannerClicked and PasswordsQuantity stay unwritten.
        {QStringLiteral("OtherStringsValue"), 10},
        {QStringLiteral("PasswordsQuantity"), 13},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.FailingKey.toStdString());
        CKeyWrSettings settings;
        Assign(settings, DistinctValues());
        ScriptedProfile profile;
        profile.FailingKey = row.FailingKey;

        EXPECT_FALSE(settings.Save(profile));
        std::vector<Call> expected = ExpectedWrites(DistinctValues());
        // Cuts the full list after the failed write, so one more attempt after the failure would
        // make the lists differ.
        expected.resize(row.Attempts);
        EXPECT_EQ(profile.Calls, expected);
    }
}

TEST(SettingsTable, BannerClickSetByOneThreadIsSeenByAnother)
{
    CKeyWrSettings settings;
    std::atomic<bool> seen = false;
    // The worker polls until it sees the click or ten seconds pass, so a click that never arrives
    // fails the test instead of hanging it. If the click is set before the worker starts, the loop
    // ends at once and the result is the same.
    std::thread worker([&] {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (settings.ReadBannerClicked() == 0 && std::chrono::steady_clock::now() < deadline)
            std::this_thread::yield();
        seen = settings.ReadBannerClicked() == 1;
    });
    settings.SetBannerClicked();
    // Joined before seen is checked and the member is read directly, so by then no other thread is
    // using settings.
    worker.join();
    EXPECT_TRUE(seen);
    EXPECT_EQ(settings.BannerClicked, 1);
}

}  // namespace kw

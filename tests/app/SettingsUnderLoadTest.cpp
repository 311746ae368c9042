// SPDX-License-Identifier: MIT
// The settings file under load, as processes: many savers and deleters at once, savers killed
// at random points (a fixed seed), and files that cannot be read. Every save reported done is
// in the file afterwards, the file reads, the lines of others stay byte for byte, and nothing is
// left in the temporary folder or beside the file.
#include "tests/app/ProgramRun.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace kw::test {
namespace {

namespace fs = std::filesystem;

// Lines that are no preset's: the presets change none of them.
const std::string kHandWritten = "; set up by hand\n"
                                 "[Settings]\n"
                                 "OtherStringsValue=a,b   ; my symbols\n"
                                 "LengthValue = 12\n"
                                 "\n"
                                 "[Presets]\n";

class SettingsUnderLoad : public testing::Test {
protected:
    void SetUp() override
    {
        fs::create_directories(m_Config / "Brindlewick");
        fs::create_directories(m_Temporary);
    }

    // Starts KeyWr with its own settings and temporary folders, output thrown away.
    pid_t Start(const std::vector<std::string>& args) const
    {
        std::vector<std::string> environment = {"XDG_CONFIG_HOME=" + m_Config.string(),
                                                "TMPDIR=" + m_Temporary.string(), "LANG=C"};
        for (char** entry = environ; *entry; ++entry) {
            const std::string variable = *entry;
            if (variable.rfind("PATH=", 0) == 0 || variable.rfind("HOME=", 0) == 0)
                environment.push_back(variable);
        }
        std::vector<char*> envp;
        for (std::string& variable : environment)
            envp.push_back(variable.data());
        envp.push_back(nullptr);
        std::vector<std::string> all = {KW_PROGRAM};
        all.insert(all.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (std::string& arg : all)
            argv.push_back(arg.data());
        argv.push_back(nullptr);

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        pid_t pid = -1;
        EXPECT_EQ(::posix_spawn(&pid, KW_PROGRAM, &actions, nullptr, argv.data(), envp.data()), 0);
        posix_spawn_file_actions_destroy(&actions);
        return pid;
    }

    // The exit status, or -1 when a signal ended it.
    static int Wait(pid_t pid)
    {
        int status = 0;
        ::waitpid(pid, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    TProgramRun Run(const std::vector<std::string>& args) const
    {
        return RunProgram(KW_PROGRAM, args, m_Config.string());
    }

    // The presets as --presets lists them: name to options.
    std::map<std::string, std::string> Listed() const
    {
        const TProgramRun run = Run({"--presets"});
        EXPECT_EQ(run.Exit, 0) << run.Err;
        std::map<std::string, std::string> presets;
        for (const std::string& line : Lines(run.Out)) {
            const std::size_t colon = line.find(": ");
            presets[line.substr(0, colon)] = line.substr(colon + 2);
        }
        return presets;
    }

    fs::path SettingsFile() const { return m_Config / "Brindlewick" / "KeyWr.ini"; }
    std::string Read() const
    {
        std::ifstream in(SettingsFile(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    static std::set<std::string> Entries(const fs::path& folder)
    {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder))
            names.insert(entry.path().filename().string());
        return names;
    }

    CTestFolder m_Test{"keywright-load"};
    const fs::path m_Config = m_Test.Path() / "config";
    const fs::path m_Temporary = m_Test.Path() / "tmp";
};

}  // namespace

// Saves and deletes all at once: each is queued for the lock and none is refused.
TEST_F(SettingsUnderLoad, ManySaversAndDeletersAtOnceAllSucceed)
{
    std::string file = kHandWritten;
    for (int i = 0; i < 20; ++i)
        file += "old" + std::to_string(i) + "=[\"--length\",\"7\"]\n";
    std::ofstream(SettingsFile(), std::ios::binary) << file;

    std::vector<std::pair<pid_t, std::string>> runs;
    for (int i = 0; i < 60; ++i) {
        const std::string name = (i % 3 == 2 ? "old" : "new") + std::to_string(i / 3);
        if (i % 3 == 2)
            runs.emplace_back(Start({"--delete-preset", name}), name);
        else
            runs.emplace_back(Start({"--save-preset", name + "-" + std::to_string(i % 3),
                                     "--length", std::to_string(8 + i)}),
                              name);
    }
    for (const auto& [pid, name] : runs)
        EXPECT_EQ(Wait(pid), 0) << name;

    std::map<std::string, std::string> expected;
    for (int i = 0; i < 60; ++i) {
        if (i % 3 != 2)
            expected["new" + std::to_string(i / 3) + "-" + std::to_string(i % 3)] =
                "--length " + std::to_string(8 + i);
    }
    EXPECT_EQ(Listed(), expected);
    EXPECT_EQ(Read().substr(0, kHandWritten.size()), kHandWritten);
    EXPECT_EQ(Entries(m_Config / "Brindlewick"), std::set<std::string>{"KeyWr.ini"});
    EXPECT_TRUE(fs::is_empty(m_Temporary));
}

// Savers killed at random points, with a fixed seed: whatever a killed saver left (a lock file,
// empty or not), every save reported done is there, the file reads whole, and the next save goes
// ahead at once and leaves nothing beside the file.
TEST_F(SettingsUnderLoad, SaversKilledAtRandomPointsLoseNothingReported)
{
    std::ofstream(SettingsFile(), std::ios::binary) << kHandWritten;
    std::mt19937 random(1812);
    std::uniform_int_distribution<int> delay(0, 30000);  // microseconds
    std::map<std::string, std::string> stored;
    for (int round = 0; round < 6; ++round) {
        std::vector<std::pair<pid_t, std::string>> runs;
        for (int i = 0; i < 12; ++i) {
            const std::string name = "r" + std::to_string(round) + "-" + std::to_string(i);
            runs.emplace_back(Start({"--save-preset", name, "--length", std::to_string(5 + i)}),
                              name);
        }
        // The kills land where they land: the timing is the random part, never a check.
        for (const auto& [pid, name] : runs) {
            if (delay(random) % 2 == 0) {
                std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
                ::kill(pid, SIGKILL);
            }
        }
        for (std::size_t i = 0; i < runs.size(); ++i) {
            if (Wait(runs[i].first) == 0)
                stored[runs[i].second] = "--length " + std::to_string(5 + i);
        }
    }
    std::map<std::string, std::string> listed = Listed();
    for (const auto& [name, options] : stored)
        EXPECT_EQ(listed[name], options) << name;
    EXPECT_EQ(Read().substr(0, kHandWritten.size()), kHandWritten);

    const TProgramRun last = Run({"--save-preset", "last", "--length", "9"});
    EXPECT_EQ(last.Exit, 0) << last.Err;
    EXPECT_EQ(Entries(m_Config / "Brindlewick"), std::set<std::string>{"KeyWr.ini"});
    EXPECT_TRUE(fs::is_empty(m_Temporary));
}

// A settings file that exists but cannot be read is said so (exit 3), never taken for an empty
// one; a temporary folder that cannot be used costs nothing.
TEST_F(SettingsUnderLoad, AFileThatCannotBeReadIsSaidSo)
{
    // A link to itself: no one, root included, can open it.
    fs::create_symlink("KeyWr.ini", SettingsFile());
    const std::vector<std::vector<std::string>> rows = {{"--presets"},
                                                        {"--preset", "p", "--generate", "1"},
                                                        {"--generate", "1"},
                                                        {"--save-preset", "p", "--length", "5"}};
    for (const auto& args : rows) {
        const TProgramRun run = Run(args);
        EXPECT_EQ(run.Exit, 3) << args[0];
        EXPECT_EQ(run.Out, "") << args[0];
        EXPECT_EQ(run.Err.rfind("KeyWr: the settings file " + SettingsFile().string() +
                                    " cannot be read: ",
                                0),
                  0u)
            << run.Err;
    }
    EXPECT_TRUE(fs::is_symlink(SettingsFile()));

    fs::remove(SettingsFile());
    std::ofstream(SettingsFile())
        << "[Settings]\nLengthValue=23\n[Presets]\np=[\"--length\",\"4\"]\n";
    const std::string notAFolder = (m_Test.Path() / "tmp-file").string();
    std::ofstream(notAFolder) << "x";
    ::setenv("TMPDIR", notAFolder.c_str(), 1);
    const TProgramRun generated = Run({"--generate", "1"});
    const TProgramRun listed = Run({"--presets"});
    ::unsetenv("TMPDIR");
    EXPECT_EQ(generated.Exit, 0);
    EXPECT_EQ(generated.Out.size(), 24u) << generated.Out;
    EXPECT_EQ(listed.Out, "p: --length 4\n");
}

}  // namespace kw::test

// SPDX-License-Identifier: MIT
// Window or command line, and whether the window has a display, from the arguments and an
// environment given by each row.
#include "cli/StartChoice.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace kw::test {
namespace {

namespace fs = std::filesystem;

struct TStartCase {
    std::vector<std::string> args;
    std::map<std::string, std::string> env;
    EStart start;
    std::string missing;  // with NoDisplay, the variables unset, a space between them
};

TStart Choose(const TStartCase& row)
{
    std::vector<const char*> argv{"KeyWr"};
    for (const std::string& arg : row.args)
        argv.push_back(arg.c_str());
    return ChooseStart(static_cast<int>(argv.size()), argv.data(), [&row](const char* name) {
        const auto found = row.env.find(name);
        return found == row.env.end() ? nullptr : found->second.c_str();
    });
}

std::string Describe(const TStartCase& row)
{
    std::string text = "args:";
    for (const std::string& arg : row.args)
        text += " [" + arg + "]";
    text += " env:";
    for (const auto& [name, value] : row.env)
        text += " " + name + "=" + value;
    return text;
}

std::string Joined(const std::vector<std::string>& names)
{
    std::string text;
    for (const std::string& name : names)
        text += (text.empty() ? "" : " ") + name;
    return text;
}

// Qt is left to choose its platform in each of these rows.
void Check(const std::vector<TStartCase>& rows)
{
    for (const TStartCase& row : rows) {
        const TStart start = Choose(row);
        EXPECT_EQ(start.Start, row.start) << Describe(row);
        EXPECT_EQ(Joined(start.Unset), row.missing) << Describe(row);
        EXPECT_EQ(start.Platform, "") << Describe(row);
    }
}

const std::map<std::string, std::string> kX11{{"DISPLAY", ":0"}};
constexpr EStart kWindow = EStart::Window;
constexpr EStart kCommandLine = EStart::CommandLine;

// Nothing but Qt's window options, each with its value, opens the window, with one dash or two,
// and "=value" where Qt reads that form; anything else is for the command line.
TEST(CommandLineChoice, OnlyQtsWindowOptionsOpenTheWindow)
{
    Check({
        {{}, kX11, kWindow, ""},
        {{"-session", "10d3a1b2c_1700000000"}, kX11, kWindow, ""},
        {{"-style", "fusion"}, kX11, kWindow, ""},
        {{"--style", "fusion"}, kX11, kWindow, ""},
        {{"-style=fusion"}, kX11, kWindow, ""},
        {{"--stylesheet=/tmp/a.qss", "-qmljsdebugger=port:1234"}, kX11, kWindow, ""},
        {{"-platform", "xcb", "-display", ":1", "-geometry", "300x200+0+0", "-reverse",
          "--stylesheet", "a.qss", "--qwindowgeometry", "1x1", "-platformtheme", "gtk3",
          "-widgetcount", "-nograb"},
         kX11,
         kWindow,
         ""},
        // The value is taken whatever it looks like, as Qt takes it.
        {{"-qwindowtitle", "--generate"}, kX11, kWindow, ""},
        {{"--generate"}, kX11, kCommandLine, ""},
        {{"-h"}, kX11, kCommandLine, ""},
        {{"-style", "fusion", "--generate"}, kX11, kCommandLine, ""},
        {{"--generate", "-style", "fusion"}, kX11, kCommandLine, ""},
        {{"x", "-session"}, kX11, kCommandLine, ""},
        // A value missing, a form Qt does not read, three dashes.
        {{"-style"}, kX11, kCommandLine, ""},
        {{"--session"}, kX11, kCommandLine, ""},
        {{"-platform=xcb"}, kX11, kCommandLine, ""},
        {{"-reverse=1"}, kX11, kCommandLine, ""},
        {{"---style", "fusion"}, kX11, kCommandLine, ""},
        {{"-"}, kX11, kCommandLine, ""},
        // The command line needs no display.
        {{"--generate"}, {}, kCommandLine, ""},
    });
}

// The window over ssh: told before Qt aborts on a display it cannot open; platforms that
// need no display, and displays named otherwise than by DISPLAY, are left to Qt.
TEST(CommandLineChoice, TheWindowNeedsADisplay)
{
    constexpr EStart kNoDisplay = EStart::NoDisplay;
    const std::string both = "DISPLAY WAYLAND_DISPLAY";
    Check({
        // Qt's own choice, xcb, is followed by Wayland (see below): neither is there.
        {{}, {}, kNoDisplay, both},
        {{}, {{"DISPLAY", ""}}, kNoDisplay, both},
        {{"-style", "fusion"}, {}, kNoDisplay, both},
        {{"-platform", "xcb"}, {}, kNoDisplay, "DISPLAY"},
        {{"-display", ":1"}, {}, kWindow, ""},
        {{"--display", ":1"}, {}, kWindow, ""},
        {{"-platform", "offscreen"}, {}, kWindow, ""},
        {{}, {{"QT_QPA_PLATFORM", "offscreen"}}, kWindow, ""},
        {{}, {{"QT_QPA_PLATFORM", "xcb:nograb"}}, kNoDisplay, "DISPLAY"},
        // The option wins over the variable, as in Qt.
        {{"-platform", "xcb"}, {{"QT_QPA_PLATFORM", "offscreen"}}, kNoDisplay, "DISPLAY"},
        {{"-platform", "vnc"}, {{"QT_QPA_PLATFORM", "xcb"}}, kWindow, ""},
        // A list is tried in turn: one platform that can open is enough.
        {{}, {{"QT_QPA_PLATFORM", "wayland;xcb"}}, kNoDisplay, both},
        {{}, {{"QT_QPA_PLATFORM", "wayland;xcb"}, {"DISPLAY", ":0"}}, kWindow, ""},
        {{}, {{"QT_QPA_PLATFORM", "wayland-egl;offscreen"}}, kWindow, ""},
        {{"-platform", "wayland"}, {{"DISPLAY", ":0"}}, kNoDisplay, "WAYLAND_DISPLAY"},
        {{"-platform", "wayland"}, {{"WAYLAND_DISPLAY", "wayland-1"}}, kWindow, ""},
        {{"-platform", "wayland"}, {{"WAYLAND_SOCKET", "5"}}, kWindow, ""},
        // A Wayland session tries Wayland before xcb.
        {{}, {{"XDG_SESSION_TYPE", "wayland"}}, kNoDisplay, both},
        {{}, {{"XDG_SESSION_TYPE", "wayland"}, {"WAYLAND_DISPLAY", "wayland-0"}}, kWindow, ""},
    });
}

// Where Qt, left to itself, would try xcb alone (a console's session type, or none), and only a
// Wayland display is there, the window asks for Wayland; a platform the user names stands.
TEST(CommandLineChoice, WaylandWhereItIsTheOnlyDisplay)
{
    struct TRow {
        TStartCase start;
        std::string platform;
    };
    const std::map<std::string, std::string> console{{"XDG_SESSION_TYPE", "tty"},
                                                     {"WAYLAND_DISPLAY", "wayland-1"}};
    auto with = [&console](std::map<std::string, std::string> more) {
        more.insert(console.begin(), console.end());
        return more;
    };
    const TRow rows[] = {
        {{{}, console, kWindow, ""}, "wayland"},
        {{{"-style", "fusion"}, console, kWindow, ""}, "wayland"},
        {{{}, {{"WAYLAND_DISPLAY", "wayland-1"}}, kWindow, ""}, "wayland"},
        {{{}, {{"XDG_SESSION_TYPE", "tty"}, {"WAYLAND_SOCKET", "5"}}, kWindow, ""}, "wayland"},
        {{{}, {{"XDG_SESSION_TYPE", "x11"}, {"WAYLAND_DISPLAY", "wayland-0"}}, kWindow, ""},
         "wayland"},
        // X11 reachable: Qt's own choice.
        {{{}, with({{"DISPLAY", ":0"}}), kWindow, ""}, ""},
        {{{"-display", ":1"}, console, kWindow, ""}, ""},
        // Named by the user.
        {{{}, with({{"QT_QPA_PLATFORM", "xcb"}}), EStart::NoDisplay, "DISPLAY"}, ""},
        {{{"-platform", "xcb"}, console, EStart::NoDisplay, "DISPLAY"}, ""},
        {{{"-platform", "offscreen"}, console, kWindow, ""}, ""},
    };
    for (const TRow& row : rows) {
        const TStart start = Choose(row.start);
        EXPECT_EQ(start.Start, row.start.start) << Describe(row.start);
        EXPECT_EQ(Joined(start.Unset), row.start.missing) << Describe(row.start);
        EXPECT_EQ(start.Platform, row.platform) << Describe(row.start);
    }

    // The window's arguments carry the choice after the program's own.
    char program[] = "KeyWr", style[] = "-style", fusion[] = "fusion";
    char* argv[] = {program, style, fusion, nullptr};
    std::vector<std::string> given;
    for (char* argument : WindowArguments(3, argv, Choose(rows[0].start)))
        given.emplace_back(argument ? argument : "(end)");
    EXPECT_EQ(given, (std::vector<std::string>{"KeyWr", "-style", "fusion", "-platform", "wayland",
                                               "(end)"}));
    given.clear();
    for (char* argument : WindowArguments(3, argv, {}))
        given.emplace_back(argument ? argument : "(end)");
    EXPECT_EQ(given, (std::vector<std::string>{"KeyWr", "-style", "fusion", "(end)"}));
}

// Without WAYLAND_DISPLAY, Wayland's client library connects to wayland-0 in the runtime folder.
TEST(CommandLineChoice, WaylandsDefaultSocketIsADisplay)
{
    std::string pattern = (fs::temp_directory_path() / "keywright-runtime.XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const std::map<std::string, std::string> env{{"XDG_SESSION_TYPE", "wayland"},
                                                 {"XDG_RUNTIME_DIR", pattern}};
    Check({{{}, env, EStart::NoDisplay, "DISPLAY WAYLAND_DISPLAY"}});
    std::ofstream(fs::path(pattern) / "wayland-0") << "";
    Check({{{}, env, EStart::Window, ""}});
    fs::remove_all(pattern);
}

}  // namespace
}  // namespace kw::test

// SPDX-License-Identifier: MIT
// Window or command line, and whether the window has a display, from the arguments and an
// environment given by each row.
#include "cli/StartChoice.h"
#include "cli/DisplayProbe.h"

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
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
    // With NoDisplay, the displays tried, a space between them: a variable unset by its name,
    // a display that does not answer as NAME=VALUE.
    std::string missing;
};

// In the rows, the X11 display :99 and any Wayland socket named wayland-99 do not answer; every
// other display does.
const TDisplayProbe kProbe{
    [](std::string_view display) { return display != ":99"; },
    [](const std::string& path) { return !path.ends_with("/wayland-99"); },
};

TStart Choose(const TStartCase& row, const TDisplayProbe& probe = kProbe)
{
    std::vector<const char*> argv{"KeyWr"};
    for (const std::string& arg : row.args)
        argv.push_back(arg.c_str());
    return ChooseStart(
        static_cast<int>(argv.size()), argv.data(),
        [&row](const char* name) {
            const auto found = row.env.find(name);
            return found == row.env.end() ? nullptr : found->second.c_str();
        },
        probe);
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

std::string Joined(const std::vector<TMissingDisplay>& displays)
{
    std::string text;
    for (const TMissingDisplay& display : displays) {
        text += (text.empty() ? "" : " ") + display.Variable;
        if (!display.Value.empty())
            text += "=" + display.Value;
    }
    return text;
}

// Qt is left to choose its platform in each of these rows.
void Check(const std::vector<TStartCase>& rows)
{
    for (const TStartCase& row : rows) {
        const TStart start = Choose(row);
        EXPECT_EQ(start.Start, row.start) << Describe(row);
        EXPECT_EQ(Joined(start.Missing), row.missing) << Describe(row);
        EXPECT_EQ(start.Platform, "") << Describe(row);
    }
}

const std::map<std::string, std::string> kX11{{"DISPLAY", ":0"}};
const std::map<std::string, std::string> kWayland1{{"WAYLAND_DISPLAY", "wayland-1"},
                                                   {"XDG_RUNTIME_DIR", "/run/user/1000"}};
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
        {{"-platform", "wayland"}, kWayland1, kWindow, ""},
        // Without a runtime folder the client library has no socket to look for.
        {{"-platform", "wayland"},
         {{"WAYLAND_DISPLAY", "wayland-1"}},
         kNoDisplay,
         "WAYLAND_DISPLAY=wayland-1"},
        {{"-platform", "wayland"}, {{"WAYLAND_SOCKET", "5"}}, kWindow, ""},
        // A Wayland session tries Wayland before xcb.
        {{}, {{"XDG_SESSION_TYPE", "wayland"}}, kNoDisplay, both},
        {{}, {{"XDG_SESSION_TYPE", "wayland"}, {"XDG_RUNTIME_DIR", "/run/user/1000"}}, kWindow, ""},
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
                                                     {"WAYLAND_DISPLAY", "wayland-1"},
                                                     {"XDG_RUNTIME_DIR", "/run/user/1000"}};
    auto with = [&console](std::map<std::string, std::string> more) {
        more.insert(console.begin(), console.end());
        return more;
    };
    const TRow rows[] = {
        {{{}, console, kWindow, ""}, "wayland"},
        {{{"-style", "fusion"}, console, kWindow, ""}, "wayland"},
        {{{}, kWayland1, kWindow, ""}, "wayland"},
        {{{}, {{"XDG_SESSION_TYPE", "tty"}, {"WAYLAND_SOCKET", "5"}}, kWindow, ""}, "wayland"},
        {{{}, {{"XDG_SESSION_TYPE", "x11"}, {"WAYLAND_DISPLAY", "/tmp/wayland-0"}}, kWindow, ""},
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
        EXPECT_EQ(Joined(start.Missing), row.start.missing) << Describe(row.start);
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

// A display that is named but does not answer (a stale DISPLAY after ssh, a compositor that
// has ended): the other one is used where Qt chooses and it answers; else the line names the
// display that was not reached.
TEST(CommandLineChoice, DisplaysThatDoNotAnswer)
{
    struct TRow {
        TStartCase start;
        std::string platform;
    };
    const std::map<std::string, std::string> deadX{{"DISPLAY", ":99"}};
    auto with = [](std::map<std::string, std::string> env,
                   const std::map<std::string, std::string>& more) {
        env.insert(more.begin(), more.end());
        return env;
    };
    const std::map<std::string, std::string> deadWayland{{"WAYLAND_DISPLAY", "wayland-99"},
                                                         {"XDG_RUNTIME_DIR", "/run/user/1000"},
                                                         {"XDG_SESSION_TYPE", "wayland"}};
    constexpr EStart kNoDisplay = EStart::NoDisplay;
    const TRow rows[] = {
        {{{}, deadX, kNoDisplay, "DISPLAY=:99 WAYLAND_DISPLAY"}, ""},
        {{{"-style", "fusion"}, with(deadX, kWayland1), kWindow, ""}, "wayland"},
        {{{}, with(deadWayland, kX11), kWindow, ""}, "xcb"},
        {{{}, with(deadWayland, deadX), kNoDisplay, "DISPLAY=:99 WAYLAND_DISPLAY=wayland-99"}, ""},
        {{{}, with(deadX, {{"XDG_SESSION_TYPE", "wayland"}, {"WAYLAND_SOCKET", "5"}}), kWindow, ""},
         ""},
        // -display names the X11 display in DISPLAY's place.
        {{{"-display", ":99"}, kX11, kNoDisplay, "-display=:99 WAYLAND_DISPLAY"}, ""},
        {{{"-display", ":1"}, deadX, kWindow, ""}, ""},
        // A platform the user names stands; a list goes on to the next, as Qt does.
        {{{"-platform", "xcb"}, with(deadX, kWayland1), kNoDisplay, "DISPLAY=:99"}, ""},
        {{{},
          with(deadWayland, {{"QT_QPA_PLATFORM", "wayland"}}),
          kNoDisplay,
          "WAYLAND_DISPLAY=wayland-99"},
         ""},
        {{{},
          with(deadWayland, {{"QT_QPA_PLATFORM", "wayland;xcb"}, {"DISPLAY", ":0"}}),
          kWindow,
          ""},
         ""},
        {{{"-platform", "offscreen"}, with(deadWayland, deadX), kWindow, ""}, ""},
    };
    for (const TRow& row : rows) {
        const TStart start = Choose(row.start);
        EXPECT_EQ(start.Start, row.start.start) << Describe(row.start);
        EXPECT_EQ(Joined(start.Missing), row.start.missing) << Describe(row.start);
        EXPECT_EQ(start.Platform, row.platform) << Describe(row.start);
    }
}

// A local socket at path that accepts connections while the object lives; the file stays after.
class CListeningSocket {
public:
    explicit CListeningSocket(const fs::path& path) : m_Fd(::socket(AF_UNIX, SOCK_STREAM, 0))
    {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, path.c_str(), sizeof(address.sun_path) - 1);
        m_Listening =
            ::bind(m_Fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
            ::listen(m_Fd, 4) == 0;
    }
    ~CListeningSocket() { ::close(m_Fd); }
    CListeningSocket(const CListeningSocket&) = delete;
    CListeningSocket& operator=(const CListeningSocket&) = delete;
    bool Listening() const { return m_Listening; }

private:
    int m_Fd;
    bool m_Listening = false;
};

// The real probe: Wayland's client library connects to WAYLAND_DISPLAY's socket, wayland-0 when
// unset, in the runtime folder; a socket left by a compositor that has ended, or a plain file,
// does not answer.
TEST(CommandLineChoice, WaylandSocketsAreAskedForReal)
{
    std::string pattern = (fs::temp_directory_path() / "keywright-runtime.XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const fs::path runtime = pattern;
    const std::map<std::string, std::string> env{{"XDG_SESSION_TYPE", "wayland"},
                                                 {"XDG_RUNTIME_DIR", pattern}};
    auto named = [&env](const std::string& display) {
        std::map<std::string, std::string> more = env;
        more["WAYLAND_DISPLAY"] = display;
        return more;
    };
    const TDisplayProbe& real = SocketProbe();
    EXPECT_EQ(Choose({{}, env, EStart::NoDisplay, ""}, real).Start, EStart::NoDisplay);
    {
        const CListeningSocket server(runtime / "wayland-0");
        ASSERT_TRUE(server.Listening());
        const CListeningSocket other(runtime / "wayland-7");
        ASSERT_TRUE(other.Listening());
        EXPECT_EQ(Choose({{}, env, kWindow, ""}, real).Start, kWindow);
        EXPECT_EQ(Choose({{}, named("wayland-7"), kWindow, ""}, real).Start, kWindow);
        EXPECT_EQ(Choose({{}, named((runtime / "wayland-7").string()), kWindow, ""}, real).Start,
                  kWindow);
    }
    std::ofstream(runtime / "wayland-file") << "";
    for (const char* display : {"wayland-0", "wayland-7", "wayland-file", "wayland-none"}) {
        const TStart start = Choose({{}, named(display), kWindow, ""}, real);
        EXPECT_EQ(start.Start, EStart::NoDisplay) << display;
        EXPECT_EQ(Joined(start.Missing), std::string("DISPLAY WAYLAND_DISPLAY=") + display);
    }
    fs::remove_all(runtime);
}

// X11 display names as libxcb reads them: where it connects, and the forms left to Qt.
TEST(CommandLineChoice, XDisplayNames)
{
    const struct {
        const char* name;
        bool parsed;
        const char* host;
        const char* protocol;
        int display;
    } rows[] = {
        {":0", true, "", "", 0},
        {":99.0", true, "", "", 99},
        {"unix:3", true, "unix", "", 3},
        {"localhost:10.0", true, "localhost", "", 10},
        {"tcp/example.org:1", true, "example.org", "tcp", 1},
        {"unix/:2", true, "", "unix", 2},
        {"[::1]:4", true, "[::1]", "", 4},
        {"", false, "", "", 0},
        {":", false, "", "", 0},
        {":x", false, "", "", 0},
        {":1.", false, "", "", 0},
        {":1.0.0", false, "", "", 0},
        {"host", false, "", "", 0},
        {"decnet/host:0", false, "host", "decnet", 0},
    };
    for (const auto& row : rows) {
        const TXAddress address = ParseXDisplay(row.name);
        EXPECT_EQ(address.Parsed, row.parsed) << row.name;
        if (!row.parsed)
            continue;
        EXPECT_EQ(address.Host, row.host) << row.name;
        EXPECT_EQ(address.Protocol, row.protocol) << row.name;
        EXPECT_EQ(address.Display, row.display) << row.name;
    }
    // A form libxcb reads otherwise (a socket's path) is left to Qt.
    EXPECT_TRUE(XDisplayAnswers("/run/user/1000/x11-socket"));
}

}  // namespace
}  // namespace kw::test

// SPDX-License-Identifier: MIT
#include "cli/StartChoice.h"

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <system_error>
#include <vector>

namespace kw {
namespace {

struct TWindowOption {
    std::string_view Name;  // without its dashes
    bool TakesValue;        // the next argument is its value
    bool TakesEquals;       // "-name=value" is read as well
};

// What Qt 6.4 takes out of the arguments in QCoreApplication, QGuiApplication, QApplication and
// its xcb platform. -geometry, -title, -icon and the last five act on xcb only; elsewhere Qt
// leaves them, and the window ignores them.
constexpr TWindowOption kWindowOptions[] = {
    {"platform", true, false},
    {"platformpluginpath", true, false},
    {"platformtheme", true, false},
    {"plugin", true, false},
    {"qwindowgeometry", true, false},
    {"qwindowtitle", true, false},
    {"qwindowicon", true, false},
    {"reverse", false, false},
    {"session", true, false},
    {"style", true, true},
    {"stylesheet", true, true},
    {"widgetcount", false, false},
    {"testability", false, false},
    {"qmljsdebugger", true, true},
    {"geometry", true, false},
    {"title", true, false},
    {"icon", true, false},
    {"display", true, false},
    {"name", true, false},
    {"visual", true, false},
    {"nograb", false, false},
    {"dograb", false, false},
};

// The argument without its one or two dashes; empty when it has neither.
std::string_view Undashed(std::string_view argument)
{
    if (argument.size() < 2 || argument[0] != '-')
        return {};
    return argument.substr(argument[1] == '-' ? 2 : 1);
}

bool IsSet(const TGetEnv& getEnv, const char* name)
{
    const char* value = getEnv(name);
    return value != nullptr && *value != '\0';
}

// What Wayland's client library connects to: the socket the variables name, else wayland-0.
bool WaylandReachable(const TGetEnv& getEnv)
{
    if (IsSet(getEnv, "WAYLAND_DISPLAY") || IsSet(getEnv, "WAYLAND_SOCKET"))
        return true;
    if (!IsSet(getEnv, "XDG_RUNTIME_DIR"))
        return false;
    std::error_code error;
    return std::filesystem::exists(std::filesystem::path(getEnv("XDG_RUNTIME_DIR")) / "wayland-0",
                                   error);
}

// The platforms Qt tries in turn: -platform's, else QT_QPA_PLATFORM's, else its default,
// xcb, which a Wayland session puts after Wayland. Each is "name[:options]", ';' between them.
std::vector<std::string_view> Platforms(std::string_view given, const TGetEnv& getEnv)
{
    if (given.empty() && IsSet(getEnv, "QT_QPA_PLATFORM"))
        given = getEnv("QT_QPA_PLATFORM");
    if (given.empty()) {
        const char* session = getEnv("XDG_SESSION_TYPE");
        return session && std::string_view(session) == "wayland"
                   ? std::vector<std::string_view>{"wayland", "xcb"}
                   : std::vector<std::string_view>{"xcb"};
    }
    std::vector<std::string_view> names;
    while (!given.empty()) {
        const std::string_view entry = given.substr(0, given.find(';'));
        names.push_back(entry.substr(0, entry.find(':')));
        given.remove_prefix(std::min(given.size(), entry.size() + 1));
    }
    return names;
}

}  // namespace

int WindowOptionSpan(std::string_view argument)
{
    const std::string_view undashed = Undashed(argument);
    const std::size_t equals = undashed.find('=');
    const std::string_view name = undashed.substr(0, equals);
    const auto option = std::find_if(std::begin(kWindowOptions), std::end(kWindowOptions),
                                     [name](const TWindowOption& o) { return o.Name == name; });
    if (name.empty() || option == std::end(kWindowOptions))
        return 0;
    if (equals != std::string_view::npos)
        return option->TakesEquals ? 1 : 0;
    return option->TakesValue ? 2 : 1;
}

TStart ChooseStart(int argc, const char* const argv[], const TGetEnv& getEnv)
{
    std::string_view platform;
    bool displayGiven = false;
    for (int i = 1; i < argc;) {
        const int span = WindowOptionSpan(argv[i]);
        if (span == 0 || span > argc - i)
            return {EStart::CommandLine, {}, {}};
        if (span == 2) {
            const std::string_view name = Undashed(argv[i]);
            const std::string_view value = argv[i + 1];
            if (name == "platform")
                platform = value;
            else if (name == "display" && !value.empty())
                displayGiven = true;
        }
        i += span;
    }

    const std::vector<std::string_view> platforms = Platforms(platform, getEnv);
    const bool chosenByQt = platform.empty() && !IsSet(getEnv, "QT_QPA_PLATFORM");
    const bool qtTriesWayland =
        std::find(platforms.begin(), platforms.end(), "wayland") != platforms.end();
    if (chosenByQt && !qtTriesWayland && !displayGiven && !IsSet(getEnv, "DISPLAY") &&
        WaylandReachable(getEnv))
        return {EStart::Window, "wayland", {}};

    std::vector<std::string> missing;
    for (const std::string_view name : platforms) {
        if (name == "xcb") {
            if (displayGiven || IsSet(getEnv, "DISPLAY"))
                return {};
            missing.emplace_back("DISPLAY");
        } else if (name.starts_with("wayland")) {
            if (WaylandReachable(getEnv))
                return {};
            missing.emplace_back("WAYLAND_DISPLAY");
        } else if (!name.empty()) {
            return {};
        }
    }
    if (missing.empty())
        return {};
    // Qt's own choice, xcb, failing: Wayland is the next to try, and it is not there either.
    if (chosenByQt)
        missing.emplace_back("WAYLAND_DISPLAY");
    std::sort(missing.begin(), missing.end());
    missing.erase(std::unique(missing.begin(), missing.end()), missing.end());
    return {EStart::NoDisplay, {}, missing};
}

std::vector<char*> WindowArguments(int argc, char* argv[], const TStart& start)
{
    static char platformOption[] = "-platform";
    static std::string platform;
    std::vector<char*> arguments(argv, argv + argc);
    if (!start.Platform.empty()) {
        platform = start.Platform;
        arguments.push_back(platformOption);
        arguments.push_back(platform.data());
    }
    arguments.push_back(nullptr);
    return arguments;
}

}  // namespace kw

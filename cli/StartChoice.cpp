// SPDX-License-Identifier: MIT
#include "cli/StartChoice.h"

#include "cli/DisplayProbe.h"

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <utility>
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
    // Ours, not Qt's: the window for a site's rules in place of the main window (the desktop
    // entry's actions start it).
    {"site-window", false, false},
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

// One display server's state, asked for at most once, and only when a platform needs it.
class CDisplay {
public:
    CDisplay(TMissingDisplay name, std::function<bool()> answers)
        : m_Name(std::move(name))
        , m_Answers(std::move(answers))
    {}
    bool Answers()
    {
        if (!m_Known)
            m_Result = m_Answers();
        m_Known = true;
        return m_Result;
    }
    const TMissingDisplay& Name() const { return m_Name; }

private:
    TMissingDisplay m_Name;
    std::function<bool()> m_Answers;
    bool m_Known = false;
    bool m_Result = false;
};

// The X11 display that -display, else DISPLAY, names.
CDisplay XDisplay(std::string_view option, const TGetEnv& getEnv, const TDisplayProbe& probe)
{
    TMissingDisplay name{option.empty() ? "DISPLAY" : "-display", std::string(option)};
    if (option.empty() && IsSet(getEnv, "DISPLAY"))
        name.Value = getEnv("DISPLAY");
    return CDisplay(
        name, [value = name.Value, &probe] { return !value.empty() && probe.XAnswers(value); });
}

// What Wayland's client library connects to: the socket WAYLAND_SOCKET hands over, else the one
// WAYLAND_DISPLAY names (wayland-0 when unset), in XDG_RUNTIME_DIR unless a path.
CDisplay WaylandDisplay(const TGetEnv& getEnv, const TDisplayProbe& probe)
{
    TMissingDisplay name{"WAYLAND_DISPLAY", IsSet(getEnv, "WAYLAND_DISPLAY")
                                                ? getEnv("WAYLAND_DISPLAY")
                                                : std::string()};
    if (IsSet(getEnv, "WAYLAND_SOCKET"))
        return CDisplay(name, [] { return true; });
    std::string path = name.Value.empty() ? "wayland-0" : name.Value;
    if (!path.starts_with('/'))
        path = IsSet(getEnv, "XDG_RUNTIME_DIR")
                   ? (std::filesystem::path(getEnv("XDG_RUNTIME_DIR")) / path).string()
                   : std::string();
    return CDisplay(name, [path, &probe] { return !path.empty() && probe.WaylandAnswers(path); });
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

const TDisplayProbe& SocketProbe()
{
    static const TDisplayProbe probe{XDisplayAnswers, WaylandSocketAnswers};
    return probe;
}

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

TStart ChooseStart(int argc, const char* const argv[], const TGetEnv& getEnv,
                   const TDisplayProbe& probe)
{
    std::string_view platform;
    std::string_view displayOption;
    for (int i = 1; i < argc;) {
        const int span = WindowOptionSpan(argv[i]);
        if (span == 0 || span > argc - i)
            return {EStart::CommandLine, {}, {}};
        if (span == 2) {
            const std::string_view name = Undashed(argv[i]);
            const std::string_view value = argv[i + 1];
            if (name == "platform")
                platform = value;
            else if (name == "display")
                displayOption = value;
        }
        i += span;
    }

    CDisplay x11 = XDisplay(displayOption, getEnv, probe);
    CDisplay wayland = WaylandDisplay(getEnv, probe);
    const std::vector<std::string_view> platforms = Platforms(platform, getEnv);
    std::vector<TMissingDisplay> missing;
    if (platform.empty() && !IsSet(getEnv, "QT_QPA_PLATFORM")) {
        // Qt's own choice: the first of its platforms that answers, named where Qt would not
        // reach it by itself (Qt tries xcb alone outside a Wayland session, and a Wayland
        // session's compositor may have gone while X11 is there).
        const bool waylandFirst = platforms.front() == "wayland";
        CDisplay& first = waylandFirst ? wayland : x11;
        CDisplay& second = waylandFirst ? x11 : wayland;
        if (first.Answers())
            return {};
        if (second.Answers())
            return {EStart::Window, waylandFirst ? "xcb" : "wayland", {}};
        missing = {x11.Name(), wayland.Name()};
    } else {
        for (const std::string_view name : platforms) {
            CDisplay* display = name == "xcb"                 ? &x11
                                : name.starts_with("wayland") ? &wayland
                                                              : nullptr;
            if (name.empty())
                continue;
            if (!display)
                return {};
            if (display->Answers())
                return {};
            if (std::find(missing.begin(), missing.end(), display->Name()) == missing.end())
                missing.push_back(display->Name());
        }
        if (missing.empty())
            return {};
    }
    // X11's first, as Qt's own order outside a Wayland session.
    std::stable_sort(missing.begin(), missing.end(),
                     [](const TMissingDisplay& a, const TMissingDisplay& b) {
                         return a.Variable != "WAYLAND_DISPLAY" && b.Variable == "WAYLAND_DISPLAY";
                     });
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

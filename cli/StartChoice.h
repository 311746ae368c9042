// SPDX-License-Identifier: MIT
#pragma once
// Whether a start of KeyWr opens the window or works on the command line, decided before any
// application object exists and with the standard library alone, so that the command line
// never loads the GUI libraries.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kw {

// How many arguments one of the options that Qt itself reads for the window spans when the
// argument starts one (-platform, -display, -style, ..., with one dash or two, as Qt 6 takes
// them): 1 for a flag or a value after '=' ("-style=fusion"), 2 when the value is the next
// argument; 0 when the argument is none of them.
int WindowOptionSpan(std::string_view argument);

enum class EStart {
    Window,
    CommandLine,
    NoDisplay,  // the window, with no display that it could open on
};

// A display the window could not open on: where it would be named, and what named it there.
struct TMissingDisplay {
    std::string Variable;  // "DISPLAY", "WAYLAND_DISPLAY", or the option "-display"
    std::string Value;     // empty when unset; else the display that does not answer
    bool operator==(const TMissingDisplay&) const = default;
};

struct TStart {
    EStart Start = EStart::Window;
    // With Window, the platform Qt must be asked for, where its own choice would fail ("wayland"
    // in a console session that reaches only a Wayland display, "xcb" in a Wayland session
    // whose compositor has gone); empty to leave Qt to choose.
    std::string Platform;
    // With NoDisplay, each display tried, in order (X11's, then Wayland's).
    std::vector<TMissingDisplay> Missing;
};

// Reads an environment variable: nullptr when unset.
using TGetEnv = std::function<const char*(const char*)>;

// Whether a server answers: at an X11 display name, at a Wayland socket's path.
struct TDisplayProbe {
    std::function<bool(std::string_view)> XAnswers;
    std::function<bool(const std::string&)> WaylandAnswers;
};
// The real one, over the system's sockets (cli/DisplayProbe.h).
const TDisplayProbe& SocketProbe();

// No arguments, or nothing but Qt's window options with their values, open the window; any
// other argument is for the command line. The window has no display when every platform Qt
// would try needs one that does not answer: xcb at -display's or DISPLAY's display, Wayland at
// WAYLAND_DISPLAY's socket (wayland-0 when unset) in XDG_RUNTIME_DIR; WAYLAND_SOCKET, a
// connection already made, is taken as it is. Where no platform is named, the first of Qt's
// order that answers is used, whatever session type is set (a console's "tty" makes Qt try xcb
// alone). Other platforms, named by -platform or QT_QPA_PLATFORM, are left for Qt to judge.
TStart ChooseStart(int argc, const char* const argv[], const TGetEnv& getEnv,
                   const TDisplayProbe& probe = SocketProbe());

// The arguments for the window: the program's, and -platform with the chosen platform where
// Qt's own choice would fail.
std::vector<char*> WindowArguments(int argc, char* argv[], const TStart& start);

}  // namespace kw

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

struct TStart {
    EStart Start = EStart::Window;
    // With Window, the platform Qt must be asked for, where its own choice would fail ("wayland"
    // in a console session that reaches only a Wayland display); empty to leave Qt to choose.
    std::string Platform;
    // With NoDisplay, the variables that would name a display, in order ("DISPLAY",
    // "WAYLAND_DISPLAY").
    std::vector<std::string> Unset;
};

// Reads an environment variable: nullptr when unset.
using TGetEnv = std::function<const char*(const char*)>;

// No arguments, or nothing but Qt's window options with their values, open the window; any
// other argument is for the command line. The window has no display when every platform Qt
// would try needs one that is not there: xcb without DISPLAY (and without -display), Wayland
// without WAYLAND_DISPLAY, WAYLAND_SOCKET or a wayland-0 socket in XDG_RUNTIME_DIR. Where no
// platform is named, Wayland is used whenever it is reachable and X11 is not, whatever session
// type is set (a console's "tty" makes Qt try xcb alone). Other platforms, named by -platform
// or QT_QPA_PLATFORM, are left for Qt to judge.
TStart ChooseStart(int argc, const char* const argv[], const TGetEnv& getEnv);

// The arguments for the window: the program's, and -platform with the chosen platform where
// Qt's own choice would fail.
std::vector<char*> WindowArguments(int argc, char* argv[], const TStart& start);

}  // namespace kw

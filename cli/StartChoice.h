// SPDX-License-Identifier: MIT
#pragma once
// Whether a start of KeyWr opens the window or works on the command line, decided before any
// application object exists and with the standard library alone, so that the command line
// never loads the GUI libraries.

#include <functional>
#include <string>
#include <string_view>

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
    // With NoDisplay, what is missing, e.g. "DISPLAY and WAYLAND_DISPLAY are unset".
    std::string Missing;
};

// Reads an environment variable: nullptr when unset.
using TGetEnv = std::function<const char*(const char*)>;

// No arguments, or nothing but Qt's window options with their values, open the window; any
// other argument is for the command line. The window has no display when every platform Qt
// would try needs one that is not there: xcb without DISPLAY (and without -display), Wayland
// without WAYLAND_DISPLAY, WAYLAND_SOCKET or a wayland-0 socket in XDG_RUNTIME_DIR. Other
// platforms, named by -platform or QT_QPA_PLATFORM, are left for Qt to judge.
TStart ChooseStart(int argc, const char* const argv[], const TGetEnv& getEnv);

// The one line for a window without a display; returns kExitNoDisplay.
int ReportNoDisplay(const TStart& start);

}  // namespace kw

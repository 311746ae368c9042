// SPDX-License-Identifier: MIT
#pragma once

namespace kw {

// The window lives in a module beside the program file (libKeyWrWindow.so), so that KeyWr on
// the command line never loads Qt's GUI libraries, which would cost more start-up time than a
// whole run of --generate. Loads it and runs the dialog; returns the exit code, 1 with a message
// on stderr when the module cannot be loaded.
int RunWindowModule(int& argc, char* argv[]);

}  // namespace kw

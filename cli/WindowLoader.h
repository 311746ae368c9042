// SPDX-License-Identifier: MIT
#pragma once

namespace kw {

// Opens the window from its private library (lib/<arch>/keywright beside the program's bin, or
// where it was installed) and runs it with the program's arguments; returns its exit code, or
// says in one line on stderr why the library could not be loaded and returns
// kExitWindowMissing.
int RunWindow(int argc, char* argv[]);

}  // namespace kw

// SPDX-License-Identifier: MIT
#pragma once

namespace kw {

// KeyWr started with its own arguments: prints passwords made with the stored options
// (--generate), or their strength (--strength), or the help or the version, and returns the exit
// code of cli/ExitCode.h. Options that can make no password are refused like unusable ones.
// Needs no display and creates no application object; reads the settings file and writes only
// its presets.
int RunCommandLine(int argc, char* argv[]);

}  // namespace kw

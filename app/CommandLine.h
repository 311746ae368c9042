// SPDX-License-Identifier: MIT
#pragma once

namespace kw {

// KeyWr started with arguments: prints passwords made with the stored options (--generate), or
// their strength (--strength), or the help or the version, and returns the exit code: 0 done,
// 1 too many collisions or output that could not be written, 2 arguments that cannot be used.
// Needs no display and creates no application object; reads the settings file, never writes it.
int RunCommandLine(int argc, char* argv[]);

// Whether these arguments are for the command line: any at all, except a session manager's
// restart of the window ("KeyWr -session <id>"), which Qt reads itself.
bool IsCommandLine(int argc, char* argv[]);

}  // namespace kw

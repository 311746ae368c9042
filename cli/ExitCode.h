// SPDX-License-Identifier: MIT
#pragma once

namespace kw {

// What KeyWr's exit status tells a script; --help, the README and the manual page list them.
enum EExitCode : int {
    kExitDone = 0,
    kExitCollisions = 1,  // the passwords made before the collisions are printed
    kExitUnusable = 2,    // an option or value that cannot be used, or that can make no password
    kExitWriteFailed = 3,
    kExitUnreadable = 3,     // a word list could not be read
    kExitNoDisplay = 4,      // the window was asked for, with nothing to show it on
    kExitWindowMissing = 5,  // the window's library could not be loaded: a broken installation
};

}  // namespace kw

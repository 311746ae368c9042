// SPDX-License-Identifier: MIT
#include "generator/Check.h"

#include <cstdio>
#include <cstdlib>

namespace kw {

// Prints the failed condition and its place to stderr, then aborts, so no destructors run and no
// caller resumes.
void CheckFailed(const char* condition, const char* file, int line)
{
    std::fprintf(stderr,
                 "Keywright: internal error: %s failed at %s:%d; stopping rather than making a "
                 "wrong password.\n",
                 condition, file, line);
    std::abort();
}

}  // namespace kw

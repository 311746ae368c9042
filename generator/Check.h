// SPDX-License-Identifier: MIT
#pragma once

namespace kw {

// Stops the program with an internal error. A broken invariant of an exact count or draw must
// never yield a wrong password or a hang, in any build.
[[noreturn]] void CheckFailed(const char* condition, const char* file, int line);

}  // namespace kw

// An invariant that holds in every build, unlike assert under NDEBUG.
#define KW_CHECK(condition)                                                                        \
    do {                                                                                           \
        if (!(condition)) [[unlikely]]                                                             \
            ::kw::CheckFailed(#condition, __FILE__, __LINE__);                                     \
    } while (false)

// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace kw {

// The two environment values that decide where the profile lives. The program takes them from
// its process; tests hand in folders of their own instead of changing the process environment.
struct TConfigEnvironment {
    QString XdgConfigHome;  // as set; empty when unset
    QString Home;

    static TConfigEnvironment OfProcess();
};

}  // namespace kw

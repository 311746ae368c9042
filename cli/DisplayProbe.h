// SPDX-License-Identifier: MIT
#pragma once
// Whether a display server listens where a variable points, asked the way the client libraries
// reach it, with the standard library and the system's sockets alone, before Qt would abort on
// a display it cannot reach. A connection is only opened and closed: nothing is sent.

#include <string>
#include <string_view>

namespace kw {

// Where libxcb connects for a display name such as ":0", ":1.0", "unix:2", "host:10.0" or
// "tcp/host:3": a local socket first, for an empty host or the unix protocol, then TCP.
struct TXAddress {
    bool Parsed = false;   // false for a name not of that form (a socket path, a launchd name)
    std::string Host;      // empty for the local host
    std::string Protocol;  // empty, "unix", "tcp", "inet" or "inet6"
    int Display = 0;
};
TXAddress ParseXDisplay(std::string_view name);

// false only when no server answers at the address: a name of another form, or a network
// server that neither answers nor refuses within a few seconds, is left for Qt to judge.
bool XDisplayAnswers(std::string_view name);

// false when nothing listens on the Wayland socket at path (missing, or left by a compositor
// that has ended).
bool WaylandSocketAnswers(const std::string& path);

}  // namespace kw

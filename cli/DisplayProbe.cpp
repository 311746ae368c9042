// SPDX-License-Identifier: MIT
#include "cli/DisplayProbe.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstddef>
#include <cstring>
#include <memory>

namespace kw {
namespace {

// Tells whether an X or Wayland server takes connections by connecting to its socket and closing
// it again without sending anything. XDisplayAnswers splits the display name with ParseXDisplay,
// then tries the Unix sockets of a local display or the TCP port of a named host;
// WaylandSocketAnswers tries one socket file. Doubt counts as an answer: a name that cannot be
// parsed gives true, and so does a host that stays silent, which TcpAnswers reports as Unknown.
enum class EReach { Answers, NoAnswer, Unknown };

// Display n listens on this port plus n: 6001 for display 1.
constexpr int kXTcpPort = 6000;
// A network display that takes longer than this is left to Qt, which waits as long as it must.
constexpr int kTcpWaitMs = 3000;

// Owns the descriptor, so that each early return and continue below closes it. It may hold the -1
// of a failed socket call, which callers test through Fd.
class CSocket {
public:
    explicit CSocket(int fd) : m_Fd(fd) {}
    ~CSocket()
    {
        if (m_Fd >= 0)
            ::close(m_Fd);
    }
    // A copy would close the same descriptor twice.
    CSocket(const CSocket&) = delete;
    CSocket& operator=(const CSocket&) = delete;
    int Fd() const { return m_Fd; }

private:
    int m_Fd;
};

// abstract: in the abstract namespace, where X servers listen beside the file.
bool LocalSocketAnswers(std::string_view path, bool abstract)
{
    // Zeroed, which supplies both the leading zero of an abstract name and the closing one of a
    // file name.
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::size_t offset = abstract ? 1 : 0;
    // Leaves room for that one zero byte: with the 108 bytes Linux has here, a path may be 107
    // long as a file and 106 as an abstract name.
    if (path.size() + offset >= sizeof(address.sun_path))
        return false;
    std::memcpy(address.sun_path + offset, path.data(), path.size());
    const CSocket socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (socket.Fd() < 0)
        return false;
    // With the abstract name's leading zero, or the file name's closing one.
    const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + path.size() + 1);
    // The exact length matters, since every byte counts in an abstract name. /tmp/.X11-unix/X0 has
    // 17 characters, so 18 bytes of sun_path are passed.
    return ::connect(socket.Fd(), reinterpret_cast<const sockaddr*>(&address), length) == 0;
}

// Tries the host's addresses in turn until one answers. One that stays silent makes the result
// Unknown even if the others refuse.
EReach TcpAnswers(const std::string& host, int port)
{
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (::getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0)
        return EReach::NoAnswer;
    const std::unique_ptr<addrinfo, decltype(&::freeaddrinfo)> addresses(found, ::freeaddrinfo);
    EReach reach = EReach::NoAnswer;
    for (const addrinfo* at = found; at; at = at->ai_next) {
        const CSocket socket(
            ::socket(at->ai_family, at->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
        if (socket.Fd() < 0)
            continue;
        if (::connect(socket.Fd(), at->ai_addr, at->ai_addrlen) == 0)
            return EReach::Answers;
        // The socket does not block, so this error only means that the connection is still being
        // made.
        if (errno != EINPROGRESS)
            continue;
        pollfd wait{socket.Fd(), POLLOUT, 0};
        // Takes in both a timeout and a failed poll. The wait is for each address: two silent ones
        // take six seconds.
        if (::poll(&wait, 1, kTcpWaitMs) != 1) {
            reach = EReach::Unknown;
            continue;
        }
        // A socket also turns ready when the connection fails, so the outcome has to be read from
        // SO_ERROR.
        int error = 0;
        socklen_t size = sizeof error;
        if (::getsockopt(socket.Fd(), SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0)
            return EReach::Answers;
    }
    return reach;
}

}  // namespace

// Each early return leaves Parsed unset. For "tcp/host:1.0" the protocol is tcp, the host is host
// and the display is 1; the screen is checked but not kept.
TXAddress ParseXDisplay(std::string_view name)
{
    TXAddress address;
    if (const std::size_t slash = name.rfind('/'); slash != std::string_view::npos) {
        address.Protocol = name.substr(0, slash);
        name.remove_prefix(slash + 1);
    }
    // The last colon, so that those of an IPv6 address stay in the host: "[::1]:0" gives "[::1]"
    // and display 0.
    const std::size_t colon = name.rfind(':');
    if (colon == std::string_view::npos)
        return address;
    address.Host = name.substr(0, colon);
    const char* const end = name.data() + name.size();
    const char* at = name.data() + colon + 1;
    const auto [afterDisplay, error] = std::from_chars(at, end, address.Display);
    if (error != std::errc() || afterDisplay == at)
        return address;
    if (afterDisplay != end) {
        int screen = 0;
        at = afterDisplay + 1;
        const auto [afterScreen, screenError] = std::from_chars(at, end, screen);
        // Only a dot and a number may follow the display, up to the very end: ":0." and ":0.0x"
        // are not parsed.
        if (*afterDisplay != '.' || screenError != std::errc() || afterScreen == at ||
            afterScreen != end)
            return address;
    }
    const std::string_view protocol = address.Protocol;
    // from_chars accepts a minus sign, so ":-1" gets this far and is turned down here.
    address.Parsed =
        address.Display >= 0 && (protocol.empty() || protocol == "unix" || protocol == "tcp" ||
                                 protocol == "inet" || protocol == "inet6");
    return address;
}

bool XDisplayAnswers(std::string_view name)
{
    const TXAddress address = ParseXDisplay(name);
    if (!address.Parsed)
        return true;
    const int port = kXTcpPort + address.Display;
    // "unix:0" is the local display as well, as Xlib has always read it.
    const bool local = address.Protocol == "unix" || address.Host == "unix" ||
                       (address.Host.empty() && address.Protocol.empty());
    if (!local) {
        std::string host = address.Host.empty() ? "localhost" : address.Host;
        // getaddrinfo takes the address without its brackets.
        if (host.size() > 2 && host.front() == '[' && host.back() == ']')
            host = host.substr(1, host.size() - 2);  // an IPv6 address
        return TcpAnswers(host, port) != EReach::NoAnswer;
    }
    const std::string path = "/tmp/.X11-unix/X" + std::to_string(address.Display);
    // The abstract name is tried first, then the file; either one is enough.
    if (LocalSocketAnswers(path, true) || LocalSocketAnswers(path, false))
        return true;
    // With neither a host nor a protocol named, libxcb tries the local host's port next.
    return address.Protocol.empty() && TcpAnswers("localhost", port) != EReach::NoAnswer;
}

bool WaylandSocketAnswers(const std::string& path)
{
    return LocalSocketAnswers(path, false);
}

}  // namespace kw

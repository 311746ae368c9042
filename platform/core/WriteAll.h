// SPDX-License-Identifier: MIT
#pragma once
// Writing a whole buffer to a file descriptor: the standard library and the system call only,
// so the command line's line writer shares it with the file writer.

#include <unistd.h>

#include <cerrno>
#include <cstddef>

namespace kw {

// Writes all `size` bytes, again after an interrupted call. Returns 0, or the errno of the
// failed write; a write that takes nothing counts as a full disk (ENOSPC).
inline int WriteAll(int fd, const char* data, std::size_t size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return written < 0 ? errno : ENOSPC;
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return 0;
}

}  // namespace kw

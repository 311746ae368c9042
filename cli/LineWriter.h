// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace kw {

// Lines of UTF-16 text written to a file descriptor as UTF-8, in large writes. A reader that
// has gone (EPIPE; SIGPIPE must be ignored) is told apart from a failed write, so that
// `KeyWr --generate 100000 | head -1` can end quietly.
class CLineWriter {
public:
    enum class EState { Open, ReaderGone, Failed };

    explicit CLineWriter(int fd) : m_Fd(fd) {}
    ~CLineWriter() = default;
    CLineWriter(const CLineWriter&) = delete;
    CLineWriter& operator=(const CLineWriter&) = delete;

    // Appends text and a line feed; writes out once enough has gathered. A lone surrogate
    // becomes U+FFFD, which keeps the output valid UTF-8.
    void Line(const std::u16string& text);
    // Writes out what has gathered.
    void Flush();

    EState State() const { return m_State; }
    // The errno of the failed write.
    int Error() const { return m_Error; }

private:
    int m_Fd;
    std::string m_Buffer;
    EState m_State = EState::Open;
    int m_Error = 0;
};

}  // namespace kw

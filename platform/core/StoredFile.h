// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>

namespace kw {

// A stored file as one read finds it. The file is opened without waiting, so a FIFO or a
// device put where a regular file belongs is noticed, and left unread, rather than hanging the
// program.
struct TStoredFile {
    enum class State { Missing, Regular, NotRegular, Unreadable };

    State FileState = State::Missing;
    QByteArray Bytes;     // the content of a regular file; empty otherwise
    int SystemError = 0;  // the errno value behind Unreadable
};

TStoredFile ReadStoredFile(const QString& fileName);

}  // namespace kw

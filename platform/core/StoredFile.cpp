// SPDX-License-Identifier: MIT
#include "platform/core/StoredFile.h"

#include <QFile>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kw {

TStoredFile ReadStoredFile(const QString& fileName)
{
    const QByteArray path = QFile::encodeName(fileName);
    // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer.
    const int descriptor = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0)
        // A folder on the way that is a file: no file can be there.
        return {errno == ENOENT || errno == ENOTDIR ? TStoredFile::State::Missing
                                                    : TStoredFile::State::Unreadable,
                {},
                errno};

    TStoredFile file;
    struct stat status {};
    if (::fstat(descriptor, &status) != 0) {
        file = {TStoredFile::State::Unreadable, {}, errno};
    } else if (!S_ISREG(status.st_mode)) {
        file.FileState = TStoredFile::State::NotRegular;
    } else {
        file.FileState = TStoredFile::State::Regular;
        char buffer[16384];
        for (;;) {
            const ssize_t got = ::read(descriptor, buffer, sizeof buffer);
            if (got > 0) {
                file.Bytes.append(buffer, got);
            } else if (got == 0) {
                break;
            } else if (errno != EINTR) {
                file = {TStoredFile::State::Unreadable, {}, errno};
                break;
            }
        }
    }
    ::close(descriptor);
    return file;
}

}  // namespace kw

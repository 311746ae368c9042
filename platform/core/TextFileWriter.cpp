// SPDX-License-Identifier: MIT
#include "platform/core/TextFileWriter.h"

#include "platform/core/WriteAll.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

namespace kw {
namespace {

// Writes a user's file through a 64 KiB buffer over a raw descriptor. Create opens the file and
// hands the descriptor to the writer, Write fills the buffer and empties it through Flush and
// WriteOut, and Close flushes the rest. Call Close to learn whether the last bytes were written,
// since the destructor only releases the descriptor.
constexpr std::size_t kBufferSize = 64 * 1024;

}  // namespace

Expected<CTextFileWriter, TFileError> CTextFileWriter::Create(const QString& fileName)
{
    QString path = QFileInfo(fileName).absoluteFilePath();
    const QByteArray name = QFile::encodeName(path);
    // O_NONBLOCK only for the open itself: a FIFO nobody reads would otherwise hang the caller.
    int descriptor = -1;
    do {
        descriptor = ::open(name.constData(),
                            O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0600);
    } while (descriptor < 0 && errno == EINTR);
    if (descriptor < 0) {
        const int error = errno;
        return Unexpected{TFileError{FileErrorCauseOf(error), error, std::move(path)}};
    }
    const int flags = ::fcntl(descriptor, F_GETFL);
    // Back to blocking mode, so that a later write to a slow FIFO waits instead of failing with
    // EAGAIN.
    if (flags < 0 || ::fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK) < 0) {
        // Kept before close(), which may overwrite errno.
        const int error = errno;
        ::close(descriptor);
        return Unexpected{TFileError{FileErrorCauseOf(error), error, std::move(path)}};
    }
    return CTextFileWriter(descriptor, std::move(path));
}

CTextFileWriter::CTextFileWriter(int descriptor, QString path)
    : m_Descriptor(descriptor)
    , m_Path(std::move(path))
    , m_Buffer(std::make_unique_for_overwrite<char[]>(kBufferSize))
{}

// The source is left with descriptor -1, so its destructor closes nothing and the file has one
// owner.
CTextFileWriter::CTextFileWriter(CTextFileWriter&& other) noexcept
    : m_Descriptor(std::exchange(other.m_Descriptor, -1))
    , m_Path(std::move(other.m_Path))
    , m_Buffer(std::move(other.m_Buffer))
    , m_Used(std::exchange(other.m_Used, 0))
{}

CTextFileWriter::~CTextFileWriter()
{
    if (m_Descriptor >= 0)
        ::close(m_Descriptor);
}

Expected<void, TFileError> CTextFileWriter::Write(std::string_view bytes)
{
    while (!bytes.empty()) {
        // Flushed only when more bytes are waiting: with 65530 bytes held, a write of 10 copies 6,
        // flushes, then copies 4. An exactly full buffer stays until the next Write or Close.
        if (m_Used == kBufferSize) {
            if (auto flushed = Flush(); !flushed)
                return flushed;
        }
        const std::size_t part = std::min(bytes.size(), kBufferSize - m_Used);
        std::memcpy(m_Buffer.get() + m_Used, bytes.data(), part);
        m_Used += part;
        bytes.remove_prefix(part);
    }
    return {};
}

Expected<void, TFileError> CTextFileWriter::Close()
{
    // Closing again, or closing a moved-from writer, succeeds and does nothing.
    if (m_Descriptor < 0)
        return {};
    auto flushed = Flush();
    // Some file systems report a failed write-back only here.
    const int error = ::close(std::exchange(m_Descriptor, -1)) == 0 ? 0 : errno;
    // The earlier failure wins over one from close(); the descriptor is released either way.
    if (!flushed)
        return flushed;
    if (error != 0 && error != EINTR)
        return Unexpected{TFileError{FileErrorCause::DiskFull, error, m_Path}};
    return {};
}

Expected<void, TFileError> CTextFileWriter::Flush()
{
    // Emptied before the write, so after a failure Close does not send the same bytes again.
    const std::size_t used = std::exchange(m_Used, 0);
    return used == 0 ? Expected<void, TFileError>() : WriteOut(m_Buffer.get(), used);
}

Expected<void, TFileError> CTextFileWriter::WriteOut(const char* data, std::size_t size)
{
    if (const int error = WriteAll(m_Descriptor, data, size))
        return Unexpected{TFileError{FileErrorCause::DiskFull, error, m_Path}};
    return {};
}

}  // namespace kw

// SPDX-License-Identifier: MIT
#pragma once

#include "platform/core/Expected.h"
#include "platform/core/FileError.h"

#include <QString>

#include <cstddef>
#include <memory>
#include <string_view>

namespace kw {

// A file the program writes for its user, written through a buffer. A new file is created
// readable and writable by its owner only, since what it holds may be secret; an existing file
// is cut to length 0 and keeps its own permissions and owner. Close() writes out what the buffer
// still holds and reports a late failure; a writer destroyed unclosed drops that rest.
class CTextFileWriter {
public:
    // Opens fileName for writing. A FIFO without a reader fails at once rather than waiting.
    static Expected<CTextFileWriter, TFileError> Create(const QString& fileName);

    CTextFileWriter(CTextFileWriter&& other) noexcept;
    ~CTextFileWriter();

    // The file's absolute path, as errors report it.
    const QString& FilePath() const { return m_Path; }

    // Every failed write is reported as a full disk, whatever the system's reason.
    Expected<void, TFileError> Write(std::string_view bytes);
    Expected<void, TFileError> Close();

private:
    CTextFileWriter(int descriptor, QString path);
    Expected<void, TFileError> WriteOut(const char* data, std::size_t size);
    Expected<void, TFileError> Flush();

    int m_Descriptor = -1;
    QString m_Path;
    std::unique_ptr<char[]> m_Buffer;
    std::size_t m_Used = 0;
};

}  // namespace kw

// SPDX-License-Identifier: MIT
// The writer of the program's text files and the narrowing to single bytes, on their own; the
// Save command's tests hold them against the user's view.
#include "tests/settings/TestFiles.h"

#include "platform/core/Latin1.h"
#include "platform/core/TextFileWriter.h"

#include <gtest/gtest.h>

#include <QDir>

#include <cerrno>
#include <string>

namespace kw {
namespace {

constexpr std::size_t kBuffer = 64 * 1024;

// Pieces of every size around the buffer's, in one file, arrive whole and in order.
TEST(TextFileWriter, PiecesOfAnySizeArriveInOrder)
{
    TestFolder folder;
    const QString path = folder.Path(QStringLiteral("pieces.txt"));
    auto file = CTextFileWriter::Create(path);
    ASSERT_TRUE(file);
    EXPECT_EQ(file->FilePath(), path);
    std::string expected;
    char next = 'a';
    for (const std::size_t size : {std::size_t{0}, std::size_t{1}, kBuffer - 2, std::size_t{3},
                                   kBuffer, 3 * kBuffer + 5, std::size_t{7}}) {
        std::string piece(size, '\0');
        for (char& c : piece)
            c = next = next == 'z' ? 'a' : static_cast<char>(next + 1);
        ASSERT_TRUE(file->Write(piece));
        expected += piece;
    }
    ASSERT_TRUE(file->Close());
    EXPECT_EQ(ReadBytes(path).toStdString(), expected);
}

// A write that the buffer holds fails when it is written out, at Close; a larger one at once.
// Either way the cause is a full disk, with the path.
TEST(TextFileWriter, AFailedWriteIsAFullDisk)
{
    for (const std::size_t size : {std::size_t{10}, 2 * kBuffer}) {
        SCOPED_TRACE(size);
        auto file = CTextFileWriter::Create(QStringLiteral("/dev/full"));
        ASSERT_TRUE(file);
        const auto written = file->Write(std::string(size, 'x'));
        const auto closed = file->Close();
        ASSERT_FALSE(written && closed);
        const TFileError& error = written ? closed.error() : written.error();
        EXPECT_EQ(written.has_value(), size < kBuffer);
        EXPECT_EQ(error.cause, FileErrorCause::DiskFull);
        EXPECT_EQ(error.systemError, ENOSPC);
        EXPECT_EQ(error.path, QStringLiteral("/dev/full"));
    }
}

// A file that cannot be created reports its cause and its absolute path.
TEST(TextFileWriter, ACreateFailureNamesTheCauseAndTheAbsolutePath)
{
    TestFolder folder;
    const QString former = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(folder.Path(QStringLiteral("."))));
    auto file = CTextFileWriter::Create(QStringLiteral("missing/name.txt"));
    QDir::setCurrent(former);
    ASSERT_FALSE(file);
    EXPECT_EQ(file.error().cause, FileErrorCause::NotFound);
    EXPECT_EQ(file.error().systemError, ENOENT);
    EXPECT_EQ(file.error().path,
              QDir(folder.Path(QStringLiteral("."))).absoluteFilePath("missing/name.txt"));
}

TEST(Latin1, EachCharacterUpToFFIsItsOwnByteAndTheFirstBeyondStops)
{
    const struct {
        std::u16string text;
        std::string bytes;
        std::size_t stop;
    } cases[] = {
        {u"", "", 0},
        {u"Az09!~", "Az09!~", 6},
        {u"\u0080\u00e9\u00ff", "\x80\xe9\xff", 3},
        {u"ab\u0100cd", "ab", 2},
        {u"\U0001F600", "", 0},
    };
    for (const auto& c : cases) {
        std::string bytes = ">";
        EXPECT_EQ(AppendLatin1(c.text, bytes), c.stop);
        EXPECT_EQ(bytes, ">" + c.bytes);
    }
}

}  // namespace
}  // namespace kw

// SPDX-License-Identifier: MIT
// Copies of the program running at once each hold a number of their own, the lowest free one.
#include "tests/settings/TestFiles.h"

#include "platform/core/InstanceSlot.h"

#include <gtest/gtest.h>

#include <QFile>

#include <limits>
#include <memory>

#include <unistd.h>

namespace kw {

TEST(InstanceSlot, EachCopyTakesTheLowestFreeNumber)
{
    TestFolder folder;
    const QString where = folder.Path(QString());
    auto first = std::make_unique<CInstanceSlot>(QStringLiteral("keywright-test"), where);
    CInstanceSlot second(QStringLiteral("keywright-test"), where);
    EXPECT_EQ(first->Number(), 0);
    EXPECT_EQ(second.Number(), 1);
    // Another program's numbers are its own.
    EXPECT_EQ(CInstanceSlot(QStringLiteral("other-program"), where).Number(), 0);

    first.reset();
    CInstanceSlot third(QStringLiteral("keywright-test"), where);
    EXPECT_EQ(third.Number(), 0) << "the first number came free";
}

// A copy that ended without freeing its number, killed or crashed, leaves its lock file behind.
TEST(InstanceSlot, TheNumberOfACopyThatDiedIsFreeAgain)
{
    TestFolder folder;
    const QString where = folder.Path(QString());
    {
        CInstanceSlot held(QStringLiteral("keywright-test"), where);
        ASSERT_EQ(held.Number(), 0);
        // Copy its lock file as the dead copy would have left it, with a process id no process has.
        const QString lockFile =
            where + QStringLiteral("/keywright-test-%1-0.lock").arg(::getuid());
        QByteArray content = ReadBytes(lockFile);
        content.replace(0, content.indexOf('\n'),
                        QByteArray::number(std::numeric_limits<int>::max()));
        WriteBytes(lockFile + QStringLiteral(".dead"), content);
    }
    const QString lockFile = where + QStringLiteral("/keywright-test-%1-0.lock").arg(::getuid());
    ASSERT_TRUE(QFile::rename(lockFile + QStringLiteral(".dead"), lockFile));
    EXPECT_EQ(CInstanceSlot(QStringLiteral("keywright-test"), where).Number(), 0);
}

// A folder that refuses lock files (a runtime folder left from another user's session): the
// numbers are taken in the temporary folder, so copies still count apart.
TEST(InstanceSlot, AFolderWithoutRoomFallsBackToTheTemporaryFolder)
{
    const QString name = QStringLiteral("keywright-test-%1").arg(::getpid());
    CInstanceSlot first(name, QStringLiteral("/proc/self"));
    CInstanceSlot second(name, QStringLiteral("/proc/self"));
    EXPECT_EQ(first.Number(), 0);
    EXPECT_EQ(second.Number(), 1);
}

}  // namespace kw

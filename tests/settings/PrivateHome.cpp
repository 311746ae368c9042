// SPDX-License-Identifier: MIT
// No test may reach the real per-user settings: the whole test process runs with HOME and
// XDG_CONFIG_HOME inside a temporary folder of its own. Tests that need a place make their own.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <optional>

namespace kw {

namespace {

class PrivateHome : public ::testing::Environment {
public:
    void SetUp() override
    {
        m_Folder.emplace();
        ASSERT_TRUE(m_Folder->isValid());
        qputenv("HOME", m_Folder->filePath(QStringLiteral("home")).toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", m_Folder->filePath(QStringLiteral("config")).toLocal8Bit());
    }

    void TearDown() override { m_Folder.reset(); }

private:
    std::optional<QTemporaryDir> m_Folder;
};

[[maybe_unused]] const ::testing::Environment* const kPrivateHome =
    ::testing::AddGlobalTestEnvironment(new PrivateHome);

}  // namespace

}  // namespace kw

// SPDX-License-Identifier: MIT
// The clipboard that clears itself, on a real display server: the program started by
// clipboard_clearer_test.sh under Xvfb or sway, the clipboard read and written by the tools
// other programs use (xclip on X11, wl-paste and wl-copy on Wayland), a clipboard manager played
// by taking the copied text over as its own.
#include "platform/ui/ClipboardClearer.h"

#include <QApplication>
#include <QClipboard>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace kw {
namespace {

bool OnWayland()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

// Runs a tool while this program goes on answering the display server, which asks it for the
// clipboard's text while it owns it.
QByteArray RunTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    EXPECT_TRUE(QTest::qWaitFor([&] { return process.state() == QProcess::NotRunning; }, 5000))
        << program.toStdString();
    return process.readAllStandardOutput();
}

// What another program reads from the clipboard.
QByteArray Read()
{
    if (OnWayland())
        return RunTool(QStringLiteral("wl-paste"), {QStringLiteral("--no-newline")});
    return RunTool(QStringLiteral("xclip"), {QStringLiteral("-selection"),
                                             QStringLiteral("clipboard"), QStringLiteral("-o")});
}

// Another program (or a clipboard manager) takes the clipboard over with this text.
void CopyElsewhere(const QByteArray& text)
{
    // Each tool reads the text, then leaves a process of its own behind to serve it.
    if (OnWayland()) {
        RunTool(QStringLiteral("wl-copy"), {QString::fromUtf8(text)});
    } else {
        RunTool(QStringLiteral("sh"),
                {QStringLiteral("-c"),
                 QStringLiteral("printf %s \"$1\" | xclip -selection clipboard -i >/dev/null 2>&1"),
                 QStringLiteral("sh"), QString::fromUtf8(text)});
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return Read() == text; }, 5000));
    // This program learns of the change as the display server tells it.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return QGuiApplication::clipboard()->text() == QString::fromUtf8(text); }, 5000));
}

class ClipboardClearer : public testing::Test {
protected:
    void SetUp() override
    {
        // A Wayland client sets the clipboard only while it has the keyboard focus.
        m_Window.resize(200, 100);
        m_Window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_Window));
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return QGuiApplication::focusWindow() == m_Window.windowHandle(); }, 5000));
        // A Wayland client's copy names the serial of an input event it received: a key pressed
        // and released, as a user's own press of Copy gives one.
        if (OnWayland()) {
            RunTool(QStringLiteral("wtype"), {QStringLiteral("-k"), QStringLiteral("Shift_L")});
            QTest::qWait(200);
        }
    }
    QWidget m_Window;
};

TEST_F(ClipboardClearer, ClearsAfterTheDelayWhatItCopied)
{
    CClipboardClearer clearer;
    QSignalSpy cleared(&clearer, &CClipboardClearer::Cleared);
    clearer.Copy(QStringLiteral("s3cr\u00e9t-1"), 1);
    EXPECT_TRUE(QTest::qWaitFor([] { return Read() == QByteArray("s3cr\xc3\xa9t-1"); }, 900));
    EXPECT_TRUE(clearer.Pending());
    ASSERT_TRUE(cleared.wait(3000));
    EXPECT_EQ(Read(), QByteArray());
    EXPECT_FALSE(clearer.Pending());
}

TEST_F(ClipboardClearer, LeavesALaterCopyOfAnotherProgram)
{
    CClipboardClearer clearer;
    QSignalSpy cleared(&clearer, &CClipboardClearer::Cleared);
    clearer.Copy(QStringLiteral("s3cret-2"), 1);
    CopyElsewhere("someone else's text");
    QTest::qWait(1500);
    EXPECT_EQ(cleared.count(), 0);
    EXPECT_EQ(Read(), QByteArray("someone else's text"));
}

TEST_F(ClipboardClearer, ClearsTheCopyAClipboardManagerTookOver)
{
    CClipboardClearer clearer;
    QSignalSpy cleared(&clearer, &CClipboardClearer::Cleared);
    clearer.Copy(QStringLiteral("s3cret-3"), 1);
    CopyElsewhere("s3cret-3");
    EXPECT_FALSE(QGuiApplication::clipboard()->ownsClipboard());
    ASSERT_TRUE(cleared.wait(3000));
    EXPECT_EQ(Read(), QByteArray());
}

TEST_F(ClipboardClearer, WithoutADelayClearsOnlyWhenItsOwnerGoes)
{
    {
        CClipboardClearer clearer;
        clearer.Copy(QStringLiteral("s3cret-4"), 0);
        EXPECT_EQ(clearer.RemainingMilliseconds(), -1);
        QTest::qWait(1200);
        EXPECT_EQ(Read(), QByteArray("s3cret-4"));
    }
    EXPECT_EQ(Read(), QByteArray());
}

TEST_F(ClipboardClearer, ALaterCopyOfItsOwnRestartsTheDelay)
{
    CClipboardClearer clearer;
    QSignalSpy cleared(&clearer, &CClipboardClearer::Cleared);
    clearer.Copy(QStringLiteral("first"), 1);
    QTest::qWait(700);
    clearer.Copy(QStringLiteral("second"), 1);
    QTest::qWait(500);
    EXPECT_EQ(cleared.count(), 0);
    EXPECT_EQ(Read(), QByteArray("second"));
    ASSERT_TRUE(cleared.wait(2000));
    EXPECT_EQ(Read(), QByteArray());
}

}  // namespace
}  // namespace kw

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}

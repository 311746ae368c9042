// SPDX-License-Identifier: MIT
#include "platform/ui/CloseRequests.h"

#include <QApplication>
#include <QDialog>
#include <QSessionManager>
#include <QSocketNotifier>
#include <QTimer>
#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace kw {
namespace {

// Shared with the signal handler, so plain lock-free atomics only.
std::atomic<int> g_WriteEnd{-1};
std::atomic<bool> g_Closing{false};
static_assert(std::atomic<int>::is_always_lock_free && std::atomic<bool>::is_always_lock_free);

// Runs in signal context: only async-signal-safe calls. The first signal wakes the user
// interface through the pipe; one that arrives while the close is under way (the user
// interface may be what is stuck) ends the program at once with the signal's own status.
extern "C" void OnCloseSignal(int signal)
{
    if (g_Closing.exchange(true)) {
        struct sigaction fallback = {};
        fallback.sa_handler = SIG_DFL;
        sigaction(signal, &fallback, nullptr);
        raise(signal);  // delivered as soon as this handler returns
        return;
    }
    const int savedErrno = errno;
    const char byte = static_cast<char>(signal);
    [[maybe_unused]] const ssize_t written = write(g_WriteEnd.load(), &byte, 1);
    errno = savedErrno;
}

// How often a close waiting for modal boxes above the window looks again.
constexpr int kRetryMs = 50;

}  // namespace

CCloseRequests::CCloseRequests(std::function<void()> onClose) : m_OnClose(std::move(onClose))
{
    Q_ASSERT(g_WriteEnd.load() == -1);
    g_Closing = false;
    if (pipe2(m_Pipe, O_CLOEXEC | O_NONBLOCK) == 0) {
        g_WriteEnd = m_Pipe[1];
        m_Notifier = std::make_unique<QSocketNotifier>(m_Pipe[0], QSocketNotifier::Read);
        connect(m_Notifier.get(), &QSocketNotifier::activated, this,
                &CCloseRequests::OnPipeReadable);
        struct sigaction action = {};
        action.sa_handler = OnCloseSignal;
        sigemptyset(&action.sa_mask);
        for (int signal : kSignals)
            sigaddset(&action.sa_mask, signal);  // one handler at a time decides first or second
        action.sa_flags = SA_RESTART;
        for (std::size_t i = 0; i < std::size(kSignals); ++i)
            sigaction(kSignals[i], &action, &m_Previous[i]);
    }
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        connect(app, &QGuiApplication::commitDataRequest, this, [this] { Request(); });
}

CCloseRequests::~CCloseRequests()
{
    if (m_Pipe[0] == -1)
        return;
    for (std::size_t i = 0; i < std::size(kSignals); ++i)
        sigaction(kSignals[i], &m_Previous[i], nullptr);
    g_WriteEnd = -1;
    m_Notifier.reset();
    close(m_Pipe[0]);
    close(m_Pipe[1]);
}

void CCloseRequests::OnPipeReadable()
{
    char bytes[16];
    while (read(m_Pipe[0], bytes, sizeof bytes) > 0) {
    }
    Request();
}

void CCloseRequests::Request()
{
    g_Closing = true;
    if (m_OnClose)
        m_OnClose();
}

void CloseAsCloseBox(QWidget* window)
{
    const QPointer<QWidget> target(window);
    if (!target)
        return;
    // An open popup menu would outlive the window and still run the command chosen in it; a
    // menu closed this way returns no command.
    for (QWidget* popup = QApplication::activePopupWidget(); popup;) {
        popup->close();
        QWidget* next = QApplication::activePopupWidget();
        popup = next != popup ? next : nullptr;
    }
    QWidget* top = QApplication::activeModalWidget();
    if (top && top != target) {
        if (auto* dialog = qobject_cast<QDialog*>(top))
            dialog->reject();
        else
            top->close();
    } else {
        target->close();
    }
    // A box's modal loop unwinds only when control returns to it; look again after that.
    QTimer::singleShot(kRetryMs, target, [target] {
        if (target && target->isVisible())
            CloseAsCloseBox(target);
    });
}

}  // namespace kw

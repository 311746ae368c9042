// SPDX-License-Identifier: MIT
#pragma once
// The end of a session, seen from the program: SIGTERM, SIGINT and SIGHUP, and the session
// manager's request to commit data at logout, all become one close request handed to the
// user-interface thread, where the program closes its main window as its close box would.

#include <QObject>
#include <QPointer>
#include <csignal>
#include <functional>
#include <memory>

class QSocketNotifier;
class QWidget;

namespace kw {

class CCloseRequests final : public QObject {
    Q_OBJECT
public:
    // Installs the signal handlers and listens to the session manager until destroyed; only
    // one may exist at a time. onClose runs on the user-interface thread, once per request.
    explicit CCloseRequests(std::function<void()> onClose);
    ~CCloseRequests() override;
    CCloseRequests(const CCloseRequests&) = delete;
    CCloseRequests& operator=(const CCloseRequests&) = delete;

    // The signals that ask for a close.
    static constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

    // A close request from the session's end (the session manager's commit at logout); from
    // now on a signal ends the program at once.
    void Request();

private:
    void OnPipeReadable();

    std::function<void()> m_OnClose;
    int m_Pipe[2] = {-1, -1};
    std::unique_ptr<QSocketNotifier> m_Notifier;
    struct sigaction m_Previous[std::size(kSignals)] = {};
};

// Closes a window as its close box does. Open popup menus are dismissed and boxes and dialogs
// running modally above it are cancelled first, since the close box cannot be reached while
// they are up; the window is asked again until it has gone.
void CloseAsCloseBox(QWidget* window);

}  // namespace kw

// SPDX-License-Identifier: MIT
#pragma once
// A shell for dialog tests: records every message box, save dialog and opened target, and
// answers from a script given by the test.

#include "platform/ui/Shell.h"

#include <QList>
#include <QString>
#include <deque>
#include <functional>

namespace kw::test {

struct TMessageBoxCall {
    QString text;
    QString caption;
    unsigned flags;
    bool hadOwner;
};

class CScriptedShell final : public IShell {
public:
    CScriptedShell() : m_Install(*this) {}

    int MessageBox(QWidget* owner, const QString& text, const QString& caption,
                   unsigned flags) override
    {
        messageBoxes.push_back({text, caption, flags, owner != nullptr});
        if (onMessageBox)
            onMessageBox();
        if (messageBoxAnswers.empty())
            return IDOK;
        const int answer = messageBoxAnswers.front();
        messageBoxAnswers.pop_front();
        return answer;
    }

    QString GetSaveFileName(QWidget*, const TSaveFileRequest& request) override
    {
        saveRequests.push_back(request);
        if (saveAnswers.empty())
            return {};
        QString answer = saveAnswers.front();
        saveAnswers.pop_front();
        return answer;
    }

    bool ShellOpen(const QString& target) override
    {
        opened.push_back(target);
        return true;
    }

    QList<TMessageBoxCall> messageBoxes;
    std::deque<int> messageBoxAnswers;
    QList<TSaveFileRequest> saveRequests;
    std::deque<QString> saveAnswers;
    QList<QString> opened;
    // Runs while a message box is "open", as the user's world goes on behind it.
    std::function<void()> onMessageBox;

private:
    CScopedShell m_Install;
};

}  // namespace kw::test

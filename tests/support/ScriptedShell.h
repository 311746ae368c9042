// SPDX-License-Identifier: MIT
#pragma once
// A shell for dialog tests: records every message box, save dialog, opened target and popup
// menu, and answers from a script given by the test.

#include "platform/ui/Menu.h"
#include "platform/ui/Shell.h"

#include <QList>
#include <QPoint>
#include <QString>
#include <deque>
#include <functional>
#include <ostream>
#include <utility>

namespace kw::test {

struct TMessageBoxCall {
    QString text;
    QString caption;
    unsigned flags;
    bool hadOwner;

    bool operator==(const TMessageBoxCall&) const = default;
    friend void PrintTo(const TMessageBoxCall& box, std::ostream* os)
    {
        *os << '"' << box.text.toStdString() << "\" / \"" << box.caption.toStdString()
            << "\" flags " << box.flags << (box.hadOwner ? " owned" : " unowned");
    }
};

struct TPopupCall {
    QList<std::pair<int, QString>> items;  // command and text; a separator is {0, ""}
    int defaultCommand;
    QPoint position;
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

    int TrackPopupMenu(QWidget* owner, const CPopupMenu& menu, const QPoint& position) override
    {
        TPopupCall call{{}, menu.GetDefaultItem(), position, owner != nullptr};
        for (const TMenuItem& item : menu.Items())
            call.items.push_back({item.command, item.text ? QString::fromUtf16(item.text) : ""});
        popups.push_back(call);
        if (popupAnswers.empty())
            return 0;  // dismissed
        const int answer = popupAnswers.front();
        popupAnswers.pop_front();
        return answer;
    }

    QList<TMessageBoxCall> messageBoxes;
    std::deque<int> messageBoxAnswers;
    QList<TSaveFileRequest> saveRequests;
    std::deque<QString> saveAnswers;
    QList<QString> opened;
    QList<TPopupCall> popups;
    std::deque<int> popupAnswers;  // the commands chosen, one per popup; dismissed when none
    // Runs while a message box is "open", as the user's world goes on behind it.
    std::function<void()> onMessageBox;

private:
    CScopedShell m_Install;
};

}  // namespace kw::test

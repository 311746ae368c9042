// SPDX-License-Identifier: MIT
#pragma once
// Drives the modal dialogs a test opens, from inside their own modal loops: each step runs on
// the next dialog of ours that becomes modal (answers it, reads it, closes it), and the code
// that opened it goes on as soon as it ends. A step that leaves its dialog open fails the test
// and the dialog is cancelled, so a test never hangs on a dialog.

#include "platform/ui/Dialog.h"
#include "platform/ui/Shell.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <deque>
#include <functional>
#include <gtest/gtest.h>

namespace kw::test {

class CModalScript {
public:
    using Step = std::function<void(CDialog&)>;

    explicit CModalScript(std::initializer_list<Step> steps) : m_Steps(steps)
    {
        QObject::connect(&m_Timer, &QTimer::timeout, [this] { Poll(); });
        m_Timer.start(0);
    }

    // Steps not yet run: a dialog the test expected never opened.
    std::size_t Remaining() const { return m_Steps.size(); }
    int Driven() const { return m_Driven; }

private:
    void Poll()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == m_Last)
            return;
        CDialog* dialog = CDialog::FromWidget(modal);
        if (!dialog)
            return;
        m_Last = modal;
        ++m_Driven;
        if (m_Steps.empty()) {
            ADD_FAILURE() << "a dialog opened that the test did not expect: "
                          << modal->windowTitle().toStdString();
            dialog->EndDialog(IDCANCEL);
            return;
        }
        const Step step = std::move(m_Steps.front());
        m_Steps.pop_front();
        step(*dialog);
        if (dialog->Window() && dialog->Window()->isVisible()) {
            ADD_FAILURE() << "the step left the dialog open";
            dialog->EndDialog(IDCANCEL);
        }
    }

    std::deque<Step> m_Steps;
    QTimer m_Timer;
    QPointer<QWidget> m_Last;
    int m_Driven = 0;
};

}  // namespace kw::test

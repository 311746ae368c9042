// SPDX-License-Identifier: MIT
// The desktop shell's message boxes: Escape and the close request answer a box that has OK or
// Cancel, and do nothing to a box that asks Yes or No.
#include "platform/ui/Shell.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace kw {
namespace {

TEST(DesktopShell, YesNoBoxHasNoEscapeAnswerOthersKeepIt)
{
    struct TCase {
        unsigned flags;
        bool closesOnEscape;
        int answer;  // to Escape, or to the button pressed when Escape does nothing
    };
    const TCase cases[] = {
        {MB_OK | MB_ICONWARNING, true, IDOK},
        {MB_OKCANCEL, true, IDCANCEL},
        {MB_YESNO | MB_ICONQUESTION, false, IDNO},
    };
    for (const TCase& c : cases) {
        bool openAfterEscape = false;
        bool openAfterClose = false;
        bool closeButton = true;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            ASSERT_TRUE(QTest::qWaitForWindowActive(box));
            closeButton = box->windowFlags().testFlag(Qt::WindowCloseButtonHint);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            QTest::qWait(20);
            openAfterEscape = box->isVisible();
            if (!openAfterEscape)
                return;
            box->close();  // what the window manager's close asks for
            QTest::qWait(20);
            openAfterClose = box->isVisible();
            if (openAfterClose)
                box->button(QMessageBox::No)->click();
        });
        EXPECT_EQ(Shell().MessageBox(nullptr, "Text", "Caption", c.flags), c.answer) << c.flags;
        EXPECT_EQ(openAfterEscape, !c.closesOnEscape) << c.flags;
        EXPECT_EQ(openAfterClose, !c.closesOnEscape) << c.flags;
        EXPECT_EQ(closeButton, c.closesOnEscape) << c.flags;
    }
}

}  // namespace
}  // namespace kw

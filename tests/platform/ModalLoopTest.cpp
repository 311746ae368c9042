// SPDX-License-Identifier: MIT
// Modal loops ending: the activation goes back to the owner of a box or dialog that was the
// active window, and stays where it is when another window had it.
#include "platform/ui/ModalLoop.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Shell.h"
#include "tests/platform/OkDialogTemplate.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace kw {
namespace {

bool BecomesActive(QWidget& window)
{
    return QTest::qWaitFor([&] { return QApplication::activeWindow() == &window; }, 2000);
}

// Presses a button of the desktop message box that is up now, once it is the active window.
void Answer(QMessageBox::StandardButton button)
{
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(BecomesActive(*box));
    box->button(button)->click();
}

TEST(ModalLoop, EndingWhileActiveHandsTheActivationToTheOwner)
{
    CDialog main(kOkDialogTemplate);
    ASSERT_TRUE(main.Create());
    main.Window()->show();
    ASSERT_TRUE(BecomesActive(*main.Window()));

    // A message box of the desktop shell over its owner.
    QTimer::singleShot(0, [] { Answer(QMessageBox::Yes); });
    EXPECT_EQ(Shell().MessageBox(main.Window(), "Text", "Caption", MB_YESNO), IDYES);
    EXPECT_TRUE(BecomesActive(*main.Window())) << "after a box";

    // A dialog ended by the answer of a box over it, in the same handler: the dialog ends
    // before the window system has activated it again, yet it was the active one.
    CDialog owned(kOkDialogTemplate, &main);
    QTimer::singleShot(0, [&owned] {
        ASSERT_TRUE(BecomesActive(*owned.Window()));
        QTimer::singleShot(0, [] { Answer(QMessageBox::No); });
        if (Shell().MessageBox(owned.Window(), "Again?", "Correct", MB_YESNO) == IDNO)
            owned.EndDialog(IDOK);
    });
    EXPECT_EQ(owned.DoModal(), IDOK);
    EXPECT_TRUE(BecomesActive(*main.Window())) << "after a dialog ended from a box over it";

    // Another window active when the dialog ends keeps the activation.
    QWidget other;
    other.show();
    QDialog dialog(main.Window());
    dialog.setWindowModality(Qt::WindowModal);  // leaves the other window free
    QTimer::singleShot(0, [&] {
        other.activateWindow();
        EXPECT_TRUE(BecomesActive(other));
        dialog.reject();
    });
    ExecModal(dialog);
    QTest::qWait(100);
    EXPECT_EQ(QApplication::activeWindow(), &other);
}

}  // namespace
}  // namespace kw

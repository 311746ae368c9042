// SPDX-License-Identifier: MIT
// Every control that takes the keyboard focus looks different with it than without it, by more
// than an edit box's text cursor: in the main dialog (the default button, the list with and
// without rows) and in the test dialog. The end-to-end tests hold the same in the real window
// at each scale and language.
#include "tests/app/MainDialogFixture.h"

#include "dialogs/TestPasswordDlg.h"
#include "res/ResourceIds.h"

#include <QImage>
#include <QWidget>

namespace kw::test {
namespace {

int DifferingPixels(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return a.width() * a.height();
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            count += a.pixel(x, y) != b.pixel(x, y);
    return count;
}

// The control drawn with the focus and after the focus has gone to `elsewhere`.
void ExpectFocusShows(QWidget* control, QWidget* elsewhere, const char* name)
{
    ASSERT_NE(control, nullptr) << name;
    control->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(control->hasFocus()) << name;
    const QImage focused = control->grab().toImage();
    elsewhere->setFocus(Qt::OtherFocusReason);
    ASSERT_FALSE(control->hasFocus()) << name;
    const QImage unfocused = control->grab().toImage();
    EXPECT_GT(DifferingPixels(focused, unfocused), 2 * control->height())
        << name << " shows no focus";
}

class FocusShownTest : public MainDialogTest {};

TEST_F(FocusShownTest, EveryControlThatTakesTheFocusShowsIt)
{
    home.WriteSettingsFile("[Settings]\nOtherChecked=1\nPrononceChecked=1\n");
    auto dialog = Open();
    const struct {
        int id;
        const char* name;
    } controls[] = {
        {IDC_UPPERCASE, "check box"},    {IDC_LENGTH, "Length box"},
        {IDC_QUANTITY, "Quantity box"},  {IDC_OTHER_SYMBOLS, "own symbols box"},
        {IDC_PRONONCE_SLIDER, "slider"}, {IDC_GENERATE, "default button Generate"},
        {IDC_CLEAR, "push button"},      {IDC_PASSWORD_LIST, "empty list"},
    };
    QWidget* elsewhere = dialog->GetDlgItem(IDC_NUMERALS);
    for (const auto& control : controls)
        ExpectFocusShows(dialog->GetDlgItem(control.id), elsewhere, control.name);
    dialog->OnGenerate();
    ExpectFocusShows(dialog->GetDlgItem(IDC_PASSWORD_LIST), elsewhere, "list with rows");
}

TEST_F(FocusShownTest, TheTestDialogsControlsShowTheFocus)
{
    LoadSettings();
    CTestPasswordDlg dialog;
    dialog.m_Password = QStringLiteral("secret");
    ASSERT_TRUE(dialog.Create());
    dialog.Window()->show();
    dialog.Window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.Window()));
    const struct {
        int id;
        const char* name;
    } controls[] = {
        {IDC_NEW_PASSWORD, "read-only box"},
        {IDC_RETYPE_PASSWORD, "retype box"},
        {IDC_SHOW_PASSWORD, "check box"},
        {IDOK, "default button OK"},
    };
    for (const auto& control : controls)
        ExpectFocusShows(dialog.GetDlgItem(control.id), dialog.GetDlgItem(IDCANCEL), control.name);
    ExpectFocusShows(dialog.GetDlgItem(IDCANCEL), dialog.GetDlgItem(IDOK), "push button Cancel");
}

}  // namespace
}  // namespace kw::test

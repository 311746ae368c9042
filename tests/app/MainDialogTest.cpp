// SPDX-License-Identifier: MIT
#include "tests/app/MainDialogFixture.h"

#include "platform/ui/ListCtrl.h"
#include "platform/ui/SliderCtrl.h"
#include "platform/ui/SpinButtonCtrl.h"
#include "platform/ui/SystemMenu.h"
#include "res/ResourceIds.h"
#include "res/Resources.h"

#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTimer>

namespace kw::test {
namespace {

// Opens the main dialog on a temporary settings folder and checks its start state, layout,
// keyboard handling and the way its options travel. Settings go from the file into theSettings,
// from there into the controls, and back the same way when the dialog closes, so a test writes its
// settings file before the dialog is opened. Tests of the modal loop queue their actions on a zero
// timer, which fires once DoModal or InitInstance runs the event loop. Stored results are read
// from the file through a separate QSettings after the save.
QLineEdit* Edit(const CKeyWrDlg& d, int id)
{
    return d.control<QLineEdit>(id);
}
QCheckBox* Check(const CKeyWrDlg& d, int id)
{
    return d.control<QCheckBox>(id);
}

// The settings folder starts out empty, so these are the values used for keys that are missing
// from the file.
TEST_F(MainDialogTest, FirstOpenShowsTheDefaultsWithFocusOnUpperCase)
{
    auto dialog = Open();
    const CKeyWrDlg& d = *dialog;
    EXPECT_FALSE(Check(d, IDC_UPPERCASE)->isChecked());
    EXPECT_TRUE(Check(d, IDC_LOWERCASE)->isChecked());
    for (int id : {IDC_NUMERALS, IDC_DUBIOUS, IDC_SPECIAL, IDC_OTHER, IDC_PRONONCE})
        EXPECT_FALSE(Check(d, id)->isChecked()) << id;
    EXPECT_EQ(Edit(d, IDC_LENGTH)->text(), "6");
    EXPECT_EQ(Edit(d, IDC_QUANTITY)->text(), "6");
    EXPECT_EQ(Edit(d, IDC_OTHER_SYMBOLS)->text(), "");
    EXPECT_FALSE(Edit(d, IDC_OTHER_SYMBOLS)->isEnabled());
    auto* slider = d.control<CSliderCtrl>(IDC_PRONONCE_SLIDER);
    EXPECT_EQ(slider->GetPos(), 0);
    // The slider goes with the check box IDC_PRONONCE, which is clear here; the test with
    // PrononceChecked=1 finds the slider enabled.
    EXPECT_FALSE(slider->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), d.GetDlgItem(IDC_UPPERCASE));
    EXPECT_TRUE(shell.messageBoxes.isEmpty());
}

TEST_F(MainDialogTest, WindowFollowsTheTemplate)
{
    auto dialog = Open();
    QDialog* window = dialog->Window();
    const CDialogUnits& units = dialog->Units();
    EXPECT_EQ(window->windowTitle(), "Keywright");
    // The template measures in dialog units, whose pixel size depends on the font, so expected
    // sizes go through the dialog's own conversion.
    EXPECT_EQ(window->size(), QSize(units.ToPixelsX(312), units.ToPixelsY(247)));
    EXPECT_EQ(window->minimumSize(), window->maximumSize()) << "the dialog must not be resizable";
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(window->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(window->windowIcon().isNull());

    // Every control of the template exists at its place, with its text.
    for (const TControlTemplate& entry : res::kKeyWrDialog.controls) {
        if (entry.id == -1 || entry.kind == ControlKind::UpDown || entry.id == IDC_LENGTH ||
            entry.id == IDC_QUANTITY)
            continue;  // spins and their buddies are placed against each other
        QWidget* widget = dialog->GetDlgItem(entry.id);
        ASSERT_NE(widget, nullptr) << entry.id;
        const QRect rect = units.ToPixels(entry.x, entry.y, entry.w, entry.h);
        if (entry.kind == ControlKind::Trackbar) {
            // Inset at its ends, where a trackbar's channel stops short of them.
            EXPECT_TRUE(rect.contains(widget->geometry())) << entry.id;
            // Lying inside the rectangle with the same centre means that the inset is equal at
            // both ends.
            EXPECT_EQ(widget->geometry().center(), rect.center()) << entry.id;
        } else if (entry.id == IDC_BANNER) {
            // The picture control takes the size of the banner picture it shows.
            EXPECT_EQ(widget->geometry(), QRect(rect.topLeft(), QSize(468, 60)));
        } else {
            EXPECT_EQ(widget->geometry(), rect) << entry.id;
        }
        // The cast gives null for widgets that are not buttons, so captions are compared for push
        // buttons and check boxes but not for edit boxes.
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            EXPECT_EQ(button->text(), QString::fromUtf16(entry.text)) << entry.id;
        }
    }
    // A spin sits against the right edge of its box, within the box's template width.
    for (auto [box, spin, boxX, boxW] : {std::tuple{IDC_LENGTH, IDC_LENGTH_SPIN, 37, 25},
                                         {IDC_QUANTITY, IDC_QUANTITY_SPIN, 97, 43}}) {
        // For the length box the spin must end at 37 + 25 = 62 units, for the quantity box at 97 +
        // 43 = 140. The sum is converted in one go, as converting the parts separately could round
        // to a different pixel.
        const QRect b = dialog->GetDlgItem(box)->geometry();
        const QRect s = dialog->GetDlgItem(spin)->geometry();
        EXPECT_EQ(b.x(), units.ToPixelsX(boxX));
        EXPECT_EQ(s.x() + s.width(), units.ToPixelsX(boxX + boxW));
        // QRect::right() is the last column inside the rectangle, so the neighbour starts one
        // further on.
        EXPECT_EQ(b.right() + 1, s.left());
        EXPECT_EQ(s.top(), b.top());
    }
    EXPECT_TRUE(dialog->control<QPushButton>(IDC_GENERATE)->isDefault());
}

TEST_F(MainDialogTest, TabVisitsTheControlsInTemplateOrder)
{
    auto dialog = Open();
    // The list begins with the control that has the focus on opening and ends with the same one:
    // 19 entries make 18 presses and one full round.
    const std::vector<int> expected{IDC_UPPERCASE,     IDC_LOWERCASE, IDC_NUMERALS, IDC_DUBIOUS,
                                    IDC_LENGTH,        IDC_QUANTITY,  IDC_SPECIAL,  IDC_OTHER,
                                    IDC_PRONONCE,      IDC_GENERATE,  IDC_CLEAR,    IDC_TEST,
                                    IDC_COPY,          IDC_SAVE,      IDC_ABOUT,    IDC_CLOSE,
                                    IDC_PASSWORD_LIST, IDC_BANNER,    IDC_UPPERCASE};
    // The own-symbols box and the slider are disabled on a first run, so Tab passes them by.
    // The banner, first in the template, is reached by Tab (never by the opening focus).
    for (std::size_t i = 1; i < expected.size(); ++i) {
        // The key goes to whichever widget has the focus, so after one wrong step the later ones
        // are likely to fail too; the first failure is the one to look at.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), dialog->GetDlgItem(expected[i])) << "step " << i;
    }
}

TEST_F(MainDialogTest, PasswordListIsSetUpInListModeWithTheIcon)
{
    auto dialog = Open();
    auto* list = dialog->control<CListCtrl>(IDC_PASSWORD_LIST);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetItemCount(), 0);

    // Rows run down a column, and a full column wraps into the next one to its right.
    dialog->control<QLineEdit>(IDC_QUANTITY)->setText(QStringLiteral("60"));
    dialog->control<QPushButton>(IDC_GENERATE)->click();
    ASSERT_EQ(list->GetItemCount(), 60);
    // Gives the list a turn of the event loop to lay out its rows before their rectangles are
    // measured.
    QCoreApplication::processEvents();
    const auto rect = [list](int row) { return list->visualRect(list->model()->index(row, 0)); };
    // Stays at -1 if no row wraps, which the assertion after the loop catches. The search stops at
    // the first row that is not below the one before it.
    int wrapped = -1;
    for (int row = 1; row < 60 && wrapped < 0; ++row) {
        if (rect(row).top() > rect(row - 1).top())
            EXPECT_EQ(rect(row).left(), rect(row - 1).left()) << "row " << row;
        else
            wrapped = row;
    }
    // A value of 1 would mean that the rows run sideways, since then the second row would already
    // start a new column.
    ASSERT_GT(wrapped, 1) << "sixty rows fill more than one column";
    // The next column starts level with row 0 and no further left than where the previous one
    // ends, and that one's last row fits into the visible height.
    EXPECT_EQ(rect(wrapped).top(), rect(0).top());
    EXPECT_GE(rect(wrapped).left(), rect(wrapped - 1).right());
    EXPECT_LE(rect(wrapped - 1).bottom(), list->viewport()->height());

    ASSERT_EQ(dialog->ImageList().GetImageCount(), 1);
    EXPECT_FALSE(dialog->ImageList().Image(0).isNull());

    const QImage& hint = dialog->HintBitmap();
    EXPECT_EQ(hint.size(), QSize(32, 32));
    EXPECT_EQ(hint.pixelColor(0, 0), QColor(Qt::white));
}

// The site window's item stands between the separator and About.
TEST_F(MainDialogTest, SystemMenuEndsWithSeparatorSiteWindowAndAbout)
{
    auto dialog = Open();
    CSystemMenu* menu = dialog->GetSystemMenu();
    ASSERT_NE(menu, nullptr);
    const QList<unsigned> commands = menu->Commands();
    // Guards the indexing from the end below. Only the last three entries are fixed, so others may
    // stand before them.
    ASSERT_GE(commands.size(), 3);
    // A separator is listed as command 0.
    EXPECT_EQ(commands[commands.size() - 3], 0u);
    EXPECT_EQ(commands[commands.size() - 2], IDM_GENERATOR);
    EXPECT_EQ(commands.back(), IDM_ABOUTBOX);
    EXPECT_EQ(menu->Menu().actions().back()->text(), "&About Keywright...");

    // It opens from a right click on the dialog's free area.
    const QPoint free(dialog->Units().ToPixelsX(300), dialog->Units().ToPixelsY(125));
    // The event takes the point twice, relative to the window and on the screen, and both must
    // name the same spot.
    QContextMenuEvent click(QContextMenuEvent::Mouse, free, dialog->Window()->mapToGlobal(free));
    QApplication::sendEvent(dialog->Window(), &click);
    EXPECT_TRUE(menu->Menu().isVisible());
    // Closes the popup again so that it is not still open when the dialog is destroyed.
    menu->Menu().hide();
}

TEST_F(MainDialogTest, StoredValuesOutOfRangeShowAsTheControlsAllowAndStoreBack)
{
    // Each value is odd in its own way: 7 and -1 show as unchecked and are stored as 0, 2 shows as
    // checked and is stored as 1, and the slider value 5 is held at 2. The length 500 is kept as
    // it is.
    home.WriteSettingsFile("[Settings]\nUpperCaseChecked=7\nNumeralsChecked=-1\nSpecialChecked=2\n"
                           "LengthValue=500\nPrononceValue=5\nPrononceChecked=1\n");
    auto dialog = Open();
    EXPECT_FALSE(Check(*dialog, IDC_UPPERCASE)->isChecked());
    EXPECT_FALSE(Check(*dialog, IDC_NUMERALS)->isChecked());
    EXPECT_TRUE(Check(*dialog, IDC_SPECIAL)->isChecked());
    EXPECT_EQ(Edit(*dialog, IDC_LENGTH)->text(), "500");
    EXPECT_EQ(dialog->control<CSliderCtrl>(IDC_PRONONCE_SLIDER)->GetPos(), 2);
    EXPECT_TRUE(dialog->control<CSliderCtrl>(IDC_PRONONCE_SLIDER)->isEnabled());
    CloseAndSave(*dialog);

    // Reads the file as the save left it, so these checks cover what was written and not just what
    // the controls showed.
    QSettings stored(home.SettingsFile(), QSettings::IniFormat);
    EXPECT_EQ(stored.value("Settings/UpperCaseChecked").toInt(), 0);
    EXPECT_EQ(stored.value("Settings/NumeralsChecked").toInt(), 0);
    EXPECT_EQ(stored.value("Settings/SpecialChecked").toInt(), 1);
    EXPECT_EQ(stored.value("Settings/LengthValue").toInt(), 500)
        << "the Length box never had the focus";
    EXPECT_EQ(stored.value("Settings/PrononceValue").toInt(), 2);
}

TEST_F(MainDialogTest, LettersInQuantityAtClosingWarnOnceAndKeepTheLastGoodValue)
{
    home.WriteSettingsFile("[Settings]\nPasswordsQuantity=42\nLengthValue=9\n");
    auto dialog = Open();
    // Both boxes are changed but only this one is unreadable. Length is read before it, so 12 is
    // taken over while the quantity stays at the 42 that was loaded.
    Edit(*dialog, IDC_QUANTITY)->setText("lots");
    Edit(*dialog, IDC_LENGTH)->setText("12");
    CloseAndSave(*dialog);

    // Exactly one box: the failed read must not be repeated by the save that follows the closing.
    ASSERT_EQ(shell.messageBoxes.size(), 1);
    EXPECT_EQ(shell.messageBoxes[0].text, "Enter an integer.");
    EXPECT_EQ(shell.messageBoxes[0].caption, "KeyWr");
    EXPECT_EQ(shell.messageBoxes[0].flags, 0x30u);
    EXPECT_TRUE(shell.messageBoxes[0].hadOwner);
    EXPECT_EQ(theSettings.PasswordsQuantity, 42);
    EXPECT_EQ(theSettings.LengthValue, 12) << "entries before the failing one are read";
    QSettings stored(home.SettingsFile(), QSettings::IniFormat);
    EXPECT_EQ(stored.value("Settings/PasswordsQuantity").toInt(), 42);
}

TEST_F(MainDialogTest, FailedReadFocusesAndSelectsTheBox)
{
    auto dialog = Open();
    QLineEdit* quantity = Edit(*dialog, IDC_QUANTITY);
    quantity->setText("x12");
    EXPECT_FALSE(dialog->UpdateData(true));
    EXPECT_EQ(QApplication::focusWidget(), quantity);
    // The whole entry is selected, so that typing replaces it at once.
    EXPECT_EQ(quantity->selectedText(), "x12");
    EXPECT_EQ(shell.messageBoxes.size(), 1);
}

TEST_F(MainDialogTest, EscapeDoesNothingWhateverHasTheFocus)
{
    auto dialog = Open();
    for (int id : {IDC_UPPERCASE, IDC_LENGTH, IDC_OTHER, IDC_GENERATE, IDC_PASSWORD_LIST}) {
        dialog->GetDlgItem(id)->setFocus();
        QTest::keyClick(dialog->GetDlgItem(id), Qt::Key_Escape);
        // A visible window and a result still at -1 show together that Escape neither hid the
        // dialog nor ended it.
        EXPECT_TRUE(dialog->Window()->isVisible()) << id;
        EXPECT_EQ(dialog->Result(), -1) << id;
    }
}

TEST_F(MainDialogTest, EnterPressesGenerate)
{
    auto dialog = Open();
    // Watches the button's own signal, so Enter has to work by clicking it. One press from each of
    // three controls gives the count of 3.
    QSignalSpy generate(dialog->control<QPushButton>(IDC_GENERATE), &QPushButton::clicked);
    for (int id : {IDC_UPPERCASE, IDC_LENGTH, IDC_QUANTITY}) {
        dialog->GetDlgItem(id)->setFocus();
        QTest::keyClick(dialog->GetDlgItem(id), Qt::Key_Return);
    }
    EXPECT_EQ(generate.count(), 3);
    EXPECT_TRUE(dialog->Window()->isVisible());
}

// Records the commands that reach the dialog.
class CCommandRecorder : public CKeyWrDlg {
public:
    // Records first and then passes the command on, so the dialog behaves as it would without the
    // recorder.
    void OnCommand(int command) override
    {
        commands.push_back(command);
        CKeyWrDlg::OnCommand(command);
    }
    std::vector<int> commands;
};

TEST_F(MainDialogTest, CtrlCAndCtrlInsertBecomeTheCopyCommandWhateverHasTheFocus)
{
    // Open() would create a plain CKeyWrDlg, so its two steps are done by hand around the
    // recording dialog.
    LoadSettings();
    CCommandRecorder dialog;
    CreateShown(dialog);
    // An ASSERT that fails inside CreateShown returns from that function only, so the test has to
    // ask here whether to go on.
    ASSERT_FALSE(HasFatalFailure());
    QApplication::clipboard()->setText("untouched");

    QLineEdit* length = Edit(dialog, IDC_LENGTH);
    for (int id : {IDC_LENGTH, IDC_UPPERCASE, IDC_PASSWORD_LIST, IDC_GENERATE}) {
        QWidget* target = dialog.GetDlgItem(id);
        target->setFocus();
        // Selected in every round, so that a Ctrl+C reaching the box would copy its text over
        // "untouched".
        length->selectAll();
        dialog.commands.clear();
        QTest::keyClick(target, Qt::Key_C, Qt::ControlModifier);
        QTest::keyClick(target, Qt::Key_Insert, Qt::ControlModifier);
        // Exactly two entries: each of the two keys sends the command once, whichever control has
        // the focus.
        EXPECT_EQ(dialog.commands, (std::vector<int>{ID_COPY_COMMAND, ID_COPY_COMMAND})) << id;
    }
    EXPECT_EQ(QApplication::clipboard()->text(), "untouched") << "the key never reached the box";

    // Keys that match no accelerator go on to the control.
    dialog.commands.clear();
    // Despite the variable's name this is the quantity box. It accepts letters while typing; they
    // are refused when the dialog's values are read.
    QLineEdit* symbols = Edit(dialog, IDC_QUANTITY);
    symbols->setFocus();
    symbols->clear();
    QTest::keyClicks(symbols, "cC-");
    // With Shift added the combination is no longer an accelerator, so no command is sent, and the
    // text stays as typed.
    QTest::keyClick(symbols, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(dialog.commands.empty());
    EXPECT_EQ(symbols->text(), "cC-");
    dialog.DestroyWindow();
}

TEST_F(MainDialogTest, CloseButtonEndsTheModalLoopAndCopiesTheOptionsBack)
{
    LoadSettings();
    CKeyWrDlg dialog;
    // Queued before DoModal, which does not return until the dialog ends; the actions run inside
    // its loop, when the controls exist.
    QTimer::singleShot(0, [&] {
        dialog.control<QCheckBox>(IDC_NUMERALS)->setChecked(true);
        // The box is disabled under the default options, yet its text is copied back like the
        // others.
        dialog.control<QLineEdit>(IDC_OTHER_SYMBOLS)->setText("a, b");
        dialog.control<QPushButton>(IDC_CLOSE)->click();
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    // The window is gone by now, so the options can only be checked in theSettings.
    EXPECT_EQ(dialog.Window(), nullptr);
    EXPECT_EQ(theSettings.NumeralsChecked, 1);
    EXPECT_EQ(theSettings.OtherStringsValue, "a, b");
}

TEST_F(MainDialogTest, CloseBoxAndSystemCloseStoreLikeTheCloseButton)
{
    for (bool viaSystemMenu : {false, true}) {
        // Loading again undoes the first pass, whose result was never saved. The two passes also
        // use different numbers, 88 and then 77, so a leftover value cannot satisfy the second.
        LoadSettings();
        CKeyWrDlg dialog;
        QTimer::singleShot(0, [&] {
            dialog.control<QLineEdit>(IDC_QUANTITY)->setText(viaSystemMenu ? "77" : "88");
            if (viaSystemMenu)
                dialog.OnSysCommand(SC_CLOSE);
            else
                dialog.Window()->close();
        });
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
        EXPECT_EQ(theSettings.PasswordsQuantity, viaSystemMenu ? 77 : 88);
    }
}

TEST_F(MainDialogTest, StartUpLoadsRunsAndSavesAllThirteenValues)
{
    home.WriteSettingsFile("[Settings]\nLengthValue=12\nBannerClicked=1\n");
    QTimer::singleShot(0, [] {
        // The dialog is created inside InitInstance, so the only way to reach it is the main
        // window pointer, which must be set while the dialog runs.
        auto* dialog = static_cast<CKeyWrDlg*>(theApp.m_pMainWnd);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->control<QLineEdit>(IDC_LENGTH)->text(), "12");
        dialog->control<QPushButton>(IDC_CLOSE)->click();
    });
    // Returns after the dialog has closed and the settings are saved, so the file can be read
    // straight away.
    EXPECT_FALSE(theApp.InitInstance());
    EXPECT_EQ(theApp.m_pMainWnd, nullptr);

    QSettings stored(home.SettingsFile(), QSettings::IniFormat);
    stored.beginGroup("Settings");
    // The file held two keys at the start. The others are written with their defaults, such as 6
    // for the quantity.
    EXPECT_EQ(stored.childKeys().size(), 13);
    EXPECT_EQ(stored.value("LengthValue").toInt(), 12);
    EXPECT_EQ(stored.value("BannerClicked").toInt(), 1);
    EXPECT_EQ(stored.value("LowerCaseChecked").toInt(), 1);
    EXPECT_EQ(stored.value("PasswordsQuantity").toInt(), 6);
}

// Another window stores its own changes and the command line's group while this one is open:
// closing this one stores what changed here and keeps the rest.
TEST_F(MainDialogTest, ClosingKeepsWhatAnotherWindowStoredMeanwhile)
{
    home.WriteSettingsFile("[Settings]\nLengthValue=12\nPasswordsQuantity=6\nNumeralsChecked=0\n");
    QTimer::singleShot(0, [this] {
        auto* dialog = static_cast<CKeyWrDlg*>(theApp.m_pMainWnd);
        ASSERT_NE(dialog, nullptr);
        // Stands in for the other window: it replaces the whole file while this dialog still holds
        // the values loaded before, with the length at 12.
        home.WriteSettingsFile("[Presets]\nsite=ulns:16\n[Settings]\nLengthValue=20\n"
                               "PasswordsQuantity=6\nNumeralsChecked=0\n");
        // Only these two options change in this dialog: the quantity from 6 to 30 and the numerals
        // from 0 to 1.
        dialog->control<QLineEdit>(IDC_QUANTITY)->setText("30");
        dialog->control<QCheckBox>(IDC_NUMERALS)->setChecked(true);
        dialog->control<QPushButton>(IDC_CLOSE)->click();
    });
    EXPECT_FALSE(theApp.InitInstance());

    QSettings stored(home.SettingsFile(), QSettings::IniFormat);
    EXPECT_EQ(stored.value("Presets/site").toString(), "ulns:16");
    stored.beginGroup("Settings");
    EXPECT_EQ(stored.childKeys().size(), 13);
    // The length was 12 when loaded and 12 at closing, so it counts as unchanged here and the 20
    // in the file must stay.
    EXPECT_EQ(stored.value("LengthValue").toInt(), 20) << "the other window's change was undone";
    EXPECT_EQ(stored.value("PasswordsQuantity").toInt(), 30);
    EXPECT_EQ(stored.value("NumeralsChecked").toInt(), 1);
}

}  // namespace
}  // namespace kw::test

// SPDX-License-Identifier: MIT
// Accessible names given by the platform from the template, and keyboard reach.
#include "platform/ui/Accessibility.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/SpinButtonCtrl.h"
#include "tests/support/AccessibleName.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeySequence>
#include <QLabel>
#include <QListView>
#include <QTest>
#include <gtest/gtest.h>
#include <vector>

namespace kw {
namespace {

using test::AccessibleName;

// The order matters: an edit box is named by the label just before it, and an up-down control by
// the label of the edit box it follows. Texts such as "Spin1", "Slider1" and "List1" are not meant
// to come out as names.
constexpr TControlTemplate kControls[] = {
    {20, ControlKind::Picture, u"", 0, 0, 120, 20, kNotify},
    {-1, ControlKind::Label, u"&Width:", 4, 24, 30, 8, kNoStyle},
    {21, ControlKind::Edit, u"", 36, 22, 30, 14, kTabStop | kBorder},
    {22, ControlKind::UpDown, u"Spin1", 0, 0, 10, 14, kArrowKeys},
    {-1, ControlKind::Label, u"Colour:", 4, 40, 30, 8, kNoStyle},
    {23, ControlKind::Edit, u"", 36, 38, 30, 14, kTabStop | kBorder},
    {-1, ControlKind::Label, u"Low", 4, 56, 20, 8, kNoStyle},
    {24, ControlKind::Trackbar, u"Slider1", 24, 54, 40, 14, kTabStop},
    {25, ControlKind::CheckBox, u"&Loud", 70, 54, 40, 10, kTabStop},
    {26, ControlKind::ListView, u"List1", 0, 70, 120, 30, kTabStop | kBorder},
    {-1, ControlKind::Label, u"&Fish && chips:", 4, 102, 30, 8, kNoStyle},
    {27, ControlKind::Edit, u"", 36, 100, 30, 14, kTabStop | kBorder},
    {28, ControlKind::UpDown, u"Spin2", 0, 0, 10, 14, kArrowKeys},
};
// Control number, accessible name and, where there is one, a description. A name given here wins
// over the one taken from the template.
constexpr TAccessibleText kTexts[] = {
    {20, u"Banner: example site", u"Opens the site in your browser"},
    {23, u"Paint colour"},  // overrides the label before it
    {24, u"Volume"},
    {26, u"Things"},
};
constexpr TDialogTemplate kTemplate{902, u"Named", 120,   120,       u"MS Sans Serif",
                                    8,   false,    false, kControls, kTexts};

// Records what reaches the dialog's handlers, so that a test can tell a real click from a mark
// that merely changed.
class CNamedDlg : public CDialog {
public:
    CNamedDlg() : CDialog(kTemplate)
    {
        on(26, Notify::RightClick, &CNamedDlg::OnMenu);
        on(25, Notify::Clicked, &CNamedDlg::OnLoud);
    }
    void OnMenu() { ++menus; }
    // Reads the mark inside the handler and not afterwards, which shows that the box had already
    // changed when the click was reported. The cast relies on control 25 being a check box.
    void OnLoud() { louds.push_back(static_cast<QAbstractButton*>(GetDlgItem(25))->isChecked()); }
    int menus = 0;
    std::vector<bool> louds;  // the box's mark as each click reached the dialog
};

// Goes through each source of a name in turn: the control's own text, the label before it and the
// table.
TEST(Accessibility, EveryControlIsNamedByItsTextItsLabelOrTheTable)
{
    CNamedDlg dialog;
    ASSERT_TRUE(dialog.Create());
    const auto name = [&dialog](int id) { return AccessibleName(dialog.GetDlgItem(id)); };
    EXPECT_EQ(name(20), "Banner: example site");
    EXPECT_EQ(name(21), "Width:") << "an edit box takes the label before it, without the &";
    EXPECT_EQ(name(22), "Width arrows");
    // Worked through: "&Fish && chips:" loses its mnemonic mark, "&&" becomes "&", the colon goes,
    // and " arrows" is added. The edit box itself keeps the colon, as "Width:" above shows.
    EXPECT_EQ(name(28), "Fish & chips arrows") << "\"&&\" is drawn as one '&'";
    EXPECT_EQ(name(23), "Paint colour");
    EXPECT_EQ(name(24), "Volume");
    EXPECT_EQ(name(25), "Loud");
    EXPECT_EQ(name(26), "Things");
    QAccessibleInterface* banner = QAccessible::queryAccessibleInterface(dialog.GetDlgItem(20));
    EXPECT_EQ(banner->text(QAccessible::Description), "Opens the site in your browser");

    // The label is the box's buddy, so its mnemonic reaches the box from the keyboard.
    const auto labels = dialog.Window()->findChildren<QLabel*>();
    // The label is looked up by its raw text, with the "&" still in it: QLabel needs that mark to
    // make the mnemonic for its buddy.
    const auto width = std::find_if(labels.begin(), labels.end(),
                                    [](QLabel* l) { return l->text() == "&Width:"; });
    ASSERT_NE(width, labels.end());
    EXPECT_EQ((*width)->buddy(), dialog.GetDlgItem(21));
    // A label before a control that is not an edit box is no one's buddy.
    for (QLabel* label : labels) {
        // "Low" stands before the trackbar, which gets its name, "Volume", from the table instead.
        if (label->text() == "Low") {
            EXPECT_EQ(label->buddy(), nullptr);
        }
    }

    // The arrow buttons inside the up-down control are separate objects to a screen reader, so
    // each needs a name besides that of the control as a whole.
    for (auto* arrow : dialog.GetDlgItem(22)->findChildren<QAbstractButton*>())
        EXPECT_FALSE(AccessibleName(arrow).isEmpty()) << arrow->objectName().toStdString();
}

// A reader's toggle is a click, as Space or the mouse gives: the dialog hears of every change.
TEST(Accessibility, CheckBoxToggleActionClicksTheBox)
{
    CNamedDlg dialog;
    ASSERT_TRUE(dialog.Create());
    // The same interface is kept for the whole test: its state is asked for anew after each action
    // and must follow the box.
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(dialog.GetDlgItem(25));
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->role(), QAccessible::CheckBox);
    EXPECT_TRUE(face->state().checkable);
    EXPECT_FALSE(face->state().checked);
    QAccessibleActionInterface* actions = face->actionInterface();
    ASSERT_NE(actions, nullptr);
    ASSERT_FALSE(actions->actionNames().isEmpty());
    const QString toggle = QAccessibleActionInterface::toggleAction();
    EXPECT_EQ(actions->actionNames().front(), toggle);
    // The "&L" of "&Loud" gives Alt+L. Both sides use the native text, since the way a shortcut is
    // written depends on the platform.
    EXPECT_EQ(actions->keyBindingsForAction(toggle),
              QStringList{QKeySequence(Qt::ALT | Qt::Key_L).toString(QKeySequence::NativeText)});

    // The action has to go through a click: QAbstractButton emits clicked() for click() but not
    // for setChecked(), which would change the mark without the dialog hearing of it.
    actions->doAction(toggle);
    EXPECT_TRUE(face->state().checked);
    actions->doAction(toggle);
    EXPECT_FALSE(face->state().checked);
    // One report for each toggle, each with the new mark: checked first, then cleared.
    EXPECT_EQ(dialog.louds, (std::vector<bool>{true, false}));

    dialog.GetDlgItem(25)->setEnabled(false);
    actions->doAction(toggle);
    EXPECT_FALSE(face->state().checked) << "a disabled box takes no toggle";
    // Still the two clicks from before, so the refused toggle did not reach the handler either.
    EXPECT_EQ(dialog.louds.size(), 2u);
}

}  // namespace
}  // namespace kw

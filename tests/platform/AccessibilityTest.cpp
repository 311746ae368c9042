// SPDX-License-Identifier: MIT
// Accessible names given by the platform from the template, and keyboard reach.
#include "platform/ui/Accessibility.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/SpinButtonCtrl.h"
#include "tests/support/AccessibleName.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QListView>
#include <QTest>
#include <gtest/gtest.h>

namespace kw {
namespace {

using test::AccessibleName;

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
constexpr TAccessibleText kTexts[] = {
    {20, u"Banner: example site", u"Opens the site in your browser"},
    {23, u"Paint colour"},  // overrides the label before it
    {24, u"Volume"},
    {26, u"Things"},
};
constexpr TDialogTemplate kTemplate{902, u"Named", 120,   120,       u"MS Sans Serif",
                                    8,   false,    false, kControls, kTexts};

class CNamedDlg : public CDialog {
public:
    CNamedDlg() : CDialog(kTemplate) { on(26, Notify::RightClick, &CNamedDlg::OnMenu); }
    void OnMenu() { ++menus; }
    int menus = 0;
};

TEST(Accessibility, EveryControlIsNamedByItsTextItsLabelOrTheTable)
{
    CNamedDlg dialog;
    ASSERT_TRUE(dialog.Create());
    const auto name = [&dialog](int id) { return AccessibleName(dialog.GetDlgItem(id)); };
    EXPECT_EQ(name(20), "Banner: example site");
    EXPECT_EQ(name(21), "Width:") << "an edit box takes the label before it, without the &";
    EXPECT_EQ(name(22), "Width arrows");
    EXPECT_EQ(name(28), "Fish & chips arrows") << "\"&&\" is drawn as one '&'";
    EXPECT_EQ(name(23), "Paint colour");
    EXPECT_EQ(name(24), "Volume");
    EXPECT_EQ(name(25), "Loud");
    EXPECT_EQ(name(26), "Things");
    QAccessibleInterface* banner = QAccessible::queryAccessibleInterface(dialog.GetDlgItem(20));
    EXPECT_EQ(banner->text(QAccessible::Description), "Opens the site in your browser");

    // The label is the box's buddy, so its mnemonic reaches the box from the keyboard.
    const auto labels = dialog.Window()->findChildren<QLabel*>();
    const auto width = std::find_if(labels.begin(), labels.end(),
                                    [](QLabel* l) { return l->text() == "&Width:"; });
    ASSERT_NE(width, labels.end());
    EXPECT_EQ((*width)->buddy(), dialog.GetDlgItem(21));
    // A label before a control that is not an edit box is no one's buddy.
    for (QLabel* label : labels) {
        if (label->text() == "Low") {
            EXPECT_EQ(label->buddy(), nullptr);
        }
    }

    for (auto* arrow : dialog.GetDlgItem(22)->findChildren<QAbstractButton*>())
        EXPECT_FALSE(AccessibleName(arrow).isEmpty()) << arrow->objectName().toStdString();
}

}  // namespace
}  // namespace kw

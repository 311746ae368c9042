// SPDX-License-Identifier: MIT
#include "res/ResourceIds.h"
#include "res/Resources.h"

#include "platform/ui/Shell.h"

namespace kw::res {
namespace {

// Lays out the dialog that shows a new password and lets the user retype it, purely as constant
// data that the template at the end ties together. The order of the rows matters: each label with
// ID -1 stands directly before its edit box, which is how the translators' comments find the box
// it names. The first edit box is read-only and the second accepts typing.
constexpr TControlTemplate kControls[] = {
    {IDC_BANNER, ControlKind::Picture, u"", 0, 0, 312, 36, kNotify},
    {-1, ControlKind::Label, u"New password:", 21, 52, 51, 8, kNoStyle},
    {IDC_NEW_PASSWORD, ControlKind::Edit, u"", 78, 48, 156, 14,
     kBorder | kTabStop | kReadOnly | kAutoHScroll},
    {-1, ControlKind::Label, u"Just test it:", 21, 74, 51, 8, kNoStyle},
    {IDC_RETYPE_PASSWORD, ControlKind::Edit, u"", 78, 70, 156, 14,
     kBorder | kTabStop | kAutoHScroll},
    {IDC_SHOW_PASSWORD, ControlKind::CheckBox, u"&Show password", 78, 88, 156, 10, kTabStop},
    {IDOK, ControlKind::DefPushButton, u"OK", 257, 48, 50, 14, kTabStop},
    {IDCANCEL, ControlKind::PushButton, u"Cancel", 257, 66, 50, 14, kTabStop},
};

// The edit boxes are named by the labels before them, the rest by their texts.
constexpr TAccessibleText kAccessibleTexts[] = {
    {IDC_BANNER, u"Banner: the Brindlewick web site",
     u"Opens brindlewick.example in your web browser"},
};

}  // namespace

// A const object has internal linkage by default; the extern declaration in Resources.h is what
// lets other sources link to this one. The last string is the translation context that DialogTexts
// attaches to each text.
const TDialogTemplate kTestPasswordDialog{
    IDD_TESTPASSWORD,
    u"Test new password",
    312,
    106,
    u"MS Sans Serif",
    8,
    /*minimizeBox=*/false,
    /*systemMenu=*/true,
    kControls,
    kAccessibleTexts,
    "TestPasswordDialog",
};

}  // namespace kw::res

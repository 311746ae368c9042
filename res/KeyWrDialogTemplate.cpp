// SPDX-License-Identifier: MIT
#include "res/ResourceIds.h"
#include "res/Resources.h"

namespace kw::res {
namespace {

// Lays out the main window as constant data: one table of controls, one of accessible texts, and
// the template that joins them with the window's title, size and font. Nothing runs here; code
// elsewhere finds a control by its identifier, and those with -1 are plain captions that need no
// finding. This constant is the style shared by the check boxes, which makes each a stop for the
// Tab key.
constexpr std::uint32_t kCheck = kTabStop;

// After the text come left, top, width and height, in the template's own units. Each edit box
// follows its caption, and each pair of arrows follows its edit box, so keep such rows together.
// Length accepts digits only and its arrows wrap around; Quantity has neither flag. The seven
// buttons of the bottom row are 43 wide and start 44 apart, from 2 to 266, so the last ends at 309
// of 312 and an eighth would not fit.
constexpr TControlTemplate kControls[] = {
    {IDC_BANNER, ControlKind::Picture, u"", 0, 0, 312, 37, kNotify},
    {IDC_GENERAL_GROUP, ControlKind::GroupBox, u"General", 2, 41, 148, 81, kNoStyle},
    {IDC_UPPERCASE, ControlKind::CheckBox, u"&Upper case letters (A - Z)", 11, 53, 129, 10, kCheck},
    {IDC_LOWERCASE, ControlKind::CheckBox, u"&Lower case letters (a - z)", 11, 66, 129, 10, kCheck},
    {IDC_NUMERALS, ControlKind::CheckBox, u"&Numerals (0 - 9)", 11, 79, 129, 10, kCheck},
    {IDC_DUBIOUS, ControlKind::CheckBox, u"&Exclude dubious symbols", 11, 92, 95, 10, kCheck},
    {-1, ControlKind::Label, u"Length:", 11, 108, 25, 8, kNoStyle},
    {IDC_LENGTH, ControlKind::Edit, u"", 37, 105, 25, 14,
     kBorder | kTabStop | kDigitsOnly | kAutoHScroll},
    {IDC_LENGTH_SPIN, ControlKind::UpDown, u"Spin1", 55, 105, 11, 14, kWrap | kArrowKeys},
    {-1, ControlKind::Label, u"Quantity:", 68, 108, 29, 8, kNoStyle},
    {IDC_QUANTITY, ControlKind::Edit, u"", 97, 105, 43, 14, kBorder | kTabStop | kAutoHScroll},
    {IDC_QUANTITY_SPIN, ControlKind::UpDown, u"Spin1", 124, 98, 10, 14, kArrowKeys},
    {IDC_ADVANCED_GROUP, ControlKind::GroupBox, u"Advanced", 154, 41, 156, 81, kNoStyle},
    {IDC_SPECIAL, ControlKind::CheckBox, u"&Special symbols (@, !, #, $, ...)", 162, 53, 112, 10,
     kCheck},
    {IDC_OTHER, ControlKind::CheckBox, u"&Other (your symbols)", 162, 66, 79, 10, kCheck},
    {IDC_OTHER_SYMBOLS, ControlKind::Edit, u"", 175, 77, 121, 12,
     kBorder | kTabStop | kAutoHScroll | kNoControlChars},
    {IDC_PRONONCE, ControlKind::CheckBox, u"&Pronouncing:", 162, 93, 131, 10, kCheck},
    {-1, ControlKind::Label, u"Any", 188, 106, 13, 8, kNoStyle},
    {IDC_PRONONCE_SLIDER, ControlKind::Trackbar, u"Slider1", 202, 103, 65, 15, kTabStop},
    {-1, ControlKind::Label, u"Normal", 268, 106, 23, 8, kNoStyle},
    {IDC_GENERATE, ControlKind::DefPushButton, u"&Generate", 2, 129, 43, 14, kTabStop},
    {IDC_CLEAR, ControlKind::PushButton, u"Cle&ar", 46, 129, 43, 14, kTabStop},
    {IDC_TEST, ControlKind::PushButton, u"&Test", 90, 129, 43, 14, kTabStop},
    {IDC_COPY, ControlKind::PushButton, u"&Copy", 134, 129, 43, 14, kTabStop},
    {IDC_SAVE, ControlKind::PushButton, u"&Save", 178, 129, 43, 14, kTabStop},
    {IDC_ABOUT, ControlKind::PushButton, u"A&bout", 222, 129, 43, 14, kTabStop},
    {IDC_CLOSE, ControlKind::PushButton, u"C&lose", 266, 129, 43, 14, kTabStop},
    {IDC_PASSWORD_LIST, ControlKind::ListView, u"List1", 0, 147, 311, 99,
     kBorder | kTabStop | kListMode | kShowSelAlways},
};

// The edit boxes are named by the labels before them, the buttons and boxes by their texts.
constexpr TAccessibleText kAccessibleTexts[] = {
    {IDC_BANNER, u"Banner: the Brindlewick web site",
     u"Opens brindlewick.example in your web browser"},
    {IDC_OTHER_SYMBOLS, u"Your symbols"},
    {IDC_PRONONCE_SLIDER, u"Pronouncing level", u"From any pronounceable password to normal"},
    {IDC_PASSWORD_LIST, u"Passwords"},
};

}  // namespace

// The size has to hold the table above: the banner spans the full width of 312, and the password
// list ends at 147 + 99 = 246 of 247. A control that is moved or enlarged past these needs a
// larger window here.
const TDialogTemplate kKeyWrDialog{
    IDD_KEYWR_DIALOG,
    u"Keywright",
    312,
    247,
    u"MS Sans Serif",
    8,
    /*minimizeBox=*/true,
    /*systemMenu=*/true,
    kControls,
    kAccessibleTexts,
    "KeyWrDialog",
};

}  // namespace kw::res

// SPDX-License-Identifier: MIT
// The window for a site's rules: a site or its rules, what they ask in plain words, the length
// or the strength to reach, and the passwords made, to copy or save.
#include "res/ResourceIds.h"
#include "res/Resources.h"

#include "platform/ui/Shell.h"

namespace kw::res {
namespace {

constexpr TControlTemplate kControls[] = {
    {-1, ControlKind::Label, u"&Site or rules:", 7, 9, 70, 8, kNoStyle},
    {IDC_GEN_SITE, ControlKind::Edit, u"", 80, 7, 233, 14,
     kBorder | kTabStop | kAutoHScroll | kNoControlChars},
    {IDC_GEN_RULES, ControlKind::Label, u"", 80, 24, 233, 26, kNoStyle},
    {-1, ControlKind::Label, u"&Length:", 7, 56, 70, 8, kNoStyle},
    {IDC_GEN_LENGTH, ControlKind::Edit, u"", 80, 54, 30, 14,
     kBorder | kTabStop | kDigitsOnly | kAutoHScroll},
    {IDC_GEN_LENGTH_SPIN, ControlKind::UpDown, u"", 110, 54, 10, 14, kArrowKeys},
    {-1, ControlKind::Label, u"or at least &bits:", 130, 56, 80, 8, kNoStyle},
    {IDC_GEN_BITS, ControlKind::Edit, u"", 213, 54, 30, 14,
     kBorder | kTabStop | kDigitsOnly | kAutoHScroll},
    {IDC_GEN_STRENGTH, ControlKind::Label, u"", 80, 72, 233, 18, kNoStyle},
    {-1, ControlKind::Label, u"Co&unt:", 7, 96, 70, 8, kNoStyle},
    {IDC_GEN_QUANTITY, ControlKind::Edit, u"", 80, 94, 40, 14,
     kBorder | kTabStop | kDigitsOnly | kAutoHScroll},
    {IDC_GEN_QUANTITY_SPIN, ControlKind::UpDown, u"", 120, 94, 10, 14, kArrowKeys},
    {IDC_GEN_GENERATE, ControlKind::DefPushButton, u"&Generate", 253, 94, 60, 14, kTabStop},
    {IDC_GEN_LIST, ControlKind::ListView, u"", 7, 114, 240, 96,
     kBorder | kTabStop | kShowSelAlways},
    {IDC_GEN_COPY, ControlKind::PushButton, u"&Copy", 253, 114, 60, 14, kTabStop},
    {IDC_GEN_SAVE, ControlKind::PushButton, u"Sa&ve...", 253, 132, 60, 14, kTabStop},
    {IDC_GEN_STATUS, ControlKind::Label, u"", 253, 150, 60, 60, kNoStyle},
    {-1, ControlKind::Label, u"Clear the clipboard &after:", 7, 218, 100, 8, kNoStyle},
    {IDC_GEN_CLEAR_SECONDS, ControlKind::Edit, u"", 110, 216, 30, 14,
     kBorder | kTabStop | kDigitsOnly | kAutoHScroll},
    {-1, ControlKind::Label, u"seconds (0: on closing)", 144, 218, 103, 8, kNoStyle},
    {IDCANCEL, ControlKind::PushButton, u"Close", 253, 216, 60, 14, kTabStop},
};

// The edit boxes are named by the labels before them, the rest by their texts.
constexpr TAccessibleText kAccessibleTexts[] = {
    {IDC_GEN_RULES, u"The rules", u"The site's rules in plain words, or what is wrong with them"},
    {IDC_GEN_STRENGTH, u"Strength"},
    {IDC_GEN_LIST, u"Passwords"},
    {IDC_GEN_STATUS, u"Clipboard"},
};

}  // namespace

const TDialogTemplate kGeneratorDialog{
    IDD_GENERATOR,
    u"Passwords for a site",
    320,
    236,
    u"MS Sans Serif",
    8,
    /*minimizeBox=*/true,
    /*systemMenu=*/true,
    kControls,
    kAccessibleTexts,
    "GeneratorDialog",
};

}  // namespace kw::res

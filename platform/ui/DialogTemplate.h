// SPDX-License-Identifier: MIT
#pragma once
// Dialog templates as data: one constant table per dialog, controls in template order
// (which is also the tab order), positions and sizes in dialog units.

#include <cstdint>
#include <span>

namespace kw {

enum class ControlKind {
    Label,    // static text
    Picture,  // static picture (a banner or bitmap painted by its owner)
    Icon,     // static icon
    GroupBox,
    CheckBox,  // auto check box
    Edit,
    UpDown,    // spin buttons that attach to the edit box created just before them
    Trackbar,  // slider
    PushButton,
    DefPushButton,  // the dialog's default button
    ListView,
};

// Style flags of our own; only those the program's dialogs use.
enum ControlStyle : std::uint32_t {
    kNoStyle = 0,
    kTabStop = 1u << 0,
    kBorder = 1u << 2,
    kDigitsOnly = 1u << 3,  // an edit box that takes only digits as typed input
    kAutoHScroll = 1u << 4,
    kWrap = 1u << 5,            // an up-down control that wraps around at its ends
    kArrowKeys = 1u << 6,       // Up and Down in the buddy step the up-down control
    kNotify = 1u << 7,          // a static that receives the mouse
    kListMode = 1u << 9,        // list view: items flow top to bottom, then into the next column
    kShowSelAlways = 1u << 10,  // list view: selection stays visible without the focus
    kPassword = 1u << 11,       // edit box masks its text
    kReadOnly = 1u << 12,
    kNoControlChars = 1u << 13,  // edit box: control characters typed or pasted are refused
};

struct TControlTemplate {
    int id;  // -1 for a control the dialog never addresses
    ControlKind kind;
    const char16_t* text;
    int x, y, w, h;  // dialog units
    std::uint32_t style;
    // An icon control's icon resource. Its text, which it does not show, is what a screen
    // reader calls it.
    int resource = 0;
};

// What a screen reader says for a control whose own text does not tell: a picture, a slider,
// a list, a box without a label just before it. The description is optional.
struct TAccessibleText {
    int id;
    const char16_t* name;
    const char16_t* description = nullptr;
};

struct TDialogTemplate {
    int id;
    const char16_t* caption;
    int w, h;  // dialog units
    const char16_t* fontFamily;
    int fontPointSize;
    bool minimizeBox;
    bool systemMenu;
    std::span<const TControlTemplate> controls;
    // Names for the controls that need one (see Accessibility.h for those that do not).
    std::span<const TAccessibleText> accessibleTexts = {};
    // Where a translator finds the dialog's texts: the caption, the controls' texts and names.
    const char* textContext = "Dialog";
};

}  // namespace kw

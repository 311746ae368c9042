// SPDX-License-Identifier: MIT
#pragma once
// Control notifications: what a control tells its dialog, and what the handler is given.

#include <QPoint>

namespace kw {

// Control notifications a dialog can bind.
enum class Notify {
    Clicked,      // a button was pressed
    KillFocus,    // an edit box lost the keyboard focus
    DoubleClick,  // a double click in a list
    Return,       // Enter in a list
    RightClick,   // a right click, the context-menu key or Shift+F10 in a list
};

// The position a notification raised from the keyboard carries in place of a mouse position.
inline constexpr QPoint kKeyboardPosition{-1, -1};

// The notification header: which control, what happened, and where the message was, in
// screen coordinates (kKeyboardPosition when it came from the keyboard).
struct TNotify {
    int id;
    Notify code;
    QPoint position;
};

}  // namespace kw

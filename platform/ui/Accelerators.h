// SPDX-License-Identifier: MIT
#pragma once
#include <Qt>
#include <span>

class QKeyEvent;

namespace kw {

// One accelerator: a key with exactly these modifiers gives a command.
struct TAccelerator {
    int key;  // Qt::Key
    Qt::KeyboardModifiers modifiers;
    int command;
};

// The command the key press gives in the table, or 0 when none matches.
int TranslateAccelerator(std::span<const TAccelerator> table, const QKeyEvent& event);

}  // namespace kw

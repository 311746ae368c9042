// SPDX-License-Identifier: MIT
#include "platform/ui/Accelerators.h"

#include <QKeyEvent>

namespace kw {

int TranslateAccelerator(std::span<const TAccelerator> table, const QKeyEvent& event)
{
    if (event.type() != QEvent::KeyPress)
        return 0;
    // The keypad flag says where the key sits, not which modifiers are held.
    const Qt::KeyboardModifiers held = event.modifiers() & ~Qt::KeypadModifier;
    for (const TAccelerator& entry : table)
        if (entry.key == event.key() && entry.modifiers == held)
            return entry.command;
    return 0;
}

}  // namespace kw

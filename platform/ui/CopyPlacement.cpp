// SPDX-License-Identifier: MIT
#include "platform/ui/CopyPlacement.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFontMetrics>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace kw {

// Shifts a window diagonally by its copy number, keeping it within the screen's available area.
// The first call claims the number and leaves it in the caller's slot, so later calls reuse it.
// Copy 0 stays put.
void PlaceAmongCopies(QWidget& window, std::optional<CInstanceSlot>& slot)
{
    // Numbered among copies of the same program file only.
    if (!slot)
        slot.emplace(QFileInfo(QCoreApplication::applicationFilePath()).fileName(),
                     CInstanceSlot::DefaultFolder());
    const QScreen* screen = window.screen();
    if (slot->Number() == 0 || !screen)
        return;
    const int step = 2 * QFontMetrics(window.font()).height();
    const QRect area = screen->availableGeometry();
    const QRect frame = window.frameGeometry();
    const QPoint moved = frame.topLeft() + QPoint(step, step) * slot->Number();
    // With an area 1920 wide from 0 and a frame 800 wide, x stops at 1120; a frame larger than the
    // area starts at its left or top edge.
    window.move(std::min(moved.x(), std::max(area.left(), area.right() + 1 - frame.width())),
                std::min(moved.y(), std::max(area.top(), area.bottom() + 1 - frame.height())));
}

}  // namespace kw

// SPDX-License-Identifier: MIT
#pragma once
#include <QBasicTimer>
#include <QObject>
#include <QPoint>
#include <functional>

class QAbstractScrollArea;

namespace kw {

// Keeps a list scrolling while a selection is dragged with the pointer held in the margin along
// an edge or past it, as long as the pointer stays there, faster the longer it stays. After each
// step the drag is moved again to where the pointer is, so the selection follows the rows that
// scroll under it; the pointer itself may not move at all.
class CListAutoScroll final : public QObject {
public:
    // moveAgain(point, modifiers): the drag's move handling for a pointer at point, in the
    // viewport's coordinates.
    CListAutoScroll(QAbstractScrollArea& list,
                    std::function<void(QPoint, Qt::KeyboardModifiers)> moveAgain);

    // Where the dragging pointer is now, in the viewport's coordinates; starts the scrolling
    // when it is in a margin, stops it when it is not.
    void PointerAt(QPoint point, Qt::KeyboardModifiers modifiers);
    void Stop();
    bool IsScrolling() const { return m_Timer.isActive(); }

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    // -1, 0 or 1 on each axis: toward which edge the list should scroll.
    QPoint Direction() const;

    QAbstractScrollArea& m_List;
    std::function<void(QPoint, Qt::KeyboardModifiers)> m_MoveAgain;
    QBasicTimer m_Timer;
    QPoint m_Point;
    Qt::KeyboardModifiers m_Modifiers;
    int m_Steps = 0;
};

}  // namespace kw

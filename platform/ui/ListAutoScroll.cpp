// SPDX-License-Identifier: MIT
#include "platform/ui/ListAutoScroll.h"

#include <QAbstractScrollArea>
#include <QScrollBar>
#include <QTimerEvent>
#include <algorithm>
#include <utility>

namespace kw {
namespace {

// Qt's item views scroll every 50 ms, within 16 pixels of an edge.
constexpr int kIntervalMs = 50;
constexpr int kMargin = 16;
// The step grows by one row or column every so many steps, up to a page.
constexpr int kStepsPerSpeedUp = 8;

// Moves the bar by whole steps that grow with the time held; returns whether it moved.
bool Advance(QScrollBar* bar, int direction, int steps)
{
    if (direction == 0)
        return false;
    const int single = std::max(1, bar->singleStep());
    const int step =
        std::min(single * (1 + steps / kStepsPerSpeedUp), std::max(single, bar->pageStep()));
    const int before = bar->value();
    bar->setValue(before + direction * step);
    return bar->value() != before;
}

}  // namespace

CListAutoScroll::CListAutoScroll(QAbstractScrollArea& list,
                                 std::function<void(QPoint, Qt::KeyboardModifiers)> moveAgain)
    : QObject(&list)
    , m_List(list)
    , m_MoveAgain(std::move(moveAgain))
{}

QPoint CListAutoScroll::Direction() const
{
    const QRect area = m_List.viewport()->rect();
    const int margin = std::min(kMargin, std::min(area.width(), area.height()) / 4);
    const auto toward = [margin](int at, int low, int high) {
        return at < low + margin ? -1 : at > high - margin ? 1 : 0;
    };
    return {toward(m_Point.x(), area.left(), area.right()),
            toward(m_Point.y(), area.top(), area.bottom())};
}

void CListAutoScroll::PointerAt(QPoint point, Qt::KeyboardModifiers modifiers)
{
    m_Point = point;
    m_Modifiers = modifiers;
    if (Direction().isNull())
        Stop();
    else if (!m_Timer.isActive())
        m_Timer.start(kIntervalMs, this);
}

void CListAutoScroll::Stop()
{
    m_Timer.stop();
    m_Steps = 0;
}

void CListAutoScroll::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_Timer.timerId())
        return QObject::timerEvent(event);
    const QPoint direction = Direction();
    const bool across = Advance(m_List.horizontalScrollBar(), direction.x(), m_Steps);
    const bool down = Advance(m_List.verticalScrollBar(), direction.y(), m_Steps);
    if (!across && !down) {
        Stop();  // at the end: the next move of the pointer starts again
        return;
    }
    ++m_Steps;
    m_MoveAgain(m_Point, m_Modifiers);
}

}  // namespace kw

// SPDX-License-Identifier: MIT
// The list's selection: what the keys, clicks and a dragged band select, and the selected rows.
#include "platform/ui/ListAutoScroll.h"
#include "platform/ui/ListColumns.h"
#include "platform/ui/ListCtrl.h"

#include <QItemSelectionModel>
#include <QMouseEvent>
#include <algorithm>
#include <utility>
#include <vector>

namespace kw {

void CListCtrl::setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command)
{
    if (!selectionModel())
        return;
    const TListColumns columns = Columns();
    QItemSelection selection;
    const auto take = [&](int first, int last) {
        selection.append(QItemSelectionRange(Row(first), Row(last)));
    };
    if (rect.width() == 1 && rect.height() == 1) {
        if (const int row = columns.RowAt(rect.topLeft() + Offset()); row >= 0)
            take(row, row);
    } else if (state() == DragSelectingState) {
        // The band takes every row it touches.
        columns.RowsIn(rect.translated(Offset()), take);
    } else {
        // Keys and clicks with Shift take the rows from the one at a corner to the one at the
        // other, in their order.
        const int from = columns.RowAt(rect.topLeft() + Offset());
        const int to = columns.RowAt(rect.bottomRight() + Offset());
        if (from >= 0 && to >= 0)
            take(std::min(from, to), std::max(from, to));
    }
    selectionModel()->select(selection, command);
}

void CListCtrl::mousePressEvent(QMouseEvent* event)
{
    // With Shift the selection goes on from where it began, and so does the band.
    if (!(event->modifiers() & Qt::ShiftModifier))
        m_BandStart = event->position().toPoint() + Offset();
    QAbstractItemView::mousePressEvent(event);
}

void CListCtrl::mouseMoveEvent(QMouseEvent* event)
{
    QAbstractItemView::mouseMoveEvent(event);
    if (state() == DragSelectingState) {
        // Our own auto-scroll, which goes on while the pointer stays at the edge, not Qt's.
        stopAutoScroll();
        m_AutoScroll->PointerAt(event->position().toPoint(), event->modifiers());
    }
    if (state() != DragSelectingState || !isSelectionRectVisible() ||
        selectionMode() == SingleSelection || selectionMode() == NoSelection)
        return;
    const QRect band = QRect(m_BandStart, event->position().toPoint() + Offset()).normalized();
    viewport()->update(band.united(m_Band).translated(-Offset()).adjusted(-1, -1, 1, 1));
    m_Band = band;
}

void CListCtrl::DragAgain(QPoint point, Qt::KeyboardModifiers modifiers)
{
    if (state() != DragSelectingState) {
        m_AutoScroll->Stop();
        return;
    }
    const QPointF global = viewport()->mapToGlobal(QPointF(point));
    QMouseEvent move(QEvent::MouseMove, QPointF(point), window()->mapFromGlobal(global), global,
                     Qt::NoButton, Qt::LeftButton, modifiers);
    mouseMoveEvent(&move);
}

void CListCtrl::mouseReleaseEvent(QMouseEvent* event)
{
    m_AutoScroll->Stop();
    QAbstractItemView::mouseReleaseEvent(event);
    if (m_Band.isValid()) {
        viewport()->update(BandInViewport().adjusted(-1, -1, 1, 1));
        m_Band = QRect();
    }
}

QList<int> CListCtrl::GetSelectedRows() const
{
    QList<int> rows;
    if (!selectionModel())
        return rows;
    // Sorting the ranges rather than the rows: a million selected rows are often one range.
    std::vector<std::pair<int, int>> ranges;
    qsizetype count = 0;
    for (const QItemSelectionRange& range : selectionModel()->selection()) {
        ranges.emplace_back(range.top(), range.bottom());
        count += range.height();
    }
    std::sort(ranges.begin(), ranges.end());
    rows.reserve(count);
    int next = 0;  // rows before this one are taken
    for (auto [top, bottom] : ranges) {
        for (int row = std::max(top, next); row <= bottom; ++row)
            rows.push_back(row);
        next = std::max(next, bottom + 1);
    }
    return rows;
}

int CListCtrl::GetSelectedCount() const
{
    if (!selectionModel())
        return 0;
    // The ranges of a selection never overlap.
    int count = 0;
    for (const QItemSelectionRange& range : selectionModel()->selection())
        count += range.height();
    return count;
}

int CListCtrl::GetNextSelectedRow(int after) const
{
    if (!selectionModel())
        return -1;
    int next = -1;
    for (const QItemSelectionRange& range : selectionModel()->selection()) {
        if (range.bottom() <= after)
            continue;
        const int candidate = std::max(range.top(), after + 1);
        if (next == -1 || candidate < next)
            next = candidate;
    }
    return next;
}

}  // namespace kw

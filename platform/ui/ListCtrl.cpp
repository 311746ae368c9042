// SPDX-License-Identifier: MIT
#include "platform/ui/ListCtrl.h"

#include "platform/ui/ListColumnWidth.h"

#include <QEvent>
#include <QPainter>
#include <QPalette>
#include <algorithm>
#include <utility>
#include <vector>

namespace kw {

CListCtrl::CListCtrl(QWidget* parent)
    : QListView(parent)
    , m_ColumnWidth(new CListColumnWidth(*this))
{
    setItemDelegate(m_ColumnWidth);
    setResizeMode(QListView::Adjust);
    setUniformItemSizes(true);
    // Laying out a million rows in batches keeps the window responsive meanwhile.
    setLayoutMode(QListView::Batched);
    setBatchSize(4096);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionRectVisible(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The small-icon size follows the screen's resolution (16 at 96 dots per inch), so the
    // icon is drawn from its own rendering at that size rather than scaled.
    const int side = (16 * logicalDpiY() + 48) / 96;
    setIconSize(QSize(side, side));
    setMovement(QListView::Static);
    // A column may be wider than the list (long passwords). Scrolled by whole columns, the end
    // of its rows could never come into view, the far end of the range would show nothing,
    // and the wheel, held to a page of no whole column, would not move at all.
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
}

void CListCtrl::SetListMode()
{
    setViewMode(QListView::ListMode);
    setFlow(QListView::TopToBottom);
    setWrapping(true);
}

void CListCtrl::SetShowSelectionAlways()
{
    QPalette p = palette();
    p.setColor(QPalette::Inactive, QPalette::Highlight,
               p.color(QPalette::Active, QPalette::Highlight));
    p.setColor(QPalette::Inactive, QPalette::HighlightedText,
               p.color(QPalette::Active, QPalette::HighlightedText));
    setPalette(p);
}

int CListCtrl::GetItemCount() const
{
    return model() ? model()->rowCount() : 0;
}

QRegion CListCtrl::visualRegionForSelection(const QItemSelection& selection) const
{
    constexpr qsizetype kRowsWorthMeasuring = 1024;
    qsizetype rows = 0;
    for (const QItemSelectionRange& range : selection) {
        rows += range.height();
        if (rows > kRowsWorthMeasuring)
            return QRegion(viewport()->rect());
    }
    return QListView::visualRegionForSelection(selection);
}

void CListCtrl::reset()
{
    m_ColumnWidth->Restart();
    QListView::reset();
}

void CListCtrl::rowsInserted(const QModelIndex& parent, int start, int end)
{
    if (parent == rootIndex())
        m_ColumnWidth->RowsArrived(start, end);
    QListView::rowsInserted(parent, start, end);
}

void CListCtrl::changeEvent(QEvent* event)
{
    QListView::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        m_ColumnWidth->FontChanged();
        scheduleDelayedItemsLayout();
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

void CListCtrl::SetPaintAfter(std::function<void(QPainter&)> paintAfter)
{
    m_PaintAfter = std::move(paintAfter);
    viewport()->update();
}

void CListCtrl::paintEvent(QPaintEvent* event)
{
    QListView::paintEvent(event);
    if (m_PaintAfter) {
        QPainter painter(viewport());
        m_PaintAfter(painter);
    }
}

}  // namespace kw

// SPDX-License-Identifier: MIT
#include "platform/ui/ListCtrl.h"

#include <QPainter>
#include <QPalette>
#include <algorithm>

namespace kw {

CListCtrl::CListCtrl(QWidget* parent) : QListView(parent)
{
    setViewMode(QListView::ListMode);
    setFlow(QListView::TopToBottom);
    setWrapping(true);
    setResizeMode(QListView::Adjust);
    setUniformItemSizes(true);
    // Laying out a million rows in batches keeps the window responsive meanwhile.
    setLayoutMode(QListView::Batched);
    setBatchSize(4096);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionRectVisible(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setIconSize(QSize(16, 16));
    setMovement(QListView::Static);

    // Keep the selection as visible without the focus as with it.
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

QList<int> CListCtrl::GetSelectedRows() const
{
    QList<int> rows;
    if (!selectionModel())
        return rows;
    for (const QItemSelectionRange& range : selectionModel()->selection())
        for (int row = range.top(); row <= range.bottom(); ++row)
            rows.push_back(row);
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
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

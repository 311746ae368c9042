// SPDX-License-Identifier: MIT
#include "platform/ui/ListCtrl.h"

#include "platform/ui/ListColumnWidth.h"

#include <QEvent>
#include <QPalette>
#include <algorithm>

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
        m_ColumnWidth->Restart();
        scheduleDelayedItemsLayout();
    }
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

}  // namespace kw

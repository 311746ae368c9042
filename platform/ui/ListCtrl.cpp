// SPDX-License-Identifier: MIT
#include "platform/ui/ListCtrl.h"

#include "platform/ui/ListAutoScroll.h"
#include "platform/ui/ListColumnWidth.h"
#include "platform/ui/ListColumns.h"

#include <QAccessible>
#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <QRubberBand>
#include <QScrollBar>
#include <QStyleOptionRubberBand>
#include <algorithm>
#include <utility>

namespace kw {

namespace {

// Rows are never hidden, so a row's number is its place among the list's accessible children.
void NotifyAccessible(QWidget* list, int row, QAccessible::Event what)
{
    if (!QAccessible::isActive() || row < 0)
        return;
    QAccessibleEvent event(list, what);
    event.setChild(row);
    QAccessible::updateAccessibility(&event);
}

}  // namespace

CListCtrl::CListCtrl(QWidget* parent)
    : QListView(parent)
    , m_ColumnWidth(new CListColumnWidth(*this))
    , m_AutoScroll(new CListAutoScroll(
          *this, [this](QPoint point, Qt::KeyboardModifiers keys) { DragAgain(point, keys); }))
{
    setItemDelegate(m_ColumnWidth);
    setFlow(QListView::TopToBottom);
    setWrapping(true);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionRectVisible(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The small-icon size follows the screen's resolution (16 at 96 dots per inch), so the
    // icon is drawn from its own rendering at that size rather than scaled.
    const int side = (16 * logicalDpiY() + 48) / 96;
    setIconSize(QSize(side, side));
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
    m_ItemSize = QSize();
    m_Band = QRect();
    QListView::reset();
}

void CListCtrl::rowsInserted(const QModelIndex& parent, int start, int end)
{
    if (parent == rootIndex())
        m_ColumnWidth->RowsArrived(start, end);
    m_ItemSize = QSize();
    // Not the base list's own: it would lay every row out again, from the first.
    QAbstractItemView::rowsInserted(parent, start, end);
    updateGeometries();
    viewport()->update();
}

void CListCtrl::rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end)
{
    QAbstractItemView::rowsAboutToBeRemoved(parent, start, end);
    scheduleDelayedItemsLayout();
}

void CListCtrl::changeEvent(QEvent* event)
{
    QListView::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        m_ColumnWidth->FontChanged();
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        m_ItemSize = QSize();
        scheduleDelayedItemsLayout();
    }
}

void CListCtrl::doItemsLayout()
{
    // Nothing to lay out row by row: the row size is measured again and the scroll range set.
    m_ItemSize = QSize();
    QAbstractItemView::doItemsLayout();
}

int CListCtrl::RowCount() const
{
    return model() ? model()->rowCount(rootIndex()) : 0;
}

QModelIndex CListCtrl::Row(int row) const
{
    return model()->index(row, modelColumn(), rootIndex());
}

TListColumns CListCtrl::Columns() const
{
    const int rows = RowCount();
    if (!m_ItemSize.isValid() && rows > 0) {
        QStyleOptionViewItem option;
        initViewItemOption(&option);
        m_ItemSize = m_ColumnWidth->sizeHint(option, Row(0));
    }
    return TListColumns(rows, m_ItemSize, viewport()->height());
}

void CListCtrl::updateGeometries()
{
    // Each range is worked out from the viewport as it is when it is set: showing one scroll bar
    // narrows the viewport or lowers it, and the list comes back here through its resize.
    const TListColumns columns = Columns();
    QScrollBar* across = horizontalScrollBar();
    across->setRange(0, std::max(0, columns.Contents().width() - viewport()->width()));
    across->setPageStep(viewport()->width());
    across->setSingleStep(columns.item.width());
    const TListColumns afterAcross = Columns();
    QScrollBar* down = verticalScrollBar();
    down->setRange(0, std::max(0, afterAcross.Contents().height() - viewport()->height()));
    down->setPageStep(viewport()->height());
    down->setSingleStep(afterAcross.item.height());
    QAbstractItemView::updateGeometries();
}

void CListCtrl::resizeEvent(QResizeEvent* event)
{
    QAbstractItemView::resizeEvent(event);
    // Another height moves rows into other columns.
    viewport()->update();
}

int CListCtrl::horizontalOffset() const
{
    return horizontalScrollBar()->value();
}

int CListCtrl::verticalOffset() const
{
    return verticalScrollBar()->value();
}

void CListCtrl::scrollContentsBy(int dx, int dy)
{
    if (m_Band.isValid())
        viewport()->update();
    else
        viewport()->scroll(dx, dy);
}

QRect CListCtrl::visualRect(const QModelIndex& index) const
{
    if (!index.isValid() || index.model() != model() || index.parent() != rootIndex() ||
        index.column() != modelColumn())
        return {};
    const TListColumns columns = Columns();
    if (index.row() >= columns.rows)
        return {};
    return columns.RectOf(index.row()).translated(-Offset());
}

QModelIndex CListCtrl::indexAt(const QPoint& point) const
{
    const int row = Columns().RowAt(point + Offset());
    return row < 0 ? QModelIndex() : Row(row);
}

void CListCtrl::scrollTo(const QModelIndex& index, ScrollHint hint)
{
    // While a selection is dragged the list moves only by its auto-scroll: scrolled to each row
    // the pointer reaches, it would move under the pointer and stop a column short.
    if (state() == DragSelectingState)
        return;
    const QRect rect = visualRect(index);
    if (!rect.isValid())
        return;
    const QRect area = viewport()->rect();
    if (hint == EnsureVisible && area.contains(rect)) {
        viewport()->update(rect);
        return;
    }
    // A row wider than the list is brought in by its start.
    int x = horizontalScrollBar()->value();
    if (hint == PositionAtCenter)
        x += rect.left() - (area.width() - rect.width()) / 2;
    else if (rect.left() < area.left())
        x += rect.left();
    else if (rect.right() > area.right())
        x += std::min(rect.left(), rect.right() - area.right());
    horizontalScrollBar()->setValue(x);
    // Up and down only in a list lower than one row.
    int y = verticalScrollBar()->value();
    if (hint == PositionAtTop || rect.top() < area.top())
        y += rect.top();
    else if (hint == PositionAtBottom || rect.bottom() > area.bottom())
        y += std::min(rect.top(), rect.bottom() - area.bottom());
    else if (hint == PositionAtCenter)
        y += rect.top() - (area.height() - rect.height()) / 2;
    verticalScrollBar()->setValue(y);
}

QModelIndex CListCtrl::moveCursor(CursorAction action, Qt::KeyboardModifiers)
{
    const TListColumns columns = Columns();
    if (columns.rows == 0)
        return {};
    const QModelIndex current = currentIndex();
    if (!current.isValid())
        return Row(0);
    // Up and down go on into the next or previous column; left and right keep the height in the
    // next column.
    const int row = current.row();
    const int inColumn = row % columns.perColumn;
    const int page = std::max(1, viewport()->height() / columns.item.height() - 1);
    int target = row;
    switch (action) {
    case MoveUp:
    case MovePrevious:
        target = row - 1;
        break;
    case MoveDown:
    case MoveNext:
        target = row + 1;
        break;
    case MovePageUp:
        target = row - std::min(inColumn, page);
        break;
    case MovePageDown:
        target = std::min(row + std::min(columns.perColumn - 1 - inColumn, page), columns.rows - 1);
        break;
    case MoveLeft:
        target = row - columns.perColumn;
        break;
    case MoveRight:
        target = row + columns.perColumn;
        break;
    case MoveHome:
        target = 0;
        break;
    case MoveEnd:
        target = columns.rows - 1;
        break;
    }
    return target >= 0 && target < columns.rows ? Row(target) : current;
}

bool CListCtrl::viewportEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
        m_Hover = indexAt(static_cast<QHoverEvent*>(event)->position().toPoint());
        break;
    case QEvent::HoverLeave:
    case QEvent::Leave:
        m_Hover = QPersistentModelIndex();
        break;
    default:
        break;
    }
    return QListView::viewportEvent(event);
}

void CListCtrl::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    if (current.isValid() && hasFocus())
        NotifyAccessible(this, current.row(), QAccessible::Focus);
    QAbstractItemView::currentChanged(current, previous);
}

void CListCtrl::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    // The first row of each change is told, without listing every row of a large selection.
    if (!selected.isEmpty())
        NotifyAccessible(this, selected.first().top(), QAccessible::SelectionAdd);
    if (!deselected.isEmpty())
        NotifyAccessible(this, deselected.first().top(), QAccessible::SelectionRemove);
    QAbstractItemView::selectionChanged(selected, deselected);
}

void CListCtrl::SetPaintAfter(std::function<void(QPainter&)> paintAfter)
{
    m_PaintAfter = std::move(paintAfter);
    viewport()->update();
}

void CListCtrl::paintEvent(QPaintEvent* event)
{
    {
        QPainter painter(viewport());
        const TListColumns columns = Columns();
        QStyleOptionViewItem option;
        initViewItemOption(&option);
        const QStyle::State state = option.state;
        const QModelIndex current = currentIndex();
        const bool focus = (hasFocus() || viewport()->hasFocus()) && current.isValid();
        const QItemSelectionModel* selection = selectionModel();
        columns.RowsIn(event->rect().translated(Offset()), [&](int first, int last) {
            for (int row = first; row <= last; ++row) {
                const QModelIndex index = Row(row);
                option.rect = columns.RectOf(row).translated(-Offset());
                option.state = state;
                if (selection && selection->isSelected(index))
                    option.state |= QStyle::State_Selected;
                if (state & QStyle::State_Enabled) {
                    const bool enabled = model()->flags(index) & Qt::ItemIsEnabled;
                    if (!enabled)
                        option.state &= ~QStyle::State_Enabled;
                    option.palette.setCurrentColorGroup(enabled ? QPalette::Normal
                                                                : QPalette::Disabled);
                }
                if (focus && index == current)
                    option.state |= QStyle::State_HasFocus;
                option.state.setFlag(QStyle::State_MouseOver, index == m_Hover);
                m_ColumnWidth->paint(&painter, option, index);
            }
        });
        if (m_Band.isValid()) {
            QStyleOptionRubberBand band;
            band.initFrom(this);
            band.shape = QRubberBand::Rectangle;
            band.opaque = false;
            band.rect = BandInViewport().intersected(viewport()->rect().adjusted(-16, -16, 16, 16));
            style()->drawControl(QStyle::CE_RubberBand, &band, &painter);
        }
    }
    if (m_PaintAfter) {
        QPainter painter(viewport());
        m_PaintAfter(painter);
    }
}

}  // namespace kw

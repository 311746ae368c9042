// SPDX-License-Identifier: MIT
#pragma once
#include <QIcon>
#include <QList>
#include <QListView>
#include <QPersistentModelIndex>
#include <functional>

class QPainter;

namespace kw {

class CListAutoScroll;
class CListColumnWidth;
struct TListColumns;

// Small images shown beside list items, addressed by index.
class CImageList {
public:
    int Add(const QIcon& icon)
    {
        m_Images.push_back(icon);
        return static_cast<int>(m_Images.size()) - 1;
    }
    QIcon Image(int index) const
    {
        return index >= 0 && index < m_Images.size() ? m_Images[index] : QIcon();
    }
    int GetImageCount() const { return static_cast<int>(m_Images.size()); }

private:
    QList<QIcon> m_Images;
};

// A list view of small rows of which several may be selected. The rows, and the images they
// show, live in a model that the owner supplies.
//
// The rows are all one size, so their places are worked out from their numbers rather than laid
// out and stored one by one: new rows at the end cost what they are, whatever the list already
// holds, and a million rows keep no layout in memory.
class CListCtrl : public QListView {
    Q_OBJECT
public:
    explicit CListCtrl(QWidget* parent);

    // Items flow top to bottom, then into the next column.
    void SetListMode();
    // The selection stays as visible while another control has the focus as with it.
    void SetShowSelectionAlways();

    int GetItemCount() const;
    // Selected rows in ascending order.
    QList<int> GetSelectedRows() const;
    int GetSelectedCount() const;
    // The first selected row after the given one (-1 to start), or -1 when there is none.
    int GetNextSelectedRow(int after) const;

    // Called after every paint of the list, with a painter on its client area, so the owner
    // can draw over the rows (a hint in the empty list).
    void SetPaintAfter(std::function<void(QPainter&)> paintAfter);

    // The column width follows the widest row's text.
    const CListColumnWidth& ColumnWidth() const { return *m_ColumnWidth; }
    void reset() override;

    QRect visualRect(const QModelIndex& index) const override;
    QModelIndex indexAt(const QPoint& point) const override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    void doItemsLayout() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    // Repainting a large selection change whole is cheaper than measuring every row's rectangle.
    QRegion visualRegionForSelection(const QItemSelection& selection) const override;
    void rowsInserted(const QModelIndex& parent, int start, int end) override;
    void rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void updateGeometries() override;
    int horizontalOffset() const override;
    int verticalOffset() const override;
    void scrollContentsBy(int dx, int dy) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void selectionChanged(const QItemSelection& selected,
                          const QItemSelection& deselected) override;

private:
    int RowCount() const;
    QModelIndex Row(int row) const;
    // Where the rows are now; the item size is measured again only after it may have changed.
    TListColumns Columns() const;
    QPoint Offset() const { return QPoint(horizontalOffset(), verticalOffset()); }
    // The drag's move handling again for a pointer that stays at point, in the viewport.
    void DragAgain(QPoint point, Qt::KeyboardModifiers modifiers);
    // The selection band, in the viewport's coordinates.
    QRect BandInViewport() const { return m_Band.translated(-Offset()); }

    CListColumnWidth* m_ColumnWidth;
    CListAutoScroll* m_AutoScroll;
    std::function<void(QPainter&)> m_PaintAfter;
    mutable QSize m_ItemSize;  // invalid until measured
    QPoint m_BandStart;        // where the selection band began, in the contents
    QRect m_Band;              // the band as drawn, in the contents; invalid when there is none
    QPersistentModelIndex m_Hover;
};

}  // namespace kw

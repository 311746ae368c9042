// SPDX-License-Identifier: MIT
#pragma once
#include <QIcon>
#include <QList>
#include <QListView>
#include <functional>

class QPainter;

namespace kw {

class CListColumnWidth;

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

protected:
    void paintEvent(QPaintEvent* event) override;
    // Repainting a large selection change whole is cheaper than measuring every row's rectangle.
    QRegion visualRegionForSelection(const QItemSelection& selection) const override;
    void rowsInserted(const QModelIndex& parent, int start, int end) override;
    void changeEvent(QEvent* event) override;

private:
    CListColumnWidth* m_ColumnWidth;
    std::function<void(QPainter&)> m_PaintAfter;
};

}  // namespace kw

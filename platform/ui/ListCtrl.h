// SPDX-License-Identifier: MIT
#pragma once
#include <QIcon>
#include <QList>
#include <QListView>
#include <functional>

class QPainter;

namespace kw {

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

// A list view in list mode: items flow top to bottom, then into the next column; several
// rows may be selected and the selection stays visible while another control has the focus.
// The rows, and the images they show, live in a model that the owner supplies.
class CListCtrl : public QListView {
    Q_OBJECT
public:
    explicit CListCtrl(QWidget* parent);

    int GetItemCount() const;
    // Selected rows in ascending order.
    QList<int> GetSelectedRows() const;
    int GetSelectedCount() const;
    // The first selected row after the given one (-1 to start), or -1 when there is none.
    int GetNextSelectedRow(int after) const;

    // Called after every paint of the list, with a painter on its client area, so the owner
    // can draw over the rows (a hint in the empty list).
    void SetPaintAfter(std::function<void(QPainter&)> paintAfter);

protected:
    void paintEvent(QPaintEvent* event) override;
    // Repainting a large selection change whole is cheaper than measuring every row's rectangle.
    QRegion visualRegionForSelection(const QItemSelection& selection) const override;

private:
    std::function<void(QPainter&)> m_PaintAfter;
};

}  // namespace kw

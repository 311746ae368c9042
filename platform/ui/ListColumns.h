// SPDX-License-Identifier: MIT
#pragma once
#include <QPoint>
#include <QRect>
#include <QSize>
#include <algorithm>
#include <climits>

namespace kw {

// Where the rows of a list sit when rows of one size flow top to bottom, as many to a column as
// the height holds, then on into the next column. Every place follows from the number of rows
// and the two sizes, so nothing is kept for each row and more rows cost nothing to place.
// Coordinates are the contents' own, from the top left of the first column.
struct TListColumns {
    TListColumns(int rowCount, QSize itemSize, int height)
        : rows(std::max(0, rowCount))
        , item(std::max(1, itemSize.width()), std::max(1, itemSize.height()))
        , perColumn(std::max(1, height / item.height()))
    {}

    int Columns() const { return rows == 0 ? 0 : (rows - 1) / perColumn + 1; }

    QSize Contents() const
    {
        const long long width = static_cast<long long>(Columns()) * item.width();
        return QSize(static_cast<int>(std::min<long long>(width, INT_MAX / 2)),
                     std::min(rows, perColumn) * item.height());
    }

    QRect RectOf(int row) const
    {
        return QRect(QPoint((row / perColumn) * item.width(), (row % perColumn) * item.height()),
                     item);
    }

    // The row whose rectangle holds the point, or -1.
    int RowAt(QPoint point) const
    {
        if (point.x() < 0 || point.y() < 0)
            return -1;
        const int inColumn = point.y() / item.height();
        if (inColumn >= perColumn)
            return -1;
        const long long row =
            static_cast<long long>(point.x() / item.width()) * perColumn + inColumn;
        return row < rows ? static_cast<int>(row) : -1;
    }

    // Calls take(first, last) for each run of consecutive rows whose rectangles meet the area,
    // in ascending order; a run spans whole columns where the area does.
    template <class Take>
    void RowsIn(const QRect& area, Take take) const
    {
        const QRect box = area.normalized();
        const QSize contents = Contents();
        const int left = std::max(box.left(), 0);
        const int right = std::min(box.right(), contents.width() - 1);
        const int top = std::max(box.top(), 0);
        const int bottom = std::min(box.bottom(), contents.height() - 1);
        if (left > right || top > bottom)
            return;
        const int firstColumn = left / item.width();
        const int lastColumn = right / item.width();
        const int firstInColumn = top / item.height();
        const int lastInColumn = std::min(bottom / item.height(), perColumn - 1);
        const auto rowOf = [this](int column, int inColumn) {
            return static_cast<long long>(column) * perColumn + inColumn;
        };
        if (firstInColumn == 0 && lastInColumn == perColumn - 1) {
            take(static_cast<int>(rowOf(firstColumn, 0)),
                 static_cast<int>(std::min<long long>(rowOf(lastColumn, lastInColumn), rows - 1)));
            return;
        }
        for (int column = firstColumn; column <= lastColumn; ++column) {
            const long long first = rowOf(column, firstInColumn);
            if (first >= rows)
                break;
            take(static_cast<int>(first),
                 static_cast<int>(std::min<long long>(rowOf(column, lastInColumn), rows - 1)));
        }
    }

    int rows;
    QSize item;
    int perColumn;
};

}  // namespace kw

// SPDX-License-Identifier: MIT
// Walking the list as Qt's own list view walks the same mode: the arrow keys go on from one
// column into the next, and a selection dragged past an edge keeps scrolling and follows the
// pointer.
#include "platform/ui/ListCtrl.h"

#include <QApplication>
#include <QScrollBar>
#include <QStringListModel>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>

namespace kw {
namespace {

constexpr int kRows = 300;

class ListNavigationTest : public testing::Test {
protected:
    void SetUp() override
    {
        QStringList rows;
        for (int i = 0; i < kRows; ++i)
            rows << QStringLiteral("password %1").arg(i);
        model.setStringList(rows);
        list.setModel(&model);
        list.resize(300, 150);
        list.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
        list.setFocus();
        perColumn = 0;
        while (list.visualRect(model.index(perColumn)).left() ==
               list.visualRect(model.index(0)).left())
            ++perColumn;
        ASSERT_GT(perColumn, 2);
        ASSERT_GT(list.horizontalScrollBar()->maximum(), 3 * list.viewport()->width())
            << "the rows should span several pages";
    }

    int Current() const { return list.currentIndex().row(); }

    QList<int> Selected() const
    {
        QList<int> rows = list.GetSelectedRows();
        return rows;
    }

    static QList<int> Range(int first, int last)
    {
        QList<int> rows;
        for (int row = first; row <= last; ++row)
            rows << row;
        return rows;
    }

    void Send(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        const QPointF global = list.viewport()->mapToGlobal(QPointF(at));
        QMouseEvent event(type, QPointF(at), global, button, buttons, Qt::NoModifier);
        QApplication::sendEvent(list.viewport(), &event);
    }

    // Holds the button with the pointer at x, stirring from row to row as a hand does, until
    // the list stops scrolling.
    void HoldAt(int x)
    {
        QScrollBar* bar = list.horizontalScrollBar();
        const int rowHeight = list.visualRect(model.index(0)).height();
        for (int still = 0, last = -1, turn = 0; still < 10; ++turn) {
            Send(QEvent::MouseMove, QPoint(x, rowHeight * (2 + turn % 2) + rowHeight / 2),
                 Qt::NoButton, Qt::LeftButton);
            QTest::qWait(50);
            still = bar->value() == last ? still + 1 : 0;
            last = bar->value();
        }
    }

    QStringListModel model;
    CListCtrl list{nullptr};
    int perColumn = 0;
};

}  // namespace

TEST_F(ListNavigationTest, DownAndUpGoOnIntoTheNextAndPreviousColumn)
{
    list.setCurrentIndex(model.index(0));
    for (int i = 0; i < perColumn + 2; ++i)
        QTest::keyClick(&list, Qt::Key_Down);
    EXPECT_EQ(Current(), perColumn + 2);
    EXPECT_EQ(Selected(), QList<int>{perColumn + 2});

    // From the first row of the second column, Up goes to the last row of the first.
    list.setCurrentIndex(model.index(perColumn));
    QTest::keyClick(&list, Qt::Key_Up);
    EXPECT_EQ(Current(), perColumn - 1);

    // The ends of the list stay where they are.
    list.setCurrentIndex(model.index(0));
    QTest::keyClick(&list, Qt::Key_Up);
    EXPECT_EQ(Current(), 0);
    list.setCurrentIndex(model.index(kRows - 1));
    QTest::keyClick(&list, Qt::Key_Down);
    EXPECT_EQ(Current(), kRows - 1);
    // The row walked to is brought into view.
    EXPECT_TRUE(list.viewport()->rect().contains(list.visualRect(model.index(kRows - 1))));
}

TEST_F(ListNavigationTest, ShiftExtendsTheSelectionAcrossColumnsBothWays)
{
    const int start = perColumn - 2;
    list.setCurrentIndex(model.index(start));
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(&list, Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(Current(), start + 4);
    EXPECT_EQ(Selected(), Range(start, start + 4));

    // Back up past the start: the selection runs from the start up to the current row.
    for (int i = 0; i < 7; ++i)
        QTest::keyClick(&list, Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(Current(), start - 3);
    EXPECT_EQ(Selected(), Range(start - 3, start));
}

// The pointer held at or past an edge keeps the list scrolling to its end, and the rows
// selected reach as far as the pointer.
TEST_F(ListNavigationTest, ADragHeldAtAnEdgeScrollsToTheEndAndTheSelectionFollows)
{
    QScrollBar* bar = list.horizontalScrollBar();
    const QRect area = list.viewport()->rect();
    const int bottom = area.bottom() - 1;
    const struct {
        const char* Name;
        int StartValue;  // the scroll bar's value when the drag begins
        int PointerX;    // where the pointer stays, in the viewport
        bool ToTheEnd;   // toward the last column
    } rows[] = {
        {"past the right edge", 0, area.right() + 40, true},
        {"at the right edge", 0, area.right() - 2, true},
        {"past the left edge", -1, area.left() - 40, false},
        {"at the left edge", -1, area.left() + 2, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        bar->setValue(row.StartValue < 0 ? bar->maximum() : row.StartValue);
        // The drag begins in the first row of a column, and the band reaches the bottom.
        const QPoint from = row.ToTheEnd ? list.visualRect(model.index(0)).center()
                            : list.indexAt(QPoint(area.right() - 20, 2)).isValid()
                                ? QPoint(area.right() - 20, 2)
                                : QPoint(area.center().x(), 2);
        const int fromRow = list.indexAt(from).row();
        ASSERT_GE(fromRow, 0);
        Send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        HoldAt(row.PointerX);
        EXPECT_EQ(bar->value(), row.ToTheEnd ? bar->maximum() : bar->minimum());
        Send(QEvent::MouseMove, QPoint(row.PointerX, bottom), Qt::NoButton, Qt::LeftButton);
        Send(QEvent::MouseButtonRelease, QPoint(row.PointerX, bottom), Qt::LeftButton,
             Qt::NoButton);

        // Every column from the drag's start to the pointer, top to bottom.
        const QList<int> selected = Selected();
        ASSERT_FALSE(selected.isEmpty());
        if (row.ToTheEnd) {
            EXPECT_EQ(selected.front(), fromRow);
            EXPECT_EQ(selected.back(), kRows - 1);
        } else {
            EXPECT_EQ(selected.front(), 0);
            EXPECT_EQ(selected.back(), std::min((fromRow / perColumn + 1) * perColumn, kRows) - 1);
        }
        EXPECT_EQ(selected.size(), selected.back() - selected.front() + 1) << "rows left out";
    }
}

}  // namespace kw

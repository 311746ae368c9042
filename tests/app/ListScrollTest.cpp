// SPDX-License-Identifier: MIT
// Every row of the password list can be scrolled into view, whatever the length of the
// passwords, press after press, on an event loop kept as busy as a loaded machine's.
#include "tests/app/ListFixture.h"

#include <QElapsedTimer>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWheelEvent>
#include <tuple>

namespace kw::test {
namespace {

class ListScrollTest : public ListTest {
protected:
    QScrollBar* Bar() const { return list->horizontalScrollBar(); }

    void Press(int id) { dialog->control<QPushButton>(id)->click(); }

    // Lets the list lay its rows out and show or hide its scroll bar: done once none of that has
    // changed for a few turns of the event loop.
    void Settle()
    {
        auto state = [this] {
            return std::tuple(Bar()->minimum(), Bar()->maximum(), Bar()->isVisible(),
                              list->viewport()->size(), list->GetItemCount());
        };
        QElapsedTimer clock;
        clock.start();
        auto last = state();
        for (int still = 0; still < 5 && clock.elapsed() < 10000;) {
            QTest::qWait(50);
            const auto now = state();
            still = now == last ? still + 1 : 0;
            last = now;
        }
    }

    // One notch of the wheel over the list, away from the user.
    void WheelDown()
    {
        const QPointF at(list->viewport()->rect().center());
        QWheelEvent wheel(at, list->viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(list->viewport(), &wheel);
    }

    // The scroll bar shows exactly when the rows are wider than the list; at its far end the
    // end of the last row is in view, and the wheel moves the list.
    void ExpectEveryRowReachable(const std::string& what)
    {
        const int rows = list->GetItemCount();
        ASSERT_GT(rows, 0) << what;
        const QModelIndex last = list->model()->index(rows - 1, 0);
        const int width = list->viewport()->width();

        Bar()->setValue(Bar()->minimum());
        const int contentWidth = list->visualRect(last).right() + 1;
        EXPECT_EQ(Bar()->isVisible(), contentWidth > width)
            << what << ": rows " << contentWidth << " wide in a list " << width << " wide";

        Bar()->setValue(Bar()->maximum());
        const QRect end = list->visualRect(last);
        EXPECT_TRUE(list->viewport()->rect().contains(QPoint(end.right(), end.center().y())))
            << what << ": at the far end the last row ends at " << end.right() << " in a list "
            << width << " wide";

        if (Bar()->maximum() > Bar()->minimum()) {
            Bar()->setValue(Bar()->minimum());
            WheelDown();
            EXPECT_GT(Bar()->value(), Bar()->minimum()) << what << ": the wheel moves the list";
        }
    }
};

TEST_F(ListScrollTest, ClearAndGenerateLeaveEveryRowWithinReach)
{
    // A loaded machine: other work takes turns with the list's own timers and events.
    QObject sink;
    QTimer busy;
    busy.setInterval(0);
    QObject::connect(&busy, &QTimer::timeout, [&sink] {
        QThread::usleep(QRandomGenerator::global()->bounded(3000));
        QCoreApplication::postEvent(&sink, new QEvent(QEvent::User));
    });
    busy.start();

    // One column, several columns, and more rows than the list lays out at once.
    for (const int quantity : {6, 40, 5000}) {
        dialog->control<QLineEdit>(IDC_QUANTITY)->setText(QString::number(quantity));
        for (int round = 0; round < 2; ++round) {
            for (const int length : {8, 60, 99}) {
                dialog->control<QLineEdit>(IDC_LENGTH)->setText(QString::number(length));
                Press(IDC_CLEAR);
                QTest::qWait(QRandomGenerator::global()->bounded(150));
                Press(IDC_GENERATE);
                Settle();
                ASSERT_EQ(list->GetItemCount(), quantity);
                ExpectEveryRowReachable(std::to_string(quantity) + " rows of " +
                                        std::to_string(length));
            }
        }
    }
}

// The keys reach the last row as soon as a press has ended, before the event loop has turned, and
// the scroll range once the scroll bar has had its turn to show: on the first press and on one
// that adds to a list of many rows.
TEST_F(ListScrollTest, TheLastRowIsWithinReachAsSoonAsThePressEnds)
{
    constexpr int kQuantity = 20000;
    dialog->control<QLineEdit>(IDC_QUANTITY)->setText(QString::number(kQuantity));
    for (int press = 1; press <= 2; ++press) {
        Press(IDC_GENERATE);
        const int rows = list->GetItemCount();
        ASSERT_EQ(rows, press * kQuantity);
        const std::string what = "press " + std::to_string(press);
        list->setCurrentIndex(list->model()->index(0, 0));
        QTest::keyClick(list, Qt::Key_End);
        EXPECT_EQ(list->currentIndex().row(), rows - 1) << what << ": End";
        QCoreApplication::processEvents();
        ExpectEveryRowReachable(what);
    }
}

}  // namespace
}  // namespace kw::test

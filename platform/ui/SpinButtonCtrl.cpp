// SPDX-License-Identifier: MIT
#include "platform/ui/SpinButtonCtrl.h"

#include "platform/core/Translation.h"
#include "platform/ui/IntegerText.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <algorithm>

namespace kw {

// Steps a number held in a neighbouring edit box, by mouse or by arrow key. Clicks on the two
// buttons and the Up and Down keys caught by the event filter all end in Step, which takes the
// box's number over m_Pos, moves it, writes it back and emits stepped. The range and the buddy
// should be set before the first step; without a buddy only m_Pos moves.
CSpinButtonCtrl::CSpinButtonCtrl(bool wrap, bool arrowKeys, QWidget* parent)
    : QWidget(parent)
    , m_Wrap(wrap)
    , m_ArrowKeys(arrowKeys)
    , m_Up(new QToolButton(this))
    , m_Down(new QToolButton(this))
{
    for (QToolButton* button : {m_Up, m_Down}) {
        // Clicking an arrow must leave the keyboard focus in the edit box.
        button->setFocusPolicy(Qt::NoFocus);
        // Holding a button down repeats its clicked signal, so the number keeps running.
        button->setAutoRepeat(true);
        button->setAutoRaise(false);
    }
    m_Up->setArrowType(Qt::UpArrow);
    m_Down->setArrowType(Qt::DownArrow);
    m_Up->setObjectName(QStringLiteral("up"));
    m_Down->setObjectName(QStringLiteral("down"));
    //: accessible name of a spin button's upper arrow
    m_Up->setAccessibleName(Translate("Dialog", "Step up"));
    //: accessible name of a spin button's lower arrow
    m_Down->setAccessibleName(Translate("Dialog", "Step down"));
    connect(m_Up, &QToolButton::clicked, this, [this] { Step(+1); });
    connect(m_Down, &QToolButton::clicked, this, [this] { Step(-1); });
    setFocusPolicy(Qt::NoFocus);
}

void CSpinButtonCtrl::SetBuddy(QLineEdit* buddy)
{
    m_Buddy = buddy;
    // Detaching leaves the event filter on the former buddy, but eventFilter compares with m_Buddy
    // and so ignores its keys.
    if (!buddy)
        return;
    AlignWithBuddy();
    if (m_ArrowKeys)
        buddy->installEventFilter(this);
}

void CSpinButtonCtrl::AlignWithBuddy()
{
    if (!m_Buddy)
        return;
    const QRect r = m_Buddy->geometry();
    const int w = width();
    // The buddy gives up the arrows' width on every call, so both need fresh geometry first: a 40
    // pixel box with 10 pixel arrows becomes 30, and a second call would make it 20. Both
    // geometries are in parent coordinates, so the two widgets need the same parent.
    m_Buddy->setGeometry(r.x(), r.y(), std::max(1, r.width() - w), r.height());
    setGeometry(r.x() + r.width() - w, r.y(), w, r.height());
}

void CSpinButtonCtrl::SetRange(int lower, int upper)
{
    // Narrowing keeps the low 16 bits, so 70000 is stored as 4464.
    m_Lower = static_cast<short>(lower);
    m_Upper = static_cast<short>(upper);
}

void CSpinButtonCtrl::GetRange(int& lower, int& upper) const
{
    lower = static_cast<short>(m_Lower);
    upper = static_cast<short>(m_Upper);
}

void CSpinButtonCtrl::SetRange32(int lower, int upper)
{
    m_Lower = lower;
    m_Upper = upper;
}

void CSpinButtonCtrl::GetRange32(int& lower, int& upper) const
{
    lower = m_Lower;
    upper = m_Upper;
}

void CSpinButtonCtrl::SetPos(int pos)
{
    // The bounds may be given in either order, while std::clamp needs the lower one first. The
    // buddy's text is left as it is; only Step writes it.
    m_Pos = std::clamp(pos, std::min(m_Lower, m_Upper), std::max(m_Lower, m_Upper));
}

void CSpinButtonCtrl::Step(int delta)
{
    const int low = std::min(m_Lower, m_Upper);
    const int high = std::max(m_Lower, m_Upper);
    // The box is the truth: take what it shows when it holds a number.
    if (m_Buddy) {
        if (const auto shown = ScanInteger(m_Buddy->text()))
            m_Pos = *shown;
    }
    // Clamping comes before the step: in 0 to 100, a box showing 250 steps down to 99, and steps
    // up to 100, or to 0 when wrapping. The wider type keeps a step at the limit of int from
    // overflowing.
    long long next = static_cast<long long>(std::clamp(m_Pos, low, high)) + delta;
    if (next > high)
        next = m_Wrap ? low : high;
    else if (next < low)
        next = m_Wrap ? high : low;
    m_Pos = static_cast<int>(next);
    if (m_Buddy)
        m_Buddy->setText(QString::number(m_Pos));
    // Sent after every step, even one that stayed at an end of the range.
    emit stepped(m_Pos);
}

bool CSpinButtonCtrl::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_Buddy && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) {
            Step(key->key() == Qt::Key_Up ? +1 : -1);
            // The key is consumed here, so the edit box does not act on it too.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void CSpinButtonCtrl::resizeEvent(QResizeEvent*)
{
    const int half = height() / 2;
    m_Up->setGeometry(0, 0, width(), half);
    // The lower button takes the odd pixel: a height of 15 splits into 7 and 8.
    m_Down->setGeometry(0, half, width(), height() - half);
}

}  // namespace kw

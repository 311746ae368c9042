#include "SpinButtonCtrl.h"

#include "IntegerText.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <algorithm>

namespace kw {

CSpinButtonCtrl::CSpinButtonCtrl(bool wrap, bool arrowKeys, QWidget* parent)
    : QWidget(parent), m_wrap(wrap), m_arrowKeys(arrowKeys), m_up(new QToolButton(this)), m_down(new QToolButton(this))
{
    for (QToolButton* button : {m_up, m_down}) {
        button->setFocusPolicy(Qt::NoFocus);
        button->setAutoRepeat(true);
        button->setAutoRaise(false);
    }
    m_up->setArrowType(Qt::UpArrow);
    m_down->setArrowType(Qt::DownArrow);
    m_up->setObjectName(QStringLiteral("up"));
    m_down->setObjectName(QStringLiteral("down"));
    connect(m_up, &QToolButton::clicked, this, [this] { Step(+1); });
    connect(m_down, &QToolButton::clicked, this, [this] { Step(-1); });
    setFocusPolicy(Qt::NoFocus);
}

void CSpinButtonCtrl::SetBuddy(QLineEdit* buddy)
{
    m_buddy = buddy;
    if (!buddy)
        return;
    const QRect r = buddy->geometry();
    const int w = width();
    buddy->setGeometry(r.x(), r.y(), std::max(1, r.width() - w), r.height());
    setGeometry(r.x() + r.width() - w, r.y(), w, r.height());
    if (m_arrowKeys)
        buddy->installEventFilter(this);
}

void CSpinButtonCtrl::SetRange(int lower, int upper)
{
    m_lower = static_cast<short>(lower);
    m_upper = static_cast<short>(upper);
}

void CSpinButtonCtrl::GetRange(int& lower, int& upper) const
{
    lower = static_cast<short>(m_lower);
    upper = static_cast<short>(m_upper);
}

void CSpinButtonCtrl::SetRange32(int lower, int upper)
{
    m_lower = lower;
    m_upper = upper;
}

void CSpinButtonCtrl::GetRange32(int& lower, int& upper) const
{
    lower = m_lower;
    upper = m_upper;
}

void CSpinButtonCtrl::SetPos(int pos) { m_pos = std::clamp(pos, std::min(m_lower, m_upper), std::max(m_lower, m_upper)); }

void CSpinButtonCtrl::Step(int delta)
{
    const int low = std::min(m_lower, m_upper);
    const int high = std::max(m_lower, m_upper);
    // The box is the truth: take what it shows when it holds a number.
    if (m_buddy) {
        if (const auto shown = ScanInteger(m_buddy->text()))
            m_pos = *shown;
    }
    long long next = static_cast<long long>(std::clamp(m_pos, low, high)) + delta;
    if (next > high)
        next = m_wrap ? low : high;
    else if (next < low)
        next = m_wrap ? high : low;
    m_pos = static_cast<int>(next);
    if (m_buddy)
        m_buddy->setText(QString::number(m_pos));
    emit stepped(m_pos);
}

bool CSpinButtonCtrl::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_buddy && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) {
            Step(key->key() == Qt::Key_Up ? +1 : -1);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void CSpinButtonCtrl::resizeEvent(QResizeEvent*)
{
    const int half = height() / 2;
    m_up->setGeometry(0, 0, width(), half);
    m_down->setGeometry(0, half, width(), height() - half);
}

}  // namespace kw

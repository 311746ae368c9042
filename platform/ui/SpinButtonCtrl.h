// SPDX-License-Identifier: MIT
#pragma once
#include <QWidget>

class QLineEdit;
class QToolButton;

namespace kw {

// Up-down arrows attached to an edit box (its buddy). A step reads the number the box shows,
// moves it by one within the range (wrapping around when asked to, else stopping at the
// ends) and writes it back as plain decimal digits.
class CSpinButtonCtrl : public QWidget {
    Q_OBJECT
public:
    CSpinButtonCtrl(bool wrap, bool arrowKeys, QWidget* parent);

    // Attaches to the buddy and sits against its right edge; the buddy narrows to make room.
    void SetBuddy(QLineEdit* buddy);
    // Places the arrows against the buddy's right edge again, after both were placed anew.
    void AlignWithBuddy();
    QLineEdit* GetBuddy() const { return m_Buddy; }

    // The 16-bit range (both bounds are narrowed to short, as such a range holds them).
    void SetRange(int lower, int upper);
    void GetRange(int& lower, int& upper) const;
    void SetRange32(int lower, int upper);
    void GetRange32(int& lower, int& upper) const;

    int GetPos() const { return m_Pos; }
    void SetPos(int pos);

    void Step(int delta);

signals:
    void stepped(int newPos);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool m_Wrap;
    bool m_ArrowKeys;
    int m_Lower = 0;
    int m_Upper = 100;
    int m_Pos = 0;
    QLineEdit* m_Buddy = nullptr;
    QToolButton* m_Up;
    QToolButton* m_Down;
};

}  // namespace kw

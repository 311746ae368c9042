// SPDX-License-Identifier: MIT
#pragma once
#include <QSlider>

namespace kw {

// A horizontal slider without tick marks; positions outside the range clamp to the nearer end.
class CSliderCtrl : public QSlider {
    Q_OBJECT
public:
    explicit CSliderCtrl(QWidget* parent) : QSlider(Qt::Horizontal, parent)
    {
        setTickPosition(QSlider::NoTicks);
        setPageStep(1);
    }
    void SetRange(int minimum, int maximum, bool redraw = false)
    {
        setRange(minimum, maximum);
        if (redraw)
            update();
    }
    void SetPos(int pos) { setValue(pos); }
    int GetPos() const { return value(); }
};

}  // namespace kw

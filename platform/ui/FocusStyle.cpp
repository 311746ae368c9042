// SPDX-License-Identifier: MIT
#include "platform/ui/FocusStyle.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>

namespace kw {
namespace {

// A list's frame lies outside its viewport, which is all that Qt repaints when the focus
// comes or goes.
class CFrameRepaint final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
            static_cast<QWidget*>(watched)->update();
        return false;
    }
};

bool IsFocusedList(const QWidget* widget)
{
    return qobject_cast<const QAbstractItemView*>(widget) && widget->hasFocus();
}

class CFocusStyle final : public QProxyStyle {
public:
    explicit CFocusStyle(QStyle* base) : QProxyStyle(base) {}

    void polish(QWidget* widget) override
    {
        QProxyStyle::polish(widget);
        if (qobject_cast<QAbstractItemView*>(widget))
            widget->installEventFilter(&m_FrameRepaint);
    }
    void unpolish(QWidget* widget) override
    {
        widget->removeEventFilter(&m_FrameRepaint);
        QProxyStyle::unpolish(widget);
    }
    using QProxyStyle::polish;
    using QProxyStyle::unpolish;

    // Qt's styles show the focus only once the Tab key has moved it in that window; here the
    // focus a dialog opens with, or that a mnemonic or a click gives, shows too.
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        if (element == PE_FrameFocusRect) {
            if (const auto* focus = qstyleoption_cast<const QStyleOptionFocusRect*>(option)) {
                QStyleOptionFocusRect shown(*focus);
                shown.state |= State_KeyboardFocusChange;
                QProxyStyle::drawPrimitive(element, &shown, painter, widget);
                return;
            }
        }
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override
    {
        if (control == CC_Slider && (option->state & State_HasFocus)) {
            if (const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option)) {
                QStyleOptionSlider shown(*slider);
                shown.state |= State_KeyboardFocusChange;
                QProxyStyle::drawComplexControl(control, &shown, painter, widget);
                return;
            }
        }
        QProxyStyle::drawComplexControl(control, option, painter, widget);
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        // A focused list's frame is drawn as the style draws a focused edit box's.
        if (element == CE_ShapedFrame && IsFocusedList(widget)) {
            QStyleOptionFrame frame;
            frame.QStyleOption::operator=(*option);
            frame.state |= State_HasFocus;
            frame.lineWidth = proxy()->pixelMetric(PM_DefaultFrameWidth, option, widget);
            proxy()->drawPrimitive(PE_FrameLineEdit, &frame, painter, widget);
            return;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
        // A push button, the default one too, shows the style's focus frame inside its edge.
        if (element == CE_PushButton && (option->state & State_HasFocus)) {
            QStyleOptionFocusRect focus;
            focus.QStyleOption::operator=(*option);
            focus.rect = proxy()->subElementRect(SE_PushButtonFocusRect, option, widget);
            focus.backgroundColor = option->palette.button().color();
            proxy()->drawPrimitive(PE_FrameFocusRect, &focus, painter, widget);
        }
    }

private:
    mutable CFrameRepaint m_FrameRepaint;
};

}  // namespace

void InstallFocusStyle()
{
    static QPointer<QApplication> installedOn;
    auto* application = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (!application || installedOn == application)
        return;
    installedOn = application;
    // A style of the same name as the one in use (the desktop's, or -style's): QApplication
    // deletes the style it replaces.
    QStyle* base = QStyleFactory::create(QApplication::style()->name());
    if (!base)
        return;
    QApplication::setStyle(new CFocusStyle(base));
}

}  // namespace kw

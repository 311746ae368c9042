// SPDX-License-Identifier: MIT
#include "controls/PictureEx.h"

#include "controls/GifAnimation.h"
#include "platform/ui/Resources.h"

#include <QApplication>
#include <QMetaObject>
#include <QPainter>
#include <QPalette>

#include <limits>
#include <system_error>

namespace kw {

CPictureEx::CPictureEx(QWidget* parent)
    : QWidget(parent)
    , m_Clock(std::make_shared<CSteadyAnimationClock>())
{}

CPictureEx::~CPictureEx()
{
    // The worker uses the frames and the surface: it ends before they go.
    Reset();
}

bool CPictureEx::LoadResourceImage(int id, const QString& type)
{
    return LoadImageData(LoadRawResource(id, type));
}

bool CPictureEx::LoadImageData(const QByteArray& bytes)
{
    Reset();
    if (bytes.size() > std::numeric_limits<int>::max())
        return false;
    auto picture = LoadPicture(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                               static_cast<int>(bytes.size()));
    if (!picture)
        return false;
    m_Picture = std::move(picture->still);
    m_Frames = std::move(picture->frames);
    if (PrepareSurface(picture->size))
        return true;
    Reset();
    return false;
}

bool CPictureEx::PrepareSurface(QSize size)
{
    m_Size = size;
    m_Shown = size;
    resize(size);
    updateGeometry();
    const QColor face = ButtonFaceColour();
    if (!m_Surface.Prepare(size, face))
        return false;
    m_Background = face;
    update();
    return true;
}

void CPictureEx::Start()
{
    if (!m_Surface.IsReady())
        return;
    if (m_Frames.size() >= 2) {
        StopAnimation();
        TAnimationSetup setup;
        setup.frames = &m_Frames;
        setup.surface = &m_Surface;
        setup.clock = m_Clock;
        setup.stop = &m_Stop;
        setup.stopEvent = &m_StopEvent;
        setup.invalidate = [this] { PostInvalidate(); };
        setup.background = m_Background;
        setup.passEnd = MenuColour();
        setup.bannerClicked = m_BannerClicked && m_BannerClicked() != 0;
        try {
            m_Worker = std::thread(
                [setup = std::move(setup)]() mutable { CGifAnimation(std::move(setup)).Run(); });
        } catch (const std::system_error&) {
            // No thread: the surface keeps its button face.
        }
        return;
    }
    if (m_Frames.size() == 1) {
        // Only one frame of several decoded: it shows still, where it belongs.
        m_Surface.Draw(m_Frames.front().picture, m_Frames.front().at);
    } else if (!m_Picture.isNull()) {
        m_Surface.Draw(m_Picture, QRect(QPoint(0, 0), m_Size));
    }
    update();
}

void CPictureEx::FitHeight(int height)
{
    if (!m_Size.isValid() || m_Size.height() <= 0 || height <= m_Size.height())
        return;
    const qint64 width = qint64(m_Size.width()) * height / m_Size.height();
    m_Shown = QSize(static_cast<int>(width), height);
    resize(m_Shown);
    updateGeometry();
    update();
}

void CPictureEx::StopAnimation()
{
    m_Stop = true;
    m_StopEvent.Set();
    // The worker sees the request after its current draw or wait, so joining cannot hang.
    if (m_Worker.joinable())
        m_Worker.join();
    m_StopEvent.Reset();
    m_Stop = false;
}

void CPictureEx::Reset()
{
    StopAnimation();
    m_Picture = QImage();
    m_Frames.clear();
    m_Surface.Release();
    m_Background = Qt::white;
    update();
}

void CPictureEx::SetBannerClickedReader(std::function<int()> reader)
{
    m_BannerClicked = std::move(reader);
}

void CPictureEx::SetAnimationClock(std::shared_ptr<IAnimationClock> clock)
{
    m_Clock = clock ? std::move(clock) : std::make_shared<CSteadyAnimationClock>();
}

QSize CPictureEx::sizeHint() const
{
    return m_Shown.isValid() ? m_Shown : QWidget::sizeHint();
}

QColor CPictureEx::ButtonFaceColour()
{
    // The desktop's colour, not the control's own palette: the dialogs that hold it set theirs
    // black on white.
    return QApplication::palette().color(QPalette::Button);
}

QColor CPictureEx::MenuColour()
{
    return QApplication::palette("QMenu").color(QPalette::Window);
}

void CPictureEx::PostInvalidate()
{
    // Called on the worker thread; the repaint happens on the control's own. A request still
    // queued when the control goes is dropped with it.
    QMetaObject::invokeMethod(
        this, [this] { update(); }, Qt::QueuedConnection);
}

void CPictureEx::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (m_Shown == m_Size)
        m_Surface.PaintTo(painter);
    else
        m_Surface.PaintTo(painter, QRect(QPoint(0, 0), m_Shown));
}

}  // namespace kw

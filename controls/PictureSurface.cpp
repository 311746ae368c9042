// SPDX-License-Identifier: MIT
#include "controls/PictureSurface.h"

#include <QPainter>

namespace kw {

// Holds one off-screen image that the animation's worker thread draws into while the control's
// thread paints from it. Prepare creates the image and Release drops it; without one, drawing,
// saving and painting do nothing or return an empty result. Each method holds the same mutex until
// it returns, so a paint never shows a half-finished draw.
bool CPictureSurface::Prepare(QSize size, const QColor& fill)
{
    QImage image;
    if (!size.isEmpty())
        image = QImage(size, QImage::Format_RGB32);
    const std::lock_guard lock(m_Mutex);
    m_Image = image;
    // Null for an empty size and for a failed allocation alike; the previous image is already gone
    // by then.
    if (m_Image.isNull())
        return false;
    m_Image.fill(fill);
    return true;
}

void CPictureSurface::Release()
{
    const std::lock_guard lock(m_Mutex);
    m_Image = QImage();
}

bool CPictureSurface::IsReady() const
{
    const std::lock_guard lock(m_Mutex);
    return !m_Image.isNull();
}

void CPictureSurface::Draw(const QImage& picture, QPoint at)
{
    const std::lock_guard lock(m_Mutex);
    if (m_Image.isNull() || picture.isNull())
        return;
    QPainter painter(&m_Image);
    // Default blending: transparent pixels of a frame leave the surface beneath them as it was.
    painter.drawImage(at, picture);
}

void CPictureSurface::Draw(const QImage& picture, const QRect& target)
{
    const std::lock_guard lock(m_Mutex);
    if (m_Image.isNull() || picture.isNull())
        return;
    QPainter painter(&m_Image);
    // Scales the picture to fill the target.
    painter.drawImage(target, picture);
}

void CPictureSurface::Fill(const QRect& rect, const QColor& colour)
{
    const std::lock_guard lock(m_Mutex);
    if (m_Image.isNull())
        return;
    QPainter painter(&m_Image);
    painter.fillRect(rect, colour);
}

void CPictureSurface::FillAll(const QColor& colour)
{
    const std::lock_guard lock(m_Mutex);
    if (!m_Image.isNull())
        m_Image.fill(colour);
}

TSavedArea CPictureSurface::Save(const QRect& rect) const
{
    const std::lock_guard lock(m_Mutex);
    // On a 100 x 50 surface, a 20 x 20 rectangle at (90, 40) is cut to 10 x 10. Without an image
    // the result is empty.
    const QRect area = rect.intersected(m_Image.rect());
    // copy() of a null rectangle would copy the whole surface.
    if (area.isEmpty())
        return {};
    return {m_Image.copy(area), area.topLeft()};
}

void CPictureSurface::Restore(const TSavedArea& saved)
{
    const std::lock_guard lock(m_Mutex);
    if (m_Image.isNull() || saved.pixels.isNull())
        return;
    QPainter painter(&m_Image);
    // Replaces the pixels instead of blending them with what was drawn since.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(saved.at, saved.pixels);
}

QImage CPictureSurface::Snapshot() const
{
    const std::lock_guard lock(m_Mutex);
    // A deep copy, so later drawing cannot change it.
    return m_Image.copy();
}

void CPictureSurface::PaintTo(QPainter& painter) const
{
    const std::lock_guard lock(m_Mutex);
    if (!m_Image.isNull())
        painter.drawImage(QPoint(0, 0), m_Image);
}

void CPictureSurface::PaintTo(QPainter& painter, const QRect& target) const
{
    const std::lock_guard lock(m_Mutex);
    if (m_Image.isNull())
        return;
    // Keeps the smoothing hint from leaking into the caller's later painting.
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, m_Image);
    painter.restore();
}

}  // namespace kw

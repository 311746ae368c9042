// SPDX-License-Identifier: MIT
#pragma once
// The picture control's off-screen surface: an opaque image that the animation worker draws
// into and the paint handler copies from, each under the surface's own mutex.

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <mutex>

class QPainter;

namespace kw {

// Pixels copied out of the surface, and where they go back.
struct TSavedArea {
    QImage pixels;
    QPoint at;
};

class CPictureSurface {
public:
    // Makes a surface of the size filled with the colour; false (and no surface) when the
    // size is empty or the image cannot be allocated.
    bool Prepare(QSize size, const QColor& fill);
    void Release();
    bool IsReady() const;

    // Draws the picture over the surface with its top left corner at the point; transparent
    // pixels leave the surface as it was.
    void Draw(const QImage& picture, QPoint at);
    // Draws the picture scaled into the rectangle, over the surface.
    void Draw(const QImage& picture, const QRect& target);
    void Fill(const QRect& rect, const QColor& colour);
    void FillAll(const QColor& colour);
    // A copy of the rectangle's part that lies on the surface, and putting such a copy back.
    TSavedArea Save(const QRect& rect) const;
    void Restore(const TSavedArea& saved);

    // A copy of the whole surface; null before Prepare.
    QImage Snapshot() const;
    // Copies the surface to (0, 0) of the painter's device; nothing before Prepare.
    void PaintTo(QPainter& painter) const;
    // Copies the surface smoothly scaled into the rectangle.
    void PaintTo(QPainter& painter, const QRect& target) const;

private:
    mutable std::mutex m_Mutex;
    QImage m_Image;
};

}  // namespace kw

// SPDX-License-Identifier: MIT
#pragma once
// CPictureEx: a static control that shows one picture, from the program's resources or from
// memory. A GIF of two or more frames is cut into frames when it is loaded and played by a
// worker thread of the control's own into an off-screen surface; anything else is decoded
// whole and drawn once. Painting copies the surface and nothing else.

#include "controls/AnimationClock.h"
#include "controls/PictureLoader.h"
#include "controls/PictureSurface.h"

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QString>
#include <QWidget>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace kw {

class CPictureEx : public QWidget {
    Q_OBJECT
public:
    explicit CPictureEx(QWidget* parent = nullptr);
    ~CPictureEx() override;

    // Loads resource <id> of the type (the program's banner is 135, "GIF").
    bool LoadResourceImage(int id, const QString& type);
    // Loads the bytes, which the control does not keep. Stops a running animation and drops
    // what was loaded before, whatever the outcome. On success the control takes the picture's
    // size and its surface holds the button-face colour.
    bool LoadImageData(const QByteArray& bytes);
    // Shows what was loaded: starts the worker for two or more frames, otherwise draws the
    // picture (or the one frame that decoded) once. Without a surface it does nothing.
    void Start();
    // Shows the picture smoothly scaled to fill a strip of that height, in proportion, where the
    // strip is taller than the picture (a screen of more than 96 dots per inch without the
    // platform's own scaling); elsewhere at its own size. Call after loading.
    void FitHeight(int height);
    // Ends the worker, if any, and returns once it has ended. Harmless when none runs.
    void StopAnimation();
    // Stops and releases everything loaded; the control keeps its size.
    void Reset();

    // Where the worker reads BannerClicked from, once, as it starts; read on this thread.
    void SetBannerClickedReader(std::function<int()> reader);
    // The clock the next worker waits on; the real one unless a test supplies its own.
    void SetAnimationClock(std::shared_ptr<IAnimationClock> clock);

    bool IsAnimating() const { return m_Worker.joinable(); }
    // A copy of the off-screen surface; null while there is none.
    QImage Surface() const { return m_Surface.Snapshot(); }
    QSize sizeHint() const override;

    // The desktop's colours the surface is filled with, whatever palette the control's dialog
    // sets: the button face when it is made (and where disposal 2 restores), the menu colour
    // at the end of each pass.
    static QColor ButtonFaceColour();
    static QColor MenuColour();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool PrepareSurface(QSize size);
    void PostInvalidate();

    QSize m_Size;
    QSize m_Shown;  // the picture's size on the screen
    QImage m_Picture;
    std::vector<TGifFrame> m_Frames;
    CPictureSurface m_Surface;
    QColor m_Background = Qt::white;

    std::thread m_Worker;
    std::atomic<bool> m_Stop{false};
    CStopEvent m_StopEvent;
    std::shared_ptr<IAnimationClock> m_Clock;
    std::function<int()> m_BannerClicked;
};

}  // namespace kw

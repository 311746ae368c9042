// SPDX-License-Identifier: MIT
#pragma once
// Shared pieces of the picture control's tests: the fixtures' colours by letter, surfaces read
// back as letter grids, and button-face and menu colours told apart from every colour of the
// fixtures.

#include "controls/PictureEx.h"
#include "tests/controls/GifBuilder.h"

#include <QApplication>
#include <QByteArray>
#include <QImage>
#include <QPalette>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kw::test {

// The global colour table of most fixtures; the letters the grids use for them.
enum Index : std::uint8_t { R, G, B, W, Y, K, C, P };
inline const std::vector<TRgb> kColours = {
    {255, 0, 0},   {0, 255, 0}, {0, 0, 255},   {255, 255, 255},
    {255, 255, 0}, {0, 0, 0},   {0, 255, 255}, {255, 0, 255},
};
// F: the button face the surface starts with and disposal 2 restores; M: the menu colour of
// the end of a pass.
inline const QColor kFace(200, 190, 180);
inline const QColor kMenu(90, 80, 70);

inline char Letter(QRgb pixel)
{
    const QColor colour = QColor::fromRgb(pixel);
    if (colour == kFace)
        return 'F';
    if (colour == kMenu)
        return 'M';
    const char* letters = "RGBWYKCP";
    for (std::size_t i = 0; i < kColours.size(); ++i)
        if (colour == QColor(kColours[i].r, kColours[i].g, kColours[i].b))
            return letters[i];
    return '?';
}

// Rows of letters, one per pixel; '?' for a colour of no fixture.
inline std::vector<std::string> Grid(const QImage& image)
{
    std::vector<std::string> rows;
    for (int y = 0; y < image.height(); ++y) {
        std::string row;
        for (int x = 0; x < image.width(); ++x)
            row.push_back(Letter(image.pixel(x, y)));
        rows.push_back(row);
    }
    return rows;
}

inline QByteArray Bytes(const CGifBuilder& gif)
{
    const auto& bytes = gif.Bytes();
    return QByteArray(reinterpret_cast<const char*>(bytes.data()),
                      static_cast<qsizetype>(bytes.size()));
}

// A solid frame of one colour, with its graphic control extension.
inline CGifBuilder& Frame(CGifBuilder& gif, int delay, int disposal, int left, int top, int width,
                          int height, std::uint8_t colour)
{
    return gif.GraphicControl(delay, disposal)
        .Pixels(left, top, width, height,
                std::vector<std::uint8_t>(static_cast<std::size_t>(width * height), colour));
}

// For the scope's life the application palette, the desktop's colours that the control reads
// whatever palette its dialog sets, has the fixtures' button face F.
class CButtonFaceScope {
public:
    CButtonFaceScope() : m_Saved(QApplication::palette())
    {
        QPalette face = m_Saved;
        face.setColor(QPalette::Button, kFace);
        QApplication::setPalette(face);
    }
    ~CButtonFaceScope() { QApplication::setPalette(m_Saved); }
    CButtonFaceScope(const CButtonFaceScope&) = delete;
    CButtonFaceScope& operator=(const CButtonFaceScope&) = delete;

private:
    QPalette m_Saved;
};

class PictureTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_SavedMenuPalette = QApplication::palette("QMenu");
        QPalette menu = m_SavedMenuPalette;
        menu.setColor(QPalette::Window, kMenu);
        QApplication::setPalette(menu, "QMenu");
    }
    void TearDown() override
    {
        m_Picture.Reset();
        QApplication::setPalette(m_SavedMenuPalette, "QMenu");
    }

    // Before the picture, so that it holds while the picture lives.
    CButtonFaceScope m_Face;
    CPictureEx m_Picture;

private:
    QPalette m_SavedMenuPalette;
};

}  // namespace kw::test

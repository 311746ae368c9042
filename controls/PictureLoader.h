// SPDX-License-Identifier: MIT
#pragma once
// Turns picture data into what the picture control shows: a GIF of two or more frames is cut
// into standalone one-frame streams by the walker and each stream decoded once, here, by Qt's
// GIF reader; anything else is decoded whole.

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace kw {

// One decoded frame of an animated GIF.
struct TGifFrame {
    // The frame's own pixels: the part of its rectangle that lies on the logical screen,
    // transparent where the frame is. Null when none of the rectangle does.
    QImage picture;
    QPoint at;                                     // where picture goes on the surface
    int width = 0, height = 0, left = 0, top = 0;  // from the image descriptor
    int delay = -1;    // hundredths of a second; -1 without a graphic control extension
    int disposal = 0;  // 0 to 7; 0 without a graphic control extension

    QRect Rect() const { return {left, top, width, height}; }
};

struct TLoadedPicture {
    bool isGif = false;  // the data started with "GIF87a" or "GIF89a"
    QSize size;          // a GIF's logical screen, or the decoded picture's pixel size
    QImage still;        // the picture decoded whole; null when it was cut into frames
    std::vector<TGifFrame> frames;
};

// Qt's reader decodes each frame stream onto an image of the whole logical screen. Once the
// frames decoded so far have taken this many bytes of such images, the rest are left out, as
// if the file ended there. This bounds both the memory the frames keep and the time a load
// takes: without it a small file of many frames on a large screen could take seconds and
// gigabytes. A 468 x 60 banner may still have over four thousand frames.
constexpr std::size_t kDecodeBudgetBytes = std::size_t{512} << 20;

// None when nothing could be decoded: no frame, a failed decode of the whole picture, no
// frame of several that decodes, or an empty logical screen (no surface could show it).
// Frames that do not decode, among them those shown by a plain text extension (which Qt's
// reader does not draw), are dropped.
std::optional<TLoadedPicture> LoadPicture(const std::uint8_t* data, int size,
                                          std::size_t decodeBudgetBytes = kDecodeBudgetBytes);

}  // namespace kw

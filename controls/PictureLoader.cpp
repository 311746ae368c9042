// SPDX-License-Identifier: MIT
#include "controls/PictureLoader.h"

#include "controls/GifWalker.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>

namespace kw {
namespace {

// The first picture in the bytes, by whichever of Qt's readers recognises them; null when
// none does or the data is broken.
QImage Decode(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        return {};
    QImageReader reader(&buffer);
    return reader.read();
}

std::optional<TLoadedPicture> DecodeWhole(const std::uint8_t* data, int size,
                                          TLoadedPicture picture)
{
    picture.still = Decode(data, static_cast<std::size_t>(size));
    if (picture.still.isNull())
        return std::nullopt;
    if (!picture.isGif)
        picture.size = picture.still.size();
    return picture;
}

// Qt's GIF reader draws a frame onto an image of the whole logical screen; the control
// keeps only the frame's own rectangle, so drawing it never touches the rest.
std::optional<TGifFrame> DecodeFrame(const std::vector<std::uint8_t>& stream, std::size_t length,
                                     TGifFrame frame)
{
    const QImage screen = Decode(stream.data(), length);
    if (screen.isNull())
        return std::nullopt;
    const QRect area = frame.Rect().intersected(screen.rect());
    // An empty rectangle must not reach copy(), which copies the whole image for a null one.
    if (!area.isEmpty())
        frame.picture = screen.copy(area);
    frame.at = area.topLeft();
    return frame;
}

}  // namespace

std::optional<TLoadedPicture> LoadPicture(const std::uint8_t* data, int size,
                                          std::size_t decodeBudgetBytes)
{
    if (data == nullptr || size <= 0)
        return std::nullopt;
    TLoadedPicture picture;
    CGifWalker walker;
    if (!walker.AttachData(data, size))
        return DecodeWhole(data, size, std::move(picture));

    picture.isGif = true;
    picture.size = QSize(walker.ScreenWidth(), walker.ScreenHeight());
    if (picture.size.isEmpty())
        return std::nullopt;
    // Counting stops at two: only none, one or more matter.
    if (!walker.SkipFrame())
        return std::nullopt;
    if (!walker.SkipFrame())
        return DecodeWhole(data, size, std::move(picture));

    walker.RewindToFirstBlock();
    // Every frame decodes to 32-bit pixels of the whole screen.
    const std::size_t decodedBytes = std::size_t{4} *
                                     static_cast<std::size_t>(picture.size.width()) *
                                     static_cast<std::size_t>(picture.size.height());
    std::size_t budgetLeft = decodeBudgetBytes;
    while (decodedBytes <= budgetLeft) {
        budgetLeft -= decodedBytes;
        std::size_t length = 0;
        TGifFrame frame;
        const auto stream = walker.ExtractFrame(length, frame.delay, frame.width, frame.height,
                                                frame.left, frame.top, frame.disposal);
        if (!stream)
            break;
        if (auto decoded = DecodeFrame(*stream, length, std::move(frame)))
            picture.frames.push_back(std::move(*decoded));
    }
    if (picture.frames.empty())
        return std::nullopt;
    return picture;
}

}  // namespace kw

// SPDX-License-Identifier: MIT
#pragma once
// The program's resources: the string table (registered once at start by the program),
// and icons, bitmaps, the cursor and raw data compiled in through the Qt resource system
// under :/res/.

#include <QByteArray>
#include <QCursor>
#include <QIcon>
#include <QImage>
#include <QString>
#include <span>

namespace kw {

struct TStringResource {
    int id;
    const char16_t* text;
    const char* note = nullptr;  // for a translator: what the placeholders stand for
};

void RegisterStringTable(std::span<const TStringResource> table);
// The string's text, or empty when the table has no such string.
QString LoadStringResource(int id);

// Icon <id>: every size found under :/res/icon-<id>-<size>.png.
QIcon LoadIconResource(int id);
// Bitmap <id> from :/res/bitmap-<id>.bmp; a null image when missing.
QImage LoadBitmapResource(int id);
// Cursor <id> from :/res/cursor-<id>.png, its hot spot read from the picture's text entries
// HotspotX and HotspotY; the arrow when missing.
QCursor LoadCursorResource(int id);
// The bytes of resource <id> of a custom type (such as "GIF"), from :/res/<type>/<id>;
// empty when there is no such resource.
QByteArray LoadRawResource(int id, const QString& type);

}  // namespace kw

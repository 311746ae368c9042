// SPDX-License-Identifier: MIT
#include "platform/ui/Resources.h"

#include "platform/core/Translation.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QPixmap>

namespace kw {
namespace {
// Finds resources by number: strings in a registered table, the others in files under :/res. Table
// holds the one span that RegisterStringTable replaces and LoadStringResource reads, so strings
// are empty until a table is registered. The span does not own its entries, which must outlive
// every lookup.
std::span<const TStringResource>& Table()
{
    static std::span<const TStringResource> table;
    return table;
}
}  // namespace

void RegisterStringTable(std::span<const TStringResource> table)
{
    Table() = table;
}

namespace {

// Reads a resource image of a known format. Qt would otherwise ask every image plugin whether
// it reads the file, loading each of them (and their libraries) into start-up.
QImage ReadImage(const QString& path, const char* format)
{
    QImageReader reader(path, format);
    // With detection on, the given format would only be tried first.
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

}  // namespace

QString LoadStringResource(int id)
{
    // The first entry with the number wins.
    for (const TStringResource& entry : Table())
        if (entry.id == id)
            return Translate("StringTable", entry.text);
    return {};
}

QIcon LoadIconResource(int id)
{
    QIcon icon;
    // The closing hyphen keeps numbers apart: icon 1 takes icon-1-16.png but not icon-12-16.png.
    const QString prefix = QStringLiteral("icon-%1-").arg(id);
    const QDir dir(QStringLiteral(":/res"));
    for (const QString& name : dir.entryList({prefix + QStringLiteral("*.png")}, QDir::Files))
        icon.addPixmap(QPixmap::fromImage(ReadImage(dir.filePath(name), "png")));
    return icon;
}

QImage LoadBitmapResource(int id)
{
    return ReadImage(QStringLiteral(":/res/bitmap-%1.bmp").arg(id), "bmp");
}

QCursor LoadCursorResource(int id)
{
    const QImage image = ReadImage(QStringLiteral(":/res/cursor-%1.png").arg(id), "png");
    if (image.isNull())
        return QCursor(Qt::ArrowCursor);
    // A missing or unreadable entry converts to 0, which puts the hot spot at that edge of the
    // picture.
    return QCursor(QPixmap::fromImage(image), image.text(QStringLiteral("HotspotX")).toInt(),
                   image.text(QStringLiteral("HotspotY")).toInt());
}

QByteArray LoadRawResource(int id, const QString& type)
{
    QFile file(QStringLiteral(":/res/%1/%2").arg(type).arg(id));
    // An empty file gives the same result as a missing one.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

}  // namespace kw

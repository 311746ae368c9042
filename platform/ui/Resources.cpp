// SPDX-License-Identifier: MIT
#include "platform/ui/Resources.h"

#include <QDir>
#include <QFile>

namespace kw {
namespace {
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

QString LoadStringResource(int id)
{
    for (const TStringResource& entry : Table())
        if (entry.id == id)
            return QString::fromUtf16(entry.text);
    return {};
}

QIcon LoadIconResource(int id)
{
    QIcon icon;
    const QString prefix = QStringLiteral("icon-%1-").arg(id);
    const QDir dir(QStringLiteral(":/res"));
    for (const QString& name : dir.entryList({prefix + QStringLiteral("*.png")}, QDir::Files)) {
        // The size is in the name, so each rendering is decoded only when it is drawn; without
        // it Qt decodes every one at once, which start-up would wait for.
        bool known = false;
        const int side = name.mid(prefix.size()).chopped(4).toInt(&known);
        icon.addFile(dir.filePath(name), known ? QSize(side, side) : QSize());
    }
    return icon;
}

QImage LoadBitmapResource(int id)
{
    return QImage(QStringLiteral(":/res/bitmap-%1.bmp").arg(id));
}

}  // namespace kw

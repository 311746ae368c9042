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
    for (const QString& name : dir.entryList({prefix + QStringLiteral("*.png")}, QDir::Files))
        icon.addFile(dir.filePath(name));
    return icon;
}

QImage LoadBitmapResource(int id)
{
    return QImage(QStringLiteral(":/res/bitmap-%1.bmp").arg(id));
}

QByteArray LoadRawResource(int id, const QString& type)
{
    QFile file(QStringLiteral(":/res/%1/%2").arg(type).arg(id));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

}  // namespace kw

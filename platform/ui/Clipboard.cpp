// SPDX-License-Identifier: MIT
#include "platform/ui/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace kw {

void SetClipboardText(const QString& text)
{
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(text, QClipboard::Clipboard);
}

}  // namespace kw

// SPDX-License-Identifier: MIT
// Black on white: the dialogs draw their own colours rather than the desktop theme's.
#include "platform/ui/Dialog.h"

#include <QPalette>

namespace kw {
namespace {
const QColor kGreyedText(0x6D, 0x6D, 0x6D);
const QColor kGreyedFace(0xD8, 0xD8, 0xD8);  // a disabled slider's thumb
}  // namespace

void CDialog::SetBlackOnWhite()
{
    QDialog* window = Window();
    if (!window)
        return;
    QPalette palette = window->palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button})
            palette.setColor(group, role, Qt::white);
        for (const QPalette::ColorRole role :
             {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            palette.setColor(group, role, Qt::black);
    }
    // A disabled control keeps the white background but greys its text and a slider's thumb,
    // so that its state shows.
    palette.setColor(QPalette::Disabled, QPalette::Window, Qt::white);
    palette.setColor(QPalette::Disabled, QPalette::Base, Qt::white);
    palette.setColor(QPalette::Disabled, QPalette::Button, kGreyedFace);
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, kGreyedText);
    window->setPalette(palette);
    window->setAutoFillBackground(true);
}

}  // namespace kw

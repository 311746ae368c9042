// SPDX-License-Identifier: MIT
// Black on white: the dialogs draw their own colours rather than the desktop theme's, except
// for disabled controls, which look as the desktop draws them.
#include "platform/ui/Dialog.h"

#include <QApplication>
#include <QPalette>

namespace kw {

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
    // A disabled control takes the desktop's disabled colours, so that an empty disabled box
    // differs from an enabled one as it does elsewhere on the desktop. The dialog's free area
    // stays white behind it.
    const QPalette desktop = QApplication::palette();
    for (const QPalette::ColorRole role :
         {QPalette::Base, QPalette::Button, QPalette::Light, QPalette::Midlight, QPalette::Mid,
          QPalette::Dark, QPalette::Shadow, QPalette::WindowText, QPalette::Text,
          QPalette::ButtonText})
        palette.setBrush(QPalette::Disabled, role, desktop.brush(QPalette::Disabled, role));
    palette.setColor(QPalette::Disabled, QPalette::Window, Qt::white);
    window->setPalette(palette);
    window->setAutoFillBackground(true);
}

}  // namespace kw

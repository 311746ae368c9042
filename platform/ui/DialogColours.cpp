// SPDX-License-Identifier: MIT
// Black on white: the dialogs draw their own colours rather than the desktop theme's.
#include "platform/ui/Dialog.h"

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
    palette.setColor(QPalette::Disabled, QPalette::Window, Qt::white);
    palette.setColor(QPalette::Disabled, QPalette::Base, Qt::white);
    palette.setColor(QPalette::Disabled, QPalette::Button, Qt::white);
    window->setPalette(palette);
    window->setAutoFillBackground(true);
}

}  // namespace kw

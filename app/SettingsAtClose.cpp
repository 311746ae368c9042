// SPDX-License-Identifier: MIT
#include "app/SettingsAtClose.h"

#include "app/FileErrorText.h"
#include "res/ResourceIds.h"

#include "platform/core/AppProfile.h"
#include "platform/ui/Resources.h"
#include "platform/ui/Shell.h"
#include "settings/Settings.h"

#include <QCoreApplication>

namespace kw {

bool SaveSettingsAtClose(CSettings& settings, CAppProfile& profile)
{
    if (settings.Save(profile) || settings.Save(profile))
        return true;
    for (;;) {
        // Without a cause the store is a damaged one (a FIFO or a folder where the file belongs),
        // which the window reads as the defaults and leaves as it is, as it always did.
        if (!profile.WriteError())
            return false;
        const TFileError error = *profile.WriteError();
        const QString text = LoadStringResource(IDS_SETTINGS_NOT_STORED).arg(FileErrorText(error));
        // The window is gone: the box stands on its own.
        if (Shell().MessageBox(nullptr, text, QCoreApplication::applicationName(),
                               MB_OKCANCEL | MB_ICONEXCLAMATION) != IDOK)
            return false;
        if (settings.Save(profile))
            return true;
    }
}

}  // namespace kw

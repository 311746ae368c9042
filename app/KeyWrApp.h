// SPDX-License-Identifier: MIT
#pragma once
#include "platform/ui/WinApp.h"
#include "settings/KeyWrSettings.h"

namespace kw {

// The application: loads the settings, runs the main dialog, stores the settings.
class CKeyWrApp : public CWinApp {
public:
    bool InitInstance() override;
};

extern CKeyWrApp theApp;
extern CKeyWrSettings theSettings;

}  // namespace kw

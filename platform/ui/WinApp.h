// SPDX-License-Identifier: MIT
#pragma once
#include "platform/core/AppProfile.h"

#include <QString>

namespace kw {

class CDialog;

// The application object: owns the profile and knows its main window. The program derives
// from it and does all its work in InitInstance.
class CWinApp {
public:
    CWinApp();
    virtual ~CWinApp();
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;

    virtual bool InitInstance() = 0;
    // Runs InitInstance; the program ends when it returns false, as it always does here.
    int Run();

    // Puts the profile at <config folder>/<company>/<application name>.ini.
    void SetRegistryKey(const QString& company);
    // The profile; before SetRegistryKey one that reads defaults and cannot be written.
    CAppProfile& Profile() { return m_Profile; }

    CDialog* m_pMainWnd = nullptr;

private:
    CAppProfile m_Profile;
};

CWinApp* AfxGetApp();

// Call before the QApplication exists. Dialogs are laid out in whole pixels from their font, as
// on the desktop they were drawn for: a screen of 120 or 144 dots per inch gets larger fonts and
// one device pixel per pixel, not a fractional scale of the whole window, whose rounding drops
// the borders at the right and bottom edges.
void PrepareDisplayScaling();
// Hosting of embedded controls: nothing to switch on with Qt, kept for the start-up order.
inline void AfxEnableControlContainer() {}

}  // namespace kw

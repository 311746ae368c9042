// SPDX-License-Identifier: MIT
#include "platform/ui/WinApp.h"

#include <QGuiApplication>

namespace kw {
namespace {
// Keeps the latest application object constructed where AfxGetApp can find it, null when there is
// none.
CWinApp* g_app = nullptr;
}  // namespace

CWinApp::CWinApp()
{
    g_app = this;
}

CWinApp::~CWinApp()
{
    // A later object may have taken the place, and its entry must survive this one's end.
    if (g_app == this)
        g_app = nullptr;
}

CWinApp* AfxGetApp()
{
    return g_app;
}

void PrepareDisplayScaling()
{
    // Rounds a scale down unless its fraction is at least three quarters: 144 dots per inch, 1.5
    // times 96, gives 1, while 1.75 gives 2.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::RoundPreferFloor);
}

int CWinApp::Run()
{
    // The result is 1 for true and 0 for false.
    return InitInstance() ? 1 : 0;
}

void CWinApp::SetRegistryKey(const QString& company)
{
    m_Profile.SetRegistryKey(company);
}

}  // namespace kw

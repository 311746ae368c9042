// SPDX-License-Identifier: MIT
// The main dialog's banner: a link to the maker's page, with its tool tip. The banner reads and
// records BannerClicked through the settings, which the controls layer never sees.
#include "app/KeyWrApp.h"
#include "app/KeyWrDlg.h"
#include "res/ResourceIds.h"
#include "res/Resources.h"

#include "controls/Banner.h"

namespace kw {

void CKeyWrDlg::SetUpBanner()
{
    m_Banner->SetLinkCursor(LoadCursorResource(IDC_HAND_CURSOR));
    m_Banner->SetTarget(QString::fromUtf16(res::kMakerSite) +
                        QStringLiteral("/keywr.html?source=keywr20"));
    m_Banner->SetBannerClickedReader([] { return theSettings.ReadBannerClicked(); });
    m_Banner->SetClickedHandler([] { theSettings.SetBannerClicked(); });
    m_Banner->LoadResourceImage(IDR_BANNER_GIF, QStringLiteral("GIF"));
    m_Banner->Start();
    m_Banner->setToolTip(QStringLiteral("Visit Keywright's Homepage. Click Here!"));
}

}  // namespace kw

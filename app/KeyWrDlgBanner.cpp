// SPDX-License-Identifier: MIT
// The main dialog's banner: a link to the maker's page, with its tool tip. The banner reads and
// records BannerClicked through the settings, which the controls layer never sees.
#include "app/KeyWrApp.h"
#include "app/KeyWrDlg.h"

#include "dialogs/MakerSite.h"
#include "platform/core/Translation.h"

namespace kw {

void CKeyWrDlg::SetUpBanner()
{
    PointAtMakerSite(*m_Banner, u"/keywr.html?source=keywr20");
    m_Banner->SetBannerClickedReader([] { return theSettings.ReadBannerClicked(); });
    m_Banner->SetClickedHandler([] { theSettings.SetBannerClicked(); });
    PlayBannerPicture(*m_Banner);
    //: 1001 tool tip
    m_Banner->setToolTip(Translate("KeyWrDialog", "Visit Keywright's Homepage. Click Here!"));
}

}  // namespace kw

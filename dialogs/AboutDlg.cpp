// SPDX-License-Identifier: MIT
#include "dialogs/AboutDlg.h"

#include "res/ResourceIds.h"
#include "res/Resources.h"

#include "controls/StaticLink.h"
#include "dialogs/MakerSite.h"
#include "platform/ui/DataExchange.h"

namespace kw {

CAboutDlg::CAboutDlg(CDialog* parent) : CDialog(res::kAboutDialog, parent)
{
    RegisterControlClass(IDC_LINK, &CStaticLink::FromTemplate);
}

CAboutDlg::~CAboutDlg() = default;

void CAboutDlg::DoDataExchange(CDataExchange& dx)
{
    DDX_Control(dx, IDC_LINK, m_Link);
}

bool CAboutDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    PointAtMakerSite(*m_Link, u"/keywr.php?source=keywr126");
    return true;  // the focus goes to OK, the first control that takes it
}

}  // namespace kw

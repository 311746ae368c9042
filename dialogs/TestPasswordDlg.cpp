// SPDX-License-Identifier: MIT
#include "dialogs/TestPasswordDlg.h"

#include "res/ResourceIds.h"
#include "res/Resources.h"

#include "dialogs/MakerSite.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/PasswordChar.h"
#include "platform/ui/Shell.h"

#include <QLineEdit>
#include <algorithm>

namespace kw {

CTestPasswordDlg::CTestPasswordDlg(CDialog* parent) : CDialog(res::kTestPasswordDialog, parent)
{
    RegisterControlClass(IDC_BANNER, &CBanner::FromTemplate);
    WireMessageMap();
}

CTestPasswordDlg::~CTestPasswordDlg() = default;

// The colours are the dialog's palette rather than a binding; OK and Cancel reach OnOK and
// OnCancel through the dialog's own handling.
void CTestPasswordDlg::WireMessageMap()
{
    on(IDC_SHOW_PASSWORD, Notify::Clicked, &CTestPasswordDlg::OnShowPassword);
}

void CTestPasswordDlg::DoDataExchange(CDataExchange& dx)
{
    DDX_Control(dx, IDC_RETYPE_PASSWORD, m_RetypeBox);
    DDX_Control(dx, IDC_BANNER, m_Banner);
    DDX_Check(dx, IDC_SHOW_PASSWORD, ShowPassword);
    DDX_Text(dx, IDC_NEW_PASSWORD, m_Password);
}

bool CTestPasswordDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    Window()->setWindowIcon(LoadIconResource(IDR_MAINFRAME));
    SetPasswordChar(*m_RetypeBox, u'*');
    SetBlackOnWhite();
    PointAtMakerSite(*m_Banner, u"/?source=keywr126");
    m_Banner->SetBannerClickedReader(m_ReadBannerClicked);
    m_Banner->SetClickedHandler(m_OnBannerClicked);
    UpdateData(true);
    ApplyMask();
    PlayBannerPicture(*m_Banner);
    m_RetypeBox->setFocus(Qt::OtherFocusReason);
    return false;  // the focus is set
}

void CTestPasswordDlg::OnShowPassword()
{
    UpdateData(true);
    ApplyMask();
}

void CTestPasswordDlg::ApplyMask()
{
    SetPasswordChar(*m_RetypeBox, ShowPassword ? u'\0' : u'*');
    m_RetypeBox->repaint();
}

void CTestPasswordDlg::OnOK()
{
    UpdateData(true);
    const QString attempt = m_RetypeBox->text();
    // Unit for unit: case counts, nothing is trimmed or normalised.
    if (attempt != m_Password) {
        Shell().MessageBox(Window(), LoadStringResource(IDS_INVALID_TEXT),
                           LoadStringResource(IDS_INVALID_CAPTION), MB_OK | MB_ICONERROR);
    } else {
        if (Shell().MessageBox(Window(), LoadStringResource(IDS_CORRECT_TEXT),
                               LoadStringResource(IDS_CORRECT_CAPTION),
                               MB_YESNO | MB_ICONQUESTION) == IDNO)
            CDialog::OnOK();
        m_RetypeBox->clear();
    }
    m_RetypeBox->setFocus(Qt::OtherFocusReason);
    // Selects the attempt after a wrong one, so typing replaces it; the box is empty otherwise.
    const auto length = std::min(attempt.size(), m_RetypeBox->text().size());
    m_RetypeBox->setSelection(0, static_cast<int>(length));
}

}  // namespace kw

// SPDX-License-Identifier: MIT
#include "dialogs/AboutDlg.h"

#include "res/ResourceIds.h"
#include "res/Resources.h"

#include "controls/StaticLink.h"
#include "platform/ui/DataExchange.h"

#include <QLabel>

namespace kw {

CAboutDlg::CAboutDlg(CDialog* parent) : CDialog(res::kAboutDialog, parent) {}

CAboutDlg::~CAboutDlg() = default;

QWidget* CAboutDlg::CreateControl(const TControlTemplate& control, QWidget* parent)
{
    if (control.id == IDC_LINK) {
        auto* link = new CStaticLink(parent);
        link->setText(QString::fromUtf16(control.text));
        return link;
    }
    if (control.kind == ControlKind::Icon) {
        // The program's icon, scaled to whatever size the dialog units give the control.
        auto* icon = new QLabel(parent);
        icon->setPixmap(LoadIconResource(IDR_MAINFRAME).pixmap(64));
        icon->setScaledContents(true);
        icon->setAttribute(Qt::WA_TransparentForMouseEvents);
        return icon;
    }
    return nullptr;
}

void CAboutDlg::DoDataExchange(CDataExchange& dx)
{
    DDX_Control(dx, IDC_LINK, m_Link);
}

bool CAboutDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_Link->SetLinkCursor(LoadCursorResource(IDC_HAND_CURSOR));
    m_Link->SetTarget(QString::fromUtf16(res::kMakerSite) +
                      QStringLiteral("/keywr.php?source=keywr126"));
    return true;  // the focus goes to OK, the first control that takes it
}

}  // namespace kw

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
        // The picture is drawn in initialisation, once the control has its size.
        m_Icon = new QLabel(parent);
        m_Icon->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_Icon->setAccessibleName(QStringLiteral("Keywright icon"));
        return m_Icon;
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
    // The program's icon from its rendering nearest the size the dialog units give the control.
    m_Icon->setPixmap(
        LoadIconResource(IDR_MAINFRAME).pixmap(m_Icon->size(), m_Icon->devicePixelRatioF()));
    m_Link->SetLinkCursor(LoadCursorResource(IDC_HAND_CURSOR));
    m_Link->SetTarget(QString::fromUtf16(res::kMakerSite) +
                      QStringLiteral("/keywr.php?source=keywr126"));
    return true;  // the focus goes to OK, the first control that takes it
}

}  // namespace kw

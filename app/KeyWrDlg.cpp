// SPDX-License-Identifier: MIT
#include "app/KeyWrDlg.h"

#include "app/GeneratorDlg.h"
#include "app/KeyWrApp.h"
#include "app/PasswordRows.h"
#include "app/StrengthTip.h"
#include "res/ResourceIds.h"
#include "res/Resources.h"

#include "controls/Banner.h"
#include "platform/core/Translation.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/SliderCtrl.h"
#include "platform/ui/SpinButtonCtrl.h"
#include "platform/ui/SystemMenu.h"

#include <QKeyEvent>

#include <variant>

namespace kw {
namespace {

// Each option value and the setting of the same name it loads from and stores to.
template <class T>
struct TOptionLink {
    // Pointers to members, so one entry serves for both loading and storing.
    T CKeyWrDlg::*Option;
    T CKeyWrSettings::*Setting;
};
using TAnyOptionLink = std::variant<TOptionLink<int>, TOptionLink<QString>>;

// The constructor walks this table to load the options and DestroyWindow walks it to store them.
// An option missing here is neither loaded nor stored; one that has a control also needs its line
// in DoDataExchange. ShowPassword has none there, so the exchange leaves its value alone.
const TAnyOptionLink kOptionLinks[] = {
    TOptionLink<int>{&CKeyWrDlg::ShowPassword, &CKeyWrSettings::ShowPassword},
    TOptionLink<int>{&CKeyWrDlg::DubiousChecked, &CKeyWrSettings::DubiousChecked},
    TOptionLink<int>{&CKeyWrDlg::LowerCaseChecked, &CKeyWrSettings::LowerCaseChecked},
    TOptionLink<int>{&CKeyWrDlg::NumeralsChecked, &CKeyWrSettings::NumeralsChecked},
    TOptionLink<int>{&CKeyWrDlg::OtherChecked, &CKeyWrSettings::OtherChecked},
    TOptionLink<int>{&CKeyWrDlg::PrononceChecked, &CKeyWrSettings::PrononceChecked},
    TOptionLink<int>{&CKeyWrDlg::SpecialChecked, &CKeyWrSettings::SpecialChecked},
    TOptionLink<int>{&CKeyWrDlg::UpperCaseChecked, &CKeyWrSettings::UpperCaseChecked},
    TOptionLink<int>{&CKeyWrDlg::LengthValue, &CKeyWrSettings::LengthValue},
    TOptionLink<QString>{&CKeyWrDlg::OtherStringsValue, &CKeyWrSettings::OtherStringsValue},
    TOptionLink<int>{&CKeyWrDlg::PrononceValue, &CKeyWrSettings::PrononceValue},
    TOptionLink<int>{&CKeyWrDlg::PasswordsQuantity, &CKeyWrSettings::PasswordsQuantity},
};

}  // namespace

CKeyWrDlg::CKeyWrDlg(CDialog* parent)
    : CDialog(res::kKeyWrDialog, parent)
    , m_hIcon(LoadIconResource(IDR_MAINFRAME))
    , m_HintBitmap(LoadBitmapResource(IDB_HINT_ARROW))
    , m_Rows(std::make_unique<CPasswordRows>(m_ImageList))
{
    // The generic lambda is compiled once for the int links and once for the QString links, so
    // each assignment is checked for matching types.
    for (const TAnyOptionLink& link : kOptionLinks)
        std::visit([this](auto l) { this->*l.Option = theSettings.*l.Setting; }, link);
    // Registered before DoDataExchange binds IDC_BANNER to m_Banner, which expects a CBanner.
    RegisterControlClass(IDC_BANNER, &CBanner::FromTemplate);
    WireMessageMap();
}

// Defined here because the header only declares CPasswordRows, and unique_ptr needs the complete
// type to delete it.
CKeyWrDlg::~CKeyWrDlg() = default;

// One line per entry of the message map, in its order. The system command, painting and the
// colours are virtual overrides and the palette rather than bindings.
void CKeyWrDlg::WireMessageMap()
{
    on(IDC_OTHER, Notify::Clicked, &CKeyWrDlg::OnOtherClicked);
    on(IDC_PRONONCE, Notify::Clicked, &CKeyWrDlg::OnPrononceClicked);
    on(IDC_LENGTH, Notify::KillFocus, &CKeyWrDlg::OnLengthKillFocus);
    on(IDC_CLOSE, Notify::Clicked, &CDialog::OnCancel);
    on(IDC_ABOUT, Notify::Clicked, &CKeyWrDlg::OnAbout);
    on(IDC_GENERATE, Notify::Clicked, &CKeyWrDlg::OnGenerate);
    on(IDC_CLEAR, Notify::Clicked, &CKeyWrDlg::OnClear);
    on(IDC_SAVE, Notify::Clicked, &CKeyWrDlg::OnSave);
    on(IDC_TEST, Notify::Clicked, &CKeyWrDlg::OnTest);
    on(IDC_PASSWORD_LIST, Notify::DoubleClick, &CKeyWrDlg::OnListDoubleClick);
    on(IDC_COPY, Notify::Clicked, &CKeyWrDlg::OnCopy);
    on(IDC_PASSWORD_LIST, Notify::Return, &CKeyWrDlg::OnListReturn);
    on(IDC_PASSWORD_LIST, Notify::RightClick, &CKeyWrDlg::OnListRightClick);
    onCommand(ID_COPY_COMMAND, &CKeyWrDlg::OnCopyCommand);
    on(IDC_QUANTITY, Notify::KillFocus, &CKeyWrDlg::OnQuantityKillFocus);
}

void CKeyWrDlg::DoDataExchange(CDataExchange& dx)
{
    // The control pointers are null until the first exchange, so nothing may use them before
    // CDialog::OnInitDialog has returned. The values below travel in the direction the exchange
    // object asks for: UpdateData(true) reads the controls into the members.
    DDX_Control(dx, IDC_QUANTITY_SPIN, m_QuantitySpin);
    DDX_Control(dx, IDC_BANNER, m_Banner);
    DDX_Control(dx, IDC_PRONONCE_SLIDER, m_PrononceSlider);
    DDX_Control(dx, IDC_PASSWORD_LIST, m_PasswordList);
    DDX_Control(dx, IDC_LENGTH_SPIN, m_LengthSpin);
    DDX_Check(dx, IDC_DUBIOUS, DubiousChecked);
    DDX_Check(dx, IDC_LOWERCASE, LowerCaseChecked);
    DDX_Check(dx, IDC_NUMERALS, NumeralsChecked);
    DDX_Check(dx, IDC_OTHER, OtherChecked);
    DDX_Check(dx, IDC_PRONONCE, PrononceChecked);
    DDX_Check(dx, IDC_SPECIAL, SpecialChecked);
    DDX_Check(dx, IDC_UPPERCASE, UpperCaseChecked);
    DDX_Text(dx, IDC_LENGTH, LengthValue);
    DDX_Text(dx, IDC_OTHER_SYMBOLS, OtherStringsValue);
    DDX_Slider(dx, IDC_PRONONCE_SLIDER, PrononceValue);
    DDX_Text(dx, IDC_QUANTITY, PasswordsQuantity);
}

bool CKeyWrDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // Tips show even while another window is active.
    Window()->setAttribute(Qt::WA_AlwaysShowToolTips);

    // Both entries depend on the About text: if that resource is empty, the generator entry is
    // left out as well.
    if (CSystemMenu* menu = GetSystemMenu()) {
        const QString about = LoadStringResource(IDS_ABOUTBOX);
        if (!about.isEmpty()) {
            menu->AppendSeparator();
            menu->AppendItem(IDM_GENERATOR, Translate("WindowMenu", "&Passwords for a Site..."));
            menu->AppendItem(IDM_ABOUTBOX, about);
        }
    }
    // Until this is set, PreTranslateMessage looks up no accelerators.
    m_AcceleratorsLoaded = true;
    Window()->setWindowIcon(m_hIcon);

    m_ImageList.Add(m_hIcon);  // the rows show image 0 of this list
    // The view does not take ownership of its model; m_Rows keeps it.
    m_PasswordList->setModel(m_Rows.get());
    m_PasswordList->SetPaintAfter([this](QPainter& painter) { PaintHint(painter); });

    // Ranges live in the controls; the handlers ask them each time.
    m_LengthSpin->SetRange(1, kMaxLength);
    // Three positions, 0 to 2. The range is set before the position, and the position before the
    // UpdateData below, which reads the slider back into PrononceValue. Were a stored 2 not yet on
    // the slider, that read would replace it, and DestroyWindow would store the wrong value.
    m_PrononceSlider->SetRange(0, 2, false);
    m_PrononceSlider->SetPos(theSettings.PrononceValue);
    m_QuantitySpin->SetRange32(1, kMaxQuantity);
    UpdateData(true);
    // The symbols box can be used only while its check box is ticked; the slider below follows the
    // Pronounceable box in the same way.
    GetDlgItem(IDC_OTHER_SYMBOLS)->setEnabled(OtherChecked != 0);
    UpdateData(true);
    m_PrononceSlider->setEnabled(PrononceChecked != 0);

    SetBlackOnWhite();
    AttachStrengthTip(*this);
    SetUpBanner();
    // No focus was set here, so the choice is left to the dialog; CGeneratorDlg returns false
    // because it sets its own.
    return true;
}

bool CKeyWrDlg::DestroyWindow()
{
    // Must come before the base call, while the controls still exist. The result is ignored, so a
    // box without a valid number does not keep the window open. This updates theSettings in memory
    // only; InitInstance saves them once DoModal has returned.
    UpdateData(true);
    for (const TAnyOptionLink& link : kOptionLinks)
        std::visit([this](auto l) { theSettings.*l.Setting = this->*l.Option; }, link);
    return CDialog::DestroyWindow();
}

bool CKeyWrDlg::PreTranslateMessage(QObject* target, QEvent* event)
{
    const QEvent::Type type = event->type();
    // Exactly these three event types are QKeyEvent objects, which is what makes the cast below
    // valid.
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride)
        return CDialog::PreTranslateMessage(target, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    // The release and the shortcut override of Escape are swallowed too, not just the press.
    if (key->key() == Qt::Key_Escape)
        return true;  // Escape never closes the main dialog
    // A key of the accelerator table gives its command and never reaches the focused control.
    if (const int command =
            m_AcceleratorsLoaded ? TranslateAccelerator(res::MainAccelerators(), *key) : 0) {
        // A command of 0 stands for no match, so only a key found in the table gets here.
        OnCommand(command);
        return true;
    }
    return CDialog::PreTranslateMessage(target, event);
}

void CKeyWrDlg::OnSysCommand(unsigned command)
{
    // The low four bits of a system command are reserved for the system and masked off before
    // comparing: 0x0013 becomes 0x0010. An identifier handled here must therefore have those bits
    // zero, or it would never match. The generator opens with this dialog as parent, so m_pMainWnd
    // stays as it is.
    if ((command & 0xFFF0u) == IDM_ABOUTBOX)
        OnAbout();
    else if ((command & 0xFFF0u) == IDM_GENERATOR)
        RunGeneratorDialog(this);
    else
        CDialog::OnSysCommand(command);
}

}  // namespace kw

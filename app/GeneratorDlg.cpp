// SPDX-License-Identifier: MIT
#include "app/GeneratorDlg.h"

#include "app/KeyWrApp.h"
#include "app/StrengthTip.h"
#include "res/ResourceIds.h"
#include "res/Resources.h"

#include "platform/core/KnownSitesFile.h"
#include "platform/core/Translation.h"
#include "platform/ui/ClipboardClearer.h"
#include "platform/ui/CloseRequests.h"
#include "platform/ui/ListCtrl.h"
#include "platform/ui/SpinButtonCtrl.h"
#include "settings/GeneratorSettings.h"

#include <QCompleter>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringListModel>

#include <algorithm>
#include <optional>

namespace kw {
namespace {

// A number box's value; empty, or beyond what it can mean, is 0.
int NumberIn(const CDialog& dialog, int id)
{
    // toInt gives 0 for text that is not wholly a number, so "12a" reads as 0, not 12. A missing
    // box reads as 0 too.
    const auto* box = dialog.control<QLineEdit>(id);
    return box ? box->text().toInt() : 0;
}

// Zero or less leaves the box empty, and NumberIn reads an empty box back as 0, so "not set"
// survives the round trip.
void SetNumber(const CDialog& dialog, int id, int value)
{
    if (auto* box = dialog.control<QLineEdit>(id))
        box->setText(value > 0 ? QString::number(value) : QString());
}

}  // namespace

// The options and known sites are still at their defaults here; RunGeneratorDialog fills them in
// before DoModal, and OnInitDialog then carries them into the controls.
CGeneratorDlg::CGeneratorDlg(CDialog* parent) : CDialog(res::kGeneratorDialog, parent)
{
    WireMessageMap();
}

CGeneratorDlg::~CGeneratorDlg() = default;

void CGeneratorDlg::WireMessageMap()
{
    on(IDC_GEN_GENERATE, Notify::Clicked, &CGeneratorDlg::OnGenerate);
    on(IDC_GEN_COPY, Notify::Clicked, &CGeneratorDlg::OnCopy);
    on(IDC_GEN_SAVE, Notify::Clicked, &CGeneratorDlg::OnSave);
}

bool CGeneratorDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    Window()->setWindowIcon(LoadIconResource(IDR_MAINFRAME));
    m_Site = control<QLineEdit>(IDC_GEN_SITE);
    m_Rules = control<QLabel>(IDC_GEN_RULES);
    m_Strength = control<QLabel>(IDC_GEN_STRENGTH);
    m_Status = control<QLabel>(IDC_GEN_STATUS);
    m_List = control<CListCtrl>(IDC_GEN_LIST);
    for (QLabel* label : {m_Rules, m_Strength, m_Status})
        label->setWordWrap(true);

    QStringList domains;
    for (const auto& site : m_KnownSites.All())
        domains << QString::fromStdString(site.first);
    // The completer is a child of the site field and is deleted with it.
    auto* completer = new QCompleter(domains, m_Site);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    m_Site->setCompleter(completer);

    // The length may go down to 0, which leaves the choice to the rules; the quantity starts at 1.
    control<CSpinButtonCtrl>(IDC_GEN_LENGTH_SPIN)->SetRange(0, kMaxLength);
    control<CSpinButtonCtrl>(IDC_GEN_QUANTITY_SPIN)->SetRange32(1, kMaxQuantity);
    // The boxes are filled before textChanged is connected below. Otherwise the first setText
    // would run Replan, whose ReadOptions would read the boxes still empty: a stored length of 16
    // would become 0 before it was ever shown.
    m_Site->setText(SiteText);
    SetNumber(*this, IDC_GEN_LENGTH, LengthValue);
    SetNumber(*this, IDC_GEN_BITS, TargetBits);
    SetNumber(*this, IDC_GEN_QUANTITY, std::clamp(PasswordsQuantity, 1, kMaxQuantity));
    control<QLineEdit>(IDC_GEN_CLEAR_SECONDS)->setText(QString::number(std::max(ClearSeconds, 0)));

    m_Rows = new QStringListModel(this);
    m_List->setModel(m_Rows);
    m_Clearer = new CClipboardClearer(this);
    connect(m_Clearer, &CClipboardClearer::Cleared, this, &CGeneratorDlg::OnCleared);
    // Only these three boxes feed the plan. The quantity and the seconds have no influence on it
    // and are picked up by the next ReadOptions.
    for (const int id : {IDC_GEN_SITE, IDC_GEN_LENGTH, IDC_GEN_BITS})
        connect(control<QLineEdit>(id), &QLineEdit::textChanged, this, &CGeneratorDlg::Replan);
    // No signal was connected while the boxes were filled, so the first plan has to be asked for.
    Replan();
    SetBlackOnWhite();
    m_Site->setFocus(Qt::OtherFocusReason);
    return false;  // the focus is set
}

// The controls are only read, not corrected: an empty quantity box counts as 1 and still looks
// empty. The clamp also bounds the loop in OnGenerate, which runs on PasswordsQuantity.
void CGeneratorDlg::ReadOptions()
{
    SiteText = m_Site->text();
    LengthValue = NumberIn(*this, IDC_GEN_LENGTH);
    TargetBits = NumberIn(*this, IDC_GEN_BITS);
    PasswordsQuantity = std::clamp(NumberIn(*this, IDC_GEN_QUANTITY), 1, kMaxQuantity);
    ClearSeconds = NumberIn(*this, IDC_GEN_CLEAR_SECONDS);
}

// Runs on each edit of the site, length or bits, and once more at the start of OnGenerate, so that
// passwords are drawn from what the boxes say at that moment.
void CGeneratorDlg::Replan()
{
    ReadOptions();
    m_Plan = PlanSitePassword(SiteText, m_KnownSites, LengthValue, TargetBits);
    QString rules = m_Plan.Description;
    if (!m_Plan.SiteDomain.isEmpty())
        rules = m_Plan.SiteDomain + QStringLiteral(": ") + rules;
    if (!m_Plan.Problem.isEmpty())
        rules = rules.isEmpty() ? m_Plan.Problem : rules + u'\n' + m_Plan.Problem;
    if (SiteText.trimmed().isEmpty() && !m_KnownSitesProblems.isEmpty())
        rules += u'\n' + m_KnownSitesProblems.join(u'\n');
    m_Rules->setText(rules);
    // A null Draw means the plan cannot make passwords: the strength is cleared and Generate is
    // disabled below.
    if (m_Plan.Draw) {
        //: %1 the length the passwords have, %2 their strength
        m_Strength->setText(Translate("GeneratorDialog", "Length %1. %2")
                                .arg(m_Plan.Draw->Length())
                                .arg(DescribeStrengthForUser(m_Plan.Draw->Strength())));
    } else {
        m_Strength->clear();
    }
    // With the length left to the rules, the length they lead to appears as a placeholder. A
    // placeholder is not the box's text, so NumberIn still reads 0 and the number does not turn
    // into the user's own choice.
    control<QLineEdit>(IDC_GEN_LENGTH)
        ->setPlaceholderText(
            m_Plan.Draw && LengthValue == 0 ? QString::number(m_Plan.Draw->Length()) : QString());
    GetDlgItem(IDC_GEN_GENERATE)->setEnabled(m_Plan.Draw != nullptr);
}

QStringList CGeneratorDlg::Passwords() const
{
    // The model is created in OnInitDialog; before that the list is empty.
    return m_Rows ? m_Rows->stringList() : QStringList();
}

void CGeneratorDlg::OnCleared()
{
    m_Status->setText(Translate("GeneratorDialog", "The clipboard was cleared."));
}

bool CGeneratorDlg::DestroyWindow()
{
    // The controls are read while they still exist; RunGeneratorDialog takes the values from the
    // members after DoModal.
    ReadOptions();
    // Closing ends the life of a copied password, as OnCopy's status line promises when no seconds
    // are set. The pointer is null if initialisation never got that far.
    if (m_Clearer)
        m_Clearer->Clear();
    return CDialog::DestroyWindow();
}

void RunGeneratorDialog(CDialog* parent)
{
    // The options are loaded, edited in the dialog's own members and saved whatever way the window
    // was closed, since the result of DoModal is not looked at.
    CGeneratorSettings settings;
    settings.Load(theApp.Profile());
    CGeneratorDlg dialog(parent);
    TKnownSitesLoad sites =
        LoadKnownSites(ShippedKnownSitesPath(), UserKnownSitesPath(theApp.Profile().FileName()));
    // Needed before DoModal, because OnInitDialog builds the completer and the first plan from
    // these.
    dialog.m_KnownSites = std::move(sites.Sites);
    dialog.m_KnownSitesProblems = std::move(sites.Problems);
    dialog.SiteText = settings.SiteText;
    dialog.LengthValue = settings.LengthValue;
    dialog.TargetBits = settings.TargetBits;
    dialog.PasswordsQuantity = settings.PasswordsQuantity;
    dialog.ClearSeconds = settings.ClearSeconds;
    // Opened on its own, it is the application's main window: its boxes belong to it, and a
    // termination signal or the session's end closes it as its close box does.
    std::optional<CCloseRequests> closeRequests;
    // closeRequests is declared after the dialog and so destroyed before it, which matters because
    // its handler holds a reference to the dialog.
    if (!parent) {
        theApp.m_pMainWnd = &dialog;
        closeRequests.emplace([&dialog] { CloseAsCloseBox(dialog.Window()); });
    }
    dialog.DoModal();
    // The dialog is a local object, so the application must not keep its address after this
    // function returns.
    if (!parent)
        theApp.m_pMainWnd = nullptr;
    settings.SiteText = dialog.SiteText;
    settings.LengthValue = dialog.LengthValue;
    settings.TargetBits = dialog.TargetBits;
    settings.PasswordsQuantity = dialog.PasswordsQuantity;
    settings.ClearSeconds = dialog.ClearSeconds;
    settings.Save(theApp.Profile());
}

}  // namespace kw

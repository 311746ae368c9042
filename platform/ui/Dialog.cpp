// SPDX-License-Identifier: MIT
#include "platform/ui/Dialog.h"

#include "platform/core/Translation.h"
#include "platform/ui/Accessibility.h"
#include "platform/ui/ControlEvents.h"
#include "platform/ui/ControlFactory.h"
#include "platform/ui/CopyPlacement.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/FocusStyle.h"
#include "platform/ui/ModalLoop.h"
#include "platform/ui/Shell.h"
#include "platform/ui/SpinButtonCtrl.h"
#include "platform/ui/SystemMenu.h"
#include "platform/ui/TextRoom.h"
#include "platform/ui/ToolTipCursor.h"
#include "platform/ui/WinApp.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScreen>
#include <QShowEvent>
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace kw {

namespace {

std::map<const QWidget*, CDialog*>& LiveDialogs()
{
    static std::map<const QWidget*, CDialog*> dialogs;
    return dialogs;
}

// Hands each key event to the dialog its target belongs to before the target sees it, so a
// dialog can consume keys whatever control has the focus.
class CPreTranslateFilter final : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
            break;
        default:
            return false;
        }
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget)
            return false;
        CDialog* dialog = CDialog::FromWidget(widget);
        return dialog && dialog->PreTranslateMessage(watched, event);
    }
};

void InstallPreTranslateFilter()
{
    static CPreTranslateFilter* filter = nullptr;
    if (!filter && qApp) {
        filter = new CPreTranslateFilter;
        filter->setParent(qApp);
        qApp->installEventFilter(filter);
    }
}

}  // namespace

// The window of a dialog: routes the platform's closing and the free-area right click.
class CDialogWindow final : public QDialog {
public:
    CDialogWindow(CDialog& owner, QWidget* parent) : QDialog(parent), m_Owner(owner) {}

    // Escape and the close box arrive here; the dialog decides what cancelling means.
    void reject() override { m_Owner.OnCancel(); }

protected:
    void showEvent(QShowEvent* event) override
    {
        QDialog::showEvent(event);
        // QDialog centres a window of its own on the screen, where the window manager leaves
        // it: a second copy of the program started meanwhile opens one step lower and to the
        // right, as far as the screen allows, rather than exactly over the first.
        if (parentWidget() || event->spontaneous())
            return;
        PlaceAmongCopies(*this, m_Slot);
    }

    void contextMenuEvent(QContextMenuEvent* event) override
    {
        if (CSystemMenu* menu = m_Owner.GetSystemMenu())
            menu->Menu().popup(event->globalPos());
    }

private:
    CDialog& m_Owner;
    std::optional<CInstanceSlot> m_Slot;
};

CDialog::CDialog(const TDialogTemplate& tpl, CDialog* parent)
    : m_Template(tpl)
    , m_Parent(parent)
    , m_ControlEvents(std::make_unique<CControlEvents>(CControlEvents::TSink{
          [this](const TNotify& notify) { return Dispatch(notify, nullptr); },
          [this](const TNotify& notify) { KillFocusByMouse(notify); },
          [this] {
              if (m_PendingKillFocus)
                  QMetaObject::invokeMethod(this, &CDialog::FlushKillFocus, Qt::QueuedConnection);
          }}))
{}

CDialog::~CDialog()
{
    if (m_Window)
        CDialog::DestroyWindow();
}

CDialog* CDialog::FromWidget(const QWidget* widget)
{
    if (!widget)
        return nullptr;
    const auto found = LiveDialogs().find(widget->window());
    return found == LiveDialogs().end() ? nullptr : found->second;
}

QDialog* CDialog::Window() const
{
    return m_Window.get();
}

QWidget* CDialog::GetDlgItem(int id) const
{
    const auto found = m_Controls.find(id);
    return found == m_Controls.end() ? nullptr : found->second.data();
}

QWidget* CDialog::OwnerWindow() const
{
    if (m_Parent && m_Parent->Window())
        return m_Parent->Window();
    // Without a parent the main window owns the dialog, unless this is the main window.
    if (CWinApp* app = AfxGetApp(); app && app->m_pMainWnd && app->m_pMainWnd != this)
        return app->m_pMainWnd->Window();
    return nullptr;
}

bool CDialog::Create()
{
    if (m_Window)
        return true;
    InstallPreTranslateFilter();
    InstallFocusStyle();
    InstallToolTipCursor();
    m_Window = std::make_unique<CDialogWindow>(*this, OwnerWindow());
    Qt::WindowFlags flags =
        Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    if (m_Template.systemMenu)
        flags |= Qt::WindowSystemMenuHint;
    if (m_Template.minimizeBox)
        flags |= Qt::WindowMinimizeButtonHint;
    m_Window->setWindowFlags(flags);
    m_Window->setWindowTitle(Translate(m_Template.textContext, m_Template.caption));

    m_Window->setFont(DialogFont());
    m_Units.emplace(m_Window->font());

    BuildControls();
    PlaceControls();
    WidenToFitTexts();
    m_Window->setFixedSize(m_Units->ToPixelsX(m_Template.w), m_Units->ToPixelsY(m_Template.h));
    m_Window->setSizeGripEnabled(false);

    if (m_Template.systemMenu) {
        m_SystemMenu = std::make_unique<CSystemMenu>(
            m_Window.get(), [this](unsigned command) { OnSysCommand(command); });
        if (m_Template.minimizeBox) {
            //: window menu item
            m_SystemMenu->AppendItem(SC_MINIMIZE, Translate("WindowMenu", "Mi&nimize"));
        }
        //: window menu item; the shortcut stays after the tab
        m_SystemMenu->AppendItem(SC_CLOSE, Translate("WindowMenu", "&Close\tAlt+F4"));
    }
    LiveDialogs()[m_Window.get()] = this;

    if (OnInitDialog())
        FocusFirstTabStop();
    return true;
}

QFont CDialog::DialogFont() const
{
    QFont font(QString::fromUtf16(m_Template.fontFamily));
    qreal points = m_Template.fontPointSize;
    if (m_FontDpi > 0) {
        // Fonts are drawn at the logical dots per inch of the screen; scale the size so that
        // the text takes the pixels it would take at the asked ones.
        const QScreen* screen = QGuiApplication::primaryScreen();
        const qreal screenDpi = screen ? screen->logicalDotsPerInchY() : 96.0;
        points = points * m_FontDpi / screenDpi;
    }
    font.setPointSizeF(points);
    return font;
}

void CDialog::BuildControls()
{
    QWidget* previous = nullptr;
    for (const TControlTemplate& entry : m_Template.controls) {
        const auto own = m_ControlClasses.find(entry.id);
        QWidget* widget =
            own != m_ControlClasses.end()
                ? own->second(entry, m_Window.get())
                : CreateStandardControl(entry, m_Window.get(), m_Template.textContext);
        if (auto* spin = qobject_cast<CSpinButtonCtrl*>(widget))
            spin->SetBuddy(qobject_cast<QLineEdit*>(previous));
        if (entry.id != -1) {
            widget->setObjectName(QStringLiteral("id%1").arg(entry.id));
            m_Controls[entry.id] = widget;
            m_ControlEvents->Watch(entry.id, entry.kind, widget);
        }
        widget->show();
        m_Placed.emplace_back(&entry, widget);
        previous = widget;
    }
    std::vector<QWidget*> widgets;
    for (const auto& placed : m_Placed)
        widgets.push_back(placed.second);
    ApplyAccessibleTexts(m_Template, widgets);
}

// Every control at its template rectangle; a spin then takes its place beside its buddy.
// A slider draws its groove from edge to edge, where a trackbar's channel stops short of its
// ends by about the thumb's half width: it sits two horizontal units in from each end, so that
// the labels at its ends stay clear of it.
void CDialog::PlaceControls()
{
    for (const auto& [entry, widget] : m_Placed) {
        QRect rect = m_Units->ToPixels(entry->x, entry->y, entry->w, entry->h);
        if (entry->kind == ControlKind::Trackbar) {
            const int inset = m_Units->ToPixelsX(2);
            if (rect.width() > 4 * inset)
                rect.adjust(inset, 0, -inset, 0);
        }
        widget->setGeometry(rect);
    }
    for (const auto& placed : m_Placed)
        if (auto* spin = qobject_cast<CSpinButtonCtrl*>(placed.second))
            spin->AlignWithBuddy();
}

// The font that fontconfig picks for the template's face may need more room for some texts
// than the template gives at its average character width. No text may be cut, so the dialog
// grows wider as a whole, keeping every control's place relative to the others; each text
// keeps one horizontal unit clear after it, so that it never touches the control it labels.
void CDialog::WidenToFitTexts()
{
    for (int pass = 0; pass < 4; ++pass) {
        const int gap = static_cast<int>(std::ceil(m_Units->BaseX() / 4));
        qreal factor = 1;
        for (const auto& [entry, widget] : m_Placed) {
            const int width = widget->width();
            if (const int lacking = TextShortfall(*widget, gap); lacking > 0 && width > 0)
                factor = std::max(factor, static_cast<qreal>(width + lacking) / width);
        }
        if (factor <= 1)
            return;
        m_Units->Widen(factor);
        PlaceControls();
    }
}

// A box left by a mouse press hears of it at once, so that its value is held in range before
// the click does its work. But a read that fails would show its message while the button is
// held, and the box would take the release and lose the click (see ControlEvents.cpp): then
// the box hears of it once the click is over. When the click's own command has read the
// controls and failed, the user has had the message for this box already, and the held
// notification is dropped.
void CDialog::KillFocusByMouse(const TNotify& notify)
{
    if (ReadWouldSucceed()) {
        Dispatch(notify, nullptr);
        return;
    }
    m_PendingKillFocus = notify.id;
    m_FailedReadsAtDefer = m_FailedReads;
}

bool CDialog::ReadWouldSucceed()
{
    CDataExchange probe(*this, true, CDataExchange::Mode::Probe);
    ++m_ExchangeDepth;
    DoDataExchange(probe);
    --m_ExchangeDepth;
    return !probe.Failed();
}

void CDialog::FlushKillFocus()
{
    const int id = std::exchange(m_PendingKillFocus, 0);
    if (id && m_Window && m_FailedReads == m_FailedReadsAtDefer)
        Dispatch({id, Notify::KillFocus, QPoint()}, nullptr);
}

void CDialog::Bind(int id, Notify what, Handler handler)
{
    m_Handlers[{id, what}] = std::move(handler);
}

bool CDialog::Dispatch(const TNotify& notify, long* result)
{
    long ignored = 0;
    if (!result)
        result = &ignored;
    // Notifications raised by the exchange itself (a message box taking the focus) are dropped.
    if (IsExchanging())
        return false;
    if (const auto found = m_Handlers.find({notify.id, notify.code}); found != m_Handlers.end()) {
        found->second(notify, result);
        return true;
    }
    if (notify.code != Notify::Clicked)
        return false;
    if (notify.id == IDOK)
        OnOK();
    else if (notify.id == IDCANCEL)
        OnCancel();
    else
        return false;
    return true;
}

long CDialog::SendNotify(const TNotify& notify)
{
    long result = 0;
    Dispatch(notify, &result);
    return result;
}

void CDialog::Invalidate()
{
    if (m_Window)
        m_Window->update();
}

void CDialog::FocusFirstTabStop()
{
    for (const TControlTemplate& entry : m_Template.controls) {
        QWidget* widget = GetDlgItem(entry.id);
        if ((entry.style & kTabStop) && widget && widget->isEnabled()) {
            widget->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

int CDialog::DoModal()
{
    if (!Create())
        return -1;
    m_Result = ExecModal(*m_Window);
    DestroyWindow();
    return m_Result;
}

void CDialog::EndDialog(int result)
{
    m_Result = result;
    if (m_Window)
        m_Window->done(result);
}

bool CDialog::DestroyWindow()
{
    if (!m_Window)
        return false;
    if (CWinApp* app = AfxGetApp(); app && app->m_pMainWnd == this)
        app->m_pMainWnd = nullptr;
    LiveDialogs().erase(m_Window.get());
    m_SystemMenu.reset();
    m_Controls.clear();
    m_Placed.clear();
    m_PendingKillFocus = 0;
    m_Window->hide();
    m_Window.reset();
    return true;
}

bool CDialog::UpdateData(bool saveAndValidate)
{
    if (saveAndValidate)
        m_FailedBox = 0;
    CDataExchange dx(*this, saveAndValidate);
    ++m_ExchangeDepth;
    DoDataExchange(dx);
    --m_ExchangeDepth;
    if (dx.Failed())
        ++m_FailedReads;
    if (!saveAndValidate)
        SelectFailedBoxAgain();
    return !dx.Failed();
}

// A failed read leaves its box focused with the whole text selected, so that what the user
// types next replaces it; writing the values back after it must not undo that.
void CDialog::SelectFailedBoxAgain()
{
    auto* box = control<QLineEdit>(std::exchange(m_FailedBox, 0));
    // The window may not be active again yet after the message box: its focus widget counts.
    if (box && box->window()->focusWidget() == box)
        box->selectAll();
}

bool CDialog::OnInitDialog()
{
    UpdateData(false);
    return true;
}

void CDialog::DoDataExchange(CDataExchange&) {}

bool CDialog::PreTranslateMessage(QObject*, QEvent* event)
{
    // Alt+Space opens the dialog's own window menu, where the window manager passes it on.
    if (event->type() == QEvent::KeyPress && m_SystemMenu) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Space && key->modifiers() == Qt::AltModifier) {
            m_SystemMenu->Menu().popup(m_Window->mapToGlobal(QPoint(0, 0)));
            return true;
        }
    }
    return false;
}

void CDialog::OnCommand(int command)
{
    if (const auto found = m_Commands.find(command); found != m_Commands.end())
        found->second();
}

void CDialog::OnSysCommand(unsigned command)
{
    switch (command & 0xFFF0u) {
    case SC_CLOSE:
        if (m_Window)
            m_Window->close();
        break;
    case SC_MINIMIZE:
        if (m_Window)
            m_Window->showMinimized();
        break;
    default:
        break;
    }
}

void CDialog::OnOK()
{
    if (UpdateData(true))
        EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

}  // namespace kw

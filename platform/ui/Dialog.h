// SPDX-License-Identifier: MIT
#pragma once
// Our stand-in for a template-driven modal dialog: the window and its controls are built
// from a TDialogTemplate, controls are reached by ID, one wiring function per dialog binds
// notifications to member handlers, and data exchange moves values to and from controls.

#include "platform/ui/DialogTemplate.h"
#include "platform/ui/DialogUnits.h"
#include "platform/ui/Notify.h"

#include <QDialog>
#include <QPointer>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace kw {

class CControlEvents;
class CDataExchange;
class CSystemMenu;
class CDialogWindow;

class CDialog : public QObject {
    Q_OBJECT
public:
    explicit CDialog(const TDialogTemplate& tpl, CDialog* parent = nullptr);
    ~CDialog() override;

    // Creates the window, runs the modal loop, then DestroyWindow; returns the EndDialog result
    // (-1 when the window could not be created).
    int DoModal();
    // Creates the window and its controls and initialises it, without the modal loop.
    bool Create();
    // Lays the dialog out for a screen of `dpi` dots per inch instead of the one it opens on, as
    // if its font were drawn there; takes effect at Create.
    void SetFontDpi(qreal dpi) { m_FontDpi = dpi; }
    void EndDialog(int result);
    // Called while the controls still exist; the base destroys the window and its controls.
    virtual bool DestroyWindow();

    // Moves values from the controls (true) or to them (false); false when a value failed.
    bool UpdateData(bool saveAndValidate = true);
    bool IsExchanging() const { return m_ExchangeDepth > 0; }

    QWidget* GetDlgItem(int id) const;
    template <class T>
    T* control(int id) const
    {
        return qobject_cast<T*>(GetDlgItem(id));
    }
    QDialog* Window() const;
    const CDialogUnits& Units() const { return *m_Units; }
    CSystemMenu* GetSystemMenu() const { return m_SystemMenu.get(); }
    int Result() const { return m_Result; }
    // Repaints the whole window and every control in it.
    void Invalidate();

    // Entry points the platform calls; public so tests can drive them as the platform does.
    virtual bool PreTranslateMessage(QObject* target, QEvent* event);
    virtual void OnCommand(int command);
    virtual void OnSysCommand(unsigned command);
    virtual void OnOK();
    virtual void OnCancel();

    // Delivers a notification as its control raises it; returns the result the handler left
    // in its slot (0 when it left it alone or no handler is bound).
    long SendNotify(const TNotify& notify);

    // The dialog whose window holds the widget, if any.
    static CDialog* FromWidget(const QWidget* widget);

protected:
    virtual bool OnInitDialog();
    virtual void DoDataExchange(CDataExchange& dx);
    // Makes the template's control `id` of the dialog's own class instead of the standard one
    // of its kind, so that data exchange binds it to a member of that class. Before Create.
    using ControlClass = QWidget* (*)(const TControlTemplate& control, QWidget* parent);
    void RegisterControlClass(int id, ControlClass make) { m_ControlClasses[id] = make; }
    // Black text on white for the window and every control, whatever the desktop's colours;
    // a disabled control takes the desktop's disabled colours.
    void SetBlackOnWhite();

    template <class D>
    void on(int id, Notify what, void (D::*handler)())
    {
        Bind(id, what,
             [this, handler](const TNotify&, long*) { (static_cast<D*>(this)->*handler)(); });
    }
    // A handler given the notification header and the slot for its result.
    template <class D>
    void on(int id, Notify what, void (D::*handler)(const TNotify&, long*))
    {
        Bind(id, what, [this, handler](const TNotify& notify, long* result) {
            (static_cast<D*>(this)->*handler)(notify, result);
        });
    }
    template <class D>
    void onCommand(int command, void (D::*handler)())
    {
        m_Commands[command] = [this, handler] { (static_cast<D*>(this)->*handler)(); };
    }

private:
    friend class CDialogWindow;
    friend class CDataExchange;
    using Handler = std::function<void(const TNotify&, long*)>;
    void Bind(int id, Notify what, Handler handler);
    // Runs the bound handler, or the dialog's own handling of OK and Cancel; false when neither.
    bool Dispatch(const TNotify& notify, long* result);
    void KillFocusByMouse(const TNotify& notify);
    void FlushKillFocus();
    // Whether reading the controls now would succeed, found without a message or a change.
    bool ReadWouldSucceed();
    // The box whose failed read took the focus; the next write selects its text again.
    void NoteFailedBox(int id) { m_FailedBox = id; }
    void SelectFailedBoxAgain();
    QFont DialogFont() const;
    void BuildControls();
    void PlaceControls();
    void WidenToFitTexts();
    void FocusFirstTabStop();
    QWidget* OwnerWindow() const;

    const TDialogTemplate& m_Template;
    CDialog* m_Parent;
    std::unique_ptr<CDialogWindow> m_Window;
    std::optional<CDialogUnits> m_Units;
    std::map<int, QPointer<QWidget>> m_Controls;
    std::vector<std::pair<const TControlTemplate*, QWidget*>> m_Placed;  // in template order
    std::map<std::pair<int, Notify>, Handler> m_Handlers;
    std::map<int, std::function<void()>> m_Commands;
    std::map<int, ControlClass> m_ControlClasses;
    std::unique_ptr<CSystemMenu> m_SystemMenu;
    qreal m_FontDpi = 0;  // 0: the screen's own
    int m_ExchangeDepth = 0;
    int m_FailedReads = 0;
    int m_PendingKillFocus = 0;  // a box left by a mouse press, told when the click is over
    int m_FailedReadsAtDefer = 0;
    int m_FailedBox = 0;
    int m_Result = -1;
    std::unique_ptr<CControlEvents> m_ControlEvents;
};

}  // namespace kw

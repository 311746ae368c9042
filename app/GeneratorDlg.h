// SPDX-License-Identifier: MIT
#pragma once
// The window for a site's rules: a known site's domain or a rules text, what the rules ask in
// plain words, the length or the guessing floor to reach, the exact strength, and the passwords
// made, unique in the run, to copy (cleared from the clipboard after a while) or save.

#include "app/SitePasswordPlan.h"
#include "generator/KnownSites.h"
#include "generator/PasswordSet.h"
#include "platform/ui/Dialog.h"

#include <QString>
#include <QStringList>

class QLabel;
class QLineEdit;
class QStringListModel;

namespace kw {

class CClipboardClearer;
class CListCtrl;

class CGeneratorDlg : public CDialog {
    Q_OBJECT
public:
    explicit CGeneratorDlg(CDialog* parent = nullptr);
    ~CGeneratorDlg() override;

    bool DestroyWindow() override;

    // Options: the working copies of the settings of the same names, read from the controls as
    // they change, so that no keystroke raises a message box.
    QString SiteText;
    int LengthValue = 0;  // 0: the rules' own default
    int TargetBits = 0;   // 0: none
    int PasswordsQuantity = 1;
    int ClearSeconds = 0;

    CKnownSites m_KnownSites;
    QStringList m_KnownSitesProblems;  // of the lists read, shown with an empty site field

    const TSitePasswordPlan& Plan() const { return m_Plan; }
    QStringList Passwords() const;

    // Handlers (the message map's order).
    void OnGenerate();
    void OnCopy();
    void OnSave();

protected:
    bool OnInitDialog() override;

private:
    void WireMessageMap();
    void ReadOptions();
    // Works out the plan of the options shown and tells it: the rules in words or what is wrong,
    // the strength, and whether Generate can run.
    void Replan();
    void OnCleared();

    TSitePasswordPlan m_Plan;
    CPasswordSet m_UsedPasswords;
    QStringListModel* m_Rows = nullptr;
    CClipboardClearer* m_Clearer = nullptr;
    QLineEdit* m_Site = nullptr;
    QLabel* m_Rules = nullptr;
    QLabel* m_Strength = nullptr;
    QLabel* m_Status = nullptr;
    CListCtrl* m_List = nullptr;
};

// Opens the window for a site's rules with its stored options and the known sites, and stores
// its options when it closes.
void RunGeneratorDialog(CDialog* parent);

}  // namespace kw

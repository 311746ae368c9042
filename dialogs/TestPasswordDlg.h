// SPDX-License-Identifier: MIT
#pragma once
// The memorisation test: the password in clear, a box to retype it (masked unless asked
// otherwise), and OK to have the attempt compared.

#include "platform/ui/Dialog.h"

#include <QString>
#include <functional>

class QLineEdit;

namespace kw {

class CBanner;

class CTestPasswordDlg : public CDialog {
    Q_OBJECT
public:
    // Without a parent the application's main window owns the dialog while it runs.
    explicit CTestPasswordDlg(CDialog* parent = nullptr);
    ~CTestPasswordDlg() override;

    void OnOK() override;
    void OnShowPassword();

    int ShowPassword = 0;  // 0: the retype box is masked
    QString m_Password;    // the password under test
    // The banner's pace and its click go to whoever keeps BannerClicked; unset, neither is
    // recorded and the banner plays at the picture's own pace.
    std::function<int()> m_ReadBannerClicked;
    std::function<void()> m_OnBannerClicked;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange& dx) override;

private:
    void WireMessageMap();
    // Masks the retype box unless ShowPassword asks to show it, and redraws it at once.
    void ApplyMask();

    QLineEdit* m_RetypeBox = nullptr;
    CBanner* m_Banner = nullptr;
};

}  // namespace kw

// SPDX-License-Identifier: MIT
#pragma once
// About: the program's icon, name and version, and a link to the maker's web site. A fresh
// dialog for each opening; it changes no setting.

#include "platform/ui/Dialog.h"

namespace kw {

class CStaticLink;

class CAboutDlg : public CDialog {
    Q_OBJECT
public:
    // Without a parent the application's main window owns the dialog while it runs.
    explicit CAboutDlg(CDialog* parent = nullptr);
    ~CAboutDlg() override;

    CStaticLink* Link() const { return m_Link; }

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange& dx) override;

private:
    CStaticLink* m_Link = nullptr;
};

}  // namespace kw

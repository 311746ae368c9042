// SPDX-License-Identifier: MIT
#pragma once
// The main dialog: the options, the Generate command and the password list.

#include "platform/ui/Dialog.h"
#include "platform/ui/ListCtrl.h"

#include "generator/PasswordSet.h"

#include <QIcon>
#include <QImage>
#include <QString>
#include <cstdint>
#include <memory>
#include <string>

namespace kw {

class CBanner;
class CPasswordRows;
class CSliderCtrl;
class CSpinButtonCtrl;

class CKeyWrDlg : public CDialog {
    Q_OBJECT
public:
    explicit CKeyWrDlg(CDialog* parent = nullptr);
    ~CKeyWrDlg() override;

    bool DestroyWindow() override;
    bool PreTranslateMessage(QObject* target, QEvent* event) override;
    void OnSysCommand(unsigned command) override;

    // Option values: the dialog's working copies of the settings of the same names.
    int ShowPassword = 0;
    int DubiousChecked = 0;
    int LowerCaseChecked = 0;
    int NumeralsChecked = 0;
    int OtherChecked = 0;
    int PrononceChecked = 0;
    int SpecialChecked = 0;
    int UpperCaseChecked = 0;
    int LengthValue = 0;
    QString OtherStringsValue;
    int PrononceValue = 0;
    int PasswordsQuantity = 0;

    // Every password accepted in this run, and the collisions. The set is a flat hash table: a
    // test costs about the same whether it holds a hundred passwords or a million, where a tree
    // of strings costs a cache miss at every level.
    CPasswordSet m_UsedPasswords;
    std::uint32_t m_Collisions = 0;

    const QIcon& DialogIcon() const { return m_hIcon; }
    const QImage& HintBitmap() const { return m_HintBitmap; }
    const CImageList& ImageList() const { return m_ImageList; }
    CPasswordRows& Rows() { return *m_Rows; }

    // Handlers (the message map's order).
    void OnOtherClicked();
    void OnPrononceClicked();
    void OnLengthKillFocus();
    void OnAbout();
    void OnGenerate();
    void OnClear();
    void OnSave();
    // The memorisation test on the first selected row; the nothing-selected warning otherwise.
    void OnTest();
    void OnListDoubleClick(const TNotify& notify, long* result);
    void OnCopy();
    void OnListReturn(const TNotify& notify, long* result);
    void OnListRightClick(const TNotify& notify, long* result);
    void OnCopyCommand();
    void OnQuantityKillFocus();

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange& dx) override;

    // Reads the position of the Pronouncing slider itself, then asks the generator.
    std::u16string GeneratePassword();

private:
    void WireMessageMap();
    // The banner's cursor, target, picture and tool tip: the last steps of initialisation.
    void SetUpBanner();
    // The warning shown when a command needs a selected row and none is.
    void WarnNothingSelected();
    // The hint in the empty list: a picture and what to do first.
    void PaintHint(QPainter& painter);
    // Reads the controls, holds one value within its spin's range, writes the controls back.
    void HoldInRange(int& value, const CSpinButtonCtrl& spin, bool range32);

    bool m_AcceleratorsLoaded = false;
    CImageList m_ImageList;
    CSpinButtonCtrl* m_QuantitySpin = nullptr;
    CBanner* m_Banner = nullptr;
    CSliderCtrl* m_PrononceSlider = nullptr;
    CListCtrl* m_PasswordList = nullptr;
    CSpinButtonCtrl* m_LengthSpin = nullptr;
    QIcon m_hIcon;
    QImage m_HintBitmap;
    std::unique_ptr<CPasswordRows> m_Rows;
};

}  // namespace kw

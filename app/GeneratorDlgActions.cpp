// SPDX-License-Identifier: MIT
// The window for a site's rules: Generate, Copy and Save.
#include "app/GeneratorDlg.h"

#include "app/SaveErrors.h"
#include "res/ResourceIds.h"

#include "generator/SystemRandom.h"
#include "platform/core/TextFileWriter.h"
#include "platform/core/Translation.h"
#include "platform/ui/ClipboardClearer.h"
#include "platform/ui/ListCtrl.h"
#include "platform/ui/Shell.h"
#include "platform/ui/WaitCursor.h"

#include <QLabel>
#include <QStringListModel>

namespace kw {

void CGeneratorDlg::OnGenerate()
{
    Replan();
    if (!m_Plan.Draw)
        return;
    // Every password new in this run; a run of draws that are all repeats, as many as were asked
    // for, means the rules allow too few passwords for more.
    QStringList made;
    made.reserve(PasswordsQuantity);
    CSystemRandom random;
    std::u16string password;
    int repeats = 0;
    while (made.size() < PasswordsQuantity && repeats < PasswordsQuantity + 100) {
        m_Plan.Draw->Draw(random, password);
        if (m_UsedPasswords.Insert(password)) {
            made << QString::fromStdU16String(password);
            repeats = 0;
        } else {
            ++repeats;
        }
    }
    m_Rows->setStringList(made);
    if (made.size() < PasswordsQuantity) {
        //: %1 the passwords made, %2 those asked for
        m_Status->setText(Translate("GeneratorDialog", "Only %1 of %2: the rules allow few "
                                                       "passwords, and none repeats in a run.")
                              .arg(made.size())
                              .arg(PasswordsQuantity));
    } else {
        m_Status->clear();
    }
    if (!made.isEmpty())
        m_List->setCurrentIndex(m_Rows->index(0));
}

void CGeneratorDlg::OnCopy()
{
    ReadOptions();
    QList<int> rows = m_List->GetSelectedRows();
    if (rows.isEmpty() && m_Rows->rowCount() > 0)
        rows << 0;
    if (rows.isEmpty())
        return;
    QStringList texts;
    for (const int row : rows)
        texts << m_Rows->stringList().at(row);
    m_Clearer->Copy(texts.join(QStringLiteral("\r\n")), ClearSeconds);
    if (ClearSeconds > 0) {
        //: %1 the seconds until the clipboard is cleared
        m_Status->setText(Translate("GeneratorDialog", "Copied; the clipboard clears in %1 s.")
                              .arg(ClearSeconds));
    } else {
        m_Status->setText(Translate("GeneratorDialog", "Copied; the clipboard clears when this "
                                                       "window closes."));
    }
}

void CGeneratorDlg::OnSave()
{
    const QString chosen = AskTextFilePath(Window());
    if (chosen.isEmpty())
        return;
    auto file = CTextFileWriter::Create(chosen);
    if (!file) {
        ReportFileError(file.error());
        return;
    }
    // UTF-8, one password a line: the rules may allow any character.
    bool written = true;
    for (const QString& password : m_Rows->stringList()) {
        if (auto result = file->Write((password + QStringLiteral("\r\n")).toStdString()); !result) {
            ReportFileError(result.error());
            written = false;
            break;
        }
    }
    if (auto closed = file->Close(); !closed && written)
        ReportFileError(closed.error());
}

}  // namespace kw

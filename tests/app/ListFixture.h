// SPDX-License-Identifier: MIT
#pragma once
// The main dialog with rows of known texts in its list, selected as a user would.

#include "app/PasswordRows.h"
#include "platform/ui/ListCtrl.h"
#include "res/ResourceIds.h"
#include "tests/app/MainDialogFixture.h"
#include "tests/support/ModalScript.h"

#include <QClipboard>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <string>
#include <vector>

namespace kw::test {

class ListTest : public MainDialogTest {
protected:
    void SetUp() override
    {
        dialog = Open();
        list = dialog->control<CListCtrl>(IDC_PASSWORD_LIST);
        QApplication::clipboard()->setText("untouched");
    }

    // Appends rows as Generate does: each text enters the run's set, and the row refers to it.
    void AddRows(const std::vector<std::u16string>& texts)
    {
        for (const std::u16string& text : texts)
            dialog->m_UsedPasswords.Insert(text);
        dialog->Rows().Append(texts);
    }
    // Rows "pw0", "pw1", ... as many as asked.
    void AddNumberedRows(int count)
    {
        std::vector<std::u16string> texts;
        for (int i = 0; i < count; ++i)
            texts.push_back(u"pw" + QString::number(i).toStdU16String());
        AddRows(texts);
    }

    // Selects the rows one after the other, in the order given, as Ctrl+clicks would.
    void Select(std::initializer_list<int> rows)
    {
        list->selectionModel()->clearSelection();
        for (int row : rows)
            list->selectionModel()->select(list->model()->index(row, 0),
                                           QItemSelectionModel::Select);
    }

    QString Clipboard() const { return QApplication::clipboard()->text(); }

    // A step for the modal script: records the password the test dialog shows, then cancels.
    CModalScript::Step ReadAndCancel(QString& shown)
    {
        return [&shown](CDialog& test) {
            shown = test.control<QLineEdit>(IDC_NEW_PASSWORD)->text();
            test.OnCancel();
        };
    }

    std::unique_ptr<CKeyWrDlg> dialog;
    CListCtrl* list = nullptr;
};

}  // namespace kw::test

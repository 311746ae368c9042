// SPDX-License-Identifier: MIT
#include "platform/ui/SaveFileDialog.h"

#include "platform/ui/ModalLoop.h"
#include "platform/ui/Shell.h"

#include <QFileDialog>

namespace kw {

QString RunSaveFileDialog(QWidget* owner, const TSaveFileRequest& request)
{
    QFileDialog dialog(owner, request.title, QString(), request.filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(request.defaultSuffix);
    if (!request.initialName.isEmpty())
        dialog.selectFile(request.initialName);
    if (ExecModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

}  // namespace kw

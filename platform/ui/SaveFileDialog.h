// SPDX-License-Identifier: MIT
#pragma once
// The desktop's save dialog for the shell.

#include <QString>

class QWidget;

namespace kw {

struct TSaveFileRequest;

// Asks for the name of a file to save to; empty when the user cancels.
QString RunSaveFileDialog(QWidget* owner, const TSaveFileRequest& request);

}  // namespace kw

// SPDX-License-Identifier: MIT
#pragma once

#include "platform/core/FileError.h"

#include <QString>

class QWidget;

namespace kw {

// The save dialog and the boxes belong to the application's main window, when there is one.
QWidget* MainWindow();

// What a save tells its user, in a box over the application's main window: a text, or a file
// error by its cause and path.
void Report(const QString& text);
void ReportFileError(const TFileError& error);

// The path the user chose in the save dialog for a text file of passwords over parent, or an
// empty one when the dialog was cancelled.
QString AskTextFilePath(QWidget* parent);

}  // namespace kw

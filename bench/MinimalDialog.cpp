// SPDX-License-Identifier: MIT
// The peer of the start-up benchmark: the least a Qt Widgets program can show, one empty
// dialog, started and measured exactly as KeyWr is.
#include <QApplication>
#include <QDialog>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("Minimal"));
    dialog.resize(546, 401);  // the main dialog's size at 96 dots per inch
    return dialog.exec();
}

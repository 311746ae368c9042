// SPDX-License-Identifier: MIT
#pragma once
// Modal boxes and outside effects go through this one seam, so dialog tests can script
// them: the real implementation uses QMessageBox, QFileDialog and QDesktopServices.

#include <QString>
#include <memory>

class QPoint;
class QWidget;

namespace kw {

class CPopupMenu;

// Buttons and icons of a message box (the values the program's texts are written for).
enum MessageBoxFlags : unsigned {
    MB_OK = 0x0,
    MB_OKCANCEL = 0x1,
    MB_YESNO = 0x4,
    MB_ICONERROR = 0x10,
    MB_ICONQUESTION = 0x20,
    MB_ICONWARNING = 0x30,  // the exclamation icon
    MB_ICONEXCLAMATION = 0x30,
    MB_ICONINFORMATION = 0x40,
};

enum DialogResult : int { IDOK = 1, IDCANCEL = 2, IDYES = 6, IDNO = 7 };

struct TSaveFileRequest {
    QString title;
    QString filter;         // e.g. "Text files (*.txt)"
    QString defaultSuffix;  // e.g. "txt"
    QString initialName;
};

class IShell {
public:
    virtual ~IShell() = default;
    virtual int MessageBox(QWidget* owner, const QString& text, const QString& caption,
                           unsigned flags) = 0;
    // Empty when the user cancels.
    virtual QString GetSaveFileName(QWidget* owner, const TSaveFileRequest& request) = 0;
    // Opens a file or web address with the desktop's own viewer or browser.
    virtual bool ShellOpen(const QString& target) = 0;
    // Shows a popup menu at a screen position and waits; the chosen command, 0 when dismissed.
    virtual int TrackPopupMenu(QWidget* owner, const CPopupMenu& menu, const QPoint& position) = 0;
};

// The shell in force; the real one unless a test installed another.
IShell& Shell();

// Installs a shell for the lifetime of the guard (tests), then restores the previous one.
class CScopedShell {
public:
    explicit CScopedShell(IShell& shell);
    ~CScopedShell();
    CScopedShell(const CScopedShell&) = delete;
    CScopedShell& operator=(const CScopedShell&) = delete;

private:
    IShell* m_Previous;
};

}  // namespace kw

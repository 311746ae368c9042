// SPDX-License-Identifier: MIT
// The password list's commands: Clear, Copy, the copy shortcut, the context menu, double click
// and Enter, and the hint painted into the empty list.
#include "app/ClipboardText.h"
#include "app/KeyWrDlg.h"
#include "app/PasswordRows.h"
#include "res/ResourceIds.h"
#include "res/Resources.h"

#include "platform/core/Translation.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/Menu.h"
#include "platform/ui/Shell.h"
#include "platform/ui/WaitCursor.h"

#include <QApplication>
#include <QCursor>
#include <QFontMetrics>
#include <QPainter>

namespace kw {
namespace {

//: hint in the empty list 1014
constexpr const char* kHintText =
    QT_TRANSLATE_NOOP("KeyWrDialog", "Configure options above and click Generate...");

}  // namespace

void CKeyWrDlg::WarnNothingSelected()
{
    Shell().MessageBox(Window(), LoadStringResource(IDS_SELECT_PASSWORD),
                       LoadStringResource(IDS_WARNING), MB_OK | MB_ICONWARNING);
}

void CKeyWrDlg::OnClear()
{
    CWaitCursor wait;
    // The run's uniqueness set stays: a cleared password still counts as used.
    m_Rows->Clear();
    Invalidate();
}

void CKeyWrDlg::OnCopy()
{
    const QList<int> selected = m_PasswordList->GetSelectedRows();
    if (selected.isEmpty()) {
        WarnNothingSelected();
        return;
    }
    SetClipboardText(ClipboardText(*m_Rows, selected));
}

void CKeyWrDlg::OnCopyCommand()
{
    // The shortcut copies from the list only; with the focus anywhere else it does nothing.
    if (QApplication::focusWidget() == m_PasswordList && m_PasswordList->GetSelectedCount() > 0)
        OnCopy();
}

void CKeyWrDlg::OnListRightClick(const TNotify& notify, long* result)
{
    if (m_PasswordList->GetSelectedCount() == 0)
        return;
    // From the keyboard the menu opens near the window's top-left corner, else at the pointer.
    const QPoint position = notify.position == kKeyboardPosition
                                ? Window()->mapToGlobal(QPoint(0, 0)) + QPoint(5, 15)
                                : QCursor::pos();
    const std::unique_ptr<CPopupMenu> popup = LoadPopupMenu(res::kListMenu, 0);
    if (!popup)
        return;
    popup->SetDefaultItem(ID_COPY_COMMAND);
    switch (popup->TrackPopupMenu(position, Window())) {
    case ID_COPY_COMMAND:
        OnCopy();
        break;
    case ID_TEST_COMMAND:
        OnTest();
        break;
    default:
        break;  // dismissed
    }
    *result = 1;
}

void CKeyWrDlg::OnListDoubleClick(const TNotify&, long* result)
{
    // A double click on the free part of the list leaves nothing selected, and does nothing.
    if (m_PasswordList->GetSelectedCount() == 0)
        return;
    OnTest();
    *result = 1;
}

void CKeyWrDlg::OnListReturn(const TNotify&, long* result)
{
    OnTest();
    *result = 0;
}

void CKeyWrDlg::PaintHint(QPainter& painter)
{
    if (m_PasswordList->GetItemCount() > 0)
        return;
    const QFont font = m_PasswordList->font();
    painter.setFont(font);
    painter.setPen(m_PasswordList->palette().color(QPalette::WindowText));
    painter.setBackgroundMode(Qt::TransparentMode);
    painter.drawImage(QPoint(15, 0), m_HintBitmap);
    // (55, 12) is the top-left corner of the text, on one line, unclipped.
    painter.drawText(QPoint(55, 12 + QFontMetrics(font).ascent()),
                     Translate("KeyWrDialog", kHintText));
}

}  // namespace kw

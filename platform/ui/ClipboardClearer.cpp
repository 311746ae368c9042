// SPDX-License-Identifier: MIT
#include "platform/ui/ClipboardClearer.h"

#include "platform/ui/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <utility>

namespace kw {

CClipboardClearer::CClipboardClearer(QObject* parent) : QObject(parent)
{
    m_Timer.setSingleShot(true);
    connect(&m_Timer, &QTimer::timeout, this, &CClipboardClearer::Clear);
}

CClipboardClearer::~CClipboardClearer()
{
    Clear();
}

void CClipboardClearer::Copy(const QString& text, int seconds)
{
    SetClipboardText(text);
    m_Copied = text;
    m_Timer.stop();
    if (seconds > 0 && !text.isEmpty())
        m_Timer.start(std::chrono::seconds(seconds));
}

void CClipboardClearer::Clear()
{
    m_Timer.stop();
    if (m_Copied.isEmpty())
        return;
    const QString copied = std::exchange(m_Copied, QString());
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return;
    // Held by this program, or by a clipboard manager that took a copy of it; anything else is a
    // later copy.
    if (clipboard->text(QClipboard::Clipboard) != copied)
        return;
    auto* empty = new QMimeData;
    empty->setText(QString());
    clipboard->setMimeData(empty, QClipboard::Clipboard);
    emit Cleared();
}

}  // namespace kw

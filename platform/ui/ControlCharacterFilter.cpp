// SPDX-License-Identifier: MIT
#include "platform/ui/ControlCharacterFilter.h"

#include "generator/Utf16.h"

#include <QLineEdit>
#include <algorithm>

namespace kw {

CControlCharacterFilter::CControlCharacterFilter(QLineEdit& edit)
    : QObject(&edit)
    , m_Edit(edit)
    , m_Before(edit.text())
{
    // Text the program sets clears the modified flag; the user's edits set it.
    connect(&edit, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (!m_Edit.isModified())
            m_Before = text;
    });
    connect(&edit, &QLineEdit::textEdited, this, &CControlCharacterFilter::OnEdited);
}

void CControlCharacterFilter::OnEdited(const QString& text)
{
    // Only what this edit put in is looked at: the text shared with the text before it,
    // at both ends, stays as it was, control characters a stored value holds included.
    const qsizetype shorter = std::min(text.size(), m_Before.size());
    qsizetype head = 0;
    while (head < shorter && text[head] == m_Before[head])
        ++head;
    qsizetype tail = 0;
    while (tail < shorter - head &&
           text[text.size() - 1 - tail] == m_Before[m_Before.size() - 1 - tail])
        ++tail;
    QString inserted = text.mid(head, text.size() - head - tail);
    const qsizetype before = inserted.size();
    inserted.removeIf([](QChar c) { return IsControlUnit(c.unicode()); });
    if (inserted.size() == before) {
        m_Before = text;
        return;
    }
    const QString kept = text.left(head) + inserted + text.right(tail);
    m_Before = kept;
    m_Edit.setText(kept);
    m_Edit.setCursorPosition(static_cast<int>(head + inserted.size()));
}

}  // namespace kw

// SPDX-License-Identifier: MIT
#include "platform/ui/PasswordChar.h"

#include <QLineEdit>
#include <QProxyStyle>

namespace kw {
namespace {

// The desktop style, except that it names our masking character: styles pick a bullet of their
// own, and a box must show the one it was asked for.
class CPasswordCharStyle final : public QProxyStyle {
public:
    explicit CPasswordCharStyle(char16_t character) : m_Character(character) {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == SH_LineEdit_PasswordCharacter)
            return m_Character;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
    char16_t Character() const { return m_Character; }

private:
    char16_t m_Character;
};

}  // namespace

void SetPasswordChar(QLineEdit& edit, char16_t character)
{
    if (character == 0) {
        edit.setEchoMode(QLineEdit::Normal);
        return;
    }
    // The edit box keeps its style object as a child; a new character replaces the old one.
    auto* old = edit.findChild<CPasswordCharStyle*>(QString(), Qt::FindDirectChildrenOnly);
    if (!old || old->Character() != character) {
        auto* style = new CPasswordCharStyle(character);
        style->setParent(&edit);
        edit.setStyle(style);
        if (old)
            old->deleteLater();
    }
    edit.setEchoMode(QLineEdit::Password);
}

}  // namespace kw

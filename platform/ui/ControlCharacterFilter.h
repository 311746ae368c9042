// SPDX-License-Identifier: MIT
#pragma once
#include <QObject>
#include <QString>

class QLineEdit;

namespace kw {

// Makes an edit box refuse control characters that the user types, pastes or drops into it;
// the rest of the inserted text goes in. Text the program puts there is left as it is.
class CControlCharacterFilter final : public QObject {
public:
    explicit CControlCharacterFilter(QLineEdit& edit);

private:
    void OnEdited(const QString& text);

    QLineEdit& m_Edit;
    QString m_Before;  // the text before the user's latest edit
};

}  // namespace kw

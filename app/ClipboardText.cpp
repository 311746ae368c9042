// SPDX-License-Identifier: MIT
#include "app/ClipboardText.h"

#include "app/PasswordRows.h"

namespace kw {

QString ClipboardText(const CPasswordRows& rows, const QList<int>& selected)
{
    static constexpr char16_t kLineBreak[] = u"\r\n";
    qsizetype units = 0;
    for (int row : selected)
        units += static_cast<qsizetype>(rows.Text(row).size()) + 2;
    QString text;
    text.reserve(units);
    for (qsizetype i = 0; i < selected.size(); ++i) {
        if (i > 0)
            text.append(QStringView(kLineBreak, 2));
        const std::u16string& password = rows.Text(selected[i]);
        text.append(QStringView(password.data(), static_cast<qsizetype>(password.size())));
    }
    return text;
}

}  // namespace kw

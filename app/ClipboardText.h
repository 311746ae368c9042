// SPDX-License-Identifier: MIT
#pragma once
#include <QList>
#include <QString>

namespace kw {

class CPasswordRows;

// The text a copy puts on the clipboard: the texts of the given rows in the order given,
// joined by CR LF, nothing before the first and nothing after the last. The whole length is
// reserved before the first text goes in, so a million rows cost one allocation.
QString ClipboardText(const CPasswordRows& rows, const QList<int>& selected);

}  // namespace kw

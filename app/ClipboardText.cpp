// SPDX-License-Identifier: MIT
#include "app/ClipboardText.h"

#include "app/PasswordRows.h"
#include "generator/HugePages.h"

#include <algorithm>
#include <cstring>

namespace kw {
namespace {

// A text of millions of units is fresh memory, and its first touch of every 4 KiB page costs
// more than the copy itself on some machines: huge pages are asked for above this size.
constexpr std::size_t kHugePagesWorthIt = std::size_t{4} << 20;

}  // namespace

QString ClipboardText(const CPasswordRows& rows, const QList<int>& selected)
{
    const qsizetype count = selected.size();
    if (count == 0)
        return {};
    // The whole length first; then the text is written once into a string of exactly that size.
    qsizetype units = 2 * (count - 1);
    for (qsizetype i = 0; i < count; ++i)
        units += rows.Text(selected[i]).size();
    QString text(units, Qt::Uninitialized);
    if (const auto bytes = static_cast<std::size_t>(units) * sizeof(char16_t);
        bytes >= kHugePagesWorthIt)
        AdviseHugePages(text.data(), bytes);
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    for (qsizetype i = 0; i < count; ++i) {
        if (i > 0) {
            *out++ = u'\r';
            *out++ = u'\n';
        }
        const TRowText password = rows.Text(selected[i]);
        if (password.Wide) {
            std::memcpy(out, password.Utf16.data(),
                        static_cast<std::size_t>(password.size()) * sizeof(char16_t));
            out += password.size();
        } else {
            const auto* bytes = reinterpret_cast<const unsigned char*>(password.Latin1.data());
            out = std::copy(bytes, bytes + password.size(), out);
        }
    }
    return text;
}

}  // namespace kw

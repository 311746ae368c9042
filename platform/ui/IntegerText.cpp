// SPDX-License-Identifier: MIT
#include "platform/ui/IntegerText.h"

#include <climits>

namespace kw {

// Skips white space, notes a sign, then gathers digits in a long long that is clamped to the int
// range after each one.
std::optional<int> ScanInteger(const QString& text)
{
    const QStringView s = QStringView(text).left(63);
    qsizetype i = 0;
    auto isSpace = [](QChar c) { return c == u' ' || (c >= u'\t' && c <= u'\r'); };
    while (i < s.size() && isSpace(s[i]))
        ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == u'+' || s[i] == u'-')) {
        negative = s[i] == u'-';
        ++i;
    }
    const qsizetype firstDigit = i;
    long long magnitude = 0;
    // INT_MIN's magnitude, 2147483648, does not fit an int, so it is widened before it is negated.
    const long long limit = negative ? -static_cast<long long>(INT_MIN) : INT_MAX;
    for (; i < s.size() && s[i] >= u'0' && s[i] <= u'9'; ++i) {
        magnitude = magnitude * 10 + (s[i].unicode() - u'0');
        if (magnitude > limit)
            magnitude = limit;  // saturate; 63 digits cannot overflow a long long past this
    }
    // A sign without digits, as in "-x", also ends here.
    if (i == firstDigit)
        return std::nullopt;
    return static_cast<int>(negative ? -magnitude : magnitude);
}

}  // namespace kw

// SPDX-License-Identifier: MIT
#pragma once
#include <QString>
#include <optional>

namespace kw {

// Reads an integer the way scanf("%d") does, from at most the first 63 characters of the
// text: leading white space, an optional sign, decimal digits; whatever follows the digits
// is ignored. Empty when no digit follows. A number beyond the range of int saturates at
// INT_MIN or INT_MAX rather than wrapping into an unrelated value.
std::optional<int> ScanInteger(const QString& text);

}  // namespace kw

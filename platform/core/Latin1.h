// SPDX-License-Identifier: MIT
#pragma once
// Narrowing of wide text to single-byte ISO-8859-1 text, the form of the program's text files.

#include <cstddef>
#include <string>
#include <string_view>

namespace kw {

// Appends text to bytes, each character as the one byte of its code. Stops at the first
// character beyond U+00FF, having appended the characters before it, and returns its index;
// returns text.size() when every character was appended.
std::size_t AppendLatin1(std::u16string_view text, std::string& bytes);

}  // namespace kw

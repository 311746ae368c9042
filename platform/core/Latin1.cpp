// SPDX-License-Identifier: MIT
#include "platform/core/Latin1.h"

namespace kw {

// Narrows UTF-16 text in one pass, growing the output once up front and trimming it on failure.
std::size_t AppendLatin1(std::u16string_view text, std::string& bytes)
{
    const std::size_t start = bytes.size();
    bytes.resize(start + text.size());
    char* out = bytes.data() + start;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] > 0xFF) {
            // With U+20AC at index 2, two new bytes stay and 2 is returned.
            bytes.resize(start + i);
            return i;
        }
        out[i] = static_cast<char>(static_cast<unsigned char>(text[i]));
    }
    return text.size();
}

}  // namespace kw

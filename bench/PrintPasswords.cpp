// SPDX-License-Identifier: MIT
// kw_genbench N: prints N passwords of 16 characters from upper case, lower case, numerals and
// special symbols, one per line, so the whole process can be timed beside `pwgen -s -y 16 N`.
#include "generator/Password.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace kw {
namespace {

// UTF-16 to UTF-8; these pools are ASCII, but own symbols need not be.
void AppendUtf8(std::string& out, const std::u16string& text)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF)
            c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
}

}  // namespace
}  // namespace kw

int main(int argc, char** argv)
{
    const long count = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 0;
    if (argc != 2 || count < 0) {
        std::fprintf(stderr, "usage: %s N\n", argv[0]);
        return 2;
    }

    std::string out;
    constexpr std::size_t kFlushAt = 1 << 16;
    for (long n = 0; n < count; ++n) {
        kw::AppendUtf8(out, kw::CPassword().Generate(16, 1, 1, 1, 0, 1, 0, std::u16string(), 0, 0));
        out += '\n';
        if (out.size() >= kFlushAt) {
            std::fwrite(out.data(), 1, out.size(), stdout);
            out.clear();
        }
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
}

// SPDX-License-Identifier: MIT
// Writes the tables' texts as C++ that lupdate reads: one marked text per line, each after its
// comment for the translator, so the translation sources come from the tables themselves.
#include "res/TranslatableTexts.h"

#include <cstdio>
#include <string>

namespace kw {
namespace {

std::string Quoted(const QString& text)
{
    std::string quoted = "\"";
    for (const char c : text.toStdString()) {
        switch (c) {
        case '"':
            quoted += "\\\"";
            break;
        case '\\':
            quoted += "\\\\";
            break;
        case '\n':
            quoted += "\\n";
            break;
        case '\t':
            quoted += "\\t";
            break;
        default:
            quoted += c;
        }
    }
    return quoted + '"';
}

}  // namespace
}  // namespace kw

int main()
{
    std::string out =
        "// Made from the tables at build time, for lupdate only; nothing compiles it.\n";
    for (const kw::res::TTranslatableText& text : kw::res::TranslatableTexts()) {
        out += "//: " + text.comment.toStdString() + '\n';
        out += "QT_TRANSLATE_NOOP(\"" + std::string(text.context) + "\", " +
               kw::Quoted(text.source) + ");\n";
    }
    return std::fputs(out.c_str(), stdout) < 0 || std::fflush(stdout) != 0 ? 1 : 0;
}

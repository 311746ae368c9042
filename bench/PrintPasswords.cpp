// SPDX-License-Identifier: MIT
// kw_genbench N: prints N passwords of 16 characters from upper case, lower case, numerals and
// special symbols, one per line, so the whole process can be timed beside `pwgen -s -y 16 N`.
#include "cli/LineWriter.h"
#include "generator/Password.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    const long count = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 0;
    if (argc != 2 || count < 0) {
        std::fprintf(stderr, "usage: %s N\n", argv[0]);
        return 2;
    }

    kw::CLineWriter out(STDOUT_FILENO);
    for (long n = 0; n < count && out.State() == kw::CLineWriter::EState::Open; ++n)
        out.Line(kw::CPassword().Generate(16, 1, 1, 1, 0, 1, 0, std::u16string(), 0, 0));
    out.Flush();
    return out.State() == kw::CLineWriter::EState::Failed ? 1 : 0;
}

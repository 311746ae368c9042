// SPDX-License-Identifier: MIT
#include "app/CommandLine.h"
#include "app/WindowModule.h"

int main(int argc, char* argv[])
{
    // With arguments KeyWr works on the command line, without a display.
    if (argc > 1)
        return kw::RunCommandLine(argc, argv);
    return kw::RunWindowModule(argc, argv);
}

// SPDX-License-Identifier: MIT
#include "cli/CommandLine.h"
#include "cli/NoDisplay.h"
#include "cli/StartChoice.h"
#include "cli/WindowLoader.h"

#include <cstdlib>
#include <vector>

int main(int argc, char* argv[])
{
    // KeyWr's own arguments work on the command line, without a display; Qt's window options
    // open the window, which Qt would abort without a display.
    const kw::TStart start =
        kw::ChooseStart(argc, argv, [](const char* name) { return std::getenv(name); });
    if (start.Start == kw::EStart::CommandLine)
        return kw::RunCommandLine(argc, argv);
    if (start.Start == kw::EStart::NoDisplay)
        return kw::ReportNoDisplay(start);
    std::vector<char*> arguments = kw::WindowArguments(argc, argv, start);
    return kw::RunWindow(static_cast<int>(arguments.size()) - 1, arguments.data());
}

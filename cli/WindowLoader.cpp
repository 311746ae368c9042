// SPDX-License-Identifier: MIT
#include "cli/WindowLoader.h"

#include "cli/ExitCode.h"

#include <dlfcn.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace kw {
namespace {

using TRunWindow = int (*)(int, char*[]);

// The program's own folder first, so that a build tree and any installation prefix find their
// own library; then where this build installs it, for a copy of the program elsewhere.
std::vector<std::filesystem::path> Candidates()
{
    std::vector<std::filesystem::path> paths;
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error)
        paths.push_back((self.parent_path() / KW_WINDOW_LIBRARY_FROM_PROGRAM).lexically_normal());
    paths.emplace_back(KW_WINDOW_LIBRARY_INSTALLED);
    return paths;
}

}  // namespace

int RunWindow(int argc, char* argv[])
{
    std::string why;
    for (const std::filesystem::path& path : Candidates()) {
        std::error_code error;
        if (!std::filesystem::exists(path, error))
            continue;
        // Kept loaded to the end: the window's objects live until the program exits.
        void* library = dlopen(path.c_str(), RTLD_LAZY | RTLD_LOCAL);
        if (!library) {
            why = dlerror();
            break;
        }
        const auto run = reinterpret_cast<TRunWindow>(dlsym(library, "kw_RunWindow"));
        if (!run) {
            why = dlerror();
            break;
        }
        return run(argc, argv);
    }
    if (why.empty())
        why = "not found at " + Candidates().front().string();
    std::fprintf(stderr, "KeyWr: cannot load the window's library: %s\n", why.c_str());
    return kExitWindowMissing;
}

}  // namespace kw

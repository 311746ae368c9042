// SPDX-License-Identifier: MIT
#include "app/WindowModule.h"

#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <string>

namespace kw {
namespace {

// The module sits beside the program file, wherever that was started from.
std::string ModulePath()
{
    char program[PATH_MAX];
    const ssize_t size = ::readlink("/proc/self/exe", program, sizeof program - 1);
    std::string folder = size > 0 ? std::string(program, static_cast<std::size_t>(size)) : "";
    folder.erase(folder.find_last_of('/') + 1);
    return folder + "libKeyWrWindow.so";
}

}  // namespace

int RunWindowModule(int& argc, char* argv[])
{
    const std::string path = ModulePath();
    // Kept loaded to the end: the window's static objects live until the process exits.
    void* const module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    using Entry = int (*)(int*, char**);
    const auto entry =
        module ? reinterpret_cast<Entry>(::dlsym(module, "KeyWrWindowMain")) : nullptr;
    if (!entry) {
        std::fprintf(stderr, "KeyWr: cannot load the window: %s\n", ::dlerror());
        return 1;
    }
    return entry(&argc, argv);
}

}  // namespace kw

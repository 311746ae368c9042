// SPDX-License-Identifier: MIT
// Usage: bench_process_time COMMAND [ARG ...]
// Runs the command once with its output to /dev/null and prints "WALL_NS CPU_US": the wall time
// from fork to its end, and the user and system time the kernel counted for it, to the
// microsecond (the shell's time tools round to ten milliseconds, more than a short run takes).
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc < 2) {
        std::fputs("usage: bench_process_time COMMAND [ARG ...]\n", stderr);
        return 2;
    }
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = ::fork();
    if (child == 0) {
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, STDOUT_FILENO);
        ::execvp(argv[1], argv + 1);
        ::_exit(127);
    }
    int status = 0;
    rusage usage{};
    if (child < 0 || ::wait4(child, &status, 0, &usage) != child)
        return 1;
    const auto wall = std::chrono::steady_clock::now() - start;
    const auto micros = [](const timeval& t) { return t.tv_sec * 1000000L + t.tv_usec; };
    std::printf(
        "%lld %ld\n",
        static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(wall).count()),
        micros(usage.ru_utime) + micros(usage.ru_stime));
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? 0 : 1;
}

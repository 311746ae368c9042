// SPDX-License-Identifier: MIT
#pragma once
// Runs a program as its own process, the way a shell over ssh would: no display, a private
// settings folder, stdout and stderr captured.

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace kw::test {

struct TProgramRun {
    int Exit = -1;    // the exit status; -1 when a signal ended the program
    std::string Out;  // what it wrote to stdout (up to the closing, with stopAfterLines)
    std::string Err;
};

// stopAfterLines > 0: stdout is closed once that many lines have come, as `| head -n` does.
// stdoutFile: stdout goes to that file instead (Out stays empty), e.g. /dev/full.
// locale: the run's LANG, with LANGUAGE, LC_ALL and LC_MESSAGES unset; nullptr keeps the caller's.
inline TProgramRun RunProgram(const std::string& program, const std::vector<std::string>& args,
                              const std::string& configHome, std::size_t stopAfterLines = 0,
                              const char* stdoutFile = nullptr, const char* locale = nullptr)
{
    int out[2];
    int err[2];
    if (::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0)
        std::abort();
    const pid_t child = ::fork();
    if (child == 0) {
        const int to = stdoutFile ? ::open(stdoutFile, O_WRONLY) : out[1];
        ::dup2(to, STDOUT_FILENO);
        ::dup2(err[1], STDERR_FILENO);
        ::setenv("XDG_CONFIG_HOME", configHome.c_str(), 1);
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "XDG_RUNTIME_DIR",
                                 "XDG_SESSION_TYPE", "QT_QPA_PLATFORM"})
            ::unsetenv(name);
        if (locale) {
            for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
                ::unsetenv(name);
            ::setenv("LANG", locale, 1);
        }
        std::vector<char*> argv{const_cast<char*>(program.c_str())};
        for (const std::string& arg : args)
            argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        ::execv(program.c_str(), argv.data());
        ::_exit(127);
    }
    ::close(out[1]);
    ::close(err[1]);

    TProgramRun run;
    pollfd fds[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
    std::string* sinks[2] = {&run.Out, &run.Err};
    std::size_t lines = 0;
    while (fds[0].fd >= 0 || fds[1].fd >= 0) {
        if (::poll(fds, 2, -1) < 0)
            continue;
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || fds[i].revents == 0)
                continue;
            char buffer[65536];
            const ssize_t got = ::read(fds[i].fd, buffer, sizeof buffer);
            if (got > 0) {
                sinks[i]->append(buffer, static_cast<std::size_t>(got));
                if (i == 0 && stopAfterLines > 0) {
                    for (ssize_t b = 0; b < got; ++b)
                        lines += buffer[b] == '\n';
                }
            }
            if (got <= 0 || (i == 0 && stopAfterLines > 0 && lines >= stopAfterLines)) {
                ::close(fds[i].fd);
                fds[i].fd = -1;
            }
        }
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    run.Exit = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// A folder of the test's own under the temporary folder, removed with it.
class CTestFolder {
public:
    explicit CTestFolder(const std::string& prefix)
    {
        std::string pattern =
            (std::filesystem::temp_directory_path() / (prefix + ".XXXXXX")).string();
        if (!::mkdtemp(pattern.data()))
            std::abort();
        m_Path = pattern;
    }
    ~CTestFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_Path, ignored);
    }
    CTestFolder(const CTestFolder&) = delete;
    CTestFolder& operator=(const CTestFolder&) = delete;

    const std::filesystem::path& Path() const { return m_Path; }

private:
    std::filesystem::path m_Path;
};

// What a run printed, a line each, without the line ends.
inline std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

}  // namespace kw::test

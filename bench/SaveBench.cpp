// SPDX-License-Identifier: MIT
// bench_save [ROWS] [RUNS] [FOLDER]: fills the real main dialog's list (offscreen) with ROWS
// passwords of 16 printable ASCII characters (default 1000000), then RUNS times (default 5),
// after one warm-up of each, saves the list through the Save command into FOLDER/saved.txt
// (the save dialog answered at once, the opener not started) and, in turn, runs
// `cp FOLDER/saved.txt FOLDER/copy.txt` as a child process, both onto existing files.
// A save is timed from the press to the handler's return (file created or cut, written, closed);
// a copy from the child's start to its end. The processor time of both is shown beside, as a
// figure that waiting for a busy machine does not swell. FOLDER defaults to a fresh folder under
// $TMPDIR. Ends with lines `key=value` that bench/run.sh reads.
#include "app/KeyWrApp.h"
#include "app/KeyWrDlg.h"
#include "app/PasswordRows.h"
#include "bench/BenchSupport.h"
#include "platform/ui/Shell.h"
#include "res/ResourceIds.h"
#include "res/Resources.h"

#include <QApplication>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

extern char** environ;

namespace kw {
namespace {

using bench::Clock;
using bench::Median;
using bench::MsSince;

// Distinct rows of 16 characters from '!' to '~', drawn by xorshift.
void Fill(CKeyWrDlg& dialog, int rows)
{
    std::uint64_t state = 0x9E3779B97F4A7C15u;
    std::vector<std::u16string> fresh;
    fresh.reserve(static_cast<std::size_t>(rows));
    std::u16string row(16, u' ');
    while (static_cast<int>(fresh.size()) < rows) {
        for (char16_t& c : row) {
            state ^= state << 13;
            state ^= state >> 7;
            state ^= state << 17;
            c = static_cast<char16_t>(u'!' + state % 94);
        }
        if (dialog.m_UsedPasswords.Insert(row))
            fresh.push_back(row);
    }
    dialog.Rows().Append(fresh);
}

double CpuMs(const timeval& t)
{
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3;
}

// Wall time of one save; adds the user and system processor time it took.
double TimeSave(CKeyWrDlg& dialog, double& userMs, double& systemMs)
{
    rusage before{};
    getrusage(RUSAGE_SELF, &before);
    const auto start = Clock::now();
    dialog.control<QPushButton>(IDC_SAVE)->click();
    const double ms = MsSince(start);
    rusage after{};
    getrusage(RUSAGE_SELF, &after);
    userMs += CpuMs(after.ru_utime) - CpuMs(before.ru_utime);
    systemMs += CpuMs(after.ru_stime) - CpuMs(before.ru_stime);
    return ms;
}

// Wall time of one copy; adds the processor time of the child.
double TimeCopy(const QByteArray& from, const QByteArray& to, double& cpuMs)
{
    char cp[] = "cp";
    std::vector<char*> argv{cp, const_cast<char*>(from.constData()),
                            const_cast<char*>(to.constData()), nullptr};
    const auto start = Clock::now();
    pid_t child = 0;
    if (posix_spawnp(&child, "cp", nullptr, nullptr, argv.data(), environ) != 0) {
        std::fprintf(stderr, "cp could not be started\n");
        std::exit(1);
    }
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    const double ms = MsSince(start);
    cpuMs += CpuMs(usage.ru_utime) + CpuMs(usage.ru_stime);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "cp failed\n");
        std::exit(1);
    }
    return ms;
}

}  // namespace
}  // namespace kw

int main(int argc, char** argv)
{
    const int rows = argc > 1 ? std::atoi(argv[1]) : 1000000;
    const int runs = std::max(1, argc > 2 ? std::atoi(argv[2]) : 5);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir configHome;
    qputenv("XDG_CONFIG_HOME", configHome.path().toLocal8Bit());

    QApplication application(argc, argv);
    kw::bench::LoadProgramSettings();

    QTemporaryDir scratch;
    const QString folder = argc > 3 ? QString::fromLocal8Bit(argv[3]) : scratch.path();
    const QString saved = folder + QStringLiteral("/saved.txt");
    const QString copy = folder + QStringLiteral("/copy.txt");
    kw::bench::CBenchShell shell(saved);
    kw::CScopedShell installShell(shell);

    kw::CKeyWrDlg dialog;
    if (!dialog.Create()) {
        std::fprintf(stderr, "the main dialog could not be created\n");
        return 1;
    }
    kw::Fill(dialog, rows);

    const QByteArray from = QFile::encodeName(saved);
    const QByteArray to = QFile::encodeName(copy);
    double userMs = 0;
    double systemMs = 0;
    kw::TimeSave(dialog, userMs, systemMs);
    double copyCpuMs = 0;
    kw::TimeCopy(from, to, copyCpuMs);
    userMs = systemMs = copyCpuMs = 0;
    std::vector<double> saves, copies, ratios;
    for (int run = 0; run < runs; ++run) {
        saves.push_back(kw::TimeSave(dialog, userMs, systemMs));
        copies.push_back(kw::TimeCopy(from, to, copyCpuMs));
        ratios.push_back(saves.back() / copies.back());
        std::printf("run %d: save %8.1f ms   cp %8.1f ms   ratio %.2f\n", run + 1, saves.back(),
                    copies.back(), ratios.back());
    }
    const qint64 bytes = QFileInfo(saved).size();
    std::printf("%d rows, %lld bytes in the file; median of %d runs: save %.1f ms, cp %.1f ms, "
                "save/cp %.2f (median of the pairs' ratios)\n",
                rows, static_cast<long long>(bytes), runs, kw::bench::Median(saves),
                kw::bench::Median(copies), kw::bench::Median(ratios));
    std::printf("processor time, mean: save %.1f ms (%.1f user, %.1f system), cp %.1f ms\n",
                (userMs + systemMs) / runs, userMs / runs, systemMs / runs, copyCpuMs / runs);
    std::printf("rows=%d\nbytes=%lld\nsave_ms=%.1f\ncp_ms=%.1f\nratio=%.2f\nboxes=%d\n", rows,
                static_cast<long long>(bytes), kw::bench::Median(saves), kw::bench::Median(copies),
                kw::bench::Median(ratios), shell.boxes);
    return shell.boxes == 0 && shell.opens == runs + 1 ? 0 : 1;
}

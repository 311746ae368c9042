// SPDX-License-Identifier: MIT
// bench_clipboard [ROWS] [RUNS] [BYTES_FILE]: on the X display it is given (bench/clipboard.sh
// starts a private Xvfb), opens the main dialog, fills the list with ROWS passwords (default
// 1000000) of 16 characters by pressing Generate with a quantity of 100000, selects every row, then
// RUNS times (default 5) in turn:
//   - presses Copy and times it until the handler returns, when the desktop clipboard is ours
//     and holds the text (the X selection owner is set before the write returns);
//   - runs `xclip -selection clipboard -o` to read the whole text back through the X server,
//     while this program serves it from its event loop, and checks it to the byte;
//   - runs `cat` of a file that holds the same bytes, as the peer of the read.
// Leaves the bytes in BYTES_FILE when given, for a peer run. Ends with lines `key=value`
// (medians) that bench/clipboard.sh reads.
#include "app/ClipboardText.h"
#include "app/KeyWrApp.h"
#include "app/KeyWrDlg.h"
#include "bench/BenchSupport.h"
#include "platform/ui/ListCtrl.h"
#include "platform/ui/Menu.h"
#include "platform/ui/Shell.h"
#include "res/ResourceIds.h"
#include "res/Resources.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QEventLoop>
#include <QFile>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using kw::bench::Clock;
using kw::bench::Median;
using kw::bench::MsSince;

// Runs a program with its output to a file, serving our event loop meanwhile (the clipboard is
// answered from it); returns the wall milliseconds, or -1 when it failed.
double TimeProcess(const QString& program, const QStringList& arguments, const QString& output)
{
    QProcess process;
    process.setStandardOutputFile(output);
    QEventLoop loop;
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&process, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
    const auto start = Clock::now();
    process.start(program, arguments);
    if (process.state() != QProcess::NotRunning)
        loop.exec();  // waits without spinning, so the reader and the X server get the processor
    const double ms = MsSince(start);
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0 ? ms : -1;
}

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

int main(int argc, char** argv)
{
    const int wanted = argc > 1 ? std::atoi(argv[1]) : 1000000;
    const int runs = std::max(1, argc > 2 ? std::atoi(argv[2]) : 5);
    QTemporaryDir work;
    qputenv("XDG_CONFIG_HOME", work.path().toLocal8Bit());

    QApplication application(argc, argv);
    kw::bench::LoadProgramSettings();
    kw::bench::CBenchShell shell;
    kw::CScopedShell installShell(shell);

    kw::CKeyWrDlg dialog;
    if (!dialog.Create()) {
        std::fprintf(stderr, "the main dialog could not be created\n");
        return 1;
    }
    dialog.Window()->show();
    auto* list = dialog.control<kw::CListCtrl>(kw::IDC_PASSWORD_LIST);
    for (const int id : {kw::IDC_UPPERCASE, kw::IDC_LOWERCASE, kw::IDC_NUMERALS, kw::IDC_SPECIAL})
        dialog.control<QCheckBox>(id)->setChecked(true);
    dialog.control<QLineEdit>(kw::IDC_LENGTH)->setText(QStringLiteral("16"));
    dialog.control<QLineEdit>(kw::IDC_QUANTITY)->setText(QStringLiteral("100000"));
    while (list->GetItemCount() < wanted) {
        if (wanted - list->GetItemCount() < 100000)
            dialog.control<QLineEdit>(kw::IDC_QUANTITY)
                ->setText(QString::number(wanted - list->GetItemCount()));
        dialog.control<QPushButton>(kw::IDC_GENERATE)->click();
        QCoreApplication::processEvents();
    }
    const int rows = list->GetItemCount();
    list->selectionModel()->select(
        QItemSelection(list->model()->index(0, 0), list->model()->index(rows - 1, 0)),
        QItemSelectionModel::ClearAndSelect);
    list->setFocus();
    QCoreApplication::processEvents();

    const QByteArray expected = kw::ClipboardText(dialog.Rows(), list->GetSelectedRows()).toUtf8();
    const QString source = argc > 3 ? QString::fromLocal8Bit(argv[3])
                                    : work.filePath(QStringLiteral("same-bytes.txt"));
    {
        QFile file(source);
        if (!file.open(QIODevice::WriteOnly) || file.write(expected) != expected.size())
            return 1;
    }
    const QString readBack = work.filePath(QStringLiteral("read-back.txt"));
    std::printf("%d rows selected, %lld bytes of UTF-8 text, platform %s\n", rows,
                static_cast<long long>(expected.size()),
                qPrintable(QGuiApplication::platformName()));
    std::printf("run    copy ms   xclip -o ms    cat ms   read back\n");

    std::vector<double> copyMs, xclipMs, catMs;
    bool allExact = true;
    auto* copy = dialog.control<QPushButton>(kw::IDC_COPY);
    for (int run = 1; run <= runs; ++run) {
        QGuiApplication::clipboard()->clear(QClipboard::Clipboard);
        QCoreApplication::processEvents();
        auto start = Clock::now();
        copy->click();
        copyMs.push_back(MsSince(start));
        if (!QGuiApplication::clipboard()->ownsClipboard()) {
            std::fprintf(stderr, "the clipboard is not ours after Copy\n");
            return 1;
        }
        QFile::remove(readBack);
        xclipMs.push_back(TimeProcess(
            QStringLiteral("xclip"),
            {QStringLiteral("-selection"), QStringLiteral("clipboard"), QStringLiteral("-o")},
            readBack));
        const bool exact = ReadAll(readBack) == expected;
        allExact = allExact && exact;
        catMs.push_back(TimeProcess(QStringLiteral("cat"), {source},
                                    work.filePath(QStringLiteral("cat-out.txt"))));
        std::printf("%3d  %9.1f  %12.1f  %8.1f   %s\n", run, copyMs.back(), xclipMs.back(),
                    catMs.back(), exact ? "exact" : "DIFFERS");
        std::fflush(stdout);
    }
    // Copy's two parts on their own: the selected rows, and the text built from them.
    std::vector<double> rowsMs, joinMs;
    qsizetype units = 0;
    for (int run = 0; run < runs; ++run) {
        auto start = Clock::now();
        const QList<int> selected = list->GetSelectedRows();
        rowsMs.push_back(MsSince(start));
        start = Clock::now();
        units = kw::ClipboardText(dialog.Rows(), selected).size();
        joinMs.push_back(MsSince(start));
    }
    std::printf("rows=%d\nbytes=%lld\nunits=%lld\nselected_rows_ms=%.1f\njoin_ms=%.1f\n"
                "copy_ms=%.1f\ncopy_min_ms=%.1f\n"
                "xclip_ms=%.1f\ncat_ms=%.1f\nexact=%d\n",
                rows, static_cast<long long>(expected.size()), static_cast<long long>(units),
                Median(rowsMs), Median(joinMs), Median(copyMs),
                *std::min_element(copyMs.begin(), copyMs.end()), Median(xclipMs), Median(catMs),
                allExact ? 1 : 0);
    dialog.DestroyWindow();
    return allExact ? 0 : 2;
}

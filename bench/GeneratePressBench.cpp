// SPDX-License-Identifier: MIT
// bench_generate_press [PRESSES]: opens the main dialog offscreen and shown, on a settings folder
// of its own, asks for 100000 passwords of 16 characters from upper case, lower case, numerals
// and special symbols, and presses Generate PRESSES times (default 10). A press is timed until
// the list has placed its new rows and painted its last row, not only until the handler
// returns, so that a list which laid its rows out later, from the event loop, would pay for it
// here. Then it times what a user does next with a full list: select all, scroll to the middle
// and repaint, read the selected texts.
// Ends with lines `key=value` that bench/run.sh reads.
#include "app/ClipboardText.h"
#include "app/KeyWrApp.h"
#include "app/KeyWrDlg.h"
#include "app/PasswordRows.h"
#include "bench/BenchSupport.h"
#include "platform/ui/ListCtrl.h"
#include "platform/ui/Shell.h"
#include "res/ResourceIds.h"
#include "res/Resources.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QWindow>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace kw {
namespace {

using bench::Clock;
using bench::MsSince;

double PeakRssMb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

// Page faults are worth counting: on some virtual machines each costs microseconds.
long MinorFaults()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

double CurrentRssMb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine())
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return -1;
}

// Counts the paints of a widget, so a press ends when the last row has really been drawn.
class CPaintCounter final : public QObject {
public:
    explicit CPaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
    int paints = 0;
};

struct TPress {
    double clickMs = 0;   // the handler: generation, uniqueness set, rows appended
    double layoutMs = 0;  // event loop until the last row has a place
    double showMs = 0;    // scrolled to the last row and painted
    int layoutTicks = 0;  // event loop passes the layout took
    long faults = 0;      // minor page faults during the press
    int rows = 0;
    double rssMb = 0;
    double TotalMs() const { return clickMs + layoutMs + showMs; }
};

class CBench {
public:
    explicit CBench(kw::CKeyWrDlg& dialog)
        : m_Dialog(dialog)
        , m_List(dialog.control<kw::CListCtrl>(kw::IDC_PASSWORD_LIST))
        , m_Paints(m_List->viewport())
    {}

    void SetOptions()
    {
        const std::pair<int, bool> checks[] = {{kw::IDC_UPPERCASE, true}, {kw::IDC_LOWERCASE, true},
                                               {kw::IDC_NUMERALS, true},  {kw::IDC_SPECIAL, true},
                                               {kw::IDC_DUBIOUS, false},  {kw::IDC_OTHER, false},
                                               {kw::IDC_PRONONCE, false}};
        for (auto [id, on] : checks)
            m_Dialog.control<QCheckBox>(id)->setChecked(on);
        m_Dialog.control<QLineEdit>(kw::IDC_LENGTH)->setText(QStringLiteral("16"));
        m_Dialog.control<QLineEdit>(kw::IDC_QUANTITY)->setText(QStringLiteral("100000"));
    }

    TPress Press()
    {
        TPress press;
        const long faults = MinorFaults();
        auto start = Clock::now();
        m_Dialog.control<QPushButton>(kw::IDC_GENERATE)->click();
        press.clickMs = MsSince(start);

        // visualRect stays invalid until the layout has reached the row.
        start = Clock::now();
        const QModelIndex last = m_List->model()->index(m_List->GetItemCount() - 1, 0);
        while (!m_List->visualRect(last).isValid()) {
            QCoreApplication::processEvents();
            ++press.layoutTicks;
        }
        press.layoutMs = MsSince(start);

        start = Clock::now();
        ShowAndPaint(last);
        press.showMs = MsSince(start);
        press.faults = MinorFaults() - faults;
        press.rows = m_List->GetItemCount();
        press.rssMb = CurrentRssMb();
        return press;
    }

    // Scrolls the row into view and waits for the list's paint that draws it.
    void ShowAndPaint(const QModelIndex& index)
    {
        const int before = m_Paints.paints;
        m_List->scrollTo(index);
        m_List->viewport()->update();
        while (m_Paints.paints == before)
            QCoreApplication::processEvents();
        if (!m_List->viewport()->rect().intersects(m_List->visualRect(index)))
            std::fprintf(stderr, "row %d is not in view after scrolling\n", index.row());
    }

    void Interactions()
    {
        const int rows = m_List->GetItemCount();
        QItemSelectionModel* selection = m_List->selectionModel();

        auto start = Clock::now();
        selection->select(
            QItemSelection(m_List->model()->index(0, 0), m_List->model()->index(rows - 1, 0)),
            QItemSelectionModel::ClearAndSelect);
        const double selectMs = MsSince(start);
        start = Clock::now();
        const int before = m_Paints.paints;
        m_List->viewport()->update();
        while (m_Paints.paints == before)
            QCoreApplication::processEvents();
        const double selectPaintMs = MsSince(start);
        std::printf("select all %d rows:            %9.1f ms select, %9.1f ms paint after\n", rows,
                    selectMs, selectPaintMs);

        start = Clock::now();
        const QModelIndex middle = m_List->model()->index(rows / 2, 0);
        m_List->scrollTo(middle, QAbstractItemView::PositionAtCenter);
        const double scrollMs = MsSince(start);
        start = Clock::now();
        const QPixmap shot = m_List->viewport()->grab();
        const double grabMs = MsSince(start);
        const bool middleShown = m_List->viewport()->rect().intersects(m_List->visualRect(middle));
        std::printf("scroll to row %d:            %9.1f ms scroll, %9.1f ms grab() %dx%d%s\n",
                    rows / 2, scrollMs, grabMs, shot.width(), shot.height(),
                    middleShown ? "" : " (row NOT in view)");

        // Copy's own text: the selected rows in ascending order, joined by CR LF.
        start = Clock::now();
        const QList<int> selected = m_List->GetSelectedRows();
        const double rowsMs = MsSince(start);
        start = Clock::now();
        const qsizetype units = kw::ClipboardText(m_Dialog.Rows(), selected).size();
        const double textMs = MsSince(start);
        std::printf("read %lld selected texts:       %9.1f ms rows, %9.1f ms texts (%lld UTF-16 "
                    "units)\n",
                    static_cast<long long>(selected.size()), rowsMs, textMs,
                    static_cast<long long>(units));

        // A click on one row, as after select all: the other rows leave the selection.
        start = Clock::now();
        selection->select(middle, QItemSelectionModel::ClearAndSelect);
        const double selectOneMs = MsSince(start);
        std::printf("select one row (deselect rest): %9.1f ms\n", selectOneMs);

        std::printf(
            "interact_select_ms=%.1f\ninteract_select_paint_ms=%.1f\ninteract_scroll_ms=%.1f\n"
            "interact_grab_ms=%.1f\ninteract_read_ms=%.1f\ninteract_select_one_ms=%.1f\n",
            selectMs, selectPaintMs, scrollMs, grabMs, rowsMs + textMs, selectOneMs);
    }

private:
    kw::CKeyWrDlg& m_Dialog;
    kw::CListCtrl* m_List;
    CPaintCounter m_Paints;
};

}  // namespace
}  // namespace kw

int main(int argc, char** argv)
{
    const int presses = argc > 1 ? std::atoi(argv[1]) : 10;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir configHome;
    qputenv("XDG_CONFIG_HOME", configHome.path().toLocal8Bit());

    QApplication application(argc, argv);
    kw::bench::LoadProgramSettings();
    // A collision warning would open a real modal box and hang the run: counted instead.
    kw::bench::CBenchShell shell;
    kw::CScopedShell installShell(shell);

    kw::CKeyWrDlg dialog;
    if (!dialog.Create()) {
        std::fprintf(stderr, "the main dialog could not be created\n");
        return 1;
    }
    QWidget* window = dialog.Window();
    window->show();
    while (!window->windowHandle() || !window->windowHandle()->isExposed())
        QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    const QWidget* viewport = dialog.control<kw::CListCtrl>(kw::IDC_PASSWORD_LIST)->viewport();
    std::printf("window %dx%d, list viewport %dx%d, offscreen\n", window->width(), window->height(),
                viewport->width(), viewport->height());

    kw::CBench bench(dialog);
    bench.SetOptions();
    // The window as it opens, before any row: what the rows and the press add is the rest.
    const double startRss = kw::CurrentRssMb();
    std::vector<kw::TPress> results;
    std::printf(
        "press     total ms    click ms   layout ms  show ms  ticks  faults      rows    RSS MB\n");
    for (int i = 0; i < presses; ++i) {
        const kw::TPress p = bench.Press();
        results.push_back(p);
        std::printf("%5d  %10.1f  %10.1f  %10.1f  %7.1f  %5d  %6ld  %8d  %8.1f\n", i + 1,
                    p.TotalMs(), p.clickMs, p.layoutMs, p.showMs, p.layoutTicks, p.faults, p.rows,
                    p.rssMb);
        std::fflush(stdout);
    }
    if (shell.boxes)
        std::printf("warning boxes: %d\n", shell.boxes);
    // The interactions build a copy text of their own; the rows' figure is taken before them.
    const double peakAfterPresses = kw::PeakRssMb();
    const double currentAfterPresses = kw::CurrentRssMb();
    bench.Interactions();

    double slowest = 0;
    for (const kw::TPress& p : results)
        slowest = std::max(slowest, p.TotalMs());
    std::printf(
        "first_press_ms=%.1f\nlast_press_ms=%.1f\nslowest_press_ms=%.1f\npresses=%d\nrows=%d\n",
        results.empty() ? 0.0 : results.front().TotalMs(),
        results.empty() ? 0.0 : results.back().TotalMs(), slowest, presses,
        results.empty() ? 0 : results.back().rows);
    std::printf("start_rss_mb=%.1f\npeak_rss_mb=%.1f\ncurrent_rss_mb=%.1f\n"
                "peak_rss_after_interactions_mb=%.1f\n",
                startRss, peakAfterPresses, currentAfterPresses, kw::PeakRssMb());
    dialog.DestroyWindow();
    return 0;
}

// SPDX-License-Identifier: MIT
// bench_startup_phases: KeyWr's start-up taken apart, each step as the program does it and
// timed in-process: the application object, the translations of the session's language, resources,
// settings read, the dialog object (icon and bitmap), the window built from its template (fonts
// matched, texts fitted), and show until the first paint has been handled. Run under an X server;
// prints `phase ms` lines.
#include "app/KeyWrApp.h"
#include "app/KeyWrDlg.h"
#include "bench/BenchTiming.h"
#include "platform/core/Translation.h"
#include "res/Resources.h"

#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QTemporaryDir>

#include <chrono>
#include <clocale>
#include <cstdio>

namespace kw {
namespace {

using bench::Clock;

// Ends the modal loop once the window has handled its first paint.
class CFirstPaint final : public QObject {
public:
    Clock::time_point at;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && at == Clock::time_point()) {
            auto* window = static_cast<QDialog*>(watched);
            window->removeEventFilter(this);
            // Measured after the paint is done, so time the rest of it from the event loop.
            QMetaObject::invokeMethod(
                this,
                [this, window] {
                    at = Clock::now();
                    window->done(0);
                },
                Qt::QueuedConnection);
        }
        return false;
    }
};

int Run(int argc, char** argv)
{
    const QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    std::vector<std::pair<const char*, Clock::time_point>> marks{{"start", Clock::now()}};
    const auto mark = [&marks](const char* name) { marks.emplace_back(name, Clock::now()); };

    QApplication application(argc, argv);
    mark("QApplication");
    InstallTranslations();
    mark("translations installed");
    res::RegisterResources();
    mark("resources registered");
    theApp.SetRegistryKey(QString::fromUtf16(kRegistryKey));
    theSettings.Load(theApp.Profile());
    mark("settings read");
    // The template's face: the font database is filled and the name matched here.
    QFont font(QString::fromUtf16(res::kKeyWrDialog.fontFamily));
    font.setPointSize(res::kKeyWrDialog.fontPointSize);
    QFontMetrics(font).height();
    mark("font matched");
    CKeyWrDlg dialog;
    theApp.m_pMainWnd = &dialog;
    mark("dialog object (icon, bitmap)");
    dialog.Create();
    mark("window from template (texts fitted)");
    CFirstPaint painted;
    dialog.Window()->installEventFilter(&painted);
    dialog.Window()->exec();
    marks.emplace_back("shown, first paint handled", painted.at);
    dialog.DestroyWindow();

    // A decimal point whatever the locale the application object took on.
    std::setlocale(LC_NUMERIC, "C");
    for (std::size_t i = 1; i < marks.size(); ++i)
        std::printf("%-36s %8.2f ms\n", marks[i].first,
                    std::chrono::duration<double, std::milli>(marks[i].second - marks[i - 1].second)
                        .count());
    return 0;
}

}  // namespace
}  // namespace kw

int main(int argc, char** argv)
{
    return kw::Run(argc, argv);
}

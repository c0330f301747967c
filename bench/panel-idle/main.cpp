// panel-idle: what the whole program costs while it waits for a device. Starts the program
// as main() does (main dialog, every page, the control-unit worker, the display unit's link),
// offscreen, on the machine's own serial ports and with no device attached, lets it idle
// and prints its CPU time after a warm-up. The last line is the share of one core.
//
//   build/bench/panel-idle [seconds]      (default 30; the first sixth, at most 5 s, is warm-up)
//
// Its settings go to a temporary folder, so the user's own are neither read nor changed.

#include "../BenchHome.h"
#include "app/AppGlobals.h"
#include "app/Startup.h"
#include "app/Torvane.h"
#include "external/DisplayUnit.h"
#include "external/ExternalComponentsPage.h"
#include "external/Proto.h"
#include "external/usbport.h"
#include "link/PortListing.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <sys/resource.h>

namespace {

double cpuSeconds()
{
    struct rusage usage;
    getrusage(RUSAGE_SELF, &usage); // every thread of the process: the GUI and the worker
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    int seconds = 30;
    for (int i = 1; i < argc; ++i) {
        const int value = QByteArray(argv[i]).toInt();
        if (value > 0)
            seconds = value;
    }

    QTemporaryDir home;
    if (!useTemporaryHome(home, "panel-idle"))
        return 1;
    qunsetenv("VOSK_EXTRA_PORTS"); // the machine's own ports only

    QGuiApplication::setDesktopSettingsAware(false);
    QApplication::setStyle(QStringLiteral("windowsvista"));
    QApplication app(argc, argv);
    if (const int failure = nameAndStyleLikeMain(app))
        return failure;

    const double cpuAtStart = cpuSeconds();
    Torvane dialog;
    const double cpuStartUp = cpuSeconds() - cpuAtStart;

    const int warmUpMs = qMin(5000, seconds * 1000 / 6);
    double cpuWarm = 0;
    int listingsWarm = 0;
    QElapsedTimer wall;
    wall.start();
    qint64 wallWarm = 0;
    QTimer::singleShot(warmUpMs, &app, [&] {
        cpuWarm = cpuSeconds();
        listingsWarm = portlisting::systemListings();
        wallWarm = wall.elapsed();
    });
    QTimer::singleShot(seconds * 1000, &app, &QCoreApplication::quit);
    app.exec();

    const double cpu = cpuSeconds() - cpuWarm;
    const double measured = (wall.elapsed() - wallWarm) / 1000.0;
    const int listings = portlisting::systemListings() - listingsWarm;
    auto* display = dialog.externalComponentsPage
                        ? qobject_cast<DisplayUnit*>(dialog.externalComponentsPage->displayUnitPage())
                        : nullptr;
    std::printf("panel-idle: start-up %.3f s CPU; measured %.1f s after a %.1f s warm-up\n", cpuStartUp, measured,
                wallWarm / 1000.0);
    std::printf("  CPU %.3f s (every thread); system port listings %d in that time, %d in all; watch on /dev: %s\n",
                cpu, listings, portlisting::systemListings(), portlisting::watchActive() ? "yes" : "no");
    std::printf("  display link: %s, open port: %s\n", display ? "running" : "missing",
                display && !display->proto->link()->currentPort().isEmpty()
                    ? qPrintable(display->proto->link()->currentPort())
                    : "none");
    std::printf("share of one core: %.3f%%\n", measured > 0 ? 100.0 * cpu / measured : 0.0);
    return 0;
}

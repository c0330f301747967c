// display-idle: runs the display unit's link and packet layer for a while and prints the
// CPU time it used. With no display unit attached the link should cost next to nothing.
//
//   build/bench/display-idle [seconds] [--sim]
//
// Without --sim the link scans the machine's real ports (plus VOSK_EXTRA_PORTS) and, like
// the display-unit page, sends a hello on each port it opens and rejects the port when no
// answer comes within the connection check. With --sim a simulated unit is attached and
// answers, so the figure is the cost of an idle open link.

#include "display/DisplayUnitSim.h"
#include "external/DisplayLinkTiming.h"
#include "external/Proto.h"
#include "external/usbport.h"
#include "link/PortListing.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <cstdio>
#include <sys/resource.h>

namespace {
double cpuSeconds()
{
    struct rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    int seconds = 30;
    bool withSim = false;
    for (const QString& arg : args) {
        if (arg == QLatin1String("--sim"))
            withSim = true;
        else if (arg.toInt() > 0)
            seconds = arg.toInt();
    }

    DisplayUnitSim sim;
    if (withSim) {
        if (!sim.start()) {
            std::fprintf(stderr, "display-idle: no pseudo-terminal: %s\n", qPrintable(sim.errorString()));
            return 1;
        }
        qputenv("VOSK_EXTRA_PORTS", sim.portPath().toLocal8Bit());
    }

    Proto proto;
    int opened = 0, rejected = 0, answered = 0;
    bool helloAnswered = false;
    QTimer check;
    check.setSingleShot(true);
    QObject::connect(&proto, &Proto::serialConnection, [&](bool status) {
        if (!status)
            return;
        ++opened;
        helloAnswered = false;
        proto.sendPacket(Packet(displaypacket::Hello, {}));
        check.start(DisplayLinkTiming::current().connectionCheckMs);
    });
    QObject::connect(&check, &QTimer::timeout, [&] {
        if (!helloAnswered) {
            ++rejected;
            proto.rejectPort();
        }
    });
    QObject::connect(&proto, &Proto::packetParsed, [&] {
        if (proto.takePacket().type == displaypacket::Hello) {
            helloAnswered = true;
            ++answered;
        }
    });

    const double cpuStart = cpuSeconds();
    QElapsedTimer wall;
    wall.start();
    // The first seconds hold the first listing of the system's ports; the steady figure
    // leaves them out.
    const int warmUpMs = qMin(5000, seconds * 1000 / 3);
    double cpuWarm = 0;
    qint64 wallWarm = 0;
    QTimer::singleShot(warmUpMs, [&] {
        cpuWarm = cpuSeconds();
        wallWarm = wall.elapsed();
    });
    QTimer::singleShot(seconds * 1000, &app, &QCoreApplication::quit);
    app.exec();

    const double cpu = cpuSeconds() - cpuStart;
    const double elapsed = wall.elapsed() / 1000.0;
    std::printf("display-idle: %.1f s wall, %.3f s CPU, %.3f%% of one core\n", elapsed, cpu, 100.0 * cpu / elapsed);
    const double steadyWall = (wall.elapsed() - wallWarm) / 1000.0;
    std::printf("  after the first %.1f s: %.3f s CPU in %.1f s, %.3f%% of one core\n", wallWarm / 1000.0,
                cpuSeconds() - cpuWarm, steadyWall, 100.0 * (cpuSeconds() - cpuWarm) / steadyWall);
    std::printf("  ports opened %d, rejected %d, hello answers %d, system port listings %d, open port now: %s\n",
                opened, rejected, answered, portlisting::systemListings(),
                proto.link()->currentPort().isEmpty() ? "none" : qPrintable(proto.link()->currentPort()));
    return 0;
}

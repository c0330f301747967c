// connect-time: how long the program takes from its start to "connected" with a control
// unit, a display unit and a Bluetooth dongle attached at once. Starts bms-sim, display-sim
// and ble-sim (from build/sim) on pseudo-terminals named in VOSK_EXTRA_PORTS, then starts the
// program as main() does (main dialog, every page, the control-unit worker, the display
// unit's link), offscreen, N times in a row, and prints for each start the time until the
// control-unit link is up and how often the handshake came to the unit's port without
// sending it a query. The order of the three ports in VOSK_EXTRA_PORTS changes from start to
// start, so every order meets the display unit's scan. The last line is the worst time.
//
//   build/bench/connect-time [starts]      (default 10)
//
// Its settings and communication logs go to a temporary folder, so the user's own are
// neither read nor changed. The machine's own serial ports are listed as usual.

#include "../BenchHome.h"
#include "app/Startup.h"
#include "app/Torvane.h"
#include "link/Communicator.h"
#include "link/CommunicatorSelector.h"
#include "link/PortListing.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

struct Simulator
{
    QString name;
    std::unique_ptr<QProcess> process;
    QString path;
};

// Starts a simulator and reads the pseudo-terminal path it prints first.
bool startSimulator(Simulator& sim, const QStringList& arguments = {})
{
    const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/../sim/") + sim.name;
    sim.process = std::make_unique<QProcess>();
    sim.process->setProcessChannelMode(QProcess::SeparateChannels);
    sim.process->start(program, arguments);
    if (!sim.process->waitForStarted(5000))
        return false;
    QElapsedTimer clock;
    clock.start();
    while (!sim.process->canReadLine() && clock.elapsed() < 5000)
        sim.process->waitForReadyRead(100);
    sim.path = QString::fromLocal8Bit(sim.process->readLine()).trimmed();
    return sim.path.startsWith(QLatin1Char('/'));
}

void stopSimulator(Simulator& sim)
{
    if (!sim.process)
        return;
    sim.process->terminate();
    if (!sim.process->waitForFinished(3000))
        sim.process->kill();
    sim.process->waitForFinished(1000);
}

// The lines of the communication log files in a folder, oldest file first.
QStringList logLines(const QString& folder)
{
    QStringList lines;
    const QDir dir(folder);
    for (const QString& name : dir.entryList({QStringLiteral("BMS_SN*.log")}, QDir::Files, QDir::Name)) {
        QFile file(dir.filePath(name));
        if (file.open(QIODevice::ReadOnly))
            lines += QString::fromLatin1(file.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    }
    return lines;
}

// Runs the event loop until the control-unit link is up or the limit passes; the time in
// ms, or -1.
qint64 waitConnected(Torvane& dialog, const QElapsedTimer& sinceStart, int limitMs)
{
    while (sinceStart.elapsed() < limitMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        if (dialog.communicator && dialog.communicator->isConnected())
            return sinceStart.elapsed();
    }
    return -1;
}

} // namespace

int main(int argc, char** argv)
{
    int starts = 10;
    if (argc > 1 && QByteArray(argv[1]).toInt() > 0)
        starts = QByteArray(argv[1]).toInt();

    QTemporaryDir home;
    if (!useTemporaryHome(home, "connect-time"))
        return 1;
    qputenv("VOSK_UNATTENDED_DIALOGS", "1");

    QGuiApplication::setDesktopSettingsAware(false);
    QApplication::setStyle(QStringLiteral("windowsvista"));
    QApplication app(argc, argv);
    if (const int failure = nameAndStyleLikeMain(app))
        return failure;

    std::vector<Simulator> sims(3);
    sims[0].name = QStringLiteral("bms-sim");
    sims[1].name = QStringLiteral("display-sim");
    sims[2].name = QStringLiteral("ble-sim");
    for (Simulator& sim : sims) {
        if (!startSimulator(sim)) {
            std::fprintf(stderr, "connect-time: %s did not start (build the simulators first)\n", qPrintable(sim.name));
            for (Simulator& s : sims)
                stopSimulator(s);
            return 1;
        }
    }
    const QString unitPort = sims[0].path;
    const QStringList entries{sims[0].path, sims[1].path, sims[2].path + QLatin1Char('|') + dongleDescription()};
    const QString logFolder = home.path() + QStringLiteral("/logs");
    QDir().mkpath(logFolder);
    QSettings().setValue(QStringLiteral("LogFileDir"), logFolder);
    QSettings().setValue(QStringLiteral("WriteLog"), true);

    std::printf("connect-time: unit %s, display unit %s, dongle %s; %d starts\n", qPrintable(sims[0].path),
                qPrintable(sims[1].path), qPrintable(sims[2].path), starts);
    // Every order of the three ports, in turn.
    std::vector<int> order{0, 1, 2};
    std::vector<std::vector<int>> orders;
    do {
        orders.push_back(order);
    } while (std::next_permutation(order.begin(), order.end()));

    const char* names[3] = {"unit", "display", "dongle"};
    qint64 worst = 0;
    int failed = 0;
    int skippedTotal = 0;
    for (int i = 0; i < starts; ++i) {
        const std::vector<int>& o = orders[size_t(i) % orders.size()];
        QStringList extra;
        QString orderText;
        for (int k : o) {
            extra << entries[k];
            orderText += (orderText.isEmpty() ? "" : ",") + QString::fromLatin1(names[k]);
        }
        qputenv("VOSK_EXTRA_PORTS", extra.join(QLatin1Char(';')).toLocal8Bit());
        const int linesBefore = logLines(logFolder).size();

        QElapsedTimer sinceStart;
        sinceStart.start();
        auto dialog = std::make_unique<Torvane>();
        const qint64 ms = waitConnected(*dialog, sinceStart, 20000);
        // Let the connection's log lines reach the file, then look at this start's lines.
        QElapsedTimer settle;
        settle.start();
        while (settle.elapsed() < 300)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        const QStringList lines = logLines(logFolder).mid(linesBefore);
        int tries = 0;
        int withoutQuery = 0;
        const QString trying = QStringLiteral("Trying to connect on port ") + unitPort;
        for (int l = 0; l < lines.size(); ++l) {
            if (!lines[l].endsWith(trying))
                continue;
            ++tries;
            if (l + 1 >= lines.size() || !lines[l + 1].contains(QLatin1String(",<-VR1,?,")))
                ++withoutQuery;
        }
        skippedTotal += withoutQuery;
        if (ms < 0) {
            ++failed;
            std::printf("start %2d (%s): not connected within 20 s\n", i + 1, qPrintable(orderText));
        } else {
            worst = std::max(worst, ms);
            std::printf("start %2d (%s): connected after %.3f s; unit's port tried %d time(s), %d without a query\n",
                        i + 1, qPrintable(orderText), ms / 1000.0, tries, withoutQuery);
        }
        std::fflush(stdout);
        // As closing the window does: the worker stops and its thread ends before the window goes.
        CommunicatorSelector::instance().selectCommunicator(CommunicatorSelector::Dummy);
        dialog.reset();
        // What the window left for deletion (the display unit's link) goes now, as the
        // event loop of a program that ends would not let it linger into the next start.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    for (Simulator& sim : sims)
        stopSimulator(sim);
    std::printf("tries of the unit's port without a query: %d; starts not connected: %d\n", skippedTotal, failed);
    std::printf("worst time to connected: %.3f s\n", worst / 1000.0);
    return failed == 0 ? 0 : 2;
}

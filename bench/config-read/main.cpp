// Reads every parameter of the simulated unit into the configuration page over the real
// serial transport, with the line throttled to 57600 baud 8N1 (5760 bytes/s both ways) and
// 2 ms before each reply, and compares the time from the connection report to "parameters
// loaded" with what the line allows: the framed bytes of every sentence exchanged / 5760 plus
// 2 ms per reply. It also prints the longest stall of the GUI thread (the largest gap between
// two ticks of a 5 ms timer, less 5 ms). The last line is the ratio of time to bound.
#include "../BenchCommunicator.h"
#include "bms/BmsSimulator.h"
#include "config/ConfigPage.h"
#include "link/Communicator.h"
#include "link/bind/CSntcMap.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int kLineRate = 5760;
constexpr int kReplyDelayMs = 2;
constexpr int kTickMs = 5;
const char* const kFirmware = "2.1.3_RC5_Talvmoor";

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    BmsSimConfig config;
    config.firmware = QString::fromLatin1(kFirmware);
    QString error;
    BmsFault::parseList(QStringLiteral("delay=%1").arg(kReplyDelayMs), &config.faults, &error);
    BmsSimulator sim(config);
    if (!sim.start()) {
        std::fprintf(stderr, "config-read: no pseudo-terminal\n");
        return 1;
    }
    qputenv("VOSK_EXTRA_PORTS", sim.slavePath().toLocal8Bit());
    sim.setLineRate(kLineRate);

    auto* comm = new BenchCommunicator(sim.slavePath());
    CSntcMap map;
    ConfigPage page(&map, comm, nullptr);
    // The page as built, plus a record for every identifier of the unit it does not define.
    int added = 0;
    for (int id : sim.unit().params().identifiers()) {
        if (page.group(id))
            continue;
        page.createParamWidget(QStringLiteral("0x%1").arg(id, 4, 16, QLatin1Char('0')), -1, id, 2, 0, 4294967295.0, 0,
                               1);
        ++added;
    }

    qint64 startMs = -1;
    qint64 endMs = -1;
    int groupsRead = 0;
    QObject::connect(comm, &CommunicatorBase::sigReceivedSentence, &page, [&] {
        QString sentence;
        while (comm->takeSentence(sentence)) {
            page.processSentence(sentence);
            if (startMs >= 0 && endMs < 0 && page.parametersLoaded) {
                endMs = BmsSimulator::nowMs();
                app.quit();
            }
        }
    });
    QObject::connect(comm, &CommunicatorBase::sigStatusChanged, &page, [&](int status) {
        if (status == 1 && startMs < 0)
            startMs = BmsSimulator::nowMs();
        page.connectionStateChanged(status == 1);
    });
    QObject::connect(comm, &CommunicatorBase::sigReceivedVersionString, &page,
                     [&](QString s) { page.slotReceivedVersionString(s); });

    // The longest gap between two ticks while the read runs.
    qint64 lastTick = -1;
    qint64 longestGap = 0;
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        const qint64 now = BmsSimulator::nowMs();
        if (startMs >= 0 && endMs < 0 && lastTick >= 0)
            longestGap = std::max(longestGap, now - lastTick);
        lastTick = now;
    });
    ticker.start(kTickMs);

    QThread worker;
    comm->moveToThread(&worker);
    QObject::connect(&worker, &QThread::started, comm, &Communicator::run);
    worker.start();
    QTimer::singleShot(120000, &app, [&] {
        std::fprintf(stderr, "config-read: the read did not end within 120 s\n");
        app.exit(1);
    });
    const int status = app.exec();
    comm->requestStop();
    worker.quit();
    worker.wait(5000);
    delete comm;
    if (status != 0 || endMs < 0)
        return 1;

    qint64 bytes = 0;
    int replies = 0;
    for (const BmsSimulator::Record& r : sim.received()) {
        if (r.atMs >= startMs && r.atMs <= endMs)
            bytes += r.sentence.size() + 4; // "," + two CRC digits + CR
    }
    for (const BmsSimulator::Record& r : sim.sent()) {
        if (r.atMs >= startMs && r.atMs <= endMs) {
            bytes += r.sentence.size() + 4;
            ++replies;
            groupsRead += r.sentence.startsWith(QLatin1String("CF2,"));
        }
    }
    sim.stop();
    const double boundMs = bytes * 1000.0 / kLineRate + replies * kReplyDelayMs;
    const double timeMs = double(endMs - startMs);
    std::printf("firmware %s, %d groups on the page (%d unplaced added)\n", kFirmware, int(page.groups().size()),
                added);
    std::printf("groups read: %d\n", groupsRead);
    std::printf("bytes exchanged: %lld\n", static_cast<long long>(bytes));
    std::printf("bound: %.0f ms\n", boundMs);
    std::printf("time: %.0f ms\n", timeMs);
    std::printf("longest GUI stall: %lld ms\n", static_cast<long long>(std::max<qint64>(0, longestGap - kTickMs)));
    std::printf("ratio: %.2f\n", timeMs / boundMs);
    return 0;
}

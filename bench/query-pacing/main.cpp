// query-pacing: the whole program against a simulated unit with a live pack on a pseudo-
// terminal, as a technician runs it, and what the pages' periodic queries do to the line.
//
//   build/bench/query-pacing SCENARIO [--line-rate BYTES/S] [--fault LIST] [--events N]
//                            [--unit lossy|lossy-no-rs2|terse|terse-quiet] [--polling]
//                            [--no-broadcast] [--seconds N] [--read-seconds N] [--detach]
//                            [--quiet MS] [--trace] [--unit-log]
//
// Every scenario starts the program offscreen with the unit logged in at level 2, waits for
// the read at connection (--read-seconds, default 300) and prints its time, then:
//   read     nothing more; --seconds (default 300) is how long it waits for the read (with
//            --fault param-silent=ID: how far apart the tries of that group went out, and
//            whether the communication log named the parameter before each reset of the
//            link); with --detach the Events tab is detached from the start, so the event log
//            is asked for during the read
//   readpair the read in two runs of this bench, with "Active Polling" off and on (the other
//            options go to both): both times and their ratio, and whether the read with the
//            poll stays within 1.3 times the one without plus 2 s
//   poll     the status page for --seconds (default 30): the intervals of the poll's rounds
//            (by their first query, and by their "RS2" queries), before and after a loss the
//            unit preset made, how long the link's first round took (when the pacer reports
//            it), what completed the rounds, and how many rounds reached the unit before it
//            was done with the round before, since the poll's start and since the link's first
//            round: exact, from the unit's own record of when each query came and when its
//            answers left, matched by the unit; a round it did not get whole is not counted
//            and said so
//   stats    the Statistics tab (its records) for --seconds (default 12): how often "SS1" is
//            asked, and how many records came
//   events   the Events tab for --seconds (default 12), then the Statistics tab: how long the
//            event log goes on arriving and when the statistics records come
//   gaps     the Events tab detached and the status page shown for --seconds (default 30),
//            with the quiet that ends a streamed answer set to --quiet MS (default 1500): the
//            largest gap between two sentences of one event log, at the panel's reader, and
//            the longest stall of the GUI thread, which adds to it where the pages see it
//   restart  the Events tab for --seconds (default 12) (with --detach: detached, and the
//            status page shown); the unit is stopped until the link is lost and started again
//            on a new pseudo-terminal: the connections and the time the read takes, then the
//            time until the Events tab is filled
//   load     the Events tab detached and the status page shown for --seconds (default 12),
//            then a configuration file of the unit's own values is loaded: its time and outcome
//   restore  the same with the restore of the parameters after a firmware update
// Times are taken at the panel (its communication log), the piled rounds at the unit. --trace
// prints each poll round as it completes, with the name that closes the next; --unit-log
// prints the unit's traffic to standard error as bms-sim -v does.
//
// --unit presets a unit that does only what little a unit may be relied on for, built on the
// names the status page polls that the unit knows, "VR1" and "RS2" aside (A, B the first
// two in alphabetical order, C, D, E the next three), without the live pack's broadcast; the
// faults it sets are printed:
//   lossy         broadcasts A and B every 0.4 s, never answers C, D, E; from the poll's start
//                 loses its fifth "RS2" answer
//   lossy-no-rs2  the same, never answering "RS2" either; from 6 s into the poll, 0.5 s of
//                 noise loses everything it writes
//   terse         answers none of the poll but "VR1" (and the parameters, login and
//                 configuration mode), broadcasts A and B every 0.5 s
//   terse-quiet   the same without the broadcast
//
// What must hold for the poll and the command that measures it:
//   unit, "Active Polling" on                 command (build/bench/query-pacing ...)
//   lossy: round median <= 1.5 s after the    poll --polling --unit lossy
//     loss, no round over 3.5 s
//   lossy-no-rs2: median <= 2.0 s, no round   poll --polling --unit lossy-no-rs2
//     over 3.5 s
//   terse, terse-quiet: median <= 2.5 s, no   poll --polling --unit terse
//     round over 3.5 s, the first included    poll --polling --unit terse-quiet
//   the same on the Statistics tab: "SS1"     stats --polling --unit terse
//     asked at least every 2.5 s              stats --polling --unit terse-quiet
//   plain unit: median 1.0-1.3 s              poll --polling [--line-rate 5760]
//   no "RS2" answer: median <= 2.0 s, no      poll --polling --fault no-answer=RS2
//     round over 3.5 s                          [--line-rate 5760]
//   a slow unit (delay=100, 200, 300, 400,    poll --polling --fault delay=N [--no-broadcast]
//     and delay=400,no-answer=RS2; with and   poll --polling --fault delay=400,no-answer=RS2
//     without broadcast): no round piled,       [--no-broadcast]
//     from the first on; the read with the    readpair --fault delay=N [--no-broadcast]
//     poll within 1.3x + 2 s
//   3000 B/s, 3000 log entries, Events tab    readpair --line-rate 3000 --events 3000 --detach
//     detached: the read within 1.3x + 2 s
//   5760 B/s, 1000 entries: 12 s on Events,   events --polling --line-rate 5760 --events 1000
//     then Statistics: the log stops within
//     8 s, "SS1" answered within 10 s
//   param-silent=ID: the log names ID at      read --polling --fault param-silent=0C07
//     each reset                                --seconds 30
//
// Its settings go to a temporary folder, so the user's own are neither read nor changed.

#include "../BenchHome.h"
#include "app/Torvane.h"
#include "bms/BmsSimulator.h"
#include "bms/LivePack.h"
#include "config/ConfigPage.h"
#include "link/Communicator.h"
#include "link/CommunicatorSelector.h"
#include "link/WriteLog.h"
#if __has_include("link/bind/RoundPacer.h")
#include "link/bind/RoundPacer.h"
#define QUERY_PACER 1 // the same bench measures a program without the pacer, for comparison
#endif
#include "statistics/MyEventsView.h"
#include "statistics/StatisticsPage.h"
#include "status/StatusPage.h"
#include "widgets/FileDialog.h"
#include "widgets/MessageBox.h"
#include "widgets/myTabWidget.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QListWidget>
#include <QMouseEvent>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>
#include <QStandardItemModel>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <limits>
#include <memory>
#include <mutex>

#include "DetachTab.h"

namespace {

struct Options
{
    QString scenario;
    int lineRate = 0;
    QString faults;
    int events = 1000;
    bool polling = false;
    bool broadcast = true;
    int seconds = -1;
    bool trace = false;
    bool unitLog = false;
    bool detach = false;
    int quietMs = 1500;
    QString unit;          // a preset of faults built on the poll's names, see the head comment
    QStringList args;      // as given, for readpair's two runs
    int readSeconds = 300; // how long the scenarios but read wait for the read at connection
};

// One line of the panel's communication log with the time it was written.
struct LogLine
{
    qint64 atMs;
    QString text;
};

class PanelLog
{
public:
    void add(const QString& text)
    {
        std::lock_guard<std::mutex> lock(mutex);
        lines.append({BmsSimulator::nowMs(), text});
    }
    QList<LogLine> all() const
    {
        std::lock_guard<std::mutex> lock(mutex);
        return lines;
    }
    // Times of the sent sentences ("<-" lines) that begin with prefix, from fromMs on.
    QList<qint64> sent(const QString& prefix, qint64 fromMs = 0) const
    {
        QList<qint64> times;
        for (const LogLine& line : all()) {
            if (line.atMs >= fromMs && line.text.startsWith(QLatin1String("<-") + prefix))
                times << line.atMs;
        }
        return times;
    }
    // Times of the received sentences that begin with prefix, from fromMs on.
    QList<qint64> received(const QString& prefix, qint64 fromMs = 0) const
    {
        QList<qint64> times;
        for (const LogLine& line : all()) {
            if (line.atMs >= fromMs && line.text.startsWith(prefix))
                times << line.atMs;
        }
        return times;
    }

private:
    mutable std::mutex mutex;
    QList<LogLine> lines;
};

bool waitFor(const std::function<bool()>& condition, int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

void pass(int ms)
{
    waitFor([] { return false; }, ms);
}

QString seconds(qint64 ms)
{
    return ms < 0 ? QStringLiteral("-") : QString::number(ms / 1000.0, 'f', 2) + QStringLiteral(" s");
}

void printIntervals(const char* what, const QList<qint64>& times)
{
    QList<qint64> gaps;
    for (int i = 1; i < times.size(); ++i)
        gaps << times.at(i) - times.at(i - 1);
    if (gaps.isEmpty()) {
        std::printf("%s: %d, no interval\n", what, int(times.size()));
        return;
    }
    std::sort(gaps.begin(), gaps.end());
    std::printf("%s: %d, intervals median %s, min %s, max %s\n", what, int(times.size()),
                qPrintable(seconds(gaps.at(gaps.size() / 2))), qPrintable(seconds(gaps.first())),
                qPrintable(seconds(gaps.last())));
}

// One query as the unit saw it: when its last byte came, and when the unit was done with
// it: it had taken it and every answer to it had left (or was lost on the way).
struct UnitQuery
{
    QString name;
    qint64 arrivedMs;
    qint64 doneMs;
};

// The unit's own record of the queries it got ("NAME,?"), in the order they came, each
// matched by its serial with the sentences written in answer to it.
QList<UnitQuery> unitQueries(BmsSimulator& sim, const QList<BmsSimulator::Delivery>& delivered)
{
    QList<UnitQuery> queries;
    QHash<int, int> bySerial;
    for (const BmsSimulator::Record& r : sim.received()) {
        const QStringList fields = r.sentence.split(QLatin1Char(','));
        if (fields.size() != 2 || fields.at(1) != QLatin1String("?"))
            continue;
        bySerial.insert(r.query, queries.size());
        queries.append({fields.at(0), r.atMs, r.handledMs});
    }
    auto done = [&](int query, qint64 atMs) {
        const auto it = bySerial.constFind(query);
        if (it != bySerial.cend())
            queries[*it].doneMs = std::max(queries[*it].doneMs, atMs);
    };
    for (const BmsSimulator::Delivery& d : delivered)
        done(d.query, d.atMs);
    for (const BmsSimulator::Record& r : sim.unit().lost())
        done(r.query, r.atMs);
    return queries;
}

// How many poll rounds reached the unit before it was done with the round before, from the
// unit's own record: a round begins with a query of the poll's first name (not "VR1", which
// the keep-alive asks too) and holds the poll's names up to its last name (the keep-alive's
// "VR1" queries between two rounds belong to neither); the unit is done with it when it is
// done with each of its queries. Exact, broadcast or not: each answer is matched with its
// query by the unit. A round the unit did not get whole (the run ended while it was still
// taking it) cannot be told and is left out.
void printPiledRounds(const char* what, const QStringList& names, const QList<UnitQuery>& queries, qint64 fromMs)
{
    const auto first = std::find_if(names.cbegin(), names.cend(), [](const QString& n) { return n != "VR1"; });
    if (first == names.cend())
        return;
    struct Round
    {
        qint64 arrivedMs = 0;
        qint64 doneMs = 0;
        QSet<QString> names;
    };
    QList<Round> rounds;
    for (const UnitQuery& q : queries) {
        if (q.arrivedMs < fromMs || !names.contains(q.name))
            continue;
        if (q.name == *first)
            rounds.append({q.arrivedMs, q.doneMs, {}});
        if (rounds.isEmpty() || rounds.last().names.contains(names.last()))
            continue;
        rounds.last().names.insert(q.name);
        rounds.last().doneMs = std::max(rounds.last().doneMs, q.doneMs);
    }
    // Whole: every name of the poll but "VR1", which may go out before the round's first name.
    QSet<QString> all(names.cbegin(), names.cend());
    all.remove(QStringLiteral("VR1"));
    int told = 0;
    int piled = 0;
    int untold = 0;
    for (int i = 1; i < rounds.size(); ++i) {
        if (!rounds.at(i - 1).names.contains(all)) {
            ++untold;
            continue;
        }
        ++told;
        piled += rounds.at(i).arrivedMs < rounds.at(i - 1).doneMs;
    }
    std::printf("%s: rounds that reached the unit before it was done with the round before: %d of %d", what, piled,
                told);
    if (untold > 0)
        std::printf(" (%d more not told: the unit did not get the round before whole)", untold);
    std::printf("\n");
}

// The rounds of a page as it sent them: the times of its first query ("<-NAME,?").
void printRounds(const char* what, const QList<qint64>& starts, qint64 splitMs = -1)
{
    printIntervals(what, starts);
    if (splitMs < 0)
        return;
    QList<qint64> before;
    QList<qint64> after;
    for (qint64 t : starts)
        (t < splitMs ? before : after) << t;
    if (!before.isEmpty() && !after.isEmpty())
        after.prepend(before.last()); // the round the loss fell in counts after it
    printIntervals("  before it", before);
    printIntervals("  from it on", after);
}

using testsupport::detachTab;

bool parse(int argc, char** argv, Options* o)
{
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        auto value = [&]() { return i + 1 < argc ? QString::fromLocal8Bit(argv[++i]) : QString(); };
        if (arg == QLatin1String("--line-rate"))
            o->lineRate = value().toInt();
        else if (arg == QLatin1String("--fault"))
            o->faults = value();
        else if (arg == QLatin1String("--events"))
            o->events = value().toInt();
        else if (arg == QLatin1String("--seconds"))
            o->seconds = value().toInt();
        else if (arg == QLatin1String("--polling"))
            o->polling = true;
        else if (arg == QLatin1String("--no-broadcast"))
            o->broadcast = false;
        else if (arg == QLatin1String("--trace"))
            o->trace = true;
        else if (arg == QLatin1String("--unit-log"))
            o->unitLog = true;
        else if (arg == QLatin1String("--detach"))
            o->detach = true;
        else if (arg == QLatin1String("--quiet"))
            o->quietMs = value().toInt();
        else if (arg == QLatin1String("--unit"))
            o->unit = value();
        else if (arg == QLatin1String("--read-seconds"))
            o->readSeconds = value().toInt();
        else if (!arg.startsWith(QLatin1String("--")) && o->scenario.isEmpty())
            o->scenario = arg;
        else
            return false;
    }
    for (int i = 1; i < argc; ++i)
        o->args << QString::fromLocal8Bit(argv[i]);
    const QStringList units{"", "lossy", "lossy-no-rs2", "terse", "terse-quiet"};
    const QStringList scenarios{"read", "readpair", "poll", "stats", "events", "gaps", "restart", "load", "restore"};
    return scenarios.contains(o->scenario) && units.contains(o->unit);
}

// The read at connection in two runs of this bench, with "Active Polling" off and on, and
// how much longer it takes with the poll.
int readPair(const Options& o, int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = o.args;
    args.removeOne(QStringLiteral("readpair"));
    args.removeAll(QStringLiteral("--polling"));
    double secondsTaken[2] = {-1, -1};
    const QRegularExpression taken(QStringLiteral("read at connection: ([0-9.]+) s after the first connection"));
    for (int on = 0; on < 2; ++on) {
        QProcess run;
        run.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        run.start(QCoreApplication::applicationFilePath(),
                  QStringList{QStringLiteral("read")} + args +
                      (on ? QStringList{QStringLiteral("--polling")} : QStringList()));
        if (!run.waitForFinished(-1) || run.exitCode() != 0) {
            std::fprintf(stderr, "query-pacing: the run with polling %s failed\n", on ? "on" : "off");
            return 1;
        }
        const QStringList lines = QString::fromLocal8Bit(run.readAllStandardOutput()).split(QLatin1Char('\n'));
        for (const QString& line : lines) {
            if (line.isEmpty())
                continue;
            std::printf("polling %-3s| %s\n", on ? "on" : "off", qPrintable(line));
            const QRegularExpressionMatch m = taken.match(line);
            if (m.hasMatch())
                secondsTaken[on] = m.captured(1).toDouble();
        }
    }
    if (secondsTaken[0] <= 0 || secondsTaken[1] < 0) {
        std::printf("read with polling on against off: not told, a read did not complete\n");
        return 0;
    }
    const double bound = 1.3 * secondsTaken[0] + 2.0;
    std::printf("read with polling on against off: %.2f s against %.2f s, ratio %.2f; within 1.3x + 2 s (%.2f s): %s\n",
                secondsTaken[1], secondsTaken[0], secondsTaken[1] / secondsTaken[0], bound,
                secondsTaken[1] <= bound ? "yes" : "NO");
    return 0;
}

// The faults of a --unit preset, built on the names the status page polls that the unit
// knows (not "VR1" and "RS2"): from the start of the link, and from the start of the
// measured poll (unitStartMs: when the unit started, as its noise windows count).
struct Preset
{
    QString fromLink;
    QString fromPoll;
};

Preset presetFaults(const QString& unit, const QStringList& polled, qint64 sinceUnitStartMs)
{
    const QString two = polled.mid(0, 2).join(QLatin1Char('+'));
    const QString three = polled.mid(2, 3).join(QLatin1Char('+'));
    if (unit == QLatin1String("lossy"))
        return {QStringLiteral("broadcast=%1@400,no-answer=%2").arg(two, three), QStringLiteral("lose=RS2:5")};
    if (unit == QLatin1String("lossy-no-rs2"))
        return {QStringLiteral("broadcast=%1@400,no-answer=%2+RS2").arg(two, three),
                QStringLiteral("noise=500@%1").arg(sinceUnitStartMs + 6000)};
    if (unit == QLatin1String("terse"))
        return {QStringLiteral("answer-only=VR1,broadcast=%1@500").arg(two), QString()};
    if (unit == QLatin1String("terse-quiet"))
        return {QStringLiteral("answer-only=VR1"), QString()};
    return {};
}

// The communication log names the parameter the unit never answered at each reset of the
// link: a line that is no sentence and holds the identifier, between one connection and the
// next.
void printResetsNamed(const QList<BmsFault>& faults, const QList<LogLine>& lines)
{
    const QRegularExpression sentence(QStringLiteral("^(<-)?[A-Z]{2}[0-9],"));
    for (const BmsFault& f : faults) {
        if (f.kind != BmsFault::ParamSilent)
            continue;
        const QString id = QString::asprintf("%04X", unsigned(f.value));
        int connections = 0;
        int named = 0;
        bool namedSince = false;
        QString example;
        for (const LogLine& line : lines) {
            if (line.text.startsWith(QLatin1String("Connected to BMS on port"))) {
                if (connections > 0)
                    named += namedSince;
                ++connections;
                namedSince = false;
            } else if (!sentence.match(line.text).hasMatch() && line.text.contains(id, Qt::CaseInsensitive)) {
                namedSince = true;
                if (example.isEmpty())
                    example = line.text;
            }
        }
        std::printf("resets of the link for parameter %s: %d, the log named it before %d of them%s%s\n", qPrintable(id),
                    std::max(0, connections - 1), named, example.isEmpty() ? "" : ": ", qPrintable(example));
    }
}

} // namespace

int main(int argc, char** argv)
{
    Options o;
    if (!parse(argc, argv, &o)) {
        std::fprintf(stderr, "usage: query-pacing read|readpair|poll|stats|events|gaps|restart|load|restore "
                             "[--line-rate BYTES/S] [--fault LIST] [--unit lossy|lossy-no-rs2|terse|terse-quiet] "
                             "[--events N] [--polling] [--no-broadcast] [--seconds N] [--read-seconds N] [--detach] "
                             "[--quiet MS] [--trace] [--unit-log]\n");
        return 2;
    }
    if (o.scenario == QLatin1String("readpair"))
        return readPair(o, argc, argv);
    // A unit of a preset sends only what the preset says unasked.
    if (!o.unit.isEmpty())
        o.broadcast = false;
    QTemporaryDir home;
    if (!useTemporaryHome(home, "query-pacing"))
        return 1;
    QGuiApplication::setDesktopSettingsAware(false);
    QApplication::setStyle(QStringLiteral("windowsvista"));
    QApplication app(argc, argv);
    if (const int failure = nameAndStyleLikeMain(app))
        return failure;
    QSettings().setValue(QStringLiteral("ActivePolling"), o.polling);
#ifdef QUERY_PACER
    if (o.scenario == QLatin1String("gaps")) {
        PacingTiming pacing;
        pacing.streamQuietMs = o.quietMs;
        PacingTiming::overrideForTests(pacing);
    }
#endif
    QSettings().setValue(QStringLiteral("WriteLog"), false);

    BmsSimConfig config;
    config.loginLevel = 2;
    QString error;
    if (!BmsFault::parseList(o.faults, &config.faults, &error)) {
        std::fprintf(stderr, "query-pacing: %s\n", qPrintable(error));
        return 2;
    }
    // The unit: a simulator with a live pack on a pty of its own, named to the program.
    LivePack::Options packOptions;
    packOptions.events = o.events;
    std::unique_ptr<BmsSimulator> sim;
    std::unique_ptr<LivePack> pack;
    // What the unit wrote (or lost on the line), and the query it answered; shared with the
    // unit's thread.
    struct Deliveries
    {
        std::mutex mutex;
        QList<BmsSimulator::Delivery> list;
        QList<BmsSimulator::Delivery> all()
        {
            std::lock_guard<std::mutex> lock(mutex);
            return list;
        }
    };
    auto delivered = std::make_shared<Deliveries>();
    const qint64 traceOriginMs = BmsSimulator::nowMs();
    auto startUnit = [&] {
        sim = std::make_unique<BmsSimulator>(config);
        sim->setLineRate(o.lineRate);
        { // a new unit counts its queries from 0 again
            std::lock_guard<std::mutex> lock(delivered->mutex);
            delivered->list.clear();
        }
        sim->setDeliveryObserver([delivered](const BmsSimulator::Delivery& d) {
            std::lock_guard<std::mutex> lock(delivered->mutex);
            delivered->list.append(d);
        });
        if (o.unitLog) {
            // As bms-sim -v: each query when its last byte came, each sentence when it left;
            // on the clock of --trace.
            const qint64 t0 = traceOriginMs;
            sim->setArrivedObserver([t0](qint64 atMs, const QString& sentence) {
                std::fprintf(stderr, "%8lld -> %s\n", static_cast<long long>(atMs - t0), qPrintable(sentence));
            });
            sim->setWrittenObserver([t0](qint64 atMs, const QString& sentence) {
                std::fprintf(stderr, "%8lld <- %s\n", static_cast<long long>(atMs - t0), qPrintable(sentence));
            });
        }
        pack = std::make_unique<LivePack>(packOptions);
        pack->installPack(*sim);
        pack->installPerCell(*sim);
        if (!sim->start())
            return false;
        if (o.broadcast)
            pack->startBroadcast(*sim);
        qputenv("VOSK_EXTRA_PORTS", sim->slavePath().toLocal8Bit());
        return true;
    };
    // As stopping bms-sim: its pty goes away.
    auto stopUnit = [&] {
        pack->stop();
        sim->stop();
    };
    if (!startUnit()) {
        std::fprintf(stderr, "query-pacing: no pseudo-terminal\n");
        return 1;
    }

    std::printf("query-pacing %s: line %s, faults \"%s\", %d log entries, Active Polling %s, broadcast %s\n",
                qPrintable(o.scenario),
                o.lineRate > 0 ? qPrintable(QStringLiteral("%1 B/s").arg(o.lineRate)) : "unlimited",
                qPrintable(o.faults), o.events, o.polling ? "on" : "off", o.broadcast ? "on" : "off");

    auto dialog = std::make_unique<Torvane>();
    auto log = std::make_shared<PanelLog>();
    setLogWriter([log](const QString& text, int32_t) { log->add(text); });
    ConfigPage* config_ = dialog->configPage;
    StatisticsPage* stats = dialog->statisticsPage;

    // The poll's names; the rounds are told by the first (not "VR1", which the keep-alive
    // asks too).
    const QStringList pollNames = dialog->statusPage->pollNames();
    const auto firstPolled =
        std::find_if(pollNames.cbegin(), pollNames.cend(), [](const QString& n) { return n != "VR1"; });
    const QString roundQuery = (firstPolled == pollNames.cend() ? QStringLiteral("RS2") : *firstPolled) + ",?";
    // A preset unit: its faults from the start of the link, set before the page's first round
    // (the handshake may have begun; every preset answers it).
    QStringList polled;
    for (const QString& name : pollNames) {
        if (name != QLatin1String("VR1") && name != QLatin1String("RS2") && sim->handler(name))
            polled << name;
    }
    polled.sort(); // the same names in every run, whatever order the page asks them in
    if (!o.unit.isEmpty()) {
        const Preset preset = presetFaults(o.unit, polled, 0);
        if (!BmsFault::parseList(preset.fromLink, &config.faults, &error)) {
            std::fprintf(stderr, "query-pacing: %s\n", qPrintable(error));
            return 2;
        }
        sim->setFaults(config.faults); // and a restarted unit has them too
        std::printf("unit %s: from the link's start \"%s\"%s%s\n", qPrintable(o.unit), qPrintable(preset.fromLink),
                    preset.fromPoll.isEmpty() ? "" : ", from the poll's start ",
                    qPrintable(preset.fromPoll.section(QLatin1Char('@'), 0, 0)));
    }
    if (o.scenario == QLatin1String("read") && o.detach) {
        // The event log is asked for during the read, as with the tab on screen beside it.
        dialog->pageList->setCurrentRow(1);
        stats->tabWidget->setCurrentIndex(1);
        detachTab(stats->tabWidget->tabBar(), 1);
        dialog->pageList->setCurrentRow(0);
    }

    int linkUps = 0;
    int reads = 0;
    qint64 firstLinkUpMs = -1;
    qint64 linkUpMs = -1;
    auto countLinkUps = [&] {
        static bool wasUp = false;
        static bool wasReading = false;
        const bool up = dialog->communicator && dialog->communicator->isConnected();
        if (up && !wasUp) {
            ++linkUps;
            linkUpMs = BmsSimulator::nowMs();
            if (firstLinkUpMs < 0)
                firstLinkUpMs = linkUpMs;
        }
        wasUp = up;
        reads += config_->loading && !wasReading;
        wasReading = config_->loading;
    };
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, countLinkUps);
    watch.start(5);

    const qint64 startMs = BmsSimulator::nowMs();
    // When the status page's first round of the link closed, by the pacer's own report.
    qint64 firstRoundClosedMs = -1;
#ifdef QUERY_PACER
    QObject::connect(dialog->statusPage->pollPacer, &RoundPacer::roundCompleted, [&] {
        if (firstRoundClosedMs < 0)
            firstRoundClosedMs = BmsSimulator::nowMs();
    });
#endif
    auto printFirstRound = [&] {
        const QList<qint64> rounds = log->sent(roundQuery, firstLinkUpMs);
        if (rounds.isEmpty() || firstRoundClosedMs < 0)
            std::printf("first round of the link: not told\n");
        else
            std::printf("first round of the link: closed %s after its first query (the pacer's report)\n",
                        qPrintable(seconds(firstRoundClosedMs - rounds.first())));
    };
    // The pacers' rounds and what completed them.
    QMap<QString, int> completions;
#ifdef QUERY_PACER
    auto record = [&completions](const char* page) {
        return [&completions, page](RoundPacer::Completion how) {
            static const char* const names[] = {"answer", "quiet", "silence", "limit"};
            completions[QStringLiteral("%1 by %2").arg(QLatin1String(page), QLatin1String(names[int(how)]))]++;
        };
    };
    QObject::connect(dialog->statusPage->pollPacer, &RoundPacer::roundCompleted, record("status rounds completed"));
    if (o.trace) {
        QObject::connect(dialog->statusPage->pollPacer, &RoundPacer::roundCompleted, [&](RoundPacer::Completion how) {
            static const char* const names[] = {"answer", "quiet", "silence", "limit"};
            std::printf("%8.2f s: poll round completed by %s; the next closes with \"%s\"\n",
                        (BmsSimulator::nowMs() - traceOriginMs) / 1000.0, names[int(how)],
                        qPrintable(dialog->statusPage->pollPacer->closingName()));
        });
        std::printf("poll: %s\n", qPrintable(dialog->statusPage->pollNames().join(QLatin1Char(' '))));
    }
    QObject::connect(stats->queryPacer, &RoundPacer::roundCompleted, record("statistics rounds completed"));
#endif

    auto readDone = [&] { return config_->parametersLoaded; };
    // The read scenario waits --seconds for it, the others --read-seconds.
    const int readLimitMs =
        o.scenario == QLatin1String("read") && o.seconds > 0 ? o.seconds * 1000 : o.readSeconds * 1000;
    if (!waitFor(readDone, readLimitMs)) {
        std::printf("read at connection: not complete after %s (%d connections, %d reads)\n",
                    qPrintable(seconds(readLimitMs)), linkUps, reads);
    } else {
        std::printf("read at connection: %s after the first connection, %s after the last (%d connections, %d "
                    "reads)\n",
                    qPrintable(seconds(BmsSimulator::nowMs() - firstLinkUpMs)),
                    qPrintable(seconds(BmsSimulator::nowMs() - linkUpMs)), linkUps, reads);
    }
    auto showTries = [&](qint64 fromMs) {
        for (const BmsFault& f : config.faults) {
            if (f.kind != BmsFault::ParamSilent)
                continue;
            const QString query = QString::asprintf("CF2,%04X,", unsigned(f.value));
            const QList<qint64> tries = log->sent(query, fromMs);
            QStringList gaps;
            for (int i = 1; i < tries.size(); ++i)
                gaps << seconds(tries.at(i) - tries.at(i - 1));
            std::printf("sends of %s: %d, apart %s\n", qPrintable(query), int(tries.size()),
                        qPrintable(gaps.join(QStringLiteral(", "))));
        }
    };

    auto showStatistics = [&](int tab) {
        dialog->pageList->setCurrentRow(1);
        stats->tabWidget->setCurrentIndex(tab);
    };
    const bool longDwell = o.scenario == QLatin1String("poll") || o.scenario == QLatin1String("gaps");
    const int dwellMs = 1000 * (o.seconds >= 0 ? o.seconds : longDwell ? 30 : 12);

    // The longest stall of the GUI thread: the largest gap between two ticks of a 5 ms timer.
    qint64 lastTick = -1;
    qint64 longestStall = 0;
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        const qint64 now = BmsSimulator::nowMs();
        if (lastTick >= 0)
            longestStall = std::max(longestStall, now - lastTick - 5);
        lastTick = now;
    });

    if (o.scenario == QLatin1String("read")) {
        showTries(startMs);
        printResetsNamed(config.faults, log->all());
    } else if (o.scenario == QLatin1String("poll")) {
        dialog->pageList->setCurrentRow(0);
        const qint64 from = BmsSimulator::nowMs();
        const QString fromPoll = presetFaults(o.unit, polled, from - sim->unit().startMs()).fromPoll;
        if (!fromPoll.isEmpty()) {
            QList<BmsFault> faults = config.faults;
            BmsFault::parseList(fromPoll, &faults, &error);
            sim->setFaults(faults);
            std::printf("from the poll's start: \"%s\"\n", qPrintable(fromPoll));
        }
        completions.clear();
        pass(dwellMs);
        // Where the loss fell: the lost answer, or the noise.
        qint64 lossMs = -1;
        const QList<BmsSimulator::Record> lost = sim->unit().lost();
        if (!lost.isEmpty())
            lossMs = lost.first().atMs;
        for (const BmsFault& f : sim->config().faults) {
            if (f.kind == BmsFault::Noise)
                lossMs = sim->unit().startMs() + f.atMs;
        }
        if (lossMs >= 0)
            std::printf("the loss: %s after the poll's start\n", qPrintable(seconds(lossMs - from)));
        printRounds(qPrintable(QStringLiteral("poll rounds (their \"%1\" queries)").arg(roundQuery)),
                    log->sent(roundQuery, from), lossMs);
        printIntervals("poll rounds (their \"RS2\" queries)", log->sent(QStringLiteral("RS2,?"), from));
        printFirstRound();
        const QList<UnitQuery> queries = unitQueries(*sim, delivered->all());
        printPiledRounds("since the poll's start", pollNames, queries, from);
        printPiledRounds("since the link's first round", pollNames, queries, firstLinkUpMs);
    } else if (o.scenario == QLatin1String("stats")) {
        showStatistics(0);
        const qint64 from = BmsSimulator::nowMs();
        pass(dwellMs);
        printIntervals("\"SS1,?\" queries on the Statistics tab", log->sent(QStringLiteral("SS1,?"), from));
        std::printf("\"SS1\" records received: %d\n", int(log->received(QStringLiteral("SS1,"), from).size()));
        printFirstRound();
    } else if (o.scenario == QLatin1String("events")) {
        showStatistics(1);
        const qint64 from = BmsSimulator::nowMs();
        pass(dwellMs);
        const qint64 left = BmsSimulator::nowMs();
        showStatistics(0);
        pass(20000);
        const QList<qint64> logAfter = log->received(QStringLiteral("LG1,"), left);
        const QList<qint64> recordsAfter = log->received(QStringLiteral("SS1,"), left);
        std::printf("\"LG1,?\" sent in %s on the Events tab: %d\n", qPrintable(seconds(dwellMs)),
                    int(log->sent(QStringLiteral("LG1,?"), from).size()));
        std::printf("after the switch to the Statistics tab: last \"LG1\" at %s, first \"SS1\" at %s\n",
                    qPrintable(seconds(logAfter.isEmpty() ? -1 : logAfter.last() - left)),
                    qPrintable(seconds(recordsAfter.isEmpty() ? -1 : recordsAfter.first() - left)));
    } else if (o.scenario == QLatin1String("gaps")) {
        showStatistics(1);
        detachTab(stats->tabWidget->tabBar(), 1);
        dialog->pageList->setCurrentRow(0);
        const qint64 from = BmsSimulator::nowMs();
        ticker.start(5);
        pass(dwellMs);
        ticker.stop();
        // The answers are told apart by the quiet between them.
        const QList<qint64> times = log->received(QStringLiteral("LG1,"), from);
        int answers = times.isEmpty() ? 0 : 1;
        qint64 largest = 0;
        QList<qint64> gaps;
        for (int i = 1; i < times.size(); ++i) {
            const qint64 gap = times.at(i) - times.at(i - 1);
            if (gap >= o.quietMs) {
                ++answers;
                continue;
            }
            gaps << gap;
            largest = std::max(largest, gap);
        }
        std::sort(gaps.begin(), gaps.end());
        std::printf("event log answers: %d, %d sentences; gaps within an answer: largest %lld ms, 99.9%% below "
                    "%lld ms; longest GUI stall %lld ms\n",
                    answers, int(times.size()), static_cast<long long>(largest),
                    static_cast<long long>(gaps.isEmpty() ? 0 : gaps.at(gaps.size() * 999 / 1000)),
                    static_cast<long long>(longestStall));
    } else if (o.scenario == QLatin1String("restart")) {
        showStatistics(1);
        if (o.detach) {
            detachTab(stats->tabWidget->tabBar(), 1);
            dialog->pageList->setCurrentRow(0);
        }
        pass(dwellMs);
        const int linkUpsBefore = linkUps;
        const int readsBefore = reads;
        stopUnit();
        const qint64 stopped = BmsSimulator::nowMs();
        waitFor([&] { return !config_->linkUp; }, 20000);
        std::printf("unit stopped: link lost after %s\n", qPrintable(seconds(BmsSimulator::nowMs() - stopped)));
        pass(1000);
        if (!startUnit()) {
            std::fprintf(stderr, "query-pacing: no pseudo-terminal\n");
            return 1;
        }
        const qint64 back = BmsSimulator::nowMs();
        const bool read = waitFor(readDone, readLimitMs);
        std::printf("unit back: read %s after %s, %d connections, %d reads\n", read ? "complete" : "NOT complete",
                    qPrintable(seconds(BmsSimulator::nowMs() - back)), linkUps - linkUpsBefore, reads - readsBefore);
        const qint64 readEnd = BmsSimulator::nowMs();
        const bool filled = waitFor([&] { return stats->eventsView->itemModel()->rowCount() >= o.events; }, 120000);
        std::printf("Events tab %s %s after the read\n", filled ? "filled" : "NOT filled",
                    qPrintable(seconds(BmsSimulator::nowMs() - readEnd)));
    } else {
        showStatistics(1);
        detachTab(stats->tabWidget->tabBar(), 1);
        dialog->pageList->setCurrentRow(0); // the status page polls while it is shown
        pass(dwellMs);
        const qint64 from = BmsSimulator::nowMs();
        bool ok = false;
        if (o.scenario == QLatin1String("load")) {
            const QString file = home.path() + QStringLiteral("/unit.bcf");
            FileDialog::setNextFileName(file);
            for (int i = 0; i < 3; ++i)
                MessageBox::setNextAnswer(QMessageBox::No); // calibration, state of charge, password
            config_->slotSaveConfigPressed();
            MessageBox::resetRecord();
            FileDialog::setNextFileName(file);
            MessageBox::setNextAnswer(QMessageBox::Ok);
            config_->slotLoadConfigPressed();
            ok = MessageBox::callCount() == 0;
        } else {
            ok = config_->backupConfigToSettings();
            QSettings().remove(QStringLiteral("Serial Number")); // no reset by the handshake
            MessageBox::resetRecord();
            MessageBox::setNextAnswer(QMessageBox::Ok);
            MessageBox::setNextAnswer(QMessageBox::Ok);
            config_->slotLoadConfigurationFromHardDrive();
            ok = ok && MessageBox::callCount() == 0;
        }
        MessageBox::clearAnswers();
        std::printf("%s with the Events tab detached: %s in %s%s%s\n", qPrintable(o.scenario),
                    ok ? "complete" : "FAILED", qPrintable(seconds(BmsSimulator::nowMs() - from)), ok ? "" : ": ",
                    ok ? "" : qPrintable(MessageBox::lastText()));
        showTries(from);
        QList<qint64> writes; // not the queries of the read after the restart
        for (const LogLine& line : log->all()) {
            if (line.atMs >= from && line.text.startsWith(QLatin1String("<-CF2,")) &&
                !line.text.contains(QLatin1String(",?,")))
                writes << line.atMs;
        }
        printIntervals("parameter writes", writes);
    }
    for (auto it = completions.cbegin(); it != completions.cend(); ++it)
        std::printf("%s: %d\n", qPrintable(it.key()), it.value());

    // The unit goes first, while the program still reads what it sends: a unit that
    // answers queries nobody reads any more waits a second at every write into a full line.
    stopUnit();
    // Ends the worker as closing the window does, without the question.
    CommunicatorSelector::instance().selectCommunicator(CommunicatorSelector::Dummy);
    waitFor([] { return CommunicatorSelector::instance().selectionAllowed.load(); }, 5000);
    clearLogWriter();
    dialog.reset();
    return 0;
}

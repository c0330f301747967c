// query-pacing: the whole program against a simulated unit with a live pack on a pseudo-
// terminal, as a technician runs it, and what the pages' periodic queries do to the line.
//
//   build/bench/query-pacing SCENARIO [--line-rate BYTES/S] [--fault LIST] [--events N]
//                            [--polling] [--no-broadcast] [--seconds N] [--detach] [--quiet MS]
//                            [--trace]
//
// Every scenario starts the program offscreen with the unit logged in at level 2, waits for
// the read at connection and prints its time, then:
//   read     nothing more; --seconds (default 300) is how long it waits for the read (with
//            --fault param-silent=ID: how far apart the tries of that group went out)
//   poll     the status page for --seconds (default 30): the rounds of the poll (its "RS2"
//            queries), their intervals, what completed them, and how many reached the unit
//            before it had answered the round before (exact with --no-broadcast)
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
// Times are taken at the panel (its communication log). --trace prints each poll round as it
// completes, with the name that closes the next.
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
#include <QListWidget>
#include <QMouseEvent>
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
    bool detach = false;
    int quietMs = 1500;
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

#ifdef QUERY_PACER
// How many poll rounds reached the unit before it had answered the round before, told from
// the unit's side: when it took each round's queries and when it wrote its answers. The round
// is answered with the answer to the last query the unit answers at all; an answer is a run
// of sentences of the query's name. Exact without the broadcast, which may pass for an answer.
// "VR1", which the link's keep-alive asks too, neither begins nor ends a round here.
void printOverlaps(const QStringList& names, const QList<BmsFault>& faults, const QList<BmsSimulator::Record>& in,
                   const QList<LogLine>& out, qint64 fromMs)
{
    QString last;
    for (auto it = names.crbegin(); it != names.crend() && last.isEmpty(); ++it) {
        const bool unanswered = std::any_of(faults.cbegin(), faults.cend(), [&](const BmsFault& f) {
            return f.kind == BmsFault::NoAnswer && f.name == *it;
        });
        if (!unanswered && *it != QLatin1String("VR1"))
            last = *it;
    }
    const auto first = std::find_if(names.cbegin(), names.cend(), [](const QString& n) { return n != "VR1"; });
    if (first == names.cend() || last.isEmpty())
        return;
    const QString firstQuery = *first + QStringLiteral(",?");
    const QString lastQuery = last + QStringLiteral(",?");
    const QString lastAnswer = last + QLatin1Char(',');
    QList<qint64> answers; // the first sentence of each answer to the last query
    QString previous;
    for (const LogLine& line : out) {
        const QString name = line.text.section(QLatin1Char(','), 0, 0);
        if (line.atMs >= fromMs && line.text.startsWith(lastAnswer) && previous != name)
            answers << line.atMs;
        previous = name;
    }
    int rounds = 0;
    int early = 0;
    int next = 0;         // the first answer not matched yet
    qint64 awaited = -1;  // the answer of the round before, -1 while none is known
    bool inRound = false; // a round's first query came, its last not yet
    for (const BmsSimulator::Record& r : in) {
        if (r.atMs < fromMs)
            continue;
        if (r.sentence == firstQuery && !inRound) {
            inRound = true;
            ++rounds;
            early += awaited >= 0 && r.atMs < awaited;
        } else if (r.sentence == lastQuery && inRound) {
            inRound = false;
            while (next < answers.size() && answers.at(next) < r.atMs)
                ++next;
            awaited = next < answers.size() ? answers.at(next++) : std::numeric_limits<qint64>::max();
        }
    }
    std::printf("poll rounds that reached the unit before it had answered the round before: %d of %d (by \"%s\")\n",
                early, rounds, qPrintable(last));
}
#endif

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
        else if (arg == QLatin1String("--detach"))
            o->detach = true;
        else if (arg == QLatin1String("--quiet"))
            o->quietMs = value().toInt();
        else if (!arg.startsWith(QLatin1String("--")) && o->scenario.isEmpty())
            o->scenario = arg;
        else
            return false;
    }
    const QStringList scenarios{"read", "poll", "events", "gaps", "restart", "load", "restore"};
    return scenarios.contains(o->scenario);
}

} // namespace

int main(int argc, char** argv)
{
    Options o;
    if (!parse(argc, argv, &o)) {
        std::fprintf(stderr, "usage: query-pacing read|poll|events|restart|load|restore [--line-rate BYTES/S] "
                             "[--fault LIST] [--events N] [--polling] [--no-broadcast] [--seconds N] [--detach] "
                             "[--quiet MS] [--trace]\n");
        return 2;
    }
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
    // What the unit wrote, when its last byte left; shared with the unit's thread.
    auto written = std::make_shared<PanelLog>();
    auto startUnit = [&] {
        sim = std::make_unique<BmsSimulator>(config);
        sim->setLineRate(o.lineRate);
#ifdef QUERY_PACER
        sim->setWrittenObserver([written](qint64, const QString& sentence) { written->add(sentence); });
#endif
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
                        (BmsSimulator::nowMs() - startMs) / 1000.0, names[int(how)],
                        qPrintable(dialog->statusPage->pollPacer->closingName()));
        });
        std::printf("poll: %s\n", qPrintable(dialog->statusPage->pollNames().join(QLatin1Char(' '))));
    }
    QObject::connect(stats->queryPacer, &RoundPacer::roundCompleted, record("statistics rounds completed"));
#endif

    auto readDone = [&] { return config_->parametersLoaded; };
    // The read scenario waits --seconds for it, the others 300 s.
    const int readLimitMs = o.scenario == QLatin1String("read") && o.seconds > 0 ? o.seconds * 1000 : 300000;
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
    } else if (o.scenario == QLatin1String("poll")) {
        dialog->pageList->setCurrentRow(0);
        const qint64 from = BmsSimulator::nowMs();
        completions.clear();
        pass(dwellMs);
        printIntervals("poll rounds (their \"RS2\" queries)", log->sent(QStringLiteral("RS2,?"), from));
#ifdef QUERY_PACER
        printOverlaps(dialog->statusPage->pollNames(), config.faults, sim->received(), written->all(), from);
#endif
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

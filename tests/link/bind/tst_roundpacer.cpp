#include "TestSupport.h"
#include "link/QueryLedger.h"
#include "link/bind/RoundPacer.h"

#include <algorithm>
#include <functional>
#include <map>
#include <memory>

namespace {

// The names of the status poll, in the order they go out: "RS2" closes it.
const QStringList kPoll{"CV1", "BT2", "OT1", "CS1", "BB4", "BB1", "BT3", "DT1", "BT4", "BT1", "VR1",
                        "TD1", "CG1", "IN1", "BV1", "BB2", "BB3", "BV2", "BC1", "SS1", "ST1", "RS2"};
// The names a unit with its broadcast on sends every period.
const QStringList kBroadcast{"ST1", "IN1", "OT1", "CS1", "BV1", "CV1", "BC1",
                             "BT1", "BT3", "DT1", "CG1", "BB1", "BB3", "TD1"};

constexpr int kTickMs = 1000;  // the page's poll timer, and the statistics queries' timer
constexpr int kSpacingMs = 50; // between two queries of a poll
constexpr int kRunMs = 45000;

// How a simulated unit behaves: which queries it answers, how fast, what it loses and what
// it sends unasked.
struct Unit
{
    bool answersPoll = true; // false: it answers nothing but the keep-alive's "VR1"
    bool answersRs2 = true;
    QStringList unanswered; // names it never answers
    int delayMs = 5;        // per answer, one after the other in the order of the queries
    int loseRs2 = 0;        // its Nth "RS2" answer is lost on the line (0: none)
    QStringList broadcast;  // sent unasked every broadcastMs
    int broadcastMs = 0;
    int noiseAtMs = -1; // every sentence in noiseMs from here is lost on the line
    int noiseMs = 0;
    // Queries the other pages and the handshake asked as the link came up, still to be
    // answered: version queries, then the login state and the first parameter.
    int aheadAtLinkUp = 0;
    bool linkQueries = true; // the pacers are given the link's record of its queries
};

} // namespace

Q_DECLARE_METATYPE(Unit)

// The pacing rule: a status poll (and, where the row says so, the statistics page's "SS1")
// against a simulated unit, on the test clock: the unit answers each query it knows in the
// order they came, delayMs after it has answered the one before, and its sentences reach
// both pacers as the pages pass them on.
class TestRoundPacer : public QObject
{
    Q_OBJECT

    qint64 clockMs = 0;
    std::multimap<qint64, std::function<void()>> events;
    std::unique_ptr<RoundPacer> poll;
    std::unique_ptr<RoundPacer> stats;
    QList<qint64> pollStarts;  // when each poll round went out
    QList<qint64> statsStarts; // when each "SS1" went out
    qint64 unitBusyUntil = 0;  // when the unit has written every answer asked of it so far
    qint64 pollAnsweredAt = 0; // when it has written every answer to the poll asked so far
    int rs2Answers = 0;
    int piledRounds = 0;                 // rounds whose first query reached a unit still answering
    std::shared_ptr<QueryLedger> ledger; // every query the unit took and every sentence it sent

    // The rows below script the silence rule itself; the longer wait of the link's first
    // round before its first answer has rows of its own.
    void plainSilence()
    {
        PacingTiming timing;
        timing.firstAnswerMs = 0;
        PacingTiming::overrideForTests(timing);
    }

    void at(qint64 when, std::function<void()> what) { events.emplace(when, std::move(what)); }

    void deliver(const Unit& unit, const QString& name)
    {
        if (unit.noiseAtMs >= 0 && clockMs >= unit.noiseAtMs && clockMs < unit.noiseAtMs + unit.noiseMs)
            return;
        const QString sentence = name + QStringLiteral(",00");
        ledger->noteSentence(name); // by the link's reader, before the pages see it
        poll->sentenceReceived(sentence);
        if (stats)
            stats->sentenceReceived(sentence);
    }

    // The unit takes a query.
    void query(const Unit& unit, const QString& name, bool ofPoll = false)
    {
        ledger->noteQuery(name);
        const bool answers = name == QLatin1String("VR1") || (unit.answersPoll && !unit.unanswered.contains(name) &&
                                                              (name != QLatin1String("RS2") || unit.answersRs2));
        if (!answers)
            return;
        const qint64 answerAt = std::max(clockMs, unitBusyUntil) + unit.delayMs;
        unitBusyUntil = answerAt;
        if (ofPoll)
            pollAnsweredAt = answerAt;
        bool lost = false;
        if (name == QLatin1String("RS2"))
            lost = ++rs2Answers == unit.loseRs2;
        if (!lost)
            at(answerAt, [this, unit, name] { deliver(unit, name); });
    }

    void startPollRound(const Unit& unit)
    {
        const qint64 start = clockMs;
        pollStarts << start;
        poll->roundStarted(kPoll, unit.linkQueries ? ledger : nullptr);
        for (int i = 0; i < kPoll.size(); ++i) {
            const QString name = kPoll.at(i);
            at(start + (i + 1) * kSpacingMs, [this, unit, name, i] {
                if (i == 0 && clockMs < pollAnsweredAt)
                    ++piledRounds;
                poll->querySent(name);
                query(unit, name, true);
            });
        }
    }

    void startStatsRound(const Unit& unit)
    {
        statsStarts << clockMs;
        stats->roundStarted({QStringLiteral("SS1")}, unit.linkQueries ? ledger : nullptr);
        stats->querySent(QStringLiteral("SS1"));
        query(unit, QStringLiteral("SS1"));
    }

    void simulate(const Unit& unit, bool statistics)
    {
        ledger = std::make_shared<QueryLedger>();
        ledger->setClock([this] { return clockMs; });
        poll = std::make_unique<RoundPacer>(RoundPacer::Answer::LastAnswer);
        poll->setClock([this] { return clockMs; });
        connect(poll.get(), &RoundPacer::roundDue, this, [this, unit] { startPollRound(unit); });
        if (statistics) {
            stats = std::make_unique<RoundPacer>(RoundPacer::Answer::Stream);
            stats->setClock([this] { return clockMs; });
            connect(stats.get(), &RoundPacer::roundDue, this, [this, unit] { startStatsRound(unit); });
        }
        // At link-up the unit is still answering what was asked before the poll (its
        // version, the login state, the first parameter).
        for (int i = 0; i < unit.aheadAtLinkUp; ++i) {
            const int fromEnd = unit.aheadAtLinkUp - i;
            query(unit, fromEnd == 1   ? QStringLiteral("CF2")
                        : fromEnd == 2 ? QStringLiteral("PW1")
                                       : QStringLiteral("VR1"));
        }
        for (qint64 t = kTickMs; t < kRunMs; t += kTickMs) {
            at(t, [this, unit] {
                if (poll->tick())
                    startPollRound(unit);
                if (stats && stats->tick())
                    startStatsRound(unit);
            });
            at(t + kTickMs / 2, [this, unit] { query(unit, QStringLiteral("VR1")); }); // the keep-alive
        }
        if (unit.broadcastMs > 0) {
            for (qint64 t = unit.broadcastMs / 3; t < kRunMs; t += unit.broadcastMs) {
                at(t, [this, unit] {
                    for (const QString& name : unit.broadcast)
                        deliver(unit, name);
                });
            }
        }
        startPollRound(unit); // the poll at link-up
        for (clockMs = 0; clockMs < kRunMs; ++clockMs) {
            while (!events.empty() && events.begin()->first <= clockMs) {
                const auto what = events.begin()->second;
                events.erase(events.begin());
                what();
            }
            poll->checkTime();
            if (stats)
                stats->checkTime();
        }
    }

    static QList<qint64> intervals(const QList<qint64>& starts)
    {
        QList<qint64> list;
        for (int i = 1; i < starts.size(); ++i)
            list << starts.at(i) - starts.at(i - 1);
        std::sort(list.begin(), list.end());
        return list;
    }

    // The rule step by step. A script is a list of steps:
    //   T      the page's timer ticks; a round that may go out does, with all its queries sent
    //   t      the same, but the round's queries are not sent yet
    //   >NAME  the round's query NAME goes out
    //   NAME   the unit sends a sentence of that name ("RS2,00")
    //   +N     N ms pass
    //   ~N     N ms pass while the unit broadcasts "BV2" every 500 ms
    //   H, h   the page's queries are held, released
    //   L      the link comes back
    // A round that became due (owed by a tick) goes out with all its queries.
    int rounds = 0;
    QStringList roundNames;

    void startRound(bool sendQueries)
    {
        ++rounds;
        poll->roundStarted(roundNames);
        if (sendQueries) {
            for (const QString& name : qAsConst(roundNames))
                poll->querySent(name);
        }
    }

    void pass(int ms, bool broadcast, RoundPacer* other = nullptr)
    {
        // In steps of 10 ms, as the pacer's timer would wake it.
        for (int passed = 0; passed < ms; passed += 10) {
            clockMs += std::min(10, ms - passed);
            if (broadcast && clockMs % 500 == 0)
                poll->sentenceReceived(QStringLiteral("BV2,00"));
            poll->checkTime();
            if (other)
                other->checkTime();
        }
    }

    void run(RoundPacer::Answer answer, const QStringList& names, const QString& script)
    {
        roundNames = names;
        poll = std::make_unique<RoundPacer>(answer);
        poll->setClock([this] { return clockMs; });
        connect(poll.get(), &RoundPacer::roundDue, this, [this] { startRound(true); });
        for (const QString& step : script.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (step == QLatin1String("T") || step == QLatin1String("t")) {
                if (poll->tick())
                    startRound(step == QLatin1String("T"));
            } else if (step.startsWith(QLatin1Char('>'))) {
                poll->querySent(step.mid(1));
            } else if (step.startsWith(QLatin1Char('+')) || step.startsWith(QLatin1Char('~'))) {
                pass(step.mid(1).toInt(), step.startsWith(QLatin1Char('~')));
            } else if (step == QLatin1String("H") || step == QLatin1String("h")) {
                poll->setHeld(step == QLatin1String("H"));
            } else if (step == QLatin1String("L")) {
                poll->reset();
            } else {
                poll->sentenceReceived(step + QStringLiteral(",00"));
            }
        }
    }

private slots:
    void init()
    {
        PacingTiming::restoreDefaults(); // the production values: the figures count in them
        clockMs = 0;
        events.clear();
        pollStarts.clear();
        statsStarts.clear();
        unitBusyUntil = 0;
        pollAnsweredAt = 0;
        rs2Answers = 0;
        piledRounds = 0;
        rounds = 0;
    }

    void cleanup()
    {
        stats.reset();
        poll.reset();
        PacingTiming::restoreDefaults();
    }

    void unitBehaviours_data()
    {
        QTest::addColumn<Unit>("unit");
        QTest::addColumn<bool>("statistics"); // the Statistics tab is shown too
        QTest::addColumn<int>("minMedianMs"); // bounds of the poll rounds' intervals (0: none)
        QTest::addColumn<int>("maxMedianMs");
        QTest::addColumn<int>("maxMs");

        const QStringList unknown{"BT4", "BB4", "SS1"};
        Unit plain;
        plain.broadcast = kBroadcast;
        plain.broadcastMs = 1000;
        QTest::newRow("every name answered, broadcast") << plain << false << 1000 << 1300 << 1300;
        Unit noRs2 = plain;
        noRs2.answersRs2 = false;
        QTest::newRow("no RS2 answer, broadcast") << noRs2 << false << 0 << 2000 << 3500;

        Unit lossy;
        lossy.unanswered = unknown;
        lossy.loseRs2 = 3;
        lossy.broadcast = QStringList{"ST1", "CS1"};
        lossy.broadcastMs = 400;
        QTest::newRow("one RS2 answer lost, names never answered, two broadcast")
            << lossy << false << 0 << 1500 << 3500;
        Unit noisy = lossy;
        noisy.loseRs2 = 0;
        noisy.answersRs2 = false;
        noisy.noiseAtMs = 10200;
        noisy.noiseMs = 500;
        QTest::newRow("no RS2 answer, 0.5 s of noise") << noisy << false << 0 << 2000 << 3500;

        Unit versionOnly;
        versionOnly.answersPoll = false;
        QTest::newRow("answers only VR1") << versionOnly << false << 0 << 2500 << 3500;
        Unit versionOnlyBroadcast = versionOnly;
        versionOnlyBroadcast.broadcast = QStringList{"ST1", "BV1", "TD1", "CV1"};
        versionOnlyBroadcast.broadcastMs = 500;
        QTest::newRow("answers only VR1, broadcast") << versionOnlyBroadcast << false << 0 << 2500 << 3500;
        QTest::newRow("answers only VR1, broadcast, statistics shown")
            << versionOnlyBroadcast << true << 0 << 2500 << 3500;

        for (const int delay : {100, 200, 300, 400}) {
            Unit slow;
            slow.delayMs = delay;
            QTest::addRow("%d ms per answer", delay) << slow << false << 0 << 0 << 0;
            slow.broadcast = QStringList{"ST1", "CS1"};
            slow.broadcastMs = 1000;
            QTest::addRow("%d ms per answer, broadcast", delay) << slow << false << 0 << 0 << 0;
        }
        Unit slowTalker; // broadcasts every status name it has
        slowTalker.delayMs = 400;
        slowTalker.broadcast = kBroadcast;
        slowTalker.broadcastMs = 1000;
        QTest::newRow("400 ms per answer, broadcast of every status name") << slowTalker << false << 0 << 0 << 0;
        slowTalker.answersRs2 = false;
        QTest::newRow("400 ms per answer, no RS2 answer, broadcast of every status name")
            << slowTalker << false << 0 << 0 << 0;
        Unit slowNoRs2;
        slowNoRs2.delayMs = 400;
        slowNoRs2.answersRs2 = false;
        QTest::newRow("400 ms per answer, no RS2 answer") << slowNoRs2 << false << 0 << 0 << 0;
        slowNoRs2.broadcast = QStringList{"ST1", "CS1"};
        slowNoRs2.broadcastMs = 1000;
        QTest::newRow("400 ms per answer, no RS2 answer, broadcast") << slowNoRs2 << false << 0 << 0 << 0;
        // As a slow unit with its live pack comes up: the handshake's version queries, the
        // login state and the first parameter ahead of the poll, and a broadcast that takes
        // many of the round's names before the unit gets to their answers.
        Unit comingUp = slowTalker;
        comingUp.answersRs2 = true;
        comingUp.aheadAtLinkUp = 9;
        QTest::newRow("400 ms per answer, 9 answers owed at link-up, broadcast of every status name")
            << comingUp << false << 0 << 0 << 0;
        comingUp.answersRs2 = false;
        QTest::newRow("400 ms per answer, 9 answers owed at link-up, no RS2 answer, broadcast of every status name")
            << comingUp << false << 0 << 0 << 0;
        for (const int ahead : {2, 4}) {
            Unit busy;
            busy.delayMs = 400;
            busy.aheadAtLinkUp = ahead;
            QTest::addRow("400 ms per answer, %d answers owed at link-up", ahead) << busy << false << 0 << 0 << 0;
            busy.answersRs2 = false;
            QTest::addRow("400 ms per answer, %d answers owed at link-up, no RS2 answer", ahead)
                << busy << false << 0 << 0 << 0;
        }
    }

    // Never a round into a unit still answering the one before, from the first round of the
    // link on; the rounds as often as the row says, the first one included.
    void unitBehaviours()
    {
        QFETCH(Unit, unit);
        QFETCH(bool, statistics);
        simulate(unit, statistics);

        QCOMPARE(piledRounds, 0);
        const QList<qint64> polls = intervals(pollStarts);
        QVERIFY(polls.size() >= 2); // a unit that needs 400 ms per answer gets three rounds
        const qint64 median = polls.at(polls.size() / 2);
        const QString figures = QStringLiteral("median %1 ms, max %2 ms").arg(median).arg(polls.last());
        qInfo("%s", qPrintable(figures));
        QFETCH(int, minMedianMs);
        QFETCH(int, maxMedianMs);
        QFETCH(int, maxMs);
        QVERIFY2(median >= minMedianMs, qPrintable(figures));
        if (maxMedianMs > 0)
            QVERIFY2(median <= maxMedianMs, qPrintable(figures));
        if (maxMs > 0)
            QVERIFY2(polls.last() <= maxMs, qPrintable(figures));
        if (statistics) {
            const QList<qint64> asked = intervals(statsStarts);
            QVERIFY(!asked.isEmpty());
            QVERIFY2(statsStarts.first() <= 2500 && asked.last() <= 2500, qPrintable(QString::number(asked.last())));
        }
    }
    void pollRounds_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<int>("rounds");
        QTest::addColumn<bool>("outstanding");
        QTest::newRow("the last answer closes a round: a round at every tick") << "T RS2 T RS2 T" << 3 << true;
        QTest::newRow("late RS2: the ticks' round goes out with it") << "T T T RS2" << 2 << true;
        QTest::newRow("queries skipped by the unit do not hold the last answer") << "T TD1 RS2 T" << 2 << true;
        QTest::newRow("a sentence before its query went out is no answer") << "t RS2 >BV2 >TD1 >RS2 T" << 1 << true;
        QTest::newRow("... one after it is") << "t RS2 >BV2 >TD1 >RS2 RS2 T" << 2 << true;
        QTest::newRow("nothing answered: the round ends 700 ms after its last query") << "T T +690" << 1 << true;
        QTest::newRow("... and the owed round goes out") << "T T +700" << 2 << true;
        QTest::newRow("the silence counts from the last query") << "t +500 >BV2 >TD1 >RS2 T +690" << 1 << true;
        QTest::newRow("a broadcast of a name answered does not hold the round") << "T BV2 T ~700" << 2 << true;
        QTest::newRow("answers 400 ms apart hold it") << "T T +400 BV2 +400 TD1 +690" << 1 << true;
        QTest::newRow("a lost answer costs its own round only") << "T BV2 TD1 T +700 BV2 TD1 RS2 T" << 3 << true;
        QTest::newRow("held: ticks owe one round, sent at the release") << "H T T h" << 1 << true;
        QTest::newRow("held while outstanding: the answer sends nothing") << "T H T RS2" << 1 << false;
        QTest::newRow("... the release does") << "T H T RS2 h" << 2 << true;
        QTest::newRow("link return drops the owed round") << "T T L RS2" << 1 << false;
    }

    void pollRounds()
    {
        plainSilence();
        QFETCH(QString, script);
        run(RoundPacer::Answer::LastAnswer, {"BV2", "TD1", "RS2"}, script);
        QTEST(rounds, "rounds");
        QTEST(poll->isOutstanding(), "outstanding");
    }

    void firstRoundOfTheLink_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<int>("rounds");
        QTest::newRow("the link's first round waits 2 s for its first answer") << "T T +1990" << 1;
        QTest::newRow("... and no longer") << "T T +2000" << 2;
        QTest::newRow("an answer ends that wait") << "T BV2 T +700" << 2;
        QTest::newRow("... not one out of order, which may be another page's") << "T TD1 T +1990" << 1;
        QTest::newRow("later rounds wait the usual silence") << "T RS2 T T +700" << 3;
        QTest::newRow("a new link waits again") << "T RS2 L T T +1990" << 2;
    }

    void firstRoundOfTheLink()
    {
        QFETCH(QString, script);
        run(RoundPacer::Answer::LastAnswer, {"BV2", "TD1", "RS2"}, script);
        QTEST(rounds, "rounds");
    }

    void streamRounds_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<int>("rounds");
        QTest::addColumn<bool>("outstanding");
        QTest::newRow("complete once the records stopped for the quiet time") << "T LG1 +100 LG1 T +490" << 1 << true;
        QTest::newRow("... then the owed round") << "T LG1 +100 LG1 T +500" << 2 << true;
        QTest::newRow("other sentences do not start the answer") << "T ST1 T +690" << 1 << true;
        QTest::newRow("... the round ends 700 ms after its query") << "T ST1 T +700" << 2 << true;
        QString longLog = QStringLiteral("T");
        for (int i = 0; i < 40; ++i) // 12 s of a log arriving, 300 ms between its sentences
            longLog += QStringLiteral(" LG1 +300");
        QTest::newRow("an answer still arriving is still being answered") << longLog + " T +190" << 1 << true;
        QTest::newRow("... until it stops") << longLog + " T +200" << 2 << true;
        QString endless = QStringLiteral("T T");
        for (int i = 0; i < 300; ++i) // 120 s of sentences 400 ms apart
            endless += QStringLiteral(" LG1 +400");
        QTest::newRow("a stream without end holds the round for its bound") << endless << 1 << true;
        for (int i = 0; i < 20; ++i) // 8 s more
            endless += QStringLiteral(" LG1 +400");
        QTest::newRow("... and no longer") << endless << 2 << true;
    }

    void streamRounds()
    {
        plainSilence();
        QFETCH(QString, script);
        run(RoundPacer::Answer::Stream, {"LG1"}, script);
        QTEST(rounds, "rounds");
        QTEST(poll->isOutstanding(), "outstanding");
    }

    // A round of two names is answered once both have come and stopped.
    void streamRoundOfTwoNames()
    {
        run(RoundPacer::Answer::Stream, {"SS1", "LG1"}, "T SS1 +500 T");
        QCOMPARE(rounds, 1); // "LG1" has not come: the records of "SS1" alone do not end it
        poll->sentenceReceived(QStringLiteral("LG1,0"));
        pass(490, false);
        QCOMPARE(rounds, 1);
        pass(10, false);
        QCOMPARE(rounds, 2);
    }

    // The unit answers in order: a poll round that went out behind the event log is answered
    // after it, so the log's sentences keep it open; once the log has stopped, the round
    // waits for its own answers as any other.
    void roundBehindAnotherPagesRound_data()
    {
        QTest::addColumn<bool>("answer"); // the poll round is answered right after the log
        QTest::addColumn<int>("atMs");    // when the poll round is looked at
        QTest::addColumn<bool>("outstanding");
        QTest::newRow("12 s of log: the round behind it waits") << false << 11000 << true;
        QTest::newRow("... its answer after the log completes it") << true << 12100 << false;
        QTest::newRow("... unanswered: open until the silence after the log") << false << 12690 << true;
        QTest::newRow("... and no longer") << false << 12700 << false;
    }

    void roundBehindAnotherPagesRound()
    {
        plainSilence();
        QFETCH(bool, answer);
        QFETCH(int, atMs);
        QFETCH(bool, outstanding);
        constexpr int kLogMs = 12000; // the log's sentences come 300 ms apart for this long
        auto log = std::make_unique<RoundPacer>(RoundPacer::Answer::Stream);
        log->setClock([this] { return clockMs; });
        log->roundStarted({"LG1"});
        log->querySent(QStringLiteral("LG1"));
        run(RoundPacer::Answer::LastAnswer, {"BV2", "TD1", "RS2"}, "T");
        auto toEveryone = [&](const char* sentence) {
            poll->sentenceReceived(QLatin1String(sentence));
            log->sentenceReceived(QLatin1String(sentence));
        };
        bool answered = false;
        while (clockMs < atMs) {
            clockMs += 10;
            if (clockMs <= kLogMs && clockMs % 300 == 0)
                toEveryone("LG1,0001,01,00000000,00000000");
            else if (clockMs % 500 == 0)
                toEveryone("ST1,00"); // the unit's broadcast
            if (answer && !answered && clockMs > kLogMs) {
                answered = true;
                toEveryone("BV2,00");
                toEveryone("TD1,00");
                toEveryone("RS2,00");
            }
            log->checkTime();
            poll->checkTime();
        }
        QCOMPARE(poll->isOutstanding(), outstanding);
    }

    // A mark of the rounds outstanding settles once each of them has completed, whatever the
    // pacers do after.
    void marksSettleWithTheirRounds()
    {
        run(RoundPacer::Answer::Stream, {"LG1"}, "T LG1"); // the event log is on its way
        auto other = std::make_unique<RoundPacer>(RoundPacer::Answer::LastAnswer);
        other->setClock([this] { return clockMs; });
        other->roundStarted({"RS2"});
        other->querySent(QStringLiteral("RS2"));
        const RoundPacer::Mark both = RoundPacer::outstandingRounds();
        QCOMPARE(both.size(), 2);
        pass(500, false); // the log has stopped
        QVERIFY(!poll->isOutstanding());
        QVERIFY(!RoundPacer::hasSettled(both));
        other->sentenceReceived(QStringLiteral("RS2,00"));
        QVERIFY(RoundPacer::hasSettled(both));
        other->roundStarted({"RS2"}); // a later round is not one of those marked
        QVERIFY(RoundPacer::hasSettled(both));
        const RoundPacer::Mark later = RoundPacer::outstandingRounds();
        QCOMPARE(later.size(), 1);
        QVERIFY(!RoundPacer::hasSettled(later));
        other.reset();
        QVERIFY(RoundPacer::hasSettled(later));
    }
};

VOSK_TEST_MAIN(TestRoundPacer)
#include "tst_roundpacer.moc"

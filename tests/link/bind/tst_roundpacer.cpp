#include "TestSupport.h"
#include "link/bind/RoundPacer.h"

#include <algorithm>
#include <memory>

// The pacing rule, driven step by step on a test clock. A script is a list of steps:
//   T      the page's timer ticks; a round that may go out does, with all its queries sent
//   t      the same, but the round's queries are not sent yet
//   >NAME  the round's query NAME goes out
//   NAME   the unit sends a sentence of that name ("RS2,00")
//   +N     N ms pass
//   ~N     N ms pass while the unit broadcasts "ST1" every 500 ms
//   H, h   the page's queries are held, released
//   L      the link comes back (everything learned is forgotten)
// A round that became due (owed by a tick) goes out with all its queries.
class TestRoundPacer : public QObject
{
    Q_OBJECT

    qint64 clockMs = 0;
    std::unique_ptr<RoundPacer> pacer;
    QStringList roundNames;
    int rounds = 0;

    void startRound(bool sendQueries)
    {
        ++rounds;
        pacer->roundStarted(roundNames);
        if (sendQueries) {
            for (const QString& name : qAsConst(roundNames))
                pacer->querySent(name);
        }
    }

    void pass(int ms, bool broadcast)
    {
        // In steps of 10 ms, as the pacer's timer would wake it.
        for (int passed = 0; passed < ms; passed += 10) {
            clockMs += std::min(10, ms - passed);
            if (broadcast && clockMs % 500 == 0)
                pacer->sentenceReceived(QStringLiteral("ST1,00"));
            pacer->checkTime();
        }
    }

    void run(RoundPacer::Answer answer, const QStringList& names, const QString& script)
    {
        PacingTiming timing; // the production values: the script counts in them
        PacingTiming::overrideForTests(timing);
        clockMs = 0;
        rounds = 0;
        roundNames = names;
        pacer = std::make_unique<RoundPacer>(answer);
        pacer->setClock([this] { return clockMs; });
        pacer->setFinalQuery(QStringLiteral("RS2"));
        connect(pacer.get(), &RoundPacer::roundDue, this, [this] { startRound(true); });
        for (const QString& step : script.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (step == QLatin1String("T") || step == QLatin1String("t")) {
                if (pacer->tick())
                    startRound(step == QLatin1String("T"));
            } else if (step.startsWith(QLatin1Char('>'))) {
                pacer->querySent(step.mid(1));
            } else if (step.startsWith(QLatin1Char('+')) || step.startsWith(QLatin1Char('~'))) {
                pass(step.mid(1).toInt(), step.startsWith(QLatin1Char('~')));
            } else if (step == QLatin1String("H") || step == QLatin1String("h")) {
                pacer->setHeld(step == QLatin1String("H"));
            } else if (step == QLatin1String("L")) {
                pacer->reset();
            } else {
                pacer->sentenceReceived(step + QStringLiteral(",00"));
            }
        }
    }

private slots:
    void cleanup()
    {
        pacer.reset();
        PacingTiming::restoreDefaults();
    }

    void pollRounds_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<int>("rounds");
        QTest::addColumn<bool>("outstanding");
        QTest::newRow("prompt RS2: a round at every tick") << "T RS2 T RS2 T" << 3 << true;
        QTest::newRow("late RS2: the ticks' round goes out with it") << "T T T RS2" << 2 << true;
        QTest::newRow("another name is no answer while RS2 is known") << "T RS2 T TD1 BV2 T" << 2 << true;
        QTest::newRow("first round without RS2: the 1 s silence completes it") << "T TD1 T +999" << 1 << true;
        QTest::newRow("... and sends the owed round") << "T TD1 T +1000" << 2 << true;
        QTest::newRow("no closing name yet, the unit talks: complete at 10 s") << "T BV2 TD1 T ~9990" << 1 << true;
        QTest::newRow("... then the owed round") << "T BV2 TD1 T ~10000" << 2 << true;
        QTest::newRow("closing name not answered, the unit talks: complete at 10 s")
            << "T RS2 T BV2 T ~9990" << 2 << true;
        QTest::newRow("... then the owed round") << "T RS2 T BV2 T ~10000" << 3 << true;
        QTest::newRow("learned: the last name answered closes the next round")
            << "T BV2 TD1 +1000 T BV2 TD1 T" << 3 << true;
        QTest::newRow("learned: an earlier name does not") << "T BV2 TD1 +1000 T BV2 T" << 2 << true;
        QTest::newRow("a name sent before its query went out is no answer")
            << "T TD1 +1000 t TD1 T >BV2 >TD1 >RS2" << 2 << true;
        QTest::newRow("... one after it is") << "T TD1 +1000 t T >BV2 >TD1 >RS2 TD1" << 3 << true;
        QTest::newRow("the rest of an answer is part of it") << "T BV2 BV2 TD1 TD1 +1000 T TD1 T" << 3 << true;
        QTest::newRow("a name sent once more is broadcast") << "T BV2 TD1 +500 TD1 +1000 T TD1 T" << 2 << true;
        QTest::newRow("a name also sent unasked closes no round") << "T TD1 +1000 TD1 T TD1 T" << 2 << true;
        QTest::newRow("... and is not learned") << "T TD1 +1000 TD1 T BV2 TD1 +1000 T BV2 T" << 4 << true;
        QTest::newRow("learned anew on each link") << "T TD1 +1000 L T TD1 T" << 2 << true;
        QTest::newRow("RS2 forgotten with the link") << "T RS2 L T TD1 +1000 T TD1 T" << 4 << true;
        QTest::newRow("nothing answered: nothing learned") << "T +1000 T TD1 T" << 2 << true;
        QTest::newRow("a round past its limit: its late answer does not close the next")
            << "T RS2 T T ~10000 RS2 T" << 3 << true;
        QTest::newRow("... the next one's own answer does") << "T RS2 T T ~10000 RS2 T BV2 TD1 RS2" << 4 << true;
        QTest::newRow("... also when the next one runs to its limit, still being answered")
            << "T RS2 T T ~10000 BV2 TD1 RS2 T ~10000 BV2 TD1 RS2 T" << 4 << true;
        QTest::newRow("... or when its other answers came just before the limit")
            << "T RS2 T T ~10000 BV2 TD1 RS2 T ~9800 BV2 TD1 ~200 RS2 T" << 4 << true;
        QTest::newRow("an answer lost: the round after the next is paced by its own answer again")
            << "T RS2 T BV2 TD1 T ~10000 BV2 TD1 RS2 T ~10000 BV2 TD1 RS2 T" << 5 << true;
        QTest::newRow("... as after a silent unit") << "T RS2 T T +1000 RS2 T" << 4 << true;
        QTest::newRow("held: ticks owe one round, sent at the release") << "H T T h" << 1 << true;
        QTest::newRow("held while outstanding: the answer sends nothing") << "T H T RS2" << 1 << false;
        QTest::newRow("... the release does") << "T H T RS2 h" << 2 << true;
        QTest::newRow("link return drops the owed round") << "T T L RS2" << 1 << false;
    }

    void pollRounds()
    {
        QFETCH(QString, script);
        run(RoundPacer::Answer::LastAnswer, {"BV2", "TD1", "RS2"}, script);
        QTEST(rounds, "rounds");
        QTEST(pacer->isOutstanding(), "outstanding");
    }

    void streamRounds_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<int>("rounds");
        QTest::addColumn<bool>("outstanding");
        QTest::newRow("complete once the records stopped for the quiet time") << "T LG1 +100 LG1 T +490" << 1 << true;
        QTest::newRow("... then the owed round") << "T LG1 +100 LG1 T +500" << 2 << true;
        QTest::newRow("other sentences do not start the answer") << "T ST1 T ~9990" << 1 << true;
        QTest::newRow("... the round ends at 10 s") << "T ST1 T ~10000" << 2 << true;
        QTest::newRow("a silent unit: complete after 1 s") << "T T +1000" << 2 << true;
        QString longLog = QStringLiteral("T");
        for (int i = 0; i < 40; ++i) // 12 s of a log arriving, 300 ms between its sentences
            longLog += QStringLiteral(" LG1 +300");
        QTest::newRow("an answer still arriving after 10 s is still being answered")
            << longLog + " T +190" << 1 << true;
        QTest::newRow("... until it stops") << longLog + " T +200" << 2 << true;
    }

    void streamRounds()
    {
        QFETCH(QString, script);
        run(RoundPacer::Answer::Stream, {"LG1"}, script);
        QTEST(rounds, "rounds");
        QTEST(pacer->isOutstanding(), "outstanding");
    }

    // A round of two names is answered once both have come and stopped.
    void streamRoundOfTwoNames()
    {
        run(RoundPacer::Answer::Stream, {"SS1", "LG1"}, "T SS1 +500 T");
        pass(400, false);
        QCOMPARE(rounds, 1); // "LG1" has not come: the records of "SS1" alone do not end it
        pacer->sentenceReceived(QStringLiteral("LG1,0"));
        pass(490, false);
        QCOMPARE(rounds, 1);
        pass(10, false);
        QCOMPARE(rounds, 2);
    }

    // The unit answers in order: a poll round that went out behind the event log is answered
    // after it, so its time limit counts from when the log was answered; with a limit counted
    // from its start, its late answer would close the round after it, and from then on two
    // rounds would be in the unit at a time. A log that never ends holds it for a while only.
    void roundBehindAnotherPagesRound_data()
    {
        QTest::addColumn<int>("logMs");   // the log's sentences come 300 ms apart for this long
        QTest::addColumn<bool>("answer"); // the poll round is answered right after the log
        QTest::addColumn<int>("atMs");    // when the poll round is looked at
        QTest::addColumn<bool>("outstanding");
        QTest::newRow("12 s of log: not complete after 10 s") << 12000 << false << 11000 << true;
        QTest::newRow("... its answer after the log completes it") << 12000 << true << 12100 << false;
        QTest::newRow("... unanswered: 10 s after the log was answered")
            << 12000 << false << 12000 + 500 + 9990 << true;
        QTest::newRow("... and no longer") << 12000 << false << 12000 + 500 + 10000 << false;
        QTest::newRow("a log that never ends: 20 s, then the round's 10 s") << 60000 << false << 29990 << true;
        QTest::newRow("... and no longer than that") << 60000 << false << 30000 << false;
    }

    void roundBehindAnotherPagesRound()
    {
        QFETCH(int, logMs);
        QFETCH(bool, answer);
        QFETCH(int, atMs);
        QFETCH(bool, outstanding);
        run(RoundPacer::Answer::LastAnswer, {"BV2", "TD1", "RS2"}, "T RS2"); // the unit answers "RS2"
        auto log = std::make_unique<RoundPacer>(RoundPacer::Answer::Stream);
        log->setClock([this] { return clockMs; });
        log->roundStarted({"LG1"});
        log->querySent(QStringLiteral("LG1"));
        QCOMPARE(pacer->tick(), true);
        startRound(true);
        const qint64 start = clockMs;
        auto toEveryone = [&](const char* sentence) {
            pacer->sentenceReceived(QLatin1String(sentence));
            log->sentenceReceived(QLatin1String(sentence));
        };
        bool answered = false;
        while (clockMs - start < atMs) {
            clockMs += 10;
            const qint64 at = clockMs - start;
            if (at <= logMs && at % 300 == 0)
                toEveryone("LG1,0001,01,00000000,00000000");
            else if (at % 500 == 0)
                toEveryone("ST1,00"); // the unit's broadcast
            if (answer && !answered && at > logMs) {
                answered = true;
                toEveryone("BV2,00");
                toEveryone("TD1,00");
                toEveryone("RS2,00");
            }
            log->checkTime();
            pacer->checkTime();
        }
        QCOMPARE(pacer->isOutstanding(), outstanding);
    }

    // A mark of the rounds outstanding settles once each of them has completed, whatever the
    // pacers do after.
    void marksSettleWithTheirRounds()
    {
        run(RoundPacer::Answer::Stream, {"LG1"}, "T LG1"); // the event log is on its way
        auto other = std::make_unique<RoundPacer>(RoundPacer::Answer::LastAnswer);
        other->setClock([this] { return clockMs; });
        other->setFinalQuery(QStringLiteral("RS2"));
        other->roundStarted({"RS2"});
        const RoundPacer::Mark both = RoundPacer::outstandingRounds();
        QCOMPARE(both.size(), 2);
        pass(500, false); // the log has stopped
        QVERIFY(!pacer->isOutstanding());
        QVERIFY(!RoundPacer::hasSettled(both));
        other->querySent(QStringLiteral("RS2"));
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

#include "ConfigTestHelpers.h"
#include "TestSupport.h"
#include "link/FirmwareVersion.h"
#include "link/WriteLog.h"
#include "link/bind/RoundPacer.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

// A unit that keeps the line busy before it answers one parameter: while armed, the next
// sentence for the identifier (a query or a write) gets no reply at once; instead the unit
// sends other sentences every few ms for chatterMs, then keeps quiet for quietMs, then sends
// the reply it would have sent. Later sentences for the identifier are answered at once.
class SlowAnswer
{
public:
    SlowAnswer(int identifier, int chatterMs, int quietMs, bool armedAtStart)
        : identifier(identifier), chatterMs(chatterMs), quietMs(quietMs), armed(armedAtStart)
    {
    }
    ~SlowAnswer() { finish(); }

    void install(BmsSimulator& unit)
    {
        sim = &unit;
        const BmsSimulator::Handler normal = unit.handler(QStringLiteral("CF2"));
        unit.setHandler(QStringLiteral("CF2"), [this, normal](BmsUnit& u, const QStringList& fields) {
            const QStringList replies = normal(u, fields);
            if (fields.value(0).toInt(nullptr, 16) != identifier || !armed.exchange(false))
                return replies;
            std::lock_guard<std::mutex> lock(threadsMutex);
            threads.emplace_back([this, replies] { talkThenAnswer(replies); });
            return QStringList();
        });
    }
    void arm() { armed = true; }
    // Ends the chatter; must run before the simulator goes.
    void finish()
    {
        stop = true;
        std::lock_guard<std::mutex> lock(threadsMutex);
        for (std::thread& t : threads)
            t.join();
        threads.clear();
    }

private:
    void talkThenAnswer(const QStringList& replies)
    {
        using namespace std::chrono;
        const auto start = steady_clock::now();
        int n = 0;
        while (!stop && steady_clock::now() - start < milliseconds(chatterMs)) {
            // Text the configuration page does not act on, as the event log or the status
            // answers are.
            sim->sendSentence(QStringLiteral("DB1,busy %1").arg(++n));
            std::this_thread::sleep_for(milliseconds(20));
        }
        const auto answerAt = steady_clock::now() + milliseconds(quietMs);
        while (!stop && steady_clock::now() < answerAt)
            std::this_thread::sleep_for(milliseconds(5));
        for (const QString& reply : replies) {
            if (!stop)
                sim->sendSentence(reply);
        }
    }

    const int identifier;
    const int chatterMs;
    const int quietMs;
    BmsSimulator* sim = nullptr;
    std::atomic<bool> armed;
    std::atomic<bool> stop{false};
    std::mutex threadsMutex;
    std::vector<std::thread> threads;
};

// The read of all parameters at connection, through the real serial transport from the
// simulated unit: which groups are queried, how often, and how the read ends.
class TestConfigRead : public QObject
{
    Q_OBJECT

    // Two parameters of the fixture besides the records the page keeps for the status page:
    // one every firmware offers and one from 2.1.0 on.
    static void addFixture(ConfigPage& page)
    {
        page.createParamWidget("Temperature", kSpinBox, 0x0110, 2, 0, 1000, 0, 1, nullptr, "2.0.0");
        page.createParamWidget("Newer", kSpinBox, 0x0122, 2, 0, 100, 0, 1, nullptr, "2.1.0");
    }

    static BmsSimConfig unit(const QString& firmware, const QString& faults)
    {
        BmsSimConfig c;
        c.firmware = firmware;
        QString error;
        if (!BmsFault::parseList(faults, &c.faults, &error))
            qFatal("%s", qPrintable(error));
        return c;
    }

    static void defineFixture(BmsSimulator& sim)
    {
        ParamStore::Definition d;
        d.identifier = 0x0110;
        d.maximum = 1000;
        d.minFirmware = QStringLiteral("2.0.0");
        sim.unit().params().define(d);
        sim.unit().params().setValue(0x0110, 250);
        d.identifier = 0x0122;
        d.maximum = 100;
        d.minFirmware = QStringLiteral("2.1.0");
        sim.unit().params().define(d);
    }

    static int queries(const LinkedPage& linked, int identifier)
    {
        return linked.received(QString::asprintf("CF2,%04X,?", unsigned(identifier)));
    }

    // Writes 0x0110 and waits for its echo: the outcome is the row's "replied", and the time
    // on `clock` when the wait ends lies between its "atLeastMs" and "atMostMs".
    static void writeAndAwaitEcho(LinkedPage& linked, const QElapsedTimer& clock)
    {
        linked.page->sendSentence(QStringLiteral("CF2,0110,"), QStringLiteral("0123"), 0);
        QTEST(linked.page->waitForParamReply(0x0110), "replied");
        const qint64 took = clock.elapsed();
        QFETCH(int, atLeastMs);
        QFETCH(int, atMostMs);
        QVERIFY2(took >= atLeastMs && took <= atMostMs, qPrintable(QString::number(took)));
    }

    // Scaled down: a try fails after kSilenceMs without a complete sentence, and a wait never
    // lasts beyond kLimitMs in all.
    static constexpr int kSilenceMs = 400;
    static constexpr int kLimitMs = 2000;

private slots:
    void fullRead_data()
    {
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<QString>("faults");
        QTest::addColumn<int>("queriesOf0110");
        QTest::addColumn<bool>("received0110");
        QTest::addColumn<int>("queriesOf0122");
        QTest::newRow("available groups once, others never") << "2.0.19_RC9"
                                                             << "strict-params" << 1 << true << 0;
        QTest::newRow("newer firmware offers more") << "2.1.0"
                                                    << "strict-params" << 1 << true << 1;
        QTest::newRow("a lost reply is asked again") << "2.0.19_RC9"
                                                     << "strict-params,param-drop=0110" << 2 << true << 0;
        QTest::newRow("a reply with a fourth field ends the wait")
            << "2.0.19_RC9"
            << "strict-params,param-extra-field=0110" << 1 << false << 0;
    }

    void fullRead()
    {
        QFETCH(QString, firmware);
        QFETCH(QString, faults);
        ConfigTimingOverride wait(300);
        LinkedPage linked(unit(firmware, faults), addFixture, defineFixture);
        QVERIFY(linked.waitLoaded());
        QVERIFY(!linked.page->loading);
        QTEST(queries(linked, 0x0110), "queriesOf0110");
        QTEST(linked.page->group(0x0110)->received, "received0110");
        QTEST(queries(linked, 0x0122), "queriesOf0122");
        // Every other group the firmware offers is asked exactly once, the rest never.
        for (ParamGroup* g : linked.page->groups()) {
            if (g->identifier == 0x0110 || g->identifier == 0x0122)
                continue;
            bool offered = false;
            for (const ConfigParam* p : g->params)
                offered = offered || !isVersionUnsupported(p->minFirmware, p->maxFirmware, firmware);
            QCOMPARE(queries(linked, g->identifier), offered ? 1 : 0);
            QCOMPARE(g->received, offered);
        }
        QTRY_COMPARE(linked.received("PW1,?"), 2);
    }

    void busyLine_data()
    {
        QTest::addColumn<bool>("readAtConnection"); // else a write and waitForParamReply
        QTest::addColumn<int>("chatterMs");
        QTest::addColumn<int>("quietMs");
        QTest::addColumn<bool>("firstTryTakesIt");
        struct Case
        {
            const char* name;
            int chatterMs;
            int quietMs;
            bool firstTryTakesIt;
        };
        const Case cases[] = {
            {"answer after 1.5 silences of other traffic", kSilenceMs * 3 / 2, 0, true},
            {"answer after 1.5 silences of nothing", 0, kSilenceMs * 3 / 2, false},
            {"traffic, then a silence before the answer", kSilenceMs, kSilenceMs * 3 / 2, false},
            {"traffic longer than the whole limit", kLimitMs * 3 / 2, 0, false},
        };
        for (const Case& c : cases) {
            QTest::newRow(qPrintable(QStringLiteral("read: %1").arg(QLatin1String(c.name))))
                << true << c.chatterMs << c.quietMs << c.firstTryTakesIt;
            QTest::newRow(qPrintable(QStringLiteral("wait: %1").arg(QLatin1String(c.name))))
                << false << c.chatterMs << c.quietMs << c.firstTryTakesIt;
        }
    }

    // While the unit keeps sending, a reply wait goes on (up to its limit); a unit that has
    // gone quiet fails the try. A failed try of the read asks again, on the same connection.
    void busyLine()
    {
        QFETCH(bool, readAtConnection);
        QFETCH(int, chatterMs);
        QFETCH(int, quietMs);
        QFETCH(bool, firstTryTakesIt);
        ConfigTimingOverride wait(kSilenceMs, kLimitMs);
        SlowAnswer slow(0x0110, chatterMs, quietMs, readAtConnection);
        // The link's keep-alive asks well within a silence, as it asks within the production
        // silence on a quiet line: its answers must not keep a wait going.
        LinkTiming link = LinkedPage::fastLink();
        link.keepAliveIntervalMs = kSilenceMs / 4;
        LinkedPage linked(
            unit("2.0.19_RC9", "strict-params"), addFixture,
            [&slow](BmsSimulator& sim) {
                defineFixture(sim);
                slow.install(sim);
            },
            link);
        const auto endChatter = qScopeGuard([&slow] { slow.finish(); });

        if (readAtConnection) {
            QVERIFY(linked.waitLoaded(15000));
            QCOMPARE(queries(linked, 0x0110), firstTryTakesIt ? 1 : 2);
        } else {
            QVERIFY(linked.waitLoaded(15000));
            slow.arm();
            QElapsedTimer clock;
            clock.start();
            linked.page->sendSentence(QStringLiteral("CF2,0110,"), QStringLiteral("0123"), 0);
            QCOMPARE(linked.page->waitForParamReply(0x0110), firstTryTakesIt);
            QVERIFY2(clock.elapsed() < kLimitMs + 1000, qPrintable(QString::number(clock.elapsed())));
        }
        QVERIFY(linked.page->group(0x0110)->received);
        QCOMPARE(linked.connects, 1);
    }

    void replyQueuedBehindAnotherRound_data()
    {
        QTest::addColumn<int>("roundCompleteMs"); // -1: the other round never completes
        QTest::addColumn<int>("queuedLimitMs");
        QTest::addColumn<bool>("replied");
        QTest::addColumn<int>("atLeastMs");
        QTest::addColumn<int>("atMostMs");
        // The unit answers after 3.5 s of other traffic; a try alone is 2 s, and goes on for a
        // silence (400 ms) beyond the round ahead.
        QTest::newRow("the try lasts beyond the round ahead") << 3300 << 20000 << true << 3400 << 4000;
        QTest::newRow("a round that never completes holds it for the queue limit")
            << -1 << 1000 << false << 1900 << 2400;
    }

    // The unit answers in order: a reply queues behind the answers to another page's round
    // that was still being answered when the query went out. Its try lasts until that round
    // is complete and a silence beyond, but waits for it no longer than queuedAnswersLimitMs.
    void replyQueuedBehindAnotherRound()
    {
        QFETCH(int, roundCompleteMs);
        QFETCH(int, queuedLimitMs);
        ConfigTiming timing;
        timing.replySilenceMs = kSilenceMs;
        timing.replyWaitLimitMs = kLimitMs;
        timing.queuedAnswersLimitMs = queuedLimitMs;
        ConfigTiming::overrideForTests(timing);
        const auto restore = qScopeGuard([] { ConfigTiming::restoreDefaults(); });
        SlowAnswer slow(0x0110, 3500, 0, false);
        LinkedPage linked(unit("2.0.19_RC9", "strict-params"), addFixture, [&slow](BmsSimulator& sim) {
            defineFixture(sim);
            slow.install(sim);
        });
        const auto endChatter = qScopeGuard([&slow] { slow.finish(); });
        QVERIFY(linked.waitLoaded(15000));

        RoundPacer ahead(RoundPacer::Answer::LastAnswer);
        ahead.setClock([] { return qint64(0); }); // its own time rules never complete it
        ahead.roundStarted({QStringLiteral("RS2")});
        ahead.querySent(QStringLiteral("RS2"));
        if (roundCompleteMs >= 0)
            QTimer::singleShot(roundCompleteMs, &ahead, [&ahead] { ahead.sentenceReceived(QStringLiteral("RS2,00")); });

        slow.arm();
        QElapsedTimer clock;
        clock.start();
        writeAndAwaitEcho(linked, clock);
    }

    void replyBehindSlowAnswers_data()
    {
        QTest::addColumn<QString>("faults"); // set once the page has been read
        QTest::addColumn<bool>("replied");
        QTest::addColumn<int>("atLeastMs");
        QTest::addColumn<int>("atMostMs");
        // Twelve version queries ahead of the reply, 250 ms per answer: 3.25 s to the echo,
        // with the answers ahead closer than a silence (400 ms) and the whole well past a
        // try alone (2 s).
        QTest::newRow("answers to earlier queries keep the try going")
            << "strict-params,delay=250" << true << 3000 << 3250 + kLimitMs;
        QTest::newRow("... and end it a try after the last, when no reply follows")
            << "strict-params,delay=250,param-silent=0110" << false << 3000 + kSilenceMs << 3000 + kLimitMs + 1000;
    }

    // A slow unit answers in order: a reply queues behind the answers to every query that
    // went out before it, the link's version queries too (the handshake sends several as a
    // link comes up). While those answers come, the unit is working towards the reply.
    void replyBehindSlowAnswers()
    {
        QFETCH(QString, faults);
        ConfigTimingOverride wait(kSilenceMs, kLimitMs);
        LinkedPage linked(unit("2.0.19_RC9", "strict-params"), addFixture, defineFixture);
        QVERIFY(linked.waitLoaded(15000));
        linked.sim.setFaults(unit("2.0.19_RC9", faults).faults);

        QElapsedTimer clock;
        clock.start();
        for (int i = 0; i < 12; ++i)
            linked.page->sendSentence(QStringLiteral("VR1,"), QStringLiteral("?"), 0);
        writeAndAwaitEcho(linked, clock);
        QCOMPARE(linked.connects, 1);
    }

    // A group the unit never answers: three tries, the link starts over, and the next
    // connection reads the page again. Each time the communication log says which parameter
    // the panel gave up on.
    void silentGroupResetsTheLink()
    {
        std::mutex logMutex; // the link's worker thread logs too
        QStringList resets;
        setLogWriter([&](const QString& text, int32_t) {
            std::lock_guard<std::mutex> lock(logMutex);
            if (text.contains(QLatin1String("resets the link")))
                resets << text;
        });
        const auto restoreLog = qScopeGuard([] { clearLogWriter(); });
        ConfigTimingOverride wait(150);
        LinkedPage linked(unit("2.0.19_RC9", "param-silent=0110"), addFixture, defineFixture);
        QTRY_VERIFY_WITH_TIMEOUT(linked.connects >= 3, 15000);
        QCOMPARE(queries(linked, 0x0110) >= 3, true);
        QVERIFY(!linked.page->parametersLoaded);
        QTRY_VERIFY_WITH_TIMEOUT(linked.received("CF2,0010,?") >= 2, 10000);

        std::lock_guard<std::mutex> lock(logMutex);
        // One line per reset: every connection but the current one ended in one.
        QVERIFY2(resets.size() >= linked.connects - 1 && resets.size() <= linked.connects,
                 qPrintable(QStringLiteral("%1 lines, %2 connections").arg(resets.size()).arg(linked.connects)));
        for (const QString& line : qAsConst(resets))
            QCOMPARE(line, QStringLiteral("Parameter 0x0110 (Temperature) not answered by the BMS after 3 queries: "
                                          "the panel resets the link"));
    }

    // A report of a connection while a read runs starts no second read; a disconnection ends
    // the read at once and clears the page, and the next connection reads it in full.
    void oneReadAtATime()
    {
        ConfigTimingOverride wait(1000);
        LinkedPage linked(unit("2.0.19_RC9", "delay=15"), addFixture, defineFixture);
        QTRY_VERIFY_WITH_TIMEOUT(linked.page->loading, 10000);
        linked.page->connectionStateChanged(true);
        linked.page->connectionStateChanged(true);
        QVERIFY(linked.waitLoaded());
        QTRY_COMPARE(linked.received("PW1,?"), 2);
        QCOMPARE(queries(linked, 0x0010), 1);

        linked.page->connectionStateChanged(false);
        linked.page->connectionStateChanged(true);
        QTRY_VERIFY_WITH_TIMEOUT(linked.page->group(0x0010)->received, 10000);
        linked.page->connectionStateChanged(false);
        QVERIFY(!linked.page->loading);
        QVERIFY(!linked.page->parametersLoaded);
        for (ParamGroup* g : linked.page->groups())
            QVERIFY(!g->received);
        const int before = queries(linked, 0x0110);
        QTest::qWait(100);
        QCOMPARE(queries(linked, 0x0110), before); // the ended read asks nothing more
        linked.page->connectionStateChanged(true);
        QVERIFY(linked.waitLoaded());
        QVERIFY(linked.page->group(0x0110)->received);
    }

    // The progress window keeps the user out of the page while the values come in; "Hide"
    // only hides it, and the read goes on to its end.
    void progressWindowBlocksThePage()
    {
        ConfigTimingOverride wait(1000);
        LinkedPage linked(unit("2.0.19_RC9", "delay=5"), addFixture, defineFixture);
        ConfigPage& page = *linked.page;
        page.show();
        QTRY_VERIFY_WITH_TIMEOUT(page.loading, 10000);
        auto* bar = page.findChild<QProgressBar*>(QStringLiteral("progressParameters"));
        QVERIFY(bar);
        QWidget* dialog = bar->window();
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->windowModality(), Qt::WindowModal);
        QCOMPARE(dialog->parentWidget(), static_cast<QWidget*>(&page)); // a parentless one blocks nothing
        QCOMPARE(QApplication::activeModalWidget(), dialog);
        QCOMPARE(bar->format(), QStringLiteral("%p% Completed"));
        QVERIFY(dialog->findChild<QLabel*>() &&
                dialog->findChild<QLabel*>()->text() == QStringLiteral("Loading parameters from BMS..."));
        auto* hide = dialog->findChild<QPushButton*>();
        QVERIFY(hide);
        QCOMPARE(hide->text(), QStringLiteral("Hide"));
        QTRY_VERIFY(bar->value() > 0);
        hide->click();
        QVERIFY(!dialog->isVisible());
        QVERIFY(page.loading);
        QVERIFY(linked.waitLoaded());
        QVERIFY(!dialog->isVisible());
        QVERIFY(linked.page->group(0x0110)->received);
    }
};

VOSK_TEST_MAIN(TestConfigRead)
#include "tst_configread.moc"

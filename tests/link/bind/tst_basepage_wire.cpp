#include "TestSupport.h"

#include "../LinkTestHelpers.h"
#include "link/bind/BasePage.h"
#include "link/bind/CSntcMap.h"
#include "link/bind/Param.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <limits>

// The page poll against the simulated control unit: what reaches the unit, in which order
// and how far apart, while the GUI thread keeps serving its events.
class TestBasePageWire : public QObject
{
    Q_OBJECT

private slots:
    void pollOnTheWire()
    {
        BmsSimulator unit;
        QVERIFY(unit.start());
        auto* transport = new SimPortCommunicator({unit.slavePath()});
        WorkerHarness worker(transport);
        QTRY_VERIFY_WITH_TIMEOUT(transport->isConnected(), 10000);

        // The names the status, statistics and update pages register, DB1 among them.
        const QStringList registered{"BV1", "BV2",  "BV4", "BT1", "BT2", "BT4", "BB2", "BB4",
                                     "BC1", "CV1",  "ST1", "ST2", "CS1", "CS2", "DT1", "TD1",
                                     "DB1", "DB12", "EN1", "SS1", "LG1", "MS1", "IO1"};
        CSntcMap map;
        Param binding;
        for (const QString& name : registered)
            map.addParam(name, 0, &binding);
        BasePage page(&map, transport);

        // The GUI thread's own event loop runs the poll, with a 5 ms timer beside it; the
        // longest pause between two of its ticks shows how long the window would freeze.
        QElapsedTimer clock;
        clock.start();
        QList<qint64> tickTimes;
        QTimer ticker;
        ticker.setTimerType(Qt::PreciseTimer);
        connect(&ticker, &QTimer::timeout, [&] { tickTimes << clock.elapsed(); });
        QEventLoop loop;
        QTimer done;
        connect(&done, &QTimer::timeout, [&] {
            if (unit.receivedCount(QStringLiteral("RS2,?")) > 0 || clock.elapsed() > 5000)
                loop.quit();
        });

        unit.clearRecords();
        const qint64 start = BmsSimulator::nowMs();
        page.pollSentences();
        // A poll paced by sleeping would hold the GUI thread for the whole burst (over a second).
        QVERIFY2(BmsSimulator::nowMs() - start < 300, "the poll must not hold the GUI thread");
        ticker.start(5);
        done.start(5);
        loop.exec();
        ticker.stop();
        QCOMPARE(unit.receivedCount(QStringLiteral("RS2,?")), 1);
        const qint64 took = BmsSimulator::nowMs() - start;
        qint64 longestFreeze = 0;
        for (int i = 1; i < tickTimes.size(); ++i)
            longestFreeze = qMax(longestFreeze, tickTimes.at(i) - tickTimes.at(i - 1));

        QStringList names;
        QList<qint64> times;
        for (const BmsSimulator::Record& r : unit.received()) {
            if (r.sentence.startsWith(QLatin1String("VR1,")))
                continue; // the worker's keep-alive may fall in between
            QVERIFY2(r.sentence.endsWith(QLatin1String(",?")), qPrintable(r.sentence));
            names << r.sentence.section(QLatin1Char(','), 0, 0);
            times << r.atMs;
        }
        QCOMPARE(names.last(), QStringLiteral("RS2"));
        names.removeLast();
        QStringList expected = registered;
        expected.removeAll(QStringLiteral("DB1"));
        expected.removeAll(QStringLiteral("LG1"));
        names.sort();
        expected.sort();
        QCOMPARE(names, expected);

        qint64 smallestGap = std::numeric_limits<qint64>::max();
        for (int i = 1; i < times.size(); ++i)
            smallestGap = qMin(smallestGap, times.at(i) - times.at(i - 1));
        // Where the unit reads them, a busy machine can deliver two queries in one read, so
        // the spacing itself is checked on the sending side (tst_basepage_send); here the
        // burst as a whole must take at least its paced length.
        QVERIFY2(took >= (times.size() - 1) * BasePage::kPollSpacingMs,
                 qPrintable(QStringLiteral("poll took %1 ms").arg(took)));
        // The event loop ran all along; a poll paced by sleeping would freeze it for the
        // whole burst (over a second here). The bound leaves room for a loaded machine.
        QVERIFY2(longestFreeze < 600, qPrintable(QStringLiteral("event loop stalled %1 ms").arg(longestFreeze)));
        qInfo("poll of %d queries: %lld ms, smallest gap on the wire %lld ms, longest event-loop stall %lld ms",
              int(times.size()), took, smallestGap, longestFreeze);
    }
};

VOSK_TEST_MAIN(TestBasePageWire)
#include "tst_basepage_wire.moc"

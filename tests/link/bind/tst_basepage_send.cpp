#include "RecordingCommunicator.h"
#include "TestSupport.h"
#include "link/Communicator.h"
#include "link/CommunicatorSelector.h"
#include "link/bind/BasePage.h"
#include "link/bind/CSntcMap.h"
#include "link/bind/Param.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

namespace {

// The name of a framed query "BV2,?,XX\r", checking its frame on the way.
QString queryName(const QString& framed)
{
    const QStringList parts = framed.split(QLatin1Char(','));
    if (parts.size() != 3 || parts.at(1) != QLatin1String("?") || !parts.at(2).endsWith(QLatin1Char('\r')))
        return QStringLiteral("<bad frame: %1>").arg(framed);
    return parts.at(0);
}

} // namespace

class TestBasePageSend : public QObject
{
    Q_OBJECT

private slots:
    void poll_data()
    {
        QTest::addColumn<QStringList>("registered");
        QTest::addColumn<QStringList>("queried");
        QTest::newRow("DB1 skipped, DB12 queried") << QStringList{"BV2", "DB1", "DB12"} << QStringList{"BV2", "DB12"};
        QTest::newRow("empty map") << QStringList{} << QStringList{};
        QTest::newRow("lower-case db1 queried") << QStringList{"db1"} << QStringList{"db1"};
        // The event log is the statistics page's to ask for; statistics stay in the poll.
        QTest::newRow("LG1 skipped, SS1 and LG12 queried")
            << QStringList{"SS1", "LG1", "LG12", "BV2"} << QStringList{"SS1", "LG12", "BV2"};
    }

    // Every registered name but "DB1" and "LG1", then "RS2", each as a query, 50 ms apart on the wire,
    // while the caller's event loop keeps running.
    void poll()
    {
        QFETCH(QStringList, registered);
        QFETCH(QStringList, queried);
        CSntcMap map;
        Param binding;
        for (const QString& name : registered)
            map.addParam(name, 0, &binding);
        RecordingCommunicator transport;
        BasePage page(&map, &transport);

        QElapsedTimer clock;
        clock.start();
        QList<qint64> tickTimes;
        QTimer ticker;
        ticker.setTimerType(Qt::PreciseTimer);
        connect(&ticker, &QTimer::timeout, [&] { tickTimes << clock.elapsed(); });
        QEventLoop loop;
        QTimer done;
        connect(&done, &QTimer::timeout, [&] {
            if (!page.isPolling() || clock.elapsed() > 5000)
                loop.quit();
        });

        page.pollSentences();
        // Every query waits its spacing on a timer: a poll that held the calling thread would
        // have sent them by now (a clock bound here is what a loaded machine exceeds).
        QVERIFY2(transport.sentences.isEmpty(), "the poll must not hold the calling thread");
        QVERIFY(page.isPolling());
        ticker.start(5);
        done.start(5);
        loop.exec();
        QVERIFY(!page.isPolling());
        QCOMPARE(transport.sentences.size(), queried.size() + 1);

        QStringList names;
        for (const QString& s : qAsConst(transport.sentences))
            names << queryName(s);
        QCOMPARE(names.last(), QStringLiteral("RS2"));
        names.removeLast();
        names.sort();
        queried.sort();
        QCOMPARE(names, queried);
        for (int i = 1; i < transport.times.size(); ++i)
            QVERIFY2(transport.times.at(i) - transport.times.at(i - 1) >= BasePage::kPollSpacingMs,
                     qPrintable(QStringLiteral("gap %1 ms").arg(transport.times.at(i) - transport.times.at(i - 1))));
        // The GUI thread kept serving its timers through the whole burst.
        qint64 longestStall = 0;
        for (int i = 1; i < tickTimes.size(); ++i)
            longestStall = qMax(longestStall, tickTimes.at(i) - tickTimes.at(i - 1));
        QVERIFY2(longestStall < 40, qPrintable(QStringLiteral("event loop stalled %1 ms").arg(longestStall)));
    }

    // Requests that come in while a poll goes out (a poll longer than the poll period) are
    // merged into one more poll right after it, keeping the spacing.
    void pollsAskedDuringAPollAreMerged()
    {
        CSntcMap map;
        Param binding;
        map.addParam("BV2", 0, &binding);
        RecordingCommunicator transport;
        BasePage page(&map, &transport);
        page.pollSentences();
        page.pollSentences();
        page.pollSentences();
        QTRY_COMPARE(transport.sentences.size(), 4);
        QTest::qWait(3 * BasePage::kPollSpacingMs);
        QVERIFY(!page.isPolling());
        QStringList names;
        for (const QString& s : qAsConst(transport.sentences))
            names << queryName(s);
        QCOMPARE(names, (QStringList{"BV2", "RS2", "BV2", "RS2"}));
        for (int i = 1; i < transport.times.size(); ++i)
            QVERIFY(transport.times.at(i) - transport.times.at(i - 1) >= BasePage::kPollSpacingMs);
    }

    void sendGoesThroughTheCurrentTransport()
    {
        CSntcMap map;
        RecordingCommunicator first, second;
        BasePage page(&map, &first);
        page.sendSentence("VR1,", "?", 0);
        QCOMPARE(first.sentences, QStringList{"VR1,?,D7\r"});

        first.firmwareUpdateRunning = true;
        page.sendSentence("VR1,", "?", 0);
        QCOMPARE(first.sentences.size(), 1);

        emit CommunicatorSelector::instance().CommunicatorChanged(CommunicatorSelector::USB, &second);
        QCOMPARE(page.currentTransport(), &second);
        page.sendSentence("VR1,", "?", 0);
        QCOMPARE(second.sentences, QStringList{"VR1,?,D7\r"});

        emit CommunicatorSelector::instance().CommunicatorChanged(CommunicatorSelector::NotSelected, nullptr);
        page.sendSentence("VR1,", "?", 0); // no transport: dropped
        QCOMPARE(second.sentences.size(), 1);
    }

    void transportChangeDuringPollRedirectsTheRest()
    {
        CSntcMap map;
        Param binding;
        map.addParam("BV2", 0, &binding);
        map.addParam("BT2", 0, &binding);
        RecordingCommunicator first, second;
        BasePage page(&map, &first);
        page.pollSentences();
        QTRY_COMPARE(first.sentences.size(), 1);
        emit CommunicatorSelector::instance().CommunicatorChanged(CommunicatorSelector::Bluetooth, &second);
        QTRY_VERIFY(!page.isPolling());
        QCOMPARE(first.sentences.size(), 1);
        QCOMPARE(second.sentences.size(), 2);
    }
};

VOSK_TEST_MAIN(TestBasePageSend)
#include "tst_basepage_send.moc"

#include "TestSupport.h"

#include "LinkTestHelpers.h"
#include "link/CommunicatorSelector.h"

#include <QPointer>
#include <atomic>
#include <memory>

namespace {
// A worker that takes a while to end after the stop request, like one busy in a handshake.
class SlowToStop : public DummyCommunicator
{
public:
    void run() override
    {
        while (!stopRequested.load())
            QThread::msleep(2);
        QThread::msleep(400);
        emit done();
    }
};

// A transport whose destructor still works for a while in its thread, as the Bluetooth one
// closes the dongle and pauses for it.
class SlowToDelete : public DummyCommunicator
{
public:
    static std::atomic<bool> deleted;
    ~SlowToDelete() override
    {
        QThread::msleep(300);
        deleted = true;
    }
};
std::atomic<bool> SlowToDelete::deleted{false};
} // namespace

// The one selector of the active transport, switching real worker threads while the
// only unit around stays silent. The functions run in order on the same selector.
class TestCommunicatorSelector : public QObject
{
    Q_OBJECT

    std::unique_ptr<BmsSimulator> m_unit;
    std::unique_ptr<TimingOverride> m_timing;

    struct Change
    {
        CommunicatorSelector::Selection selection;
        AbstractCommunicator* transport;
    };
    QList<Change> m_changes;

    CommunicatorSelector& selector() { return CommunicatorSelector::instance(); }

    // Selects and measures how long the call blocked.
    qint64 select(CommunicatorSelector::Selection kind)
    {
        QElapsedTimer clock;
        clock.start();
        selector().selectCommunicator(kind);
        return clock.elapsed();
    }

private slots:
    void initTestCase()
    {
        LinkTiming t;
        t.handshakeReplyWaitMs = 60;
        m_timing = std::make_unique<TimingOverride>(t);
        BmsSimConfig config;
        config.faults = {BmsFault{BmsFault::Silent, 0}};
        m_unit = std::make_unique<BmsSimulator>(config);
        QVERIFY(m_unit->start());
        const QString path = m_unit->slavePath();
        selector().setTransportFactory(CommunicatorSelector::USB, [path] { return new SimPortCommunicator({path}); });
        connect(&selector(), &CommunicatorSelector::CommunicatorChanged, this,
                [this](CommunicatorSelector::Selection s, AbstractCommunicator* c) {
                    m_changes.append({s, c});
                });
    }

    void firstSelectionDoesNotWait()
    {
        QCOMPARE(selector().getSelection(), CommunicatorSelector::NotSelected);
        QVERIFY(select(CommunicatorSelector::USB) < 200);
        QCOMPARE(m_changes.size(), 1);
        QCOMPARE(m_changes[0].selection, CommunicatorSelector::USB);
        QCOMPARE(m_changes[0].transport, selector().getCommunicator());
        QVERIFY(selector().getThread());
        QVERIFY(!selector().getThread()->isRunning()); // the caller starts it
        QCOMPARE(selector().getCommunicator()->thread(), selector().getThread());
        QVERIFY(selector().selectionAllowed.load());
    }

    void requestsThatChangeNothing_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("the current kind again") << int(CommunicatorSelector::USB);
        QTest::newRow("not selected") << int(CommunicatorSelector::NotSelected);
    }

    void requestsThatChangeNothing()
    {
        QFETCH(int, kind);
        m_changes.clear();
        AbstractCommunicator* before = selector().getCommunicator();
        select(CommunicatorSelector::Selection(kind));
        QVERIFY(m_changes.isEmpty());
        QCOMPARE(selector().getCommunicator(), before);
        QCOMPARE(selector().getSelection(), CommunicatorSelector::USB);
    }

    void switchToIdleAndBackWhileNoUnitAnswers()
    {
        QPointer<AbstractCommunicator> usb = selector().getCommunicator();
        QPointer<QThread> usbThread = selector().getThread();
        QList<int> usbStatuses;
        connect(usb, &CommunicatorBase::sigStatusChanged, this, [&usbStatuses](int s) { usbStatuses << s; });
        selector().startWorker();
        QVERIFY(!selector().selectionAllowed.load());
        QVERIFY(usbThread->isRunning());
        QTRY_VERIFY_WITH_TIMEOUT(m_unit->receivedCount("VR1,?") >= 1, 2000);

        // Away to the idle transport while the handshake runs.
        m_changes.clear();
        const qint64 waited = select(CommunicatorSelector::Dummy);
        qInfo("switch from a searching worker took %lld ms", waited);
        QVERIFY(waited < 500);
        QCOMPARE(m_changes.size(), 2);
        QCOMPARE(m_changes[0].selection, CommunicatorSelector::Dummy);
        QVERIFY(qobject_cast<DummyCommunicator*>(m_changes[0].transport));
        QCOMPARE(m_changes[1].selection, CommunicatorSelector::Dummy);
        QVERIFY(m_changes[1].transport != m_changes[0].transport);
        QCOMPARE(selector().getCommunicator(), m_changes[1].transport);
        QVERIFY(usbStatuses.contains(0));
        // The old transport and its thread are gone once their events have run.
        QTRY_VERIFY(usb.isNull());
        QTRY_VERIFY(usbThread.isNull());
        QVERIFY(selector().selectionAllowed.load());

        // And back: the idle transport never ran, so nothing is waited for.
        m_changes.clear();
        const QPointer<AbstractCommunicator> idle = selector().getCommunicator();
        QVERIFY(select(CommunicatorSelector::USB) < 200);
        QCOMPARE(m_changes.size(), 2);
        QCOMPARE(m_changes[1].selection, CommunicatorSelector::USB);
        QVERIFY(idle.isNull());
        const int queriesBefore = m_unit->receivedCount("VR1,?");
        selector().startWorker();
        // The new transport gets the port the old one released.
        QTRY_VERIFY_WITH_TIMEOUT(m_unit->receivedCount("VR1,?") > queriesBefore, 2000);
    }

    void startedIdleTransportEndsWhenAsked()
    {
        select(CommunicatorSelector::Dummy);
        QPointer<AbstractCommunicator> idle = selector().getCommunicator();
        QPointer<QThread> idleThread = selector().getThread();
        selector().startWorker();
        QTRY_VERIFY(idleThread->isRunning());
        m_changes.clear();
        const qint64 waited = select(CommunicatorSelector::USB);
        QVERIFY(waited < 300);
        QCOMPARE(m_changes.size(), 2);
        QTRY_VERIFY(idle.isNull());
        QTRY_VERIFY(idleThread.isNull());
    }

    void selectingIdleAtCloseStopsTheWorker()
    {
        selector().startWorker();
        QPointer<QThread> worker = selector().getThread();
        QTRY_VERIFY(worker->isRunning());
        select(CommunicatorSelector::Dummy);
        QTRY_VERIFY(worker.isNull());
        QVERIFY(!selector().getThread()->isRunning());
        QCOMPARE(selector().getSelection(), CommunicatorSelector::Dummy);
    }

    // The user declines the update of obsolete firmware: that worker ends and is deleted
    // without the selector asking; the next switch must not touch the dead transport.
    void workerThatEndedByItselfIsLeftAlone()
    {
        BmsSimConfig config;
        config.firmware = QStringLiteral("1.9.7");
        BmsSimulator obsolete(config);
        QVERIFY(obsolete.start());
        const QString path = obsolete.slavePath();
        selector().setTransportFactory(CommunicatorSelector::USB, [path] { return new SimPortCommunicator({path}); });
        select(CommunicatorSelector::USB);
        QPointer<AbstractCommunicator> usb = selector().getCommunicator();
        QPointer<QThread> usbThread = selector().getThread();
        connect(
            usb, &CommunicatorBase::sigObsoleteFirmwareVersion, this,
            [usb] {
                if (usb) {
                    usb->obsoleteUpdateAccepted = false;
                    usb->obsoleteAnswered = true;
                }
            },
            Qt::QueuedConnection);
        m_changes.clear();
        selector().startWorker();
        QTRY_VERIFY_WITH_TIMEOUT(usb.isNull(), 3000);
        QTRY_VERIFY(usbThread.isNull());
        QVERIFY(selector().selectionAllowed.load());
        // Everyone holding it was told to drop it before it went away.
        QCOMPARE(m_changes.size(), 1);
        QCOMPARE(m_changes[0].selection, CommunicatorSelector::Dummy);
        QVERIFY(qobject_cast<DummyCommunicator*>(m_changes[0].transport));
        QVERIFY(!selector().getCommunicator());

        m_changes.clear();
        QVERIFY(select(CommunicatorSelector::Dummy) < 200);
        QCOMPARE(m_changes.size(), 1);
        QCOMPARE(m_changes[0].selection, CommunicatorSelector::Dummy);
    }

    // Two dongle faults in a row while the worker is busy: each switches back, and the
    // second arrives while the first still waits for the busy worker to end. It is carried
    // out after the first, never nested inside it.
    void selectionAskedDuringASwitchIsQueued()
    {
        selector().setTransportFactory(CommunicatorSelector::Bluetooth, [] { return new SlowToStop; });
        select(CommunicatorSelector::Bluetooth);
        selector().startWorker();
        QPointer<QThread> busy = selector().getThread();
        QTRY_VERIFY(busy->isRunning());
        m_changes.clear();
        for (CommunicatorSelector::Selection kind : {CommunicatorSelector::USB, CommunicatorSelector::Dummy})
            QMetaObject::invokeMethod(
                &selector(), [this, kind] { selector().selectCommunicator(kind); }, Qt::QueuedConnection);
        QTRY_COMPARE_WITH_TIMEOUT(selector().getSelection(), CommunicatorSelector::Dummy, 5000);
        QTRY_VERIFY(busy.isNull());
        QList<CommunicatorSelector::Selection> seen;
        for (const Change& change : qAsConst(m_changes))
            seen << change.selection;
        QCOMPARE(seen,
                 (QList<CommunicatorSelector::Selection>{CommunicatorSelector::Dummy, CommunicatorSelector::USB,
                                                         CommunicatorSelector::Dummy, CommunicatorSelector::Dummy}));
        QVERIFY(!selector().hasQueuedSelection());
    }

    // The next transport is made only once the old one is gone, destructor and all: the two
    // never work at the same time.
    void switchWaitsUntilTheOldTransportIsDeleted()
    {
        selector().setTransportFactory(CommunicatorSelector::Bluetooth, [] { return new SlowToDelete; });
        select(CommunicatorSelector::Bluetooth);
        selector().startWorker();
        QPointer<QThread> worker = selector().getThread();
        QTRY_VERIFY(worker->isRunning());
        SlowToDelete::deleted = false;
        select(CommunicatorSelector::Dummy);
        QVERIFY(SlowToDelete::deleted.load());
        QVERIFY(selector().selectionAllowed.load());
    }

    void cleanupTestCase() { m_unit->stop(); }
};

VOSK_TEST_MAIN(TestCommunicatorSelector)
#include "tst_communicatorselector.moc"

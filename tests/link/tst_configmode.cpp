#include "TestSupport.h"
#include "WaitWhileMoving.h"

#include "LinkTestHelpers.h"
#include "app/Torvane.h"
#include "link/CommunicatorSelector.h"
#include "link/ConfigBackup.h"

#include <QPointer>
#include <QTimer>

#include <QSettings>
#include <atomic>
#include <functional>
#include <memory>

namespace {

// Plays the main dialog: takes every queued sentence in the GUI (test) thread and sets the
// link flags from the configuration-mode, login and restart answers.
class MainDialogRole : public QObject
{
public:
    explicit MainDialogRole(Communicator* comm) : c(comm)
    {
        connect(c, &CommunicatorBase::sigReceivedSentence, this, &MainDialogRole::takeSentences);
    }
    void takeSentences()
    {
        QString sentence;
        while (c->takeSentence(sentence)) {
            if (c->loginAwaited && sentence.startsWith(QLatin1String("PW1"))) {
                const QChar level = sentence.size() > 4 ? sentence.at(4) : QChar();
                c->loggedIn = level.isDigit() && level > QLatin1Char('0');
                c->loginAwaited = false;
            }
            if (sentence.startsWith(QLatin1String("DB1,") + Torvane::kStartupBanner) ||
                sentence.startsWith(QLatin1String("VR1")))
                c->unitRestarted = true;
            if (sentence.startsWith(QLatin1String("CM1")) && sentence.size() > 5) {
                if (sentence.at(5) == QLatin1Char('1'))
                    c->configMode = true;
                else if (sentence.at(5) == QLatin1Char('0'))
                    c->configMode = false;
            }
        }
    }
    Communicator* c;
};

// Plays the configuration page: answers sigLogin like its login slot (send the password,
// or nothing when the user cancels, then report the dialog handled) and counts restores.
class ConfigPageRole : public QObject
{
public:
    enum Answer { Password, Cancel, NeverAnswer };
    ConfigPageRole(Communicator* comm, Answer how, const QString& pw) : c(comm), answer(how), password(pw)
    {
        connect(c, &CommunicatorBase::sigLogin, this, [this] {
            ++logins;
            if (answer == NeverAnswer)
                return;
            if (answer == Password)
                c->sendSentence(QStringLiteral("PW1,"), password, 20);
            if (c->loginAwaited)
                c->passwordEntered = true;
            c->passwordEntryOpen = false; // the entry has ended
        });
        connect(c, &CommunicatorBase::sigLoadConfigurationFromHardDrive, this, [this] { ++restores; });
    }
    Communicator* c;
    Answer answer;
    QString password;
    int logins = 0;
    int restores = 0;
};

LinkTiming quick()
{
    LinkTiming t;
    t.reconnectPauseMs = 100;
    t.handshakeReplyWaitMs = 150;
    t.configModeSettleMs = 30;
    t.configModeEnterWaitMs = 150;
    t.configModeLeaveWaitMs = 50;
    t.loginQueryWaitMs = 30;
    t.loginAnswerWaitMs = 1500;
    t.loginPollMs = 20;
    t.passwordEntryLimitMs = 5000;
    t.keepConfigModeMs = 300;
    t.keepLinkAliveMs = 400;
    t.restartPollMs = 150;
    t.restartSettleMs = 30;
    return t;
}

QList<BmsFault> faults(const QString& text)
{
    QList<BmsFault> list;
    QString error;
    // A misspelt fault must not let a row pass without its fault.
    if (!BmsFault::parseList(text, &list, &error))
        QTest::qFail(qPrintable(error), __FILE__, __LINE__);
    return list;
}

} // namespace

// Configuration mode, login and the restore after a firmware update, end to end against
// the simulated control unit.
class TestConfigMode : public QObject
{
    Q_OBJECT

    std::unique_ptr<BmsSimulator> startUnit(const BmsSimConfig& config = BmsSimConfig())
    {
        auto unit = std::make_unique<BmsSimulator>(config);
        if (!unit->start())
            return nullptr;
        return unit;
    }

    // A transport connected (in this thread) to the unit.
    static std::unique_ptr<SimPortCommunicator> connectTo(BmsSimulator& unit)
    {
        auto comm = std::make_unique<SimPortCommunicator>(QStringList{unit.slavePath()});
        // A loaded machine may answer a handshake query later than the handshake waits; the
        // handshake is not under test, so it is tried again for as long as the unit answers.
        int answered = -1;
        for (int attempt = 0; attempt < 5 || (unit.sent().size() > answered && attempt < 100); ++attempt) {
            answered = unit.sent().size();
            if (comm->connectToBms())
                return comm;
        }
        return nullptr;
    }

    // Runs login() in a thread of its own (it is a worker-thread operation) while this
    // thread plays the GUI; returns its result and how long it took.
    static bool loginInWorker(Communicator* comm, qint64* elapsedMs, const std::function<void()>& meanwhile = {})
    {
        std::atomic<bool> finished{false};
        bool result = false;
        QElapsedTimer clock;
        clock.start();
        std::unique_ptr<QThread> worker(QThread::create([&] {
            result = comm->login();
            finished = true;
        }));
        worker->start();
        if (meanwhile)
            meanwhile();
        while (!finished && clock.elapsed() < 20000)
            QTest::qWait(5);
        *elapsedMs = clock.elapsed();
        worker->wait();
        return result;
    }

private slots:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("Korvaliteron"));
        QCoreApplication::setApplicationName(QStringLiteral("tst_configmode"));
    }

    void enterWithoutConnectionSendsNothing()
    {
        TimingOverride timing(quick());
        auto unit = startUnit();
        QVERIFY(unit);
        SimPortCommunicator comm({unit->slavePath()});
        QElapsedTimer clock;
        clock.start();
        QVERIFY(!comm.enterConfigMode());
        QVERIFY(!comm.leaveConfigMode());
        QVERIFY(clock.elapsed() < 100);
        QTest::qWait(50);
        QVERIFY(unit->receivedSentences().isEmpty());
    }

    void switchConfigMode_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<bool>("entered");
        QTest::addColumn<int>("commands"); // "CM1,1" the unit received
        QTest::newRow("unit enters") << "" << true << 1;
        QTest::newRow("unit refuses") << "refuse-config-mode" << false << 3;
        QTest::newRow("answer lost once") << "drop=1" << true << 2;
    }
    void switchConfigMode()
    {
        QFETCH(QString, fault);
        QFETCH(bool, entered);
        QFETCH(int, commands);
        TimingOverride timing(quick());
        auto unit = startUnit();
        QVERIFY(unit);
        auto comm = connectTo(*unit);
        QVERIFY(comm);
        MainDialogRole dialog(comm.get());
        QTest::qWait(100); // the handshake's last query is answered before the fault applies
        unit->setFaults(faults(fault));
        unit->clearRecords();

        // Called from the GUI thread, as the configuration page does.
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(comm->enterConfigMode(), entered);
        QCOMPARE(comm->configMode.load(), entered);
        QCOMPARE(unit->receivedCount("CM1,1"), commands);
        const LinkTiming t = quick();
        const int tryMs = t.configModeSettleMs + t.configModeEnterWaitMs;
        QVERIFY2(clock.elapsed() < commands * tryMs + 500, qPrintable(QString::number(clock.elapsed())));
        if (!entered)
            QVERIFY(clock.elapsed() >= 3 * tryMs);

        QVERIFY(comm->leaveConfigMode());
        QVERIFY(!comm->configMode);
        QCOMPARE(unit->receivedCount("CM1,0"), 1);
    }

    void login_data()
    {
        QTest::addColumn<int>("startLevel");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("answer"); // ConfigPageRole::Answer
        QTest::addColumn<bool>("loggedIn");
        QTest::addColumn<int>("loginDialogs");
        QTest::addColumn<int>("maxMs");
        QTest::newRow("already logged in") << 2 << "" << int(ConfigPageRole::Password) << true << 0 << 1000;
        QTest::newRow("password accepted") << 0 << "" << int(ConfigPageRole::Password) << true << 1 << 1000;
        // The refusal is an answer: no waiting out the answer time.
        QTest::newRow("wrong password") << 0 << "wrong-password" << int(ConfigPageRole::Password) << false << 1 << 1000;
        // Nothing is sent, so the answer wait (1.5 s here) runs out.
        QTest::newRow("cancelled") << 0 << "" << int(ConfigPageRole::Cancel) << false << 1 << 3000;
    }
    void login()
    {
        QFETCH(int, startLevel);
        QFETCH(QString, fault);
        QFETCH(int, answer);
        QFETCH(bool, loggedIn);
        QFETCH(int, loginDialogs);
        QFETCH(int, maxMs);
        TimingOverride timing(quick());
        BmsSimConfig config;
        config.firmware = QStringLiteral("2.0.21.0"); // "2222" is the level 2 password from here on
        config.loginLevel = startLevel;
        auto unit = startUnit(config);
        QVERIFY(unit);
        auto comm = connectTo(*unit);
        QVERIFY(comm);
        MainDialogRole dialog(comm.get());
        ConfigPageRole page(comm.get(), ConfigPageRole::Answer(answer), QStringLiteral("2222"));
        unit->setFaults(faults(fault));
        unit->clearRecords();

        qint64 elapsed = 0;
        QCOMPARE(loginInWorker(comm.get(), &elapsed), loggedIn);
        QVERIFY2(elapsed < maxMs, qPrintable(QString::number(elapsed)));
        QCOMPARE(page.logins, loginDialogs);
        QCOMPARE(unit->receivedCount("PW1,?"), 1);
        QCOMPARE(unit->receivedCount("PW1,2222"), answer == ConfigPageRole::Password ? loginDialogs : 0);
        // A failed login resets the link so the worker starts afresh.
        QCOMPARE(comm->isConnected(), loggedIn);
        if (answer == ConfigPageRole::Cancel)
            QVERIFY(elapsed >= quick().loginAnswerWaitMs);
    }

    // While the password dialog is open the unit is kept in configuration mode and the link
    // alive; the wait is bounded and a stop request ends it.
    void passwordWaitEnds_data()
    {
        QTest::addColumn<bool>("stop");
        QTest::newRow("stop requested") << true;
        QTest::newRow("entry limit") << false;
    }
    void passwordWaitEnds()
    {
        QFETCH(bool, stop);
        LinkTiming t = quick();
        t.passwordEntryLimitMs = stop ? 60000 : 700;
        t.keepConfigModeMs = 50;
        t.keepLinkAliveMs = 101;
        TimingOverride timing(t);
        auto unit = startUnit();
        QVERIFY(unit);
        auto comm = connectTo(*unit);
        QVERIFY(comm);
        MainDialogRole dialog(comm.get());
        ConfigPageRole page(comm.get(), ConfigPageRole::NeverAnswer, QString());
        unit->clearRecords();

        qint64 elapsed = 0;
        const bool result = loginInWorker(comm.get(), &elapsed, [&] {
            QTest::qWait(500);
            if (stop)
                comm->requestStop();
        });
        QVERIFY(!result);
        QVERIFY2(elapsed < 1500, qPrintable(QString::number(elapsed)));
        QCOMPARE(page.logins, 1);
        // What the wait sent may still be on its way to a unit slowed down by a loaded machine.
        QVERIFY(testsupport::waitWhileUnitMoves(
            *unit, [&] { return unit->receivedCount("CM1,1") >= 2 && unit->receivedCount("VR1,?") >= 2; }));
    }

    void restoreAfterUpdate_data()
    {
        QTest::addColumn<QString>("unitSerial");
        QTest::addColumn<qlonglong>("storedSerial");
        QTest::addColumn<bool>("restarts");
        QTest::addColumn<bool>("restored");
        QTest::newRow("backup of this unit") << "1234ABCD" << qlonglong(0x1234ABCD) << true << true;
        QTest::newRow("stored as a negative int") << "F0000001" << qlonglong(int32_t(0xF0000001)) << true << true;
        QTest::newRow("backup of another unit") << "1234ABCD" << qlonglong(0x1234ABCE) << true << false;
        QTest::newRow("unit never restarts") << "1234ABCD" << qlonglong(0x1234ABCD) << false << false;
    }
    void restoreAfterUpdate()
    {
        QFETCH(QString, unitSerial);
        QFETCH(qlonglong, storedSerial);
        QFETCH(bool, restarts);
        QFETCH(bool, restored);
        TimingOverride timing(quick());
        {
            QSettings store;
            store.clear();
            store.setValue(QStringLiteral("Serial Number"), storedSerial);
            store.setValue(QStringLiteral("Param 0x10"), 20);
            store.sync();
        }
        BmsSimConfig config;
        config.firmware = QStringLiteral("2.0.21.0"); // "2222" is the level 2 password from here on
        config.serial = unitSerial;
        auto unit = startUnit(config);
        QVERIFY(unit);
        if (!restarts)
            unit->setHandler(QStringLiteral("RS1"), [](BmsUnit&, const QStringList&) { return QStringList(); });

        auto* comm = new SimPortCommunicator({unit->slavePath()});
        MainDialogRole dialog(comm);
        ConfigPageRole page(comm, ConfigPageRole::Password, QStringLiteral("2222"));
        WorkerHarness worker(comm);

        const bool backupOfThisUnit = static_cast<uint32_t>(storedSerial) == unitSerial.toUInt(nullptr, 16);
        using testsupport::waitWhileUnitMoves;
        if (!backupOfThisUnit) {
            QVERIFY(waitWhileUnitMoves(*unit, [&] { return worker.statuses.contains(1); }));
            QTest::qWait(300);
            QVERIFY(!unit->receivedSentences().contains("FD1,"));
            QCOMPARE(page.logins, 0);
            QCOMPARE(page.restores, 0);
            QVERIFY(worker.progress.contains(qMakePair(100, 2)));
            QVERIFY(!worker.progress.contains(qMakePair(-1, 2)));
            return;
        }

        QVERIFY(waitWhileUnitMoves(*unit, [&] { return unit->receivedSentences().contains("RS1,"); }));
        if (restored) {
            QVERIFY(waitWhileUnitMoves(*unit, [&] { return page.restores >= 1; }));
            QTest::qWait(300);
            QCOMPARE(page.restores, 1);
            QVERIFY(comm->restoreRunning);
            QCOMPARE(page.logins, 2); // the restart logs the unit out
        } else {
            // Five looks for the restart, then the link is reset and the next handshake
            // tries the restore again.
            QVERIFY(waitWhileUnitMoves(*unit, [&] { return unit->receivedCount("PW1,?") >= 3; }));
            QCOMPARE(page.restores, 0);
            QVERIFY(!comm->restoreRunning);
        }
        QVERIFY(worker.progress.contains(qMakePair(-1, 2)));
        QVERIFY(!worker.statuses.contains(1)); // the handshake ends without its closing steps

        QStringList session = unit->receivedSentences();
        session.removeAll(QStringLiteral("VR1,?"));
        const QStringList login{"CM1,1", "PW1,?", "PW1,2222"};
        const QStringList expected =
            restored ? login + QStringList{"FD1,", "RS1,"} + login : login + QStringList{"FD1,", "RS1,"};
        QCOMPARE(session.mid(0, expected.size()).join(' '), expected.join(' '));
        QVERIFY(worker.stop());
        QSettings().clear();
    }

    // Called from the GUI thread while the worker runs: the wait lets no transport change
    // happen under it (a switch asked for meanwhile is carried out afterwards), the worker
    // writes the commands, and the transport is re-checked after every wake.
    void guiThreadWaitKeepsItsTransportThroughASwitch()
    {
        LinkTiming t = quick();
        t.configModeEnterWaitMs = 200;
        TimingOverride timing(t);
        BmsSimConfig config;
        config.faults = faults("refuse-config-mode");
        auto unit = startUnit(config);
        QVERIFY(unit);
        CommunicatorSelector& selector = CommunicatorSelector::instance();
        const QString path = unit->slavePath();
        selector.setTransportFactory(CommunicatorSelector::USB, [path] { return new SimPortCommunicator({path}); });
        selector.selectCommunicator(CommunicatorSelector::USB);
        selector.startWorker();
        QPointer<Communicator> usb = selector.getCommunicator();
        MainDialogRole dialog(usb);
        QVERIFY(testsupport::waitWhileUnitMoves(*unit, [&] { return usb->isConnected(); }));
        unit->clearRecords();

        bool switchedDuringWait = false;
        QTimer::singleShot(50, this, [&] {
            selector.selectCommunicator(CommunicatorSelector::Dummy);
            switchedDuringWait = selector.getCommunicator() != usb.data();
        });
        QVERIFY(!usb->enterConfigMode());
        QVERIFY(!switchedDuringWait);
        QCOMPARE(unit->receivedCount("CM1,1"), t.configModeTries);
        QVERIFY(selector.hasQueuedSelection());
        QTRY_COMPARE_WITH_TIMEOUT(selector.getSelection(), CommunicatorSelector::Dummy, 3000);
        QTRY_VERIFY_WITH_TIMEOUT(usb.isNull(), 3000);
    }

    // Configuration mode belongs to a running firmware transfer; anyone else is refused and
    // nothing reaches the port or the flags.
    void configModeRefusedDuringTransfers_data()
    {
        QTest::addColumn<bool>("bootloader");
        QTest::newRow("control-unit transfer") << true;
        QTest::newRow("CAN-device transfer") << false;
    }
    void configModeRefusedDuringTransfers()
    {
        QFETCH(bool, bootloader);
        TimingOverride timing(quick());
        LogCapture log;
        auto unit = startUnit();
        QVERIFY(unit);
        WorkerHarness worker(new SimPortCommunicator({unit->slavePath()}));
        QVERIFY(testsupport::waitWhileUnitMoves(*unit, [&] { return worker.comm->isConnected(); }));
        QTest::qWait(100);
        unit->clearRecords();
        std::atomic<bool>& running = bootloader ? worker.comm->firmwareUpdateRunning : worker.comm->canUpdateRunning;
        running = true;
        worker.comm->configMode = true;
        QVERIFY(!worker.comm->leaveConfigMode());
        QVERIFY(!worker.comm->enterConfigMode());
        QVERIFY(worker.comm->configMode.load());
        QTest::qWait(100);
        QCOMPARE(unit->receivedCount("CM1,0"), 0);
        QCOMPARE(unit->receivedCount("CM1,1"), 0);
        QCOMPARE(log.texts().filter("a firmware transfer is running").size(), 2);
        running = false;
    }

    // A login that gave up while its password entry stayed open: the next login waits for
    // that entry instead of opening a second one on top of it.
    void passwordEntryIsNeverStacked()
    {
        LinkTiming t = quick();
        t.passwordEntryLimitMs = 300;
        TimingOverride timing(t);
        BmsSimConfig config;
        config.firmware = QStringLiteral("2.0.21.0"); // "2222" is the level 2 password from here on
        auto unit = startUnit(config);
        QVERIFY(unit);
        auto comm = connectTo(*unit);
        QVERIFY(comm);
        MainDialogRole dialog(comm.get());
        ConfigPageRole page(comm.get(), ConfigPageRole::NeverAnswer, QString());

        qint64 elapsed = 0;
        QVERIFY(!loginInWorker(comm.get(), &elapsed));
        QCOMPARE(page.logins, 1);
        QVERIFY(!comm->loginAwaited); // cleared however the login ended
        QVERIFY(comm->passwordEntryOpen);

        comm.reset(); // the next connection's transport takes the port
        comm = connectTo(*unit);
        QVERIFY(comm);
        unit->clearRecords();
        // The same entry is still open on screen: the transport of the next connection is a
        // new object here, so carry the open entry over as the page would see it.
        comm->passwordEntryOpen = true;
        MainDialogRole dialog2(comm.get());
        ConfigPageRole page2(comm.get(), ConfigPageRole::NeverAnswer, QString());
        t.passwordEntryLimitMs = 5000;
        TimingOverride longer(t);
        const bool result = loginInWorker(comm.get(), &elapsed, [&] {
            // The unit's answer to "PW1,?" clears loginAwaited; the login then awaits the
            // password (sets it again) without asking for an entry.
            QTRY_COMPARE_WITH_TIMEOUT(unit->receivedCount("PW1,?"), 1, 3000);
            bool answered = false;
            QElapsedTimer clock;
            clock.start();
            while (clock.elapsed() < 3000) {
                QTest::qWait(2);
                if (!comm->loginAwaited)
                    answered = true;
                else if (answered)
                    break;
            }
            // The open entry ends: the user typed the password.
            comm->sendSentence(QStringLiteral("PW1,"), QStringLiteral("2222"), 20);
            if (comm->loginAwaited)
                comm->passwordEntered = true;
            comm->passwordEntryOpen = false;
        });
        QVERIFY(result);
        QCOMPARE(page2.logins, 0); // no second entry
    }

    // The restore runs once per backup: once the configuration page has loaded it back, the
    // next connections of that unit connect normally, without another factory reset.
    void restoreRunsOncePerBackup()
    {
        LinkTiming t = quick();
        t.keepAliveIntervalMs = 200;
        t.keepAliveLossMs = 799;
        TimingOverride timing(t);
        {
            QSettings store;
            store.clear();
            store.setValue(QStringLiteral("Serial Number"), qlonglong(0x1234ABCD));
            store.sync();
        }
        BmsSimConfig config;
        config.firmware = QStringLiteral("2.0.21.0");
        config.serial = QStringLiteral("1234ABCD");
        auto unit = startUnit(config);
        QVERIFY(unit);
        auto* comm = new SimPortCommunicator({unit->slavePath()});
        MainDialogRole dialog(comm);
        ConfigPageRole page(comm, ConfigPageRole::Password, QStringLiteral("2222"));
        // Loaded back at once, as the configuration page does at the end of its restore.
        connect(comm, &CommunicatorBase::sigLoadConfigurationFromHardDrive, this, [comm] {
            ConfigBackup::markRestored(0x1234ABCD);
            comm->restoreRunning = false;
            comm->connected = false;
        });
        WorkerHarness worker(comm);
        using testsupport::waitWhileUnitMoves;
        QVERIFY(waitWhileUnitMoves(*unit, [&] { return page.restores >= 1; }));
        QVERIFY(waitWhileUnitMoves(*unit, [&] { return worker.statuses.contains(1); }));
        // A second connection of the same unit: the link drops and comes back.
        unit->setFaults(faults("silent"));
        QTRY_VERIFY_WITH_TIMEOUT(!comm->isConnected(), 8000);
        unit->setFaults({});
        QVERIFY(waitWhileUnitMoves(*unit, [&] { return comm->isConnected(); }));
        QCOMPARE(unit->receivedCount("FD1,"), 1);
        QCOMPARE(page.restores, 1);
        QVERIFY(!ConfigBackup::isPendingFor(0x1234ABCD));
        QVERIFY(worker.stop());
        QSettings().clear();
    }
};

VOSK_TEST_MAIN(TestConfigMode)
#include "tst_configmode.moc"

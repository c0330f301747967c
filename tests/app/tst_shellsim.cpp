#include "TestSupport.h"
#include "WaitWhileMoving.h"
#include "app/Startup.h"
#include "app/Torvane.h"
#include "bms/BmsSimulator.h"
#include "link/Communicator.h"
#include "link/LinkTiming.h"
#include "update/UpdatePage.h"
#include "widgets/MessageBox.h"

#include <QElapsedTimer>
#include <QListWidget>
#include <QPointer>
#include <QProcess>
#include <QThread>
#include <QTimer>
#include <memory>

namespace {

const QString kTitle = QStringLiteral("Vosk BMS Control Panel v2.2.5.1 - ");

// Waits, processing events, until the selector's worker thread has finished.
bool workerStopped(int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < timeoutMs) {
        QCoreApplication::processEvents();
        if (CommunicatorSelector::instance().selectionAllowed.load())
            return true;
        QThread::msleep(5);
    }
    return false;
}

} // namespace

// The main dialog with the real transport against the simulated control unit.
class TestShellSim : public QObject
{
    Q_OBJECT

    std::unique_ptr<BmsSimulator> unit;

    void startUnit(const QString& firmware)
    {
        BmsSimConfig config;
        config.firmware = firmware;
        unit = std::make_unique<BmsSimulator>(config);
        QVERIFY(unit->start());
        qputenv("VOSK_EXTRA_PORTS", unit->slavePath().toLocal8Bit());
    }

private slots:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("Korvaliteron"));
        QCoreApplication::setApplicationName(QStringLiteral("Vosk BMS Control Panel"));
        LinkTiming fast;
        fast.keepAliveIntervalMs = 200;
        fast.keepAliveLossMs = 800;
        fast.reconnectPauseMs = 100;
        fast.handshakeReplyWaitMs = 50;
        fast.restartToBootloaderWaitMs = 20;
        fast.bootPromptWaitMs = 20;
        LinkTiming::overrideForTests(fast);
        // VOSK_SHOT=<file.png> saves a picture of the connected dialog, styled as the program.
        if (!qEnvironmentVariableIsEmpty("VOSK_SHOT")) {
            startup::applyFont();
            startup::applyStyleSheet(*qobject_cast<QApplication*>(QCoreApplication::instance()));
        }
    }

    void cleanupTestCase() { LinkTiming::restoreDefaults(); }

    void cleanup()
    {
        MessageBox::clearAnswers();
        if (unit)
            unit->stop();
        unit.reset();
    }

    void titleFollowsTheLink()
    {
        startUnit(QStringLiteral("2.0.19_RC9"));
        Torvane dialog;
        QCOMPARE(dialog.pageList->count(), 5);
        QVERIFY(testsupport::waitWhileUnitMoves(
            *unit, [&] { return dialog.windowTitle() == kTitle + "Connected to BMS version 2.0.19_RC9"; }));
        QTRY_COMPARE_WITH_TIMEOUT(dialog.getSerialNumber(), uint32_t(0x1234ABCD), 5000);
        if (!qEnvironmentVariableIsEmpty("VOSK_SHOT"))
            dialog.grab().save(qEnvironmentVariable("VOSK_SHOT"));

        unit->setFaults({BmsFault{BmsFault::Silent, 0}});
        QTRY_VERIFY_WITH_TIMEOUT(dialog.windowTitle().startsWith(kTitle + "Trying to connect "), 15000);

        unit->setFaults({});
        QVERIFY(testsupport::waitWhileUnitMoves(
            *unit, [&] { return dialog.windowTitle() == kTitle + "Connected to BMS version 2.0.19_RC9"; }));

        QTest::keyClick(&dialog, Qt::Key_Escape);
        QVERIFY(dialog.isVisible());

        dialog.updatePage->updateRunning = true;
        MessageBox::resetRecord();
        QVERIFY(!dialog.close());
        QCOMPARE(MessageBox::callCount(), 0);
        dialog.updatePage->updateRunning = false;

        MessageBox::setNextAnswer(QMessageBox::Ok);
        QVERIFY(dialog.close());
        QCOMPARE(MessageBox::lastText(), QStringLiteral("Are you sure to exit application?"));
        QVERIFY(workerStopped(5000));
        QCOMPARE(CommunicatorSelector::instance().getSelection(), CommunicatorSelector::Dummy);
    }

    // The unit's port goes away under the open link (the cable pulled, the unit switched
    // off): the title stops saying "Connected" once the link has noticed.
    void titleAfterThePortIsGone_data()
    {
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<QString>("connected");
        QTest::newRow("application") << "2.0.19_RC9"
                                     << "Connected to BMS version 2.0.19_RC9";
        QTest::newRow("bootloader") << "boot"
                                    << "Connected in bootloader mode";
    }

    void titleAfterThePortIsGone()
    {
        QFETCH(QString, firmware);
        QFETCH(QString, connected);
        startUnit(firmware);
        Torvane dialog;
        QVERIFY(testsupport::waitWhileUnitMoves(*unit, [&] { return dialog.windowTitle() == kTitle + connected; }));
        // The pseudo-terminal's number may go to another test's unit at once: the link that
        // looks for its unit again must not find that one.
        qputenv("VOSK_EXTRA_PORTS", "");
        unit->stop();
        QTRY_VERIFY_WITH_TIMEOUT(dialog.windowTitle().startsWith(kTitle + "Trying to connect "), 5000);

        MessageBox::setNextAnswer(QMessageBox::Ok);
        QVERIFY(dialog.close());
        QVERIFY(workerStopped(5000));
    }

    // The window is closed while the GUI thread waits for configuration mode: the wait keeps
    // its transport to the end, then the close goes ahead and stops the worker.
    void closeDuringAConfigurationModeWait()
    {
        startUnit(QStringLiteral("2.0.19_RC9"));
        unit->setFaults({BmsFault{BmsFault::RefuseConfigMode, 0}});
        const LinkTiming before = LinkTiming::current();
        LinkTiming t = before;
        t.configModeEnterWaitMs = 200;
        LinkTiming::overrideForTests(t);
        Torvane dialog;
        QVERIFY(testsupport::waitWhileUnitMoves(
            *unit, [&] { return dialog.communicator && dialog.communicator->isConnected(); }));
        QPointer<Communicator> link = dialog.communicator;
        MessageBox::setNextAnswer(QMessageBox::Ok); // "Are you sure to exit application?"
        bool goneDuringWait = true;
        QTimer::singleShot(50, &dialog, [&] {
            dialog.close();
            goneDuringWait = link.isNull();
        });
        QVERIFY(!link->enterConfigMode());
        QVERIFY(!goneDuringWait);
        QVERIFY(link);
        QTRY_VERIFY_WITH_TIMEOUT(!dialog.isVisible(), 5000);
        QVERIFY(workerStopped(5000));
        QTRY_VERIFY(link.isNull());
        LinkTiming::overrideForTests(before);
    }

    // A transport switch asked for while the statistics import waits on the unit is carried
    // out once the import has ended: the import still takes the unit out of configuration
    // mode through the transport it started with.
    void transportSwitchWaitsForTheStatisticsImport()
    {
        startUnit(QStringLiteral("2.0.19_RC9"));
        Torvane dialog;
        QVERIFY(testsupport::waitWhileUnitMoves(
            *unit, [&] { return dialog.communicator && dialog.communicator->isConnected(); }));
        QPointer<Communicator> link = dialog.communicator;
        CommunicatorSelector& selector = CommunicatorSelector::instance();
        bool queued = false;
        QTimer::singleShot(0, &dialog, [&] {
            selector.selectCommunicator(CommunicatorSelector::Dummy);
            queued = selector.hasQueuedSelection();
        });
        dialog.slotImportStatistics();
        QVERIFY(queued);
        QVERIFY(link); // nothing was deleted under the import
        QTRY_VERIFY_WITH_TIMEOUT(unit->receivedCount("CM1,0") >= 1, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(selector.getSelection(), CommunicatorSelector::Dummy, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(link.isNull(), 5000);

        MessageBox::setNextAnswer(QMessageBox::Ok);
        QVERIFY(dialog.close());
        QVERIFY(workerStopped(5000));
    }

    // Declining the update of obsolete firmware closes the panel; the worker that waits for
    // the answer must not hold the close up.
    void obsoleteFirmwareNoEndsThePanel()
    {
        startUnit(QStringLiteral("1.9.5"));
        MessageBox::setNextAnswer(QMessageBox::No); // the obsolete-firmware question
        MessageBox::setNextAnswer(QMessageBox::Ok); // "Are you sure to exit application?"
        QElapsedTimer clock;
        clock.start();
        Torvane dialog;
        QTRY_VERIFY_WITH_TIMEOUT(!dialog.isVisible(), 15000);
        QVERIFY(workerStopped(5000));
        QVERIFY2(clock.elapsed() < 15000, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(!MessageBox::hasPendingAnswer());
    }

    // "No", then "Cancel" on the quit question: the panel stays and runs on a fresh link
    // instead of the transport that ended with the answer.
    void obsoleteFirmwareNoThenCancelKeepsALiveLink()
    {
        startUnit(QStringLiteral("1.9.5"));
        MessageBox::setNextAnswer(QMessageBox::No);
        MessageBox::setNextAnswer(QMessageBox::Cancel);
        Torvane dialog;
        QPointer<Communicator> first = dialog.communicator;
        QTRY_VERIFY_WITH_TIMEOUT(!MessageBox::hasPendingAnswer(), 15000);
        QVERIFY(dialog.isVisible());
        // The declined transport is gone; the dialog holds a new, running one.
        QTRY_VERIFY_WITH_TIMEOUT(first.isNull(), 5000);
        QVERIFY(dialog.communicator);
        QCOMPARE(CommunicatorSelector::instance().getSelection(), CommunicatorSelector::USB);
        QVERIFY(!CommunicatorSelector::instance().selectionAllowed.load());

        // The new link asks again; this time the user quits.
        MessageBox::setNextAnswer(QMessageBox::No);
        MessageBox::setNextAnswer(QMessageBox::Ok);
        QTRY_VERIFY_WITH_TIMEOUT(!dialog.isVisible(), 15000);
        QVERIFY(workerStopped(5000));
    }

    // The program itself starts offscreen, finds the unit and asks it for its version.
    void programStartsAndTalksToTheUnit()
    {
        startUnit(QStringLiteral("2.0.19_RC9"));
        const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/../vosk-bms-panel");
        QVERIFY(QFile::exists(program));
        QProcess panel;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("VOSK_EXTRA_PORTS"), unit->slavePath());
        panel.setProcessEnvironment(env);
        panel.start(program, {});
        QVERIFY(panel.waitForStarted(5000));
        QTRY_VERIFY_WITH_TIMEOUT(unit->receivedCount(QStringLiteral("VR1,?")) > 0, 20000);
        QCOMPARE(panel.state(), QProcess::Running);
        panel.terminate();
        if (!panel.waitForFinished(5000)) {
            panel.kill();
            panel.waitForFinished(5000);
        }
    }
};

VOSK_TEST_MAIN(TestShellSim)
#include "tst_shellsim.moc"

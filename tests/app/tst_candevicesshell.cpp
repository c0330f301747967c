#include "ShellWithUnit.h"
#include "TestSupport.h"
#include "bms/CanBusSim.h"
#include "bms/ModuleListSetup.h"
#include "config/ConfigPage.h"
#include "config/ConfigTiming.h"
#include "link/LinkTiming.h"
#include "update/ConfiguredTable.h"
#include "update/ToshibaSCiBConfiguredTable.h"
#include "update/ToshibaSCiBModuleConfig.h"
#include "update/UnconfiguredTree.h"
#include "update/canConfig.h"
#include "widgets/MessageBox.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <atomic>
#include <memory>

// The CAN devices behind the unit as the user configures them through the main dialog: the
// module list the unit keeps (bms-sim's --modules), the simulated bus behind the unit
// (--can-bus), discovery and commit on both device tabs, and the CAN speed change.
class TestCanDevicesShell : public QObject
{
    Q_OBJECT

    testsupport::ShellWithUnit shell;
    std::unique_ptr<CanBusSim> bus;

    ConfigPage* page() const { return shell.dialog->configPage; }

    // A unit logged in at level 1 that keeps the module list `modules` (one string unless
    // more are named) with base identifier 0x0500, and the bus `json` behind it.
    bool connectUnit(const QString& modules, const QByteArray& json, uint32_t strings = 1)
    {
        QString error;
        bus = CanBusSim::fromJson(json, &error);
        modulelist::Seeds seeds;
        if (!bus || !modulelist::parseModules(modules, &seeds, &error)) {
            qWarning("%s", qPrintable(error));
            return false;
        }
        BmsSimConfig config;
        config.passwords = QStringList{QString()};
        const bool started = shell.start(config, [this, &seeds, strings](BmsSimulator& sim) {
            for (const auto& s : seeds)
                sim.unit().params().setValue(s.first, s.second);
            sim.unit().params().setValue(0x0013, strings);
            sim.unit().params().setValue(0x0D03, 0x0500);
            sim.unit().params().setValue(0x1600, sim.unit().params().value(0x1600) | 0x4200u); // CAN devices in use
            bus->install(sim.unit());
        });
        // Edits are committed when the focus moves, as the program wires it at start-up.
        connect(qApp, &QApplication::focusChanged, shell.dialog.get(), &Torvane::focusChanged);
        return started && shell.waitWhileUnitMoves(
                              [this] { return page()->parametersLoaded && page()->canDiscoverButton->isEnabled(); });
    }

    QMessageBox* notice(const char* name) const
    {
        for (QMessageBox* b : page()->findChildren<QMessageBox*>(QLatin1String(name))) {
            if (b->isVisible())
                return b;
        }
        return nullptr;
    }

    bool discover(QPushButton* button, const std::function<bool()>& busy)
    {
        MessageBox::setNextAnswer(QMessageBox::Ok);
        button->click();
        return shell.waitWhileUnitMoves([&] { return !busy() && button->isEnabled(); });
    }
    bool discoverCan()
    {
        return discover(page()->canDiscoverButton, [this] { return shell.dialog->canEngine->isBusy(); });
    }

    // The occupied places of a table as "serial@string.position", followed by "x" for the
    // cross and "?" for the question mark.
    static QString placed(AssignmentTable* table)
    {
        QStringList out;
        for (int s = 0; s < 32; ++s) {
            for (int p = 0; p < 32; ++p) {
                if (!table->isOccupied(s, p))
                    continue;
                const uint8_t state = table->stateAt(s, p);
                out << QStringLiteral("%1@%2.%3%4")
                           .arg(table->moduleAt(s, p).serial)
                           .arg(s)
                           .arg(p)
                           .arg(state == Error         ? "x"
                                : state == Unconfirmed ? "?"
                                                       : "");
            }
        }
        return out.join(QLatin1Char(' '));
    }

    QStringList parameterWritesSince(int from) const
    {
        QStringList writes;
        for (const QString& s : shell.receivedSince(from, "CF2,")) {
            if (!s.endsWith(QLatin1String(",?")))
                writes << s;
        }
        return writes;
    }

private slots:
    void initTestCase()
    {
        testsupport::useProgramNames();
        LinkTiming fast = testsupport::fastShellLink(1600);
        fast.connectedPassMs = 2;
        fast.configModeSettleMs = 50;
        fast.configModeEnterWaitMs = 300;
        fast.configModeLeaveWaitMs = 100;
        fast.loginQueryWaitMs = 50;
        fast.loginPollMs = 10;
        LinkTiming::overrideForTests(fast);
        ConfigTiming configTiming;
        // A write's echo is lost only where a test drops it: a loaded machine (a sanitizer
        // build among other builds) delays echoes by over a second, and a try that gave up on
        // one sends the write again before the user has moved on.
        configTiming.replySilenceMs = 1500;
        configTiming.replyWaitLimitMs = 6000;
        configTiming.writePauseMs = 2;
        configTiming.canRestartWaitMs = 50;
        ConfigTiming::overrideForTests(configTiming);
    }

    void cleanupTestCase()
    {
        LinkTiming::restoreDefaults();
        ConfigTiming::restoreDefaults();
    }

    void init()
    {
        QSettings().clear();
        MessageBox::clearAnswers();
    }

    void cleanup()
    {
        QVERIFY2(!MessageBox::hasPendingAnswer(), "an armed message box answer was not used");
        const bool ended = shell.stop();
        bus.reset();
        MessageBox::clearAnswers();
        QVERIFY(ended);
    }

    // Three modules in the unit's list, two of them gone from the bus, and two new modules
    // left unassigned. The commit configures what it can and writes the list of what it
    // configured; the modules it did not configure show the cross, the address range covers
    // the identifiers the unassigned modules got, and the end does not read as success.
    void commitWithModulesGoneFromTheBus()
    {
        QVERIFY(connectUnit(QStringLiteral("101:0:12,102:0:12,103:0:12"), R"({"devices": [
            {"type": 1, "serial": 101, "id": "0x108", "cells": 12},
            {"type": 1, "serial": 201, "id": "0x130", "cells": 9},
            {"type": 1, "serial": 202, "id": "0x134", "cells": 9}]})"));
        QVERIFY(discoverCan());
        QCOMPARE(placed(gConfiguredTable), QStringLiteral("101@0.0 102@0.1? 103@0.2?"));
        QCOMPARE(gUnconfiguredTree->deviceCount(), 2);

        MessageBox::setNextAnswer(QMessageBox::Ok);
        page()->canCommitButton->click();
        QVERIFY(shell.waitWhileUnitMoves([this] { return notice("canAddressReport"); }));
        QCOMPARE(placed(gConfiguredTable), QStringLiteral("101@0.0 102@0.1x 103@0.2x"));
        // Three configured devices, then the two entries at 0x514 and 0x518.
        QCOMPARE(notice("canAddressReport")->text(),
                 QStringLiteral("Internal CAN devices configuration finished.\nUsed CAN Address range is from "
                                "0x00000501\nup to 0x0000051B. If those addresses are conflicting,\nthen choose "
                                "different base ID and reconfigure CAN Devices"));
        QStringList identifiers;
        for (const CanBusDevice& d : bus->devices())
            identifiers << QString::number(d.identifier, 16);
        QCOMPARE(identifiers, (QStringList{"508", "514", "518"}));
        QVERIFY(!notice("canFailure"));
        notice("canAddressReport")->button(QMessageBox::Ok)->click();
        QMessageBox* failure = notice("canFailure");
        QVERIFY(failure);
        QCOMPARE(failure->text(),
                 QStringLiteral("CAN Devices Configuration has failed.\nPlease retry CAN Devices Configuration."));
        failure->button(QMessageBox::Ok)->click();
        // The list holds what was configured.
        QTRY_COMPARE(shell.unit->unit().params().value(0x0C05), 1u);
        QTRY_COMPARE(shell.unit->unit().params().value(0x0100), 12u);
    }

    // Every entry of the module list that changes goes to the unit once, also when the focus
    // moves while the unit's answers are still on their way; 0x0100 and 0x0013 go once too.
    // An entry whose echo is lost, or whose write the unit never got, goes again at the first
    // focus change after the reply wait, so the unit ends with the list the page shows.
    void commitWritesEachEntryOnce_data()
    {
        QTest::addColumn<QString>("loss");
        QTest::addColumn<QString>("again"); // the write that goes a second time
        QTest::newRow("echoes at once") << ""
                                        << "";
        QTest::newRow("echo of the module count lost") << "param-drop=0C05"
                                                       << "CF2,0C05,02";
        QTest::newRow("string of the new module lost") << "write 0C68"
                                                       << "CF2,0C68,01";
    }

    void commitWritesEachEntryOnce()
    {
        QFETCH(QString, loss);
        QFETCH(QString, again);
        QVERIFY(connectUnit(QStringLiteral("101:0:12"), R"({"devices": [
            {"type": 1, "serial": 101, "id": "0x108", "cells": 12},
            {"type": 1, "serial": 102, "id": "0x10C", "cells": 9}]})"));
        QVERIFY(discoverCan());
        page()->canStringCountSpinBox->setValue(2);
        std::unique_ptr<QMimeData> mime(gUnconfiguredTree->beginDrag(0));
        gConfiguredTable->dropAt(mime.get(), 0, 1);
        gUnconfiguredTree->endDrag();
        QCOMPARE(placed(gConfiguredTable), QStringLiteral("101@0.0 102@1.0?"));

        if (loss.startsWith(QLatin1String("param-"))) {
            QList<BmsFault> faults;
            QString error;
            QVERIFY2(BmsFault::parseList(loss, &faults, &error), qPrintable(error));
            shell.unit->setFaults(faults);
        } else if (loss.startsWith(QLatin1String("write "))) {
            // The unit neither stores nor answers the first write of that identifier.
            const QString identifier = loss.mid(6);
            auto swallowed = std::make_shared<std::atomic<bool>>(false);
            const BmsSimulator::Handler parameters = shell.unit->handler(QStringLiteral("CF2"));
            shell.unit->setHandler(QStringLiteral("CF2"), [=](BmsUnit& u, const QStringList& fields) {
                if (fields.value(0) == identifier && fields.value(1) != QLatin1String("?") &&
                    !swallowed->exchange(true))
                    return QStringList();
                return parameters(u, fields);
            });
        }

        // The report takes the focus as it appears, before any answer to the writes is read.
        shell.dialog->show();
        QApplication::setActiveWindow(shell.dialog.get());
        QWidget* focusedAtReport = nullptr;
        connect(shell.dialog->canEngine, &canConfig::sigCanDeviceOperationStatus, this, [&](int status, int op) {
            QMessageBox* report = notice("canAddressReport");
            if (status != 1 || op != 1 || !report)
                return;
            QApplication::setActiveWindow(report);
            report->setFocus();
            focusedAtReport = QApplication::focusWidget();
        });
        const int from = shell.unit->received().size();
        MessageBox::setNextAnswer(QMessageBox::Ok);
        page()->canCommitButton->click();
        QVERIFY(shell.waitWhileUnitMoves([&] { return focusedAtReport; }));
        QTRY_COMPARE(shell.unit->unit().params().value(0x0013), 2u);
        QTest::qWait(300);
        QStringList writes{"CF2,0D29,0066", "CF2,0C68,01",   "CF2,0C08,09",
                           "CF2,0C05,02",   "CF2,0100,0015", "CF2,0013,02"};
        QCOMPARE(parameterWritesSince(from), writes);
        notice("canAddressReport")->button(QMessageBox::Ok)->click();

        // The user goes on in another window once the unit had time to answer.
        QTest::qWait(ConfigTiming::current().replyWaitLimitMs);
        QLineEdit elsewhere;
        elsewhere.show();
        QApplication::setActiveWindow(&elsewhere);
        elsewhere.setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(&elsewhere));
        if (!again.isEmpty())
            writes << again;
        QTRY_COMPARE(parameterWritesSince(from), writes);
        QTest::qWait(300);
        QCOMPARE(parameterWritesSince(from), writes);

        const ParamStore& unitParams = shell.unit->unit().params();
        QCOMPARE(page()->moduleCountWidget->text(), QStringLiteral("2"));
        QCOMPARE(unitParams.value(0x0C05), 2u);
        for (int i = 0; i < 2; ++i) {
            const ConfigPage::ModuleEntryWidgets& shown = page()->moduleWidgets[i];
            QCOMPARE(unitParams.value(0x0D27 + 2 * i), shown.serial->text().toUInt());
            QCOMPARE(unitParams.value(0x0C67 + i), shown.string->text().toUInt());
            QCOMPARE(unitParams.value(0x0C07 + i), shown.cells->text().toUInt());
        }
    }

    // A module that ignores the new bit rate is left behind; the unit restarts all the same,
    // and the technician is told which device it was.
    void speedChangeNamesTheDevicesLeftBehind()
    {
        QVERIFY(connectUnit(QStringLiteral("101:0:12"), R"({"devices": [
            {"type": 1, "serial": 101, "id": "0x108", "cells": 12, "faults": ["ignore=6"]},
            {"type": 2, "serial": 555, "id": "0x501"}]})"));
        const int from = shell.unit->received().size();
        page()->announceCanSpeedChange(3);
        QMessageBox* announce = page()->findChild<QMessageBox*>(QStringLiteral("canSpeedNotice"));
        QVERIFY(announce);
        announce->button(QMessageBox::Ok)->click();
        QVERIFY(shell.waitWhileUnitMoves([this] { return notice("canSpeedFailures"); }));
        QCOMPARE(notice("canSpeedFailures")->text(),
                 QStringLiteral("These CAN devices did not take the new CAN speed and may still run at the old "
                                "one:\nCAN Group Module Gen1, serial number 101"));
        // The restart did not wait for the notice.
        QTRY_COMPARE(shell.receivedSince(from, "RS1").size(), 1);
        QCOMPARE(bus->devices().at(1).bitRate, uint8_t(3));
        QCOMPARE(bus->devices().at(0).bitRate, uint8_t(0));
        notice("canSpeedFailures")->button(QMessageBox::Ok)->click();
    }

    // The Toshiba SCiB tab end to end: the unit's list names modules 5 and 9, the bus holds
    // module 5 only. The discovery finds it through the unit; the commit writes the list as
    // it stands, and only module 5 gets the check.
    void scibDiscoveryAndCommit()
    {
        QVERIFY(connectUnit(QStringLiteral("5:0:12,9:0:12"), R"({"scib": [{"module": 5, "cells": 12}]})"));
        QVERIFY(discover(page()->scibDiscoverButton, [this] { return shell.dialog->scibEngine->isBusy(); }));
        QCOMPARE(shell.dialog->scibEngine->moduleCount(), 1);
        QCOMPARE(placed(gToshibaSCiBConfiguredTable), QStringLiteral("5@0.0 9@0.1?"));

        const int from = shell.unit->received().size();
        MessageBox::setNextAnswer(QMessageBox::Ok);
        page()->scibCommitButton->click();
        QCOMPARE(placed(gToshibaSCiBConfiguredTable), QStringLiteral("5@0.0 9@0.1?"));
        QTRY_COMPARE(parameterWritesSince(from), (QStringList{"CF2,0100,0018", "CF2,0013,01"}));
        QCOMPARE(shell.unit->unit().params().value(0x0C05), 2u);
    }
};

VOSK_TEST_MAIN(TestCanDevicesShell)
#include "tst_candevicesshell.moc"

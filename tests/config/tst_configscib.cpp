#include "ConfigTestHelpers.h"
#include "DeviceFixture.h"
#include "TestSupport.h"

#include "bms/ModuleListSetup.h"
#include "widgets/MessageBox.h"
#include "widgets/Tip.h"

#include <QPushButton>
#include <QSpinBox>

// The Toshiba SCiB tab and the module list the unit keeps: bms-sim's module list seeds, the
// tables rebuilt from the list after a read, a discovery against them, and a commit that
// writes the list back at once.
class TestConfigScib : public QObject
{
    Q_OBJECT

    static QString placed(AssignmentTable* table)
    {
        QStringList out;
        for (int s = 0; s < 32; ++s) {
            for (int p = 0; p < 32; ++p) {
                if (table->isOccupied(s, p))
                    out << QStringLiteral("%1@%2.%3%4")
                               .arg(table->moduleAt(s, p).serial)
                               .arg(s)
                               .arg(p)
                               .arg(table->stateAt(s, p) == Error ? QStringLiteral("x") : QString());
            }
        }
        return out.join(QLatin1Char(' '));
    }
    static void seed(BmsSimulator& sim, const modulelist::Seeds& seeds)
    {
        for (const auto& s : seeds)
            sim.unit().params().setValue(s.first, s.second);
    }

private slots:
    void cleanup()
    {
        const bool pending = MessageBox::hasPendingAnswer();
        MessageBox::clearAnswers();
        QVERIFY2(!pending, "an armed answer was left unused");
    }

    void moduleSeeds_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("error"); // empty: accepted
        QTest::newRow("two modules") << "74565:1:9,12:0:12" << "";
        QTest::newRow("empty list") << "" << "";
        QTest::newRow("two fields") << "1:2" << "bad module \"1:2\"";
        QTest::newRow("hex serial") << "0x10:0:9" << "bad module \"0x10:0:9\"";
        QTest::newRow("string 33") << "1:33:9" << "bad module \"1:33:9\"";
        QTest::newRow("cells 256") << "1:0:256" << "bad module \"1:0:256\"";
        QTest::newRow("33 modules") << QStringLiteral("1:0:9,").repeated(33) << "at most 32 modules, not 33";
    }
    void moduleSeeds()
    {
        QFETCH(QString, text);
        QFETCH(QString, error);
        modulelist::Seeds seeds;
        QString message;
        QCOMPARE(modulelist::parseModules(text, &seeds, &message), error.isEmpty());
        QVERIFY(error.isEmpty() ? message.isEmpty() : message.startsWith(error));
        if (QByteArray(QTest::currentDataTag()) == "two modules") {
            const modulelist::Seeds expected{{0x0C05, 2},    {0x0D27, 74565 & 0xFFFF}, {0x0C67, 1}, {0x0C07, 9},
                                             {0x0D29, 12},   {0x0C68, 0},              {0x0C08, 12}};
            QCOMPARE(seeds, expected);
        }
        if (!error.isEmpty())
            QVERIFY(seeds.isEmpty());
    }

    void topologySeeds()
    {
        modulelist::Seeds parallel;
        modulelist::Seeds series;
        QString message;
        QVERIFY(modulelist::topologySeeds(QStringLiteral("parallel"), 3, &parallel, &message));
        QVERIFY(modulelist::topologySeeds(QStringLiteral("series"), 3, &series, &message));
        QCOMPARE(parallel.size(), 33);
        QCOMPARE(parallel.first(), (QPair<int, uint32_t>(0x1C05, 3)));
        QCOMPARE(parallel.last(), (QPair<int, uint32_t>(0x1CA5, 31)));
        QCOMPARE(series.last(), (QPair<int, uint32_t>(0x1CA5, 0)));
        QVERIFY(!modulelist::topologySeeds(QStringLiteral("ring"), 3, &series, &message));
        QVERIFY(!modulelist::topologySeeds(QStringLiteral("series"), 33, &series, &message));
    }

    // The list the unit keeps comes back string by string; a module named twice shows the
    // cross at its second place; an ID above 16 bits was kept as its low 16 bits, so the
    // discovery does not find the module in the table and lists it as unassigned.
    void tablesFromModuleList()
    {
        modulelist::Seeds seeds;
        QString message;
        QVERIFY(modulelist::parseModules(QStringLiteral("1:0:9,2:0:9,3:1:12,74565:1:12,1:0:9"), &seeds, &message));
        BmsSimConfig config;
        config.loginLevel = 1;
        LinkedPage linked(
            config,
            [](ConfigPage& page) {
                addRuleFixture(page);
                addCellCountFixture(page);
            },
            [&seeds](BmsSimulator& sim) {
                seed(sim, seeds);
                sim.unit().params().setValue(0x0013, 2);
                sim.unit().params().setValue(0x1600, 0x4200); // CAN devices in use
            });
        QVERIFY(linked.waitLoaded(30000));
        QCOMPARE(placed(gToshibaSCiBConfiguredTable), QStringLiteral("1@0.0 2@0.1 1@0.2x 3@1.0 9029@1.1"));
        QCOMPARE(placed(gConfiguredTable), QStringLiteral("1@0.0 2@0.1 1@0.2x 3@1.0 9029@1.1"));
        QCOMPARE(linked.page->scibStringCountSpinBox->value(), 2);

        // A CAN discovery: module 2 is confirmed at its place, 74565 is not found in the table.
        CanBusSim bus;
        bus.addDevice(busDevice(1, 2, 0x108, 9));
        bus.addDevice(busDevice(1, 74565, 0x10C, 12));
        BusTransport transport(bus);
        canConfig engine;
        engine.setTransport(&transport);
        QObject::connect(&engine, &canConfig::sigCanDeviceOperationStatus, linked.page.get(),
                         &ConfigPage::slotCanDeviceOperationStatus);
        MessageBox::setNextAnswer(QMessageBox::Ok);
        linked.page->canDiscoverButton->click();
        QVERIFY(runUntil(engine, transport, bus, [&] { return !engine.isBusy(); }, 20000) <= 20000);
        QCOMPARE(gConfiguredTable->stateAt(0, 1), uint8_t(Ok));
        QCOMPARE(gConfiguredTable->stateAt(0, 0), uint8_t(Unconfirmed));
        QCOMPARE(gUnconfiguredTree->deviceCount(), 1);
        uint16_t type = 0;
        uint32_t serial = 0;
        QVERIFY(gUnconfiguredTree->getDevice(0, type, serial));
        QCOMPARE(serial, 74565u);
        QVERIFY(linked.page->canCommitButton->isEnabled());
    }

    // An empty table committed: the module count and the number of cells become 0, and the
    // number of cells and of strings go to the unit whatever they showed.
    void emptyCommit()
    {
        modulelist::Seeds seeds;
        QString message;
        QVERIFY(modulelist::parseModules(QStringLiteral("5:0:9,6:0:9"), &seeds, &message));
        BmsSimConfig config;
        config.loginLevel = 1;
        LinkedPage linked(
            config,
            [](ConfigPage& page) {
                addRuleFixture(page);
                addCellCountFixture(page);
            },
            [&seeds](BmsSimulator& sim) {
                seed(sim, seeds);
                sim.unit().params().setValue(0x0100, 18);
            });
        QVERIFY(linked.waitLoaded(30000));
        ToshibaSCiBModuleConfig scib;
        gToshibaSCiBConfiguredTable->clear();
        linked.sim.clearRecords();
        MessageBox::setNextAnswer(QMessageBox::Ok);
        linked.page->slotConfigureToshibaSCiBButtonPressed();
        QCOMPARE(scib.configuredModuleCount(), 0);
        QTRY_COMPARE(linked.sim.unit().params().value(0x0C05), 0u);
        QTRY_COMPARE(linked.sim.unit().params().value(0x0100), 0u);
        QTRY_COMPARE(linked.received(QStringLiteral("CF2,0013,01")), 1);
        QCOMPARE(linked.page->scibCommitTip->text(), QStringLiteral("Reconfigure the devices on internal CAN bus."));
        QCOMPARE(linked.page->cursor().shape(), Qt::ArrowCursor);
    }

    // Staged in the engine and read back: each placed module in the module list, the
    // unassigned ones staged as string entries.
    void commitStagesAndWrites()
    {
        DevicePage f;
        f.page->scibModulesDiscovered = true;
        gToshibaSCiBConfiguredTable->addDevice(70000, 1, 0, Unconfirmed, 12);
        gToshibaSCiBConfiguredTable->addDevice(7, 0, 0, Unconfirmed, 9);
        gToshibaSCiBUnconfiguredTree->addDevice(8, 9);
        f.page->scibStringCountSpinBox->setValue(2);
        MessageBox::setNextAnswer(QMessageBox::Ok);
        f.page->slotConfigureToshibaSCiBButtonPressed();
        QCOMPARE(f.scib.stringEntries(), (QList<uint32_t>{8}));
        QCOMPARE(f.page->moduleCountWidget->text(), QStringLiteral("2"));
        QStringList texts;
        for (int k = 0; k < 2; ++k)
            texts << f.page->moduleWidgets[k].serial->text() + ':' + f.page->moduleWidgets[k].string->text() + ':' +
                         f.page->moduleWidgets[k].cells->text();
        QCOMPARE(texts, (QStringList{"7:0:9", QString::number(70000 & 0xFFFF) + ":1:12"}));
        // No discovery found module 70000: it keeps its question mark.
        QCOMPARE(gToshibaSCiBConfiguredTable->stateAt(1, 0), uint8_t(Unconfirmed));
        QCOMPARE(qobject_cast<QLineEdit*>(findParam(*f.page, 0x0100)->widget)->text(), QStringLiteral("21"));
        QVERIFY(f.page->scibCommitButton->isEnabled());
        QCOMPARE(f.page->scibCommitButton->styleSheet(), QString());
    }
};

VOSK_TEST_MAIN(TestConfigScib)
#include "tst_configscib.moc"

#include "ConfigTestHelpers.h"
#include "DeviceFixture.h"
#include "TestSupport.h"

#include "bms/ModuleListSetup.h"
#include "link/bind/VersionGroup.h"
#include "widgets/MessageBox.h"
#include "widgets/SignalWindowTab.h"

#include <QGridLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QValidator>

// The Master/Slave tab: how it is built, the topology buttons and what they write, the
// topology read back from the unit, and the CAN splitter configuration through the CAN
// engine on the simulated bus.
class TestConfigMasterSlave : public QObject
{
    Q_OBJECT

    static constexpr const char* kFirmware = "2.1.2_RC6";
    static constexpr uint32_t kBypass = 0x2000000;        // BF26
    static constexpr uint32_t kEqualization = 0x10000000; // BF29

    // The tab's box of a flag (other tabs may show the same bit).
    static QWidget* flagWidget(ConfigPage& page, int id, uint32_t mask)
    {
        for (ConfigParam* p : page.group(id)->params) {
            if (p->mask == mask && p->widget && page.masterSlaveTabPage->isAncestorOf(p->widget))
                return p->widget;
        }
        return nullptr;
    }
    static QStringList stringTexts(ConfigPage& page)
    {
        QStringList out;
        for (QLineEdit* e : page.unitStringWidgets)
            out << e->text();
        return out;
    }
    // Writes of the string numbers 0x1C86..0x1CA5 the unit received.
    static int writesOfStringNumbers(const BmsSimulator& sim)
    {
        int n = 0;
        for (const QString& s : sim.receivedSentences()) {
            const int id = s.mid(4, 4).toInt(nullptr, 16);
            if (s.startsWith(QLatin1String("CF2,")) && !s.endsWith(QLatin1String(",?")) && id >= 0x1C86 && id <= 0x1CA5)
                ++n;
        }
        return n;
    }
    // The grid cell (column, row) a widget sits in.
    static QPoint cell(QWidget* w)
    {
        auto* grid = qobject_cast<QGridLayout*>(w->parentWidget()->layout());
        if (!grid || grid->indexOf(w) < 0)
            return QPoint(-1, -1);
        int row = 0, col = 0, rs = 0, cs = 0;
        grid->getItemPosition(grid->indexOf(w), &row, &col, &rs, &cs);
        return QPoint(col, row);
    }
    // Every widget of the other tabs that shows, to catch a click on this tab reaching them.
    static QSet<QWidget*> shownElsewhere(ConfigPage& page)
    {
        QSet<QWidget*> out;
        for (QWidget* tab : page.findChildren<SignalWindowTab*>()) {
            if (tab == page.masterSlaveTabPage)
                continue;
            for (QWidget* w : tab->findChildren<QWidget*>()) {
                if (w->isVisibleTo(tab))
                    out.insert(w);
            }
        }
        return out;
    }

private slots:
    void cleanup()
    {
        const bool pending = MessageBox::hasPendingAnswer();
        MessageBox::clearAnswers();
        QVERIFY2(!pending, "an armed answer was left unused");
    }

    // As built: nothing selected, every unit row and topology row hidden, both "Number of
    // BMS" boxes in one cell, the string numbers kept out of the layout, the topology rows
    // in a version group of their own box.
    void asBuilt()
    {
        CSntcMap map;
        Communicator comm;
        ConfigPage page(&map, &comm, nullptr);
        QWidget* tab = page.masterSlaveTabPage;
        QVERIFY(tab);
        QVERIFY(!page.parallelRadioButton->isChecked());
        QVERIFY(!page.seriesRadioButton->isChecked());
        QVERIFY(tab->isAncestorOf(page.splitterCommitButton));

        QList<QSpinBox*> counts;
        for (ConfigParam* p : page.group(0x1C05)->params)
            counts << qobject_cast<QSpinBox*>(p->widget);
        QCOMPARE(counts.size(), 2);
        QCOMPARE(counts[0]->maximum(), 32);
        QCOMPARE(counts[1]->maximum(), 13);
        QCOMPARE(page.unitCountWidget, counts[1]);
        QCOMPARE(cell(counts[0]), cell(counts[1]));

        QCOMPARE(page.unitStringWidgets.size(), 32);
        for (int u = 0; u < 32; ++u) {
            QLineEdit* string = page.unitStringWidgets[u];
            QVERIFY(string && page.group(0x1C86 + u)->params.first()->widget == string);
            QCOMPARE(cell(string), QPoint(-1, -1));
            QVERIFY(!string->isVisibleTo(tab));
            // Units 1-16 on the left pair of columns, 17-32 on the right one.
            QWidget* serial = page.group(0x1E06 + 4 * u)->params.first()->widget;
            QCOMPARE(cell(serial), QPoint(u < 16 ? 1 : 4, 1 + u % 16));
            QVERIFY(!serial->isVisibleTo(tab));
        }
        // The whole unsigned 32-bit range, in decimal.
        auto* serial = qobject_cast<QLineEdit*>(page.group(0x1E06)->params.first()->widget);
        QString text = QStringLiteral("4294967295");
        int pos = 0;
        QCOMPARE(serial->validator()->validate(text, pos), QValidator::Acceptable);
        text = QStringLiteral("4294967296");
        QVERIFY(serial->validator()->validate(text, pos) != QValidator::Acceptable);

        QWidget* bypass = flagWidget(page, 0x1600, kBypass);
        QWidget* equalization = flagWidget(page, 0x1600, kEqualization);
        QVERIFY(!bypass->isVisibleTo(tab));
        QVERIFY(!equalization->isVisibleTo(tab));
        bool found = false;
        for (const VersionGroup& g : page.getVersionGroups()) {
            for (const VersionedWidget& w : g.widgets) {
                if (w.widget == bypass) {
                    found = true;
                    QVERIFY(g.section && g.section->isAncestorOf(bypass) && tab->isAncestorOf(g.section));
                    QVERIFY(g.manual && w.manual);
                }
            }
        }
        QVERIFY(found);
    }

    // After the read the topology follows the string numbers of the first units and writes
    // nothing; a click sets all 32, writes each one that changed, and shows the topology's
    // rows and nothing on another tab.
    void topology_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("seeded"); // parallel, series
        QTest::addColumn<int>("units");
        QTest::addColumn<QString>("derived"); // parallel, series, none
        QTest::newRow("parallel network") << "BMS2"
                                          << "parallel" << 3 << "parallel";
        QTest::newRow("series network") << "BMS2"
                                        << "series" << 20 << "series";
        QTest::newRow("no units") << "BMS2"
                                  << "parallel" << 0 << "series";
        QTest::newRow("first generation") << "BMS1"
                                          << "parallel" << 3 << "none";
    }
    void topology()
    {
        QFETCH(QString, family);
        QFETCH(QString, seeded);
        QFETCH(int, units);
        QFETCH(QString, derived);
        modulelist::Seeds seeds;
        QString message;
        QVERIFY(modulelist::topologySeeds(seeded, units, &seeds, &message));
        BmsSimConfig config;
        config.family = family;
        config.firmware = QString::fromLatin1(kFirmware);
        config.loginLevel = 2;
        // A unit on a master/slave network: the flags that open the tab.
        seeds.append({0x1600, 0x804200u});
        LinkedPage linked(config, {}, [&seeds](BmsSimulator& sim) {
            for (const auto& s : seeds)
                sim.unit().params().setValue(s.first, s.second);
        });
        QVERIFY(linked.waitLoaded(30000));
        ConfigPage& page = *linked.page;
        QWidget* tab = page.masterSlaveTabPage;
        QTest::qWait(50);
        QCOMPARE(writesOfStringNumbers(linked.sim), 0);
        QCOMPARE(page.parallelRadioButton->isChecked(), derived == QLatin1String("parallel"));
        QCOMPARE(page.seriesRadioButton->isChecked(), derived == QLatin1String("series"));
        if (derived == QLatin1String("none"))
            return;
        // Units 1 to n show their serial rows.
        int shownSerials = 0;
        for (int u = 0; u < 32; ++u)
            shownSerials += page.group(0x1E06 + 4 * u)->params.first()->widget->isVisibleTo(tab) ? 1 : 0;
        QCOMPARE(shownSerials, units);

        QWidget* bypass = flagWidget(page, 0x1600, kBypass);
        QWidget* equalization = flagWidget(page, 0x1600, kEqualization);
        QCOMPARE(bypass->isVisibleTo(tab), derived == QLatin1String("series"));
        QCOMPARE(equalization->isVisibleTo(tab), derived == QLatin1String("parallel"));
        QTRY_VERIFY(page.seriesRadioButton->isEnabled() && page.parallelRadioButton->isEnabled());

        const QSet<QWidget*> elsewhere = shownElsewhere(page);
        linked.sim.clearRecords();
        page.seriesRadioButton->click();
        QCOMPARE(stringTexts(page), QVector<QString>(32, QStringLiteral("0")).toList());
        QTRY_COMPARE(writesOfStringNumbers(linked.sim), seeded == QLatin1String("parallel") ? 31 : 0);
        QVERIFY(bypass->isVisibleTo(tab));
        QVERIFY(!equalization->isVisibleTo(tab));
        QCOMPARE(shownElsewhere(page), elsewhere);

        linked.sim.clearRecords();
        page.parallelRadioButton->click();
        QStringList parallel;
        for (int u = 0; u < 32; ++u)
            parallel << QString::number(u);
        QCOMPARE(stringTexts(page), parallel);
        QTRY_COMPARE(writesOfStringNumbers(linked.sim), 31);
        QCOMPARE(linked.sim.unit().params().value(0x1CA5), 31u);
        QVERIFY(!bypass->isVisibleTo(tab));
        QVERIFY(equalization->isVisibleTo(tab));
        QCOMPARE(shownElsewhere(page), elsewhere);
        for (QLineEdit* e : page.unitStringWidgets)
            QVERIFY(!e->isVisibleTo(tab));
    }

    // The parameters handed to the splitter: one entry per parameter (a flag word shown as
    // several boxes gives several of one identifier), the charger code from the firmware.
    void splitterEntries_data()
    {
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<int>("charger"); // -1: no entry
        QTest::newRow("Elcon before EDN") << "2.1.2_RC6_EDN_Elcon" << 1;
        QTest::newRow("Margen") << "2.1.2_RC6_Margen" << 6;
        QTest::newRow("no charger") << "2.1.2_RC6" << -1;
    }
    void splitterEntries()
    {
        QFETCH(QString, firmware);
        QFETCH(int, charger);
        DevicePage f(firmware);
        f.page->group(0x1600)->rawValue = 0x92004200;
        int flagParams = 0;
        for (ConfigParam* p : f.page->params())
            flagParams += p->group && p->group->identifier == 0x1600 ? 1 : 0;
        QVERIFY(flagParams >= 3);

        const auto entries = f.page->splitterEntries();
        int flags = 0;
        QList<uint32_t> chargers;
        for (const auto& e : entries) {
            QVERIFY(e.first == 0x0C02 || e.first == 0x0D00 || e.first == 0x1600 || e.first == 0x1604 ||
                    e.first == 0x1800 || e.first == 0x1815 || e.first == 0x1916 || e.first == 0x1C04 ||
                    e.first == 0x1C05 || e.first == 0x1DF2 || e.first == 0x1E00 ||
                    (e.first >= 0x1E06 && e.first <= 0x1EEE));
            if (e.first == 0x1600) {
                ++flags;
                QCOMPARE(e.second, 0x92004200u);
            }
            if (e.first == 0x1800)
                chargers << e.second;
        }
        QCOMPARE(flags, flagParams);
        for (uint32_t c : chargers)
            QCOMPARE(int(c), charger);
        QCOMPARE(chargers.isEmpty(), charger < 0);
        // Every unit's serial goes along.
        for (int u = 0; u < 32; ++u)
            QVERIFY(entries.contains(qMakePair(uint16_t(0x1E06 + 4 * u), f.page->group(0x1E06 + 4 * u)->rawValue)));
    }

    // Through the engine to a splitter on the simulated bus, and the result shown: the flag
    // word reaches the splitter once, whatever number of boxes show it.
    void splitterOnBus_data()
    {
        QTest::addColumn<bool>("splitter");
        QTest::addColumn<QString>("text");
        QTest::newRow("splitter found") << true << "CAN Splitter configuration finished.";
        QTest::newRow("no splitter") << false << "CAN Splitter not found.";
    }
    void splitterOnBus()
    {
        QFETCH(bool, splitter);
        QFETCH(QString, text);
        DevicePage f(QStringLiteral("2.1.2_RC6_Elcon"));
        f.page->group(0x1600)->rawValue = 0x12004200;
        if (splitter)
            f.bus.addDevice(busDevice(8, 0x00080001, 0x120));
        f.bus.addDevice(busDevice(1, 4660, 0x108, 12));
        MessageBox::setNextAnswer(QMessageBox::Ok);
        f.page->splitterCommitButton->click();
        QCOMPARE(f.page->cursor().shape(), Qt::WaitCursor);
        QVERIFY(f.runUntil([&] { return !f.engine.isBusy(); }));
        QMessageBox* box = f.notice(QStringLiteral("splitterResult"));
        QVERIFY(box);
        QCOMPARE(box->text(), text);
        QCOMPARE(f.page->cursor().shape(), Qt::WaitCursor);
        box->button(QMessageBox::Ok)->click();
        QCOMPARE(f.page->cursor().shape(), Qt::ArrowCursor);
        const QStringList log = f.bus.takeLog();
        QCOMPARE(log.filter(QStringLiteral("parameter 1600 =")).size(), splitter ? 1 : 0);
        if (splitter) {
            for (const CanBusDevice& d : f.bus.devices()) {
                if (d.type == 8) {
                    QCOMPARE(d.parameters.value(0x1600), 0x12004200u);
                    QCOMPARE(d.parameters.value(0x1800), 1u);
                }
            }
        }
    }

    void splitterResults_data()
    {
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0 << "CAN Splitter configuration finished.";
        QTest::newRow("1") << 1 << "CAN Splitter not found.";
        QTest::newRow("2") << 2 << "CAN Splitter configuration error. Retry.";
        QTest::newRow("6") << 6 << "CAN Splitter configuration error. Retry.";
    }
    void splitterResults()
    {
        QFETCH(int, result);
        QFETCH(QString, text);
        DevicePage f;
        f.page->setCursor(Qt::WaitCursor);
        f.page->slotCanSplitterConfigFinish(result);
        QMessageBox* box = f.notice(QStringLiteral("splitterResult"));
        QVERIFY(box);
        QCOMPARE(box->text(), text);
        box->close();
        QCOMPARE(f.page->cursor().shape(), Qt::ArrowCursor);
    }
};

VOSK_TEST_MAIN(TestConfigMasterSlave)
#include "tst_configmasterslave.moc"

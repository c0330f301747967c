/*
 * Checks how StatusPage reacts to link changes, version sentences, parameter updates and timer
 * ticks. Most tests call the page's slots directly and read its members, so they need neither a
 * unit nor real waiting time. The version sentence decides the hardware family and with it the
 * fifth tab; parameters then set periods, modes and monitoring; the link state enables, blanks and
 * polls. The polling test swaps in a recording link and a clock of its own to count the rounds
 * sent.
 */
#include "../link/bind/RecordingCommunicator.h"
#include "TestSupport.h"
#include "link/Communicator.h"
#include "link/bind/CSntcMap.h"
#include "link/bind/Param.h"
#include "link/bind/RoundPacer.h"
#include "status/CCellsGraph.h"
#include "status/GroupedCellsGraph.h"
#include "status/StatusPage.h"
#include "status/StatusTiming.h"
#include "widgets/SignalWindowTab.h"
#include "widgets/myTabWidget.h"

#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTimer>
#include <algorithm>
#include <memory>

class TestStatusPage : public QObject
{
    Q_OBJECT

    std::unique_ptr<CSntcMap> map;
    std::unique_ptr<Communicator> link;
    // Declared after the map and the link, so it is destroyed before them; it works on raw
    // pointers to both.
    std::unique_ptr<StatusPage> page;

    // Puts the version on the link but does not pass the sentence to the page. The hardware family
    // thus stays undecided, and the fifth tab out of the bar, until a test delivers a version
    // itself.
    void makePage(const QString& firmware = QStringLiteral("2.0.19_RC9"))
    {
        // Must come first: the two lines below destroy the objects the old page still points to.
        page.reset();
        map = std::make_unique<CSntcMap>();
        link = std::make_unique<Communicator>();
        link->versionSentence = QStringLiteral("VR1,BMS2,0000ABCD,") + firmware;
        page = std::make_unique<StatusPage>(map.get(), link.get(), nullptr);
    }

    // Asks whether the tab is in the bar; the tab's widget exists either way.
    bool masterSlaveTabInBar() const { return page->tabWidget->indexOf(page->masterSlaveTab) >= 0; }

private slots:
    void init() { makePage(); }

    void cleanup()
    {
        // The timing override is shared by the whole program, so it is undone after every test, a
        // failed one included.
        StatusTiming::restoreDefaults();
        page.reset();
        link.reset();
        map.reset();
    }

    void startsWithFourTabs()
    {
        QCOMPARE(page->tabWidget->count(), 4);
        QCOMPARE(page->tabWidget->tabText(1), QStringLiteral("Cells"));
        QVERIFY(!masterSlaveTabInBar());
        // pageCount() includes the master/slave page that is held back from the bar, so it is one
        // more than count().
        QCOMPARE(page->tabWidget->pageCount(), 5);
    }

    void cellsPeriod_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("interval");
        // -1 stands for "send no parameter", which leaves the timer at the 50000 ms it starts
        // with.
        QTest::newRow("none yet") << -1 << 50000;
        // The parameter counts tenths of a second, with 500 ms as the floor: 4 would be 400 ms and
        // is raised, 7 gives 700 ms.
        QTest::newRow("0 is 500 ms") << 0 << 500;
        QTest::newRow("4 is 500 ms") << 4 << 500;
        QTest::newRow("7 is 700 ms") << 7 << 700;
    }

    // The cells queries run at the period of parameter 0x10 while the Cells tab is in view.
    void cellsPeriod()
    {
        QFETCH(int, value);
        if (value >= 0)
            page->slotConfigParamUpdate(0x10, uint32_t(value));
        page->tabWidget->setCurrentIndex(1);
        // The timer needs two things at once: argument 0 here and Cells as the current tab. The
        // calls below take away one, then the other.
        page->slotCurrentPageChanged(0);
        QVERIFY(page->cellsTimer->isActive());
        QTEST(page->cellsTimer->interval(), "interval");
        page->slotCurrentPageChanged(1);
        QVERIFY(!page->cellsTimer->isActive());
        page->tabWidget->setCurrentIndex(0);
        page->slotCurrentPageChanged(0);
        QVERIFY(!page->cellsTimer->isActive());
    }

    // The steps are the value of cellsStep after each tick. It counts up and returns to 0 after
    // the last query the firmware knows, so the cycle has three, four or five steps.
    void cellsCycle_data()
    {
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<bool>("perCell");
        QTest::addColumn<QList<int>>("steps");
        QTest::newRow("old firmware stops after BB2") << "2.0.18" << false << QList<int>{1, 2, 0, 1};
        QTest::newRow("BT4 follows from 2.0.19_RC9") << "2.0.19_RC9" << false << QList<int>{1, 2, 3, 0};
        QTest::newRow("BB4 with per-cell currents") << "2.1.0" << true << QList<int>{1, 2, 3, 4, 0};
    }

    void cellsCycle()
    {
        QFETCH(QString, firmware);
        QFETCH(bool, perCell);
        QFETCH(QList<int>, steps);
        makePage(firmware);
        // Set directly, without parameter 0x1600, so that the cycle is tested apart from the
        // parameter handling.
        page->perCellCurrents = perCell;
        // Keeps the page's own timer from adding ticks to those the test counts.
        page->cellsTimer->stop();
        page->slotCellsTimerTimeoutEvent();
        QCOMPARE(page->cellsStep, 0); // link down: nothing sent, no step taken
        page->connectionStateChanged(true);
        QList<int> seen;
        for (int i = 0; i < steps.size(); ++i) {
            page->slotCellsTimerTimeoutEvent();
            seen << page->cellsStep;
        }
        QCOMPARE(seen, steps);
    }

    // The threshold is (0x111 + 5) in 16 bits, so 65535 gives 4 ticks.
    void masterSlaveBlanking()
    {
        // Puts a label with a known text in place of the page's own; its parent, the page, deletes
        // it.
        page->statusNumberLabel = new QLabel(QStringLiteral("3"), page.get());
        page->slotConfigParamUpdate(0x111, 65535);
        // 65535 + 5 is 65540, which leaves 4 in 16 bits. Three ticks must change nothing, and the
        // fourth clears table and labels together.
        for (int i = 0; i < 3; ++i)
            page->slotMasterSlaveTimerTimeoutEvent();
        QVERIFY(!page->networkStatusCleared);
        QCOMPARE(page->statusNumberLabel->text(), QStringLiteral("3"));
        page->slotMasterSlaveTimerTimeoutEvent();
        QVERIFY(page->networkStatusCleared);
        QVERIFY(page->masterSlaveCleared);
        QVERIFY(page->statusNumberLabel->text().isEmpty());
    }

    void hardwareFamily_data()
    {
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<int>("family");
        QTest::addColumn<bool>("tab");
        QTest::newRow("BMS1") << "VR1,BMS1,00000001,2.1.0" << 1 << false;
        // The name alone does not decide: BMS2 on firmware this old counts as family 1 and gets no
        // fifth tab.
        QTest::newRow("BMS2 on 2.0.18") << "VR1,BMS2,00000001,2.0.18" << 1 << false;
        QTest::newRow("BMS2 on 2.1.0") << "VR1,BMS2,00000001,2.1.0" << 2 << true;
        QTest::newRow("unknown family") << "VR1,XYZ,00000001,2.1.0" << 0 << false;
        // The first field must be VR1; otherwise the rest is not looked at and the family stays 0.
        QTest::newRow("not a version sentence") << "BV2,BMS2,0,2.1.0" << 0 << false;
    }

    void hardwareFamily()
    {
        QFETCH(QString, sentence);
        page->slotReceivedVersionString(sentence);
        QTEST(int(page->hardwareFamily), "family");
        QTEST(masterSlaveTabInBar(), "tab");
        if (masterSlaveTabInBar())
            QCOMPARE(page->tabWidget->indexOf(page->masterSlaveTab), 4);
    }

    void familyIsDecidedOncePerLink()
    {
        page->slotReceivedVersionString(QStringLiteral("VR1,BMS2,00000001,2.1.0"));
        // Ignored, because the first sentence on this link has already settled the family.
        page->slotReceivedVersionString(QStringLiteral("VR1,BMS1,00000001,2.1.0"));
        QCOMPARE(int(page->hardwareFamily), 2);
        // Losing the link makes the family open again, so another unit may be connected next; its
        // sentence can also take the fifth tab back out.
        page->connectionStateChanged(false);
        QVERIFY(!page->hardwareKnown);
        page->slotReceivedVersionString(QStringLiteral("VR1,BMS1,00000001,2.1.0"));
        QCOMPARE(int(page->hardwareFamily), 1);
        QVERIFY(!masterSlaveTabInBar());
    }

    void masterSlaveMonitoring()
    {
        makePage(QStringLiteral("2.1.0"));
        // The version has to come first: it puts the tab at index 4, whose enabled state is
        // checked below.
        page->slotReceivedVersionString(link->versionSentence);
        page->slotConfigParamUpdate(0x1600, 0x804200 | 0x4000000);
        QVERIFY(page->masterSlaveActive);
        QVERIFY(page->perCellCurrents);
        QVERIFY(page->masterSlaveTimer->isActive());
        QCOMPARE(page->masterSlaveTimer->interval(), 500);
        QVERIFY(page->tabWidget->tabBar()->isTabEnabled(4));
        // Without bit 0x4000 monitoring ends, even though the other two bits remain. The timer
        // stops with it, so no more blanking ticks come.
        page->slotConfigParamUpdate(0x1600, 0x800200);
        QVERIFY(!page->masterSlaveActive);
        QVERIFY(!page->perCellCurrents);
        QVERIFY(!page->masterSlaveTimer->isActive());
        QVERIFY(!page->tabWidget->tabBar()->isTabEnabled(4));
    }

    void networkStatusPrefix()
    {
        // The value becomes eight upper-case hex digits behind "CN1,", the form in which
        // keep-alive sentences begin.
        page->slotConfigParamUpdate(0x1E00, 0x1abcdef0);
        QCOMPARE(page->canStatusPrefix, QStringLiteral("CN1,1ABCDEF0"));
    }

    // Chargers 5, 6 and 8 each show the widgets of one mode, 0, 1 and 7 in that order, and hide
    // the other two. Any other charger, such as 2, hides all three.
    void chargerDisplayModes_data()
    {
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<int>("charger");
        QTest::addColumn<QList<bool>>("shown"); // modes 0, 1, 7
        QTest::newRow("ZVU") << "2.0.19_RC9" << 5 << QList<bool>{true, false, false};
        QTest::newRow("Margen") << "2.0.19_RC9" << 6 << QList<bool>{false, true, false};
        QTest::newRow("Eltek") << "2.0.19_RC9" << 8 << QList<bool>{false, false, true};
        QTest::newRow("other") << "2.0.19_RC9" << 2 << QList<bool>{false, false, false};
        // Firmware this old does not use the charger parameter, so the widgets stay as they were.
        QTest::newRow("too old: unchanged") << "2.0.16" << 8 << QList<bool>{true, true, true};
    }

    void chargerDisplayModes()
    {
        QFETCH(QString, firmware);
        QFETCH(int, charger);
        QFETCH(QList<bool>, shown);
        makePage(firmware);
        const int keys[] = {0, 1, 7};
        for (int key : keys) {
            // Only the probe widget, not the General tab's rows of the key.
            page->modeWidgets.remove(key);
            auto* w = new QLabel(page.get());
            QCOMPARE(page->registerModeWidget(w, key), static_cast<QWidget*>(w));
            // Registering the same widget twice must leave one entry.
            page->registerModeWidget(w, key);
            QCOMPARE(page->modeWidgets.value(key).size(), 1);
        }
        page->show();
        page->slotConfigParamUpdate(0x1800, uint32_t(charger));
        for (int i = 0; i < 3; ++i)
            QCOMPARE(page->isModeShown(keys[i]), shown.at(i));
        // A mode without a registered widget counts as not shown.
        QVERIFY(!page->isModeShown(42));
    }

    void factoryMakesTheWidgetOfTheKind_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("className");
        QTest::newRow("label") << 0 << "QLabel";
        QTest::newRow("line edit") << 1 << "QLineEdit";
        QTest::newRow("spin box") << 2 << "QSpinBox";
        QTest::newRow("combo box") << 3 << "QComboBox";
        QTest::newRow("cell graph") << 5 << "CCellsGraph";
        QTest::newRow("grouped cell graph") << 6 << "GroupedCellsGraph";
        QTest::newRow("text edit") << 7 << "QTextEdit";
    }

    // Runs with the link down, so each widget must come out disabled, whatever its kind.
    void factoryMakesTheWidgetOfTheKind()
    {
        QFETCH(int, kind);
        QFETCH(QString, className);
        Param* param = nullptr;
        std::unique_ptr<QWidget> w(page->createParamWidget("X", "BV2", 0, 0, 0, 1.0, 0, kind, &param));
        QCOMPARE(QString::fromLatin1(w->metaObject()->className()), className);
        QCOMPARE(param->widgetKind, kind);
        QVERIFY(!w->isEnabled());
        // The widget dies with w at the end of this test, but the Param is not deleted here;
        // clearing the pointer keeps it from referring to a dead widget.
        param->widget = nullptr;
    }

    void factoryBindsAndGatesWidgets()
    {
        Param* voltage = nullptr;
        QWidget* w = page->createParamWidget("Cell", "BV2", 3, 6, 200, 0.01, 2, 0, &voltage);
        w->setParent(page.get()); // as a layout would
        auto* label = qobject_cast<QLabel*>(w);
        QVERIFY(label);
        QVERIFY(voltage);
        QCOMPARE(voltage->widget, w);
        QVERIFY(!w->isEnabled());
        // Creating the widget also registers its sentence with the map, so no separate step is
        // needed.
        QVERIFY(map->sentenceNames().contains(QStringLiteral("BV2")));

        page->connectionStateChanged(true);
        QVERIFY(w->isEnabled());
        label->setText(QStringLiteral("3.31 V"));
        // A lost link both disables and blanks, so an old reading cannot be taken for a current
        // one.
        page->connectionStateChanged(false);
        QVERIFY(!w->isEnabled());
        QVERIFY(label->text().isEmpty());

        // With the unit in its bootloader, a link that comes up must not enable the widgets.
        link->inBootloader = true;
        page->connectionStateChanged(true);
        QVERIFY(!w->isEnabled());

        // createParamForWidget binds a widget that already exists and hands the same one back,
        // without making another.
        auto* existing = new QLabel(page.get());
        Param* second = nullptr;
        QCOMPARE(page->createParamForWidget("T", "BT2", -1, 0, 0, 1.0, 0, 0, &second, existing),
                 static_cast<QWidget*>(existing));
        QCOMPARE(second->widget, static_cast<QWidget*>(existing));
    }

    // Cell voltages sit 1.00 V lower on SCiB units; only hundredth-volt bindings move.
    void scibOffsets()
    {
        Param* cell = nullptr;
        Param* temperature = nullptr;
        page->createParamWidget("Cell", "BV2", 3, 6, 200, 0.01, 2, 0, &cell)->setParent(page.get());
        page->createParamWidget("Temp", "BT2", 3, 6, -100, 1.0, 0, 0, &temperature)->setParent(page.get());
        page->processSentence(QStringLiteral("VR1,BMS2,00000001,2.1.0_SCiB"));
        // At a scale of 0.01 the step from 200 to 100 is the 1.00 V. The temperature binding has
        // scale 1.0 and keeps its -100.
        QCOMPARE(cell->offset, 100);
        QCOMPARE(temperature->offset, -100);
        // The offset follows every version sentence, even on the same link, unlike the hardware
        // family, which is settled by the first.
        page->processSentence(QStringLiteral("VR1,BMS2,00000001,2.1.0"));
        QCOMPARE(cell->offset, 200);
    }

    // Every value blanks when the link drops; the grouped temperature graph too, so stale
    // temperatures never look live.
    void groupedGraphsClearWhenTheLinkDrops()
    {
        // The layout is static, shared by the graphs, and is set before values are stored for its
        // cells.
        CCellsGraph::setStringCount(1);
        CCellsGraph::setCellsInString(0, 2);
        page->connectionStateChanged(true);
        page->temperatureGraph->setCellValue(0, 1, 0, 25.0);
        page->temperatureGraph->setCellValue(0, 1, 1, 31.0);
        // Shows that the value was really stored; otherwise the checks after the link loss would
        // pass on a graph that was never filled.
        QVERIFY(page->temperatureGraph->hasValue(0, 1, 1));
        page->connectionStateChanged(false);
        QVERIFY(!page->temperatureGraph->hasValue(0, 1, 0));
        QVERIFY(!page->temperatureGraph->hasValue(0, 1, 1));
    }

    // Ctrl+0 .. Ctrl+4 pick the tabs from wherever the focus is on the page, by real key
    // presses (each shortcut used to belong to its own tab, hidden but one).
    void ctrlDigitSwitchesTabs()
    {
        // Brings in the fifth tab, without which Ctrl+4 would have nothing to pick.
        page->slotReceivedVersionString(QStringLiteral("VR1,BMS2,0000ABCD,2.1.0"));
        QCOMPARE(page->tabWidget->count(), 5);
        auto* edit = new QLineEdit(page->tabWidget->widget(0));
        page->show();
        // Qt gives keyboard focus only within an active window, so the test waits for that before
        // it sets the focus.
        QVERIFY(QTest::qWaitForWindowActive(page.get()));
        edit->setFocus();
        QTRY_VERIFY(edit->hasFocus());
        // No tab follows itself in this order and the first is not tab 0, so each key press has to
        // change the index to pass.
        for (int tab : {2, 4, 1, 0, 3}) {
            // The focus moves when the tab that held it is hidden, so the target is looked up anew
            // for every key.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(Qt::Key_0 + tab), Qt::ControlModifier);
            QCOMPARE(page->tabWidget->currentIndex(), tab);
        }
    }

    // A label bound to a field shows the unit's text as it stands, never as markup.
    void boundLabelsShowPlainText()
    {
        Param* version = nullptr;
        QWidget* w = page->createParamWidget("Version", "VR1", 2, 0, 0, 1.0, 0, 0, &version);
        w->setParent(page.get()); // as a layout would
        auto* label = qobject_cast<QLabel*>(w);
        QVERIFY(label);
        QCOMPARE(label->textFormat(), Qt::PlainText);
        const QString hostile = QStringLiteral("<b>2.1</b><img src=\"file:///x\">");
        // Field numbers start at 0 after the sentence name: BMS2 is 0, the serial 1, and this text
        // 2. It contains no comma, so it stays one field.
        map->dispatch(QStringLiteral("VR1,BMS2,0000ABCD,") + hostile);
        QCOMPARE(label->text(), hostile);
        QCOMPARE(label->textFormat(), Qt::PlainText);
    }

    void pollTimerFollowsTheLink()
    {
        page->connectionStateChanged(true);
        QVERIFY(page->pollTimer->isActive());
        QCOMPARE(page->pollTimer->interval(), 1000);
        page->connectionStateChanged(false);
        QVERIFY(!page->pollTimer->isActive());
    }

    void pollWaitsForTheUnit_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<int>("rounds");
        // T: the poll timer fires; A: the unit's "RS2" answer arrives; X: another sentence
        // arrives; W: the unit is silent for the silence that completes a round; L: the link
        // drops and comes back; O: "Active Polling" is turned off. The link-up round is the
        // first.
        QTest::newRow("prompt unit: a round at every tick") << "ATATAT" << 4;
        QTest::newRow("late answer: one held-back round goes out with it") << "TTTA" << 2;
        QTest::newRow("late answer: the next round waits again") << "TTTATT" << 2;
        QTest::newRow("an answer with no round held back starts none") << "ATAA" << 2;
        QTest::newRow("another sentence is no answer") << "XTTX" << 1;
        QTest::newRow("no answer: the silence completes the round") << "TTWTT" << 2;
        QTest::newRow("link return: a round at once, the held-back one dropped") << "TLA" << 2;
        QTest::newRow("polling turned off: the held-back round dropped") << "TOA" << 1;
    }

    // A poll round goes out only once the unit has answered the previous one (a tick that
    // comes before the answer holds its round back until then), or once that round counts
    // as complete without it, so a slow line never builds a backlog of answers.
    void pollWaitsForTheUnit()
    {
        QFETCH(QString, steps);
        StatusTiming timing;
        // One hour keeps the real timer silent for the length of the test. The override is made
        // before the page is built.
        timing.pollPeriodMs = 60 * 60 * 1000; // the test fires the ticks itself
        StatusTiming::overrideForTests(timing);
        auto* wire = new RecordingCommunicator;
        page.reset();
        // The link member takes ownership; the plain pointer stays for reading the recorded
        // sentences at the end.
        link.reset(wire);
        page = std::make_unique<StatusPage>(map.get(), wire, nullptr);
        page->detachSentenceMap(); // every round is then just its "RS2"
        qint64 nowMs = 0;
        // Time moves only in step W, so a slow test machine cannot let the silence run out by
        // itself.
        page->pollPacer->setClock([&nowMs] { return nowMs; });
        page->setActivePolling(true);
        page->show();

        page->connectionStateChanged(true);
        // A round goes out over several events; waiting for its end here and after each step keeps
        // one step from running into the next.
        QTRY_VERIFY(!page->isPolling());
        for (const QChar step : steps) {
            switch (step.toLatin1()) {
            case 'T':
                page->slotPollSentencesTimerTimeoutEvent();
                break;
            case 'A':
                page->processSentence(QStringLiteral("RS2,00"));
                break;
            case 'X':
                page->processSentence(QStringLiteral("RS1,00"));
                break;
            case 'W':
                // long enough for the link's first round too, which waits longer for a first answer
                nowMs += std::max(PacingTiming::current().silenceMs, PacingTiming::current().firstAnswerMs);
                page->pollPacer->checkTime();
                break;
            case 'L':
                page->connectionStateChanged(false);
                page->connectionStateChanged(true);
                break;
            case 'O':
                page->setActivePolling(false);
                break;
            }
            QTRY_VERIFY(!page->isPolling());
        }
        // Each round holds exactly one "RS2,?", so counting these queries counts the rounds.
        QTEST(int(wire->sentences.filter(QStringLiteral("RS2,?")).size()), "rounds");
    }
};

VOSK_TEST_MAIN(TestStatusPage)
#include "tst_statuspage.moc"

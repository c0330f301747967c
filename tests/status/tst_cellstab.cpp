/*
 * Exercises the Cells tab of the status page: its summary rows, per-cell graphs, plain and grouped
 * temperature views, saved splitter sizes and the timer behind the cell queries. The sentence
 * tests dispatch raw text into the map and read the labels and graphs straight afterwards, with no
 * unit on the link. The timer tests switch pages, tabs and window states instead, and the last
 * test runs the complete dialog against a simulated unit. The string and cell counts of
 * CCellsGraph are static, so tests that look at single cells set them before sending any sentence.
 */
#include "TestSupport.h"
#include "WaitWhileMoving.h"
#include "app/Torvane.h"
#include "bms/BmsSimulator.h"
#include "config/ConfigPage.h"
#include "link/Communicator.h"
#include "link/CommunicatorSelector.h"
#include "link/LinkTiming.h"
#include "link/bind/CSntcMap.h"
#include "link/bind/Param.h"
#include "status/CCellsGraph.h"
#include "status/GroupedCellsGraph.h"
#include "status/StatusPage.h"
#include "widgets/MessageBox.h"
#include "widgets/SignalWindowTab.h"
#include "widgets/myTabWidget.h"

#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QSettings>
#include <QSplitter>
#include <QTabBar>
#include <QTimer>
#include <memory>

// Qt Test runs init() and cleanup() around each test function and each data row, so a row starts
// with a fresh page, map and link. What outlives a page is the static cell topology, the link
// timings and the stored settings.
class TestCellsTab : public QObject
{
    Q_OBJECT

    std::unique_ptr<CSntcMap> map;
    std::unique_ptr<Communicator> link;
    // The page is built on raw pointers to the map and the link. Declared last, it is also
    // destroyed first.
    std::unique_ptr<StatusPage> page;

    void makePage(const QString& firmware)
    {
        // The old page has to go first: assigning a new map or link destroys the object that page
        // still points to.
        page.reset();
        map = std::make_unique<CSntcMap>();
        link = std::make_unique<Communicator>();
        // The firmware reaches the page only as the last field of this sentence, so it is in place
        // before the page is constructed.
        link->versionSentence = QStringLiteral("VR1,BMS2,0000ABCD,") + firmware;
        page = std::make_unique<StatusPage>(map.get(), link.get(), nullptr);
    }

    QSplitter* splitter() const { return page->cellsTab->findChild<QSplitter*>(); }

    // The value label beside a row label of one section (0 voltages, 1 temperatures, 2 balancing).
    QLabel* valueBeside(int section, const QString& caption) const
    {
        // Captions such as "Min:" occur in both the voltage and the temperature section, so the
        // search stays within the grid of one splitter pane.
        auto* grid = qobject_cast<QGridLayout*>(splitter()->widget(section)->layout());
        for (int i = 0; i < grid->count(); ++i) {
            auto* label = qobject_cast<QLabel*>(grid->itemAt(i)->widget());
            if (!label || label->text() != caption)
                continue;
            int row, column, rs, cs;
            // The index of a layout item is not its row, so the grid is asked where the caption
            // sits; the value is one column to its right.
            grid->getItemPosition(i, &row, &column, &rs, &cs);
            return qobject_cast<QLabel*>(grid->itemAtPosition(row, column + 1)->widget());
        }
        // Null means that the section has no such caption; summaryRows() reports it by name
        // instead of crashing on it.
        return nullptr;
    }

    // Drags the current tab off the tab bar, as the user detaches it into a window.
    void detachCurrentTab()
    {
        // sendEvent() delivers synchronously, so the tab bar has handled the whole press, move and
        // release by the time this helper returns.
        QTabBar* bar = page->tabWidget->tabBar();
        const QPoint start = bar->tabRect(bar->currentIndex()).center();
        QMouseEvent press(QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(bar, &press);
        // A move event has no button of its own; the left button still held is passed in the state
        // argument, which is what tells a drag from a hover. The point 80 pixels below the tab
        // centre is meant to lie clear of the bar.
        QMouseEvent move(QEvent::MouseMove, start + QPoint(0, 80), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(bar, &move);
        QMouseEvent release(QEvent::MouseButtonRelease, start + QPoint(0, 80), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QCoreApplication::sendEvent(bar, &release);
    }

private slots:
    void initTestCase()
    {
        // A QSettings built without arguments finds its store through these two names, so they are
        // set before any page is made. splitterRestored() reads the same store.
        QCoreApplication::setOrganizationName(QStringLiteral("Korvaliteron"));
        QCoreApplication::setApplicationName(QStringLiteral("Vosk BMS Control Panel"));
        LinkTiming fast;
        // The keep-alive keeps its own timings: a link lost on a loaded machine would blank
        // the graphs and switch the temperature view back while the test looks at them.
        fast.reconnectPauseMs = 100;
        fast.handshakeReplyWaitMs = 50;
        LinkTiming::overrideForTests(fast);
    }

    void cleanupTestCase() { LinkTiming::restoreDefaults(); }

    void init() { makePage(QStringLiteral("2.0.19_RC9")); }

    void cleanup()
    {
        page.reset();
        link.reset();
        map.reset();
    }

    void summaryRows_data()
    {
        // QFETCH and QTEST look these columns up by name and type, so a renamed column must also
        // be renamed in summaryRows().
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<int>("section");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("text");
        const QString deg = QString::fromUtf8("\u00B0C");
        // The cell voltages are hundredths of a volt above a 2 V offset, in the order min, max,
        // average. Hex 78 is 120, so 1.20 + 2 = 3.20 V; 8C is 140 and gives 3.40 V; 82 is 130 and
        // gives 3.30 V.
        QTest::newRow("min voltage") << "BV1,0,78,8C,82,1F40" << 0 << "Min:"
                                     << "3.20 V";
        QTest::newRow("max voltage") << "BV1,0,78,8C,82,1F40" << 0 << "Max:"
                                     << "3.40 V";
        QTest::newRow("avg voltage") << "BV1,0,78,8C,82,1F40" << 0 << "Avg:"
                                     << "3.30 V";
        // Hex 1F40 is 8000 hundredths, shown as 80.00 V without the 2 V being added.
        QTest::newRow("total voltage has no offset") << "BV1,0,78,8C,82,1F40" << 0 << "Total:"
                                                     << "80.00 V";
        // Temperatures are whole degrees with 100 added, which lets a byte carry negative ones: 5A
        // is 90, so -10; 82 is 130, so 30; 7D is 125, so 25. BT1 feeds both the plain and the
        // internal rows, BT3 the external ones.
        QTest::newRow("min temperature") << "BT1,0,5A,82,7D" << 1 << "Min:" << QStringLiteral("-10") + deg;
        QTest::newRow("internal max temperature")
            << "BT1,0,5A,82,7D" << 1 << "Internal Max:" << QStringLiteral("30") + deg;
        QTest::newRow("external avg temperature")
            << "BT3,0,5A,82,7D" << 1 << "External Avg:" << QStringLiteral("25") + deg;
        // Rates are parts of 255: FF is 100 %, and 80 is 128 / 255 = 50.2 %, shown without
        // decimals as 50 %.
        QTest::newRow("full balancing rate") << "BB1,0,0,FF,80,0,7D" << 2 << "Max Rate:"
                                             << "100 %";
        QTest::newRow("half balancing rate") << "BB1,0,0,FF,80,0,7D" << 2 << "Avg Rate:"
                                             << "50 %";
        // The threshold uses the cell voltage scale: 7D is 125, so 1.25 + 2 = 3.25 V.
        QTest::newRow("balancing threshold") << "BB1,0,0,FF,80,0,7D" << 2 << "Threshold:"
                                             << "3.25 V";
        // Currents are hundredths of an ampere with no offset, the maximum ahead of the average:
        // 60 is 96, so 0.96 A, and 30 is 48, so 0.48 A.
        QTest::newRow("avg balancing current") << "BB3,0,10,60,30" << 2 << "Avg Current:"
                                               << "0.48 A";
        QTest::newRow("max balancing current") << "BB3,0,10,60,30" << 2 << "Max Current:"
                                               << "0.96 A";
    }

    void summaryRows()
    {
        QFETCH(QString, sentence);
        QFETCH(int, section);
        QFETCH(QString, caption);
        // The page is never shown here. Label text is set whether or not the label is visible, so
        // plain, internal and external rows can be checked alike.
        map->dispatch(sentence);
        QLabel* value = valueBeside(section, caption);
        QVERIFY2(value, qPrintable(caption));
        QTEST(value->text(), "text");
    }

    // SCiB cells are counted from 1 V instead of 2 V; the total and temperatures keep theirs.
    void scibVoltages()
    {
        // The version arrives as a sentence on a page already built for other firmware, so the
        // voltage offset has to follow a change at run time. The same 78 now reads 1.20 + 1 = 2.20
        // V.
        page->processSentence(QStringLiteral("VR1,BMS2,0000ABCD,2.1.0_SCiB"));
        map->dispatch(QStringLiteral("BV1,0,78,8C,82,1F40"));
        QCOMPARE(valueBeside(0, QStringLiteral("Min:"))->text(), QStringLiteral("2.20 V"));
        QCOMPARE(valueBeside(0, QStringLiteral("Total:"))->text(), QStringLiteral("80.00 V"));
        map->dispatch(QStringLiteral("BB1,0,0,FF,80,0,7D"));
        QCOMPARE(valueBeside(2, QStringLiteral("Threshold:"))->text(), QStringLiteral("2.25 V"));
    }

    void cellGraphs()
    {
        // Two strings of two cells, set up before the sentences so that the graphs have a place
        // for the values.
        CCellsGraph::setStringCount(2);
        CCellsGraph::setCellsInString(0, 2);
        CCellsGraph::setCellsInString(1, 2);
        // The last field packs two hex digits per cell. Here 78 is 120, so 3.20 V, and it lands in
        // string 1, cell 0.
        map->dispatch(QStringLiteral("BV2,1,2,2,78FF"));
        QCOMPARE(page->voltageGraph->cellValue(1, 0), 3.2f);
        map->dispatch(QStringLiteral("BB2,0,0,2,FF80"));
        QVERIFY(qAbs(page->balancingGraph->cellValue(0, 0) - 100.0f) < 0.01f);
        // BT2 feeds the plain graph as well as series 0 of the grouped one, while BT4 feeds series
        // 1. The second cell's 7E is 126, so 26 degrees; its external byte 00 leaves no value at
        // all, rather than -100 degrees.
        map->dispatch(QStringLiteral("BT2,0,0,2,7D7E"));
        map->dispatch(QStringLiteral("BT4,0,0,2,8200"));
        QCOMPARE(page->plainTemperatureGraph->cellValue(0, 1), 26.0f);
        QCOMPARE(page->temperatureGraph->cellValue(0, 0, 0), 25.0f);
        QCOMPARE(page->temperatureGraph->cellValue(0, 0, 1), 30.0f);
        QVERIFY(!page->temperatureGraph->hasValue(0, 1, 1));
    }

    void temperatureView_data()
    {
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<QString>("external");
        QTest::addColumn<bool>("grouped");
        // One external reading is enough to switch the view, whether it belongs to the first cell
        // or the last.
        QTest::newRow("2.0.19_RC9 with external") << "2.0.19_RC9"
                                                  << "8200" << true;
        QTest::newRow("2.1.0 with external") << "2.1.0"
                                             << "0082" << true;
        // Both cells carry a reading here, yet RC8 lies below the firmware gate that RC9 passes,
        // so the plain view stays.
        QTest::newRow("2.0.19_RC8 with external") << "2.0.19_RC8"
                                                  << "8282" << false;
        // Both 00 and FF count as no sensor. Taken as readings they would be -100 and 155 degrees
        // and would wrongly switch the view.
        QTest::newRow("2.1.0 without external") << "2.1.0"
                                                << "00FF" << false;
    }

    // Internal and external temperatures side by side only when some cell has an external one
    // and the firmware reports them; the balancing section always shows its plain view.
    void temperatureView()
    {
        QFETCH(QString, firmware);
        QFETCH(QString, external);
        QFETCH(bool, grouped);
        makePage(firmware);
        // isVisible() is true only when all parents are shown too, so the page must be up and the
        // Cells tab current before the checks below.
        page->show();
        page->tabWidget->setCurrentIndex(1);
        CCellsGraph::setStringCount(1);
        CCellsGraph::setCellsInString(0, 2);
        QVERIFY(page->isModeShown(2));
        map->dispatch(QStringLiteral("BT4,0,0,2,") + external);
        // Modes 2 and 3 are the plain and grouped temperature views, and exactly one of them is
        // shown. Modes 4 and 5 are the same pair for balancing, which stays on 4 whatever the
        // temperatures do.
        QCOMPARE(page->isModeShown(3), grouped);
        QCOMPARE(page->isModeShown(2), !grouped);
        QCOMPARE(page->temperatureGraph->isVisible(), grouped);
        QCOMPARE(valueBeside(1, QStringLiteral("External Min:"))->isVisible(), grouped);
        QCOMPARE(valueBeside(1, QStringLiteral("Min:"))->isVisible(), !grouped);
        QVERIFY(page->isModeShown(4));
        QVERIFY(!page->isModeShown(5));
        QVERIFY(page->balancingGraph->isVisible());
        QVERIFY(!page->groupedBalancingGraph->isVisible());
        if (grouped) { // and back once no cell has an external temperature any more
            map->dispatch(QStringLiteral("BT4,0,0,2,00FF"));
            QVERIFY(page->isModeShown(2));
        }
    }

    void splitterRestored()
    {
        page->show();
        page->resize(800, 900);
        page->tabWidget->setCurrentIndex(1);
        // Lets the pending layout work run, so that the splitter has its real height before sizes
        // are set or read.
        QCoreApplication::processEvents();
        const QList<int> sizes{100, 500, 200};
        splitter()->setSizes(sizes);
        // setSizes() does not emit splitterMoved(), so the signal is raised by hand to make the
        // page store the sizes as after a user's drag.
        emit splitter()->splitterMoved(100, 1);
        // The splitter fits the requested sizes to the room it has, so the comparison uses what it
        // really took and not the list above.
        const QList<int> stored = splitter()->sizes();
        QVERIFY(!QSettings().value(QStringLiteral("GraphSplitterSize")).toByteArray().isEmpty());
        // A new page stands in for a restart of the program: the sizes can reach it only through
        // the settings.
        makePage(QStringLiteral("2.0.19_RC9"));
        page->show();
        page->resize(800, 900);
        page->tabWidget->setCurrentIndex(1);
        QCoreApplication::processEvents();
        const QList<int> restored = splitter()->sizes();
        QCOMPARE(restored.size(), stored.size());
        for (int i = 0; i < stored.size(); ++i) // the layout may round a little
            QVERIFY2(qAbs(restored.at(i) - stored.at(i)) < 40, qPrintable(QString::number(restored.at(i))));
    }

    // The cells queries run only while the Cells tab is really on screen.
    void cellsTimerOnlyInView()
    {
        page->show();
        // The timer needs two things at once: page 0 of the main dialog in front and tab 1
        // current. The steps below break each condition in turn, and also change the tab while the
        // page is hidden, which must not start the timer.
        page->slotCurrentPageChanged(0);
        page->tabWidget->setCurrentIndex(1);
        QVERIFY(page->cellsTimer->isActive());
        page->slotCurrentPageChanged(2); // another page of the main dialog
        QVERIFY(!page->cellsTimer->isActive());
        page->tabWidget->setCurrentIndex(0);
        page->tabWidget->setCurrentIndex(1); // a tab change on the hidden page
        QVERIFY(!page->cellsTimer->isActive());
        page->slotCurrentPageChanged(0);
        QVERIFY(page->cellsTimer->isActive());
        page->tabWidget->setCurrentIndex(2);
        QVERIFY(!page->cellsTimer->isActive());
    }

    void cellsTimerWhileDetached()
    {
        page->show();
        page->slotCurrentPageChanged(0);
        page->tabWidget->setCurrentIndex(1);
        detachCurrentTab();
        QVERIFY(!page->tabWidget->isTabDocked(1));
        QVERIFY(page->cellsTab->isWindow());
        // Once detached, the tab is a window of its own, so leaving the status page no longer
        // stops the queries. From here on only the state of that window counts: minimized or
        // hidden stops them, restored starts them again.
        page->slotCurrentPageChanged(3);
        QVERIFY(page->cellsTimer->isActive());
        page->cellsTab->showMinimized();
        QVERIFY(!page->cellsTimer->isActive());
        page->cellsTab->showNormal();
        QVERIFY(page->cellsTimer->isActive());
        page->cellsTab->hide();
        QVERIFY(!page->cellsTimer->isActive());
    }

    // The whole way: the panel's own cells cycle asks the simulated unit, and its per-cell
    // answers for a pack of three strings land in the graphs.
    void cellsAgainstTheSimulatedUnit()
    {
        // Drops the page that init() made, since the dialog below brings its own.
        page.reset();
        BmsSimConfig config;
        config.firmware = QStringLiteral("2.1.0");
        BmsSimulator unit(config);
        QVERIFY(unit.start());
        // The path exists only once the unit has started, and the variable must be set before the
        // dialog is constructed and looks for ports.
        qputenv("VOSK_EXTRA_PORTS", unit.slavePath().toLocal8Bit());
        {
            Torvane dialog;
            StatusPage* status = dialog.statusPage;
            QVERIFY(testsupport::waitWhileUnitMoves(unit, [&] { return status->linkUp; }));
            // The configuration page sets the cell topology from the unit's parameters: the
            // simulated unit reports three strings and 36 cells, its per-cell sentences carry
            // three strings of 12.
            QVERIFY(testsupport::waitWhileUnitMoves(unit, [&] { return dialog.configPage->parametersLoaded; }));
            QCOMPARE(CCellsGraph::stringCount(), 3);
            for (int s = 0; s < 3; ++s)
                QCOMPARE(CCellsGraph::cellsInString(s), 12);
            status->slotConfigParamUpdate(0x10, 1); // the shortest period, 500 ms
            status->slotCurrentPageChanged(0);
            status->tabWidget->setCurrentIndex(1);
            QVERIFY(status->cellsTimer->isActive());
            QTRY_VERIFY_WITH_TIMEOUT(unit.receivedCount(QStringLiteral("BT4,?")) > 0, 10000);
            // Waits for the last cell of the last string, so an answer for the first string alone
            // does not pass.
            QTRY_VERIFY_WITH_TIMEOUT(status->voltageGraph->cellValue(2, 11) > 3.0f, 5000);
            QVERIFY(status->voltageGraph->cellValue(0, 0) < 3.6f);
            QTRY_VERIFY_WITH_TIMEOUT(status->temperatureGraph->hasValue(1, 11, 1), 5000);
            QTRY_VERIFY(status->isModeShown(3)); // external temperatures on newer firmware
            // VOSK_SHOT=<file.png> saves a picture of the dialog showing the live Cells tab.
            if (!qEnvironmentVariableIsEmpty("VOSK_SHOT")) {
                QTest::qWait(1500);
                dialog.grab().save(qEnvironmentVariable("VOSK_SHOT"));
            }
            // The answer is queued before close(), which would otherwise stop at the question and
            // wait for a user.
            MessageBox::setNextAnswer(QMessageBox::Ok); // "Are you sure to exit application?"
            QVERIFY(dialog.close());
            // Waits for the selector to allow a selection again before the dialog is destroyed;
            // the unit is stopped only after that, outside the block.
            QTRY_VERIFY_WITH_TIMEOUT(CommunicatorSelector::instance().selectionAllowed.load(), 5000);
        }
        MessageBox::clearAnswers();
        unit.stop();
    }
};

VOSK_TEST_MAIN(TestCellsTab)
#include "tst_cellstab.moc"

/*
 * Sends "CG1" sentences through the CSntcMap to a StatusPage and reads the texts that appear in
 * its labels. Labels are found through the page's own bindings by field number, so the tests need
 * no access to named widgets. The remaining tests check where those labels sit in their grid and
 * which of them a firmware version hides.
 */
#include "TestSupport.h"
#include "link/Communicator.h"
#include "link/bind/CSntcMap.h"
#include "link/bind/Param.h"
#include "status/StatusPage.h"
#include "widgets/WidgetFold.h"
#include "widgets/myTabWidget.h"

#include <QGridLayout>
#include <QLabel>
#include <memory>

class TestCanDevicesTab : public QObject
{
    Q_OBJECT

    std::unique_ptr<CSntcMap> map;
    std::unique_ptr<Communicator> link;
    // Declared after map and link, whose raw pointers it receives, so that it is destroyed before
    // them.
    std::unique_ptr<StatusPage> page;

    // Finds the label bound to one field of "CG1". Field 0 is the current sensor; module n has its
    // state in field 2n and its cell count in 2n + 1, so module 32 uses 64 and 65. Returns null if
    // no such binding exists or its widget is not a QLabel.
    QLabel* label(int field) const
    {
        for (Param* p : page->bindings()) {
            if (p->sentenceName == QLatin1String("CG1") && p->fieldIndex == field)
                return qobject_cast<QLabel*>(p->widget);
        }
        return nullptr;
    }

    // A "CG1" sentence with the current sensor state and modules 1.. as (state, cells) pairs.
    static QString cg1(const QString& sensor, const QStringList& modules)
    {
        // The fixed 0 fills field 1, which puts module 1 at field 2. An empty module list leaves a
        // trailing comma, as in "CG1,3,0,".
        return QStringLiteral("CG1,") + sensor + QStringLiteral(",0,") + modules.join(QLatin1Char(','));
    }

private slots:
    void init()
    {
        map = std::make_unique<CSntcMap>();
        link = std::make_unique<Communicator>();
        // Set before the page is built, so the link has a version from the start.
        link->versionSentence = QStringLiteral("VR1,BMS2,0000ABCD,2.0.17");
        page = std::make_unique<StatusPage>(map.get(), link.get(), nullptr);
    }

    void cleanup()
    {
        page.reset();
        link.reset();
        map.reset();
    }

    void shownText_data()
    {
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("text");
        QTest::newRow("sensor unconfigured") << cg1("0", {}) << 0 << "Unconfigured";
        QTest::newRow("sensor not responding") << cg1("3", {}) << 0 << "Not responding";
        QTest::newRow("module 1 alarm") << cg1("1", {"4", "0C"}) << 2 << "Alarm";
        QTest::newRow("module 1 ok") << cg1("1", {"1", "0C"}) << 2 << "OK";
        QTest::newRow("module 2 cells response error")
            << cg1("1", {"1", "0C", "2", "8"}) << 4 << "Cells response error";
        QTest::newRow("unknown state shows the number") << cg1("1", {"9", "0C"}) << 2 << "9";
        // Cell counts arrive in hex and are shown in decimal: 0C becomes 12.
        QTest::newRow("12 cells") << cg1("1", {"1", "0C"}) << 3 << "12";
        QTest::newRow("no cells") << cg1("1", {"0", "0"}) << 3 << "None";
        QStringList all;
        for (int n = 1; n <= 32; ++n)
            all << QStringLiteral("1") << QString::number(n, 16);
        // Index 62 is the state of module 32, 2 × 31 in a list that starts at module 1. The two
        // fields before the list make it field 64 of the sentence.
        all[62] = QStringLiteral("4");
        QTest::newRow("module 32 alarm") << cg1("1", all) << 64 << "Alarm";
        QTest::newRow("module 32 cells") << cg1("1", all) << 65 << "32";
    }

    void shownText()
    {
        QFETCH(QString, sentence);
        QFETCH(int, field);
        map->dispatch(sentence);
        // label() can return null, so this stops the test before the text is read.
        QVERIFY(label(field));
        QTEST(label(field)->text(), "text");
    }

    // A short sentence touches only the modules it carries.
    void shortSentenceKeepsOtherModules()
    {
        map->dispatch(cg1("1", {"1", "0C", "4", "0A", "1", "8"}));
        // Only module 1 is sent again. Module 2 keeps its alarm in field 4 and module 3 its 8
        // cells in field 7.
        map->dispatch(cg1("1", {"3", "0C"}));
        QCOMPARE(label(2)->text(), QStringLiteral("Not responding"));
        QCOMPARE(label(4)->text(), QStringLiteral("Alarm"));
        QCOMPARE(label(7)->text(), QStringLiteral("8"));
    }

    void moduleLayout_data()
    {
        QTest::addColumn<int>("module");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        // The column is that of the state label. The row is (module − 1) % 16, so 16 gives 15 and
        // 17 starts again at 0.
        QTest::newRow("1: top left") << 1 << 0 << 1;
        QTest::newRow("16: last row, left half") << 16 << 15 << 1;
        QTest::newRow("17: first row, right half") << 17 << 0 << 6;
        QTest::newRow("32: last row, right half") << 32 << 15 << 6;
    }

    // Modules 1 to 16 fill the left half and 17 to 32 the right half, side by side.
    void moduleLayout()
    {
        QFETCH(int, module);
        QWidget* state = label(2 * module);
        auto* grid = qobject_cast<QGridLayout*>(state->parentWidget()->layout());
        QVERIFY(grid);
        int row = -1, column = -1, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(grid->indexOf(state), &row, &column, &rowSpan, &columnSpan);
        QTEST(row, "row");
        QTEST(column, "column");
        int countRow = -1, countColumn = -1;
        grid->getItemPosition(grid->indexOf(label(2 * module + 1)), &countRow, &countColumn, &rowSpan, &columnSpan);
        QCOMPARE(countRow, row);
        // A module takes its caption, then its state, then its cell count two columns further on:
        // columns 0, 1 and 3 on the left, 5, 6 and 8 on the right.
        QCOMPARE(countColumn, column + 2);
        auto* caption = qobject_cast<QLabel*>(grid->itemAtPosition(row, column - 1)->widget());
        QCOMPARE(caption->text(), QStringLiteral("Group Module %1:").arg(module));
    }

    void currentSensorGate_data()
    {
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<bool>("shown");
        QTest::newRow("1.9.9: too old") << "1.9.9" << false;
        QTest::newRow("2.0.0") << "2.0.0" << true;
        // The upper limit falls between this release candidate and the next case, RC1 of the same
        // version.
        QTest::newRow("2.0.18_RC0") << "2.0.18_RC0" << true;
        QTest::newRow("2.0.18_RC1_SpecialCase2: gone") << "2.0.18_RC1_SpecialCase2" << false;
        QTest::newRow("2.1.0: gone") << "2.1.0" << false;
    }

    // The current sensor row, and its whole section with it, exists only on older firmware;
    // the module rows are there on every firmware.
    void currentSensorGate()
    {
        QFETCH(QString, firmware);
        QFETCH(bool, shown);
        page->updateVersionVisibility(firmware);
        QWidget* tab = page->tabWidget->widget(3);
        QWidget* sensor = label(0);
        // The page is not shown in this test, so isVisible() would be false throughout;
        // isVisibleTo() tells whether the label would appear if the tab did.
        QCOMPARE(sensor->isVisibleTo(tab), shown);
        // Climbs from the label to the nearest enclosing fold, which is the section that has to
        // disappear together with the row.
        WidgetFold* fold = nullptr;
        for (QWidget* w = sensor; w && !fold; w = w->parentWidget())
            fold = qobject_cast<WidgetFold*>(w);
        QVERIFY(fold);
        QCOMPARE(fold->isVisibleTo(tab), shown);
        QVERIFY(label(64)->isVisibleTo(tab));
    }
};

VOSK_TEST_MAIN(TestCanDevicesTab)
#include "tst_candevicestab.moc"

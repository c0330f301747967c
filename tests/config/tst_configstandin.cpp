/*
 * Feeds CF2 replies straight into a ConfigPage built without a unit and checks what leaves the
 * page: the number of sigConfigParamUpdate signals, the string and cell layout in CCellsGraph, and
 * the pin functions it reports as assigned. Each test builds its own page, but the cell table is
 * static and outlives it, so it is reset before every row.
 */
#include "TestSupport.h"
#include "config/ConfigPage.h"
#include "link/bind/CSntcMap.h"
#include "status/CCellsGraph.h"

#include <QSignalSpy>

// The configuration page's parameter replies that other pages depend on: only the display
// periods, the flag word, the charger type and the broadcast identifier are announced.
class TestConfigStandIn : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this before each data row too; otherwise a row expecting 0 strings would still
    // see the 3 left by the first row.
    void init() { CCellsGraph::resetCellTable(); }

    void replies_data()
    {
        QTest::addColumn<QStringList>("sentences");
        QTest::addColumn<int>("updates");
        QTest::addColumn<int>("strings");
        QTest::addColumn<int>("cellsInFirst");
        // 0x24 is 36 cells in total, and 36 over 3 strings gives 12 each.
        QTest::newRow("strings and cells fill the table")
            << QStringList{"CF2,0013,03", "CF2,0100,0024"} << 0 << 3 << 12;
        QTest::newRow("a string count of 0 counts as 1") << QStringList{"CF2,0100,000C", "CF2,0013,00"} << 0 << 1 << 12;
        // 0x20 is 32; the table stays empty although 0x40 cells would divide evenly into 2 per
        // string.
        QTest::newRow("32 strings are refused") << QStringList{"CF2,0013,20", "CF2,0100,0040"} << 0 << 0 << 0;
        QTest::newRow("the string count alone leaves the table unknown") << QStringList{"CF2,0013,03"} << 0 << 0 << 0;
        QTest::newRow("the cell count alone leaves the table unknown") << QStringList{"CF2,0100,0024"} << 0 << 0 << 0;
        // Nine hex digits need more than 32 bits.
        QTest::newRow("a value wider than 32 bits is ignored") << QStringList{"CF2,0010,123456789"} << 0 << 0 << 0;
        QTest::newRow("non-hex and short replies are ignored")
            << QStringList{"CF2,0010,G1", "CF2,0010", "CF2,0010,05,00"} << 0 << 0 << 0;
        QTest::newRow("a short identifier is read as hexadecimal") << QStringList{"CF2,10,05"} << 1 << 0 << 0;
        QTest::newRow("parameters nobody needs raise nothing") << QStringList{"CF2,0200,05"} << 0 << 0 << 0;
        QTest::newRow("status parameters are announced with their raw value")
            << QStringList{"CF2,1600,00804200", "CF2,1E00,19B4FFFF"} << -1 << 0 << 0;
    }

    void replies()
    {
        QFETCH(QStringList, sentences);
        QFETCH(int, updates);
        QFETCH(int, strings);
        QFETCH(int, cellsInFirst);
        CSntcMap map;
        ConfigPage page(&map, nullptr, nullptr);
        QSignalSpy spy(&page, &ConfigPage::sigConfigParamUpdate);
        // -1: one announcement per record of each identifier (0x1600 has one per flag).
        if (updates < 0) {
            updates = 0;
            // An identifier without a group on the page adds nothing to the expected count.
            for (const QString& s : sentences)
                if (const ParamGroup* g = page.group(s.section(',', 1, 1).toInt(nullptr, 16)))
                    updates += g->params.size();
        }
        for (const QString& s : sentences)
            page.processSentence(s);
        QCOMPARE(spy.count(), updates);
        QCOMPARE(CCellsGraph::stringCount(), strings);
        QCOMPARE(CCellsGraph::cellsInString(0), cellsInFirst);
    }

    void pinMappingFeedsThePinRule()
    {
        CSntcMap map;
        ConfigPage page(&map, nullptr, nullptr);
        QVERIFY(!page.isPinFunctionAssigned(5));
        // 0x85 is the inversion bit 0x80 plus function 5.
        page.processSentence(QStringLiteral("CF2,0803,85"));
        QVERIFY(page.isPinFunctionAssigned(5));
    }
};

VOSK_TEST_MAIN(TestConfigStandIn)
#include "tst_configstandin.moc"

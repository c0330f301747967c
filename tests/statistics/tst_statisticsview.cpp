/*
 * Feeds record texts to a StatisticsView and compares the value and info columns of its model, and
 * the lines it offers for copying, with the expected texts. The firmware name and the unit mask in
 * record 0x32 change how later records are shown, so tests set them before adding the record under
 * test. The time zone is set once for the whole run, before a view exists. Further tests cover
 * malformed records, what clearing keeps, and column widths.
 */
#include "TestSupport.h"
#include "statistics/StatisticsView.h"

#include <QLocale>
#include <QStandardItemModel>
#include <ctime>

namespace {

// The texts a time field gives, built the way a user reads them: the unit's wall-clock time
// unchanged, whatever the machine's own time zone.
QString on(const QDate& date, const QString& time)
{
    // The date takes the short format of the machine's locale, so the expected text matches on
    // machines with other regional settings.
    return QLocale::system().toString(date, QLocale::ShortFormat) + QStringLiteral(" at ") + time;
}

} // namespace

class TestStatisticsView : public QObject
{
    Q_OBJECT

    QString firmware;

    // Column 0 holds the row's name, column 1 the value and column 2 the info text. A record's
    // index is its row, so 0A is found in row 10.
    QString value(const StatisticsView& view, int row) const
    {
        return view.itemModel()->data(view.itemModel()->index(row, 1)).toString();
    }
    QString info(const StatisticsView& view, int row) const
    {
        return view.itemModel()->data(view.itemModel()->index(row, 2)).toString();
    }

private slots:
    void initTestCase()
    {
        // A zone with summer time, so a shifted date or hour would show.
        qputenv("TZ", "Europe/Berlin");
        // The C library may have cached the earlier zone; this makes it read TZ again.
        tzset();
    }

    void records_data()
    {
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<QStringList>("before"); // records sent first (the unit mask)
        QTest::addColumn<QString>("record");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("info");
        const QString none = QStringLiteral("FFFFFFFF");
        // C8 is 200 hundredths of a volt on top of 2.00 V, hence 4.00 V. The cell field counts
        // from 0, so 3 is shown as cell 4, and a time of all F adds no date.
        QTest::newRow("cell voltage") << "2.0.21.2" << QStringList() << "0A,C8,3,FFFFFFFF" << 10 << "4.00 V"
                                      << "On cell# 4";
        // The same raw 200 reads 1.00 V lower on this firmware, so the firmware name must be known
        // when the record is formatted.
        QTest::newRow("cell voltage on SCiB firmware")
            << "2.0.21.2_SCiB" << QStringList() << "0A,C8,3,FFFFFFFF" << 10 << "3.00 V"
            << "On cell# 4";
        // Hexadecimal 50 is 80, shown as -20: the raw number is 100 above the temperature, which
        // lets it stay unsigned.
        QTest::newRow("temperature") << "2.0.21.2" << QStringList() << "0F,50,FFFFFFFF,FFFFFFFF" << 15 << "-20 \u00B0C"
                                     << "";
        // 3E8 is 1000 tenths of an ampere.
        QTest::newRow("current") << "2.0.21.2" << QStringList() << "08,3E8,FFFFFFFF,FFFFFFFF" << 8 << "100.0 A"
                                 << "";
        QTest::newRow("charge unscaled") << "2.0.21.2" << QStringList() << "00,1F4,FFFFFFFF,FFFFFFFF" << 0 << "500 Ah"
                                         << "";
        // With the mask set, one raw step stands for 10 Ah: 500 steps are 5000 Ah, shown as 5.00
        // kAh.
        QTest::newRow("charge scaled") << "2.0.21.2" << QStringList{"32,3F,FFFFFFFF,FFFFFFFF"}
                                       << "00,1F4,FFFFFFFF,FFFFFFFF" << 0 << "5.00 kAh"
                                       << "";
        QTest::newRow("time unscaled") << "2.0.21.2" << QStringList() << "04,E10,FFFFFFFF,FFFFFFFF" << 4 << "3600 s"
                                       << "";
        // A scaled step is 10 s: E10 is 3600 steps, or 36000 s, which makes 10.00 h.
        QTest::newRow("time scaled") << "2.0.21.2" << QStringList{"32,10,0,0"} << "04,E10,FFFFFFFF,FFFFFFFF" << 4
                                     << "10.00 h"
                                     << "";
        // 4D2 is 1234 steps of 10 Wh, 12340 Wh in all.
        QTest::newRow("energy kWh") << "2.0.21.2" << QStringList{"32,4,0,0"} << "02,4D2,FFFFFFFF,FFFFFFFF" << 2
                                    << "12.34 kWh"
                                    << "";
        // The later mask record replaces the 3F before it, and all F switches scaling off, where
        // taking its bits literally would switch it on.
        QTest::newRow("mask of all F counts as none")
            << "2.0.21.2" << QStringList{"32,3F,0,0", "32,FFFFFFFF,0,0"} << "00,1F4,FFFFFFFF,FFFFFFFF" << 0 << "500 Ah"
            << "";
        QTest::newRow("distance") << "2.0.21.2" << QStringList() << "06,64,FFFFFFFF,FFFFFFFF" << 6 << "100 pulses"
                                  << "";
        // No value is empty in every format, never 4294967295 read as a number.
        QTest::newRow("no value: current") << "2.0.21.2" << QStringList() << "08,FFFFFFFF,FFFFFFFF,FFFFFFFF" << 8 << ""
                                           << "";
        QTest::newRow("no value: charge") << "2.0.21.2" << QStringList() << "01,FFFFFFFF,FFFFFFFF,FFFFFFFF" << 1 << ""
                                          << "";
        QTest::newRow("no value: distance") << "2.0.21.2" << QStringList() << "06,FFFFFFFF,0,FFFFFFFF" << 6 << ""
                                            << "";
        QTest::newRow("value not hex") << "2.0.21.2" << QStringList() << "0D,12G4,FFFFFFFF,FFFFFFFF" << 13 << ""
                                       << "";
        // Counts come from the third field, not the second. All F there means nothing counted yet
        // and shows 0, while an empty field, in the next row, shows no value.
        QTest::newRow("count of all F is 0")
            << "2.0.21.2" << QStringList() << "13," + none + "," + none + "," + none << 19 << "0"
            << "";
        QTest::newRow("count empty") << "2.0.21.2" << QStringList() << "13,0,,FFFFFFFF" << 19 << ""
                                     << "";
        QTest::newRow("count ignores the value field") << "2.0.21.2" << QStringList() << "1D,zz,5,FFFFFFFF" << 29 << "5"
                                                       << "";
        // Times are seconds since the start of 2000, so 0 is a real time and must not be mistaken
        // for a missing one.
        QTest::newRow("last event at time 0") << "2.0.21.2" << QStringList() << "13,FFFFFFFF,2,00000000" << 19 << "2"
                                              << "Last event on " + on(QDate(2000, 1, 1), "00:00:00");
        QTest::newRow("power-up") << "2.0.21.2" << QStringList() << "12,0,9,00000000" << 18 << "9"
                                  << "Last power-up on " + on(QDate(2000, 1, 1), "00:00:00");
        QTest::newRow("no label, time 0") << "2.0.21.2" << QStringList() << "08,3E8,FFFFFFFF,00000000" << 8 << "100.0 A"
                                          << "On " + on(QDate(2000, 1, 1), "00:00:00");
        // FFFFFFFF means no time, which leaves FFFFFFFE as the latest that can be shown.
        QTest::newRow("latest time") << "2.0.21.2" << QStringList() << "08,3E8,FFFFFFFF,FFFFFFFE" << 8 << "100.0 A"
                                     << "On " + on(QDate(2136, 2, 7), "06:28:14");
        // 1B587720 is 458782496 s, or 5309 days and 84896 s after the start of 2000. Shifting it
        // by Berlin's two summer hours would move it to 01:34:56 on 16 July.
        QTest::newRow("summer date unshifted")
            << "2.0.21.2" << QStringList() << "08,3E8,FFFFFFFF,1B587720" << 8 << "100.0 A"
            << "On " + on(QDate(2014, 7, 15), "23:34:56");
        // A time needs exactly eight digits. These seven zeros, and the nine in the next row,
        // would otherwise pass for time 0.
        QTest::newRow("time of 7 digits") << "2.0.21.2" << QStringList() << "08,3E8,FFFFFFFF,0000000" << 8 << "100.0 A"
                                          << "";
        QTest::newRow("time of 9 digits")
            << "2.0.21.2" << QStringList() << "08,3E8,FFFFFFFF,000000000" << 8 << "100.0 A"
            << "";
        // A bad time also drops the cell number, though that field is valid; the voltage stays.
        QTest::newRow("time not hex empties the info")
            << "2.0.21.2" << QStringList() << "0A,C8,3,0000000G" << 10 << "4.00 V"
            << "";
        // Adding 1 to FFFFFFFE gives 4294967295; in signed 32-bit arithmetic it would come out as
        // -1.
        QTest::newRow("cell number beyond 32 bits")
            << "2.0.21.2" << QStringList() << "0B,0,FFFFFFFE,FFFFFFFF" << 11 << "2.00 V"
            << "On cell# 4294967295";
    }

    void records()
    {
        QFETCH(QString, firmware);
        QFETCH(QStringList, before);
        QFETCH(QString, record);
        QFETCH(int, row);
        QFETCH(QString, value);
        QFETCH(QString, info);
        // The view keeps its mask between records, so each row needs a new view.
        StatisticsView view;
        view.setFirmwareSource([firmware] { return firmware; });
        for (const QString& r : before)
            view.addRecord(r);
        view.addRecord(record);
        // The fetched locals hide the helper methods of the same name, hence "this->".
        QCOMPARE(this->value(view, row), value);
        QCOMPARE(this->info(view, row), info);
        // The space and line end are there even when a text is empty: a current without info
        // copies as "100.0 A \n", and a record without a value as " \n".
        QCOMPARE(view.copyLines().at(row), value + " " + info + "\n");
    }

    void ignoredRecords_data()
    {
        QTest::addColumn<QString>("record");
        // Hexadecimal 36 is 54, one past the last row.
        QTest::newRow("index 0x36") << "36,1,1,00000000";
        QTest::newRow("index -1") << "-1,1,1,00000000";
        QTest::newRow("index not hex") << "0X,1,1,00000000";
        QTest::newRow("three fields") << "08,3E8,FFFFFFFF";
        QTest::newRow("five fields") << "08,3E8,FFFFFFFF,00000000,1";
        QTest::newRow("empty") << "";
    }

    void ignoredRecords()
    {
        QFETCH(QString, record);
        StatisticsView view;
        // A valid record goes in first, so the test also shows that a refused one leaves earlier
        // values alone. The five-field text aims at this same row and would add a date if it were
        // accepted.
        view.addRecord(QStringLiteral("08,3E8,FFFFFFFF,FFFFFFFF"));
        const QStringList lines = view.copyLines();
        view.addRecord(record);
        QCOMPARE(view.copyLines(), lines);
        QCOMPARE(value(view, 8), QStringLiteral("100.0 A"));
        for (int row = 0; row < view.itemModel()->rowCount(); ++row) {
            if (row != 8)
                QVERIFY(value(view, row).isEmpty());
        }
    }

    void buildAndClear()
    {
        StatisticsView view;
        QCOMPARE(view.itemModel()->rowCount(), 54);
        QCOMPARE(view.rowName(0), QStringLiteral("Total discharge *"));
        QCOMPARE(view.rowName(46), QStringLiteral("High cell temperature\npower reduction count"));
        QCOMPARE(view.rowName(53), QStringLiteral("Pack under-voltage protection count"));
        // Row 50 is index 0x32, the unit mask, which steers the other rows and is hidden itself.
        for (int row = 0; row < 54; ++row)
            QCOMPARE(view.isRowHidden(row, QModelIndex()), row == 50);
        QVERIFY(!(view.itemModel()->item(3, 1)->flags() & (Qt::ItemIsSelectable | Qt::ItemIsEditable)));

        view.addRecord(QStringLiteral("32,3F,0,0"));
        view.addRecord(QStringLiteral("00,1F4,FFFFFFFF,FFFFFFFF"));
        view.setRowName(0, QStringLiteral("Renamed"));
        view.setRowHidden(5, QModelIndex(), true);
        // Clearing empties values and copy lines only; a new name, a hidden row and the mask must
        // all survive it.
        view.clearValues();
        QVERIFY(value(view, 0).isEmpty());
        QVERIFY(view.copyLines().at(0).isEmpty());
        QCOMPARE(view.rowName(0), QStringLiteral("Renamed"));
        QCOMPARE(view.itemModel()->item(0, 0)->text(), QStringLiteral("Renamed"));
        QVERIFY(view.isRowHidden(5, QModelIndex()));
        QCOMPARE(view.unitMask(), uint8_t(0x3F)); // the mask outlives clearing
    }

    // A value or name longer than its column widens the column rather than being cut short or
    // running into the next column's text; short ones leave the columns as built.
    void longTextsAreShownWhole()
    {
        StatisticsView view;
        // The view's own font is measured, since the widths compared below depend on it.
        const QFontMetrics metrics(view.font());
        const int gap = 10; // between a name and the value beside it
        QVERIFY(view.columnWidth(0) >= 210);
        for (int row = 0; row < 54; ++row) {
            // A name may span two lines, as row 46 does, so the widest single line decides, not
            // the length of the whole text.
            for (const QString& line : view.rowName(row).split(QLatin1Char('\n')))
                QVERIFY2(view.columnWidth(0) - metrics.horizontalAdvance(line) >= gap, qPrintable(line));
        }
        view.addRecord(QStringLiteral("0A,C8,3,FFFFFFFF"));
        QCOMPARE(view.columnWidth(1), 80);

        // FFFFFFFE is the largest number that still counts as a value, so it gives the longest
        // pulse text.
        view.addRecord(QStringLiteral("06,FFFFFFFE,0,FFFFFFFF"));
        QCOMPARE(value(view, 6), QStringLiteral("4294967294 pulses"));
        QVERIFY(view.columnWidth(1) > metrics.horizontalAdvance(value(view, 6)));

        const QString longName = QStringLiteral("Maximale Zellmodultemperaturdifferenz seit Inbetriebnahme");
        // The name column must also grow when a row is renamed after the view was built.
        view.setRowName(17, longName);
        QVERIFY(view.columnWidth(0) - metrics.horizontalAdvance(longName) >= gap);
    }
};

VOSK_TEST_MAIN(TestStatisticsView)
#include "tst_statisticsview.moc"

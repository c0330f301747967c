/*
 * Feeds event records as comma-separated text into MyEventsView and checks the item model and the
 * copy text that result. A record holds row, event code, data and time in hex, the time counting
 * seconds from the start of 2000 in UTC. Data-driven tests cover decoding and rejection, and the
 * others cover the time range and how rows are filled, overwritten and cleared. The expected copy
 * text is built with the helper gmt, so both sides depend on the system locale's day and month
 * names.
 */
#include "TestSupport.h"
#include "statistics/MyEventsView.h"

#include <QLocale>
#include <QStandardItemModel>
#include <ctime>

class TestMyEventsView : public QObject
{
    Q_OBJECT

    static QString cell(const MyEventsView& view, int row, int column)
    {
        return view.itemModel()->data(view.itemModel()->index(row, column)).toString();
    }

    // Builds the expected time text from its parts, for example "Sat Jan 1 00:00:00 2000 GMT" in
    // an English locale. The day of the month has no leading zero, and the argument must already
    // be in UTC because nothing is converted here.
    static QString gmt(const QDateTime& utc)
    {
        const QLocale l = QLocale::system();
        return l.dayName(utc.date().dayOfWeek(), QLocale::ShortFormat) + " " +
               l.monthName(utc.date().month(), QLocale::ShortFormat) + " " + QString::number(utc.date().day()) + " " +
               utc.toString("HH:mm:ss") + " " + QString::number(utc.date().year()) + " GMT";
    }

private slots:
    void initTestCase()
    {
        // Berlin is one or two hours ahead of UTC, so a conversion to local time by mistake would
        // shift the expected texts. On a machine running in UTC it would go unnoticed.
        qputenv("TZ", "Europe/Berlin");
        // Makes the C runtime take over the changed TZ value.
        tzset();
    }

    void records_data()
    {
        QTest::addColumn<QString>("record");
        QTest::addColumn<QString>("event");
        QTest::addColumn<QString>("info");
        // 1F4 is 500 in hex, and with bit 23 clear the value is in Wh.
        QTest::newRow("charger disconnected, Wh") << "0,17,1F4,0"
                                                  << "Charger disconnected"
                                                  << "Last charge energy 500 Wh";
        // Bit 23 (800000) switches the unit to kWh and the bits below it carry the amount: 80000C
        // gives C, which is 12.
        QTest::newRow("charger disconnected, kWh") << "0,17,80000C,0"
                                                   << "Charger disconnected"
                                                   << "Last charge energy 12 kWh";
        QTest::newRow("charger connected, kWh") << "0,16,80000C,0"
                                                << "Charger connected"
                                                << "Last discharge energy 12 kWh";
        QTest::newRow("kWh ignores bits 24 to 31") << "0,16,FF80000C,0"
                                                   << "Charger connected"
                                                   << "Last discharge energy 12 kWh";
        // All bits set means no data. Read as a number it would have bit 23 set and show a huge
        // kWh value.
        QTest::newRow("no data") << "0,17,FFFFFFFF,0"
                                 << "Charger disconnected"
                                 << "";
        QTest::newRow("empty data") << "0,17,,0"
                                    << "Charger disconnected"
                                    << "";
        // Unreadable data costs only the info text. A bad row, code or time rejects the whole
        // record, as ignored_data shows.
        QTest::newRow("data not hex") << "0,17,12X,0"
                                      << "Charger disconnected"
                                      << "";
        QTest::newRow("data on an event without info") << "0,1,1F4,0"
                                                       << "BMS Started"
                                                       << "";
        QTest::newRow("code 0 has no text") << "0,0,FFFFFFFF,0"
                                            << ""
                                            << "";
        QTest::newRow("last code") << "0,31,FFFFFFFF,0"
                                   << "Critically low pack voltage recovered"
                                   << "";
    }

    void records()
    {
        QFETCH(QString, record);
        QFETCH(QString, event);
        QFETCH(QString, info);
        MyEventsView view;
        view.addRecord(record);
        QCOMPARE(view.itemModel()->rowCount(), 1);
        QCOMPARE(cell(view, 0, 1), event);
        QCOMPARE(cell(view, 0, 2), info);
        // Time 0 is midnight UTC on 1 January 2000.
        const QDateTime start(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC);
        QCOMPARE(view.itemModel()->data(view.itemModel()->index(0, 0)).toDateTime(), start);
        QCOMPARE(view.copyText(), gmt(start) + ": " + event + "\t" + info + "\n");
    }

    void times()
    {
        MyEventsView view;
        // FFFFFFFE is 4294967294 seconds, beyond a signed 32-bit integer, so the time has to be
        // handled as unsigned or wider.
        view.addRecord(QStringLiteral("0,1,FFFFFFFF,FFFFFFFE"));
        // 1B587720 is 458782496 seconds: 5309 days and 84896 seconds, which is 23:34:56. Berlin
        // summer time would already show 01:34:56 on the next day.
        view.addRecord(QStringLiteral("1,1,FFFFFFFF,1B587720")); // a summer night
        const QDateTime last(QDate(2136, 2, 7), QTime(6, 28, 14), Qt::UTC);
        const QDateTime summer(QDate(2014, 7, 15), QTime(23, 34, 56), Qt::UTC);
        QCOMPARE(view.itemModel()->data(view.itemModel()->index(0, 0)).toDateTime(), last);
        QCOMPARE(view.itemModel()->data(view.itemModel()->index(1, 0)).toDateTime(), summer);
        QVERIFY(view.copyText().startsWith(gmt(last) + ": BMS Started\t\n"));
        QVERIFY(view.copyText().endsWith(gmt(summer) + ": BMS Started\t\n"));
        // Pins the helper itself to a literal, since the two checks above would pass if view and
        // helper shifted the time alike.
        QVERIFY(gmt(summer).contains(QLatin1String("23:34:56 2014 GMT")));
    }

    void ignored_data()
    {
        QTest::addColumn<QString>("record");
        QTest::newRow("one field") << "5";
        QTest::newRow("three fields") << "5,1,0";
        QTest::newRow("five fields") << "5,1,0,0,0";
        QTest::newRow("negative row") << "-1,1,0,0";
        QTest::newRow("row not hex") << "5Z,1,0,0";
        // One above 31, the highest code with a text.
        QTest::newRow("code 0x32") << "5,32,0,0";
        QTest::newRow("negative code") << "5,-1,0,0";
        QTest::newRow("time not hex") << "5,1,0,12345G";
        // 100000000 is 2 to the power of 32, the first value that no longer fits.
        QTest::newRow("time beyond 32 bits") << "5,1,0,100000000";
        // 2710 is 10000 in hex, one past the last accepted row 270F.
        QTest::newRow("row beyond any log") << "2710,1,0,0";
        // A row count of this number plus one would overflow a 32-bit int.
        QTest::newRow("row 7FFFFFFF") << "7FFFFFFF,1,0,0";
    }

    void ignored()
    {
        QFETCH(QString, record);
        MyEventsView view;
        // With one valid row present, a rejected record that still added a row, overwrote one or
        // cleared the view would be noticed.
        view.addRecord(QStringLiteral("0,1,FFFFFFFF,0"));
        const QString before = view.copyText();
        view.addRecord(record);
        QCOMPARE(view.itemModel()->rowCount(), 1);
        QCOMPARE(view.copyText(), before);
    }

    void rowsAndCopyLines()
    {
        MyEventsView view;
        // Row 5 into an empty view: rows 0 to 4 appear empty, the copy text is row 5's line.
        view.addRecord(QStringLiteral("5,2,FFFFFFFF,0"));
        QCOMPARE(view.itemModel()->rowCount(), 6);
        QVERIFY(cell(view, 3, 1).isEmpty());
        const QString line5 = view.copyText();
        QVERIFY(line5.endsWith(QLatin1String(": Lost communication to cells\t\n")));
        // The unit sends its log again from row 0: the lines of the rows after it stay.
        view.addRecord(QStringLiteral("0,1,FFFFFFFF,0"));
        // One entry per row, including the still empty rows 1 to 4.
        QCOMPARE(view.copyLines().size(), 6);
        QVERIFY(view.copyText().endsWith(line5));
        QVERIFY(view.copyText().startsWith(gmt(QDateTime(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC)) + ": BMS Started"));
        // The last row the view accepts.
        view.addRecord(QStringLiteral("270F,3,FFFFFFFF,0"));
        // 270F is row 9999, so the model grows to 10000 rows.
        QCOMPARE(view.itemModel()->rowCount(), 10000);
        // Changed texts apply to the rows written afterwards.
        view.setEventText(3, QStringLiteral("Renamed"));
        // Row 9999 was written before the rename and keeps the text it got then.
        QCOMPARE(cell(view, 9999, 1), QStringLiteral("Established communication to cells"));
        view.addRecord(QStringLiteral("1,3,FFFFFFFF,0"));
        QCOMPARE(cell(view, 1, 1), QStringLiteral("Renamed"));
        // An empty text clears the view.
        view.addRecord(QString());
        QCOMPARE(view.itemModel()->rowCount(), 0);
        QVERIFY(view.copyText().isEmpty());
    }
};

VOSK_TEST_MAIN(TestMyEventsView)
#include "tst_myeventsview.moc"

/*
 * Drives a StatisticsPage through connects, disconnects and version sentences, then reads back
 * which table rows are hidden and which names and event texts the two views give. A fresh map,
 * link and page are made before each test case, so rows hidden by one case do not reach the next.
 * The version travels in two ways: as versionSentence on the link, which the page consults, and as
 * the argument of slotReceivedVersionString(), which prompts the decision. A test therefore has to
 * set the link's sentence before it calls the slot.
 */
#include "TestSupport.h"
#include "link/Communicator.h"
#include "link/bind/CSntcMap.h"
#include "statistics/MyEventsView.h"
#include "statistics/StatisticsPage.h"
#include "statistics/StatisticsView.h"

#include <memory>

// The statistics page adapts its views to the unit of each connection, by hardware family
// and firmware.
class TestStatisticsWording : public QObject
{
    Q_OBJECT

    std::unique_ptr<CSntcMap> map;
    std::unique_ptr<Communicator> link;
    // The page is built on raw pointers to map and link, so it is declared last: members are
    // destroyed in reverse order and the page goes first.
    std::unique_ptr<StatisticsPage> page;

    // Which of the firmware-dependent row ranges are shown, as a short text.
    QString shown() const
    {
        // Sums up rows first to last, both included. With row 45 visible and row 46 hidden, any is
        // true and all is false, which gives "mixed"; no expected text contains that word, so a
        // half-switched range fails the comparison.
        auto range = [this](int first, int last) {
            bool any = false;
            bool all = true;
            for (int row = first; row <= last; ++row) {
                const bool hidden = page->statisticsView->isRowHidden(row, QModelIndex());
                any = any || !hidden;
                all = all && !hidden;
            }
            // all has to be tested before any, because any is true as well when the whole range is
            // visible.
            return all ? QStringLiteral("shown") : any ? QStringLiteral("mixed") : QStringLiteral("hidden");
        };
        // The label "ms" covers rows 40 to 44. Row 50 is in none of the ranges and is checked on
        // its own in byFamilyAndFirmware().
        return QStringLiteral("ms %1, 45-49 %2, 51-52 %3, 53 %4")
            .arg(range(40, 44), range(45, 49), range(51, 52), range(53, 53));
    }

    // Plays one new connection. The name hides QObject::connect within this class, so a signal
    // connection made here would need the qualified name.
    void connect(const QString& family, const QString& firmware)
    {
        // Set before the slot runs, since the page takes family and firmware from the link; BMS2
        // with 2.1.5 gives "VR1,BMS2,0000ABCD,2.1.5".
        link->versionSentence = QStringLiteral("VR1,%1,0000ABCD,%2").arg(family, firmware);
        page->connectionStateChanged(true);
        page->slotReceivedVersionString(link->versionSentence);
    }

private slots:
    void init()
    {
        map = std::make_unique<CSntcMap>();
        link = std::make_unique<Communicator>();
        page = std::make_unique<StatisticsPage>(map.get(), link.get());
    }

    void cleanup()
    {
        page.reset();
        link.reset();
        map.reset();
    }

    void byFamilyAndFirmware_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("firmware");
        // The complete text that shown() has to return, so a change to its format must be repeated
        // in these rows.
        QTest::addColumn<QString>("rows");
        QTest::addColumn<bool>("cellModules"); // rows 15-17, 23, 28 and events 12, 13, 20, 21
        QTest::newRow("2.0.18 BMS1") << "BMS1"
                                     << "2.0.18"
                                     << "ms hidden, 45-49 hidden, 51-52 hidden, 53 hidden" << false;
        QTest::newRow("2.0.18 BMS2 counts as family 1") << "BMS2"
                                                        << "2.0.18"
                                                        << "ms hidden, 45-49 hidden, 51-52 hidden, 53 hidden" << false;
        // A release candidate of 2.0.19 already has rows 45 to 49 and the cell module wording,
        // while rows 51 to 53 stay hidden.
        QTest::newRow("2.0.19_RC9") << "BMS2"
                                    << "2.0.19_RC9"
                                    << "ms hidden, 45-49 shown, 51-52 hidden, 53 hidden" << true;
        // 2.0.20 counts as older than 2.0.20_RC1, and the 2.1 line carries the 2.0 gates
        // 0.0.83 higher (the program's one availability test).
        QTest::newRow("2.0.20") << "BMS2"
                                << "2.0.20"
                                << "ms hidden, 45-49 shown, 51-52 hidden, 53 hidden" << true;
        QTest::newRow("2.0.21.2") << "BMS1"
                                  << "2.0.21.2"
                                  << "ms hidden, 45-49 shown, 51-52 shown, 53 shown" << true;
        QTest::newRow("2.1.0_RC1 BMS2") << "BMS2"
                                        << "2.1.0_RC1"
                                        << "ms hidden, 45-49 hidden, 51-52 hidden, 53 hidden" << false;
        QTest::newRow("2.1.0_RC12 BMS2") << "BMS2"
                                         << "2.1.0_RC12"
                                         << "ms hidden, 45-49 hidden, 51-52 hidden, 53 hidden" << false;
        // This case and the next differ only in the family: at 2.1.1 rows 40 to 44 show for BMS2
        // and stay hidden for BMS1.
        QTest::newRow("2.1.1 BMS2") << "BMS2"
                                    << "2.1.1"
                                    << "ms shown, 45-49 hidden, 51-52 hidden, 53 hidden" << false;
        QTest::newRow("2.1.1 BMS1") << "BMS1"
                                    << "2.1.1"
                                    << "ms hidden, 45-49 hidden, 51-52 hidden, 53 hidden" << false;
        QTest::newRow("2.1.5 BMS2") << "BMS2"
                                    << "2.1.5"
                                    << "ms shown, 45-49 shown, 51-52 shown, 53 shown" << true;
        QTest::newRow("2.1.5 BMS1") << "BMS1"
                                    << "2.1.5"
                                    << "ms hidden, 45-49 shown, 51-52 shown, 53 shown" << true;
    }

    void byFamilyAndFirmware()
    {
        QFETCH(QString, family);
        QFETCH(QString, firmware);
        QFETCH(QString, rows);
        QFETCH(bool, cellModules);
        // Start from the opposite era, so every row and text the wording sets is seen to change.
        connect(QStringLiteral("BMS2"), cellModules ? QStringLiteral("2.0.18") : QStringLiteral("2.1.5"));
        // The page decides once per connection, so without going down first the second connect()
        // would leave the rows of the opposite era in place.
        page->connectionStateChanged(false);
        connect(family, firmware);

        QCOMPARE(shown(), rows);
        QVERIFY(page->statisticsView->isRowHidden(50, QModelIndex()));
        StatisticsView* v = page->statisticsView;
        MyEventsView* e = page->eventsView;
        // Both lists are compared as a whole, so the order of the row and event numbers here must
        // match the order of the expected texts below.
        const QStringList names{v->rowName(15), v->rowName(16), v->rowName(17), v->rowName(23), v->rowName(28)};
        const QStringList events{e->eventText(12), e->eventText(13), e->eventText(20), e->eventText(21)};
        if (cellModules) {
            QCOMPARE(names,
                     (QStringList{"Min cell module temperature", "Max cell module temperature",
                                  "Max cell module temperature difference", "Cell module overheat protection count",
                                  "High cell module temperature\npower reduction count"}));
            QCOMPARE(events, (QStringList{"Cell module temperature critically high",
                                          "Critically high cell module temperature recovered",
                                          "Warning: High cell module temperature - reducing power",
                                          "Power reduction due to high cell module temperature recovered"}));
            // With the cell module wording, rows 47 and 48 carry the names that rows 15 and 16
            // have in the other era.
            QCOMPARE(v->rowName(47), QStringLiteral("Min Cell Temperature"));
            QCOMPARE(v->rowName(48), QStringLiteral("Max Cell Temperature"));
        } else {
            QCOMPARE(names, (QStringList{"Min Cell Temperature", "Max Cell Temperature", "Max Temperature Difference",
                                         "Overheat protection count", "High temperature power reduction count"}));
            QCOMPARE(events, (QStringList{"Cells temperature critically high", "Critical high temperature recovered",
                                          "Warning: High temperature - reducing power",
                                          "Power reduction due to high temperature recovered"}));
        }
    }

    // Decided once per connection, from the transport's own version sentence.
    void oncePerConnection()
    {
        connect(QStringLiteral("BMS2"), QStringLiteral("2.1.5"));
        QCOMPARE(shown(), QStringLiteral("ms shown, 45-49 shown, 51-52 shown, 53 shown"));
        QCOMPARE(page->hardwareFamily, uint8_t(2));

        // A different family and an older firmware arrive while the connection is still up; the
        // rows must not move.
        link->versionSentence = QStringLiteral("VR1,BMS1,0000ABCD,2.0.18");
        page->slotReceivedVersionString(link->versionSentence);
        QCOMPARE(shown(), QStringLiteral("ms shown, 45-49 shown, 51-52 shown, 53 shown"));

        page->connectionStateChanged(false);
        QCOMPARE(page->hardwareFamily, uint8_t(0));
        QVERIFY(!page->hardwareKnown);
        // Going down restores nothing.
        QCOMPARE(shown(), QStringLiteral("ms shown, 45-49 shown, 51-52 shown, 53 shown"));
        // The link still holds the BMS1 2.0.18 sentence that was ignored above; the new connection
        // is what makes it count.
        page->connectionStateChanged(true);
        page->slotReceivedVersionString(link->versionSentence);
        QCOMPARE(shown(), QStringLiteral("ms hidden, 45-49 hidden, 51-52 hidden, 53 hidden"));
    }

    void unknownFamilyWaitsForTheNext()
    {
        link->versionSentence = QStringLiteral("VR1,BMS3,0000ABCD,3.0.0");
        page->connectionStateChanged(true);
        page->slotReceivedVersionString(link->versionSentence);
        QVERIFY(!page->hardwareKnown);
        // No family has been accepted yet, so the rows are as the page was built, with all these
        // ranges visible.
        QCOMPARE(shown(), QStringLiteral("ms shown, 45-49 shown, 51-52 shown, 53 shown"));
        page->slotReceivedVersionString(QStringLiteral("XR1,BMS2,0000ABCD,2.0.18"));
        QVERIFY(!page->hardwareKnown);

        // The gates read the transport's version sentence, not the text that triggered them.
        link->versionSentence = QStringLiteral("VR1,BMS2,0000ABCD,2.0.18");
        page->slotReceivedVersionString(QStringLiteral("VR1,BMS2,0000ABCD,2.1.5"));
        // Had the argument's 2.1.5 been used, all the ranges would be shown; hidden rows prove
        // that the link's 2.0.18 decided.
        QCOMPARE(page->hardwareFamily, uint8_t(2));
        QCOMPARE(shown(), QStringLiteral("ms hidden, 45-49 hidden, 51-52 hidden, 53 hidden"));
    }
};

// The class is defined in a .cpp file, so the moc output for its Q_OBJECT is included below, after
// the definition it refers to.
VOSK_TEST_MAIN(TestStatisticsWording)
#include "tst_statisticswording.moc"

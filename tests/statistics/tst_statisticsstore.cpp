/*
 * Checks how statistics records are recognised, saved to a settings file, read back, and compared
 * with a unit's current records to plan an import. Records travel as text: parseRecord splits one
 * into kind and index, and a saved set stores the whole text as a settings key, so the set is
 * rebuilt by parsing keys. The planning tests build two complete sets with fullSet, alter one of
 * them, and expect exact lists of records to restore and indexes to clear. Tests that write files
 * share one temporary directory and use different file names in it.
 */
#include "TestSupport.h"
#include "statistics/StatisticsStore.h"

#include <QSettings>
#include <QTemporaryDir>

using namespace statstore;

namespace {

// Upper case is applied before the value goes in, so only the index digits change: index 10 gives
// "SS1,0A," and the value keeps its own case.
QString ss1(int index, const QString& value = QStringLiteral("00000001"))
{
    return QStringLiteral("SS1,%1,%2,00000000,FFFFFFFF").arg(index, 2, 16, QLatin1Char('0')).toUpper().arg(value);
}

// The last index is included, so fullSet(2) holds three records, 0 to 2. Indexes in "without"
// leave gaps, after which a record's position no longer equals its index. No SS2 records are
// added.
RecordSet fullSet(int last, const QString& value = QStringLiteral("00000001"), QList<int> without = {})
{
    RecordSet set;
    for (int i = 0; i <= last; ++i) {
        if (!without.contains(i))
            set.ss1.insert(i, ss1(i, value));
    }
    return set;
}

} // namespace

class TestStatisticsStore : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

private slots:
    void records_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("kind"); // 0: refused
        QTest::addColumn<int>("index");
        // The index field is hexadecimal: 0A is 10.
        QTest::newRow("SS1") << "SS1,0A,000000C8,00000003,FFFFFFFF" << 1 << 10;
        QTest::newRow("SS1 last of the widest range") << "SS1,35,0,0,0" << 1 << 0x35;
        QTest::newRow("SS1 beyond") << "SS1,36,0,0,0" << 0 << 0;
        QTest::newRow("SS2") << "SS2,07,1,2,3" << 2 << 7;
        QTest::newRow("SS2 beyond") << "SS2,08,1,2,3" << 0 << 0;
        QTest::newRow("three fields") << "SS1,0A,1,2" << 0 << 0;
        QTest::newRow("five fields") << "SS1,0A,1,2,3,4" << 0 << 0;
        QTest::newRow("not hex") << "SS1,0A,1G,2,3" << 0 << 0;
        QTest::newRow("empty field") << "SS1,0A,,2,3" << 0 << 0;
        QTest::newRow("negative index") << "SS1,-1,1,2,3" << 0 << 0;
        // Hexadecimal 100000000 is 4294967296, one more than an unsigned 32-bit field can hold.
        QTest::newRow("beyond 32 bits") << "SS1,0A,100000000,2,3" << 0 << 0;
        QTest::newRow("another name") << "SS3,0A,1,2,3" << 0 << 0;
        QTest::newRow("name with more") << "SS1X,0A,1,2,3" << 0 << 0;
    }

    void records()
    {
        QFETCH(QString, text);
        QFETCH(int, kind);
        QFETCH(int, index);
        int k = 0;
        int i = 0;
        QCOMPARE(parseRecord(text, &k, &i), kind != 0);
        // For refused text the out parameters are not compared, so callers must look at the return
        // value first.
        if (kind) {
            QCOMPARE(k, kind);
            QCOMPARE(i, index);
        }
    }

    void lastIndex_data()
    {
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<int>("last");
        QTest::newRow("2.0.21.2") << "2.0.21.2" << 0x35;
        QTest::newRow("2.1.5") << "2.1.5" << 0x35;
        // A release candidate suffix must not upset the version comparison: 2.0.20_RC1 gets 0x34
        // and 2.0.19_RC9 gets 0x31.
        QTest::newRow("2.0.20_RC1") << "2.0.20_RC1" << 0x34;
        QTest::newRow("2.0.19_RC9") << "2.0.19_RC9" << 0x31;
        QTest::newRow("2.0.18") << "2.0.18" << 0x27;
    }

    void lastIndex()
    {
        QFETCH(QString, firmware);
        QFETCH(int, last);
        QCOMPARE(lastSs1Index(firmware), last);
    }

    // A saved set is used only when every key is a whole record and each index appears once.
    void savedSets_data()
    {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<int>("problem");
        // The "language" key is no record, yet it is no bad key either: settings that belong to
        // others may share the file.
        QTest::newRow("whole") << QStringList{ss1(0), ss1(1), "SS2,00,1,2,3", "language"} << int(SavedProblem::None);
        QTest::newRow("bad key") << QStringList{ss1(0), "SS1,01,1,2"} << int(SavedProblem::BadKey);
        // The two texts differ in their value, so they are two distinct settings keys, although
        // both carry index 0.
        QTest::newRow("doubled index") << QStringList{ss1(0), ss1(0, "00000002")} << int(SavedProblem::DoubledIndex);
        QTest::newRow("marker without records") << QStringList{"language"} << int(SavedProblem::NoRecords);
        // SS2 records alone do not make a usable set; at least one SS1 record is needed.
        QTest::newRow("only SS2") << QStringList{"SS2,00,1,2,3"} << int(SavedProblem::NoRecords);
    }

    void savedSets()
    {
        QFETCH(QStringList, keys);
        QFETCH(int, problem);
        // One file per data row, named after its tag, keeps the keys of one row out of the next.
        QSettings store(dir.filePath(QString::fromLatin1(QTest::currentDataTag()) + ".ini"), QSettings::IniFormat);
        // The marker is present in every row, so the expected problem comes from the other keys
        // alone. The value 0 carries nothing; the record is the key itself.
        store.setValue(kMarkerKey, 0);
        for (const QString& key : keys)
            store.setValue(key, 0);
        RecordSet set;
        QString offending;
        QCOMPARE(int(readSaved(store, &set, &offending)), problem);
        if (problem == int(SavedProblem::None)) {
            QCOMPARE(set.ss1.size(), 2);
            QCOMPARE(set.ss2.size(), 1);
        }
    }

    void damagedFile()
    {
        const QString path = dir.filePath("damaged.ini");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // %2C is how the INI format escapes a comma in a key. The record line is whole, but the
        // section header without its closing bracket is a format error, and then nothing from the
        // file may be used.
        file.write("[General]\nStatistics=0\nSS1%2C00%2C1%2C2%2C3=0\n[broken\n");
        file.close();
        QSettings store(path, QSettings::IniFormat);
        RecordSet set;
        QCOMPARE(readSaved(store, &set, nullptr), SavedProblem::Unreadable);
    }

    void writeReplacesTheWholeExport()
    {
        QSettings store(dir.filePath("write.ini"), QSettings::IniFormat);
        store.setValue("language", "de");
        // Record 3 and the SS2 record are not in the new set, so they must be gone after the
        // write; merging would leave records of two exports side by side.
        store.setValue(ss1(3, "00000009"), 0);
        store.setValue("SS2,07,1,2,3", 0);
        RecordSet set = fullSet(2);
        writeExport(store, set, "1234ABCD", "2026-12-17T05:00:00Z");
        QStringList keys = store.allKeys();
        // Sorting makes the comparison independent of the order in which the store lists its keys;
        // upper case sorts before lower case, so "language" comes last.
        keys.sort();
        QCOMPARE(keys, (QStringList{"Exported Statistics Date", "Exported Statistics Serial", ss1(0), ss1(1), ss1(2),
                                    "Statistics", "language"}));
        removeExport(store);
        QCOMPARE(store.allKeys(), QStringList{"language"});
    }

    // The import compares by index, never by position in a list.
    void plans_data()
    {
        QTest::addColumn<int>("savedLast");
        QTest::addColumn<QList<int>>("savedWithout");
        QTest::addColumn<QList<int>>("currentDiffers");
        QTest::addColumn<int>("unitLast");
        QTest::addColumn<bool>("clearExtra");
        QTest::addColumn<QStringList>("restores");
        QTest::addColumn<QList<int>>("clears");
        QTest::newRow("equal sets, automatic leaves 0x12 and 0x1E alone")
            << 0x35 << QList<int>{} << QList<int>{} << 0x35 << true << QStringList() << QList<int>{};
        // The order of the restores counts: 0x32 must come before 3, although it is the higher
        // index.
        QTest::newRow("unit mask first") << 0x35 << QList<int>{} << QList<int>{3, 0x32} << 0x35 << false
                                         << QStringList{ss1(0x32), ss1(3)} << QList<int>{};
        // With 5 missing, saved record 6 sits at position 5. Pairing by position would compare it
        // with the unit's record 5 and shift all that follow.
        QTest::newRow("one key missing restores the right records")
            << 0x35 << QList<int>{5} << QList<int>{6} << 0x35 << false << QStringList{ss1(6)} << QList<int>{};
        // The saved set ends at 0x31 and the unit keeps records up to 0x35, so the four records
        // between are cleared.
        QTest::newRow("automatic clears what the saved set lacks, never 0x12 or 0x1E")
            << 0x31 << QList<int>{0x12, 0x1E} << QList<int>{} << 0x35 << true << QStringList()
            << QList<int>{0x32, 0x33, 0x34, 0x35};
        QTest::newRow("manual clears nothing")
            << 0x31 << QList<int>{} << QList<int>{} << 0x35 << false << QStringList() << QList<int>{};
        // Saved and current record 0x33 differ, but the unit's last index is 0x31, so no restore
        // is planned.
        QTest::newRow("records the unit does not keep stay out")
            << 0x35 << QList<int>{} << QList<int>{0x33} << 0x31 << false << QStringList() << QList<int>{};
    }

    void plans()
    {
        QFETCH(int, savedLast);
        QFETCH(QList<int>, savedWithout);
        QFETCH(QList<int>, currentDiffers);
        QFETCH(int, unitLast);
        QFETCH(bool, clearExtra);
        QFETCH(QStringList, restores);
        QFETCH(QList<int>, clears);
        const RecordSet saved = fullSet(savedLast, "00000001", savedWithout);
        RecordSet current = fullSet(unitLast);
        // Inserting under an index already present replaces that record, so its value 2 now
        // differs from the saved 1.
        for (int i : currentDiffers)
            current.ss1.insert(i, ss1(i, "00000002"));
        if (clearExtra) {
            current.ss1.remove(0x12); // an automatic read leaves these out
            current.ss1.remove(0x1E);
        }
        // Both flags follow clearExtra, so a row is either wholly automatic or wholly manual.
        const ImportPlan plan = planImport(saved, current, unitLast, clearExtra, clearExtra);
        QCOMPARE(plan.restores, restores);
        QCOMPARE(plan.clears, clears);
    }

    void sentences()
    {
        // Only the name changes, from SS to SR; the fields must pass through untouched, with no
        // padding added, as the short SS2 record shows.
        QCOMPARE(restoreSentence("SS1,0A,000000C8,00000003,FFFFFFFF"),
                 QStringLiteral("SR1,0A,000000C8,00000003,FFFFFFFF"));
        QCOMPARE(restoreSentence("SS2,07,1,2,3"), QStringLiteral("SR2,07,1,2,3"));
        QCOMPARE(clearSentenceHead(0x2D), QStringLiteral("SR1,2D,"));
    }
};

VOSK_TEST_MAIN(TestStatisticsStore)
#include "tst_statisticsstore.moc"

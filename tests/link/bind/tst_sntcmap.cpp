/*
 * Checks how CSntcMap takes a comma-separated sentence apart and passes it to the params bound to
 * its name. Each test binds recording params to a new map. The recorders of one test write to the
 * same journal, so a single list shows who was called, with what and in which order. The name test
 * instead reads back the names the map knows.
 */
#include "TestSupport.h"
#include "link/bind/CSntcMap.h"
#include "link/bind/Param.h"

namespace {

// Records every update call it receives into a shared journal.
class RecordingParam : public Param
{
public:
    // The journal is borrowed, so it must outlive the recorder; the tests declare it first.
    RecordingParam(QString id, QStringList* journal) : id(std::move(id)), journal(journal) {}
    void update(const QString& name, int index, const QString& field, const QStringList& list) override
    {
        // The field and the list are filled in by the last arg call, so a percent sign in them is
        // not taken for a placeholder. The list is joined with semicolons to tell it from a
        // whole-sentence field, which contains commas.
        journal->append(
            QStringLiteral("%1|%2|%3|%4|%5").arg(id, name).arg(index).arg(field, list.join(QLatin1Char(';'))));
    }
    QString id;
    QStringList* journal;
};

} // namespace

class TestSntcMap : public QObject
{
    Q_OBJECT

private slots:
    void dispatch_data()
    {
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<QStringList>("calls");
        // Registered in init order: whole(ABC,-1), f0(ABC,0), f2(ABC,2), f2b(ABC,2), st1(ST1,1)
        QTest::newRow("name only") << "ABC" << QStringList{"whole|ABC|-1||ABC", "f0|ABC|0||ABC"};
        // Same journal as for the bare name: the list must not gain an empty item, which would
        // print as "ABC;".
        QTest::newRow("trailing comma gives one empty field")
            << "ABC," << QStringList{"whole|ABC|-1||ABC", "f0|ABC|0||ABC"};
        QTest::newRow("whole first, then fields in order, same index in registration order")
            << "ABC,01,02,03"
            << QStringList{"whole|ABC|-1|01,02,03|ABC;01;02;03", "f0|ABC|0|01|ABC;01;02;03", "f2|ABC|2|03|ABC;01;02;03",
                           "f2b|ABC|2|03|ABC;01;02;03"};
        // Index 2 needs a third field, so f2 and f2b stay silent.
        QTest::newRow("missing field not delivered")
            << "ABC,01" << QStringList{"whole|ABC|-1|01|ABC;01", "f0|ABC|0|01|ABC;01"};
        // Indexes count from 0 after the name: 01 is 0, the empty field is 1 and FF is 2.
        QTest::newRow("empty middle field still delivered") << "ST1,01,,FF" << QStringList{"st1|ST1|1||ST1;01;;FF"};
        QTest::newRow("other letter case ignored") << "abc,01" << QStringList{};
        QTest::newRow("longer name ignored") << "ABC1,01" << QStringList{};
        QTest::newRow("unknown name ignored") << "XYZ,01" << QStringList{};
        QTest::newRow("empty sentence ignored") << "" << QStringList{};
        QTest::newRow("many fields past the bound ones")
            << "ABC,1,2,3,4,5,6,7,8,9"
            << QStringList{"whole|ABC|-1|1,2,3,4,5,6,7,8,9|ABC;1;2;3;4;5;6;7;8;9", "f0|ABC|0|1|ABC;1;2;3;4;5;6;7;8;9",
                           "f2|ABC|2|3|ABC;1;2;3;4;5;6;7;8;9", "f2b|ABC|2|3|ABC;1;2;3;4;5;6;7;8;9"};
    }

    void dispatch()
    {
        QFETCH(QString, sentence);
        QFETCH(QStringList, calls);
        QStringList journal;
        RecordingParam f2("f2", &journal), f0("f0", &journal), whole("whole", &journal), f2b("f2b", &journal),
            st1("st1", &journal);
        CSntcMap map;
        // Index 2 is added before 0 and -1, so the expected order can't come from registration
        // alone. Only f2 and f2b, which share an index, depend on it.
        map.addParam("ABC", 2, &f2);
        map.addParam("ABC", 0, &f0);
        map.addParam("ABC", -1, &whole);
        map.addParam("ABC", 2, &f2b);
        map.addParam("ST1", 1, &st1);
        map.dispatch(sentence);
        QCOMPARE(journal, calls);
    }

    void bindingRegisteredTwiceIsUpdatedTwice()
    {
        QStringList journal;
        RecordingParam p("p", &journal);
        CSntcMap map;
        map.addParam("BV2", 1, &p);
        map.addParam("BV2", 1, &p);
        map.dispatch("BV2,00,11");
        // The map does not merge equal bindings.
        QCOMPARE(journal.size(), 2);
    }

    void namesAreTheRegisteredOnes()
    {
        QStringList journal;
        RecordingParam p("p", &journal);
        CSntcMap map;
        QVERIFY(map.sentenceNames().isEmpty());
        map.addParam("BV2", 0, &p);
        map.addParam("DB1", -1, &p);
        map.addParam("BV2", 3, &p);
        QStringList names = map.sentenceNames();
        // Sorted because the test does not depend on the order of the names. BV2 is bound twice
        // but must be listed once.
        names.sort();
        QCOMPARE(names, (QStringList{"BV2", "DB1"}));
    }
};

VOSK_TEST_MAIN(TestSntcMap)
#include "tst_sntcmap.moc"

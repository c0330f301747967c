#include "TestSupport.h"
#include "link/QueryLedger.h"

#include <QtTest>

// What the link's record of its queries tells a wait about the queries ahead of it: the
// unit's answers to them (first and second takes), how many are still open, how late the
// unit answered them. Driven by scripts on a test clock.
class TestQueryLedger : public QObject
{
    Q_OBJECT

    qint64 clockMs = 0;

    // Steps, separated by spaces:
    //   ?NAME  a query of NAME goes out
    //   NAME   the unit sends a sentence of NAME
    //   +N     N ms pass
    //   |      the mark: what the wait asks about is every query before this point
    quint64 play(QueryLedger& ledger, const QString& script)
    {
        quint64 mark = 0;
        bool marked = false;
        for (const QString& step : script.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (step.startsWith(QLatin1Char('?')))
                ledger.noteQuery(step.mid(1));
            else if (step.startsWith(QLatin1Char('+')))
                clockMs += step.mid(1).toInt();
            else if (step == QLatin1String("|")) {
                mark = ledger.mark();
                marked = true;
            } else
                ledger.noteSentence(step);
        }
        return marked ? mark : ledger.mark();
    }

private slots:
    void init() { clockMs = 0; }

    void aheadOfAWait_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<int>("open");        // queries before the mark still open
        QTest::addColumn<int>("sinceAny");    // ms since a sentence took one of them, -1: never
        QTest::addColumn<int>("sinceFirst");  // the same, first takes only
        QTest::addColumn<int>("longestWait"); // the longest in-order wait among them

        QTest::newRow("answers in order, 400 ms each")
            << "?VR1 ?VR1 ?PW1 | ?CF2 +400 VR1 +400 VR1 +400 PW1 +100" << 0 << 100 << 100 << 1200;
        QTest::newRow("a query after the mark is not ahead")
            << "?VR1 | ?VR1 +400 VR1 +400 VR1 +100" << 0 << 500 << 500 << 400;
        QTest::newRow("nothing answered yet") << "?VR1 ?PW1 | ?CF2 +300" << 2 << -1 << -1 << 0;
        QTest::newRow("a name never answered stays open") << "?BT4 ?RS2 | ?CF2 +400 RS2 +50" << 1 << 50 << 50 << 0;
        // A broadcast of CS1 takes its query while BV1 is open: the unit's own answer of CS1,
        // when it comes, takes the query once more; a third sentence of it does not.
        QTest::newRow("a broadcast ahead of the answer: the answer counts too")
            << "?BV1 ?CS1 | ?CF2 +100 CS1 +300 BV1 +400 CS1 +100" << 0 << 100 << 500 << 400;
        QTest::newRow("... once") << "?BV1 ?CS1 | ?CF2 +100 CS1 +300 BV1 +400 CS1 +100 CS1 +100" << 0 << 200 << 600
                                  << 400;
        QTest::newRow("a name taken in order is not taken again")
            << "?CS1 | ?CF2 +100 CS1 +300 CS1 +100" << 0 << 400 << 400 << 100;
        // Of two queries of a name taken out of order, only the later may be taken again.
        QTest::newRow("only the latest early take of a name waits for its answer")
            << "?BV1 ?CS1 ?CS1 | +100 CS1 +10 CS1 +100 BV1 +100 CS1 +100 CS1 +100" << 0 << 200 << 300 << 210;
        QTest::newRow("a sentence before its query took nothing") << "VR1 ?VR1 | +500" << 1 << -1 << -1 << 0;
        // An answer lost on the line: the next answer of the name takes the older query.
        QTest::newRow("a lost answer leaves one query of the name open")
            << "?RS2 +1000 ?RS2 | +100 RS2 +10" << 1 << 10 << 10 << 1100;
        QTest::newRow("queries older than the ledger keeps are gone")
            << "?BT4 +31000 ?VR1 | +100 VR1" << 0 << 0 << 0 << 100;
    }

    void aheadOfAWait()
    {
        QFETCH(QString, script);
        QueryLedger ledger;
        ledger.setClock([this] { return clockMs; });
        const quint64 mark = play(ledger, script);
        QTEST(ledger.openUpTo(mark), "open");
        QTEST(int(ledger.sinceAnswerUpTo(mark)), "sinceAny");
        QTEST(int(ledger.sinceAnswerUpTo(mark, QueryLedger::Takes::First)), "sinceFirst");
        QTEST(int(ledger.longestWaitUpTo(mark, clockMs + 1)), "longestWait");
    }

    // A long link keeps a bounded record: a unit that never answers most of what it is
    // asked, for hours, leaves the ledger no longer than its capacity, and answers still
    // take the queries they answer.
    void boundedOnALongLink()
    {
        QueryLedger ledger;
        ledger.setClock([this] { return clockMs; });
        for (int i = 0; i < 20 * QueryLedger::kCapacity; ++i) {
            ledger.noteQuery(QStringLiteral("BT4"));
            ledger.noteQuery(QStringLiteral("VR1"));
            ledger.noteSentence(QStringLiteral("VR1"));
            clockMs += 1;
        }
        const quint64 mark = ledger.mark();
        QCOMPARE(ledger.openUpTo(mark), QueryLedger::kCapacity / 2);
        ledger.noteQuery(QStringLiteral("PW1"));
        clockMs += 400;
        ledger.noteSentence(QStringLiteral("PW1"));
        QCOMPARE(ledger.sinceAnswerUpTo(ledger.mark()), qint64(0));
        ledger.clear();
        QCOMPARE(ledger.openUpTo(ledger.mark()), 0);
        QCOMPARE(ledger.sinceAnswerUpTo(ledger.mark()), qint64(-1));
    }

    // The mark counts on across clear(): a wait that took one before a new link asks about
    // queries of the old link, of which none are left.
    void marksOutliveAClear()
    {
        QueryLedger ledger;
        ledger.setClock([this] { return clockMs; });
        ledger.noteQuery(QStringLiteral("VR1"));
        const quint64 old = ledger.mark();
        ledger.clear();
        ledger.noteQuery(QStringLiteral("VR1"));
        QVERIFY(ledger.mark() > old);
        ledger.noteSentence(QStringLiteral("VR1"));
        QCOMPARE(ledger.sinceAnswerUpTo(old), qint64(-1));
        QCOMPARE(ledger.openUpTo(old), 0);
    }
};

VOSK_TEST_MAIN(TestQueryLedger)
#include "tst_queryledger.moc"

/*
 * Checks buildRangeRegExp() from three sides: the exact pattern text, the verdicts a
 * QRegExpValidator gives on typed input, and brute-force matching of values in and around many
 * ranges. One overload writes into a QRegExp and the other returns the text, and both must agree.
 * Limits with decimals behave as whole numbers of the smallest step, with a point or comma put
 * back before the decimals. Limits that cannot be used leave an existing pattern untouched and
 * yield an empty string.
 */
#include "TestSupport.h"

#include "widgets/RangeRegExp.h"

#include <QRandomGenerator>
#include <QRegExpValidator>

class TestRangeRegExp : public QObject
{
    Q_OBJECT

private slots:
    void patternText_data()
    {
        QTest::addColumn<double>("lower");
        QTest::addColumn<double>("upper");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("pattern");
        const QString sep = "(\\.|\\,)";
        // The range is cut into blocks that fix the leading digits and let the last ones run: 0-9,
        // 10-99, 100-199, 200-249 and 250-255.
        QTest::newRow("0..255") << 0.0 << 255.0 << 0 << "[0-9]|[1-9][0-9]|1[0-9][0-9]|2[0-4][0-9]|25[0-5]";
        QTest::newRow("swapped") << 255.0 << 0.0 << 0 << "[0-9]|[1-9][0-9]|1[0-9][0-9]|2[0-4][0-9]|25[0-5]";
        QTest::newRow("0..99") << 0.0 << 99.0 << 0 << "[0-9]|[1-9][0-9]";
        QTest::newRow("19..25") << 19.0 << 25.0 << 0 << "19|2[0-5]";
        QTest::newRow("5..5") << 5.0 << 5.0 << 0 << "5";
        // With one decimal the limits become 15 and 45, which split into 15-19, 20-39 and 40-45;
        // the separator then goes before the last digit.
        QTest::newRow("1.5..4.5") << 1.5 << 4.5 << 1 << "1" + sep + "[5-9]|[2-3]" + sep + "[0-9]|4" + sep + "[0-5]";
        QTest::newRow("0.05..0.09") << 0.05 << 0.09 << 2 << "0" + sep + "0[5-9]";
        // 3.55 has no exact binary form, yet the scaled limit has to come out as 355, which gives
        // 100-299, 300-349 and 350-355.
        QTest::newRow("3.55 rounds to 355")
            << 1.0 << 3.55 << 2 << "[1-2]" + sep + "[0-9][0-9]|3" + sep + "[0-4][0-9]|3" + sep + "5[0-5]";
        // 0x100 has a low byte of 0, so this builds the pattern for zero decimals.
        QTest::newRow("only the low byte of decimals") << 0.0 << 9.0 << 0x100 << "[0-9]";
    }

    void patternText()
    {
        QFETCH(double, lower);
        QFETCH(double, upper);
        QFETCH(int, decimals);
        QFETCH(QString, pattern);
        QRegExp rx;
        buildRangeRegExp(rx, lower, upper, decimals);
        QCOMPARE(rx.pattern(), pattern);
        QCOMPARE(buildRangeRegExp(lower, upper, decimals), pattern);
    }

    // What the user may type, judged the way the configuration page's line edits judge it.
    void validatorVerdicts_data()
    {
        QTest::addColumn<double>("lower");
        QTest::addColumn<double>("upper");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("input");
        QTest::addColumn<int>("state");
        // Intermediate means that more typing can still complete the input, Invalid that no
        // continuation can, so a line edit refuses the keystroke.
        const int ok = QValidator::Acceptable, partial = QValidator::Intermediate, bad = QValidator::Invalid;
        QTest::newRow("4,5 comma") << 1.5 << 4.5 << 1 << "4,5" << ok;
        QTest::newRow("1.5 point") << 1.5 << 4.5 << 1 << "1.5" << ok;
        QTest::newRow("4.6 above") << 1.5 << 4.5 << 1 << "4.6" << bad;
        QTest::newRow("1.4 below") << 1.5 << 4.5 << 1 << "1.4" << bad;
        QTest::newRow("1,45 too many decimals") << 1.5 << 4.5 << 1 << "1,45" << bad;
        // "12" can still grow into "12.0", but the decimal is mandatory, so it is not yet
        // Acceptable.
        QTest::newRow("12 needs its decimal") << 0.0 << 25.5 << 1 << "12" << partial;
        QTest::newRow("12.0") << 0.0 << 25.5 << 1 << "12.0" << ok;
        QTest::newRow("12,0") << 0.0 << 25.5 << 1 << "12,0" << ok;
        QTest::newRow("25,5 top") << 0.0 << 25.5 << 1 << "25,5" << ok;
        QTest::newRow("25.6") << 0.0 << 25.5 << 1 << "25.6" << bad;
        QTest::newRow("semicolon is no separator") << 0.0 << 25.5 << 1 << "12;0" << bad;
        QTest::newRow("100 above 99") << 0.0 << 99.0 << 0 << "100" << bad;
        QTest::newRow("99") << 0.0 << 99.0 << 0 << "99" << ok;
        QTest::newRow("0.07 point") << 0.05 << 0.09 << 2 << "0.07" << ok;
        QTest::newRow("0,07 comma") << 0.05 << 0.09 << 2 << "0,07" << ok;
        QTest::newRow("0.04") << 0.05 << 0.09 << 2 << "0.04" << bad;
        QTest::newRow("minus sign") << 0.0 << 255.0 << 0 << "-1" << bad;
        QTest::newRow("letters") << 0.0 << 255.0 << 0 << "1a" << bad;
    }

    void validatorVerdicts()
    {
        QFETCH(double, lower);
        QFETCH(double, upper);
        QFETCH(int, decimals);
        QFETCH(QString, input);
        QFETCH(int, state);
        QRegExp rx;
        buildRangeRegExp(rx, lower, upper, decimals);
        QRegExpValidator validator(rx);
        int pos = 0;
        QCOMPARE(int(validator.validate(input, pos)), state);
    }

    // Every whole number of a range is accepted and nothing next to it, over many ranges:
    // this is what catches a block split that overlaps or leaves a gap.
    void acceptsExactlyTheRange()
    {
        // The fixed seed gives the same ranges on every run, so a failure can be repeated.
        QRandomGenerator rng(4711);
        QVector<QPair<int, int>> ranges = {{0, 0},     {0, 9},     {1, 10},     {9, 10},   {5, 100},   {11, 200},
                                           {150, 160}, {99, 1000}, {123, 4567}, {0, 9999}, {999, 1001}};
        for (int i = 0; i < 150; ++i) {
            const int a = rng.bounded(3000);
            const int b = a + rng.bounded(3000);
            ranges.append({a, b});
        }
        for (const auto& r : ranges) {
            QRegExp rx;
            buildRangeRegExp(rx, r.first, r.second, 0);
            // The probe runs 120 past both ends but stops at 0, since the pattern covers no
            // negative numbers; for 150..160 it tries 30 to 280.
            const int from = std::max(0, r.first - 120);
            for (int v = from; v <= r.second + 120; ++v) {
                const bool inRange = v >= r.first && v <= r.second;
                // exactMatch() needs the whole string to match, which is why the pattern works
                // without anchors.
                if (rx.exactMatch(QString::number(v)) != inRange)
                    QFAIL(qPrintable(QString("range %1..%2, value %3, pattern %4")
                                         .arg(r.first)
                                         .arg(r.second)
                                         .arg(v)
                                         .arg(rx.pattern())));
            }
        }
    }

    void decimalsAcceptEveryStepOfTheRange()
    {
        QRegExp rx;
        buildRangeRegExp(rx, 0.25, 13.07, 2);
        // v counts hundredths, with a comma for odd and a point for even values, so 7 becomes
        // "0,07" and 1306 becomes "13.06".
        for (int v = 0; v <= 1400; ++v) {
            const QString text =
                QString::number(v / 100) + (v % 2 ? "," : ".") + QString::number(v % 100).rightJustified(2, '0');
            QCOMPARE(rx.exactMatch(text), v >= 25 && v <= 1307);
        }
    }

    void unusableLimitsLeaveThePatternAlone_data()
    {
        QTest::addColumn<double>("lower");
        QTest::addColumn<double>("upper");
        QTest::addColumn<int>("decimals");
        QTest::newRow("negative lower") << -1.0 << 10.0 << 0;
        QTest::newRow("negative upper swapped") << 10.0 << -0.5 << 1;
        QTest::newRow("not a number") << 0.0 << qQNaN() << 0;
        QTest::newRow("too large to write out") << 0.0 << 1e30 << 0;
        // 200 fits in one byte, so it is not cut down as 0x100 is, and 10 scaled by 10 to the
        // power 200 exceeds every integer type.
        QTest::newRow("decimals overflow the scale") << 0.0 << 10.0 << 200;
    }

    void unusableLimitsLeaveThePatternAlone()
    {
        QFETCH(double, lower);
        QFETCH(double, upper);
        QFETCH(int, decimals);
        // The marker text shows that unusable limits are refused before the expression is touched.
        QRegExp rx("keep");
        buildRangeRegExp(rx, lower, upper, decimals);
        QCOMPARE(rx.pattern(), QString("keep"));
        QVERIFY(buildRangeRegExp(lower, upper, decimals).isEmpty());
    }
};

VOSK_TEST_MAIN(TestRangeRegExp)
#include "tst_rangeregexp.moc"

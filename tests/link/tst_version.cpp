/*
 * Pins the expected results of two functions by table: versionToNumber, which turns a firmware
 * text into one sortable integer, and isVersionUnsupported, which tests a firmware against a
 * minimum and a maximum gate. Qt Test pairs a slot with the slot of the same name plus _data, runs
 * the latter first to build the rows, then calls the test once per row. The second table relies on
 * the numbers fixed by the first, and its later groups cover cases where plain numeric comparison
 * would give a different answer. Rows share no state, so their order does not matter.
 */
#include "TestSupport.h"
#include "link/FirmwareVersion.h"

// The version numbers and the availability test decide what every page shows on a given
// firmware, including the irregular test and customer builds; every case here is a firmware
// text or gate that the pages or the units really carry.
class TestVersion : public QObject
{
    Q_OBJECT

private slots:
    void number_data()
    {
        // Values streamed into a row must follow the order and types of these columns. The u
        // suffix on the literals matters, because a plain int would not match a uint column.
        QTest::addColumn<QString>("text");
        QTest::addColumn<uint>("number");
        // Zero stands for a text without at least three dotted fields. It sorts below real
        // releases, so the gate test has to tell empty and malformed texts apart by other means
        // than their number.
        QTest::newRow("empty") << "" << 0u;
        QTest::newRow("two fields") << "2.0" << 0u;
        QTest::newRow("bootloader") << "boot" << 0u;
        QTest::newRow("LED test firmware") << "LED_TEST" << 0u;
        QTest::newRow("misreported test build, two dots") << "2.0_16_RC6_Test3" << 0u;
        // The expected values follow major * 1,000,000 + minor * 10,000 + third field * 100 + a
        // last part, which is 0 for a bare release. Here that is 2 * 1,000,000 = 2,000,000.
        QTest::newRow("release") << "2.0.0" << 2000000u;
        // 2,000,000 + 19 * 100 + 9 = 2,001,909. A bare 2.0.19 would give 2,001,900 by the same
        // sum, so a release candidate sorts above the plain release with the same fields.
        QTest::newRow("release candidate") << "2.0.19_RC9" << 2001909u;
        QTest::newRow("release candidate 12") << "2.0.19_RC12" << 2001912u;
        // The fourth field takes the place that the RC number has elsewhere: 2,000,000 + 2,100 +
        // 2. A fourth field of 2 and an RC2 on the same release would therefore be equal.
        QTest::newRow("four fields") << "2.0.21.2" << 2002102u;
        QTest::newRow("four fields, zero") << "2.0.21.0" << 2002100u;
        // The part directly after the fields is RC6, so 6 is kept and the trailing test number has
        // no effect.
        QTest::newRow("test after RC keeps the RC") << "2.0.16_RC6_Test3" << 2001606u;
        QTest::newRow("test build is plain 2.1.0") << "2.1.0_Test12" << 2010000u;
        QTest::newRow("test build 4") << "2.1.0_Test4" << 2010000u;
        // The test number counts here because an RC part follows it, giving 2,010,012 rather than
        // 2,010,003. The same text without the RC part reads 2,010,000, as the Test12 row above
        // shows.
        QTest::newRow("test build with RC reads the test number") << "2.1.0_Test12_RC3" << 2010012u;
        // An RC that comes after another word is not read, so the result is 2,001,700 and not
        // 2,001,702. The beta row below pins the same rule.
        QTest::newRow("customer word before RC") << "2.0.17_Eltek_RC2" << 2001700u;
        QTest::newRow("customer build without RC") << "2.0.6_Eltek" << 2000600u;
        QTest::newRow("2.1.0 RC1 above every 2.1.0 test") << "2.1.0_RC1" << 2010001u;
        QTest::newRow("beta") << "2.0.18_beta_RC2" << 2001800u;
        QTest::newRow("customer build Brenq") << "2.0.18_Brenq" << 2001800u;
        // The SpecialCase marker adds nothing to the number. A gate that carries one still has an
        // ordinary numeric value, 2,001,701 here, and its special meaning must be taken from the
        // text.
        QTest::newRow("gate marker after RC") << "2.0.17_RC1_SpecialCase9" << 2001701u;
        QTest::newRow("gate marker without RC") << "2.1.0_Test1_SpecialCase5" << 2010000u;
        QTest::newRow("2.1 line RC") << "2.1.2_RC12" << 2010212u;
        // The unreadable middle field contributes 0 and the fields after it still count: 2,000,000
        // + 0 + 500.
        QTest::newRow("non-numeric parts count as 0") << "2.x.5" << 2000500u;
        // 9999 * 1,000,000 is 9,999,000,000, beyond the 32-bit limit of 4,294,967,295. Clamping to
        // the maximum keeps the order, whereas wrapping round could make a huge version look old.
        QTest::newRow("absurd major saturates") << "9999.0.0" << 0xFFFFFFFFu;
    }

    void number()
    {
        // QFETCH looks columns up by name and type, so these variables must match the addColumn
        // calls exactly.
        QFETCH(QString, text);
        QFETCH(uint, number);
        // QCOMPARE needs both sides to have the same type, hence the cast from the uint column to
        // uint32_t.
        QCOMPARE(versionToNumber(text), static_cast<uint32_t>(number));
    }

    void unsupported_data()
    {
        // An empty bound means that side is open. The last column is true when the item must be
        // hidden, so a passing firmware is a false row.
        QTest::addColumn<QString>("minVersion");
        QTest::addColumn<QString>("maxVersion");
        QTest::addColumn<QString>("current");
        QTest::addColumn<bool>("unsupported");

        // Plain release gates.
        QTest::newRow("below min") << "2.0.19_RC9"
                                   << ""
                                   << "2.0.19_RC8" << true;
        QTest::newRow("at min") << "2.0.19_RC9"
                                << ""
                                << "2.0.19_RC9" << false;
        QTest::newRow("above min") << "2.0.19_RC9"
                                   << ""
                                   << "2.0.20" << false;
        // Both sides are 2,001,800 and the result is hidden, so the maximum is the first version
        // that no longer qualifies. The minimum is inclusive, as the equal pair above shows.
        QTest::newRow("max is exclusive") << ""
                                          << "2.0.18"
                                          << "2.0.18" << true;
        QTest::newRow("below max") << ""
                                   << "2.0.18"
                                   << "2.0.17_RC3" << false;
        QTest::newRow("no bounds, release") << ""
                                            << ""
                                            << "2.0.0" << false;
        QTest::newRow("no bounds, test build") << ""
                                               << ""
                                               << "2.1.0_Test3" << false;
        // With both bounds open there is nothing to compare, so even a firmware text that numbers
        // as 0 is accepted.
        QTest::newRow("no bounds, empty current") << ""
                                                  << ""
                                                  << "" << false;
        // The bootloader text numbers as 0, which is below 2,000,000, so a real minimum hides the
        // item.
        QTest::newRow("min against bootloader") << "2.0.0"
                                                << ""
                                                << "boot" << true;
        // A maximum of "2.0" numbers as 0 but is not empty, so it still acts as a bound, and
        // 2,001,909 is not below it. Testing the number for 0 instead of the text for emptiness
        // would turn this into an open bound.
        QTest::newRow("malformed max hides") << ""
                                             << "2.0"
                                             << "2.0.19_RC9" << true;
        QTest::newRow("four fields at min") << "2.0.21.2"
                                            << ""
                                            << "2.0.21.2" << false;
        QTest::newRow("four fields below min") << "2.0.21.3"
                                               << ""
                                               << "2.0.21.2" << true;

        // Step 1: test builds belong to the 2.1.0 line.
        QTest::newRow("test gate on a 2.0 release") << "2.1.0_Test1"
                                                    << ""
                                                    << "2.0.21.2" << true;
        QTest::newRow("test gate on 2.1.0") << "2.1.0_Test1"
                                            << ""
                                            << "2.1.0" << false;
        QTest::newRow("test gate on 2.1.0_RC1") << "2.1.0_Test1"
                                                << ""
                                                << "2.1.0_RC1" << false;
        // The gate stays at 2,001,700, well below the 2.1.0 line, so the test build passes. The
        // next row shows a later gate that does move.
        QTest::newRow("release gate 2.0.17 on a test build") << "2.0.17"
                                                             << ""
                                                             << "2.1.0_Test12" << false;
        // cur becomes 2,010,001 and then the 2.0.19_RC9 gate moves to 2,010,209.
        QTest::newRow("release gate 2.0.19_RC9 on a test build") << "2.0.19_RC9"
                                                                 << ""
                                                                 << "2.1.0_Test12" << true;
        // Having Test in the text is not enough to be moved to the 2.1.0 line. This build keeps
        // 2,001,606, which equals the gate here and falls one short of the RC7 gate in the next
        // row.
        QTest::newRow("2.0.16_RC6_Test stays on its own line") << "2.0.16_RC6"
                                                               << ""
                                                               << "2.0.16_RC6_Test3" << false;
        QTest::newRow("2.0.16_RC6_Test below RC7") << "2.0.16_RC7"
                                                   << ""
                                                   << "2.0.16_RC6_Test3" << true;
        // This text numbers as 0 and would fail a 2.0.0 gate by number alone. It passes because it
        // is treated as a build of the 2.1.0 line, and for the same reason the RC9 gate below
        // hides it.
        QTest::newRow("two-dot test text is a test build") << "2.0.0"
                                                           << ""
                                                           << "2.0_16_RC6_Test3" << false;
        QTest::newRow("two-dot test text, RC9 gate") << "2.0.19_RC9"
                                                     << ""
                                                     << "2.0_16_RC6_Test3" << true;
        // Non-monotonic: every 2.1.0_TestN reads 2,010,000, so test 3 passes a test 6 gate.
        QTest::newRow("test 3 passes a test 6 gate") << "2.1.0_Test6"
                                                     << ""
                                                     << "2.1.0_Test3" << false;

        // Step 2.
        QTest::newRow("SpecialCase1 min, test 4") << "2.0.17_RC1_SpecialCase1"
                                                  << ""
                                                  << "2.1.0_Test4" << true;
        QTest::newRow("SpecialCase1 min, test 5") << "2.0.17_RC1_SpecialCase1"
                                                  << ""
                                                  << "2.1.0_Test5" << false;
        // Used as a maximum, the same marker gives the mirrored answers: test 4 is still inside
        // the range and test 5 is outside.
        QTest::newRow("SpecialCase1 max, test 4") << ""
                                                  << "2.0.17_RC1_SpecialCase1"
                                                  << "2.1.0_Test4" << false;
        QTest::newRow("SpecialCase1 max, test 5") << ""
                                                  << "2.0.17_RC1_SpecialCase1"
                                                  << "2.1.0_Test5" << true;
        // Step 3.
        QTest::newRow("SpecialCase3, test 8") << "2.0.17_RC1_SpecialCase3"
                                              << ""
                                              << "2.1.0_Test8" << true;
        QTest::newRow("SpecialCase3, test 9") << "2.0.17_RC1_SpecialCase3"
                                              << ""
                                              << "2.1.0_Test9" << false;
        // A release is judged by number despite the marker: 2,001,800 is above 2,001,701.
        QTest::newRow("SpecialCase3, release") << "2.0.17_RC1_SpecialCase3"
                                               << ""
                                               << "2.0.18" << false;
        // Step 4.
        QTest::newRow("SpecialCase5, test 8") << "2.1.0_Test1_SpecialCase5"
                                              << ""
                                              << "2.1.0_Test8" << true;
        QTest::newRow("SpecialCase5, test 9") << "2.1.0_Test1_SpecialCase5"
                                              << ""
                                              << "2.1.0_Test9" << false;
        QTest::newRow("SpecialCase5, 2.1.0_RC1") << "2.1.0_Test1_SpecialCase5"
                                                 << ""
                                                 << "2.1.0_RC1" << false;
        // Step 5.
        QTest::newRow("SpecialCase6, test 8") << "2.1.0_Test1_SpecialCase6"
                                              << ""
                                              << "2.1.0_Test8" << false;
        QTest::newRow("SpecialCase6, test 9") << "2.1.0_Test1_SpecialCase6"
                                              << ""
                                              << "2.1.0_Test9" << true;
        QTest::newRow("SpecialCase6, 2.1.2") << "2.1.0_Test1_SpecialCase6"
                                             << ""
                                             << "2.1.2" << true;
        // Step 6.
        QTest::newRow("test 6 gate, test 8") << "2.1.0_Test6"
                                             << ""
                                             << "2.1.0_Test8" << true;
        QTest::newRow("test 6 gate, test 7") << "2.1.0_Test6"
                                             << ""
                                             << "2.1.0_Test7" << false;
        // Step 7.
        QTest::newRow("SpecialCase7, test 8") << "2.1.0_Test6_SpecialCase7"
                                              << ""
                                              << "2.1.0_Test8" << false;
        QTest::newRow("SpecialCase7, 2.1.2") << "2.1.0_Test6_SpecialCase7"
                                             << ""
                                             << "2.1.2" << true;
        // Steps 8 to 11: customer builds.
        QTest::newRow("SpecialCase8, Brenq build") << "2.0.21.0_SpecialCase8"
                                                   << ""
                                                   << "2.1.2_Brenq" << true;
        QTest::newRow("SpecialCase8, ordinary build") << "2.0.21.0_SpecialCase8"
                                                      << ""
                                                      << "2.0.21.1" << false;
        // The next two rows use one gate and versions that both lie above it, so the customer word
        // in the firmware text decides. SpecialCase10 and SpecialCase11 form a similar pair for
        // another customer, one excluding its builds and the other requiring them.
        QTest::newRow("SpecialCase9, Brenq build") << "2.0.17_RC1_SpecialCase9"
                                                   << ""
                                                   << "2.0.18_Brenq" << false;
        QTest::newRow("SpecialCase9, ordinary build") << "2.0.17_RC1_SpecialCase9"
                                                      << ""
                                                      << "2.0.18_RC1" << true;
        // SpecialCase1 is a prefix of this marker and of SpecialCase11, so a bare substring search
        // for it would match these gates as well.
        QTest::newRow("SpecialCase10, Talvmoor build") << "2.0.17_RC1_SpecialCase10"
                                                       << ""
                                                       << "2.0.20_Talvmoor" << true;
        QTest::newRow("SpecialCase10, ordinary build") << "2.0.17_RC1_SpecialCase10"
                                                       << ""
                                                       << "2.0.20" << false;
        QTest::newRow("SpecialCase11, Talvmoor build") << "2.0.17_RC1_SpecialCase11"
                                                       << ""
                                                       << "2.0.20_Talvmoor" << false;
        QTest::newRow("SpecialCase11, ordinary build") << "2.0.17_RC1_SpecialCase11"
                                                       << ""
                                                       << "2.0.20" << true;
        // The lower-case spelling is not recognised as the customer's build, so the gate treats it
        // as an ordinary one and hides the item, although the number passes.
        QTest::newRow("customer words are case-sensitive") << "2.0.17_RC1_SpecialCase9"
                                                           << ""
                                                           << "2.0.18_brenq" << true;
        // Step 12.
        QTest::newRow("2.0.18 gate, 2.1.0_RC3") << "2.0.18"
                                                << ""
                                                << "2.1.0_RC3" << true;
        QTest::newRow("2.0.18 gate, 2.1.2_RC1") << "2.0.18"
                                                << ""
                                                << "2.1.2_RC1" << false;
        QTest::newRow("2.0.18 gate, 2.0.16_RC6_Test3") << "2.0.18"
                                                       << ""
                                                       << "2.0.16_RC6_Test3" << true;
        // Step 13.
        QTest::newRow("2.0.6 gate, Eltek build") << "2.0.6"
                                                 << ""
                                                 << "2.0.6_Eltek" << false;
        QTest::newRow("2.0.6 gate, 2.0.6") << "2.0.6"
                                           << ""
                                           << "2.0.6" << true;
        QTest::newRow("2.0.6 gate, 2.0.9") << "2.0.6"
                                           << ""
                                           << "2.0.9" << true;
        QTest::newRow("2.0.6 gate, 2.0.10") << "2.0.6"
                                            << ""
                                            << "2.0.10" << false;
        // Step 14.
        QTest::newRow("test 13 gate, 2.1.0_RC1") << "2.1.0_Test13"
                                                 << ""
                                                 << "2.1.0_RC1" << true;
        QTest::newRow("test 13 gate, 2.1.0_RC2") << "2.1.0_Test13"
                                                 << ""
                                                 << "2.1.0_RC2" << false;
        // On the 2.1 line this gate acts as 2,010,212 instead of 2,001,912: RC12 of 2.1.2 meets it
        // exactly and RC11 in the next row misses it by one.
        QTest::newRow("RC12 gate, 2.1.2_RC12") << "2.0.19_RC12"
                                               << ""
                                               << "2.1.2_RC12" << false;
        QTest::newRow("RC12 gate, 2.1.2_RC11") << "2.0.19_RC12"
                                               << ""
                                               << "2.1.2_RC11" << true;
        // Compared as it stands, 2,001,700 lets 2.1.1 through at 2,010,100. Moving every older
        // gate up to the 2.1 line would risk breaking this row.
        QTest::newRow("2.0.17 gate is not moved") << "2.0.17"
                                                  << ""
                                                  << "2.1.1" << false;
        // The 2.0.18 boundary is shifted for a maximum too. 2.1.0_RC5 at 2,010,005 still lies
        // inside the range and 2.1.1 at 2,010,100 lies outside, although both are above 2,001,800.
        QTest::newRow("2.0.18 max on 2.1.1") << ""
                                             << "2.0.18"
                                             << "2.1.1" << true;
        QTest::newRow("2.0.18 max on 2.1.0_RC5") << ""
                                                 << "2.0.18"
                                                 << "2.1.0_RC5" << false;
        // The boundary on the 2.1 line falls after 2.1.3 and no later than 2.1.4, that is above
        // 2,010,300 and at most 2,010,400, although the gate itself reads 2,002,100.
        QTest::newRow("2.0.21.0 gate on 2.1.3") << "2.0.21.0"
                                                << ""
                                                << "2.1.3" << true;
        QTest::newRow("2.0.21.0 gate on 2.1.4") << "2.0.21.0"
                                                << ""
                                                << "2.1.4" << false;
    }

    void unsupported()
    {
        QFETCH(QString, minVersion);
        QFETCH(QString, maxVersion);
        QFETCH(QString, current);
        QFETCH(bool, unsupported);
        // The argument order is minimum, maximum, current. All three are QStrings, so swapping
        // them would still compile and show up just as wrong results.
        QCOMPARE(isVersionUnsupported(minVersion, maxVersion, current), unsupported);
    }
};

// The .moc include below has to stay after the class: Q_OBJECT is used in a .cpp file, so the
// generated meta-object code must be compiled here, where the full class definition is visible.
VOSK_TEST_MAIN(TestVersion)
#include "tst_version.moc"

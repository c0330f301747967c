/*
 * Checks the way from a parameter definition to the text its widget shows, in several tests on a
 * page without any link. A test defines a parameter with createParamWidget(), feeds "CF2,id,value"
 * sentences to processSentence() as the unit would send them, and reads the widget back with
 * shownText(). The value lands in the group of its identifier, and each record applies its own
 * mask, offset, step and limits to it. Whether a widget can be edited depends on the reply, the
 * login level and the firmware, so level and version sentence are set before the reply. The
 * remaining tests cover pin functions, tabs, sections and the hexadecimal validators.
 */
#include "ConfigTestHelpers.h"
#include "TestSupport.h"
#include "widgets/myTabWidget.h"

#include <QRegExpValidator>
#include <QTabBar>

// The parameter records, the factory, what a widget shows for a raw value, and the page's
// frame: tabs, sections and hexadecimal entry.
class TestConfigParams : public QObject
{
    Q_OBJECT

private slots:
    // Replies of the two-character type write their text to this global, so it is emptied after
    // each test and data row; otherwise "km" would carry over into the next one.
    void cleanup() { gDistanceUnit.clear(); }

    void decimalsFollowTheStep_data()
    {
        QTest::addColumn<double>("step");
        QTest::addColumn<int>("decimals");
        // The expected counts equal -log10(step) rounded to a whole number and held between 0 and
        // 3. A step of 0.25 gives 0.602, so one decimal; 0.5 gives 0.301, so none; 10 gives -1,
        // which is held at 0.
        QTest::newRow("1") << 1.0 << 0;
        QTest::newRow("0.01") << 0.01 << 2;
        QTest::newRow("0.0001 is held at 3") << 0.0001 << 3;
        QTest::newRow("0.5") << 0.5 << 0;
        QTest::newRow("0.25") << 0.25 << 1;
        QTest::newRow("0.05") << 0.05 << 1;
        QTest::newRow("100/255") << 100.0 / 255 << 0;
        QTest::newRow("above 1") << 10.0 << 0;
    }

    void decimalsFollowTheStep()
    {
        QFETCH(double, step);
        QFETCH(int, decimals);
        CSntcMap map;
        ConfigPage page(&map, nullptr);
        ConfigParam* p = nullptr;
        // The record comes back through the last argument. The returned widget is not needed, as
        // the number of decimals is kept in the record.
        page.createParamWidget("x", kLineEdit, 0x0120, 6, 0, 100, 0, step, &p);
        QVERIFY(p);
        QCOMPARE(p->decimals, decimals);
    }

    // One definition, one raw value from the unit, what the widget shows.
    void displayOfARawValue_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("id");
        QTest::addColumn<double>("min");
        QTest::addColumn<double>("max");
        QTest::addColumn<int>("offset");
        QTest::addColumn<double>("step");
        QTest::addColumn<uint>("mask");
        QTest::addColumn<QString>("reply");
        QTest::addColumn<QString>("shown");
        // 0x1234 masked with 0xFF leaves 0x34, which is 52.
        QTest::newRow("masked spin box") << int(kSpinBox) << 2 << 0x0110 << 0.0 << 255.0 << 0 << 1.0 << 0xFFu
                                         << "CF2,0110,1234"
                                         << "52";
        // The offset counts in raw steps and is added before scaling: (0 + 200) * 0.01 = 2.00, and
        // the highest byte gives (255 + 200) * 0.01 = 4.55. Both ends of the byte thus meet the
        // limits exactly.
        QTest::newRow("cell voltage raw 0")
            << int(kLineEdit) << 2 << 0x0005 << 2.0 << 4.55 << 200 << 0.01 << 0xFFFFFFFFu << "CF2,0005,00"
            << "2.00";
        QTest::newRow("cell voltage raw 255")
            << int(kLineEdit) << 2 << 0x0005 << 2.0 << 4.55 << 200 << 0.01 << 0xFFFFFFFFu << "CF2,0005,FF"
            << "4.55";
        QTest::newRow("BMS time at its epoch")
            << int(kValueLabel) << 13 << 0x0204 << 0.0 << 4294967295.0 << 0 << 1.0 << 0xFFFFFFFFu << "CF2,0204,00000000"
            << "2000-01-01  00:00:00";
        // 0x15181 is 86401 seconds: one day of 86400 and one second more, counted from the start
        // of 2000.
        QTest::newRow("BMS time one day and a second on")
            << int(kValueLabel) << 13 << 0x0204 << 0.0 << 4294967295.0 << 0 << 1.0 << 0xFFFFFFFFu << "CF2,0204,00015181"
            << "2000-01-02  00:00:01";
        // The high byte is the first character: 0x6B is "k" and 0x6D is "m".
        QTest::newRow("two characters") << int(kLineEdit) << 14 << 0x0503 << 0.0 << 65535.0 << 0 << 1.0 << 0xFFFFFFFFu
                                        << "CF2,0503,6B6D"
                                        << "km";
        // Zero bytes are no characters: an unset name shows nothing, a one-letter name its letter.
        QTest::newRow("two characters, unset") << int(kLineEdit) << 14 << 0x0503 << 0.0 << 65535.0 << 0 << 1.0
                                               << 0xFFFFFFFFu << "CF2,0503,0000"
                                               << "";
        QTest::newRow("two characters, one letter") << int(kLineEdit) << 14 << 0x0503 << 0.0 << 65535.0 << 0 << 1.0
                                                    << 0xFFFFFFFFu << "CF2,0503,6D00"
                                                    << "m";
        QTest::newRow("hex field") << int(kHexLineEdit) << 15 << 0x0D03 << 0.0 << 8191.0 << 0 << 1.0 << 0xFFFFFFFFu
                                   << "CF2,0D03,07E5"
                                   << "0x07E5";
        // 0x0900 is 2304, above the limit of 2047, so the field shows the limit, 0x07FF, and not
        // the received value.
        QTest::newRow("hex field above its maximum")
            << int(kHexLineEdit) << 15 << 0x0D03 << 0.0 << 2047.0 << 0 << 1.0 << 0xFFFFFFFFu << "CF2,0D03,0900"
            << "0x07FF";
        QTest::newRow("32-bit hex field")
            << int(kHexLineEdit) << 16 << 0x1E00 << 0.0 << 536870911.0 << 0 << 1.0 << 0xFFFFFFFFu << "CF2,1E00,19B4FFFF"
            << "0x19B4FFFF";
        QTest::newRow("flag set among others")
            << int(kCheckBox) << 2 << 0x1600 << -1.0 << 1.0 << 0 << 1.0 << 0x40000000u << "CF2,1600,40000123"
            << "checked";
        // 0xBFFFFFFF has every bit set except 0x40000000, so a box that only tested the whole word
        // for non-zero would come out checked.
        QTest::newRow("flag clear among others")
            << int(kCheckBox) << 2 << 0x1600 << -1.0 << 1.0 << 0 << 1.0 << 0x40000000u << "CF2,1600,BFFFFFFF"
            << "unchecked";
        QTest::newRow("value below the minimum")
            << int(kLineEdit) << 6 << 0x0010 << 0.1 << 25.5 << 0 << 0.1 << 0xFFFFFFFFu << "CF2,0010,00"
            << "0.1";
        // 0x0EA5 is 3749, and 3749 * 0.01 = 37.49. The label shows no decimals, although a step of
        // 0.01 gives an edit field two.
        QTest::newRow("label truncates") << int(kValueLabel) << 6 << 0x0120 << 0.0 << 100.0 << 0 << 0.01 << 0xFFFFFFFFu
                                         << "CF2,0120,0EA5"
                                         << "37";
    }

    void displayOfARawValue()
    {
        QFETCH(int, kind);
        QFETCH(int, type);
        QFETCH(int, id);
        QFETCH(double, min);
        QFETCH(double, max);
        QFETCH(int, offset);
        QFETCH(double, step);
        QFETCH(uint, mask);
        QFETCH(QString, reply);
        CSntcMap map;
        ConfigPage page(&map, nullptr);
        ConfigParam* p = nullptr;
        QWidget* w = page.createParamWidget("x", kind, id, type, min, max, offset, step, &p);
        // The mask goes into the record after creation but before the reply, because the reply is
        // what makes the widget show a value.
        p->mask = mask;
        QVERIFY(!w->isEnabled());
        QCOMPARE(p->editState, int(kUnread));
        // Without a communicator no firmware is reported, and level 1 is then expected to be
        // enough. It is set before the reply, since the widget is checked as enabled right after
        // it.
        page.loginLevel = 1;
        page.processSentence(reply);
        QTEST(shownText(w), "shown");
        QCOMPARE(p->editState, int(kInSync));
        QVERIFY(w->isEnabled());
        if (type == kTwoCharValue)
            QCOMPARE(gDistanceUnit, shownText(w));
    }

    // Before 2.0.21.0 a level 1 login edits the values, from it on level 2.
    void editableByFirmwareAndLevel_data()
    {
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("2.0.20, level 1") << "2.0.20" << 1 << true;
        QTest::newRow("2.0.20, level 0") << "2.0.20" << 0 << false;
        QTest::newRow("2.0.21.0, level 1") << "2.0.21.0" << 1 << false;
        QTest::newRow("2.1.3_RC5, level 2") << "2.1.3_RC5" << 2 << true;
    }

    void editableByFirmwareAndLevel()
    {
        QFETCH(QString, firmware);
        QFETCH(int, level);
        Communicator link;
        // The firmware is the fourth field of the version sentence. The page gets at it through
        // the communicator it is built with.
        link.versionSentence = QStringLiteral("VR1,BMS2,1234ABCD,") + firmware;
        CSntcMap map;
        ConfigPage page(&map, &link);
        QWidget* w = page.createParamWidget("x", kSpinBox, 0x0110, 2, 0, 255, 0, 1);
        page.loginLevel = level;
        page.processSentence("CF2,0110,05");
        QTEST(w->isEnabled(), "enabled");
    }

    void unknownKindsKeepTheirRecord()
    {
        CSntcMap map;
        ConfigPage page(&map, nullptr);
        ConfigParam* p = nullptr;
        // Kind 7 yields no widget, so null comes back, yet the record and its group must exist all
        // the same: the reply below is stored as the group's raw value.
        QCOMPARE(page.createParamWidget("x", 7, 0x0122, 2, 0, 10, 0, 1, &p), static_cast<QWidget*>(nullptr));
        QVERIFY(p && p->group && page.group(0x0122) == p->group);
        QCOMPARE(page.params().last(), p);
        page.processSentence("CF2,0122,03");
        QVERIFY(p->group->received);
        QCOMPARE(p->group->rawValue, 3u);
    }

    // Malformed replies leave the groups alone; a reply with a fourth field as well.
    void malformedRepliesChangeNothing()
    {
        CSntcMap map;
        ConfigPage page(&map, nullptr);
        QWidget* w = page.createParamWidget("x", kSpinBox, 0x0110, 2, 0, 65535, 0, 1);
        // A good reply first sets 16, so that a bad one taken by mistake would show: the first of
        // them would turn the box to 255.
        page.processSentence("CF2,0110,0010");
        // In turn: an extra field, a letter that is no hex digit, an empty value, nine digits that
        // exceed 32 bits, and a foreign identifier.
        for (const char* bad : {"CF2,0110,00FF,00", "CF2,01G0,0011", "CF2,0110,", "CF2,0110,123456789", "CF2,ABCD,01"})
            page.processSentence(QString::fromLatin1(bad));
        QCOMPARE(shownText(w), QStringLiteral("16"));
    }

    void pinFunctionFollowsTheGroupValue()
    {
        CSntcMap map;
        ConfigPage page(&map, nullptr);
        QVERIFY(!page.isPinFunctionAssigned(5));
        page.processSentence("CF2,0803,85"); // function 5, inverted
        QVERIFY(page.isPinFunctionAssigned(5));
        // 0x85 is the inversion bit 0x80 plus function 5. Functions are looked up by their number
        // without that bit, so asking for 0x85 finds nothing.
        QVERIFY(!page.isPinFunctionAssigned(0x85));
    }

    void framehasSevenTabsInOrder()
    {
        CSntcMap map;
        ConfigPage page(&map, nullptr);
        QStringList titles;
        for (int i = 0; i < page.tabCount(); ++i)
            titles << page.getTabWidget()->tabText(i);
        QCOMPARE(titles, (QStringList{"Management", "General", "Charging", "Battery Pack", "SOC", "Pin Mapping",
                                      "CAN Devices"}));
        // More pages exist than tabs: the Master/Slave page, for one, is built along with the
        // others but gets its tab only when a firmware that has it connects.
        QCOMPARE(page.getTabWidget()->pageCount(), 9);
    }

    void sectionsShowAndHide()
    {
        CSntcMap map;
        Communicator link;
        link.versionSentence = QStringLiteral("VR1,BMS2,1234ABCD,2.0.19_RC9");
        ConfigPage page(&map, &link);
        const int kSection = 11; // one no tab fills
        QList<QWidget*> widgets;
        page.beginVersionGroup(nullptr, true);
        for (int i = 0; i < 10; ++i) {
            auto* w = new QLabel(&page);
            page.addVersionedWidget(w, i == 9 ? QStringLiteral("2.1.0") : QString(), QString(), true);
            page.addSectionWidget(w, kSection);
            page.addSectionWidget(w, kSection); // once only
            widgets << w;
        }
        QCOMPARE(page.sectionWidgets(kSection).size(), 10);
        page.setSectionVisible(kSection, true);
        // isHidden() tells the widget's own state. The page is never shown here, so isVisible()
        // would be false for every label.
        for (int i = 0; i < 10; ++i)
            QCOMPARE(widgets.at(i)->isHidden(), i == 9); // newer than the unit's firmware
        // Shows the first four widgets in the order they were added and hides the others.
        page.showSectionWidgets(kSection, 4);
        for (int i = 0; i < 10; ++i)
            QCOMPARE(widgets.at(i)->isHidden(), i >= 4);
        page.setSectionVisible(kSection, false);
        for (QWidget* w : widgets)
            QVERIFY(w->isHidden());
        page.setSectionVisible(6, true); // no widgets: nothing happens
    }

    void hexEntry_data()
    {
        QTest::addColumn<int>("validator"); // 0: 8 digits, 1 and 3: 3 digits, 2: 4 digits
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("bare") << 1 << "7FF" << true;
        QTest::newRow("prefixed") << 1 << "0x7ff" << true;
        // Four digits pass a three-digit validator when the first is a zero. The hex fields
        // themselves show values padded this way, as in 0x07FF.
        QTest::newRow("leading zero") << 1 << "0x07FF" << true;
        QTest::newRow("upper-case prefix") << 3 << "0X12" << true;
        QTest::newRow("empty") << 1 << "" << true;
        QTest::newRow("too many digits") << 1 << "0x1234" << false;
        QTest::newRow("not hex") << 2 << "0x12G" << false;
        QTest::newRow("x without zero") << 2 << "x12" << false;
        QTest::newRow("sign") << 2 << "-12" << false;
        QTest::newRow("blank") << 2 << "0x 12" << false;
        QTest::newRow("four digits") << 2 << "0x1FFF" << true;
        QTest::newRow("eight digits") << 0 << "0x1FFFFFFF" << true;
        QTest::newRow("nine digits") << 0 << "123456789" << false;
    }

    void hexEntry()
    {
        QFETCH(int, validator);
        QFETCH(QString, text);
        CSntcMap map;
        ConfigPage page(&map, nullptr);
        int pos = 0;
        // An Intermediate result counts as not accepted too; only text that is complete as it
        // stands passes.
        const QValidator::State state = page.hexValidators[validator]->validate(text, pos);
        QTEST(state == QValidator::Acceptable, "accepted");
    }
};

// The .moc include after the macro is needed because the Q_OBJECT class is defined in a .cpp file.
VOSK_TEST_MAIN(TestConfigParams)
#include "tst_configparams.moc"

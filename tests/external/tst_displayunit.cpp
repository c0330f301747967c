/*
 * Drives the display-unit page as a user would and judges it by two things: what its widgets show
 * and which packets the simulated unit received. A test that needs a unit starts the simulator,
 * puts a page on its port, waits for the connection to finish and then acts. It compares the
 * packets that follow with an expected list, then usually waits a few connection-check periods and
 * compares the count again, so a late or repeated packet fails too. The port list, the link
 * timings, the manufacturing flag and the armed message box answers are global, so the setup and
 * cleanup slots put them back between tests.
 */
#include "DisplayPageFixture.h"
#include "TestSupport.h"
#include "external/DisplayConfig.h"
#include "widgets/ManufacturingMode.h"
#include "widgets/MessageBox.h"
#include "widgets/myRadioBox.h"

#include <QLineEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QSlider>
#include <QStatusBar>

using namespace displaypage;
using displaypacket::ReadFirmwareVersion;
using displaypacket::ReadSerialNumber;

// Lets a packet list be a column of a test table: addColumn and QFETCH carry values in QVariant,
// which needs the type declared to the meta-type system.
Q_DECLARE_METATYPE(QList<Packet>)

// The display-unit page and its conversation with a simulated unit: the connection
// sequence, the settings it writes, the serial-number burn and the slider.
class TestDisplayUnit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Set before a page exists, because the waits below are multiples of these timings and the
        // 5000 ms limits count on short ones.
        useFastDisplayTimings();
        listPorts({});
    }

    void cleanupTestCase() { DisplayLinkTiming::restoreDefaults(); }

    // Qt Test runs this after each test function and each data row, also when a check failed and
    // returned early, so resets placed here do not depend on a test reaching its end.
    void cleanup()
    {
        listPorts({}); // no test may open a real serial port of the machine
        // burnSerialNumber sets this flag, and a page built while it is set has another height and
        // a burn button, which would break the tests that follow.
        gManufacturingMode = false;
        // An answer still armed means that an expected box did not appear.
        QVERIFY2(!MessageBox::hasPendingAnswer(), "an armed message box answer was left unused");
        MessageBox::clearAnswers();
    }

    void connectionSequenceFillsThePage()
    {
        DisplayUnitSim unit;
        QVERIFY(unit.start());
        // The leading zero byte matters: the label must show eight lower-case hex digits,
        // 00a1b2c3, not a1b2c3.
        unit.unit().setSerialNumber(0x00A1B2C3);
        unit.unit().setVersionWord(DisplayUnitModel::versionWordOf(1, 2, 10));
        // Parameter 2 is the sleep time, 3 the temperature units, 4 the display mode and 6 the
        // contrast. The values differ from what an unconnected page shows, so the checks below
        // cannot pass without a real read.
        unit.unit().setParameter(2, 120);
        unit.unit().setParameter(3, 1);
        unit.unit().setParameter(4, 1);
        unit.unit().setParameter(6, 200);
        // Declared after the unit, so it is destroyed first and the unit outlives it.
        PageOnUnit rig(unit);
        DisplayUnit& page = *rig.page;
        QCOMPARE(page.windowTitle(), QStringLiteral("BMS Display Unit - Disconnected"));
        QVERIFY(!page.settingsGroup->isEnabled());
        QVERIFY(!page.uploadImageButton->isEnabled());

        QTRY_VERIFY_WITH_TIMEOUT(rig.connected(), 5000);
        // The contrast read back differs from the slider's 0, so it is written once.
        const QList<Packet> expected = connectionSequence() << writeParam(6, 200);
        // Polled, because the contrast write may reach the unit a little after the page counts as
        // connected.
        QTRY_COMPARE(framesOf(unit.unit().received()), framesOf(expected));
        QCOMPARE(page.serialNumberValue->text(), QStringLiteral("00a1b2c3"));
        QCOMPARE(page.firmwareVersionValue->text(), QStringLiteral("1.2.10"));
        QCOMPARE(page.sleepTime->text(), QStringLiteral("120"));
        QCOMPARE(page.temperatureUnits->currentIndex(), 1);
        QCOMPARE(page.displayMode->currentIndex(), 1);
        QCOMPARE(page.contrast->value(), 200);
        QVERIFY(page.settingsGroup->isEnabled());
        QVERIFY(page.uploadImageButton->isEnabled());
        QVERIFY(page.startUpgradeButton->isEnabled());
        // Nothing follows.
        QTest::qWait(3 * DisplayLinkTiming::current().connectionCheckMs);
        // The list matched at one moment; after three check periods it must still be the eight
        // packets of the sequence plus one write, nine in all. A sequence run twice or a second
        // contrast write would show here.
        QCOMPARE(unit.unit().received().size(), expected.size());
    }

    void silentUnitIsRejected()
    {
        DisplayUnitSim silent, unit;
        QVERIFY(silent.start());
        QVERIFY(unit.start());
        silent.unit().setFaults({makeDisplayFault(DisplayFaultMode::SilentHello)});

        // Alone, the silent unit's port is rejected again and again; the page stays
        // disconnected with its controls off.
        listPorts({silent.portPath()});
        {
            // The inner scope destroys this page before the second half, so two pages do not
            // compete for the silent unit's port.
            DisplayUnit page;
            QSignalSpy opened(page.proto, &Proto::serialConnection);
            // A second opening proves that the page gave the port up and tried again, instead of
            // holding on to it.
            QTRY_VERIFY_WITH_TIMEOUT(opened.size() >= 2, 5000);
            QCOMPARE(page.windowTitle(), QStringLiteral("BMS Display Unit - Disconnected"));
            QVERIFY(!page.settingsGroup->isEnabled());
            QVERIFY(!page.uploadImageButton->isEnabled());
            for (const Packet& packet : silent.unit().received())
                QCOMPARE(packet.type, uint8_t(displaypacket::Hello));
        }
        // Gives bytes still on their way time to arrive, so that the count taken next is final.
        QTest::qWait(50);

        // Beside an answering unit, the page ends up on the one that answers.
        const int silentHellos = silent.unit().received().size();
        listPorts({silent.portPath(), unit.portPath()});
        DisplayUnit page;
        QTRY_VERIFY_WITH_TIMEOUT(page.paramsLoaded, 5000);
        QTRY_COMPARE(page.windowTitle(), QStringLiteral("BMS Display Unit - Connected"));
        QCOMPARE(page.proto->link()->currentPort(), unit.portPath());
        // Exactly one more hello: the page tried the silent port once, moved on and did not come
        // back after finding the other unit.
        QCOMPARE(silent.unit().received().size(), silentHellos + 1);
        QCOMPARE(page.serialNumberValue->text(), QStringLiteral("00a1b2c3"));
    }

    void settingsWrites_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("argument");
        // Packets expected after those of the connection itself.
        QTest::addColumn<QList<Packet>>("sent");
        QTest::addColumn<QString>("field"); // the sleep-time field afterwards, where it matters

        // Values below 5 become 0, both in the packet and in the field: 3 and 4 give 0, while 5 is
        // kept.
        QTest::newRow("sleep 3, Return") << "sleep"
                                         << "3" << QList<Packet>{writeParam(2, 0)} << "0";
        QTest::newRow("sleep 4, Return") << "sleep"
                                         << "4" << QList<Packet>{writeParam(2, 0)} << "0";
        QTest::newRow("sleep 5, Return") << "sleep"
                                         << "5" << QList<Packet>{writeParam(2, 5)} << "5";
        // The digits are typed one by one. 60000 is accepted, but the last 0 would make 600000,
        // above the limit of 599940, so that key is refused and Return sends 60000.
        QTest::newRow("sleep 600000 refused") << "sleep"
                                              << "600000" << QList<Packet>{writeParam(2, 60000)} << "60000";
        QTest::newRow("sleep at its limit") << "sleep"
                                            << "599940" << QList<Packet>{writeParam(2, 599940)} << "599940";
        // The field stays at 300, the simulated unit's own sleep time, since this row does not
        // touch it.
        QTest::newRow("Fahrenheit") << "units"
                                    << "1" << QList<Packet>{writeParam(3, 1)} << "300";
        QTest::newRow("energy storage") << "mode"
                                        << "1" << QList<Packet>{writeParam(4, 1)} << "300";
        // After connecting, slider and unit hold the same contrast, so a new read brings the
        // sequence alone. In the next row the unit's value is changed to 50 first, which differs
        // from the slider and adds one write.
        QTest::newRow("contrast read back equal") << "reread"
                                                  << "" << connectionSequence() << "300";
        QTest::newRow("contrast read back different") << "reread"
                                                      << "50" << (connectionSequence() << writeParam(6, 50)) << "300";
    }

    void settingsWrites()
    {
        QFETCH(QString, action);
        QFETCH(QString, argument);
        QFETCH(QList<Packet>, sent);
        QFETCH(QString, field);

        DisplayUnitSim unit;
        QVERIFY(unit.start());
        PageOnUnit rig(unit);
        DisplayUnit& page = *rig.page;
        page.show();
        QTRY_VERIFY_WITH_TIMEOUT(rig.connected(), 5000);
        // Eight packets and one write make 9. Waiting for that count lets index 9 split the
        // connection's traffic from what the action causes.
        const int before = connectionSequence().size() + 1; // and the contrast written back
        QTRY_COMPARE(unit.unit().received().size(), before);

        if (action == QLatin1String("sleep")) {
            // Without this the digits would be added to the 300 already shown.
            page.sleepTime->clear();
            // Key events go through the line edit's input checks, which setText would bypass.
            QTest::keyClicks(page.sleepTime, argument);
            QTest::keyClick(page.sleepTime, Qt::Key_Return);
        } else if (action == QLatin1String("units")) {
            page.temperatureUnits->button(argument.toInt())->click();
        } else if (action == QLatin1String("mode")) {
            page.displayMode->button(argument.toInt())->click();
        } else if (action == QLatin1String("reread")) {
            if (!argument.isEmpty())
                unit.unit().setParameter(6, argument.toUInt());
            // Opening the page while connected runs the whole read sequence again.
            page.openConfigPage();
        }
        QTRY_COMPARE(framesOf(unit.unit().received(), before), framesOf(sent));
        QTest::qWait(2 * DisplayLinkTiming::current().connectionCheckMs);
        QCOMPARE(unit.unit().received().size(), before + sent.size());
        QCOMPARE(page.sleepTime->text(), field);
    }

    void burnSerialNumber_data()
    {
        QTest::addColumn<QString>("digits");
        QTest::addColumn<int>("answer"); // button role chosen in the box, -1: no box expected
        QTest::addColumn<QList<Packet>>("sent");
        QTest::newRow("0000ABCD, Apply") << "0000ABCD" << int(QMessageBox::YesRole)
                                         << QList<Packet>{writeParam(0, 0xABCD)};
        // The largest 32-bit value, which a signed conversion of the digits would not hold.
        QTest::newRow("FFFFFFFF, Apply") << "FFFFFFFF" << int(QMessageBox::YesRole)
                                         << QList<Packet>{writeParam(0, 0xFFFFFFFF)};
        QTest::newRow("lower case, Apply")
            << "deadbeef" << int(QMessageBox::YesRole) << QList<Packet>{writeParam(0, 0xDEADBEEF)};
        QTest::newRow("0000ABCD, Cancel") << "0000ABCD" << int(QMessageBox::NoRole) << QList<Packet>{};
        // Fewer than eight digits stop before the question is asked, so there is neither a box nor
        // a packet.
        QTest::newRow("seven digits") << "000ABCD" << -1 << QList<Packet>{};
    }

    void burnSerialNumber()
    {
        QFETCH(QString, digits);
        QFETCH(int, answer);
        QFETCH(QList<Packet>, sent);

        // Must come before the page is built, which is when the burn controls are made.
        gManufacturingMode = true;
        DisplayUnitSim unit;
        QVERIFY(unit.start());
        PageOnUnit rig(unit);
        DisplayUnit& page = *rig.page;
        QCOMPARE(page.size(), QSize(620, 300));
        QVERIFY(page.burnSerialButton && page.serialNumberEntry);
        QTRY_VERIFY_WITH_TIMEOUT(rig.connected(), 5000);
        const int before = unit.unit().received().size();

        // Clears earlier calls, so the count below belongs to this one click.
        MessageBox::resetRecord();
        // No answer is armed when no box is expected, as cleanup would report it as unused.
        if (answer >= 0)
            MessageBox::setNextRole(QMessageBox::ButtonRole(answer));
        page.serialNumberEntry->setText(digits);
        page.burnSerialButton->click();
        QCOMPARE(MessageBox::callCount(), answer >= 0 ? 1 : 0);
        if (answer >= 0) {
            QCOMPARE(MessageBox::lastTitle(), QStringLiteral("One-Time serial number programming"));
            QCOMPARE(MessageBox::lastText(), QStringLiteral("Are you sure this serial number is correct?"));
        }
        QTRY_COMPARE(framesOf(unit.unit().received(), before), framesOf(sent));
        QTest::qWait(2 * DisplayLinkTiming::current().connectionCheckMs);
        // For the rows that send nothing, the comparison above passes at once with two empty
        // lists; this count after the wait is what proves that no write went out.
        QCOMPARE(unit.unit().received().size(), before + sent.size());
    }

    void pageWithoutManufacturingModeHasNoBurn()
    {
        DisplayUnit page;
        QCOMPARE(page.size(), QSize(620, 270));
        QVERIFY(!page.burnSerialButton);
        QCOMPARE(page.progressBar->objectName(), QStringLiteral("displayUpdateProgress"));
        QCOMPARE(page.progressBar->format(), QStringLiteral("%p %"));
        QCOMPARE(page.contrast->objectName(), QStringLiteral("displayContrast"));
    }

    void unburntUnitVisitsItsBootloaderOncePerConnection()
    {
        DisplayUnitSim unit;
        QVERIFY(unit.start());
        // The number is still 0 after the visit to the bootloader, so a page that did not remember
        // the visit would go round again and again.
        unit.unit().setSerialNumber(0);
        PageOnUnit rig(unit);
        DisplayUnit& page = *rig.page;
        QSignalSpy status(page.statusBar, &QStatusBar::messageChanged);
        QTRY_VERIFY_WITH_TIMEOUT(rig.connected(), 5000);
        // Serial number 0: to the bootloader and back once, then the rest is read.
        const QList<Packet> expected =
            QList<Packet>{hello(), request(ReadSerialNumber), request(displaypacket::EnterBootloader),
                          request(displaypacket::StartApplication)}
            << (connectionSequence() << writeParam(6, 128));
        // Four packets for the visit, eight for the sequence and one contrast write: 13 in all.
        QTRY_COMPARE(framesOf(unit.unit().received()), framesOf(expected));
        QTest::qWait(3 * DisplayLinkTiming::current().connectionCheckMs);
        QCOMPARE(unit.unit().received().size(), expected.size());
        QCOMPARE(page.serialNumberValue->text(), QString());
        QCOMPARE(page.firmwareVersionValue->text(), QStringLiteral("1.4.2"));
        // value() gives an empty entry when no message came, so the comparison fails instead of
        // reading past the end.
        QCOMPARE(status.value(0).value(0).toString(), QStringLiteral("Trying to boot device application... (1/2)"));
    }

    void strayBlockReplyWithoutAnImageChangesNothing()
    {
        DisplayUnitSim unit;
        QVERIFY(unit.start());
        PageOnUnit rig(unit);
        DisplayUnit& page = *rig.page;
        QTRY_VERIFY_WITH_TIMEOUT(rig.connected(), 5000);
        QSignalSpy parsed(page.proto, &Proto::packetParsed);
        // A successful reply to a block nobody sent: it must not move the progress bar or start an
        // upgrade.
        unit.sendRaw(displaypacket::encodeFrame(displaypacket::WriteBlock, displaypacket::statusReplyPayload(0)));
        QTRY_VERIFY(parsed.size() >= 1);
        QCOMPARE(page.progressBar->value(), 0);
        QVERIFY(!page.upgradeRequested);
        // Like any reply to an idle parser, it makes the panel ask again from the start.
        QTRY_COMPARE(page.parser()->state(), ParserState::Idle);
    }

    void debugTextIsPassedOnWithoutAStep()
    {
        DisplayUnitSim unit;
        QVERIFY(unit.start());
        unit.unit().setDebugText("app 1.4.2 up");
        listPorts({unit.portPath()});
        DisplayUnit page;
        QSignalSpy debug(&page, &DisplayUnit::debugMsgPending);
        QTRY_VERIFY_WITH_TIMEOUT(page.paramsLoaded, 5000);
        // The same nine packets as without debug text, so the text neither skips nor repeats a
        // step.
        QTRY_COMPARE(framesOf(unit.unit().received()), framesOf(connectionSequence() << writeParam(6, 128)));
        // Reads the spy anew on each call, which QTRY_COMPARE below relies on while it polls.
        auto texts = [&debug] {
            QStringList all;
            for (const QList<QVariant>& call : debug)
                all << call.value(0).toString();
            return all;
        };
        // Checks presence only; how often the text comes while connecting is left open.
        QVERIFY(texts().contains(QStringLiteral("app 1.4.2 up")));

        // Sent at any time, it leaves the conversation where it is.
        debug.clear();
        unit.sendDebugText("idle");
        QTRY_COMPARE(texts(), QStringList{"idle"});
        QCOMPARE(page.parser()->state(), ParserState::Idle);
        QTest::qWait(2 * DisplayLinkTiming::current().connectionCheckMs);
        QCOMPARE(unit.unit().received().size(), connectionSequence().size() + 1);
    }

    void openingThePageWithoutAPortSendsNothing()
    {
        DisplayUnit page;
        QSignalSpy lost(page.proto, &Proto::deviceDisconnected);
        page.openConfigPage();
        QVERIFY(page.isVisible());
        // Still equal to a default-made packet, so opening the page without a port put nothing
        // through the link.
        QCOMPARE(page.proto->lastPacket(), Packet());
        QCOMPARE(lost.size(), 0);
    }

    void sliderPressJumpsToThePointer_data()
    {
        QTest::addColumn<int>("fromRight"); // -1: x counted from the left edge instead
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("value");
        // Positions at or outside the groove's ends, 6 pixels in from either edge, must give the
        // end values 0 and 255.
        QTest::newRow("left edge") << -1 << 0 << 0;
        QTest::newRow("left end of the groove") << -1 << 6 << 0;
        QTest::newRow("right edge") << 1 << 0 << 255;
        QTest::newRow("right end of the groove") << 1 << 6 << 255;
    }

    void sliderPressJumpsToThePointer()
    {
        QFETCH(int, fromRight);
        QFETCH(int, x);
        QFETCH(int, value);
        DisplayUnit page;
        // Without a unit the settings are off, and a disabled slider would ignore the press.
        page.setControlsEnabled(true, true);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QSlider* slider = page.contrast;
        // Differs from both expected ends, so each row needs a real jump. A plain slider moves by
        // one page step on such a press and would not reach the end.
        slider->setValue(100);
        const int at = fromRight > 0 ? slider->width() - x : x;
        QTest::mousePress(slider, Qt::LeftButton, {}, QPoint(at, slider->height() / 2));
        QCOMPARE(slider->value(), value);
        QTest::mouseRelease(slider, Qt::LeftButton, {}, QPoint(at, slider->height() / 2));
        // The release must not move the slider again.
        QCOMPARE(slider->value(), value);
    }

    void disablingTheSettingsClearsTheViewAndSendsNothing()
    {
        DisplayUnitSim unit;
        QVERIFY(unit.start());
        PageOnUnit rig(unit);
        DisplayUnit& page = *rig.page;
        QTRY_VERIFY_WITH_TIMEOUT(rig.connected(), 5000);
        const int before = unit.unit().received().size();
        // The first argument governs the settings, the second the upgrade buttons, as the two
        // checks on enabled state below show.
        page.setControlsEnabled(false, true);
        QCOMPARE(page.contrast->value(), 0);
        QCOMPARE(page.sleepTime->text(), QString());
        QCOMPARE(page.serialNumberValue->text(), QString());
        QCOMPARE(page.firmwareVersionValue->text(), QString());
        QCOMPARE(page.temperatureUnits->currentIndex(), 0);
        QVERIFY(!page.settingsGroup->isEnabled());
        QVERIFY(page.uploadImageButton->isEnabled());
        QTest::qWait(2 * DisplayLinkTiming::current().connectionCheckMs);
        // Clearing moves the slider to 0, which must not be taken for a user's change and written
        // to the unit as contrast 0.
        QCOMPARE(unit.unit().received().size(), before);
    }

    void parameterTable_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QByteArray>("bytes"); // value bytes as received, count = their number
        QTest::addColumn<int>("setResult");
        QTest::addColumn<int>("readResult");
        QTest::addColumn<int>("readValue"); // -99: left as it was
        // The low byte comes first: 2c 01 is 0x012C, which is 300.
        QTest::newRow("line edit") << 2 << QByteArray::fromHex("2c01") << 0 << 0 << 300;
        // Four bytes of ff fill the 32-bit value and read as -1, whereas the single byte 80 in the
        // slider row stays 128.
        QTest::newRow("line edit, negative") << 2 << QByteArray::fromHex("ffffffff") << 0 << 0 << -1;
        // Five bytes arrive but four are used: 01 00 00 00 gives 1 and the 99 is dropped.
        QTest::newRow("count above 4") << 2 << QByteArray::fromHex("0100000099") << 0 << 0 << 1;
        QTest::newRow("radio box") << 3 << QByteArray::fromHex("01") << 0 << 0 << 1;
        QTest::newRow("slider") << 6 << QByteArray::fromHex("80") << 0 << 0 << 128;
        // Setting a label is refused, yet reading it reports success and leaves the caller's
        // variable alone. An id without a widget fails both ways.
        QTest::newRow("label shows nothing") << 1 << QByteArray::fromHex("01020300") << -1 << 0 << -99;
        QTest::newRow("id without widget") << 5 << QByteArray::fromHex("01") << -1 << -1 << -99;
        QTest::newRow("id above 7") << 8 << QByteArray::fromHex("01") << -1 << -1 << -99;
    }

    void parameterTable()
    {
        QFETCH(int, id);
        QFETCH(QByteArray, bytes);
        QFETCH(int, setResult);
        QFETCH(int, readResult);
        QFETCH(int, readValue);
        DisplayUnit page;
        config& params = *page.params;
        // An id already in use cannot be registered a second time, not even with the same widget.
        QCOMPARE(params.registerParam(2, config::LineEdit, page.sleepTime), -1); // taken by the page
        QCOMPARE(params.setParamValue(id, bytes.size(), reinterpret_cast<const uint8_t*>(bytes.constData())),
                 setResult);
        // A marker that shows whether paramValue wrote to the variable.
        int32_t value = -99;
        QCOMPARE(params.paramValue(id, &value), readResult);
        QCOMPARE(value, readValue);
    }
};

// The moc include that follows is needed because the Q_OBJECT class is defined in a source file,
// not in a header.
VOSK_TEST_MAIN(TestDisplayUnit)
#include "tst_displayunit.moc"

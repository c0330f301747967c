/*
 * Pins the texts for device type codes and versions, and which codes count as cell group modules.
 * One table gives the list text and the firmware target text for each code, and the same rows
 * check the module test; a second method covers versions. The lookups need no object, so the rows
 * do not depend on each other.
 */
#include "TestSupport.h"

#include "update/CanDeviceTypes.h"

class TestCanDeviceTypes : public QObject
{
    Q_OBJECT

private slots:
    void texts_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("target");
        QTest::newRow("1") << 1 << "CAN Group Module Gen1 #3"
                           << "CAN Group Module Gen1";
        QTest::newRow("2") << 2 << "Current Sensor"
                           << "CAN Current Sensor";
        QTest::newRow("4") << 4 << "Pellwick Heater Controller"
                           << "Pellwick Heater Controller";
        QTest::newRow("5") << 5 << "Pellwick Battery Box Controller"
                           << "Pellwick Battery Box Controller";
        QTest::newRow("7") << 7 << "Draxo Controller"
                           << "Draxo Controller";
        QTest::newRow("8") << 8 << "CAN Splitter"
                           << "CAN Splitter";
        QTest::newRow("9") << 9 << "CAN Group Module Gen2 #3"
                           << "CAN Group Module Gen2";
        QTest::newRow("10") << 10 << "CAN Group Module LED Gen1 #3"
                            << "CAN Group Module LED Gen1";
        // The list text knows type 13 but the firmware target lookup does not, so here the two
        // differ by more than the position.
        QTest::newRow("13 has no file target of its own") << 13 << "CAN Splitter Gen2"
                                                          << "Unknown device";
        for (int code : {0, 3, 6, 11, 12, 14, 0xFFFF})
            QTest::newRow(qPrintable(QString::number(code))) << code << "Unknown Device"
                                                             << "Unknown device";
    }
    void texts()
    {
        QFETCH(int, code);
        QFETCH(QString, list);
        QFETCH(QString, target);
        // The position 3 shows up as #3 only for types 1, 9 and 10, the same codes that
        // isCellGroupModule accepts.
        QCOMPARE(CanDeviceTypes::listText(uint16_t(code), 3), list);
        QCOMPARE(CanDeviceTypes::firmwareTargetText(uint16_t(code)), target);
        QCOMPARE(CanDeviceTypes::isCellGroupModule(uint16_t(code)), code == 1 || code == 9 || code == 10);
    }

    void versions()
    {
        QCOMPARE(CanDeviceTypes::versionText(23), QStringLiteral("2.3"));
        QCOMPARE(CanDeviceTypes::versionText(5), QStringLiteral("0.5"));
        QCOMPARE(CanDeviceTypes::listVersionText(0), QStringLiteral("0.0"));
        // Versions count in tenths, so 23 gives 2.3. 0xFF00FF00 is 4278255360, which versionText
        // prints as 427825536.0, while listVersionText turns that value into words.
        QCOMPARE(CanDeviceTypes::listVersionText(0xFF00FF00), QStringLiteral("Bootloader Mode"));
        QCOMPARE(CanDeviceTypes::versionText(0xFF00FF00), QStringLiteral("427825536.0"));
    }
};

VOSK_TEST_MAIN(TestCanDeviceTypes)
#include "tst_candevicetypes.moc"

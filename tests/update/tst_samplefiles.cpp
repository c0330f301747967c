/*
 * Holds the sample firmware writers and the panel's readers to one layout. Hand-written bytes pin
 * the control unit, CAN device and display formats: the writer must produce them and the reader
 * must accept them, so a mistake made alike on both sides still shows. Further tests send
 * generated files through both sides at the limits of their fields. The last tests run the command
 * as a separate process and judge its files, output and exit code. The tests share nothing but
 * constants and small helpers.
 */
#include "TestSupport.h"

#include "SampleFiles.h"
#include "external/DisplayImage.h"
#include "external/DisplaySettings.h"
#include "link/CanFirmwareImage.h"
#include "update/CanFirmwareFile.h"
#include "update/ControlUnitFirmwareFile.h"
#include "update/FirmwareFileRead.h"

#include <QMap>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// Files written by hand from the layouts, one of each kind: the writers must give exactly
// these bytes, and the panel must read them.
const QByteArray kHandMadeControlUnit = "0004424D5332"         // "BMS2"
                                        "0008322E302E32312E33" // "2.0.21.3"
                                        "0000"                 // no serial number: any unit
                                        "0004DEADBEEF"
                                        "0002CAFE";
// The header holds type 9 and version 0x16, which is 22. The first record sets the upper address
// to 0x0800 and the second puts four bytes at offset 0, so they land at 0x08000000. Both checksums
// are F2 because both records add up to 0x0E: 02+04+08 and 04+01+02+03+04.
const QByteArray kHandMadeCan = "$0009$00000016\r\n"
                                ":020000040800F2\r\n"
                                ":0400000001020304F2\r\n"
                                ":00000001FF\r\n";
// Version 1.2.0 released 2026-11-20 under the default key and vector, encrypted with the
// openssl command line, then a 16-byte body.
const QByteArray kHandMadeImage = QByteArray::fromHex("8314c5ebf86f1344918093906554bb42"
                                                      "aa5c1c2fe1a172b33ce6aafedf00b31d"
                                                      "000102030405060708090a0b0c0d0e0f");

// Takes the writer's default key and vector, while the tests read back with the panel's constants,
// so a difference between the two pairs makes the header checks fail.
samplefiles::DisplayImage image(int major, int minor, int patch, const QDate& released, const QByteArray& body)
{
    samplefiles::DisplayImage i;
    i.major = major;
    i.minor = minor;
    i.patch = patch;
    i.released = released;
    i.body = body;
    i.key = samplefiles::kDefaultDisplayKey;
    i.iv = samplefiles::kDefaultDisplayIv;
    return i;
}

// The code bytes an Intel-HEX image carries, by absolute address: a record's offset is 16
// bits and wraps, so only a new extended address reaches past 64 KiB.
QMap<uint32_t, char> decodeHex(const QList<CanFirmwareRecord>& records)
{
    // The map keeps one byte per address, so overlapping records make it smaller than the code;
    // the caller's size check relies on that.
    QMap<uint32_t, char> bytes;
    uint32_t upper = 0;
    for (const CanFirmwareRecord& r : records) {
        const QByteArray& b = r.bytes;
        // The bytes go through uint8_t because char may be signed, and 0xFF would turn into -1 and
        // spoil the shifts. The at() calls need complete records, so callers pass only what
        // CanFirmwareImage::parse accepted.
        const int count = uint8_t(b.at(0));
        const uint32_t address = uint32_t(uint8_t(b.at(1))) << 8 | uint8_t(b.at(2));
        const int type = uint8_t(b.at(3));
        // Data bytes 08 00 give 0x0800 << 16 = 0x08000000, which holds until the next such record.
        // Types other than 0x04 and 0x00, such as the end record 0x01, add nothing.
        if (type == 0x04)
            upper = (uint32_t(uint8_t(b.at(4))) << 8 | uint8_t(b.at(5))) << 16;
        else if (type == 0x00)
            for (int i = 0; i < count; ++i)
                bytes.insert(upper + ((address + uint32_t(i)) & 0xFFFF), b.at(4 + i)); // the offset wraps
    }
    return bytes;
}

// The return type follows the reader's finish(), so one helper serves both firmware formats. A
// failed open or an unfinished read gives a default-constructed result with no reason attached.
template <class Reader> auto readFile(const QString& path) -> decltype(Reader().finish())
{
    QFile file(path);
    Reader reader;
    if (!file.open(QIODevice::ReadOnly) || readFirmwareFile(&file, &reader) != FirmwareFileRead::Done)
        return decltype(Reader().finish())();
    return reader.finish();
}

// A file that cannot be opened looks the same as an empty one here, so callers have to test the
// content.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// The sample firmware files for trying the update roads: what the writers lay out must be
// what the panel's own readers accept.
class TestSampleFiles : public QObject
{
    Q_OBJECT

private slots:
    void controlUnitWriterGivesTheHandMadeFile()
    {
        // No serial is set, so this relies on the default being any unit, which the file says with
        // a serial field of length 0000.
        samplefiles::ControlUnitFirmware f;
        f.family = "BMS2";
        f.version = "2.0.21.3";
        f.records = {QByteArray::fromHex("DEADBEEF"), QByteArray::fromHex("CAFE")};
        QCOMPARE(samplefiles::controlUnitFirmware(f), kHandMadeControlUnit);

        // The reader gets the hand-made constant and not the writer's output, so the two are
        // judged independently.
        const ControlUnitFirmwareFile read = ControlUnitFirmwareFile::parse(kHandMadeControlUnit);
        QVERIFY(read.ok());
        QCOMPARE(read.deviceId, QStringLiteral("BMS2"));
        QCOMPARE(read.version, QStringLiteral("2.0.21.3"));
        QCOMPARE(read.serialText(), QStringLiteral("Any"));
        // The image is binary, not the file's hexadecimal text, and keeps the 2-byte length before
        // each record: 2 + 4 + 2 + 2 = 10 bytes.
        QCOMPARE(read.image, QByteArray::fromHex("0004DEADBEEF0002CAFE"));
        QVERIFY(read.loadMessage(QStringLiteral("BMS2")).isEmpty());
    }

    void controlUnitWriterTargetsASerialAndRefusesAnOverlongRecord()
    {
        samplefiles::ControlUnitFirmware f;
        f.version = "2.0.21.3";
        f.anySerial = false;
        // Above the largest signed 32-bit value, so a signed conversion on the way would show as
        // -2.
        f.serial = 0xFFFFFFFE;
        f.records = {QByteArray(0xFFFF, 'x')};
        const ControlUnitFirmwareFile read = ControlUnitFirmwareFile::parse(samplefiles::controlUnitFirmware(f));
        QVERIFY(read.ok());
        QCOMPARE(read.serialText(), QStringLiteral("4294967294"));
        QCOMPARE(read.image.size(), 2 + 0xFFFF);

        // One byte more has no 2-byte length: no file rather than a cut record.
        f.records = {QByteArray(0x10000, 'x')};
        QVERIFY(samplefiles::controlUnitFirmware(f).isEmpty());
    }

    void canWriterGivesTheHandMadeFile()
    {
        samplefiles::CanDeviceFirmware f;
        f.deviceType = 9;
        // 22 is written as 00000016. The address stays at its default, which the expected file
        // shows to be 0x08000000.
        f.version = 22;
        f.code = QByteArray::fromHex("01020304");
        QCOMPARE(samplefiles::canDeviceFirmware(f), kHandMadeCan);

        const CanFirmwareFile read = CanFirmwareFile::parse(kHandMadeCan);
        QVERIFY(read.ok());
        QCOMPARE(int(read.deviceType), 9);
        QCOMPARE(read.version, 22u);
        // The reader drops the header and the line ends and joins the records; each ':' still
        // marks where one starts.
        QCOMPARE(read.data, QByteArray(":020000040800F2:0400000001020304F2:00000001FF"));

        // The version is unsigned 32 bits in the header: the top bit is no sign.
        f.version = 0xFFFFFFFE;
        QVERIFY(samplefiles::canDeviceFirmware(f).startsWith("$0009$FFFFFFFE\r\n"));
        QCOMPARE(CanFirmwareFile::parse(samplefiles::canDeviceFirmware(f)).version, 0xFFFFFFFEu);
    }

    void canWriterLaysOutCodeAcrossA64KiBBoundary_data()
    {
        QTest::addColumn<uint32_t>("address");
        QTest::addColumn<int>("size");
        QTest::newRow("whole lines") << 0x08000000u << 64;
        QTest::newRow("a short last line") << 0x08000000u << 37;
        // 0x0800FFF0 + 16 = 0x08010000: 16 bytes lie below the boundary and 24 above it.
        QTest::newRow("across 64 KiB on a line boundary") << 0x0800FFF0u << 40;
        // Here 6 bytes lie below the boundary; a record running past it would wrap back to
        // 0x08000000.
        QTest::newRow("across 64 KiB inside a line") << 0x0800FFFAu << 40;
    }

    void canWriterLaysOutCodeAcrossA64KiBBoundary()
    {
        QFETCH(uint32_t, address);
        QFETCH(int, size);
        samplefiles::CanDeviceFirmware f;
        f.deviceType = 4;
        f.version = 15;
        f.address = address;
        f.code = samplefiles::filler(size, 7);

        const CanFirmwareFile read = CanFirmwareFile::parse(samplefiles::canDeviceFirmware(f));
        QVERIFY2(read.ok(), qPrintable(read.recordError));
        QList<CanFirmwareRecord> records;
        QString error;
        QVERIFY2(CanFirmwareImage::parse(read.data, &records, &error), qPrintable(error));
        const QMap<uint32_t, char> bytes = decodeHex(records);
        // The count and the loop work together. Without a second extended address, the bytes above
        // the boundary would land from 0x08000000 on and the count could still be right, but the
        // loop would not find them at 0x08010000.
        QCOMPARE(bytes.size(), size);
        for (int i = 0; i < size; ++i)
            QCOMPARE(bytes.value(address + uint32_t(i)), f.code.at(i));
    }

    void displayWriterGivesTheHandMadeImage()
    {
        // The whole image is compared: 32 bytes of encrypted header, then the 16 body bytes as
        // they are.
        QCOMPARE(samplefiles::displayImage(
                     image(1, 2, 0, QDate(2026, 11, 20), QByteArray::fromHex("000102030405060708090a0b0c0d0e0f"))),
                 kHandMadeImage);

        const displayimage::HeaderInfo header = displayimage::readHeader(
            kHandMadeImage, displaysettings::kDefaultImageKey, displaysettings::kDefaultImageIv);
        QVERIFY(header.valid);
        QCOMPARE(header.version, QStringLiteral("1.2.0"));
        QCOMPARE(header.releaseDate, QStringLiteral("2026-11-20"));
        QCOMPARE(displayimage::bootloaderBody(kHandMadeImage), kHandMadeImage.mid(32));
    }

    void displayWriterKeepsToWhatTheHeaderCanSay_data()
    {
        QTest::addColumn<int>("major");
        QTest::addColumn<QDate>("released");
        QTest::addColumn<QString>("version"); // empty: no image
        QTest::addColumn<QString>("date");
        QTest::newRow("largest version, first year") << 99 << QDate(2000, 1, 1) << "99.7.42"
                                                     << "2000-01-01";
        QTest::newRow("end of a year") << 0 << QDate(2031, 12, 31) << "0.7.42"
                                       << "2031-12-31";
        QTest::newRow("three-digit version part") << 100 << QDate(2026, 1, 1) << QString() << QString();
        QTest::newRow("negative version part") << -1 << QDate(2026, 1, 1) << QString() << QString();
        QTest::newRow("year before 2000") << 1 << QDate(1999, 12, 31) << QString() << QString();
        QTest::newRow("no date") << 1 << QDate() << QString() << QString();
    }

    void displayWriterKeepsToWhatTheHeaderCanSay()
    {
        QFETCH(int, major);
        QFETCH(QDate, released);
        QFETCH(QString, version);
        QFETCH(QString, date);
        const QByteArray body = samplefiles::filler(128, 3);
        // Minor 7 and patch 42 are fixed, so the major part and the date alone decide the outcome.
        const QByteArray written = samplefiles::displayImage(image(major, 7, 42, released, body));
        if (version.isEmpty()) {
            // A refusal is an empty array, which leaves no header to read.
            QVERIFY(written.isEmpty());
            return;
        }
        const displayimage::HeaderInfo header =
            displayimage::readHeader(written, displaysettings::kDefaultImageKey, displaysettings::kDefaultImageIv);
        QVERIFY(header.valid);
        QCOMPARE(header.version, version);
        QCOMPARE(header.releaseDate, date);
        QCOMPARE(written.mid(32), body);
    }

    void commandWritesFilesThePanelLoads_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("serial");
        QTest::addColumn<int>("canType");
        // The CAN version is one number, ten times the major part plus the minor digit: 31.5
        // becomes 315, and 32 stands for 3.2.
        QTest::addColumn<uint>("canVersion");
        QTest::addColumn<QString>("displayVersion");
        QTest::addColumn<QString>("displayDate");
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QByteArray>("iv");
        // The defaults suit the simulators with theirs: a BMS2 unit, the demo bus's gen2
        // module, a display version above display-sim's 1.4.2, and the panel's default
        // image key and vector.
        QTest::newRow("defaults") << QStringList() << "BMS2"
                                  << "2.0.21.3"
                                  << "Any" << 9 << 32u << "1.5.0"
                                  << "2026-11-20" << QByteArray(displaysettings::kDefaultImageKey)
                                  << QByteArray(displaysettings::kDefaultImageIv);
        // Family, versions, serial, type and date differ from the defaults, so an ignored option
        // shows. The serial is given in hexadecimal and read back in decimal: 0x1234ABCD =
        // 305441741.
        QTest::newRow("every option") << QStringList{"--family",
                                                     "BMS1",
                                                     "--firmware",
                                                     "2.0.19_RC12",
                                                     "--serial",
                                                     "1234ABCD",
                                                     "--can-type",
                                                     "13",
                                                     "--can-version",
                                                     "31.5",
                                                     "--display-version",
                                                     "10.20.99",
                                                     "--display-date",
                                                     "2000-02-29",
                                                     "--key",
                                                     "0123456789abcdef",
                                                     "--iv",
                                                     "fedcba9876543210"}
                                      << "BMS1"
                                      << "2.0.19_RC12"
                                      << "305441741" << 13 << 315u << "10.20.99"
                                      << "2000-02-29" << QByteArray("0123456789abcdef")
                                      << QByteArray("fedcba9876543210");
    }

    void commandWritesFilesThePanelLoads()
    {
        QFETCH(QStringList, arguments);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // This directory does not exist yet, so the command has to create it.
        const QString out = dir.filePath(QStringLiteral("samples"));
        QProcess command;
        command.start(QStringLiteral(SAMPLE_FILES_COMMAND), QStringList{"--out", out} + arguments);
        QVERIFY(command.waitForFinished(60000));
        // Checked before the exit code, which means nothing after a crash.
        QCOMPARE(command.exitStatus(), QProcess::NormalExit);
        QCOMPARE(command.exitCode(), 0);
        const QString unitPath = out + QStringLiteral("/control-unit.fw");
        const QString canPath = out + QStringLiteral("/can-device.hex");
        const QString imagePath = out + QStringLiteral("/display-unit.img");
        // The command prints one path per line in this order; the empty part after the last line
        // end is skipped. The outer parentheses keep the macro from splitting the braced list at
        // its commas.
        QCOMPARE(QString::fromLocal8Bit(command.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts),
                 (QStringList{unitPath, canPath, imagePath}));

        QFETCH(QString, family);
        const ControlUnitFirmwareFile unit = readFile<ControlUnitFirmwareFile::Reader>(unitPath);
        QVERIFY(unit.ok());
        QVERIFY(unit.loadMessage(family).isEmpty());
        QTEST(unit.version, "version");
        QTEST(unit.serialText(), "serial");
        QVERIFY(!unit.image.isEmpty());

        const CanFirmwareFile can = readFile<CanFirmwareFile::Reader>(canPath);
        QVERIFY2(can.ok(), qPrintable(can.messages().join('\n') + can.recordError));
        QTEST(int(can.deviceType), "canType");
        QTEST(uint(can.version), "canVersion");
        QList<CanFirmwareRecord> records;
        QString error;
        QVERIFY2(CanFirmwareImage::parse(can.data, &records, &error), qPrintable(error));
        QVERIFY(!decodeHex(records).isEmpty());

        // The header is read with the row's key and vector, so --key and --iv must have reached
        // the writer.
        QFETCH(QByteArray, key);
        QFETCH(QByteArray, iv);
        const QByteArray imageBytes = readAll(imagePath);
        const displayimage::HeaderInfo header = displayimage::readHeader(imageBytes, key, iv);
        QVERIFY(header.valid);
        QTEST(header.version, "displayVersion");
        QTEST(header.releaseDate, "displayDate");
        // The unit's flash takes whole 64-byte blocks, which the body fills exactly, so a
        // dump of the flash after an upgrade compares with it byte for byte.
        QVERIFY(imageBytes.size() > 32);
        // A bare header would pass this line too, since (32 - 32) % 64 is 0; the size check before
        // it rules that out.
        QCOMPARE((imageBytes.size() - 32) % 64, 0);
    }

    void commandRefusesWhatNoFileCanCarry_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("short key") << QStringList{"--key", "0123456789abcde"};
        QTest::newRow("display version part of three digits") << QStringList{"--display-version", "1.100.0"};
        QTest::newRow("release before 2000") << QStringList{"--display-date", "1999-12-31"};
        // With ten times major plus minor, 2.10 would come to 30, the same as 3.0.
        QTest::newRow("CAN minor version of two digits") << QStringList{"--can-version", "2.10"};
        // 65536 is 0x10000, one more than the header's four hexadecimal digits can hold.
        QTest::newRow("CAN type beyond 16 bits") << QStringList{"--can-type", "65536"};
        QTest::newRow("serial not hexadecimal") << QStringList{"--serial", "12G4"};
    }

    void commandRefusesWhatNoFileCanCarry()
    {
        QFETCH(QStringList, arguments);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QProcess command;
        // The output goes straight into the existing empty directory, so a file written before the
        // refusal would be found below.
        command.start(QStringLiteral(SAMPLE_FILES_COMMAND), QStringList{"--out", dir.path()} + arguments);
        QVERIFY(command.waitForFinished(60000));
        QCOMPARE(command.exitCode(), 2);
        QVERIFY(!command.readAllStandardError().isEmpty());
        QVERIFY2(QDir(dir.path()).isEmpty(), "a refused option still wrote files");
    }
};

// The class is defined in a .cpp file, so its moc output has to be included after it.
VOSK_TEST_MAIN(TestSampleFiles)
#include "tst_samplefiles.moc"

/*
 * Checks how ControlUnitFirmwareFile reads a hex text of length-prefixed records: device family,
 * version and serial first, then the image records. rec() and head() build the texts. parse()
 * compares the one-call parse with a Reader fed in pieces, loadMessage() checks which text the
 * user gets for a given family, and imageBound() checks the size limit. The family is kept even if
 * the file turns out damaged later, because loadMessage() needs it to tell a wrong device from a
 * bad file.
 */
#include "TestSupport.h"

#include "update/ControlUnitFirmwareFile.h"

using Error = ControlUnitFirmwareFile::Error;
// Needed for Error as a column type, since QTest stores the table values in a QVariant.
Q_DECLARE_METATYPE(Error)

namespace {

// One record in file form: 2-byte big-endian length, then the data, as hex text.
QByteArray rec(const QByteArray& data)
{
    // The length counts data bytes, not hex digits: AA BB CC becomes 0003AABBCC, and empty data
    // becomes 0000.
    QByteArray bytes;
    bytes.append(static_cast<char>(data.size() >> 8));
    bytes.append(static_cast<char>(data.size() & 0xFF));
    return (bytes + data).toHex().toUpper();
}

// The default serial has four bytes. The rows with a three-byte and an empty serial show that
// those lengths are read as any unit.
QByteArray head(const QByteArray& family = "BMS1", const QByteArray& serial = QByteArray::fromHex("00000001"))
{
    return rec(family) + rec("2.0.19") + rec(serial);
}

} // namespace

class TestControlUnitFirmwareFile : public QObject
{
    Q_OBJECT

private slots:
    void parse_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<Error>("error");
        QTest::addColumn<QString>("deviceId");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("serial");
        QTest::addColumn<QByteArray>("imageHex");

        const QByteArray image = rec(QByteArray::fromHex("AABBCC"));
        // The image keeps the length bytes in front of the data, so 0003 is part of the expected
        // value. The expected digits are lower case because toHex() writes them so.
        QTest::newRow("one image record") << head() + image << Error::None << "BMS1"
                                          << "2.0.19"
                                          << "1" << QByteArray("0003aabbcc");
        QTest::newRow("lower-case digits") << (head() + image).toLower() << Error::None << "BMS1"
                                           << "2.0.19"
                                           << "1" << QByteArray("0003aabbcc");
        // An empty record leaves its length 0000 in the image, between 0003aabbcc and 00020102.
        QTest::newRow("records in order, an empty one kept")
            << head() + image + rec("") + rec("\x01\x02") << Error::None << "BMS1"
            << "2.0.19"
            << "1"
            << QByteArray("0003aabbcc00000002"
                          "0102");
        // FFFFFFFE read as a signed number would show as -2.
        QTest::newRow("serial taken unsigned")
            << head("BMS1", QByteArray::fromHex("FFFFFFFE")) + image << Error::None << "BMS1"
            << "2.0.19"
            << "4294967294" << QByteArray("0003aabbcc");
        QTest::newRow("three-byte serial means any unit")
            << head("BMS1", QByteArray::fromHex("000001")) + image << Error::None << "BMS1"
            << "2.0.19"
            << "Any" << QByteArray("0003aabbcc");
        QTest::newRow("empty serial means any unit") << head("BMS1", "") + image << Error::None << "BMS1"
                                                     << "2.0.19"
                                                     << "Any" << QByteArray("0003aabbcc");
        // The size 7 is given because a QByteArray made from a plain string would end at the zero
        // byte and lose the xy.
        QTest::newRow("device id ends at its zero byte")
            << head(QByteArray("BMS1\0xy", 7)) + image << Error::None << "BMS1"
            << "2.0.19"
            << "1" << QByteArray("0003aabbcc");
        // The three leading records are enough for a valid file; the image is then empty.
        QTest::newRow("header records only") << head() << Error::None << "BMS1"
                                             << "2.0.19"
                                             << "1" << QByteArray();

        // Damaged files carry no version, serial or image.
        QTest::newRow("line break after every record")
            << rec("BMS1") + "\r\n" + rec("2.0.19") + "\r\n" + rec("") + "\r\n" + image + "\r\n"
            << Error::BadDigits << "BMS1" << QString() << "Any" << QByteArray();
        QByteArray oneDigitPair = head() + image;
        oneDigitPair[oneDigitPair.size() - 4] = 'x'; // "AAxBCC" must not read as AA 0B CC
        QTest::newRow("pair with one hex digit")
            << oneDigitPair << Error::BadDigits << "BMS1" << QString() << "Any" << QByteArray();
        // A single digit left at the end counts as bad digits, not as a record cut short.
        QTest::newRow("odd character count")
            << head() + image + "A" << Error::BadDigits << "BMS1" << QString() << "Any" << QByteArray();
        // Drops the digits CC, so the record announces three bytes and holds two.
        QTest::newRow("one byte short") << head() + image.left(image.size() - 2) << Error::EndsInsideRecord << "BMS1"
                                        << QString() << "Any" << QByteArray();
        // One byte of a two-byte length is left over, so the next record has begun but its size is
        // unknown.
        QTest::newRow("ends inside a length")
            << head() + image + "00" << Error::EndsInsideRecord << "BMS1" << QString() << "Any" << QByteArray();
        QTest::newRow("empty file") << QByteArray() << Error::MissingRecords << QString() << QString() << "Any"
                                    << QByteArray();
        // Ends cleanly between two records, so the error is the missing serial record and not a
        // cut one.
        QTest::newRow("ends after record 2")
            << rec("BMS1") + rec("2.0.19") << Error::MissingRecords << "BMS1" << QString() << "Any" << QByteArray();
    }
    void parse()
    {
        QFETCH(QByteArray, text);
        QFETCH(Error, error);
        QFETCH(QString, deviceId);
        QFETCH(QString, version);
        QFETCH(QString, serial);
        QFETCH(QByteArray, imageHex);

        // Whole, and as a file is read from disk: in pieces that cut pairs and records apart.
        for (int piece : {0, 1, 3}) {
            // Piece 0 takes the one-call parse and leaves this reader unused. Pieces of 1 and 3
            // characters split hex pairs, so the reader has to keep half a pair between two calls.
            ControlUnitFirmwareFile::Reader reader;
            for (int at = 0; piece > 0 && at < text.size(); at += piece)
                reader.feed(text.constData() + at, qMin(piece, text.size() - at));
            const ControlUnitFirmwareFile file = piece > 0 ? reader.finish() : ControlUnitFirmwareFile::parse(text);
            QCOMPARE(file.error, error);
            QCOMPARE(file.deviceId, deviceId);
            QCOMPARE(file.version, version);
            // serialText() gives Any for the damaged files too, so the error has to be checked
            // before the serial means anything.
            QCOMPARE(file.serialText(), serial);
            QCOMPARE(file.image.toHex(), imageHex);
        }
    }

    void loadMessage_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("message");

        const QByteArray image = rec(QByteArray::fromHex("AABBCC"));
        // An empty message means that the file may be loaded.
        QTest::newRow("fits") << head() + image << "BMS1" << QString();
        QTest::newRow("other family") << head("BMS2") + image << "BMS1"
                                      << "The firmware is for different device!";
        QTest::newRow("family compared case-sensitively") << head("bms1") + image << "BMS1"
                                                          << "The firmware is for different device!";
        // With no family to compare, the file is refused rather than let through.
        QTest::newRow("no family known yet") << head() + image << QString() << "The firmware is for different device!";
        // The odd digit at the end damages the file, but the family was read before it and its
        // mismatch is reported first.
        QTest::newRow("other family, damaged further on") << head("BMS2") + "0"
                                                          << "BMS1"
                                                          << "The firmware is for different device!";
        // The damage lies inside the first length, so there is no family to compare and the format
        // is blamed.
        QTest::newRow("damaged before the family is read") << QByteArray("00x4") << "BMS1"
                                                           << "Bad file format!";
        // The text ends in 0003AA: three bytes announced, one present. The family fits, so the
        // message is about the format.
        QTest::newRow("cut short") << head() + image.left(6) << "BMS1"
                                   << "Bad file format!";
        QTest::newRow("empty") << QByteArray() << "BMS1"
                               << "Bad file format!";
    }
    void loadMessage()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, family);
        QFETCH(QString, message);
        QCOMPARE(ControlUnitFirmwareFile::parse(text).loadMessage(family), message);
    }

    // The image may grow to the bound and no further; the text before it does not count.
    void imageBound_data()
    {
        QTest::addColumn<int>("bound");
        QTest::addColumn<Error>("error");
        // Two records of two length bytes and two data bytes make 8, so the length bytes count
        // towards the bound.
        QTest::newRow("image as large as the bound") << 8 << Error::None;
        QTest::newRow("one byte over") << 7 << Error::TooLarge;
    }
    void imageBound()
    {
        QFETCH(int, bound);
        QFETCH(Error, error);
        const QByteArray text = head() + rec("\x01\x02") + rec("\x03\x04"); // 8 image bytes in the file
        ControlUnitFirmwareFile::Reader reader(bound);
        // feed returns false once the image passes the bound, which tells the caller to stop
        // reading.
        const bool more = reader.feed(text.constData(), text.size());
        QCOMPARE(more, error == Error::None);
        const ControlUnitFirmwareFile file = reader.finish();
        QCOMPARE(file.error, error);
        // Over the bound the image is emptied, so no part of it can be loaded by mistake.
        QCOMPARE(file.image.size(), error == Error::None ? 8 : 0);
        QCOMPARE(file.loadMessage(QStringLiteral("BMS1")).isEmpty(), error == Error::None);
        // The family BMS1 matches here, so the message names the size and not a different device.
        if (error == Error::TooLarge)
            QCOMPARE(file.loadMessage(QStringLiteral("BMS1")),
                     QStringLiteral("The file is too large for a firmware file!"));
    }
};

VOSK_TEST_MAIN(TestControlUnitFirmwareFile)
#include "tst_controlunitfirmwarefile.moc"

/*
 * Checks how CanFirmwareFile turns a text of one header line and Intel-HEX records into an error,
 * a device type, a version, the joined record text and the numbers of bad lines. The data tables
 * build small files from the constants, record() and lines(). parse() sends every row through the
 * one-call CanFirmwareFile::parse and through a Reader fed in pieces, so both ways must give the
 * same result. The other tests cover the size bound, the messages for the user and the reading of
 * a huge file with readFirmwareFile. A Reader is fed first, and finish() then hands out the file.
 */
#include "TestSupport.h"

#include "update/CanFirmwareFile.h"
#include "update/FirmwareFileRead.h"

#include <QTemporaryDir>

using Error = CanFirmwareFile::Error;
// QTest carries table values in a QVariant, so the enum must be a known metatype for addColumn and
// QFETCH to compile.
Q_DECLARE_METATYPE(Error)

namespace {

const QByteArray kHeader = "TYPE$0009$0015";       // 14 characters: type 9, version 0x15
// The bytes add up to 04+01+02+03+04 = 0x0E, and 0x100 - 0x0E = 0xF2. The text has 19 characters,
// which the bounds in dataBound_data() build on.
const QByteArray kRecord = ":0400000001020304F2";  // a data record with its checksum
// The shortest data record that is accepted; with one character less the line is bad.
const QByteArray kShortRecord = ":020000000102FB"; // 15 characters
// With 11 characters this is shorter than the minimum for a data record, yet the rows that contain
// it expect no bad line.
const QByteArray kEnd = ":00000001FF";

// One Intel-HEX data record of `size` bytes with its checksum.
QByteArray record(int size)
{
    // Count, two address bytes, type, data and checksum make size + 5 bytes. For 255 that is 260
    // bytes, so 520 digits and the colon: 521 characters. The count is a single byte, so size must
    // not exceed 255.
    QByteArray bytes(size + 5, Qt::Uninitialized);
    bytes[0] = static_cast<char>(size);
    bytes[1] = bytes[2] = bytes[3] = 0;
    for (int i = 0; i < size; ++i)
        bytes[4 + i] = static_cast<char>(i);
    uint8_t sum = 0;
    // Stops before the last byte, which is the checksum itself and still uninitialized here.
    for (int i = 0; i < size + 4; ++i)
        sum = static_cast<uint8_t>(sum + static_cast<uint8_t>(bytes[i]));
    // Makes the whole record add up to 0 modulo 256. A sum of 0 gives 0x100, which the cast cuts
    // to 00.
    bytes[size + 4] = static_cast<char>(0x100 - sum);
    return ":" + bytes.toHex().toUpper();
}

QByteArray lines(const QList<QByteArray>& list, const QByteArray& end = "\r\n")
{
    // The last line gets an end as well; rows that need a file without one append their last line
    // by hand.
    QByteArray text;
    for (const QByteArray& line : list)
        text += line + end;
    return text;
}

} // namespace

class TestCanFirmwareFile : public QObject
{
    Q_OBJECT

private slots:
    void parse_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<Error>("error");
        QTest::addColumn<int>("type");
        QTest::addColumn<uint>("version");
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QList<int>>("badLines");

        // The expected data is the record text with its colons and the end record, but without the
        // header and the line ends.
        const QByteArray all = kRecord + kShortRecord + kEnd;
        QTest::newRow("CR LF lines") << lines({kHeader, kRecord, kShortRecord, kEnd}) << Error::None << 9 << 0x15u
                                     << all << QList<int>();
        QTest::newRow("LF-only lines") << lines({kHeader, kRecord, kShortRecord, kEnd}, "\n") << Error::None << 9
                                       << 0x15u << all << QList<int>();
        QTest::newRow("no line end at the end")
            << lines({kHeader, kRecord}) + kEnd << Error::None << 9 << 0x15u << kRecord + kEnd << QList<int>();
        // The text before the first $ is free, and the fields need no leading zeros.
        QTest::newRow("fields beyond the version ignored")
            << lines({"x$9$15$extra fields", kRecord}) << Error::None << 9 << 0x15u << kRecord << QList<int>();
        QTest::newRow("type keeps its low 16 bits")
            << lines({"TYPE$10009$0015", kRecord}) << Error::None << 9 << 0x15u << kRecord << QList<int>();
        // The closing $$ brings the header to 14 characters, so the row gets past the length check
        // and reaches the fields.
        QTest::newRow("non-hex field counts as 0")
            << lines({"TYPE$zz$0015$$", kRecord}) << Error::None << 0 << 0x15u << kRecord << QList<int>();

        QTest::newRow("13-character header")
            << lines({"TYP$0009$0015", kRecord}) << Error::WrongHeader << 0 << 0u << QByteArray() << QList<int>();
        // At 19 characters the length is fine, so it is the missing separator that refuses the
        // header.
        QTest::newRow("header without $")
            << lines({"TYPE 0009 0015 0000", kRecord}) << Error::WrongHeader << 0 << 0u << QByteArray() << QList<int>();
        QTest::newRow("empty file") << QByteArray() << Error::WrongHeader << 0 << 0u << QByteArray() << QList<int>();
        QTest::newRow("14-character record line") << lines({kHeader, kRecord, kShortRecord.chopped(1), kRecord})
                                                  << Error::BadLines << 9 << 0x15u << QByteArray() << QList<int>{3};
        QTest::newRow("every bad line counted") << lines({kHeader, "no colon in this line", kRecord, "", kRecord})
                                                << Error::BadLines << 9 << 0x15u << QByteArray() << QList<int>{2, 4};
        QTest::newRow("header without records")
            << lines({kHeader}) << Error::NoRecords << 9 << 0x15u << QByteArray() << QList<int>();
        QTest::newRow("end record alone")
            << lines({kHeader, kEnd}) << Error::NoRecords << 9 << 0x15u << QByteArray() << QList<int>();
        QByteArray badSum = kRecord;
        // Turns F2 into F3. badSum is a copy, so kRecord keeps its valid checksum.
        badSum.back() = '3';
        QTest::newRow("bad checksum") << lines({kHeader, kRecord, badSum, kEnd}) << Error::BadRecords << 9 << 0x15u
                                      << QByteArray() << QList<int>();
        QTest::newRow("non-hex record") << lines({kHeader, ":04000000010203X4F2"}) << Error::BadRecords << 9 << 0x15u
                                        << QByteArray() << QList<int>();
        // The line holds a colon and is long enough, so it is not listed as a bad line and fails
        // as a record instead.
        QTest::newRow("text before the colon")
            << lines({kHeader, "rec" + kRecord}) << Error::BadRecords << 9 << 0x15u << QByteArray() << QList<int>();

        // No line is longer than the longest record (255 data bytes, 521 characters).
        const QByteArray longest = record(255);
        QTest::newRow("longest record") << lines({kHeader, longest, kEnd}) << Error::None << 9 << 0x15u
                                        << longest + kEnd << QList<int>();
        QTest::newRow("longest record without line end")
            << lines({kHeader}) + longest << Error::None << 9 << 0x15u << longest << QList<int>();
        QTest::newRow("two records on a line longer than one can be")
            << lines({kHeader, longest + kRecord, kEnd}) << Error::BadRecords << 9 << 0x15u << QByteArray()
            << QList<int>();
        // 15 + 507 = 522 characters, one more than the longest record, so valid fields at the
        // start do not save it.
        QTest::newRow("header longer than a record") << lines({"TYPE$0009$0015$" + QByteArray(507, 'x'), kRecord})
                                                     << Error::WrongHeader << 0 << 0u << QByteArray() << QList<int>();
    }
    void parse()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(Error, error);
        QFETCH(int, type);
        QFETCH(uint, version);
        QFETCH(QByteArray, data);
        QFETCH(QList<int>, badLines);

        // Whole, and as a file is read from disk: in pieces that cut lines and CR LF apart.
        for (int piece : {0, 1, 5}) {
            // Piece 0 stands for the one-call parse. The piece > 0 test keeps the loop from
            // running then, as a step of 0 would not end.
            CanFirmwareFile::Reader reader;
            // The result of feed is ignored on purpose of the comparison: the remaining pieces
            // still arrive after an early error, and the final result must not change through
            // them.
            for (int at = 0; piece > 0 && at < bytes.size(); at += piece)
                reader.feed(bytes.constData() + at, qMin(piece, bytes.size() - at));
            const CanFirmwareFile file = piece > 0 ? reader.finish() : CanFirmwareFile::parse(bytes);
            QCOMPARE(file.error, error);
            QCOMPARE(int(file.deviceType), type);
            QCOMPARE(file.version, version);
            QCOMPARE(file.data, data);
            QCOMPARE(file.badLines, badLines);
        }
    }

    // The records may grow to the bound and no further, and so may a line still waiting for its
    // end; line ends and the header do not count.
    void dataBound_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("bound");
        QTest::addColumn<Error>("error");
        const QByteArray twoRecords = lines({kHeader, kRecord, kRecord});
        // Two records of 19 characters make 38; the 14 header characters and the line ends are
        // left out of the count.
        QTest::newRow("records as large as the bound") << twoRecords << 2 * int(kRecord.size()) << Error::None;
        QTest::newRow("one byte over") << twoRecords << 2 * int(kRecord.size()) - 1 << Error::TooLarge;
        // 34 characters wait for a line end. That is over 19 but well under 521, so the bound
        // refuses them and not the record length.
        QTest::newRow("a line over the bound") << kHeader + QByteArray(20, 'x') << 19 << Error::TooLarge;
    }
    void dataBound()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, bound);
        QFETCH(Error, error);
        CanFirmwareFile::Reader reader(bound);
        // feed answers whether the caller should go on, so it must turn false once the bound is
        // passed.
        QCOMPARE(reader.feed(bytes.constData(), bytes.size()), error == Error::None);
        const CanFirmwareFile file = reader.finish();
        QCOMPARE(file.error, error);
        QCOMPARE(file.data.isEmpty(), error != Error::None);
        if (error == Error::TooLarge)
            QCOMPARE(file.messages(), QStringList{"The file is too large for a firmware file!"});
    }

    void messages_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("messages");

        QTest::newRow("fits") << lines({kHeader, kRecord}) << QStringList();
        QTest::newRow("wrong header") << lines({"$1$2"}) << QStringList{"Wrong file specified!"};
        QTest::newRow("one message per bad line") << lines({kHeader, "bad", kRecord, "bad"})
                                                  << QStringList{"No ':' entry found, or too short entry, wrong file?",
                                                                 "No ':' entry found, or too short entry, wrong file?"};
        QTest::newRow("no records") << lines({kHeader}) << QStringList{"The file holds no firmware records!"};
        // The checksum F2 is replaced by 00, which leaves the length and the digits valid.
        QTest::newRow("damaged record named by its line")
            << lines({kHeader, kRecord, kRecord.chopped(2) + "00"})
            << QStringList{"Damaged firmware record in the file: line 3: checksum does not match"};
        QTest::newRow("line too long named by its line")
            << lines({kHeader, kRecord, kRecord + record(255)})
            << QStringList{"Damaged firmware record in the file: line 3: longer than a record can be (521 characters)"};
    }
    void messages()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, messages);
        QCOMPARE(CanFirmwareFile::parse(bytes).messages(), messages);
    }

    // A wrong file of gigabytes without a line feed (here a sparse one) is refused within the
    // first piece read from disk, not held as one line until it is too large.
    void hugeLineIsRefusedAtOnce_data()
    {
        QTest::addColumn<QByteArray>("start");
        QTest::addColumn<QStringList>("messages");
        // The file then holds nothing but zero bytes, so its first line outgrows the limit without
        // a header.
        QTest::newRow("no header") << QByteArray() << QStringList{"Wrong file specified!"};
        QTest::newRow("a record line without end")
            << kHeader + "\r\n:"
            << QStringList{"Damaged firmware record in the file: line 2: longer than a record "
                           "can be (521 characters)"};
    }
    void hugeLineIsRefusedAtOnce()
    {
        QFETCH(QByteArray, start);
        QFETCH(QStringList, messages);
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("huge.hex")));
        QVERIFY(file.open(QIODevice::ReadWrite));
        QCOMPARE(file.write(start), qint64(start.size()));
        // The cast is needed because 2 << 30 does not fit an int. The added bytes read as zeros,
        // so no line feed follows the start text.
        QVERIFY(file.resize(qint64(2) << 30));
        QVERIFY(file.seek(0));

        CanFirmwareFile::Reader reader;
        // Done is the result even though the content is refused; the reason comes from the
        // reader's finish().
        QCOMPARE(readFirmwareFile(&file, &reader), FirmwareFileRead::Done);
        // One piece of 64 KiB was read out of 2 GiB, which proves the early stop.
        QCOMPARE(file.pos(), qint64(64 * 1024));
        QCOMPARE(reader.finish().messages(), messages);
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so its moc output has to be included after
// it.
VOSK_TEST_MAIN(TestCanFirmwareFile)
#include "tst_canfirmwarefile.moc"

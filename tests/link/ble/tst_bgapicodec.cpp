/*
 * Checks the BGAPI message table, the encoder and stream parser that work from it, the error texts
 * and the reader for advertising data. Expected bytes are mostly written out as hex text. The
 * parser tests build most of their streams with bgapiEncode, so an encoder fault can show up there
 * too. Parsed messages arrive through a callback that copies them into a vector for comparison.
 */
#include "TestSupport.h"
#include "link/ble/BgapiCodec.h"
#include "link/ble/BleScanResults.h"

#include <functional>

using Bytes = std::vector<uint8_t>;
// Lets the data tables store byte vectors in their columns; it has to come before the first
// addColumn or QFETCH that uses the type.
Q_DECLARE_METATYPE(Bytes)

namespace {

// Comparing this text instead of the vectors makes a failed QCOMPARE print the bytes of both
// sides.
QByteArray hex(const Bytes& b)
{
    return QByteArray(reinterpret_cast<const char*>(b.data()), int(b.size())).toHex(' ');
}

// QByteArray::fromHex skips characters that are not hex digits, so the spaces in the test data
// only group the bytes for the reader.
Bytes fromHex(const char* text)
{
    const QByteArray raw = QByteArray::fromHex(QByteArray(text));
    return Bytes(raw.begin(), raw.end());
}

// One message as the parser delivered it: its table row and its payload without the 4-byte header.
struct Received
{
    int row;
    Bytes payload;
};

// Callback for BgapiParser::input. The context must be the vector of Received given to the same
// input call, since the cast is unchecked. The payload is copied, so the record does not depend on
// how long the parser keeps its bytes.
void collect(const BgapiMessage& m, void* context)
{
    static_cast<std::vector<Received>*>(context)->push_back({m.row, Bytes(m.payload, m.payload + m.length)});
}

// Encoded in this same order, 66 first; the encoder does not reverse addresses.
const uint8_t kAddress[6] = {0x66, 0x55, 0x44, 0x33, 0x22, 0x11};

} // namespace

class TestBgapiCodec : public QObject
{
    Q_OBJECT

private slots:
    // The table holds 110 commands, the 110 responses to them in the same order, 35 events
    // and an end row; dispatch depends on that order.
    void tableOrder()
    {
        // 110 + 110 + 35 + 1 = 256, which puts the end row at index 255.
        QCOMPARE(int(BGAPI_ROW_COUNT), 256);
        for (int i = 0; i < BGAPI_COMMAND_COUNT; ++i) {
            const BgapiRow& cmd = bgapiTable[i];
            // A response sits exactly 110 rows after its command, so row 0 pairs with row 110.
            const BgapiRow& rsp = bgapiTable[i + BGAPI_COMMAND_COUNT];
            // The top bit of the first byte marks events. Commands and responses both have it
            // clear, so this bit can't tell the two apart.
            QCOMPARE(cmd.header[0] & 0x80, 0);
            QCOMPARE(rsp.header[0] & 0x80, 0);
            QCOMPARE(rsp.header[2], cmd.header[2]);
            QCOMPARE(rsp.header[3], cmd.header[3]);
            if (i > 0) {
                const BgapiRow& prev = bgapiTable[i - 1];
                // Bytes 2 and 3 are class and id. Rows must be sorted by class, and ids within a
                // class must rise by exactly one: (6,2) may be followed by (6,3) but not by (6,4).
                // A command inserted out of place or leaving a gap fails here.
                QVERIFY(prev.header[2] < cmd.header[2] ||
                        (prev.header[2] == cmd.header[2] && prev.header[3] + 1 == cmd.header[3]));
            }
        }
        for (int i = 2 * BGAPI_COMMAND_COUNT; i < BGAPI_ROW_END; ++i)
            QCOMPARE(bgapiTable[i].header[0] & 0x80, 0x80);
        const BgapiRow& end = bgapiTable[BGAPI_ROW_END];
        QVERIFY(end.header[0] == 0 && end.header[1] == 0 && end.header[2] == 0 && end.header[3] == 0);
        QCOMPARE(end.params, 0u);
    }

    void rows_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<Bytes>("header");
        QTest::addColumn<uint>("descriptor");
        QTest::newRow("first command") << int(BGAPI_CMD_SYSTEM_RESET) << fromHex("00010000") << 0x2u;
        // Header byte 1 is the payload length without array data, and the descriptor holds one hex
        // digit per parameter, lowest first. Here 0x44442A reads A, 2, 4, 4, 4, 4: a 6-byte
        // address, one byte and four 16-bit values, 6 + 1 + 8 = 15 = 0x0f.
        QTest::newRow("connect direct") << int(BGAPI_CMD_GAP_CONNECT_DIRECT) << fromHex("000f0603") << 0x44442Au;
        // Digit 8 is a byte array, which counts only its length byte here: 1 + 2 + 1 = 4.
        QTest::newRow("write command") << int(BGAPI_CMD_ATTCLIENT_WRITE_COMMAND) << fromHex("00040406") << 0x842u;
        QTest::newRow("connect direct response") << int(BGAPI_RSP_GAP_CONNECT_DIRECT) << fromHex("00030603") << 0x24u;
        QTest::newRow("connection status") << int(BGAPI_EVT_CONNECTION_STATUS) << fromHex("80100300") << 0x24442A22u;
        QTest::newRow("scan response") << int(BGAPI_EVT_GAP_SCAN_RESPONSE) << fromHex("800b0600") << 0x822A23u;
        QTest::newRow("last event") << int(BGAPI_ROW_END - 1) << fromHex("80040900") << 0x6u;
    }

    void rows()
    {
        QFETCH(int, row);
        QFETCH(Bytes, header);
        QFETCH(uint, descriptor);
        QCOMPARE(hex(Bytes(bgapiTable[row].header, bgapiTable[row].header + 4)), hex(header));
        QCOMPARE(bgapiTable[row].params, descriptor);
    }

    void lookups()
    {
        // Arguments are the event flag, class and id. Without the flag the response row is
        // returned, not the command row; an unknown pair gives -1.
        QCOMPARE(bgapiDispatchRow(false, 6, 3), int(BGAPI_RSP_GAP_CONNECT_DIRECT));
        QCOMPARE(bgapiDispatchRow(true, 4, 5), int(BGAPI_EVT_ATTCLIENT_ATTRIBUTE_VALUE));
        QCOMPARE(bgapiDispatchRow(true, 10, 0), -1);
        QCOMPARE(bgapiDispatchRow(true, 8, 0), -1); // class 8 has no events
        QCOMPARE(bgapiDispatchRow(false, 6, 13), -1);
        // Command and response share class and id, so the last argument chooses between them. For
        // an event the 0x80 in the first argument decides.
        QCOMPARE(bgapiFindRow(0x00, 6, 3, false), int(BGAPI_CMD_GAP_CONNECT_DIRECT));
        QCOMPARE(bgapiFindRow(0x00, 6, 3, true), int(BGAPI_RSP_GAP_CONNECT_DIRECT));
        QCOMPARE(bgapiFindRow(0x80, 3, 4, false), int(BGAPI_EVT_CONNECTION_DISCONNECTED));
    }

    // Every command the driver sends, byte for byte.
    void encodeDriverCommands_data()
    {
        using Encoder = std::function<Bytes(int*)>;
        QTest::addColumn<QVariant>("encoder");
        QTest::addColumn<Bytes>("expected");
        QTest::addColumn<int>("fixedPart");
        // These arrays are static because the encoders run in the test function, after this one
        // has returned, and the lambdas capture nothing. The group type is 0x2800, the GATT
        // primary service, low byte first.
        static const uint8_t groupType[2] = {0x00, 0x28};
        static const uint8_t cccd[2] = {0x01, 0x00};
        static uint8_t twenty[20];
        for (int i = 0; i < 20; ++i)
            twenty[i] = uint8_t(i + 1);
        // The last argument is the expected length of the header and fixed parameters, including
        // an array's length byte but not its data.
        auto add = [](const char* name, Encoder e, const char* bytes, int fixed) {
            QTest::newRow(name) << QVariant::fromValue(e) << fromHex(bytes) << fixed;
        };
        add(
            "get connections", [](int* f) { return bgapiEncode(BGAPI_CMD_SYSTEM_GET_CONNECTIONS, {}, f); }, "00000006",
            4);
        add(
            "disconnect", [](int* f) { return bgapiEncode(BGAPI_CMD_CONNECTION_DISCONNECT, {0}, f); }, "0001030000", 5);
        add(
            "read by group type",
            [](int* f) {
                // The fixed part is 4 + 1 + 2 + 2 + 1 = 10 bytes. The header's length byte also
                // counts the array data: 6 + 2 = 8.
                return bgapiEncode(BGAPI_CMD_ATTCLIENT_READ_BY_GROUP_TYPE, {0, 1, 0xFFFF, BgapiArg(groupType, 2)}, f);
            },
            "0008040100 0100 ffff 02 0028", 10);
        add(
            "find information",
            [](int* f) {
                return bgapiEncode(BGAPI_CMD_ATTCLIENT_FIND_INFORMATION, {0, 2, 10}, f);
            },
            "0005040300 0200 0a00", 9);
        add(
            "read by handle",
            [](int* f) {
                return bgapiEncode(BGAPI_CMD_ATTCLIENT_READ_BY_HANDLE, {0, 10}, f);
            },
            "0003040400 0a00", 7);
        add(
            "attribute write",
            [](int* f) {
                return bgapiEncode(BGAPI_CMD_ATTCLIENT_ATTRIBUTE_WRITE, {0, 4, BgapiArg(cccd, 2)}, f);
            },
            "0006040500 0400 02 0100", 8);
        add(
            "write command of 20 bytes",
            [](int* f) {
                // The length byte in the header becomes 4 + 20 = 24 = 0x18, while the fixed part
                // stays at 8.
                return bgapiEncode(BGAPI_CMD_ATTCLIENT_WRITE_COMMAND, {0, 6, BgapiArg(twenty, 20)}, f);
            },
            "0018040600 0600 14 0102030405060708090a0b0c0d0e0f1011121314", 8);
        add(
            "encrypt start",
            [](int* f) {
                return bgapiEncode(BGAPI_CMD_SM_ENCRYPT_START, {0, 1}, f);
            },
            "000205000001", 6);
        add(
            "set bondable", [](int* f) { return bgapiEncode(BGAPI_CMD_SM_SET_BONDABLE_MODE, {1}, f); }, "0001050101",
            5);
        add(
            "delete bonding", [](int* f) { return bgapiEncode(BGAPI_CMD_SM_DELETE_BONDING, {0}, f); }, "0001050200", 5);
        add(
            "set parameters",
            [](int* f) {
                return bgapiEncode(BGAPI_CMD_SM_SET_PARAMETERS, {0, 7, 2}, f);
            },
            "0003050300 0702", 7);
        add(
            "passkey entry",
            [](int* f) {
                // 123456 is 0x0001E240, sent low byte first as 40 e2 01 00.
                return bgapiEncode(BGAPI_CMD_SM_PASSKEY_ENTRY, {0, 123456u}, f);
            },
            "0005050400 40e20100", 9);
        add(
            "discover", [](int* f) { return bgapiEncode(BGAPI_CMD_GAP_DISCOVER, {1}, f); }, "0001060201", 5);
        add(
            "connect direct",
            [](int* f) {
                // The address has a fixed size, so no length byte precedes it and it belongs to
                // the fixed part: 4 + 15 = 19.
                return bgapiEncode(BGAPI_CMD_GAP_CONNECT_DIRECT, {BgapiArg(kAddress, 6), 0, 6, 39, 150, 0}, f);
            },
            "000f0603 665544332211 00 0600 2700 9600 0000", 19);
        add(
            "end procedure", [](int* f) { return bgapiEncode(BGAPI_CMD_GAP_END_PROCEDURE, {}, f); }, "00000604", 4);
        add(
            "set scan parameters",
            [](int* f) {
                return bgapiEncode(BGAPI_CMD_GAP_SET_SCAN_PARAMETERS, {75, 50, 1}, f);
            },
            "000506074b00 3200 01", 9);
        add(
            "set tx power", [](int* f) { return bgapiEncode(BGAPI_CMD_HARDWARE_SET_TXPOWER, {14}, f); }, "0001070c0e",
            5);
    }

    void encodeDriverCommands()
    {
        QFETCH(QVariant, encoder);
        QFETCH(Bytes, expected);
        QFETCH(int, fixedPart);
        // Starts at a value no row expects, so an encoder that leaves it unset fails the
        // comparison.
        int fixed = -1;
        const Bytes bytes = encoder.value<std::function<Bytes(int*)>>()(&fixed);
        QCOMPARE(hex(bytes), hex(expected));
        QCOMPARE(fixed, fixedPart);
    }

    // The encoder reports failure by returning an empty vector.
    void encodeRejectsMismatchedArguments()
    {
        QVERIFY(bgapiEncode(BGAPI_CMD_GAP_DISCOVER, {}).empty());
        QVERIFY(bgapiEncode(BGAPI_CMD_GAP_DISCOVER, {1, 2}).empty());
        // An address must be exactly 6 bytes long.
        QVERIFY(bgapiEncode(BGAPI_CMD_GAP_CONNECT_DIRECT, {BgapiArg(kAddress, 5), 0, 6, 39, 150, 0}).empty());
        Bytes big(256, 0);
        // An array's length is sent in one byte, so 256 does not fit.
        QVERIFY(bgapiEncode(BGAPI_CMD_ATTCLIENT_WRITE_COMMAND, {0, 6, BgapiArg(big.data(), 256)}).empty());
        QVERIFY(bgapiEncode(BGAPI_ROW_END, {}).empty());
    }

    // A stream with messages split anywhere and junk between them: each whole message is
    // handed on exactly once, in order, whatever the read sizes.
    void parseSplitStreamWithGarbage_data()
    {
        QTest::addColumn<int>("chunk");
        // The stream is 80 bytes long: reads of 1 split it at every position, 64 takes two reads
        // and 1000 takes it whole.
        for (int chunk : {1, 2, 3, 5, 7, 64, 1000})
            QTest::newRow(qPrintable(QString("reads of %1").arg(chunk))) << chunk;
    }

    void parseSplitStreamWithGarbage()
    {
        QFETCH(int, chunk);
        const uint8_t value[5] = {'V', 'R', '1', ',', '?'};
        const std::vector<Bytes> messages = {
            bgapiEncode(BGAPI_RSP_GAP_END_PROCEDURE, {0x0181}),
            bgapiEncode(BGAPI_EVT_CONNECTION_STATUS, {0, 5, BgapiArg(kAddress, 6), 0, 39, 150, 0, 0xFF}),
            bgapiEncode(BGAPI_EVT_ATTCLIENT_ATTRIBUTE_VALUE, {0, 3, 1, BgapiArg(value, 5)}),
            bgapiEncode(BGAPI_RSP_SYSTEM_GET_CONNECTIONS, {3}),
            bgapiEncode(BGAPI_EVT_SM_PASSKEY_REQUEST, {0}),
        };
        // Placed before, between and after the messages, so the parser has to find the next header
        // again each time.
        const Bytes garbage = {0xF8, 0x3C, 0x5A, 0xFF, 0x13};
        Bytes stream = garbage;
        for (const Bytes& m : messages) {
            stream.insert(stream.end(), m.begin(), m.end());
            stream.insert(stream.end(), garbage.begin(), garbage.end());
        }
        // One parser serves all reads, since it must carry a half-received message from one call
        // to the next.
        BgapiParser parser;
        std::vector<Received> got;
        for (size_t pos = 0; pos < stream.size(); pos += size_t(chunk)) {
            // The last read takes only what is left of the stream.
            const int n = int(std::min<size_t>(size_t(chunk), stream.size() - pos));
            parser.input(stream.data() + pos, n, collect, &got);
        }
        QCOMPARE(int(got.size()), int(messages.size()));
        for (size_t i = 0; i < messages.size(); ++i) {
            QCOMPARE(hex(got[i].payload), hex(Bytes(messages[i].begin() + 4, messages[i].end())));
            // A set top bit converts to true and selects the event rows; otherwise the response
            // rows are searched.
            QCOMPARE(got[i].row, bgapiDispatchRow(messages[i][0] & 0x80, messages[i][2], messages[i][3]));
        }
    }

    void parseResponseInThreePieces()
    {
        const Bytes m = bgapiEncode(BGAPI_RSP_GAP_DISCOVER, {0x0181}); // 6 bytes
        BgapiParser parser;
        std::vector<Received> got;
        parser.input(m.data(), 1, collect, &got);
        // This completes the header, but with two payload bytes still to come nothing may be
        // delivered yet.
        parser.input(m.data() + 1, 3, collect, &got);
        QCOMPARE(int(got.size()), 0);
        parser.input(m.data() + 4, 2, collect, &got);
        QCOMPARE(int(got.size()), 1);
        QCOMPARE(got[0].row, int(BGAPI_RSP_GAP_DISCOVER));
    }

    // Messages that must not reach a handler, each followed by a good one that must.
    void parseDropsBadMessages_data()
    {
        QTest::addColumn<Bytes>("bad");
        // The parser must skip the 5 announced payload bytes to reach the good message.
        Bytes unknown = fromHex("8005 0763 0102030405"); // no such event
        QTest::newRow("unknown message") << unknown;
        // The length is spread over two bytes: the low bits of 0x81 give the high part and 0x2c
        // the low part, 0x12c = 300.
        Bytes longUnknown = fromHex("812c0763"); // 300-byte payload, class 7 id 99
        // Each filler byte looks like the first byte of an event, so a parser that searched the
        // payload for a header instead of skipping it would meet false starts.
        longUnknown.resize(4 + 300, 0x80);
        QTest::newRow("unknown message of 300 bytes") << longUnknown;
        Bytes big(120, 0x00);
        // The payload is 11 fixed bytes plus 120 of array data, 131 in all.
        QTest::newRow("payload beyond the buffer") << bgapiEncode(
            BGAPI_EVT_GAP_SCAN_RESPONSE, {-70, 0, BgapiArg(kAddress, 6), 0, 0xFF, BgapiArg(big.data(), 120)});
        // A payload of 7 leaves 2 bytes after the 5 fixed ones, but the array claims 3. The bytes
        // 43 44 are then left over as junk before the good message.
        QTest::newRow("array longer than announced") << fromHex("8007 0405 00 0300 01 03 414243 44");
        // Here 8 - 5 = 3 bytes are left for an array that claims 9.
        QTest::newRow("array shorter than announced") << fromHex("8008 0405 00 0300 01 09 414243 44");
    }

    void parseDropsBadMessages()
    {
        QFETCH(Bytes, bad);
        const Bytes good = bgapiEncode(BGAPI_EVT_SM_PASSKEY_REQUEST, {0});
        Bytes stream = bad;
        stream.insert(stream.end(), good.begin(), good.end());
        BgapiParser parser;
        std::vector<Received> got;
        // Bad and good message arrive in one read, so the parser must recover within a single
        // call.
        parser.input(stream.data(), int(stream.size()), collect, &got);
        QCOMPARE(int(got.size()), 1);
        QCOMPARE(got[0].row, int(BGAPI_EVT_SM_PASSKEY_REQUEST));
    }

    void errorTexts_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        QTest::newRow("wrong state") << 0x0181 << "Device is in wrong state to receive command";
        QTest::newRow("missing key")
            << 0x0206 << "Pairing failed because of missing PIN, or authentication failed because of missing Key.";
        QTest::newRow("confirm value") << 0x0304 << "The confirm value does not match the calculated compare value";
        QTest::newRow("invalid handle") << 0x0401 << "The attribute handle given was not valid on this server";
        QTest::newRow("application") << 0x0480 << "Application error code defined by a higher-layer protocol.";
        // A code without a text gives "Unknown", even when it lies among known codes as 0x020A
        // does.
        QTest::newRow("unknown") << 0x1234 << "Unknown";
        QTest::newRow("gap in a range") << 0x020A << "Unknown";
    }

    void errorTexts()
    {
        QFETCH(int, code);
        QFETCH(QString, text);
        QCOMPARE(QString::fromLatin1(bgapiErrorText(uint16_t(code))), text);
    }

    void advertisingData_data()
    {
        QTest::addColumn<Bytes>("data");
        QTest::addColumn<bool>("complete");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("hasValue");
        QTest::addColumn<int>("value");
        QTest::addColumn<Bytes>("uuid");
        const Bytes noUuid;
        // An element is a length byte, a type and data, and the length counts the type. 04 covers
        // type 09 and three letters; 07 covers type ff, two leading bytes and a 32-bit value, low
        // byte first.
        QTest::newRow("name and value") << fromHex("0409 414243 07ff 5a02 78563412") << true << "ABC" << true
                                        << 0x12345678 << noUuid;
        // A length of 36 means 35 letters, of which the name keeps 29. Cutting the name does not
        // make the parse incomplete.
        Bytes nameElement(37, uint8_t('N'));
        nameElement[0] = 36;
        nameElement[1] = 0x09;
        QTest::newRow("name cut to 29") << nameElement << true << QString(29, 'N') << false << 0 << noUuid;
        // A value is taken from the length 7 form above. This element is well formed, so it is
        // passed over and the parse still counts as complete.
        QTest::newRow("manufacturer of length 9 ignored")
            << fromHex("09ff 5a02 7856341200 00") << true << "" << false << 0 << noUuid;
        // The bytes arrive low first. 0x180f fills the last two bytes of the 16-byte field and the
        // rest stays zero.
        QTest::newRow("16-bit uuid right aligned")
            << fromHex("0303 0f18") << true << "" << false << 0 << fromHex("0000000000000000000000000000180f");
        QTest::newRow("128-bit uuid reversed") << fromHex("1107 6bca81c6199a11e59daa8b4a010046bb") << true << ""
                                               << false << 0 << fromHex("bb4600014a8baa9de5119a19c681ca6b");
        // Lists longer than the field are read as the whole UUIDs they hold; the field keeps
        // the first.
        QTest::newRow("two 128-bit uuids: the first is kept")
            << fromHex("2107 6bca81c6199a11e59daa8b4a020046bb 6bca81c6199a11e59daa8b4a010046bb 0409414243") << true
            << "ABC" << false << 0 << fromHex("bb4600024a8baa9de5119a19c681ca6b");
        // 0x15 is 21: type, one whole UUID and 4 bytes too few for another, which are dropped.
        QTest::newRow("128-bit uuid and 4 stray bytes")
            << fromHex("1507 6bca81c6199a11e59daa8b4a010046bb 01020304") << true << "" << false << 0
            << fromHex("bb4600014a8baa9de5119a19c681ca6b");
        QTest::newRow("nine 16-bit uuids") << fromHex("1303 0f18 0a18 0118 0218 0318 0418 0518 0618 0718") << true << ""
                                           << false << 0 << fromHex("0000000000000000000000000000180f");
        // What was read before the stop is kept; the second name is never reached.
        QTest::newRow("zero length ends the parse")
            << fromHex("0409414243 00 0409444546") << false << "ABC" << false << 0 << noUuid;
        // The second element claims 9 bytes but only 3 follow, so it is not used and the result is
        // false.
        QTest::newRow("element past the end")
            << fromHex("0409414243 0909 4445") << false << "ABC" << false << 0 << noUuid;
        QTest::newRow("unsupported type skipped")
            << fromHex("020a04 0409414243") << true << "ABC" << false << 0 << noUuid;
    }

    void advertisingData()
    {
        QFETCH(Bytes, data);
        QFETCH(bool, complete);
        QFETCH(QString, name);
        QFETCH(bool, hasValue);
        QFETCH(int, value);
        QFETCH(Bytes, uuid);
        BleAdvertisingData ad;
        // The return value tells only whether the data was read to its end. The fields are checked
        // in either case, since elements before a stop must survive.
        QCOMPARE(bleParseAdvertisingData(data.data(), int(data.size()), ad), complete);
        QCOMPARE(QString::fromLatin1(ad.name), name);
        QCOMPARE(ad.hasValue, hasValue);
        // Compared even when hasValue is false, so a new BleAdvertisingData must start with value
        // 0.
        QCOMPARE(ad.value, value);
        // An empty uuid column means that no UUID is expected.
        QCOMPARE(ad.hasUuid, !uuid.empty());
        if (!uuid.empty())
            QCOMPARE(hex(Bytes(ad.uuid, ad.uuid + 16)), hex(uuid));
    }
};

// Lets a QVariant carry the encoder functions from the data table to encodeDriverCommands.
Q_DECLARE_METATYPE(std::function<Bytes(int*)>)

VOSK_TEST_MAIN(TestBgapiCodec)
#include "tst_bgapicodec.moc"

/*
 * Checks the frame format of the display unit in both directions. encodeFrame() output is compared
 * with complete byte strings, and FrameReader is fed chunks that are whole, split, damaged or
 * random. A frame is 0x55, a length byte L, the type, the payload padded with zeros, four CRC
 * bytes and 0xC3. L counts from the type through the CRC, so the whole frame is L + 3 bytes. The
 * decoders for reply contents work on data as the reader delivers it, with padding and CRC still
 * attached.
 */
#include "TestSupport.h"
#include "external/DisplayPacketCodec.h"

#include <QRandomGenerator>

using namespace displaypacket;

namespace {

// Takes text with or without spaces, so rows can be written in either style.
QByteArray hex(const char* text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

QByteArray counting(int count)
{
    QByteArray bytes;
    for (int i = 0; i < count; ++i)
        bytes.append(char(i));
    return bytes;
}

// Runs the reader the way the panel does: every chunk starts a pass, and a pass that
// dropped a broken frame with bytes left behind is followed by another.
QStringList decode(const QList<QByteArray>& chunks, QList<bool>* crcOk = nullptr)
{
    // One reader serves all chunks, so a frame cut between two chunks is put together from its
    // buffer.
    FrameReader reader;
    QStringList packets;
    for (const QByteArray& chunk : chunks) {
        reader.append(chunk);
        for (;;) {
            Frame frame;
            const FrameReader::Step step = reader.next(&frame);
            if (step == FrameReader::Step::Frame) {
                // Written as type, colon, data. The hello frame becomes "86:000000b48e7027": three
                // padding bytes and the four CRC bytes, without the markers and L.
                packets << QString::number(frame.type, 16) + ':' + QString::fromLatin1(frame.data.toHex());
                // One flag per delivered frame, in the order of the packets.
                if (crcOk)
                    crcOk->append(frame.crcOk);
                continue;
            }
            // A good frame may stand behind the dropped one in the same chunk. Without another
            // pass it would wait in the buffer until the next chunk, and after the last chunk it
            // would be missed.
            if (step == FrameReader::Step::Dropped && reader.buffered() > 0)
                continue;
            break;
        }
    }
    return packets;
}

// The hardest split for the reader: it is asked for a frame after each single byte.
QList<QByteArray> bytewise(const QByteArray& stream)
{
    QList<QByteArray> chunks;
    for (char c : stream)
        chunks << QByteArray(1, c);
    return chunks;
}

} // namespace

class TestDisplayPacketCodec : public QObject
{
    Q_OBJECT

private slots:
    void encoder_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<QByteArray>("frame");

        QTest::newRow("hello") << 0x86 << QByteArray() << hex("55 08 86 00 00 00 B4 8E 70 27 C3");
        QTest::newRow("read parameter 2")
            << 0xA0 << parameterReadPayload(2) << hex("55 10 A0 00 00 00 00 02 00 00 00 00 00 00 CD 6E A7 83 C3");
        // After the type come three little-endian 32-bit words: 1 for a write, the parameter
        // number 6 and the value 200 (0xC8). Type and payload make 13 bytes, padded to 16; with
        // the CRC, L is 20 or 0x14.
        QTest::newRow("write parameter 6 = 200")
            << 0xA0 << parameterWritePayload(6, 200)
            << hex("55 14 a0 01 00 00 00 06 00 00 00 c8 00 00 00 00 00 00 78 39 bd 9b c3");
        QTest::newRow("erase at 0x0800C000")
            << 0x80 << eraseSectorPayload(0x0800C000) << hex("55 0c 80 00 c0 00 08 00 00 00 fb c0 47 d1 c3");
        // The payload is the address, the block size and the data: 1 + 4 + 4 + 64 = 73 bytes with
        // the type, padded to 76. Four CRC bytes bring L to 80, or 0x50.
        QTest::newRow("64-byte block, L = 80")
            << 0x82 << writeBlockPayload(0x0800C000, counting(64))
            << hex("55508200c0000840000000000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f20212223"
                   "2425262728292a2b2c2d2e2f303132333435363738393a3b3c3d3e3f000000f3954a78c3");
        // The size word stays 0x40 although 16 bytes follow. The real amount shows only in L: 1 +
        // 4 + 4 + 16 + 3 + 4 = 32, or 0x20.
        QTest::newRow("16-byte last block still announces 64")
            << 0x82 << writeBlockPayload(0x0800C040, counting(16))
            << hex("55208240c0000840000000000102030405060708090a0b0c0d0e0f000000446c9366c3");
        // Padding rounds type plus payload up to a multiple of four. Three bytes and the type fill
        // one word exactly; the fourth byte in the next row starts a second word and brings three
        // zeros with it.
        QTest::newRow("3-byte payload needs no padding, L = 8")
            << 0x83 << QByteArray("abc") << hex("55 08 83 61 62 63 05 b5 0c 1e c3");
        QTest::newRow("4-byte payload, L = 12")
            << 0x83 << QByteArray("abcd") << hex("55 0c 83 61 62 63 64 00 00 00 6c b9 7a f3 c3");
    }

    void encoder()
    {
        QFETCH(int, type);
        QFETCH(QByteArray, payload);
        QFETCH(QByteArray, frame);
        QCOMPARE(encodeFrame(uint8_t(type), payload).toHex(' '), frame.toHex(' '));
    }

    // The common CRC-32 inverts its result at the end and gives 0 for empty input. Getting the
    // start value back shows that this one has no final inversion.
    void crcOfNothingIsTheStartValue() { QCOMPARE(crc32(QByteArray()), 0xFFFFFFFFu); }

    void payloadLengthLimit()
    {
        // L is one byte: 247 payload bytes give L = 252; one more cannot be framed.
        const QByteArray longest = encodeFrame(0xA0, QByteArray(kMaxPayload, '\x11'));
        QCOMPARE(uint8_t(longest[1]), uint8_t(252));
        QCOMPARE(longest.size(), 255);
        QVERIFY(encodeFrame(0xA0, QByteArray(kMaxPayload + 1, '\x11')).isEmpty());
    }

    void decoder_data()
    {
        QTest::addColumn<QList<QByteArray>>("chunks");
        QTest::addColumn<QStringList>("packets");

        const QByteArray hello = hex("55 08 86 00 00 00 B4 8E 70 27 C3");
        const QByteArray status1 = hex("55088231000045616a12c3");
        const QString helloPacket = "86:000000b48e7027";
        const QString status1Packet = "82:31000045616a12";

        QTest::newRow("garbage with 0xC3 before the start marker")
            << QList<QByteArray>{hex("00 c3 c3 12 ff") + hello} << QStringList{helloPacket};
        QTest::newRow("frame fed byte by byte") << bytewise(hello) << QStringList{helloPacket};
        // The hello frame has 11 bytes, so the first chunk lacks only 0xC3. The frame must be held
        // back until that byte comes and then be delivered once.
        QTest::newRow("end marker not yet arrived")
            << QList<QByteArray>{hello.left(10), hello.mid(10)} << QStringList{helloPacket};
        QTest::newRow("two frames in one chunk")
            << QList<QByteArray>{hello + status1} << QStringList{helloPacket, status1Packet};
        QByteArray badEnd = hex("550cd0deadbeef0000003ef69457c3");
        // Everything but the last byte is in order. The reader drops the broken frame and must
        // still find the hello right behind it.
        badEnd[badEnd.size() - 1] = '\x3c';
        QTest::newRow("bad end marker, then a good frame")
            << QList<QByteArray>{badEnd + hello} << QStringList{helloPacket};
        // The good frame starts straight after the fifth byte, so dropping even one byte more
        // would swallow its start marker.
        QTest::newRow("L = 0 drops five bytes")
            << QList<QByteArray>{hex("55 00 86 00 00") + hello} << QStringList{helloPacket};
        // Only two bytes are there to drop. The rest of the five must not be taken from the next
        // chunk, or the hello would lose its beginning.
        QTest::newRow("L = 0 at the end of a chunk")
            << QList<QByteArray>{hex("55 00"), hello} << QStringList{helloPacket};
        QByteArray wrongCrc = hello;
        // Index 7 is the second CRC byte; 0x8E becomes 0x8F, as the expected data shows.
        wrongCrc[7] = char(wrongCrc[7] ^ 0x01);
        QTest::newRow("wrong CRC is still delivered")
            << QList<QByteArray>{wrongCrc} << QStringList{"86:000000b48f7027"};
        // With L = 1 there is no room for a CRC, and the data is empty.
        QTest::newRow("L = 1: type only") << QList<QByteArray>{hex("55 01 d0 c3")} << QStringList{"d0:"};
        QTest::newRow("start marker alone waits") << QList<QByteArray>{hex("55")} << QStringList{};
    }

    void decoder()
    {
        QFETCH(QList<QByteArray>, chunks);
        QFETCH(QStringList, packets);
        QCOMPARE(decode(chunks), packets);
    }

    void randomBytesKeepTheReaderBounded()
    {
        // Whatever arrives, the reader holds at most one frame's worth of bytes, ends every
        // pass, and still finds a good frame sent after the noise.
        QRandomGenerator random(20261217);
        FrameReader reader;
        for (int chunk = 0; chunk < 5000; ++chunk) {
            QByteArray bytes(random.bounded(1, 64), '\0');
            // About one byte in eight is forced to be a start marker, so the noise opens many
            // false frames with random lengths.
            for (char& byte : bytes)
                byte = char(random.bounded(8) == 0 ? kStartMarker : random.bounded(256));
            reader.append(bytes);
            for (int steps = 0;; ++steps) {
                // A pass has to end in NeedMore. The limit turns an endless loop into a test
                // failure.
                QVERIFY(steps < 1000);
                if (reader.next(nullptr) == FrameReader::Step::NeedMore)
                    break;
            }
            // The largest frame has L = 255 and takes 258 bytes. One that is still incomplete can
            // hold 257 at most.
            QVERIFY(reader.buffered() <= 255 + 2);
        }
        // Flush a partial frame the noise may have left open, then a good one gets through.
        reader.append(QByteArray(260, '\0'));
        // The zeros fill up any open frame, which then lacks its 0xC3, and they contain no start
        // marker that could open a new one.
        while (reader.next(nullptr) != FrameReader::Step::NeedMore) {
        }
        reader.append(encodeFrame(Hello, {}));
        Frame frame;
        QCOMPARE(reader.next(&frame), FrameReader::Step::Frame);
        QCOMPARE(frame.type, uint8_t(Hello));
        QVERIFY(frame.crcOk);
    }

    void crcIsJudged()
    {
        QByteArray hello = encodeFrame(Hello, {});
        QByteArray bad = hello;
        // Index 6 is the first CRC byte, so type and padding stay intact and only the CRC check
        // can tell the two frames apart.
        bad[6] = char(bad[6] ^ 0x80);
        QList<bool> ok;
        decode({hello + bad}, &ok);
        QCOMPARE(ok, (QList<bool>{true, false}));
    }

    void replies_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("data"); // as received: payload, padding, four CRC bytes
        QTest::addColumn<qlonglong>("value");

        const QByteArray crc = hex("01 02 03 04");
        // The explicit length matters: built from the literal alone, the QByteArray would end at
        // the first NUL and lose the padding.
        QTest::newRow("status 0 is success") << 0x80 << QByteArray("0\0\0", 3) + crc << 1LL;
        QTest::newRow("status 1 fails") << 0x82 << QByteArray("1\0\0", 3) + crc << 0LL;
        QTest::newRow("status that is no number is success") << 0x82 << QByteArray("ok\0", 3) + crc << 1LL;
        // 0x35 is the character "5". If the CRC were read as text, the status would be "0005555"
        // and count as a failure.
        QTest::newRow("status text filling its words, CRC not read as text")
            << 0x82 << QByteArray("000") + hex("35 35 35 35") << 1LL;
        // The count byte of a serial number includes itself: 4 means three value bytes, lowest
        // first, and 2 means one. A count of 9 is held to 4, which keeps the CRC bytes out of the
        // number.
        QTest::newRow("serial, count 4") << 0x84 << hex("04 c3 b2 a1") + crc << 0xA1B2C3LL;
        QTest::newRow("serial, count 2") << 0x84 << hex("02 c3 b2 a1") + crc << 0xC3LL;
        QTest::newRow("serial, count 9 taken as 4") << 0x84 << hex("09 c3 b2 a1") + crc << 0xA1B2C3LL;
        // Here the count does not include itself, unlike in the serial reply: 4 means four value
        // bytes, and 2 takes just 00 0a, giving 0x0A00.
        QTest::newRow("version, count 4") << 0x85 << hex("04 00 0a 02 01 00 00 00") + crc << 0x01020A00LL;
        QTest::newRow("version 0 is the bootloader") << 0x85 << hex("04 00 00 00 00 00 00 00") + crc << 0LL;
        QTest::newRow("version, count 2") << 0x85 << hex("02 00 0a 02 01 00 00 00") + crc << 0x0A00LL;
        QTest::newRow("version of empty data") << 0x85 << QByteArray() << 0LL;
        QTest::newRow("parameter 6 = 200") << 0xA0 << hex("06 00 00 00 04 c8 00 00 00 00 00 00") + crc << 200LL;
        // Only one value byte counts. Taking the 01 after it as well would give 0x1C8, or 456.
        QTest::newRow("parameter, count 1") << 0xA0 << hex("06 00 00 00 01 c8 01 00 00 00 00 00") + crc << 200LL;
        // The data ends after the count. The value reads as 0, yet replies() still expects the
        // number 6 from the first four bytes.
        QTest::newRow("parameter cut short reads 0") << 0xA0 << hex("06 00 00 00 04") << 0LL;
    }

    void replies()
    {
        QFETCH(int, type);
        QFETCH(QByteArray, data);
        QFETCH(qlonglong, value);
        switch (type) {
        case EraseSector:
        case WriteBlock:
            QCOMPARE(qlonglong(statusIsSuccess(data)), value);
            break;
        case ReadSerialNumber:
            QCOMPARE(qlonglong(serialNumberOf(data)), value);
            break;
        case ReadFirmwareVersion:
            QCOMPARE(qlonglong(firmwareVersionOf(data)), value);
            break;
        default:
            QCOMPARE(parameterValueOf(data).id, 6u);
            QCOMPARE(qlonglong(parameterValueOf(data).value), value);
        }
    }

    void replyPayloadsReadBack()
    {
        // What the simulated unit sends must read back through the panel's decoders.
        auto received = [](uint8_t type, const QByteArray& payload) {
            const QStringList packets = decode({encodeFrame(type, payload)});
            return QByteArray::fromHex(packets.value(0).section(':', 1).toLatin1());
        };
        QCOMPARE(serialNumberOf(received(ReadSerialNumber, serialNumberReplyPayload(0xABCDEF))), 0xABCDEFu);
        QCOMPARE(firmwareVersionOf(received(ReadFirmwareVersion, firmwareVersionReplyPayload(0x01020A00))),
                 0x01020A00u);
        // 599940 is 0x92784 and needs three bytes, so a decoder that kept only the low byte or two
        // would fail here.
        QCOMPARE(parameterValueOf(received(Parameter, parameterReplyPayload(2, 599940))).value, 599940u);
        QVERIFY(statusIsSuccess(received(EraseSector, statusReplyPayload(0))));
        QVERIFY(!statusIsSuccess(received(WriteBlock, statusReplyPayload(1))));
    }
};

VOSK_TEST_MAIN(TestDisplayPacketCodec)
#include "tst_displaypacketcodec.moc"

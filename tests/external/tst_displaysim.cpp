/*
 * Drives DisplayUnitModel with encoded requests and checks both its replies and the state it
 * keeps. ask() takes a request through encodeFrame() and FrameReader, hands the frame to the model
 * and cuts the output into packets again, so the framing is part of what is tested. The model
 * remembers its mode, erased sectors, flash contents and pending faults from one request to the
 * next. The order of requests therefore matters: enter the bootloader, erase a sector, write its
 * blocks, start the application. Each test or data row works on a model of its own.
 */
#include "TestSupport.h"
#include "display/DisplayUnitModel.h"

using namespace displaypacket;

namespace {

// One request to the unit, its answer cut back into packets the way the panel reads them.
QList<Packet> ask(DisplayUnitModel& unit, uint8_t type, const QByteArray& payload = {})
{
    FrameReader in;
    in.append(encodeFrame(type, payload));
    Frame request;
    // A payload too long to be framed encodes to nothing, so the reader has no frame and the
    // caller gets an empty list.
    if (in.next(&request) != FrameReader::Step::Frame)
        return {};
    FrameReader out;
    for (const auto& output : unit.handle(request))
        out.append(output.bytes);
    QList<Packet> replies;
    // A dropped frame matches neither branch and the loop goes on, so only NeedMore ends it. The
    // CRC flag of a reply is not looked at here.
    for (;;) {
        Frame reply;
        const auto step = out.next(&reply);
        if (step == FrameReader::Step::Frame)
            replies << Packet(reply.type, reply.data);
        else if (step == FrameReader::Step::NeedMore)
            break;
    }
    return replies;
}

// 0 stands for no reply as well as for more than one, so a comparison with a real type also proves
// that the unit answered exactly once.
uint8_t replyType(DisplayUnitModel& unit, uint8_t type, const QByteArray& payload = {})
{
    const QList<Packet> replies = ask(unit, type, payload);
    return replies.size() == 1 ? replies[0].type : 0;
}

// False covers several cases: silence, several replies, a reply of another type such as Resend,
// and a failing status.
bool statusOk(DisplayUnitModel& unit, uint8_t type, const QByteArray& payload)
{
    const QList<Packet> replies = ask(unit, type, payload);
    return replies.size() == 1 && replies[0].type == type && statusIsSuccess(replies[0].data);
}

// Each 64-byte block starts 192 higher than the one before, modulo 256, so the first bytes run 7,
// 199, 135, 71 and then repeat. A block written one to three places off would show in the flash
// comparison.
QByteArray image(int size)
{
    QByteArray bytes;
    for (int i = 0; i < size; ++i)
        bytes.append(char(i * 31 + 7));
    return bytes;
}

} // namespace

Q_DECLARE_METATYPE(DisplayFault)

// The simulated display unit that the page and upgrade tests talk to.
class TestDisplaySim : public QObject
{
    Q_OBJECT

private slots:
    void connectionSequenceInTheApplication()
    {
        DisplayUnitModel unit;
        unit.setSerialNumber(0x00ABCDEF);
        // One byte per version part from the top, with the lowest byte zero: 1.2.10 becomes
        // 0x01020A00.
        unit.setVersionWord(DisplayUnitModel::versionWordOf(1, 2, 10));
        unit.setParameter(6, 200);
        QCOMPARE(replyType(unit, Hello), uint8_t(Hello));
        // value(0) yields a default packet if no reply came, so a silent unit leads to a failed
        // comparison rather than an invalid list access.
        QCOMPARE(serialNumberOf(ask(unit, ReadSerialNumber).value(0).data), 0x00ABCDEFu);
        QCOMPARE(firmwareVersionOf(ask(unit, ReadFirmwareVersion).value(0).data), 0x01020A00u);
        for (uint32_t id = 2; id <= 6; ++id) {
            const ParameterValue value = parameterValueOf(ask(unit, Parameter, parameterReadPayload(id)).value(0).data);
            QCOMPARE(value.id, id);
        }
        // The reply to a write carries the new value, and the model must have stored it too.
        QCOMPARE(parameterValueOf(ask(unit, Parameter, parameterWritePayload(6, 17)).value(0).data).value, 17u);
        QCOMPARE(unit.parameter(6), 17u);
    }

    void upgradeWritesTheImageThroughTheBootloader()
    {
        DisplayUnitModel unit;
        QCOMPARE(replyType(unit, EnterBootloader), uint8_t(EnterBootloader));
        QCOMPARE(unit.mode(), DisplayUnitModel::Mode::Bootloader);
        // Version 0 is how the bootloader is told apart from a running application.
        QCOMPARE(firmwareVersionOf(ask(unit, ReadFirmwareVersion).value(0).data), 0u);

        // 16464 bytes: 256 blocks fill the sector from 0x0800C000 to 0x0800FFFF, one full block
        // opens the next sector, and a last one has only 16 bytes.
        const QByteArray body = image(0x4000 + 64 + 16); // fills the first sector, runs into the next
        // Writing before erasing fails.
        QVERIFY(!statusOk(unit, WriteBlock, writeBlockPayload(kImageBaseAddress, body.left(64))));
        QVERIFY(statusOk(unit, EraseSector, eraseSectorPayload(kImageBaseAddress)));
        uint32_t address = kImageBaseAddress;
        for (int offset = 0; offset < body.size(); offset += kBlockSize, address += kBlockSize) {
            // The first address of the second sector, reached after 256 blocks. It has to be
            // erased before its first block, just as the first sector was.
            if (address == 0x08010000)
                QVERIFY(statusOk(unit, EraseSector, eraseSectorPayload(address)));
            QVERIFY(statusOk(unit, WriteBlock, writeBlockPayload(address, body.mid(offset, kBlockSize))));
        }
        QCOMPARE(unit.erasedSectors(), (QVector<uint32_t>{0x0800C000, 0x08010000}));
        // Only the length of the body is compared, since the flash image may hold more than was
        // written.
        QCOMPARE(unit.flashImage().left(body.size()), body);
        // Set before the start, because the model takes this version over when it starts a newly
        // written image.
        unit.setVersionAfterUpgrade(DisplayUnitModel::versionWordOf(2, 0, 1));
        QCOMPARE(replyType(unit, StartApplication), uint8_t(StartApplication));
        QCOMPARE(unit.mode(), DisplayUnitModel::Mode::Application);
        QCOMPARE(firmwareVersionOf(ask(unit, ReadFirmwareVersion).value(0).data), 0x02000100u);
        // Started again without a new image, it keeps that version.
        QCOMPARE(replyType(unit, EnterBootloader), uint8_t(EnterBootloader));
        // No sector was erased or written since the last start, so 3.0.0 must not be taken over.
        unit.setVersionAfterUpgrade(DisplayUnitModel::versionWordOf(3, 0, 0));
        QCOMPARE(replyType(unit, StartApplication), uint8_t(StartApplication));
        QCOMPARE(firmwareVersionOf(ask(unit, ReadFirmwareVersion).value(0).data), 0x02000100u);
    }

    // An upgrade broken off after its first erase leaves part of an image: the bootloader does
    // not start it, until a whole image has been written from the first sector on.
    void partImageIsNotStarted()
    {
        DisplayUnitModel unit;
        const uint32_t oldVersion = unit.versionWord();
        unit.setVersionAfterUpgrade(DisplayUnitModel::versionWordOf(2, 0, 1));
        // The 1 lets one erase succeed before the fault strikes. It strikes once, so the erase
        // that begins the second attempt works again.
        DisplayFault secondErase = makeDisplayFault(DisplayFaultMode::EraseFails, 1);
        unit.setFaults({secondErase});
        QCOMPARE(replyType(unit, EnterBootloader), uint8_t(EnterBootloader));
        QVERIFY(statusOk(unit, EraseSector, eraseSectorPayload(kImageBaseAddress)));
        QVERIFY(statusOk(unit, WriteBlock, writeBlockPayload(kImageBaseAddress, image(64))));
        QVERIFY(!statusOk(unit, EraseSector, eraseSectorPayload(0x08010000)));
        // The bootloader refuses by answering with its own type instead of StartApplication, and
        // the mode and the version stay as they were.
        QCOMPARE(replyType(unit, StartApplication), uint8_t(EnterBootloader));
        QCOMPARE(unit.mode(), DisplayUnitModel::Mode::Bootloader);
        QCOMPARE(unit.versionWord(), oldVersion);

        // Erasing the first sector again begins a new image and ends the broken attempt. One block
        // is enough for the model to start it, as no failed erase follows this time.
        QVERIFY(statusOk(unit, EraseSector, eraseSectorPayload(kImageBaseAddress)));
        QVERIFY(statusOk(unit, WriteBlock, writeBlockPayload(kImageBaseAddress, image(64))));
        QCOMPARE(replyType(unit, StartApplication), uint8_t(StartApplication));
        QCOMPARE(firmwareVersionOf(ask(unit, ReadFirmwareVersion).value(0).data), 0x02000100u);
    }

    void corruptedFlashStaysInTheBootloader_data()
    {
        // Both replies to a hello must be supported, so the whole test runs once with each.
        QTest::addColumn<int>("bootloader"); // its answer to a hello
        QTest::newRow("bootloader answers 0x86") << int(Hello);
        QTest::newRow("bootloader answers 0x81") << int(EnterBootloader);
    }

    void corruptedFlashStaysInTheBootloader()
    {
        QFETCH(int, bootloader);
        DisplayUnitModel unit;
        unit.setBootloaderHelloReply(uint8_t(bootloader));
        unit.setMode(DisplayUnitModel::Mode::Bootloader);
        // Set directly, so the test needs no broken upgrade to get an application that cannot
        // start.
        unit.setApplicationValid(false);
        QCOMPARE(replyType(unit, Hello), uint8_t(bootloader)); // so it can still be upgraded
        QCOMPARE(replyType(unit, StartApplication), uint8_t(EnterBootloader));
        // Parameters belong to the application. Asked for one, the bootloader answers with
        // EnterBootloader and not with a value.
        QCOMPARE(replyType(unit, Parameter, parameterReadPayload(2)), uint8_t(EnterBootloader));
        QCOMPARE(unit.mode(), DisplayUnitModel::Mode::Bootloader);
    }

    void frameWithWrongCrcIsAskedForAgain()
    {
        DisplayUnitModel unit;
        // Built by hand because ask() encodes its requests with a correct CRC. The seven data
        // bytes match the size of a received hello: three of padding and four of CRC.
        Frame broken;
        broken.type = Hello;
        broken.data = QByteArray::fromHex("00000000000000");
        broken.crcOk = false;
        FrameReader out;
        for (const auto& output : unit.handle(broken))
            out.append(output.bytes);
        Frame reply;
        QCOMPARE(out.next(&reply), FrameReader::Step::Frame);
        QCOMPARE(reply.type, uint8_t(Resend));
        QCOMPARE(unit.crcErrors(), 1);
    }

    void upgradeFaults_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QList<int>>("answers"); // per request below: reply type, or 0x100 + status

        // Requests: erase, block 1, block 2, block 3.
        QTest::newRow("erase fails") << "erase-fail" << QList<int>{0x101, 0x101, 0x101, 0x101};
        QTest::newRow("second write fails") << "write-fail:after=1" << QList<int>{0x100, 0x100, 0x101, 0x100};
        // The count applies to type 0x82 alone. If the erase were counted too, the second block
        // would already go unanswered.
        QTest::newRow("silent after two blocks") << "silent:type=0x82,after=2" << QList<int>{0x100, 0x100, 0x100, 0};
        // The fault replaces a single reply. 0x87 is Resend, and the later blocks are answered
        // normally.
        QTest::newRow("resend instead of the first block's reply")
            << "resend:type=0x82" << QList<int>{0x100, 0x87, 0x100, 0x100};
    }

    void upgradeFaults()
    {
        QFETCH(QString, fault);
        QFETCH(QList<int>, answers);
        DisplayFault parsed;
        QString error;
        QVERIFY2(parseDisplayFault(fault, &parsed, &error), qPrintable(error));
        DisplayUnitModel unit;
        unit.setMode(DisplayUnitModel::Mode::Bootloader);
        unit.setFaults({parsed});

        // Packs each outcome into one number: 0 for silence, 0x87 for a resend request, 0x100 for
        // success and 0x101 for a failing status. The sum keeps a status apart from a reply type,
        // which fits in one byte.
        auto answer = [&](uint8_t type, const QByteArray& payload) {
            const QList<Packet> replies = ask(unit, type, payload);
            if (replies.isEmpty())
                return 0;
            if (replies[0].type == Resend)
                return int(Resend);
            return 0x100 + (statusIsSuccess(replies[0].data) ? 0 : 1);
        };
        QList<int> got;
        got << answer(EraseSector, eraseSectorPayload(kImageBaseAddress));
        for (uint32_t block = 0; block < 3; ++block)
            got << answer(WriteBlock, writeBlockPayload(kImageBaseAddress + block * kBlockSize, image(64)));
        // The lists are compared whole, so a fault that strikes too early, too late or twice is
        // caught.
        QCOMPARE(got, answers);
    }

    void faultSpecifications_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        // The empty text is a signal to faultSpecifications() to go through the list of modes
        // instead of parsing it.
        QTest::newRow("every named mode parses") << QString() << true;
        QTest::newRow("unknown mode") << "explode" << false;
        QTest::newRow("unknown option") << "resend:often=2" << false;
        QTest::newRow("bad number") << "silent:after=x" << false;
        // 0x182 is 386 and does not fit in the single byte of a frame type. It has to be refused,
        // not cut down to 0x82.
        QTest::newRow("type too large") << "resend:type=0x182" << false;
    }

    void faultSpecifications()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        DisplayFault fault;
        QString error;
        if (text.isEmpty()) {
            // Each name is parsed without options, so a mode added to the list must also work with
            // its name alone.
            for (const DisplayFaultInfo& info : displayFaultModes())
                QVERIFY2(parseDisplayFault(info.name, &fault, &error) && fault.mode == info.mode,
                         qPrintable(info.name));
            return;
        }
        QCOMPARE(parseDisplayFault(text, &fault, &error), valid);
        // Only rows with invalid text get here, and each refusal has to come with an explanation.
        QVERIFY(!error.isEmpty());
    }
};

VOSK_TEST_MAIN(TestDisplaySim)
#include "tst_displaysim.moc"

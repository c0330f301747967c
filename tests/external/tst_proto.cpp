/*
 * Checks how Proto turns bytes into packets, in two ways. Some tests connect it to a simulated
 * unit through a port lister, send a request and collect what packetParsed announces, with faults
 * set on the unit beforehand. The others pass hand-made frames straight to receiveRawData, which
 * shows when parsing stops, resumes or is re-entered. In both, a packet is fetched with takePacket
 * after the signal. The shortened timings and the empty default port list hold for the whole run
 * and are undone at its end.
 */
#include "DisplaySimFixture.h"
#include "TestSupport.h"

using namespace displaypacket;

// QFETCH and addColumn carry values in a QVariant, so the type must be declared to the meta-type
// system before the data table uses it.
Q_DECLARE_METATYPE(DisplayFault)

// The packet layer over the real link, against a simulated unit that misbehaves on purpose.
class TestProto : public QObject
{
    Q_OBJECT

    QByteArray helloFrame() const { return encodeFrame(Hello, {}); }

private slots:
    void initTestCase()
    {
        useFastDisplayTimings();
        usbport::setDefaultPortListerForTests([] { return QStringList(); });
    }

    void cleanupTestCase()
    {
        usbport::setDefaultPortListerForTests(nullptr);
        DisplayLinkTiming::restoreDefaults();
    }

    void repliesThroughFaults_data()
    {
        QTest::addColumn<DisplayFault>("fault");
        QTest::addColumn<QList<int>>("types");
        QTest::addColumn<bool>("crcOk");

        QTest::newRow("no fault") << DisplayFault{DisplayFaultMode::GarbageBefore, -1, 0, 0} << QList<int>{0x86}
                                  << true; // hits zero times
        QTest::newRow("split into single bytes")
            << makeDisplayFault(DisplayFaultMode::SplitBytes) << QList<int>{0x86} << true;
        QTest::newRow("garbage before the frame")
            << makeDisplayFault(DisplayFaultMode::GarbageBefore) << QList<int>{0x86} << true;
        QTest::newRow("bad end marker before the frame")
            << makeDisplayFault(DisplayFaultMode::BadEndBefore) << QList<int>{0x86} << true;
        QTest::newRow("wrong CRC still delivered")
            << makeDisplayFault(DisplayFaultMode::BadCrc) << QList<int>{0x86} << false;
        QTest::newRow("resend instead of the reply")
            << makeDisplayFault(DisplayFaultMode::ResendInstead) << QList<int>{0x87} << true;
        QTest::newRow("silent to hello") << makeDisplayFault(DisplayFaultMode::SilentHello) << QList<int>{} << true;
    }

    void repliesThroughFaults()
    {
        QFETCH(DisplayFault, fault);
        QFETCH(QList<int>, types);
        QFETCH(bool, crcOk);

        // Declared before proto and so destroyed after it: the port lister given to the link holds
        // a reference to this unit.
        DisplayUnitSim unit;
        QVERIFY(unit.start());
        unit.unit().setFaults({fault});
        Proto proto;
        proto.link()->setPortListerForTests([&] { return QStringList{unit.portPath()}; });
        QTRY_VERIFY(proto.isConnected());
        QSignalSpy chunks(proto.link(), &usbport::dataReceived);
        QList<Packet> packets;
        connect(&proto, &Proto::packetParsed, this, [&] { packets << proto.takePacket(); });

        proto.sendPacket(Packet(Hello, {}));
        QTRY_COMPARE(unit.unit().received().size(), 1);
        // Faults spoil only what the unit sends back, so the request itself must arrive intact in
        // each row, even the one expecting a wrong CRC in the reply.
        QCOMPARE(unit.unit().crcErrors(), 0);
        // With no reply expected, waiting for a size of 0 would succeed at once and prove nothing.
        // The fixed wait gives an unwanted reply time to turn up.
        if (types.isEmpty()) {
            QTest::qWait(100);
        } else {
            QTRY_COMPARE(packets.size(), types.size());
        }
        QList<int> got;
        for (const Packet& packet : packets)
            got << packet.type;
        QCOMPARE(got, types);
        if (!packets.isEmpty())
            QCOMPARE(crcMatches(packets[0].type, packets[0].data), crcOk);
        if (fault.mode == DisplayFaultMode::SplitBytes)
            QVERIFY2(chunks.size() > 1, "the reply should arrive in pieces");
    }

    void resendRequestGetsTheLastPacketAgain()
    {
        DisplayUnitSim unit;
        QVERIFY(unit.start());
        DisplayFault resend = makeDisplayFault(DisplayFaultMode::ResendInstead);
        // Limits the fault to parameter requests. The first read is answered with Resend, the
        // handler below sends the same packet again, and that second read brings back 599940.
        resend.onType = Parameter;
        unit.unit().setFaults({resend});
        unit.unit().setParameter(2, 599940);

        Proto proto;
        proto.link()->setPortListerForTests([&] { return QStringList{unit.portPath()}; });
        QTRY_VERIFY(proto.isConnected());
        QList<Packet> packets;
        // What the display-unit conversation does with a 0x87: send the last packet again.
        connect(&proto, &Proto::packetParsed, this, [&] {
            packets << proto.takePacket();
            if (packets.last().type == Resend)
                proto.sendPacket(proto.lastPacket());
        });

        proto.sendPacket(Packet(Parameter, parameterReadPayload(2)));
        QTRY_COMPARE(packets.size(), 2);
        QCOMPARE(packets[0].type, uint8_t(Resend));
        QCOMPARE(packets[1].type, uint8_t(Parameter));
        QCOMPARE(parameterValueOf(packets[1].data).value, 599940u);
        const auto& received = unit.unit().received();
        QCOMPARE(received.size(), 2);
        QCOMPARE(received[0], received[1]);
    }

    void frameAfterADroppedOneNeedsNoFurtherInput()
    {
        Proto proto;
        QByteArray badEnd = encodeFrame(NoOperation, QByteArray::fromHex("deadbeef"));
        // Overwrites just the final byte, the end marker. Length, payload and CRC stay valid, so
        // the frame can be dropped for no other reason.
        badEnd[badEnd.size() - 1] = '\0';
        QSignalSpy parsed(&proto, &Proto::packetParsed);
        proto.receiveRawData(badEnd + helloFrame());
        // The pass ends at the broken frame; the one behind it is read on the next turn of
        // the event loop without waiting for more bytes from the unit.
        QCOMPARE(parsed.size(), 0);
        QTRY_COMPARE(parsed.size(), 1);
        QCOMPARE(proto.takePacket().type, uint8_t(Hello));
    }

    void reenteredReaderDeliversEveryFrameOnce()
    {
        Proto proto;
        const QByteArray serial = encodeFrame(ReadSerialNumber, serialNumberReplyPayload(0x123456));
        const QByteArray version = encodeFrame(ReadFirmwareVersion, firmwareVersionReplyPayload(0x01020300));
        QList<int> types;
        // Lets the handler feed in extra input once only. Without it each delivered version frame
        // would trigger another, and the calls would nest without end.
        bool nested = false;
        connect(&proto, &Proto::packetParsed, this, [&] {
            types << proto.takePacket().type;
            if (!nested) {
                // A handler that lets more input in, as the upgrade does after each block.
                nested = true;
                proto.receiveRawData(version);
            }
        });
        proto.receiveRawData(helloFrame() + serial);
        // Compared without waiting, so the outer receiveRawData call must have delivered all three
        // before returning. The version frame comes last because it was added while the serial
        // number frame was still unread.
        QCOMPARE(types, (QList<int>{Hello, ReadSerialNumber, ReadFirmwareVersion}));
        // An empty queue yields a default Packet, so this shows that no frame was queued twice.
        QCOMPARE(proto.takePacket(), Packet());
    }
};

VOSK_TEST_MAIN(TestProto)
#include "tst_proto.moc"

#include "DisplaySimFixture.h"
#include "TestSupport.h"
#include "link/PortListing.h"
#include "link/PortLock.h"

#include <QTemporaryDir>
#include <fcntl.h>
#include <pty.h>
#include <unistd.h>

// The display unit's serial link against simulated units on pseudo-terminals.
class TestUsbport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        useFastDisplayTimings();
        // No test here may open a real serial port of the machine.
        usbport::setDefaultPortListerForTests([] { return QStringList(); });
    }

    void cleanupTestCase()
    {
        usbport::setDefaultPortListerForTests(nullptr);
        DisplayLinkTiming::restoreDefaults();
    }

    void silentPortIsRejectedAndTheNextTried()
    {
        DisplayUnitSim silent, unit;
        QVERIFY(silent.start());
        QVERIFY(unit.start());
        silent.unit().setFaults({makeDisplayFault(DisplayFaultMode::SilentHello)});

        Proto proto;
        proto.link()->setPortListerForTests([&] { return QStringList{silent.portPath(), unit.portPath()}; });
        HelloCheck check(&proto);

        QTRY_COMPARE_WITH_TIMEOUT(proto.link()->currentPort(), unit.portPath(), 5000);
        QCOMPARE(check.rejected, QStringList{silent.portPath()});
        QVERIFY(proto.link()->isRejected(silent.portPath()));
        QCOMPARE(silent.unit().received().value(0).type, uint8_t(displaypacket::Hello));
        // The answering unit keeps its port.
        QTest::qWait(3 * DisplayLinkTiming::current().connectionCheckMs);
        QCOMPARE(proto.link()->currentPort(), unit.portPath());
        QVERIFY(proto.isConnected());
    }

    void everyPortRejectedEmptiesTheListAndTriesAgain()
    {
        DisplayUnitSim silent;
        QVERIFY(silent.start());
        silent.unit().setFaults({makeDisplayFault(DisplayFaultMode::SilentHello)});

        Proto proto;
        proto.link()->setPortListerForTests([&] { return QStringList{silent.portPath()}; });
        QSignalSpy opened(&proto, &Proto::serialConnection);
        HelloCheck check(&proto);

        QTRY_VERIFY_WITH_TIMEOUT(check.rejected.size() >= 2, 5000);
        QVERIFY(opened.size() >= 2);
    }

    void unplugIsNoticedAndScanningResumes()
    {
        DisplayUnitSim first, second;
        QVERIFY(first.start());
        const QString firstPath = first.portPath();

        Proto proto;
        proto.link()->setPortListerForTests([&] {
            QStringList ports{firstPath};
            if (second.isRunning())
                ports << second.portPath();
            return ports;
        });
        QSignalSpy opened(&proto, &Proto::serialConnection);
        QTRY_VERIFY(proto.isConnected());
        QCOMPARE(opened.size(), 1);

        first.unplug();
        QTRY_VERIFY(!proto.isConnected());
        QVERIFY(!proto.link()->portPresent());
        // A write to the vanished port fails instead of vanishing silently.
        QSignalSpy lost(&proto, &Proto::deviceDisconnected);
        proto.sendPacket(Packet(displaypacket::Hello, {}));
        QCOMPARE(lost.size(), 1);

        QVERIFY(second.start()); // may well get the same pseudo-terminal number back
        QTRY_COMPARE_WITH_TIMEOUT(opened.size(), 2, 5000);
        QCOMPARE(proto.link()->currentPort(), second.portPath());
        QVERIFY(proto.isConnected());
        QSignalSpy parsed(&proto, &Proto::packetParsed);
        proto.sendPacket(Packet(displaypacket::Hello, {}));
        QTRY_COMPARE(parsed.size(), 1);
        QCOMPARE(proto.takePacket().type, uint8_t(displaypacket::Hello));
    }

    void portHeldElsewhereIsSkippedNotRejected()
    {
        DisplayUnitSim held, free;
        QVERIFY(held.start());
        QVERIFY(free.start());
        PortLock otherLink;
        QVERIFY(otherLink.tryLock(held.portPath()));

        Proto proto;
        proto.link()->setPortListerForTests([&] { return QStringList{held.portPath(), free.portPath()}; });
        QTRY_COMPARE(proto.link()->currentPort(), free.portPath());
        QVERIFY(!proto.link()->isRejected(held.portPath()));

        // Once the other link lets go, the port is tried again like any other.
        otherLink.unlock();
        proto.rejectPort();
        QTRY_COMPARE(proto.link()->currentPort(), held.portPath());
    }

    // A port the control-unit handshake is about to try is left alone, so no hello goes
    // there just before the handshake's query; once the handshake has moved on it is
    // scanned like any other.
    void portAnnouncedByTheHandshakeIsLeftAlone()
    {
        DisplayUnitSim announced, other;
        QVERIFY(announced.start());
        QVERIFY(other.start());
        PortLock::announce(PortLock::Link::ControlUnit, announced.portPath());
        Proto proto;
        proto.link()->setPortListerForTests([&] { return QStringList{announced.portPath(), other.portPath()}; });
        QTRY_COMPARE(proto.link()->currentPort(), other.portPath());
        proto.link()->closePort();
        QTest::qWait(5 * DisplayLinkTiming::current().scanIntervalMs);
        QVERIFY(proto.link()->currentPort() != announced.portPath());
        PortLock::announce(PortLock::Link::ControlUnit, QString());
        proto.link()->closePort();
        QTRY_COMPARE(proto.link()->currentPort(), announced.portPath());
    }

    void openPortIsHeldAgainstOtherLinks()
    {
        DisplayUnitSim unit;
        QVERIFY(unit.start());
        Proto proto;
        proto.link()->setPortListerForTests([&] { return QStringList{unit.portPath()}; });
        QTRY_VERIFY(proto.isConnected());
        PortLock controlUnitTransport;
        QVERIFY(!controlUnitTransport.tryLock(unit.portPath()));
        proto.link()->closePort();
        QVERIFY(controlUnitTransport.tryLock(unit.portPath()));
    }

    void portsAreListedOnlyWhenAScanIsDue()
    {
        DisplayUnitSim unit;
        QVERIFY(unit.start());
        // The program's own listing, with the system's part counted and a quiet folder
        // watched in place of /dev.
        QTemporaryDir devices;
        int listings = 0;
        portlisting::setSystemSourceForTests(
            [&] {
                ++listings;
                return QList<SerialPortEntry>{{unit.portPath(), QString()}};
            },
            devices.path());
        Proto proto;
        proto.link()->setPortListerForTests(nullptr);
        QTRY_VERIFY(proto.isConnected());
        const int afterOpen = listings;
        // Twenty ticks with the port open: its presence is checked, the system is not asked.
        QTest::qWait(20 * DisplayLinkTiming::current().scanIntervalMs);
        QCOMPARE(listings, afterOpen);
        QVERIFY(proto.isConnected());

        // No port at all: every tick scans, but the system's list is taken again only when
        // a device node comes or goes (or the refresh time passes).
        unit.unplug();
        QTRY_VERIFY(!proto.isConnected());
        const int afterUnplug = listings;
        QTest::qWait(20 * DisplayLinkTiming::current().scanIntervalMs);
        QCOMPARE(listings, afterUnplug);
        portlisting::restoreSystemSource();
    }

    // The dongle speaks BGAPI and loses its step on a display hello: the scan leaves its
    // port out (it is known by its description) and opens the next one.
    void donglePortIsNeverOpened()
    {
        int master = -1;
        int slave = -1;
        char name[256] = {};
        QCOMPARE(openpty(&master, &slave, name, nullptr, nullptr), 0);
        fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
        const QString dongle = QString::fromLocal8Bit(name);
        DisplayUnitSim unit;
        QVERIFY(unit.start());
        QTemporaryDir devices;
        portlisting::setSystemSourceForTests(
            [&] {
                return QList<SerialPortEntry>{{dongle, QStringLiteral("Bluegiga Bluetooth Low Energy")},
                                              {unit.portPath(), QString()}};
            },
            devices.path());
        Proto proto;
        proto.link()->setPortListerForTests(nullptr);
        HelloCheck check(&proto);
        QTRY_COMPARE(proto.link()->currentPort(), unit.portPath());
        // And with the unit's port rejected, every scan finds nothing else to open.
        proto.rejectPort();
        QTest::qWait(10 * DisplayLinkTiming::current().scanIntervalMs);
        portlisting::restoreSystemSource();
        char buffer[64];
        QCOMPARE(::read(master, buffer, sizeof buffer), ssize_t(-1));
        QVERIFY(!PortLock::holderOf(dongle).held);
        ::close(master);
        ::close(slave);
    }

    void burstArrivesInOrderInChunksOfAtMost1024()
    {
        DisplayUnitSim unit;
        QVERIFY(unit.start());
        usbport link;
        link.setPortListerForTests([&] { return QStringList{unit.portPath()}; });
        QTRY_VERIFY(link.isConnected());

        QByteArray burst;
        for (int i = 0; i < 3000; ++i)
            burst.append(char(i * 7));
        QByteArray received;
        int largest = 0;
        connect(&link, &usbport::dataReceived, this, [&](const QByteArray& bytes) {
            received += bytes;
            largest = qMax(largest, bytes.size());
        });
        unit.sendRaw(burst);
        QTRY_COMPARE(received.size(), burst.size());
        QCOMPARE(received, burst);
        QVERIFY(largest <= 1024);
    }

    void writeWithoutPortFails()
    {
        Proto proto;
        QSignalSpy lost(&proto, &Proto::deviceDisconnected);
        const Packet erase(displaypacket::EraseSector, displaypacket::eraseSectorPayload(0x0800C000));
        proto.sendPacket(erase);
        QCOMPARE(lost.size(), 1);
        QCOMPARE(proto.lastPacket(), erase);
        QVERIFY(!proto.isConnected());
    }
};

VOSK_TEST_MAIN(TestUsbport)
#include "tst_usbport.moc"

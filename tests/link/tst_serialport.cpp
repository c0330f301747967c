/*
 * Checks what reading and opening a serial port report when there is no data, when the other end
 * goes away and when the port is claimed or missing. The simulator supplies the far end of the
 * line, and PortLock stands for another link that wants the same port. The results tell apart 0
 * for nothing to read yet and a negative value for an error.
 */
#include "TestSupport.h"

#include "bms/BmsSimulator.h"
#include "link/PortLock.h"
#include "link/SerialPort.h"

// The port under the transport's hooks, on a simulator's pseudo-terminal.
class TestSerialPort : public QObject
{
    Q_OBJECT

private slots:
    void readsNeverBlock_data()
    {
        QTest::addColumn<int>("timeout");
        QTest::newRow("no time-out") << 0;
        QTest::newRow("handshake time-out") << 100;
        QTest::newRow("long time-out") << 1500;
    }

    void readsNeverBlock()
    {
        QFETCH(int, timeout);
        BmsSimulator unit;
        QVERIFY(unit.start());
        SerialPort port;
        port.setPortName(unit.slavePath());
        QVERIFY(port.open(QIODevice::ReadWrite));
        port.setTimeout(timeout);
        QCOMPARE(port.timeout(), long(timeout));
        char buffer[64];
        QElapsedTimer clock;
        clock.start();
        // An empty line gives 0 at once, even with the time-out at 1500 ms: the value is stored
        // but not waited out.
        QCOMPARE(port.read(buffer, sizeof buffer), qint64(0));
        QCOMPARE(port.readAll(), QByteArray());
        QVERIFY(clock.elapsed() < 50);
    }

    void hangUpIsAnError()
    {
        BmsSimulator unit;
        QVERIFY(unit.start());
        SerialPort port;
        port.setPortName(unit.slavePath());
        QVERIFY(port.open(QIODevice::ReadWrite));
        unit.sendRaw("left over\r");
        QByteArray got;
        // The bytes may arrive in pieces, so they are gathered over several tries. They are read
        // before the far end closes, which leaves only the error to be seen afterwards.
        QTRY_COMPARE((got += port.readAll()), QByteArray("left over\r"));
        unit.closePort();
        char buffer[64];
        QTRY_VERIFY(port.read(buffer, sizeof buffer) < 0);
    }

    void claimedPortDoesNotOpen()
    {
        BmsSimulator unit;
        QVERIFY(unit.start());
        PortLock other;
        QVERIFY(other.tryLock(unit.slavePath()));
        SerialPort port;
        port.setPortName(unit.slavePath());
        QVERIFY(!port.open(QIODevice::ReadWrite));
        other.unlock();
        QVERIFY(port.open(QIODevice::ReadWrite));
        // Closing releases the claim for the next link.
        port.close();
        QVERIFY(other.tryLock(unit.slavePath()));
    }

    void missingDeviceDoesNotOpen()
    {
        SerialPort port;
        port.setPortName(QStringLiteral("/dev/vosk-no-such-port"));
        QVERIFY(!port.open(QIODevice::ReadWrite));
        char buffer[4];
        QVERIFY(port.read(buffer, sizeof buffer) < 0);
    }
};

VOSK_TEST_MAIN(TestSerialPort)
#include "tst_serialport.moc"

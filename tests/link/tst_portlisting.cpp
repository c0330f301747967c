#include "TestSupport.h"
#include "link/PortListing.h"
#include "link/PortLock.h"

#include <QTemporaryFile>

class TestPortListing : public QObject
{
    Q_OBJECT

private slots:
    void extraPorts_data()
    {
        QTest::addColumn<QString>("spec");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("descriptions");
        QTest::newRow("empty") << "" << QStringList{} << QStringList{};
        QTest::newRow("one path") << "/dev/pts/3" << QStringList{"/dev/pts/3"} << QStringList{""};
        QTest::newRow("two with description")
            << "/dev/pts/3;/dev/pts/4|Bluegiga Bluetooth Low Energy"
            << QStringList{"/dev/pts/3", "/dev/pts/4"} << QStringList{"", "Bluegiga Bluetooth Low Energy"};
        QTest::newRow("empty entries and bare bar skipped") << ";;|desc;/dev/pts/9;" << QStringList{"/dev/pts/9"}
                                                            << QStringList{""};
    }

    void extraPorts()
    {
        QFETCH(QString, spec);
        QFETCH(QStringList, names);
        QFETCH(QStringList, descriptions);
        const auto ports = parseExtraPorts(spec);
        QStringList gotNames, gotDescriptions;
        for (const auto& p : ports) {
            gotNames << p.portName;
            gotDescriptions << p.description;
        }
        QCOMPARE(gotNames, names);
        QCOMPARE(gotDescriptions, descriptions);
    }

    void environmentPortsAreListedOnce()
    {
        qputenv("VOSK_EXTRA_PORTS", "/dev/pts/77;/dev/pts/77|dup");
        const auto ports = listSerialPorts();
        int count = 0;
        for (const auto& p : ports)
            count += p.portName == QLatin1String("/dev/pts/77");
        QCOMPARE(count, 1);
        qunsetenv("VOSK_EXTRA_PORTS");
    }

    void lockIsExclusive()
    {
        QTemporaryFile device;
        QVERIFY(device.open());
        PortLock first, second;
        QVERIFY(first.tryLock(device.fileName()));
        QVERIFY(!second.tryLock(device.fileName()));
        first.unlock();
        QVERIFY(second.tryLock(device.fileName()));
    }
};

VOSK_TEST_MAIN(TestPortListing)
#include "tst_portlisting.moc"

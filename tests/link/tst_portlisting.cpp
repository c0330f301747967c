/*
 * Checks that the system's port list is taken afresh only when there is reason to, and that claims
 * on a port keep links apart. WatchedFolder puts a counting source and a temporary folder behind
 * listSerialPorts(), so the cache tests change the folder or let time pass, ask for the list and
 * compare how many listings it cost. Ports named in VOSK_EXTRA_PORTS are merged into the result.
 * The lock tests use a temporary file as the device. Timing, system source and environment belong
 * to the whole process, so they have to be put back before the next test.
 */
#include "TestSupport.h"
#include "link/LinkTiming.h"
#include "link/PortListing.h"
#include "link/PortLock.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QThread>
#include <atomic>
#include <memory>

namespace {

// The system's part of the listing from a counting stand-in, a temporary folder watched in
// place of /dev, and no settle time after a change unless a test asks for one.
class WatchedFolder
{
public:
    // With the default refresh of one minute, the age of a listing plays no part in a short test,
    // and the count reflects changes in the folder alone.
    explicit WatchedFolder(int settleMs = 0, int refreshMs = 60000)
    {
        LinkTiming timing;
        timing.portListSettleMs = settleMs;
        timing.portListRefreshMs = refreshMs;
        LinkTiming::overrideForTests(timing);
        portlisting::setSystemSourceForTests(
            [this] {
                // Counts real listings, not answers from the cache. It is atomic because one test
                // asks for the list from several threads.
                ++listings;
                return QList<SerialPortEntry>{{QStringLiteral("/dev/ttyACM0"), QStringLiteral("BMS")}};
            },
            folder.path());
    }
    ~WatchedFolder()
    {
        // The source holds a pointer to this object. Members are destroyed after the destructor
        // body, so taking the source away here ensures that no later listing reaches a dead
        // counter.
        portlisting::restoreSystemSource();
        LinkTiming::restoreDefaults();
    }
    QString path(const QString& name) const { return folder.path() + QLatin1Char('/') + name; }
    bool touch(const QString& name) const
    {
        // Opening for writing creates the node, and the file is closed again when it goes out of
        // scope.
        QFile node(path(name));
        return node.open(QIODevice::WriteOnly);
    }

    QTemporaryDir folder;
    std::atomic<int> listings{0};
};

QStringList names(const QList<SerialPortEntry>& ports)
{
    QStringList result;
    for (const SerialPortEntry& port : ports)
        result << port.portName;
    return result;
}

} // namespace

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
        // A semicolon separates the ports and a bar separates a path from its description; a path
        // without a bar gets an empty description.
        QTest::newRow("two with description")
            << "/dev/pts/3;/dev/pts/4|Bluegiga Bluetooth Low Energy" << QStringList{"/dev/pts/3", "/dev/pts/4"}
            << QStringList{"", "Bluegiga Bluetooth Low Energy"};
        // The text splits into two empty entries, "|desc" without a path, "/dev/pts/9" and a last
        // empty entry. An entry needs a path to count, so one port remains.
        QTest::newRow("empty entries and bare bar skipped")
            << ";;|desc;/dev/pts/9;" << QStringList{"/dev/pts/9"} << QStringList{""};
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
        // Both entries name the same path and differ only in the description, so the path alone
        // decides what is a duplicate. The real system list is in use here, which is why only this
        // one name is counted.
        qputenv("VOSK_EXTRA_PORTS", "/dev/pts/77;/dev/pts/77|dup");
        const auto ports = listSerialPorts();
        int count = 0;
        for (const auto& p : ports)
            count += p.portName == QLatin1String("/dev/pts/77");
        QCOMPARE(count, 1);
        qunsetenv("VOSK_EXTRA_PORTS");
    }

    void systemListIsTakenOnceWhileTheFolderIsStill()
    {
        WatchedFolder devices;
        // Without a working watch every call would list, so this check tells a missing watch apart
        // from a cache that fails.
        QVERIFY(portlisting::watchActive());
        for (int i = 0; i < 10; ++i)
            QCOMPARE(names(listSerialPorts()), QStringList{"/dev/ttyACM0"});
        QCOMPARE(devices.listings.load(), 1);
        QCOMPARE(listSerialPorts().value(0).description, QStringLiteral("BMS"));
    }

    void aNodeThatComesOrGoesListsOnceMore_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("node created") << "create";
        QTest::newRow("node removed") << "remove";
        QTest::newRow("node renamed") << "rename";
        QTest::newRow("folder created") << "mkdir";
    }

    void aNodeThatComesOrGoesListsOnceMore()
    {
        QFETCH(QString, change);
        WatchedFolder devices;
        // The node gives the remove and rename rows something to work on. It appears after the
        // watch was set up, yet the first listing already covers it, so the two calls below cost
        // one listing.
        QVERIFY(devices.touch(QStringLiteral("ttyUSB0")));
        listSerialPorts();
        listSerialPorts();
        QCOMPARE(devices.listings.load(), 1);

        if (change == QLatin1String("create"))
            QVERIFY(devices.touch(QStringLiteral("ttyUSB1")));
        else if (change == QLatin1String("remove"))
            QVERIFY(QFile::remove(devices.path(QStringLiteral("ttyUSB0"))));
        else if (change == QLatin1String("rename"))
            QVERIFY(QFile::rename(devices.path(QStringLiteral("ttyUSB0")), devices.path(QStringLiteral("ttyUSB9"))));
        else
            QVERIFY(QDir(devices.folder.path()).mkdir(QStringLiteral("serial")));
        // The first of the five calls notices the change and lists, and the other four reuse that
        // result: 1 + 1 = 2. A rename touches two names in the folder but must still cost a single
        // listing.
        for (int i = 0; i < 5; ++i)
            listSerialPorts();
        QCOMPARE(devices.listings.load(), 2);
    }

    void aChangeListsOnEveryCallWhileItSettles()
    {
        // udev describes a new device a moment after its node appears, so the first
        // listings after a change may lack its description: they are taken afresh.
        WatchedFolder devices(200);
        listSerialPorts();
        QVERIFY(devices.touch(QStringLiteral("ttyUSB0")));
        listSerialPorts();
        listSerialPorts();
        // One listing before the change and one for each of the two calls inside the 200 ms settle
        // time.
        QCOMPARE(devices.listings.load(), 3);
        // After 250 ms the settle time is over. The last listing taken within it is kept and
        // serves the next three calls, so the count stays at 3.
        QTest::qWait(250);
        for (int i = 0; i < 3; ++i)
            listSerialPorts();
        QCOMPARE(devices.listings.load(), 3);
    }

    void listIsRefreshedAfterTheSafetyInterval()
    {
        WatchedFolder devices(0, 100);
        listSerialPorts();
        listSerialPorts();
        QCOMPARE(devices.listings.load(), 1);
        // Nothing in the folder changes, so only the age of the list, 150 ms against a limit of
        // 100, can cause the second listing. The call after it is served from the cache again.
        QTest::qWait(150);
        listSerialPorts();
        listSerialPorts();
        QCOMPARE(devices.listings.load(), 2);
    }

    void withoutAWatchEveryCallLists()
    {
        WatchedFolder devices;
        // Replaces the source that WatchedFolder has just installed by one whose folder does not
        // exist, so no watch can be set. The cache then has no way to learn of changes and may not
        // be used.
        portlisting::setSystemSourceForTests(
            [&devices] {
                ++devices.listings;
                return QList<SerialPortEntry>{};
            },
            devices.path(QStringLiteral("no-such-folder")));
        QVERIFY(!portlisting::watchActive());
        for (int i = 0; i < 3; ++i)
            listSerialPorts();
        QCOMPARE(devices.listings.load(), 3);
    }

    void extraPortsAreSeenAtOnce()
    {
        WatchedFolder devices;
        listSerialPorts();
        // Set after the system's list was cached. The variable is read at each call and its ports
        // follow the system's; ttyACM0 is in both and appears once, in its first place.
        qputenv("VOSK_EXTRA_PORTS", "/dev/pts/41|Bluegiga Bluetooth Low Energy;/dev/ttyACM0");
        const auto withExtra = listSerialPorts();
        QCOMPARE(names(withExtra), (QStringList{"/dev/ttyACM0", "/dev/pts/41"}));
        QCOMPARE(withExtra.value(1).description, QStringLiteral("Bluegiga Bluetooth Low Energy"));
        qunsetenv("VOSK_EXTRA_PORTS");
        QCOMPARE(names(listSerialPorts()), QStringList{"/dev/ttyACM0"});
        QCOMPARE(devices.listings.load(), 1);
    }

    // Four threads and the main one make 200 calls each, 1000 in all. Even if several arrive
    // before a list exists, only one may take it and the others must get its result.
    void callsFromSeveralThreadsShareOneListing()
    {
        WatchedFolder devices;
        std::atomic<int> wrong{0};
        QVector<QThread*> threads;
        for (int t = 0; t < 4; ++t) {
            threads << QThread::create([&wrong] {
                for (int i = 0; i < 200; ++i) {
                    if (names(listSerialPorts()) != QStringList{"/dev/ttyACM0"})
                        ++wrong;
                }
            });
            threads.last()->start();
        }
        for (int i = 0; i < 200; ++i)
            listSerialPorts();
        for (QThread* thread : threads) {
            // A QThread must have finished before it is deleted, and the counters below are final
            // only once all the threads are done.
            QVERIFY(thread->wait(10000));
            delete thread;
        }
        QCOMPARE(wrong.load(), 0);
        QCOMPARE(devices.listings.load(), 1);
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

    // The program's own claims tell which link holds a port and whether it only probes it;
    // a wait for the end of a probe returns as soon as the probe ends, at once when there is
    // none to wait for, and gives up at its bound.
    void probeCanBeWaitedOut_data()
    {
        QTest::addColumn<bool>("probing");
        QTest::addColumn<int>("holder"); // PortLock::Link
        QTest::addColumn<int>("ending"); // 0 never, 1 unlock, 2 the device answered
        // The expected result of waitForProbeEnd(): true when no other link is probing the port
        // any more, false when the bound ran out first.
        QTest::addColumn<bool>("freed");
        QTest::newRow("probe unlocked") << true << int(PortLock::Link::DisplayUnit) << 1 << true;
        QTest::newRow("probe answered") << true << int(PortLock::Link::DisplayUnit) << 2 << true;
        QTest::newRow("probe never ends") << true << int(PortLock::Link::DisplayUnit) << 0 << false;
        QTest::newRow("held, not probed") << false << int(PortLock::Link::DisplayUnit) << 0 << true;
        // The wait below is made for the ControlUnit link, so a probe held by that same link is
        // not waited for.
        QTest::newRow("own probe") << true << int(PortLock::Link::ControlUnit) << 0 << true;
    }

    void probeCanBeWaitedOut()
    {
        QFETCH(bool, probing);
        QFETCH(int, holder);
        QFETCH(int, ending);
        QFETCH(bool, freed);
        QTemporaryFile device;
        QVERIFY(device.open());
        QCOMPARE(PortLock::holderOf(device.fileName()).held, false);
        PortLock claim{PortLock::Link(holder)};
        QVERIFY(claim.tryLock(device.fileName(), probing));
        const PortLock::Holder seen = PortLock::holderOf(device.fileName());
        QVERIFY(seen.held);
        QCOMPARE(int(seen.link), holder);
        QCOMPARE(seen.probing, probing);

        // The thread uses the claim and the row's values by reference, so it has to be waited for
        // before they go out of scope. Ending 2 clears the probing mark but keeps the claim, which
        // must end the wait just as an unlock does.
        std::unique_ptr<QThread> ender(QThread::create([&] {
            QThread::msleep(100);
            if (ending == 1)
                claim.unlock();
            else if (ending == 2)
                claim.setProbing(false);
        }));
        ender->start();
        QElapsedTimer clock;
        clock.start();
        // When nothing ends the probe, 300 ms keeps the test short. Otherwise 5000 ms is far
        // beyond the 100 ms of the thread, so a true result comes from the end of the probe.
        const int bound = ending == 0 ? 300 : 5000;
        const bool result = PortLock::waitForProbeEnd(device.fileName(), PortLock::Link::ControlUnit, bound);
        const qint64 waited = clock.elapsed();
        QVERIFY(ender->wait(5000));
        QCOMPARE(result, freed);
        // The thread starts its 100 ms sleep slightly before the clock starts, so a wait that ends
        // with the probe may measure a little less; hence the limit of 90. The bound gets the same
        // 10 ms of slack.
        if (!probing || holder == int(PortLock::Link::ControlUnit))
            QVERIFY2(waited < 100, "nothing to wait for");
        else if (ending != 0)
            QVERIFY2(waited >= 90, "the wait ends with the probe, not before");
        else
            QVERIFY(waited >= bound - 10);
        // A stop request ends a wait early.
        if (ending == 0 && !freed)
            QVERIFY(
                !PortLock::waitForProbeEnd(device.fileName(), PortLock::Link::ControlUnit, 60000, [] { return true; }));
    }
};

VOSK_TEST_MAIN(TestPortListing)
#include "tst_portlisting.moc"

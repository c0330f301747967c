#include "DisplayPageFixture.h"
#include "TestSupport.h"
#include "external/DisplayImage.h"
#include "external/DisplaySettings.h"
#include "widgets/FileDialog.h"

#include <QLineEdit>
#include <QProgressBar>
#include <QStatusBar>
#include <QTemporaryDir>

using namespace displaypage;
using namespace displaypacket;

// How an upgrade ends: the new image runs; the old application runs again (nothing was
// erased); or the unit waits in its bootloader without an application.
enum class Outcome { Upgraded, OldApplication, BrokenFlash };

Q_DECLARE_METATYPE(DisplayFault)
Q_DECLARE_METATYPE(Outcome)

namespace {

// A body that runs past the sector at 0x08010000 and ends in a partial block (48 bytes of
// the last 64 once padded to whole 16-byte blocks).
constexpr int kBodySize = 0x4000 + 100;

QByteArray makeBody(int size)
{
    QByteArray bytes;
    for (int i = 0; i < size; ++i)
        bytes.append(char((i * 7 + i / 251) & 0xFF));
    return bytes;
}

QList<Packet> ofType(const QVector<Packet>& packets, uint8_t type)
{
    QList<Packet> found;
    for (const Packet& packet : packets) {
        if (packet.type == type)
            found << packet;
    }
    return found;
}

int lastIndexOf(const QVector<Packet>& packets, uint8_t type)
{
    for (int i = packets.size() - 1; i >= 0; --i) {
        if (packets[i].type == type)
            return i;
    }
    return -1;
}

// Notes every moment the settings group is usable while it shows nothing of the unit: enabled
// with the firmware version empty or "boot", or without the sleep time. Looked at whenever
// the group becomes enabled and after every packet the page handles.
class SettingsWatch : public QObject
{
public:
    explicit SettingsWatch(DisplayUnit& page) : m_page(page)
    {
        page.settingsGroup->installEventFilter(this);
        connect(page.proto, &Proto::packetParsed, this, [this] { look(QStringLiteral("after a packet")); });
    }

    QStringList emptyButEnabled;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::EnabledChange)
            look(QStringLiteral("enabled"));
        return QObject::eventFilter(watched, event);
    }

private:
    void look(const QString& when)
    {
        if (!m_page.settingsGroup->isEnabled())
            return;
        const QString version = m_page.firmwareVersionValue->text();
        if (version.isEmpty() || version == QLatin1String("boot") || m_page.sleepTime->text().isEmpty())
            emptyButEnabled
                << QStringLiteral("%1: version \"%2\", sleep \"%3\"").arg(when, version, m_page.sleepTime->text());
    }

    DisplayUnit& m_page;
};

} // namespace

// The firmware upgrade against the simulated unit and its faults, as one table.
class TestDisplayUpgrade : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        useFastDisplayTimings();
        listPorts({});
    }

    void cleanupTestCase() { DisplayLinkTiming::restoreDefaults(); }

    void cleanup()
    {
        listPorts({});
        QVERIFY2(!FileDialog::hasPendingAnswer(), "an armed file name was left unused");
        FileDialog::clearAnswers();
    }

    void upgrade_data()
    {
        QTest::addColumn<QVector<DisplayFault>>("faults");
        QTest::addColumn<bool>("corrupted"); // the unit starts in its bootloader without application
        QTest::addColumn<QString>("midway"); // done after the tenth block reaches the unit
        QTest::addColumn<Outcome>("outcome");
        // The status bar tells of each request to start the application.
        QTest::addColumn<bool>("bootMessage");

        auto fault = [](DisplayFaultMode mode, int type, int after, int times) {
            DisplayFault f = makeDisplayFault(mode, after);
            f.onType = type;
            f.times = times;
            return QVector<DisplayFault>{f};
        };
        const QVector<DisplayFault> none;
        const QVector<DisplayFault> firstEraseFails = fault(DisplayFaultMode::EraseFails, EraseSector, 0, 1);
        QTest::newRow("success") << none << false << "" << Outcome::Upgraded << false;
        QTest::newRow("first erase fails") << firstEraseFails << false << "" << Outcome::OldApplication << false;
        // A bootloader that answers the hello as a bootloader: the page starts the application.
        QTest::newRow("first erase fails, bootloader answers the hello")
            << (firstEraseFails + fault(DisplayFaultMode::BootHello, Hello, 0, -1)) << false << ""
            << Outcome::OldApplication << true;
        QTest::newRow("second erase fails")
            << fault(DisplayFaultMode::EraseFails, EraseSector, 1, 1) << false << "" << Outcome::BrokenFlash << false;
        QTest::newRow("write fails") << fault(DisplayFaultMode::WriteFails, WriteBlock, 20, 1) << false << ""
                                     << Outcome::BrokenFlash << false;
        QTest::newRow("silence mid-upgrade")
            << fault(DisplayFaultMode::Silent, WriteBlock, 20, -1) << false << "" << Outcome::BrokenFlash << false;
        QTest::newRow("resend asked") << fault(DisplayFaultMode::ResendInstead, WriteBlock, 3, 2) << false << ""
                                      << Outcome::Upgraded << false;
        QTest::newRow("corrupted flash") << none << true << "" << Outcome::Upgraded << false;
        QTest::newRow("page opened mid-upgrade") << none << false << "openConfigPage" << Outcome::Upgraded << false;
        QTest::newRow("page closed mid-upgrade") << none << false << "close" << Outcome::BrokenFlash << false;
    }

    void upgrade()
    {
        QFETCH(QVector<DisplayFault>, faults);
        QFETCH(bool, corrupted);
        QFETCH(QString, midway);
        QFETCH(Outcome, outcome);
        QFETCH(bool, bootMessage);
        const QString brokenFlashText = QStringLiteral("Device flash memory is corrupted. Please upgrade firmware.");

        DisplayUnitSim unit;
        QVERIFY(unit.start());
        if (corrupted) {
            unit.unit().setMode(DisplayUnitModel::Mode::Bootloader);
            unit.unit().setApplicationValid(false);
        }
        PageOnUnit rig(unit);
        DisplayUnit& page = *rig.page;
        QStringList messages;
        connect(page.statusBar, &QStatusBar::messageChanged, this, [&messages](const QString& text) {
            if (!text.isEmpty())
                messages << text;
        });
        QList<int> progress;
        connect(&page, &DisplayUnit::updateProgress, this, [&progress](int value) { progress << value; });

        if (corrupted) {
            QTRY_VERIFY_WITH_TIMEOUT(messages.contains(brokenFlashText), 5000);
            QCOMPARE(messages.mid(0, 3), (QStringList{"Trying to boot device application... (1/2)",
                                                      "Trying to boot device application... (2/2)", brokenFlashText}));
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(rig.connected(), 5000);
        }
        QTRY_VERIFY(page.startUpgradeButton->isEnabled());
        QTest::qWait(2 * DisplayLinkTiming::current().connectionCheckMs); // the connection check is over
        if (corrupted) {
            // The unit answered only from its bootloader: nothing to set, the upgrade offered.
            QVERIFY(!page.settingsGroup->isEnabled());
            QVERIFY(page.uploadImageButton->isEnabled());
            QCOMPARE(page.statusBar->currentMessage(), brokenFlashText);
        }
        SettingsWatch watch(page);

        // Choose and check the image.
        QTemporaryDir folder;
        const QByteArray body = makeBody(kBodySize);
        const QString path = folder.path() + QStringLiteral("/display.img");
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(displayimage::makeImage("0203040000"
                                               "07E8"
                                               "02"
                                               "1D",
                                               body, displaysettings::kDefaultImageKey,
                                               displaysettings::kDefaultImageIv));
        }
        FileDialog::setNextFileName(path);
        page.uploadImageButton->click();
        QCOMPARE(page.imageVersionValue->text(), QStringLiteral("2.3.4"));

        unit.unit().setFaults(faults);
        const int startedAt = unit.unit().received().size();
        int blocksSeen = 0;
        connect(&unit, &DisplayUnitSim::frameReceived, this, [&](quint8 type) {
            if (type != WriteBlock || ++blocksSeen != 10)
                return;
            if (midway == QLatin1String("openConfigPage"))
                page.openConfigPage();
            else if (midway == QLatin1String("close"))
                page.close();
        });
        progress.clear();
        messages.clear();
        page.startUpgradeButton->click();
        QVERIFY(page.upgradeRequested);
        QVERIFY(!page.startUpgradeButton->isEnabled());
        QVERIFY(!page.settingsGroup->isEnabled());

        const QVector<Packet>& received = unit.unit().received();
        // The body as stored, zero-padded to whole 16-byte blocks.
        const QByteArray sent = displayimage::bootloaderBody(QByteArray(displayimage::kHeaderSize, '\0') + body);
        if (outcome == Outcome::Upgraded) {
            QTRY_VERIFY_WITH_TIMEOUT(unit.unit().mode() == DisplayUnitModel::Mode::Application &&
                                         lastIndexOf(received, StartApplication) > startedAt,
                                     20000);
            // Flash: the body, its padding, and the rest of the last 64-byte block as zeros.
            QCOMPARE(unit.unit().flashImage(), sent + QByteArray(64 - sent.size() % 64, '\0'));
            QCOMPARE(unit.unit().erasedSectors(), (QVector<uint32_t>{0x0800C000, 0x08010000}));
            // The last block holds the 48 bytes left and still announces 64.
            const Packet last = ofType(received.mid(startedAt), WriteBlock).last();
            const uint32_t lastAddress = 0x0800C000u + uint32_t(sent.size() / 64 * 64);
            QCOMPARE(frameOf(last).toHex(),
                     encodeFrame(WriteBlock, writeBlockPayload(lastAddress, sent.right(48))).toHex());
            QVERIFY(progress.contains(100));
            // After the start, the connection sequence runs again.
            const int start = lastIndexOf(received, StartApplication);
            QTRY_COMPARE(framesOf(received.mid(start + 1, 8)), framesOf(connectionSequence()));
            QTRY_VERIFY(rig.connected());
            QCOMPARE(page.progressBar->value(), 0);
            QVERIFY(!page.upgradeRequested);
            QVERIFY(page.startUpgradeButton->isEnabled());
            QVERIFY(page.settingsGroup->isEnabled());
            QVERIFY(page.statusBar->currentMessage() != brokenFlashText);
        } else if (outcome == Outcome::OldApplication) {
            // Nothing was erased: the old application is started again and read as after a
            // connection, and the upgrade may be tried again.
            QTRY_VERIFY_WITH_TIMEOUT(rig.connected() && unit.unit().mode() == DisplayUnitModel::Mode::Application &&
                                         page.settingsGroup->isEnabled(),
                                     5000);
            QCOMPARE(page.firmwareVersionValue->text(), QStringLiteral("1.4.2"));
            QCOMPARE(page.sleepTime->text(), QStringLiteral("300"));
            QVERIFY(unit.unit().erasedSectors().isEmpty());
            QCOMPARE(ofType(received.mid(startedAt), WriteBlock).size(), 0);
            QVERIFY(lastIndexOf(received, StartApplication) > startedAt);
            QVERIFY(!page.upgradeRequested);
            QVERIFY(page.startUpgradeButton->isEnabled());
            QVERIFY(!page.upgradeWatchdog->isActive());
            QCOMPARE(page.progressBar->value(), 0);
            QVERIFY(!messages.contains(brokenFlashText));
            QCOMPARE(messages.contains(QStringLiteral("Trying to boot device application... (1/2)")), bootMessage);
            // The conversation comes to rest (the last packets may still be on their way).
            QTest::qWait(DisplayLinkTiming::current().upgradeStepWatchdogMs);
            const int after = received.size();
            QTest::qWait(2 * DisplayLinkTiming::current().upgradeStepWatchdogMs);
            QCOMPARE(received.size(), after);
            QVERIFY(page.settingsGroup->isEnabled());
        } else {
            // The watchdog ends it: progress back to 0, the upgrade buttons usable again.
            QTRY_VERIFY_WITH_TIMEOUT(!page.upgradeRequested && page.startUpgradeButton->isEnabled() &&
                                         progress.size() > 0 && progress.last() == 0 &&
                                         !page.upgradeWatchdog->isActive(),
                                     5000);
            QCOMPARE(page.parser()->state(), ParserState::Idle);
            QVERIFY(page.imageData.isEmpty());
            QVERIFY(!progress.contains(100));
            const int blocksSent = ofType(received.mid(startedAt), WriteBlock).size();
            QVERIFY(blocksSent < (sent.size() + 63) / 64);
            // Nothing more is sent once it is over.
            const int after = received.size();
            QTest::qWait(2 * DisplayLinkTiming::current().upgradeStepWatchdogMs);
            QCOMPARE(received.size(), after);
            // The unit sits in its bootloader without an application, and says so; only the
            // upgrade is offered.
            QCOMPARE(page.statusBar->currentMessage(), brokenFlashText);
            QVERIFY(!page.settingsGroup->isEnabled());
        }
        QVERIFY2(watch.emptyButEnabled.isEmpty(), qPrintable(watch.emptyButEnabled.join(QLatin1Char('\n'))));
    }

    void headerOnlyImageEndsByTheWatchdog()
    {
        DisplayUnitSim unit;
        QVERIFY(unit.start());
        PageOnUnit rig(unit);
        DisplayUnit& page = *rig.page;
        QTRY_VERIFY_WITH_TIMEOUT(rig.connected(), 5000);
        QTest::qWait(2 * DisplayLinkTiming::current().connectionCheckMs);
        QTemporaryDir folder;
        const QString path = folder.path() + QStringLiteral("/empty.img");
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(displayimage::makeImage("0101010000"
                                               "07E8"
                                               "02"
                                               "1D",
                                               {}, displaysettings::kDefaultImageKey,
                                               displaysettings::kDefaultImageIv));
        }
        FileDialog::setNextFileName(path);
        page.uploadImageButton->click();
        const int startedAt = unit.unit().received().size();
        page.startUpgradeButton->click();
        QTRY_VERIFY_WITH_TIMEOUT(!page.upgradeRequested && page.startUpgradeButton->isEnabled(), 5000);
        const QVector<Packet> sent = unit.unit().received().mid(startedAt);
        QCOMPARE(ofType(sent, EraseSector).size(), 1);
        QCOMPARE(ofType(sent, WriteBlock).size(), 0);
        QCOMPARE(ofType(sent, StartApplication).size(), 0);
        QCOMPARE(page.statusBar->currentMessage(),
                 QStringLiteral("Device flash memory is corrupted. Please upgrade firmware."));
    }
};

VOSK_TEST_MAIN(TestDisplayUpgrade)
#include "tst_displayupgrade.moc"

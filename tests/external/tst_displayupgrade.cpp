#include "DisplayPageFixture.h"
#include "TestSupport.h"
#include "external/DisplayImage.h"
#include "external/DisplaySettings.h"
#include "widgets/FileDialog.h"

#include <QLineEdit>
#include <QProgressBar>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <algorithm>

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

// Writes an image with the given header fields (version, release date, ...) and body, its
// header sealed with the default key, as the maker's tool writes one.
bool writeImage(const QString& path, const QByteArray& header, const QByteArray& body)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly)
           && file.write(displayimage::makeImage(header, body, displaysettings::kDefaultImageKey,
                                                 displaysettings::kDefaultImageIv))
                  > 0;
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

// The connection sequence went out again from index 'from' on: a hello and every read.
bool readAgain(const QVector<Packet>& packets, int from)
{
    int hello = -1;
    for (int i = from; i < packets.size() && hello < 0; ++i) {
        if (packets[i].type == displaypacket::Hello)
            hello = i;
    }
    return hello >= 0 && framesOf(packets.mid(hello, 8)) == framesOf(connectionSequence());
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

// Notes every change of a button's enabled state.
class ButtonWatch : public QObject
{
public:
    ButtonWatch(QWidget* button, QList<bool>* states) : m_button(button), m_states(states)
    {
        button->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_button && event->type() == QEvent::EnabledChange)
            *m_states << m_button->isEnabled();
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget* m_button;
    QList<bool>* m_states;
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
        // What the unit's bootloader answers a hello with: 0x86 as its application does (it
        // then reports version 0), or 0x81 ("the bootloader is running").
        QTest::addColumn<int>("bootloader");
        QTest::addColumn<QVector<DisplayFault>>("faults");
        QTest::addColumn<bool>("corrupted"); // the unit starts in its bootloader without application
        QTest::addColumn<QString>("midway"); // done after the tenth block reaches the unit
        QTest::addColumn<Outcome>("outcome");
        // After the upgrade broke off, "Start upgrade" once more with a unit that refuses nothing.
        QTest::addColumn<bool>("again");

        auto fault = [](DisplayFaultMode mode, int type, int after, int times) {
            DisplayFault f = makeDisplayFault(mode, after);
            f.onType = type;
            f.times = times;
            return QVector<DisplayFault>{f};
        };
        const QVector<DisplayFault> none;
        const QVector<DisplayFault> firstEraseFails = fault(DisplayFaultMode::EraseFails, EraseSector, 0, 1);
        const QVector<DisplayFault> secondEraseFails = fault(DisplayFaultMode::EraseFails, EraseSector, 1, 1);
        for (const int bootloader : {int(Hello), int(EnterBootloader)}) {
            auto row = [bootloader](const char* name) -> QTestData& {
                return QTest::addRow("%s, bootloader answers 0x%x", name, bootloader) << bootloader;
            };
            row("success") << none << false << "" << Outcome::Upgraded << false;
            row("first erase fails") << firstEraseFails << false << "" << Outcome::OldApplication << false;
            row("second erase fails") << secondEraseFails << false << "" << Outcome::BrokenFlash << true;
            row("write fails") << fault(DisplayFaultMode::WriteFails, WriteBlock, 20, 1) << false << ""
                               << Outcome::BrokenFlash << true;
            row("silence mid-upgrade") << fault(DisplayFaultMode::Silent, WriteBlock, 20, -1) << false << ""
                                       << Outcome::BrokenFlash << false;
            row("resend asked") << fault(DisplayFaultMode::ResendInstead, WriteBlock, 3, 2) << false << ""
                                << Outcome::Upgraded << false;
            row("corrupted flash") << none << true << "" << Outcome::Upgraded << false;
            row("corrupted flash, second erase fails")
                << secondEraseFails << true << "" << Outcome::BrokenFlash << true;
            row("corrupted flash, resend asked")
                << fault(DisplayFaultMode::ResendInstead, WriteBlock, 3, 2) << true << "" << Outcome::Upgraded << false;
            row("page opened mid-upgrade") << none << false << "openConfigPage" << Outcome::Upgraded << false;
            row("page closed mid-upgrade") << none << false << "close" << Outcome::BrokenFlash << false;
            row("corrupted flash, page closed mid-upgrade") << none << true << "close" << Outcome::BrokenFlash << false;
        }
        // The same bootloader answer made by a fault of a bootloader that answers 0x86 otherwise.
        QTest::newRow("first erase fails, boot-hello fault")
            << int(Hello) << (firstEraseFails + fault(DisplayFaultMode::BootHello, Hello, 0, -1)) << false << ""
            << Outcome::OldApplication << false;
    }

    void upgrade()
    {
        QFETCH(int, bootloader);
        QFETCH(QVector<DisplayFault>, faults);
        QFETCH(bool, corrupted);
        QFETCH(QString, midway);
        QFETCH(Outcome, outcome);
        QFETCH(bool, again);
        const QString brokenFlashText = QStringLiteral("Device flash memory is corrupted. Please upgrade firmware.");
        const QString oldFirmwareText = QStringLiteral("Firmware upgrade failed. The old firmware is still running.");
        // The unit answers from its bootloader before its old application runs again.
        const bool bootMessage =
            bootloader == EnterBootloader || std::any_of(faults.begin(), faults.end(), [](const DisplayFault& f) {
                return f.mode == DisplayFaultMode::BootHello;
            });

        DisplayUnitSim unit;
        QVERIFY(unit.start());
        unit.unit().setBootloaderHelloReply(uint8_t(bootloader));
        unit.unit().setVersionAfterUpgrade(DisplayUnitModel::versionWordOf(2, 3, 4));
        if (corrupted) {
            unit.unit().setMode(DisplayUnitModel::Mode::Bootloader);
            unit.unit().setApplicationValid(false);
        }
        PageOnUnit rig(unit);
        DisplayUnit& page = *rig.page;
        QSignalSpy portOpened(page.proto, &Proto::serialConnection);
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
        // Watched across the connection check: the unit's port is kept and the upgrade stays
        // offered, whichever way its bootloader answers.
        QList<bool> upgradeOffered;
        ButtonWatch offerWatch(page.startUpgradeButton, &upgradeOffered);
        QTest::qWait(2 * DisplayLinkTiming::current().connectionCheckMs); // the connection check is over
        QCOMPARE(portOpened.size(), 1);
        QCOMPARE(page.windowTitle(), QStringLiteral("BMS Display Unit - Connected"));
        QVERIFY2(!upgradeOffered.contains(false), "the upgrade buttons went off");
        QVERIFY(page.startUpgradeButton->isEnabled());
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
        QVERIFY(writeImage(path, "0203040000" "07E8" "02" "1D", body));
        FileDialog::setNextFileName(path);
        page.uploadImageButton->click();
        QCOMPARE(page.imageVersionValue->text(), QStringLiteral("2.3.4"));

        unit.unit().setFaults(faults);
        int startedAt = unit.unit().received().size();
        int erasedBefore = unit.unit().erasedSectors().size();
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
        // The whole image written and started, and the new application read as after a
        // connection.
        auto verifyUpgraded = [&] {
            QTRY_VERIFY_WITH_TIMEOUT(unit.unit().mode() == DisplayUnitModel::Mode::Application &&
                                         lastIndexOf(received, StartApplication) > startedAt,
                                     20000);
            // Flash: the body, its padding, and the rest of the last 64-byte block as zeros.
            QCOMPARE(unit.unit().flashImage(), sent + QByteArray(64 - sent.size() % 64, '\0'));
            QCOMPARE(unit.unit().erasedSectors().mid(erasedBefore), (QVector<uint32_t>{0x0800C000, 0x08010000}));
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
            QCOMPARE(page.firmwareVersionValue->text(), QStringLiteral("2.3.4"));
            QCOMPARE(page.progressBar->value(), 0);
            QVERIFY(!page.upgradeRequested);
            QVERIFY(page.startUpgradeButton->isEnabled());
            QVERIFY(page.settingsGroup->isEnabled());
            QCOMPARE(page.statusBar->currentMessage(), QString());
        };
        if (outcome == Outcome::Upgraded) {
            verifyUpgraded();
            if (QTest::currentTestFailed())
                return;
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
            // The page does not look as after a completed upgrade: it says the upgrade failed,
            // after the old application's answer to the hello has cleared the status bar.
            const int lastHello = lastIndexOf(received, Hello);
            QVERIFY(lastHello > lastIndexOf(received, StartApplication));
            QCOMPARE(page.statusBar->currentMessage(), oldFirmwareText);
            // A new answer of the application keeps it.
            page.openConfigPage();
            QTRY_VERIFY(readAgain(received, lastHello + 1) && rig.connected());
            QCOMPARE(page.statusBar->currentMessage(), oldFirmwareText);
            // The next upgrade takes it away.
            unit.unit().setFaults({});
            startedAt = received.size();
            erasedBefore = unit.unit().erasedSectors().size();
            progress.clear();
            page.startUpgradeButton->click();
            QVERIFY(page.statusBar->currentMessage() != oldFirmwareText);
            verifyUpgraded();
            if (QTest::currentTestFailed())
                return;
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
            QVERIFY(!messages.contains(oldFirmwareText));
            QVERIFY(!page.settingsGroup->isEnabled());
            QCOMPARE(portOpened.size(), 1);
            if (again) {
                // Flash holds part of the image: a second try writes the whole of it.
                unit.unit().setFaults({});
                startedAt = received.size();
                erasedBefore = unit.unit().erasedSectors().size();
                progress.clear();
                page.startUpgradeButton->click();
                verifyUpgraded();
                if (QTest::currentTestFailed())
                    return;
            }
        }
        QCOMPARE(portOpened.size(), 1);
        QVERIFY2(watch.emptyButEnabled.isEmpty(), qPrintable(watch.emptyButEnabled.join(QLatin1Char('\n'))));
    }

    // The upgrade's hello goes unanswered and the watchdog ends the upgrade before anything
    // was erased: once the old application answers again, the page says the upgrade failed.
    void watchdogBeforeAnyEraseIsTold_data()
    {
        QTest::addColumn<int>("bootloader");
        QTest::newRow("bootloader answers 0x86") << int(Hello);
        QTest::newRow("bootloader answers 0x81") << int(EnterBootloader);
    }

    void watchdogBeforeAnyEraseIsTold()
    {
        QFETCH(int, bootloader);
        DisplayUnitSim unit;
        QVERIFY(unit.start());
        unit.unit().setBootloaderHelloReply(uint8_t(bootloader));
        PageOnUnit rig(unit);
        DisplayUnit& page = *rig.page;
        QTRY_VERIFY_WITH_TIMEOUT(rig.connected(), 5000);
        QTest::qWait(2 * DisplayLinkTiming::current().connectionCheckMs);
        QTemporaryDir folder;
        const QString path = folder.path() + QStringLiteral("/display.img");
        QVERIFY(writeImage(path, "0203040000" "07E8" "02" "1D", makeBody(200)));
        FileDialog::setNextFileName(path);
        page.uploadImageButton->click();
        DisplayFault once = makeDisplayFault(DisplayFaultMode::SilentHello);
        once.times = 1;
        unit.unit().setFaults({once});
        page.startUpgradeButton->click();
        QTRY_VERIFY_WITH_TIMEOUT(!page.upgradeRequested && page.startUpgradeButton->isEnabled(), 5000);
        QVERIFY(unit.unit().erasedSectors().isEmpty());
        QCOMPARE(page.statusBar->currentMessage(), QString());
        // The application answers the next hello.
        const int from = unit.unit().received().size();
        page.openConfigPage();
        QTRY_VERIFY(readAgain(unit.unit().received(), from) && rig.connected());
        QCOMPARE(page.statusBar->currentMessage(),
                 QStringLiteral("Firmware upgrade failed. The old firmware is still running."));
        QCOMPARE(page.firmwareVersionValue->text(), QStringLiteral("1.4.2"));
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
        QVERIFY(writeImage(path, "0101010000" "07E8" "02" "1D", QByteArray()));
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

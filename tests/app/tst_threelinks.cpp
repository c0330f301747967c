#include "BleDongleSim.h"
#include "BlePtyServer.h"
#include "ControlUnitBehindModule.h"
#include "ShellWithUnit.h"
#include "TestSupport.h"
#include "display/DisplayUnitSim.h"
#include "external/BluetoothModule.h"
#include "external/ExternalComponentsPage.h"
#include "external/usbport.h"
#include "link/CommunicatorSelector.h"
#include "link/PortListing.h"
#include "link/PortLock.h"
#include "widgets/LabelToggleSwitch.h"
#include "widgets/MessageBox.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>

// The whole program from its start with a control unit, a display unit and a Bluetooth
// dongle (with a module and a second control unit behind it) on pseudo-terminals at once,
// the three links on the ports as the program's own timings run them.
class TestThreeLinks : public QObject
{
    Q_OBJECT

    std::vector<uint8_t> strayAtDongle(BlePtyServer& server)
    {
        std::vector<uint8_t> stray;
        server.withSim([&](BleDongleSim& s) { stray = s.strayInput(); });
        return stray;
    }

    // The communication log of the unit with serial number 0x1234ABCD, as lines.
    static QStringList unitLog(const QString& folder)
    {
        const QStringList files =
            QDir(folder).entryList({QStringLiteral("BMS_SN305441741_*.log")}, QDir::Files, QDir::Name);
        QStringList lines;
        for (const QString& name : files) {
            QFile file(QDir(folder).filePath(name));
            if (file.open(QIODevice::ReadOnly))
                lines += QString::fromLatin1(file.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        }
        return lines;
    }

private slots:
    void initTestCase() { testsupport::useProgramNames(); }

    void cleanup() { MessageBox::clearAnswers(); }

    void allThreeFromTheStart()
    {
        BmsSimulator unit;
        QVERIFY(unit.start());
        DisplayUnitSim display;
        QVERIFY(display.start());
        ControlUnitBehindModule unitBehindModule;
        QVERIFY(unitBehindModule.isReady());
        BleDongleSim dongle(BleDongleSim::ModuleConfig(), &unitBehindModule);
        BlePtyServer server(dongle);
        QVERIFY(server.start());
        const QString donglePath = QString::fromStdString(server.slavePath());
        // The display unit's port first: the handshake spends its four queries there while
        // the display unit's scan, finding that port busy, probes the control unit's, just
        // as the handshake comes to it. The dongle's port comes last.
        qputenv("VOSK_EXTRA_PORTS",
                (display.portPath() + ';' + unit.slavePath() + ';' + donglePath + "|Bluegiga Bluetooth Low Energy")
                    .toLocal8Bit());
        // The program's own port listing for every link, the machine's ports left out.
        QTemporaryDir devices;
        portlisting::setSystemSourceForTests([] { return QList<SerialPortEntry>(); }, devices.path());
        usbport::setDefaultPortListerForTests(nullptr);
        QTemporaryDir logFolder;
        QSettings().setValue(QStringLiteral("LogFileDir"), logFolder.path());
        QSettings().setValue(QStringLiteral("WriteLog"), true);

        Torvane dialog;
        QVERIFY(testsupport::waitWhileUnitMoves(
            unit, [&] { return dialog.communicator && dialog.communicator->isConnected(); }));

        // The handshake connected on the first pass that reached the unit's port: that port
        // was tried once, and the query followed.
        const QString trying = QStringLiteral("Trying to connect on port ") + unit.slavePath();
        QStringList log;
        QTRY_VERIFY_WITH_TIMEOUT((log = unitLog(logFolder.path())).join('\n').contains("Connected to BMS on port"),
                                 5000);
        int tries = 0;
        for (int i = 0; i < log.size(); ++i) {
            if (!log[i].endsWith(trying))
                continue;
            ++tries;
            QVERIFY2(i + 1 < log.size() && log[i + 1].contains(",<-VR1,?,D7"), qPrintable(log.join('\n')));
        }
        QCOMPARE(tries, 1);

        // The display-unit page shows the display unit, and its port is that link's.
        QWidget* displayPage = dialog.externalComponentsPage->displayUnitPage();
        QTRY_COMPARE_WITH_TIMEOUT(displayPage->windowTitle(), QStringLiteral("BMS Display Unit - Connected"), 5000);
        const PortLock::Holder displayHolder = PortLock::holderOf(display.portPath());
        QVERIFY(displayHolder.held);
        QCOMPARE(int(displayHolder.link), int(PortLock::Link::DisplayUnit));
        QVERIFY(!displayHolder.probing);

        // Nothing reached the dongle while the two other links searched.
        QTest::qWait(1500);
        QVERIFY(strayAtDongle(server).empty());

        // The Bluetooth road: scan, the module listed, connect with the passkey, the unit
        // behind the module answers the handshake, and a module command arrives.
        BluetoothModule* bluetooth = dialog.externalComponentsPage->bluetoothModulePage();
        bluetooth->scanSwitch->changeState(LabelToggleSwitch::On);
        QVERIFY(bluetooth->communicator);
        QTRY_VERIFY_WITH_TIMEOUT(bluetooth->deviceModel.rowCount() > 0, 5000);
        QCOMPARE(bluetooth->deviceModel.item(0, 1)->text(), QStringLiteral("BMS-BT"));
        bluetooth->setSelectedDevice(0);
        QVERIFY(bluetooth->selectedDevice);
        bluetooth->connectSwitch->changeState(LabelToggleSwitch::On);
        QTRY_VERIFY_WITH_TIMEOUT(bluetooth->passkeyDialog->isVisible(), 5000);
        QTest::keyClicks(bluetooth->passkeyEdit, QStringLiteral("123456"));
        QTest::mouseClick(bluetooth->passkeyOkButton, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(bluetooth->communicator->isDeviceConnected(), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(dialog.communicator == bluetooth->communicator && dialog.communicator->isConnected(),
                                 5000);
        QVERIFY(unitBehindModule.unit().receivedCount(QStringLiteral("VR1,?")) > 0);

        bluetooth->nameEdit->setText(QStringLiteral("Boat pack"));
        QTest::mouseClick(bluetooth->nameUpdateButton, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                bool arrived = false;
                server.withSim([&](BleDongleSim& s) { arrived = s.module().name == "Boat pack"; });
                return arrived;
            }(),
            3000);

        // Back to the cable: the serial link finds its unit again.
        bluetooth->scanSwitch->changeState(LabelToggleSwitch::Off);
        QTRY_VERIFY_WITH_TIMEOUT(dialog.communicator && dialog.communicator != bluetooth->communicator &&
                                     dialog.communicator->isConnected(),
                                 10000);
        const std::vector<uint8_t> stray = strayAtDongle(server);
        QVERIFY2(stray.empty(), QByteArray(reinterpret_cast<const char*>(stray.data()), int(stray.size()))
                                    .toHex(' ')
                                    .prepend("stray bytes at the dongle: ")
                                    .constData());
        // As closing the window does: the worker stops before the window and the devices go.
        CommunicatorSelector::instance().selectCommunicator(CommunicatorSelector::Dummy);
        qputenv("VOSK_EXTRA_PORTS", "");
        usbport::setDefaultPortListerForTests([] { return QStringList(); });
        portlisting::restoreSystemSource();
    }
};

VOSK_TEST_MAIN(TestThreeLinks)
#include "tst_threelinks.moc"

#include "BleDongleSim.h"
#include "BlePtyServer.h"
#include "TestSupport.h"
#include "external/BluetoothModule.h"
#include "external/BluetoothModuleTiming.h"
#include "link/CommunicatorSelector.h"
#include "link/WriteLog.h"
#include "link/ble/BLED112.h"
#include "link/ble/BleTiming.h"
#include "widgets/MessageBox.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QPushButton>

using Config = BleDongleSim::ModuleConfig;
using Commands = QList<QByteArray>;

namespace {

Config moduleConfig(const char* name, int32_t serial, uint32_t pin = BLED112_NO_PIN, bool locked = false)
{
    static uint8_t nextAddress = 0x10;
    Config c;
    c.name = name;
    c.serial = serial;
    c.pin = pin;
    c.locked = locked;
    c.address[5] = nextAddress++; // every module of a test has an address of its own
    return c;
}

// Everything the program printed to the debug output, and the communication log's lines.
QStringList g_messages;
void keepMessage(QtMsgType, const QMessageLogContext&, const QString& text)
{
    g_messages << text;
}

// Turns every category on, whatever the environment's logging rules say.
void enableAllCategories(QLoggingCategory* category)
{
    category->setEnabled(QtDebugMsg, true);
    category->setEnabled(QtInfoMsg, true);
}

} // namespace

// The Bluetooth module page against the real Bluetooth transport and a simulated dongle on
// a pseudo-terminal, driven through its switches, its table and its settings as a user would.
class TestBluetoothModule : public QObject
{
    Q_OBJECT

    std::unique_ptr<BleDongleSim> sim;
    std::unique_ptr<BlePtyServer> server;
    std::unique_ptr<BluetoothModule> page;

    void startSim(const std::vector<Config>& modules, uint32_t faults = 0)
    {
        sim = std::make_unique<BleDongleSim>(modules.front(), nullptr);
        for (size_t i = 1; i < modules.size(); ++i)
            sim->addModule(modules[i]);
        sim->setFaults(faults);
        server = std::make_unique<BlePtyServer>(*sim);
        QVERIFY(server->start());
        qputenv("VOSK_EXTRA_PORTS", QByteArray(server->slavePath().c_str()) + "|Bluegiga Bluetooth Low Energy");
    }

    template <typename F> void withSim(F f)
    {
        server->withSim([&](BleDongleSim& s) { f(s); });
    }

    Commands commandsOf(int module)
    {
        Commands out;
        withSim([&](BleDongleSim& s) {
            for (const std::vector<uint8_t>& c : s.commandsReceived(module))
                out << QByteArray(reinterpret_cast<const char*>(c.data()), int(c.size()));
        });
        return out;
    }

    bool simConnected()
    {
        bool connected = false;
        withSim([&](BleDongleSim& s) { connected = s.isConnected(); });
        return connected;
    }

    void showPage()
    {
        page = std::make_unique<BluetoothModule>();
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    }

    void scanOn()
    {
        page->scanSwitch->changeState(LabelToggleSwitch::On);
        QVERIFY(page->communicator);
    }

    // The table as name|serial per row, top to bottom.
    QStringList rows()
    {
        QStringList out;
        for (int r = 0; r < page->deviceModel.rowCount(); ++r)
            out << page->deviceModel.item(r, 1)->text() + "|" + page->deviceModel.item(r, 2)->text();
        return out;
    }

    int rowOf(const QString& name)
    {
        for (int r = 0; r < page->deviceModel.rowCount(); ++r) {
            if (page->deviceModel.item(r, 1)->text() == name)
                return r;
        }
        return -1;
    }

    QPoint rowCentre(int row)
    {
        page->deviceView.viewport()->update();
        return page->deviceView.visualRect(page->deviceModel.index(row, 1)).center();
    }

    void pressRow(int row) { QTest::mouseClick(page->deviceView.viewport(), Qt::LeftButton, {}, rowCentre(row)); }

    // As a mouse does it: a click, then the second press arriving as a double-click.
    void doubleClickRow(int row)
    {
        const QPoint at = rowCentre(row);
        QTest::mouseClick(page->deviceView.viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(page->deviceView.viewport(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(page->deviceView.viewport(), Qt::LeftButton, {}, at);
    }

    // The waits below are for what must come, so they are generous: a sanitizer build on a
    // loaded machine takes seconds for a connection.
    void enterPasskey(const QString& digits)
    {
        QTRY_VERIFY_WITH_TIMEOUT(page->passkeyDialog->isVisible(), 10000);
        QTest::keyClicks(page->passkeyEdit, digits);
        QTest::mouseClick(page->passkeyOkButton, Qt::LeftButton);
    }

    // Scans, waits for the module's row, double-clicks it and pairs; the module is connected.
    void connectTo(const QString& name, const QString& passkey = "123456")
    {
        QTRY_VERIFY_WITH_TIMEOUT(rowOf(name) >= 0, 3000);
        doubleClickRow(rowOf(name));
        QVERIFY(page->selectedDevice);
        enterPasskey(passkey);
        QTRY_COMPARE_WITH_TIMEOUT(page->connectSwitch->state(), LabelToggleSwitch::On, 10000);
        QVERIFY(page->communicator->isDeviceConnected());
    }

    void typeInto(QLineEdit* edit, const QString& text)
    {
        edit->clear();
        QTest::keyClicks(edit, text);
    }

    static BleTiming fastBle()
    {
        BleTiming ble;
        ble.openRetryMs = 10;
        ble.openAttempts = 3;
        ble.teardownPauseMs = 5;
        return ble;
    }

private slots:
    void initTestCase()
    {
        setBleTimingForTests(fastBle());
        BluetoothModuleTiming timing;
        timing.rowAgeingMs = 300;
        timing.hintFlashMs = 100;
        timing.dongleCheckMs = 200;
        setBluetoothModuleTimingForTests(timing);
    }

    void init()
    {
        MessageBox::clearAnswers();
        MessageBox::resetRecord();
        // The page goes back to the transport that was active before: the idle one here.
        CommunicatorSelector::instance().selectCommunicator(CommunicatorSelector::Dummy);
    }

    void cleanup()
    {
        // Nothing but BGAPI commands ever reaches the dongle.
        std::vector<uint8_t> stray;
        if (server)
            withSim([&](BleDongleSim& s) { stray = s.strayInput(); });
        const bool leftOver = MessageBox::hasPendingAnswer();
        MessageBox::clearAnswers();
        CommunicatorSelector::instance().selectCommunicator(CommunicatorSelector::Dummy);
        page.reset();
        server.reset();
        sim.reset();
        qputenv("VOSK_EXTRA_PORTS", "");
        // The Bluetooth worker has ended with the selection above: timings a test shortened
        // can change back.
        setBleTimingForTests(fastBle());
        QVERIFY2(!leftOver, "an armed message box answer was not used");
        QVERIFY2(stray.empty(), "stray bytes reached the dongle");
    }

    // The page as built: idle, its table laid out, its settings disabled and the PIN masked.
    void stateAfterConstruction()
    {
        BluetoothModule built;
        QCOMPARE(built.width(), 640);
        QCOMPARE(built.scanSwitch->text(), QString("Scan for Vosk BMS devices"));
        QCOMPARE(built.connectSwitch->text(), QString("Connect"));
        for (LabelToggleSwitch* sw : {built.scanSwitch, built.connectSwitch})
            QCOMPARE(sw->textLabel()->styleSheet(), QString("QLabel {font-size: 10pt; font-family: 'Ubuntu';}"));
        QCOMPARE(built.scanSwitch->state(), LabelToggleSwitch::Off);
        QCOMPARE(built.connectSwitch->state(), LabelToggleSwitch::Off);
        QCOMPARE(built.deviceView.objectName(), QString("BluetoothView"));
        QCOMPARE(built.deviceView.width(), 260);
        QCOMPARE(built.deviceModel.columnCount(), 3);
        QCOMPARE(built.deviceModel.rowCount(), 0);
        const QStringList headers{"ID", "Name", "BMS S/N"};
        const QList<int> widths{20, 135};
        for (int c = 0; c < 3; ++c)
            QCOMPARE(built.deviceModel.horizontalHeaderItem(c)->text(), headers[c]);
        for (int c = 0; c < 2; ++c)
            QCOMPARE(built.deviceView.columnWidth(c), widths[c]);
        QCOMPARE(built.pinEdit->text(), QString("******"));
        QCOMPARE(built.pinEdit->echoMode(), QLineEdit::Password);
        QCOMPARE(built.nameEdit->maxLength(), 20);
        QCOMPARE(built.passkeyEdit->placeholderText(), QString("Enter device PIN"));
        for (QWidget* w : {static_cast<QWidget*>(built.nameEdit), static_cast<QWidget*>(built.nameUpdateButton),
                           static_cast<QWidget*>(built.pinEdit), static_cast<QWidget*>(built.lockButton),
                           static_cast<QWidget*>(built.resetButton), static_cast<QWidget*>(built.showPinButton),
                           static_cast<QWidget*>(built.pinUpdateButton)})
            QVERIFY(!w->isEnabled());
        QVERIFY(!built.communicator);
        QCOMPARE(built.previousSelection, CommunicatorSelector::NotSelected);
    }

    // The field labels keep their 90 pixels where the text fits and grow where the font
    // standing in for theirs is wider: never a cut-off "Device name:".
    void fieldLabelsShowTheirWholeText()
    {
        BluetoothModule built;
        int checked = 0;
        for (QLabel* label : built.findChildren<QLabel*>()) {
            if (label->text() != QLatin1String("Device name:") && label->text() != QLatin1String("PIN code:"))
                continue;
            ++checked;
            QVERIFY(label->width() >= 90);
            QVERIFY2(label->width() >= label->fontMetrics().horizontalAdvance(label->text()),
                     qPrintable(label->text()));
        }
        QCOMPARE(checked, 2);
    }

    // What the transport reports becomes the table: short names and a zero value are no
    // modules, a module advertising again and again keeps one row, the serial is unsigned.
    void reportsBecomeRows_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<qint64>("serial");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("3-byte name") << QByteArray("abc") << qint64(5) << QStringList();
        QTest::newRow("value 0") << QByteArray("abcd") << qint64(0) << QStringList();
        QTest::newRow("4-byte name, repeated adverts") << QByteArray("abcd") << qint64(5) << QStringList{"abcd|5"};
        QTest::newRow("serial above 2^31")
            << QByteArray("Pack") << qint64(0xFFFFFFF0) << QStringList{"Pack|4294967280"};
    }

    void reportsBecomeRows()
    {
        QFETCH(QByteArray, name);
        QFETCH(qint64, serial);
        QFETCH(QStringList, expected);
        startSim({moduleConfig(name.constData(), int32_t(uint32_t(serial)))});
        showPage();
        scanOn();
        QTest::qWait(500); // about ten adverts
        // A slow (sanitized) run may need more than those adverts to show the row.
        QTRY_COMPARE_WITH_TIMEOUT(rows(), expected, 5000);
    }

    // A renamed module shows a second row; the old one goes about one ageing period after its
    // last report. Of five modules only the one still advertising stays.
    void rowsAgeOnTheirOwn()
    {
        startSim({moduleConfig("Pack A", 1), moduleConfig("Pack B", 2), moduleConfig("Pack C", 3),
                  moduleConfig("Pack D", 4), moduleConfig("Pack E", 5)});
        showPage();
        scanOn();
        QTRY_COMPARE_WITH_TIMEOUT(page->deviceModel.rowCount(), 5, 3000);
        withSim([](BleDongleSim& s) { s.setModuleName(0, "Pack A2"); });
        QTRY_COMPARE_WITH_TIMEOUT(page->deviceModel.rowCount(), 6, 3000);
        QVERIFY(rowOf("Pack A") >= 0);
        QTRY_VERIFY_WITH_TIMEOUT(rowOf("Pack A") < 0, 2000);
        withSim([](BleDongleSim& s) {
            for (int m = 1; m < 5; ++m)
                s.setAdvertising(m, false);
        });
        QTRY_COMPARE_WITH_TIMEOUT(rows(), QStringList{"Pack A2|1"}, 3000);
        QTest::qWait(500);
        QCOMPARE(rows(), QStringList{"Pack A2|1"});
    }

    // The chosen row is a row, not a position: a row removed above it leaves it chosen, and
    // it stays while its module is connected although the dongle no longer scans.
    void chosenRowSurvivesRemovalsAndConnection()
    {
        startSim({moduleConfig("Upper", 1), moduleConfig("Lower", 2)});
        showPage();
        scanOn();
        QTRY_COMPARE_WITH_TIMEOUT(page->deviceModel.rowCount(), 2, 3000);
        pressRow(rowOf("Lower"));
        QVERIFY(page->selectedDevice);
        QCOMPARE(page->selectedDevice->name.text(), QString("Lower"));
        QCOMPARE(page->nameEdit->text(), QString("Lower"));
        withSim([](BleDongleSim& s) { s.setAdvertising(0, false); });
        QTRY_COMPARE_WITH_TIMEOUT(rows(), QStringList{"Lower|2"}, 3000);
        QVERIFY(page->selectedDevice);
        QCOMPARE(page->selectedDevice->name.text(), QString("Lower"));

        page->connectSwitch->changeState(LabelToggleSwitch::On);
        enterPasskey("123456");
        QTRY_COMPARE_WITH_TIMEOUT(page->connectSwitch->state(), LabelToggleSwitch::On, 3000);
        QTest::qWait(800); // well past the ageing period: no module is reported while connected
        QCOMPARE(rows(), QStringList{"Lower|2"});
        QCOMPARE(page->selectedDevice->name.text(), QString("Lower"));

        // A press below the last row leaves no row chosen.
        QTest::mouseClick(page->deviceView.viewport(), Qt::LeftButton, {},
                          QPoint(20, page->deviceView.viewport()->height() - 3));
        QVERIFY(!page->selectedDevice);
    }

    // Connect with no row chosen: the switch returns at once and a dashed border flashes on
    // the table (scan on) or on the scan switch (scan off).
    void connectWithoutRowFlashesTheHint()
    {
        startSim({moduleConfig("Pack", 1)});
        showPage();
        page->connectSwitch->changeState(LabelToggleSwitch::On);
        QCOMPARE(page->connectSwitch->state(), LabelToggleSwitch::Off);
        QCOMPARE(page->scanSwitch->styleSheet(), QString("border: 2px dashed #FA8072;"));
        QTRY_COMPARE(page->scanSwitch->styleSheet(), QString("border: 0;"));

        scanOn();
        page->connectSwitch->changeState(LabelToggleSwitch::On);
        QCOMPARE(page->connectSwitch->state(), LabelToggleSwitch::Off);
        QCOMPARE(page->deviceView.styleSheet(), QString("QTableView { border: 2px dashed #FA8072; }"));
        QTRY_COMPARE(page->deviceView.styleSheet(), QString("QTableView { border: 1px solid lightgrey; }"));
    }

    // Double-click, a wrong passkey (asked again, empty field), the right one, then "Show PIN"
    // shows the module's PIN while held and the mask after.
    void doubleClickPairsAndShowsThePin()
    {
        startSim({moduleConfig("Pack", 7, 246810)});
        showPage();
        scanOn();
        QTRY_VERIFY_WITH_TIMEOUT(rowOf("Pack") >= 0, 3000);
        doubleClickRow(rowOf("Pack"));
        QCOMPARE(page->connectSwitch->state(), LabelToggleSwitch::Off); // not moved by the double-click
        enterPasskey("111111");
        QTRY_VERIFY_WITH_TIMEOUT(!page->passkeyDialog->isVisible(), 2000);
        QTRY_VERIFY_WITH_TIMEOUT(page->passkeyDialog->isVisible(), 3000); // asked again
        QCOMPARE(page->passkeyEdit->text(), QString());
        enterPasskey("246810");
        QTRY_COMPARE_WITH_TIMEOUT(page->connectSwitch->state(), LabelToggleSwitch::On, 3000);
        QVERIFY(!page->passkeyDialog->isVisible());
        QVERIFY(page->nameEdit->isEnabled() && page->resetButton->isEnabled());
        QTRY_COMPARE(page->devicePin, QString("246810"));
        QCOMPARE(page->pinEdit->text(), QString("******"));
        QTest::mousePress(page->showPinButton, Qt::LeftButton);
        QCOMPARE(page->pinEdit->text(), QString("246810"));
        QCOMPARE(page->pinEdit->echoMode(), QLineEdit::Normal);
        QTest::mouseRelease(page->showPinButton, Qt::LeftButton);
        QCOMPARE(page->pinEdit->text(), QString("******"));
        QCOMPARE(page->pinEdit->echoMode(), QLineEdit::Password);

        // Digits being typed survive a look at the stored PIN.
        typeInto(page->pinEdit, "135");
        QTest::mousePress(page->showPinButton, Qt::LeftButton);
        QCOMPARE(page->pinEdit->text(), QString("246810"));
        QTest::mouseRelease(page->showPinButton, Qt::LeftButton);
        QCOMPARE(page->pinEdit->text(), QString("135"));

        // Connecting again while connected leaves the switch on.
        page->connectionRequestStateChanged(LabelToggleSwitch::On);
        QCOMPARE(page->connectSwitch->state(), LabelToggleSwitch::On);
        QVERIFY(page->communicator->isDeviceConnected());
    }

    // Cancel in the passkey dialog gives the attempt up: the module is disconnected, the
    // dialog hidden, the switch off, and the next attempt gets through.
    void cancelledPasskeyDisconnects()
    {
        startSim({moduleConfig("Pack", 7)});
        showPage();
        scanOn();
        QTRY_VERIFY_WITH_TIMEOUT(rowOf("Pack") >= 0, 3000);
        page->connectSwitch->changeState(LabelToggleSwitch::On);
        QCOMPARE(page->connectSwitch->state(), LabelToggleSwitch::Off); // no row chosen yet
        pressRow(rowOf("Pack"));
        page->connectSwitch->changeState(LabelToggleSwitch::On);
        QTRY_VERIFY_WITH_TIMEOUT(page->passkeyDialog->isVisible(), 3000);
        QVERIFY(simConnected());
        QTest::mouseClick(page->passkeyCancelButton, Qt::LeftButton);
        QVERIFY(!page->passkeyDialog->isVisible());
        QCOMPARE(page->connectSwitch->state(), LabelToggleSwitch::Off);
        QTRY_VERIFY_WITH_TIMEOUT(!simConnected(), 2000);
        QVERIFY(!page->communicator->isDeviceConnected());
        connectTo("Pack");
    }

    // Asking to connect again at once, before the dongle has confirmed the drop of the link
    // given up: the request waits for that drop instead of being refused by the dongle, the
    // passkey is asked for again and the row stays chosen through the old link's end.
    void reconnectBeforeTheDropIsConfirmed_data()
    {
        QTest::addColumn<bool>("cancelPasskey"); // else the connect switch goes off
        QTest::addColumn<bool>("doubleClick");   // else a press on the row, then the switch
        QTest::newRow("cancel, double-click") << true << true;
        QTest::newRow("cancel, row and switch") << true << false;
        QTest::newRow("switch off, double-click") << false << true;
    }

    void reconnectBeforeTheDropIsConfirmed()
    {
        QFETCH(bool, cancelPasskey);
        QFETCH(bool, doubleClick);
        startSim({moduleConfig("Pack", 7)});
        showPage();
        scanOn();
        QTRY_VERIFY_WITH_TIMEOUT(rowOf("Pack") >= 0, 3000);
        doubleClickRow(rowOf("Pack"));
        QTRY_VERIFY_WITH_TIMEOUT(page->passkeyDialog->isVisible(), 10000);
        // The dongle is held meanwhile: its answer to the drop comes after the new request.
        withSim([&](BleDongleSim&) {
            if (cancelPasskey)
                QTest::mouseClick(page->passkeyCancelButton, Qt::LeftButton);
            else
                page->connectSwitch->changeState(LabelToggleSwitch::Off);
            QVERIFY(!page->passkeyDialog->isVisible());
            QCOMPARE(page->connectSwitch->state(), LabelToggleSwitch::Off);
            if (doubleClick) {
                doubleClickRow(rowOf("Pack"));
            } else {
                pressRow(rowOf("Pack"));
                page->connectSwitch->changeState(LabelToggleSwitch::On);
            }
        });
        enterPasskey("123456");
        // The switch may be on since the user turned it on; the settings open at Connected.
        QTRY_VERIFY_WITH_TIMEOUT(page->nameEdit->isEnabled(), 10000);
        QCOMPARE(page->connectSwitch->state(), LabelToggleSwitch::On);
        QVERIFY(page->communicator->isDeviceConnected());
        QVERIFY(simConnected());
        QVERIFY(page->selectedDevice);
        QCOMPARE(page->selectedDevice->name.text(), QString("Pack"));
        QCOMPARE(page->nameEdit->text(), QString("Pack"));
    }

    // A connection attempt whose discovery fails ends within its limit and is reported.
    void failedAttemptIsReported()
    {
        startSim({moduleConfig("Pack", 7)}, BleDongleSim::FaultDiscoveryFails);
        showPage();
        scanOn();
        QTRY_VERIFY_WITH_TIMEOUT(rowOf("Pack") >= 0, 3000);
        MessageBox::setNextAnswer(QMessageBox::Ok);
        doubleClickRow(rowOf("Pack"));
        QTRY_COMPARE_WITH_TIMEOUT(MessageBox::callCount(), 1, 3000);
        QVERIFY(MessageBox::lastText().startsWith("Could not connect to the Bluetooth module."));
        QCOMPARE(page->connectSwitch->state(), LabelToggleSwitch::Off);
        QVERIFY(!page->passkeyDialog->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(!simConnected(), 2000);
    }

    // A module the dongle connects but whose data writes it refuses, every one until the
    // attempt's limit, ends like any failed attempt: the box, and the page shows the module as
    // not connected.
    void refusedDataEndsWithTheBox()
    {
        BleTiming ble = fastBle();
        ble.connectAttemptMs = 1500;
        setBleTimingForTests(ble);
        startSim({moduleConfig("Pack", 7)}, BleDongleSim::FaultRefuseData);
        showPage();
        scanOn();
        MessageBox::setNextAnswer(QMessageBox::Ok);
        connectTo("Pack");
        QCOMPARE(MessageBox::callCount(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(MessageBox::callCount(), 1, 2 * ble.connectAttemptMs + 2000);
        QVERIFY(MessageBox::lastText().startsWith("Could not connect to the Bluetooth module."));
        QVERIFY(MessageBox::lastText().contains("refused"));
        QCOMPARE(page->connectSwitch->state(), LabelToggleSwitch::Off);
        QTRY_VERIFY_WITH_TIMEOUT(!page->communicator->isDeviceConnected() && !simConnected(), 2000);
        QTRY_VERIFY(!page->nameEdit->isEnabled());
        QVERIFY(!page->lockButton->isEnabled());
        QCOMPARE(page->scanSwitch->state(), LabelToggleSwitch::On); // the scan goes on
    }

    // The bytes the module receives for each settings operation on a connected module.
    void settingsCommands_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("input");
        QTest::addColumn<int>("answer"); // the "User PIN change" question's answer
        QTest::addColumn<bool>("locked");
        QTest::addColumn<Commands>("expected");
        QTest::addColumn<QString>("message");
        const int ok = QMessageBox::Ok;
        const int cancel = QMessageBox::Cancel;
        QTest::newRow("name of 3") << "name"
                                   << "abc" << 0 << false << Commands{} << "";
        QTest::newRow("name of 4") << "name"
                                   << "abcd" << 0 << false << Commands{"abcd"} << "";
        QTest::newRow("name of 21 typed, 20 sent")
            << "name" << QString(21, 'n') << 0 << false << Commands{QByteArray(20, 'n')} << "";
        QTest::newRow("PIN empty") << "pin"
                                   << "" << ok << false << Commands{"\xff\x53"} << "";
        QTest::newRow("PIN 123456") << "pin"
                                    << "123456" << ok << false
                                    << Commands{"\xff\x52"
                                                "123456"}
                                    << "";
        QTest::newRow("PIN 12345") << "pin"
                                   << "12345" << ok << false << Commands{} << "PIN must be 6 digits long.";
        QTest::newRow("PIN +12345") << "pin"
                                    << "+12345" << ok << false << Commands{} << "PIN must be 6 digits long.";
        QTest::newRow("PIN cancelled") << "pin"
                                       << "123456" << cancel << false << Commands{} << "";
        QTest::newRow("lock") << "lock"
                              << "" << 0 << false << Commands{"\xff\x54"} << "Device security";
        QTest::newRow("reset") << "reset"
                               << "" << 0 << false << Commands{"\xff\x55"} << "";
        QTest::newRow("reset, locked") << "reset"
                                       << "" << 0 << true << Commands{} << "Device security";
    }

    void settingsCommands()
    {
        QFETCH(QString, operation);
        QFETCH(QString, input);
        QFETCH(int, answer);
        QFETCH(bool, locked);
        QFETCH(Commands, expected);
        QFETCH(QString, message);
        startSim({moduleConfig("Pack", 7, 246810, locked)});
        showPage();
        scanOn();
        if (locked)
            MessageBox::setNextAnswer(QMessageBox::Ok); // the lock is reported at connection
        connectTo("Pack", "246810");
        MessageBox::resetRecord();

        if (operation == "name") {
            typeInto(page->nameEdit, input);
            QTest::mouseClick(page->nameUpdateButton, Qt::LeftButton);
        } else if (operation == "pin") {
            typeInto(page->pinEdit, input);
            MessageBox::setNextAnswer(QMessageBox::StandardButton(answer));
            if (!message.isEmpty())
                MessageBox::setNextAnswer(QMessageBox::Ok);
            QTest::mouseClick(page->pinUpdateButton, Qt::LeftButton);
        } else if (operation == "lock") {
            MessageBox::setNextAnswer(QMessageBox::Ok); // the module is locked now
            QTest::mouseClick(page->lockButton, Qt::LeftButton);
        } else if (operation == "reset") {
            if (locked) {
                MessageBox::setNextAnswer(QMessageBox::Ok);
                page->resetButton->setEnabled(true); // a locked module greys it out; ask anyway
            }
            QTest::mouseClick(page->resetButton, Qt::LeftButton);
        }
        if (!expected.isEmpty())
            QTRY_COMPARE_WITH_TIMEOUT(commandsOf(0), expected, 2000);
        QTest::qWait(200);
        QCOMPARE(commandsOf(0), expected);
        if (message == "Device security")
            QCOMPARE(MessageBox::lastTitle(), message);
        else if (!message.isEmpty())
            QCOMPARE(MessageBox::lastText(), message);
    }

    // A locked module: one "Device security" box at connection and only "Show PIN" enabled.
    void lockedModuleAtConnection()
    {
        startSim({moduleConfig("Pack", 7, 246810, true)});
        showPage();
        scanOn();
        MessageBox::setNextAnswer(QMessageBox::Ok);
        connectTo("Pack", "246810");
        QCOMPARE(MessageBox::callCount(), 1);
        QCOMPARE(MessageBox::lastTitle(), QString("Device security"));
        QVERIFY(page->showPinButton->isEnabled());
        for (QWidget* w : {static_cast<QWidget*>(page->nameEdit), static_cast<QWidget*>(page->pinEdit),
                           static_cast<QWidget*>(page->nameUpdateButton), static_cast<QWidget*>(page->pinUpdateButton),
                           static_cast<QWidget*>(page->lockButton), static_cast<QWidget*>(page->resetButton)})
            QVERIFY(!w->isEnabled());
    }

    // Within one connection the page and the module stay in step: a PIN set can be cleared
    // at once (the module held none at connection), and after "Lock device" the page
    // treats the module as one found locked, so nothing more goes to it.
    void pinAndLockWithinOneConnection()
    {
        startSim({moduleConfig("Pack", 7)});
        showPage();
        scanOn();
        connectTo("Pack");
        typeInto(page->pinEdit, "135790");
        MessageBox::setNextAnswer(QMessageBox::Ok);
        QTest::mouseClick(page->pinUpdateButton, Qt::LeftButton);
        page->pinEdit->clear();
        MessageBox::setNextAnswer(QMessageBox::Ok);
        QTest::mouseClick(page->pinUpdateButton, Qt::LeftButton);
        const Commands pinSetAndCleared{"\xff\x52"
                                        "135790",
                                        "\xff\x53"};
        QTRY_COMPARE_WITH_TIMEOUT(commandsOf(0), pinSetAndCleared, 2000);
        withSim([](BleDongleSim& s) { QCOMPARE(s.module().pin, BLED112_NO_PIN); });

        MessageBox::resetRecord();
        MessageBox::setNextAnswer(QMessageBox::Ok);
        QTest::mouseClick(page->lockButton, Qt::LeftButton);
        QCOMPARE(MessageBox::callCount(), 1);
        QCOMPARE(MessageBox::lastTitle(), QString("Device security"));
        QVERIFY(page->showPinButton->isEnabled());
        for (QWidget* w : {static_cast<QWidget*>(page->nameEdit), static_cast<QWidget*>(page->pinEdit),
                           static_cast<QWidget*>(page->nameUpdateButton), static_cast<QWidget*>(page->pinUpdateButton),
                           static_cast<QWidget*>(page->lockButton), static_cast<QWidget*>(page->resetButton)})
            QVERIFY(!w->isEnabled());
        // Asked anyway (a keyboard shortcut, a script): warned, nothing sent.
        MessageBox::setNextAnswer(QMessageBox::Ok);
        page->UpdateDeviceName();
        QTest::qWait(200);
        QCOMPARE(commandsOf(0).size(), pinSetAndCleared.size() + 1);
    }

    // The PIN belongs to one connection: a module without a PIN, connected after one with a
    // PIN, shows an empty field under "Show PIN".
    void pinDoesNotCarryOverToTheNextModule()
    {
        startSim({moduleConfig("First", 1, 246810), moduleConfig("Second", 2)});
        showPage();
        scanOn();
        connectTo("First", "246810");
        QTRY_COMPARE(page->devicePin, QString("246810"));
        page->connectSwitch->changeState(LabelToggleSwitch::Off);
        QTRY_VERIFY_WITH_TIMEOUT(page->devicePin.isEmpty(), 2000); // at Disconnected
        connectTo("Second");
        QTest::qWait(200); // a PIN report would have come by now
        QTest::mousePress(page->showPinButton, Qt::LeftButton);
        QCOMPARE(page->pinEdit->text(), QString());
        QTest::mouseRelease(page->showPinButton, Qt::LeftButton);
    }

    // The whole flow with every debug message and every log line kept: neither the passkey,
    // nor the module's PIN, nor a new PIN appears in them.
    void noSecretInDebugOutputOrLog()
    {
        QStringList logLines;
        setLogWriter([&logLines](const QString& text, int32_t) { logLines << text; });
        const QLoggingCategory::CategoryFilter previousFilter = QLoggingCategory::installFilter(enableAllCategories);
        g_messages.clear();
        const QtMessageHandler previous = qInstallMessageHandler(keepMessage);

        startSim({moduleConfig("Pack", 7, 246810)});
        showPage();
        scanOn();
        QTRY_VERIFY_WITH_TIMEOUT(rowOf("Pack") >= 0, 3000);
        doubleClickRow(rowOf("Pack"));
        enterPasskey("246810");
        QTRY_COMPARE_WITH_TIMEOUT(page->connectSwitch->state(), LabelToggleSwitch::On, 3000);
        QTRY_COMPARE(page->devicePin, QString("246810"));
        QTest::mousePress(page->showPinButton, Qt::LeftButton);
        QTest::mouseRelease(page->showPinButton, Qt::LeftButton);
        typeInto(page->pinEdit, "135790");
        MessageBox::setNextAnswer(QMessageBox::Ok);
        QTest::mouseClick(page->pinUpdateButton, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(commandsOf(0).size(), 1, 2000);
        page->connectSwitch->changeState(LabelToggleSwitch::Off);
        QTRY_VERIFY_WITH_TIMEOUT(!simConnected(), 2000);

        qInstallMessageHandler(previous);
        QLoggingCategory::installFilter(previousFilter);
        clearLogWriter();
        const QString all = g_messages.join('\n') + '\n' + logLines.join('\n');
        QVERIFY2(all.contains("passkey status 0"), qPrintable(all));
        for (const char* secret : {"246810", "135790", "2 4 6 8 1 0"})
            QVERIFY2(!all.contains(secret), secret);
    }

    // No dongle: the box, the switch off again and the previous transport back.
    void missingDongle()
    {
        BluetoothModuleTiming timing = bluetoothModuleTiming();
        const BluetoothModuleTiming saved = timing;
        timing.dongleCheckMs = 60000; // only the report of the transport's start
        setBluetoothModuleTimingForTests(timing);
        qputenv("VOSK_EXTRA_PORTS", "/dev/pts/9999|Some Other Device");
        showPage();
        MessageBox::setNextAnswer(QMessageBox::Ok);
        page->scanSwitch->changeState(LabelToggleSwitch::On);
        QTRY_COMPARE_WITH_TIMEOUT(MessageBox::callCount(), 1, 3000);
        QCOMPARE(MessageBox::lastTitle(), QString("Failed to detect Bluetooth Dongle"));
        QCOMPARE(page->scanSwitch->state(), LabelToggleSwitch::Off);
        QCOMPARE(CommunicatorSelector::instance().getSelection(), CommunicatorSelector::Dummy);
        QVERIFY(!page->communicator);
        setBluetoothModuleTimingForTests(saved);
    }

    // Scan off while connected: the module is disconnected first, the table emptied, then
    // the previous transport comes back.
    void scanOffWhileConnected()
    {
        startSim({moduleConfig("Pack", 7)});
        showPage();
        scanOn();
        QCOMPARE(CommunicatorSelector::instance().getSelection(), CommunicatorSelector::Bluetooth);
        connectTo("Pack");
        page->scanSwitch->changeState(LabelToggleSwitch::Off);
        QCOMPARE(page->deviceModel.rowCount(), 0);
        QCOMPARE(page->connectSwitch->state(), LabelToggleSwitch::Off);
        QVERIFY(!page->nameEdit->isEnabled());
        QCOMPARE(CommunicatorSelector::instance().getSelection(), CommunicatorSelector::Dummy);
        QTRY_VERIFY_WITH_TIMEOUT(!simConnected(), 2000);
    }

    // While a control-unit firmware transfer runs, the scan switch stays off: switching the
    // transport would end the transfer.
    void scanRefusedDuringFirmwareTransfer()
    {
        showPage();
        Communicator* current = CommunicatorSelector::instance().getCommunicator();
        QVERIFY(current);
        current->firmwareUpdateRunning = true;
        MessageBox::setNextAnswer(QMessageBox::Ok);
        page->scanSwitch->changeState(LabelToggleSwitch::On);
        current->firmwareUpdateRunning = false;
        QCOMPARE(page->scanSwitch->state(), LabelToggleSwitch::Off);
        QCOMPARE(MessageBox::callCount(), 1);
        QCOMPARE(CommunicatorSelector::instance().getSelection(), CommunicatorSelector::Dummy);
    }

    // A press on the page's background puts the chosen module's name back into an emptied
    // name field.
    void backgroundPressRestoresTheName()
    {
        startSim({moduleConfig("Pack", 7)});
        showPage();
        scanOn();
        QTRY_VERIFY_WITH_TIMEOUT(rowOf("Pack") >= 0, 3000);
        pressRow(rowOf("Pack"));
        page->nameEdit->clear();
        QTest::mouseClick(page.get(), Qt::LeftButton, {}, QPoint(page->width() - 5, page->height() - 5));
        QCOMPARE(page->nameEdit->text(), QString("Pack"));
    }
};

VOSK_TEST_MAIN(TestBluetoothModule)
#include "tst_bluetoothmodule.moc"

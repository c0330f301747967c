// The Bluetooth module page's switches: the scan switch selects the Bluetooth transport and
// brings the previous one back, the connect switch connects to the chosen module.
#include "external/BluetoothModule.h"
#include "external/BluetoothModuleTiming.h"
#include "widgets/MessageBox.h"

#include <QDeadlineTimer>
#include <QDialog>
#include <QEventLoop>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

namespace {

const QString kHintTable = QStringLiteral("QTableView { border: 2px dashed #FA8072; }");
const QString kPlainTable = QStringLiteral("QTableView { border: 1px solid lightgrey; }");
const QString kHintSwitch = QStringLiteral("border: 2px dashed #FA8072;");
const QString kPlainSwitch = QStringLiteral("border: 0;");

} // namespace

void BluetoothModule::moduleDiscoveryStateChanged(LabelToggleSwitch::SwitchState state)
{
    // A change that arrives while one is being handled (from a wait inside it) runs after it.
    if (!switchIdle) {
        pendingSwitchStates << state;
        return;
    }
    switchIdle = false;
    if (state == LabelToggleSwitch::On)
        switchToBluetooth();
    else
        switchBackFromBluetooth();
    switchIdle = true;

    if (!pendingSwitchStates.isEmpty())
        moduleDiscoveryStateChanged(pendingSwitchStates.takeFirst());
    else if (dongleFaultPending) {
        dongleFaultPending = false;
        processDongleFault();
    }
}

void BluetoothModule::switchToBluetooth()
{
    if (previousSelection == CommunicatorSelector::Bluetooth)
        return;
    CommunicatorSelector& selector = CommunicatorSelector::instance();
    Communicator* current = selector.getCommunicator();
    // Changing the transport ends the running one, and a control-unit firmware transfer
    // with it: a unit left half-written is worse than waiting.
    if (current && (current->firmwareUpdateRunning.load() || current->firmwareUpdateRequested.load())) {
        scanSwitch->setState(LabelToggleSwitch::Off);
        MessageBox::warning(nullptr, tr("Bluetooth module"),
                            tr("A firmware update is running.\nBluetooth can be turned on once it has finished."));
        return;
    }
    previousSelection = selector.getSelection();
    if (current)
        current->resetConnection();
    selector.selectCommunicator(CommunicatorSelector::Bluetooth);
    selector.startWorker();
    communicator = qobject_cast<BluetoothCommunicator*>(selector.getCommunicator());
    if (!communicator) {
        // No Bluetooth transport came up: nothing scans, so the switch cannot stay on.
        scanSwitch->setState(LabelToggleSwitch::Off);
        processDongleFault();
        return;
    }
    connectTransport();
}

void BluetoothModule::connectTransport()
{
    const auto queued = Qt::QueuedConnection;
    BluetoothCommunicator* ble = communicator.data();
    connect(ble, &BluetoothCommunicator::NewDeviceFound, this, &BluetoothModule::NewDeviceFound, queued);
    connect(ble, &BluetoothCommunicator::DongleConnectionFailed, this, &BluetoothModule::processDongleFault, queued);
    connect(ble, &BluetoothCommunicator::Disconnected, this, &BluetoothModule::Disconnected, queued);
    connect(ble, &BluetoothCommunicator::Connected, this, &BluetoothModule::Connected, queued);
    connect(ble, &BluetoothCommunicator::passkeyRequested, this, &BluetoothModule::providePasskey, queued);
    connect(ble, &BluetoothCommunicator::incorrectPasskey, this, &BluetoothModule::providePasskey, queued);
    connect(ble, &BluetoothCommunicator::PasskeyReceived, this, &BluetoothModule::SetUserPasskeyFromDevice, queued);
    connect(ble, &BluetoothCommunicator::connectionFailed, this, &BluetoothModule::connectionAttemptFailed, queued);

    disconnect(&dongleCheckTimer, &QTimer::timeout, nullptr, nullptr);
    connect(&dongleCheckTimer, &QTimer::timeout, ble, &BluetoothCommunicator::CheckSerialPortConnection, queued);
    dongleCheckTimer.start(bluetoothModuleTiming().dongleCheckMs);
}

void BluetoothModule::switchBackFromBluetooth()
{
    CommunicatorSelector& selector = CommunicatorSelector::instance();
    if (previousSelection == selector.getSelection())
        return;
    connectSwitch->changeState(LabelToggleSwitch::Off); // no row chosen, module disconnected

    // The transport clears its connected flag when asked to disconnect; the wait is bounded
    // and lets no user input in, and the transport is looked at again after every wake.
    const QDeadlineTimer limit(bluetoothModuleTiming().disconnectWaitMs);
    while (communicator && communicator->isDeviceConnected() && !limit.hasExpired()) {
        QEventLoop loop;
        QTimer::singleShot(10, &loop, &QEventLoop::quit);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }

    clearDeviceTable();
    communicator = nullptr;
    dongleCheckTimer.stop();
    disableSettings();
    passkeyDialog->hide();
    connecting = false;
    dropping = false;
    connectAfterDrop = false;
    // With nothing selected before, the program's usual transport is the serial one.
    const CommunicatorSelector::Selection back =
        previousSelection == CommunicatorSelector::NotSelected ? CommunicatorSelector::USB : previousSelection;
    selector.selectCommunicator(back);
    selector.startWorker();
}

int BluetoothModule::connectToDevice(const DeviceRow& row)
{
    if (!communicator)
        return 1;
    BTDevInfo device;
    device.index = static_cast<uint8_t>(row.ID.text().toUInt() & 0xFF);
    device.name = row.name.text().toUtf8().toStdString();
    device.value = static_cast<int32_t>(row.serial.text().toUInt());
    return communicator->connectDevice(device);
}

void BluetoothModule::connectionRequestStateChanged(LabelToggleSwitch::SwitchState state)
{
    if (state == LabelToggleSwitch::On) {
        if (!selectedDevice) {
            connectSwitch->setState(LabelToggleSwitch::Off);
            flashConnectHint();
            return;
        }
        // Already connected: the request has nothing to do, and the switch shows the link.
        if (communicator && communicator->isDeviceConnected()) {
            connectSwitch->setState(LabelToggleSwitch::On);
            return;
        }
        if (connectToDevice(*selectedDevice) != 0) {
            connectSwitch->setState(LabelToggleSwitch::Off);
            return;
        }
        connecting = true;
        connectAfterDrop = dropping;
        return;
    }
    dropLink();
}

void BluetoothModule::dropLink()
{
    selectedDevice = nullptr;
    connecting = false;
    connectAfterDrop = false;
    dropping = communicator && communicator->disconnectDevice() == 0;
    passkeyDialog->hide();
    connectSwitch->setState(LabelToggleSwitch::Off);
}

void BluetoothModule::flashConnectHint()
{
    hintOnTable = scanSwitch->state() == LabelToggleSwitch::On;
    if (hintOnTable)
        deviceView.setStyleSheet(kHintTable);
    else
        scanSwitch->setStyleSheet(kHintSwitch);
    hintTimer.start(bluetoothModuleTiming().hintFlashMs);
}

void BluetoothModule::restoreConnectHint()
{
    if (hintOnTable)
        deviceView.setStyleSheet(kPlainTable);
    else
        scanSwitch->setStyleSheet(kPlainSwitch);
}

void BluetoothModule::Connected()
{
    if (!fromCurrentTransport())
        return;
    connecting = false;
    // The PIN is the connected module's: a module without one must not show the last one's.
    devicePin.clear();
    showLockState();
    connectSwitch->setState(LabelToggleSwitch::On);
}

void BluetoothModule::Disconnected()
{
    if (!fromCurrentTransport())
        return;
    dropping = false;
    if (connectAfterDrop) {
        // The link given up has ended; the attempt asked for since goes on with its row
        // chosen and its name shown. Only what belonged to the old link goes.
        connectAfterDrop = false;
        pinEdit->clear();
        devicePin.clear();
        typedPin.clear();
        disableSettings();
        return;
    }
    connecting = false;
    nameEdit->clear();
    pinEdit->clear();
    devicePin.clear();
    typedPin.clear();
    clearDeviceTable();
    disableSettings();
    passkeyDialog->hide();
    connectSwitch->setState(LabelToggleSwitch::Off);
}

void BluetoothModule::connectionAttemptFailed(const QString& reason)
{
    if (!fromCurrentTransport())
        return;
    connecting = false;
    connectAfterDrop = false;
    passkeyDialog->hide();
    connectSwitch->setState(LabelToggleSwitch::Off);
    MessageBox::warning(nullptr, tr("Bluetooth module"),
                        tr("Could not connect to the Bluetooth module.\n%1").arg(reason));
}

void BluetoothModule::processDongleFault()
{
    if (!fromCurrentTransport() && sender() && scanSwitch->state() == LabelToggleSwitch::On)
        return; // a late report of a transport the page has already let go while scanning anew
    // Handled once the scan-switch change in progress has ended, not inside its waits.
    if (!switchIdle) {
        dongleFaultPending = true;
        return;
    }
    if (scanSwitch->state() == LabelToggleSwitch::On) {
        scanSwitch->changeState(LabelToggleSwitch::Off);
        connectSwitch->setState(LabelToggleSwitch::Off);
    }
    QMessageBox box(
        QMessageBox::NoIcon, QStringLiteral("Failed to detect Bluetooth Dongle"),
        tr("Check if Bluetooth Dongle is connected to USB port\nand/or its drivers are properly installed."),
        QMessageBox::Ok);
    MessageBox::exec(box);
}

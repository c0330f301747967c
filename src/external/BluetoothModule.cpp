#include "external/BluetoothModule.h"

#include "widgets/InputDialog.h"
#include "widgets/MessageBox.h"
#include "widgets/TableView.h"

#include <QLabel>
#include <QStandardItemModel>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

BluetoothModule::BluetoothModule(QWidget* parent) : QWidget(parent)
{
    scanSwitch = new LabelToggleSwitch(tr("Scan for Bluetooth modules"));
    connectSwitch = new LabelToggleSwitch(tr("Connect to selected module"));
    connectSwitch->setEnabled(false);
    deviceModel = new QStandardItemModel(0, 3, this);
    deviceModel->setHorizontalHeaderLabels({tr("Index"), tr("Name"), tr("Serial number")});
    deviceTable = new TableView;
    deviceTable->setModel(deviceModel);
    deviceTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    deviceTable->setSelectionMode(QAbstractItemView::SingleSelection);
    statusLabel = new QLabel;
    pinLabel = new QLabel;
    dongleCheckTimer = new QTimer(this);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(scanSwitch);
    layout->addWidget(deviceTable, 1);
    layout->addWidget(connectSwitch);
    layout->addWidget(statusLabel);
    layout->addWidget(pinLabel);

    connect(scanSwitch, &LabelToggleSwitch::stateChanged, this, &BluetoothModule::moduleDiscoveryStateChanged);
    connect(connectSwitch, &LabelToggleSwitch::stateChanged, this, &BluetoothModule::connectionRequestStateChanged);
}

void BluetoothModule::moduleDiscoveryStateChanged(LabelToggleSwitch::SwitchState state)
{
    CommunicatorSelector& selector = CommunicatorSelector::instance();
    if (state == LabelToggleSwitch::On) {
        if (selector.getSelection() == CommunicatorSelector::Bluetooth)
            return;
        previousSelection = selector.getSelection();
        if (Communicator* current = selector.getCommunicator())
            current->resetConnection();
        selector.selectCommunicator(CommunicatorSelector::Bluetooth);
        if (selector.getSelection() != CommunicatorSelector::Bluetooth) {
            // No Bluetooth transport in this build: stay on the link we have.
            processDongleFault();
            return;
        }
        selector.startWorker();
        if (BluetoothCommunicator* ble = bluetooth()) {
            const auto q = Qt::QueuedConnection;
            connect(ble, &BluetoothCommunicator::NewDeviceFound, this, &BluetoothModule::NewDeviceFound, q);
            connect(ble, &BluetoothCommunicator::DongleConnectionFailed, this, &BluetoothModule::processDongleFault, q);
            connect(ble, &BluetoothCommunicator::Disconnected, this, &BluetoothModule::Disconnected, q);
            connect(ble, &BluetoothCommunicator::Connected, this, &BluetoothModule::Connected, q);
            connect(ble, &BluetoothCommunicator::passkeyRequested, this, &BluetoothModule::providePasskey, q);
            connect(ble, &BluetoothCommunicator::incorrectPasskey, this, &BluetoothModule::providePasskey, q);
            connect(ble, &BluetoothCommunicator::PasskeyReceived, this, &BluetoothModule::SetUserPasskeyFromDevice, q);
            dongleCheckTimer->disconnect();
            connect(dongleCheckTimer, &QTimer::timeout, ble, &BluetoothCommunicator::CheckSerialPortConnection, q);
            dongleCheckTimer->start(1000);
        }
        connectSwitch->setEnabled(true);
        return;
    }
    connectSwitch->setState(LabelToggleSwitch::Off);
    connectSwitch->setEnabled(false);
    dongleCheckTimer->stop();
    setDeviceSettingsEnabled(false);
    if (selector.getSelection() == CommunicatorSelector::Bluetooth) {
        selector.selectCommunicator(previousSelection);
        selector.startWorker();
    }
}

BluetoothCommunicator* BluetoothModule::bluetooth() const
{
    CommunicatorSelector& selector = CommunicatorSelector::instance();
    if (selector.getSelection() != CommunicatorSelector::Bluetooth)
        return nullptr;
    return qobject_cast<BluetoothCommunicator*>(selector.getCommunicator());
}

void BluetoothModule::connectionRequestStateChanged(LabelToggleSwitch::SwitchState state)
{
    BluetoothCommunicator* ble = bluetooth();
    if (!ble)
        return;
    if (state == LabelToggleSwitch::Off) {
        ble->disconnectDevice();
        return;
    }
    const QModelIndexList rows = deviceTable->selectionModel()->selectedRows();
    if (rows.isEmpty()) {
        connectSwitch->setState(LabelToggleSwitch::Off);
        return;
    }
    BTDevInfo device;
    const int row = rows.first().row();
    device.index = uint8_t(deviceModel->item(row, 0)->text().toUInt());
    device.name = deviceModel->item(row, 1)->text().toStdString();
    device.value = deviceModel->item(row, 2)->text().toInt();
    ble->connectDevice(device);
}

void BluetoothModule::NewDeviceFound(BTDevInfo device)
{
    const QString index = QString::number(device.index);
    const QString name = QString::fromStdString(device.name);
    const QString serial = QString::number(device.value);
    for (int row = 0; row < deviceModel->rowCount(); ++row) {
        if (deviceModel->item(row, 0)->text() == index) {
            deviceModel->item(row, 1)->setText(name);
            deviceModel->item(row, 2)->setText(serial);
            return;
        }
    }
    deviceModel->appendRow({new QStandardItem(index), new QStandardItem(name), new QStandardItem(serial)});
}

// Asks for the module's six-digit passkey; a wrong one is asked for again by the transport.
void BluetoothModule::providePasskey()
{
    BluetoothCommunicator* ble = bluetooth();
    if (!ble)
        return;
    for (;;) {
        bool ok = false;
        const QString text = InputDialog::getText(this, tr("Bluetooth pairing"), tr("Passkey (6 digits):"),
                                                  QLineEdit::Password, QString(), &ok);
        if (!ok)
            return;
        const QString digits = text.trimmed();
        if (digits.size() == 6 && std::all_of(digits.begin(), digits.end(), [](QChar c) { return c.isDigit(); })) {
            const QByteArray latin = digits.toLatin1();
            ble->providePasskey(latin.constData());
            return;
        }
        MessageBox::warning(this, tr("Bluetooth pairing"), tr("The passkey has six digits."));
    }
}

void BluetoothModule::SetUserPasskeyFromDevice(BTDevPasskey passkey)
{
    pinLabel->setText(tr("PIN: %1").arg(QString::fromLatin1(passkey.digits, 6)));
}

void BluetoothModule::Connected()
{
    BluetoothCommunicator* ble = bluetooth();
    if (ble && ble->isDeviceLocked()) {
        statusLabel->setText(tr("Connected (module locked)"));
        return;
    }
    setDeviceSettingsEnabled(true);
}

void BluetoothModule::Disconnected()
{
    setDeviceSettingsEnabled(false);
}

void BluetoothModule::processDongleFault()
{
    scanSwitch->changeState(LabelToggleSwitch::Off);
    MessageBox::warning(this, tr("Bluetooth"), tr("The Bluetooth dongle was not found."));
}

void BluetoothModule::setDeviceSettingsEnabled(bool on)
{
    statusLabel->setText(on ? tr("Connected") : QString());
}

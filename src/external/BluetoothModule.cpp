#include "external/BluetoothModule.h"

#include "widgets/MessageBox.h"
#include "widgets/TableView.h"

#include <QLabel>
#include <QStandardItemModel>
#include <QTimer>
#include <QVBoxLayout>

BluetoothModule::BluetoothModule(QWidget* parent) : QWidget(parent)
{
    scanSwitch = new LabelToggleSwitch(tr("Scan for Bluetooth modules"));
    connectSwitch = new LabelToggleSwitch(tr("Connect to selected module"));
    connectSwitch->setEnabled(false);
    deviceModel = new QStandardItemModel(0, 3, this);
    deviceModel->setHorizontalHeaderLabels({tr("Index"), tr("Name"), tr("Serial number")});
    deviceTable = new TableView;
    deviceTable->setModel(deviceModel);
    statusLabel = new QLabel;
    dongleCheckTimer = new QTimer(this);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(scanSwitch);
    layout->addWidget(deviceTable, 1);
    layout->addWidget(connectSwitch);
    layout->addWidget(statusLabel);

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

void BluetoothModule::connectionRequestStateChanged(LabelToggleSwitch::SwitchState) {}

void BluetoothModule::Connected()
{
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

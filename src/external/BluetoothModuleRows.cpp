// The device table of the Bluetooth module page: one row per module heard, each ageing out
// on its own timer, and the chosen row.
#include "external/BluetoothModule.h"
#include "external/BluetoothModuleTiming.h"

#include <QDebug>
#include <QLineEdit>
#include <algorithm>
#include <cstring>

namespace {

// Names shorter than this are not BMS modules.
constexpr int kMinNameBytes = 4;

} // namespace

bool BluetoothModule::fromCurrentTransport() const
{
    // Direct calls (sender() null) are the page's own; queued reports must come from the
    // transport the page uses now, not from one it has already let go.
    QObject* from = sender();
    return !from || (communicator && from == communicator.data());
}

void BluetoothModule::NewDeviceFound(BTDevInfo device)
{
    if (!fromCurrentTransport())
        return;
    const size_t nameBytes = std::strlen(device.name.c_str()); // up to the first zero byte
    if (nameBytes < static_cast<size_t>(kMinNameBytes) || device.value == 0)
        return;
    const QString id = QString::number(device.index);
    const QString name = QString::fromUtf8(device.name.c_str(), static_cast<int>(nameBytes));
    const QString serial = QString::number(static_cast<quint32>(device.value));

    for (DeviceRow* row : deviceRows) {
        if (row->sameAs(id, name, serial)) {
            row->ageingTimer.start(bluetoothModuleTiming().rowAgeingMs);
            return;
        }
    }
    auto* row = new DeviceRow(id, name, serial);
    connect(&row->ageingTimer, &QTimer::timeout, this, [this, row] { onRowExpired(row); });
    row->ageingTimer.start(bluetoothModuleTiming().rowAgeingMs);
    deviceRows.push_back(row);
    refreshDeviceTable();
}

void BluetoothModule::onRowExpired(DeviceRow* row)
{
    row->ageingTimer.stop();
    if (!removeExpiredDevice(row))
        row->ageingTimer.start(bluetoothModuleTiming().rowAgeingMs);
}

bool BluetoothModule::removeExpiredDevice(DeviceRow* row)
{
    // The chosen row itself (not another row of the same name) stays while its module is
    // connected or being connected to: the dongle stops scanning meanwhile.
    if (selectedDevice && selectedDevice == row) {
        if (connecting || (communicator && communicator->isDeviceConnected()))
            return false;
        selectedDevice = nullptr;
    }
    const auto it = std::find(deviceRows.begin(), deviceRows.end(), row);
    if (it == deviceRows.end())
        return true;
    deviceRows.erase(it);
    // Called from the row's own timer: the row goes once that call has returned.
    row->ageingTimer.stop();
    row->deleteLater();
    refreshDeviceTable();
    return true;
}

void BluetoothModule::refreshDeviceTable()
{
    deviceModel.removeRows(0, deviceModel.rowCount());
    QFont font(QStringLiteral("Tahoma"), 8);
    font.setStyleStrategy(QFont::PreferAntialias);
    for (const DeviceRow* row : deviceRows) {
        QList<QStandardItem*> items;
        for (const QStandardItem* source : {&row->ID, &row->name, &row->serial}) {
            auto* item = new QStandardItem(source->text());
            item->setFlags(Qt::ItemIsEnabled);
            item->setTextAlignment(Qt::AlignCenter);
            item->setFont(font);
            items << item;
        }
        deviceModel.appendRow(items);
    }
}

void BluetoothModule::clearDeviceTable()
{
    for (DeviceRow* row : deviceRows) {
        row->ageingTimer.stop();
        row->deleteLater();
    }
    deviceRows.clear();
    selectedDevice = nullptr;
    deviceModel.removeRows(0, deviceModel.rowCount());
    update();
}

void BluetoothModule::setSelectedDevice(int row)
{
    if (row == -1) {
        selectedDevice = nullptr;
        return;
    }
    const QStandardItem* item = deviceModel.item(row, 0);
    if (!item)
        return;
    DeviceRow* match = nullptr;
    for (DeviceRow* candidate : deviceRows) {
        if (candidate->ID.text() == item->text())
            match = candidate; // the last of several with that ID
    }
    if (match)
        selectedDevice = match;
}

void BluetoothModule::onRowPressed(const QModelIndex& index)
{
    if (index.row() < 0 || index.row() >= static_cast<int>(deviceRows.size()))
        return;
    selectedDevice = deviceRows[static_cast<size_t>(index.row())];
    nameEdit->setText(selectedDevice->name.text());
    qDebug() << selectedDevice->ID.text() << selectedDevice->name.text() << selectedDevice->serial.text();
}

void BluetoothModule::onRowDoubleClicked(const QModelIndex& index)
{
    onRowPressed(index);
    if (selectedDevice)
        connectionRequestStateChanged(LabelToggleSwitch::On);
}

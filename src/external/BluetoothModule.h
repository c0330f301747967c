#pragma once

#include "link/BluetoothCommunicator.h"
#include "link/CommunicatorSelector.h"
#include "widgets/LabelToggleSwitch.h"

#include <QWidget>

class QLabel;
class QStandardItemModel;
class QTimer;
class TableView;

// The Bluetooth module page: switches the link to the Bluetooth transport while its scan
// switch is on (and back to the transport selected before when it is turned off), lists the
// modules found, connects to the chosen one and pairs with its passkey. The module's own
// settings (name, PIN, lock, reset) come with the external components page.
class BluetoothModule : public QWidget
{
    Q_OBJECT

public:
    explicit BluetoothModule(QWidget* parent = nullptr);

    LabelToggleSwitch* scanSwitch = nullptr;
    LabelToggleSwitch* connectSwitch = nullptr;
    TableView* deviceTable = nullptr;
    QStandardItemModel* deviceModel = nullptr;
    QTimer* dongleCheckTimer = nullptr;

public slots:
    void moduleDiscoveryStateChanged(LabelToggleSwitch::SwitchState state);
    void connectionRequestStateChanged(LabelToggleSwitch::SwitchState state);
    void Connected();
    void Disconnected();
    void processDongleFault();
    void NewDeviceFound(BTDevInfo device);
    void providePasskey();
    void SetUserPasskeyFromDevice(BTDevPasskey passkey);

private:
    void setDeviceSettingsEnabled(bool on);
    BluetoothCommunicator* bluetooth() const;

    CommunicatorSelector::Selection previousSelection = CommunicatorSelector::USB;
    QLabel* statusLabel = nullptr;
    QLabel* pinLabel = nullptr;
};

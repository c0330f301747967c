#pragma once

#include "link/CommunicatorSelector.h"
#include "widgets/LabelToggleSwitch.h"

#include <QWidget>

class QLabel;
class QStandardItemModel;
class QTimer;
class TableView;

// The Bluetooth module page: switches the link to the Bluetooth transport while its scan
// switch is on and back to the transport that was selected before when it is turned off.
// The device list, pairing and the module's settings arrive with the Bluetooth transport.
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

private:
    void setDeviceSettingsEnabled(bool on);

    CommunicatorSelector::Selection previousSelection = CommunicatorSelector::USB;
    QLabel* statusLabel = nullptr;
};

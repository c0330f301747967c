#pragma once

#include "link/BluetoothCommunicator.h"
#include "link/CommunicatorSelector.h"
#include "widgets/LabelToggleSwitch.h"
#include "widgets/TableView.h"

#include <QList>
#include <QPointer>
#include <QStandardItem>
#include <QStandardItemModel>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <vector>

class QDialog;
class QLineEdit;
class QPushButton;

// One module heard by the scan: its three texts as the table shows them, and its own ageing
// timer, restarted on every report of the module.
class DeviceRow : public QObject
{
    Q_OBJECT

public:
    DeviceRow(const QString& id, const QString& name, const QString& serial);

    // Two rows are equal when all three texts are.
    bool sameAs(const QString& id, const QString& name, const QString& serial) const;

    QStandardItem ID;
    QStandardItem name;
    QStandardItem serial;
    QTimer ageingTimer;
};

// The page of the BMS Bluetooth module. Its scan switch makes the Bluetooth transport the
// active one (and brings the previous transport back when it goes off), its table lists the
// modules the dongle hears, its connect switch connects to the chosen one, and its settings
// group changes the connected module's name, PIN, lock and reset.
//
// The members are public so the tests can drive and inspect the page as a user would see it.
class BluetoothModule : public QWidget
{
    Q_OBJECT

public:
    explicit BluetoothModule(QWidget* parent = nullptr);
    ~BluetoothModule() override;

    // The active Bluetooth transport while the scan switch is on. Guarded: the selector's
    // worker deletes a transport that ended, and every call goes through this pointer.
    QPointer<BluetoothCommunicator> communicator;
    TableView deviceView;
    LabelToggleSwitch* scanSwitch = nullptr;
    LabelToggleSwitch* connectSwitch = nullptr;
    QLineEdit* nameEdit = nullptr;
    QLineEdit* pinEdit = nullptr;
    QStandardItemModel deviceModel;
    // The module's PIN as last known (for "Show PIN" only, never logged or stored) and the
    // PIN field's text kept while "Show PIN" is held.
    QString devicePin;
    QString typedPin;
    CommunicatorSelector::Selection previousSelection = CommunicatorSelector::NotSelected;
    QTimer dongleCheckTimer;
    QPushButton* lockButton = nullptr;
    QPushButton* pinUpdateButton = nullptr;
    QPushButton* showPinButton = nullptr;
    QPushButton* resetButton = nullptr;
    QPushButton* nameUpdateButton = nullptr;
    QDialog* passkeyDialog = nullptr;
    bool switchIdle = true;
    std::vector<DeviceRow*> deviceRows;
    DeviceRow* selectedDevice = nullptr;

    // Parts of the passkey dialog, for the tests.
    QLineEdit* passkeyEdit = nullptr;
    QPushButton* passkeyOkButton = nullptr;
    QPushButton* passkeyCancelButton = nullptr;

    bool warnIfLocked();
    void enableSettings();
    // Enables the settings for an unlocked module; for a locked one warns and leaves only
    // "Show PIN" enabled.
    void showLockState();
    void disableSettings();
    void maskPinField();
    void restoreNameField();
    // The six digit bytes of a text of exactly six ASCII digits, else an empty array.
    static QByteArray toDigits(const QString& text);

    void switchToBluetooth();
    void switchBackFromBluetooth();
    int connectToDevice(const DeviceRow& row);
    bool removeExpiredDevice(DeviceRow* row);
    void refreshDeviceTable();
    void clearDeviceTable();

public slots:
    void openConfigPage();
    void NewDeviceFound(BTDevInfo device);
    void UpdateDeviceName();
    void UpdateDevicePIN();
    void Connected();
    void Disconnected();
    void ResetBluetoothDevice();
    void LockDevice();
    void SetUserPasskeyFromDevice(BTDevPasskey passkey);
    void setSelectedDevice(int row);
    void processDongleFault();
    void providePasskey();
    void connectionRequestStateChanged(LabelToggleSwitch::SwitchState state);
    void moduleDiscoveryStateChanged(LabelToggleSwitch::SwitchState state);
    // The transport gave a connection attempt up (refused, a failed step, no progress).
    void connectionAttemptFailed(const QString& reason);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildLayout();
    void buildDeviceTable();
    QWidget* buildSettingsGroup();
    void buildPasskeyDialog();
    QList<QWidget*> settingsSet() const;
    void connectTransport();
    void onRowPressed(const QModelIndex& index);
    void onRowDoubleClicked(const QModelIndex& index);
    void onRowExpired(DeviceRow* row);
    void flashConnectHint();
    void restoreConnectHint();
    void showPin();
    void hidePin();
    void acceptPasskey();
    void cancelPasskey();
    // Gives the link or the attempt up as the user asked: the switch off, no row chosen.
    void dropLink();
    // A queued report from a transport that is no longer the page's is dropped.
    bool fromCurrentTransport() const;

    QTimer hintTimer;
    bool hintOnTable = false;
    // A connect request went to the dongle and neither Connected nor Disconnected came yet:
    // the chosen row is kept meanwhile (the dongle stops scanning while it connects).
    bool connecting = false;
    // The page asked the transport to drop the link and its Disconnected has not come yet;
    // a connect asked for meanwhile makes that Disconnected the old link's end, not the
    // new attempt's.
    bool dropping = false;
    bool connectAfterDrop = false;
    // Scan-switch changes and a dongle fault that arrive while a change is being handled
    // (from a wait inside it) are carried out after it, never inside it.
    QList<LabelToggleSwitch::SwitchState> pendingSwitchStates;
    bool dongleFaultPending = false;
};

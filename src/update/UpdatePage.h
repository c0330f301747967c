#pragma once

#include "link/CommunicatorSelector.h"
#include "link/bind/BasePage.h"

#include <QByteArray>
#include <QList>
#include <QModelIndex>
#include <QString>
#include <cstdint>
#include <functional>

class Param;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QStandardItemModel;
class QTimer;
class QTreeView;
class SignalWindowTab;
class myTabWidget;

// One device of the CAN device list, in list order.
struct CanDeviceEntry
{
    uint16_t deviceType = 0;
    uint32_t serial = 0;
    uint32_t version = 0;
};

// The Update page: what the connected control unit says about itself, the control unit's
// firmware file and update ("Control Unit" tab), and the CAN devices behind the unit with
// their firmware ("CAN Devices" tab). In manufacturing mode ("-m") it also writes the
// unit's serial number, customer id and feature set id.
//
// The page's code is split by concern:
//   UpdatePage.cpp            construction, link and access state, received sentences
//   UpdateDeviceInfo.cpp      the "Control Unit" tab, the "VR1" bindings, manufacturing rows
//   UpdateFirmwareFile.cpp    loading a control-unit firmware file
//   UpdateStart.cpp           the start sequence (save configuration, request the transfer)
//   UpdateProgress.cpp        the progress reports of transfer, backup and restore
//   UpdateCanTab.cpp          the "CAN Devices" tab, its device list and firmware file
//   UpdateCanActions.cpp      discovery, CAN update start, stage texts, operation reports
class UpdatePage : public BasePage
{
    Q_OBJECT

public:
    // What the page needs of the main dialog; set by it (and by tests). Unset hooks count
    // as failing (export) or doing nothing (statistics actions).
    struct ShellHooks
    {
        std::function<bool()> exportStatistics;                // automatic statistics export
        std::function<void(bool)> setStatisticsActionsEnabled; // the "Options" menu's actions
    };
    static ShellHooks shell;

    UpdatePage(CSntcMap* map, Communicator* transport, QWidget* parent = nullptr);
    ~UpdatePage() override;

    void processSentence(const QString& sentence) override;
    void connectionStateChanged(bool connected) override;
    void setAccessEnabled(bool fullAccess);
    myTabWidget* getTabWidget() const { return tabWidget; }

    // Set while a control-unit firmware update started here runs; the main dialog ignores
    // every close request meanwhile.
    bool updateRunning = false;
    bool accessEnabled = false;

    bool isCharging() const { return chargingBits != 0; }
    bool isLoggedIn() const { return loggedIn; }

    // The CAN devices tab's list and file (public for the main dialog's and tests' eyes).
    void clearCanDeviceList();
    void addCanDevice(uint16_t deviceType, uint32_t serial, uint32_t version, uint8_t moduleNumber);
    void fillCanDeviceList();
    bool askConfigModeConsent();
    bool loadCanFirmwareFile();
    const QList<CanDeviceEntry>& canDevices() const { return canDeviceEntries; }
    QByteArray controlUnitImage() const { return firmwareImage; }
    QByteArray canFirmware() const { return canFirmwareData; }

    // Widgets, for the main dialog's layout checks and the tests.
    QPushButton* startUpdateButton = nullptr;
    QPushButton* openFirmwareButton = nullptr;
    QLabel* fileLabel = nullptr;
    QLabel* versionLabel = nullptr;
    QLabel* serialLabel = nullptr;
    QLabel* statusLabel = nullptr;
    QProgressBar* progressBar = nullptr;
    QPushButton* serialNumberButton = nullptr;
    QLineEdit* serialNumberEdit = nullptr;
    QPushButton* customerIdButton = nullptr;
    QLineEdit* customerIdEdit = nullptr;
    QLineEdit* featureSetIdEdit = nullptr;
    QTreeView* canDeviceView = nullptr;
    QPushButton* discoverButton = nullptr;
    QPushButton* canOpenButton = nullptr;
    QLabel* canFileLabel = nullptr;
    QLabel* canVersionLabel = nullptr;
    QLabel* targetDeviceLabel = nullptr;
    QLabel* canStatusLabel = nullptr;
    QProgressBar* canProgressBar = nullptr;
    QPushButton* canUpdateButton = nullptr;
    uint8_t selectedCanRow = 255;
    bool canFirmwareLoaded = false;
    uint16_t canFirmwareDeviceType = 0;

signals:
    // Asks the configuration page to back up its parameters before the update; *stored is
    // false beforehand and stays false when nobody stored it.
    void sigBackupConfiguration(bool* stored);
    // The update this page prepared for did not happen: the stored backup (and what goes
    // with it) must not be restored into the untouched unit at its next connection.
    void sigDiscardConfigurationBackup();

public slots:
    void slotOpenFirmwareFileClicked(bool checked = false);
    void slotStartUpdateClicked(bool checked = false);
    void slotUpdateProgress(int progress, int stage);
    void slotSerialNumberPressed();
    void slotSetCustomerIDPressed();
    void slotCanDevicesDiscover();
    void slotCanDevicesOpenFirmware();
    void slotCanDevicesStartUpdate();
    void slotCanDevicesProgress(int progress);
    void slotCanDevicesStatusUpdate(int stage, int status);
    void slotCanDeviceListWidgetItemClicked(const QModelIndex& index);
    void slotCanDeviceOperationStatus(int status, int operation);
    void slotConfigParamUpdate(int parameter, uint32_t value);

private:
    QWidget* createParamWidget(const QString& name, const QString& sentenceName, int fieldIndex, int valueType,
                               int offset, double scale, int decimals, int widgetKind);
    SignalWindowTab* buildControlUnitTab();
    SignalWindowTab* buildCanDevicesTab();
    void updateChargingState(const QString& sentence);
    void updateParamWidgetState(Param* param);
    void showChargingWarning();
    void onCommunicatorChanged(CommunicatorSelector::Selection selection, AbstractCommunicator* communicator);

    // The start sequence's steps (UpdateStart.cpp).
    bool saveConfiguration();
    void failStart(const QString& text, bool discardBackup);
    // The control-unit update ended one way or the other: the flag goes, the button returns.
    void endUpdate();
    bool canStartUpdate() const;
    void armReconnectGuard();
    void onReconnectGuardExpired();
    void refreshCanUpdateButton();

    myTabWidget* tabWidget = nullptr;
    SignalWindowTab* controlUnitTab = nullptr;
    SignalWindowTab* canDevicesTab = nullptr;
    QList<QWidget*> accessWidgets;
    QStandardItemModel* canDeviceModel = nullptr;
    QList<CanDeviceEntry> canDeviceEntries;

    QByteArray firmwareImage;   // the loaded control-unit image (records 4 and later)
    QString firmwareDeviceId;   // record 1 of the loaded file
    QByteArray canFirmwareData; // the loaded CAN firmware records
    bool canTransferPending = false;

    unsigned chargingBits = 0;
    bool loggedIn = false;
    // The current update saved the configuration (an export and a backup were asked for).
    bool configurationSaved = false;
    // The status label reports how the last update ended badly. It stays in view through the
    // link changes that follow (the unit restarting into its bootloader) until the next
    // start or file.
    bool failureShown = false;
    QTimer* reconnectGuard = nullptr;
};

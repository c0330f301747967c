#pragma once

#include "config/ConfigParam.h"
#include "link/QueryLedger.h"
#include "link/bind/BasePage.h"
#include "link/bind/RoundPacer.h"

#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>

class CSntcMap;
class Communicator;
class QDialog;
class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QRegExpValidator;
class QShortcut;
class QSignalMapper;
class QSpinBox;
class QTimer;
class QCheckBox;
class QComboBox;
class QProgressDialog;
class QLineEdit;
class QMessageBox;
class QMouseEvent;
class Tip;
class SignalWindowTab;
class ThermistorWindow;
class myTabWidget;
namespace configfile {
struct Line;
struct ProtectedLine;
} // namespace configfile

// The configuration page: reads every configuration parameter of the connected control unit
// when the link comes up, shows each one in a widget bound to a ConfigParam, writes what the
// user edits, and adapts itself to the connected firmware and to the values it receives.
//
// The files of the page, by concern:
//   ConfigPage.cpp          construction, tabs, sections, the records no tab places
//   ConfigParamFactory.cpp  createParamWidget, decimals, hex validators
//   ConfigParamDisplay.cpp  showParamValue's display half
//   ConfigReactions.cpp     what arriving values change beyond their own widget
//   ConfigTraffic.cpp       "CF2" replies and writes, edits, commits, the reply wait
//   ConfigRead.cpp          clearing on disconnection and the read of all parameters
//   ConfigFirmware.cpp      the rewrites that follow the connected firmware
//   ConfigAccess.cpp, ConfigActions.cpp, ConfigFiles.cpp, ConfigRules.cpp,
//   ConfigCanDevices.cpp, ConfigThermistor.cpp: login, unit actions, files and backup,
//   consistency rules, CAN devices and master/slave, the thermistor window
//   tabs/*.cpp              one builder per tab
class ConfigPage : public BasePage
{
    Q_OBJECT

public:
    ConfigPage(CSntcMap* map, Communicator* transport, QWidget* parent = nullptr);
    ~ConfigPage() override;

    // The configuration page of the program (there is one), or null before it is built.
    static ConfigPage* instance();

    // Where the access level granted by the unit's login is kept: the main window registers
    // both while it exists. Without them a login answer changes nothing and the level reads 0.
    struct AccessLevelHooks
    {
        std::function<uint8_t()> get;
        std::function<void(uint8_t)> set;
    };
    static AccessLevelHooks accessLevel;

    // The statistics saved before a firmware update belong to the statistics page: the main
    // window registers what the backup and restore need of them. Unset hooks do nothing.
    struct StatisticsHooks
    {
        std::function<bool()> importSaved;  // loads the automatic export back into the unit
        std::function<void()> discardSaved; // drops the automatic export
    };
    static StatisticsHooks savedStatistics;

    // --- parameters ------------------------------------------------------------------------
    // The factory every tab builder calls. Creates the record (and its group on first use),
    // the widget for the kind (none for a kind outside the table), maps the widget's edit
    // signal, and stores the record in *out when given. The widget has no parent.
    QWidget* createParamWidget(const QString& name, int kind, int identifier, int valueType, double minimum,
                               double maximum, int offset, double step, ConfigParam** out = nullptr,
                               const QString& minFirmware = QString(), const QString& maxFirmware = QString());
    // Shows the group's value in one parameter's widget, then runs the value reactions.
    void showParamValue(ConfigParam* param);
    const QList<ConfigParam*>& params() const { return paramList; }
    ParamGroup* group(int identifier) const { return paramGroups.value(identifier); }
    const QMap<int, ParamGroup*>& groups() const { return paramGroups; }

    // True when some pin-mapping combo box (0x0800 to 0x080F) holds the function in its
    // group's value: (raw & 0x7F) == function.
    bool isPinFunctionAssigned(int function) const;

    // --- sections --------------------------------------------------------------------------
    QWidget* addSectionWidget(QWidget* widget, int section);
    void setSectionVisible(int section, bool visible);
    void showSectionWidgets(int section, int count);
    QList<QWidget*> sectionWidgets(int section) const { return sections.value(section); }

    // --- tabs ------------------------------------------------------------------------------
    int tabCount() const;
    void setTabEnabled(int index, bool enabled);
    myTabWidget* getTabWidget() const { return tabWidget; }

    // --- traffic ---------------------------------------------------------------------------
    void processSentence(const QString& sentence) override;
    void connectionStateChanged(bool connected) override;
    void commitChangedParams(QWidget* oldFocus, QWidget* newFocus) override;
    void parseConfigSentence(const QString& sentence);
    // Waits for the reply to one parameter; true when it came in time (replyWaitLeftMs). Runs
    // a local loop that takes no user input, for callers that need the answer before they go
    // on (files, backup); the read on connection does not use it.
    bool waitForParamReply(int identifier);
    // Sends one parameter's widget value; true when the write went to the transport.
    bool writeParam(ConfigParam* param);
    // Marks the parameter changed and writes it at once; it is back in sync when the unit's
    // echo is shown.
    void sendParamNow(int index);
    // Field 3 of the transport's version sentence, empty without one.
    QString firmwareText();
    // The text of the last awaited "CF2" reply (the unit may confirm another value).
    QString lastParamReply;

    // --- configuration files and the backup around a firmware update ----------------------
    // (ConfigFiles.cpp, ConfigFileLoad.cpp, ConfigParamBackup.cpp)
    // Stores every parameter group in the settings store for the restore after a firmware
    // update; false when it stored nothing (the earlier backup is then untouched).
    bool backupConfigToSettings();
    // True when every parameter was read on this connection and no read runs.
    bool parametersComplete() const;
    // True when at least one of the group's parameters exists on this firmware.
    static bool isGroupAvailable(const ParamGroup* group, const QString& firmware);

    // --- state that several concerns share --------------------------------------------------
    int loginLevel = 0;       // 0 not logged in, 1 level 1, 2 level 2
    uint8_t chargingBits = 0; // "CS1" bit 0, "CS2" bit 1, "CS3" bit 2
    bool parametersLoaded = false;
    bool loading = false; // a read of all parameters runs, from its first query to its end
    bool chargingWarningShown = false;
    bool awaitingReply = false;
    QString expectedReplyPrefix;
    bool postUpdateRulesDue = false; // rules and writes after the next complete read
    uint32_t rememberedCanSpeed = 0;
    bool canDevicesDiscovered = false;
    bool scibModulesDiscovered = false;

    // Widgets the core switches; the tab builders set them.
    SignalWindowTab* canDevicesTabPage = nullptr;
    SignalWindowTab* scibTabPage = nullptr;
    SignalWindowTab* masterSlaveTabPage = nullptr;
    QPushButton* canDiscoverButton = nullptr;
    QPushButton* canCommitButton = nullptr;
    QPushButton* scibDiscoverButton = nullptr;
    QPushButton* scibCommitButton = nullptr;
    QCheckBox* extendedCanIdsWidget = nullptr;      // "BF12_USE_EXTENDED_CAN_IDS" (General tab)
    QCheckBox* analogCurrentSensorWidget = nullptr; // "BF18_USE_ANALOG_CURRENT_SENSOR" (SOC tab)

    // Management and restricted widgets, in the order the access rule addresses them.
    QList<QWidget*> managementButtons;
    QList<QWidget*> restrictedWidgets;
    QPushButton* loginButton = nullptr;
    QPushButton* logoutButton = nullptr;
    QPushButton* setPasswordButton = nullptr;
    QPushButton* saveButton = nullptr;
    QPushButton* loadButton = nullptr;
    QPushButton* defaultsButton = nullptr;
    QPushButton* resetButton = nullptr;
    QPushButton* calibrateCellsButton = nullptr;
    QPushButton* calibrateExternalButton = nullptr;
    QPushButton* resetCurrentButton = nullptr;
    QPushButton* setSocButton = nullptr;
    QPushButton* setDateTimeButton = nullptr;
    QRadioButton* parallelRadioButton = nullptr;
    QRadioButton* seriesRadioButton = nullptr;
    QPushButton* splitterCommitButton = nullptr;
    QSpinBox* unitCountWidget = nullptr;
    QList<QLineEdit*> unitStringWidgets;

    // --- CAN devices and Toshiba SCiB modules (ConfigDevices.cpp, ConfigScib.cpp) ----------
    QSpinBox* canStringCountSpinBox = nullptr;
    QSpinBox* scibStringCountSpinBox = nullptr;
    Tip* canCommitTip = nullptr;
    Tip* scibCommitTip = nullptr;
    bool currentSensorFound = false;
    QList<uint32_t> currentSensorSerials;
    QList<uint16_t> currentSensorTypes;
    // The module list the unit keeps (0x0C05 and, per module, serial, string and cells);
    // both device tabs define it, these point at the last tab built.
    struct ModuleEntryWidgets
    {
        QLineEdit* serial = nullptr;
        QLineEdit* string = nullptr;
        QLineEdit* cells = nullptr;
    };
    QLineEdit* moduleCountWidget = nullptr;
    ModuleEntryWidgets moduleWidgets[32];
    // The stored module list as table places: a module of a higher string starts that
    // string, the others follow in their string. Out-of-range places are left out.
    struct StoredModulePlace
    {
        uint32_t serial;
        uint8_t string;
        uint8_t position;
        uint8_t cells;
    };
    QVector<StoredModulePlace> storedModulePlaces() const;
    QProgressDialog* cgmProgressDialog = nullptr;
    void hideCellModuleProgress();
    ThermistorWindow* thermistorWindow = nullptr;
    // The workflow half of a device button's state; the access rule is the other half.
    bool canBusy = false;
    bool scibBusy = false;
    bool canCommitReady = false;
    bool scibCommitReady = false;
    // Enables each device tab button when both its workflow and the access rule allow.
    void refreshDeviceButtons();
    bool deviceWorkflowAllows(const QWidget* widget) const;
    // What a finished configuration or speed change and the configuration-mode question need.
    bool confirmConfigurationMode();
    void fillCanTablesFromDiscovery();
    void reportCanConfigFinished();
    bool markUnconfiguredModules(const QSet<int>& configuredPlaces);
    bool scibModuleDiscovered(uint32_t module) const;
    void loadCanTablesFromParams();
    void restartAfterCanSpeedChange();
    void reportSpeedChangeFailures();
    void fillScibTablesFromDiscovery();
    void loadScibTablesFromParams();
    // Topology from the read parameters (not on a first-generation unit); writes nothing.
    void deriveMasterSlaveTopology();
    // The splitter entries of the page's parameters, in list order, as (identifier, value).
    QList<QPair<uint16_t, uint32_t>> splitterEntries();

    // The tab builders. Each returns the tab's content page.
    SignalWindowTab* buildManagementTab(QWidget* parent);
    SignalWindowTab* buildGeneralTab(QWidget* parent);
    SignalWindowTab* buildChargingTab(QWidget* parent);
    SignalWindowTab* buildBatteryPackTab(QWidget* parent);
    SignalWindowTab* buildSocTab(QWidget* parent);
    SignalWindowTab* buildPinMappingTab(QWidget* parent);
    SignalWindowTab* buildCanDevicesTab(QWidget* parent);
    SignalWindowTab* buildToshibaSCiBTab(QWidget* parent);
    SignalWindowTab* buildMasterSlaveTab(QWidget* parent);
    void buildThermistorWindow();
    // Shows the thermistor curve window with its plot fitted to its data (the Battery Pack
    // tab's "Calibrate External Temperature ..." button).
    void showThermistorWindow();

    // Enables the page's widgets by connection state and login level.
    void updateAccessState();
    void processLoginReply(const QString& sentence);
    void processChargingState(const QString& sentence);
    void showChargingWarning();
    // Brings dependent parameters into line with the parameter at this index.
    void applyParamRules(int index);
    // Starts the change of the CAN bus speed to the new code (the CAN device tabs' concern);
    // the consistency rules call it once per new speed code.
    void announceCanSpeedChange(int code);

    // --- login, access and unit actions (ConfigAccess.cpp, ConfigActions.cpp) --------------
    // What the access rule allows for one of the widgets it governs: the device code enables
    // a device tab's button only when both it and the rule allow.
    bool accessAllows(const QWidget* widget);
    bool hasTwoLoginLevels(); // firmware 2.0.21.0 or later
    bool hasFullAccess();     // parameters may be changed
    Tip* loginTip = nullptr;

    // The four hexadecimal entry validators: up to 8, 3, 4 and (a second one) 3 digits.
    QRegExpValidator* hexValidators[4] = {nullptr, nullptr, nullptr, nullptr};

signals:
    // The access rule ran (login answer, read finished, link lost).
    void sigAccessChanged();
    // A new CAN speed code was announced by the consistency rules.
    void sigCanSpeedChangeAnnounced(int code);
    // A shown value of 0x0010, 0x0111, 0x1600, 0x1800 or 0x1E00; the status and update
    // pages listen.
    void sigConfigParamUpdate(int paramId, uint32_t paramValue);
    void sigFirmwareUpdateProgress(int iProgress, int Stage);
    // The page starts (true) or ends (false) waiting for the unit's parameter replies: the
    // read at connection, a configuration file load, the restore after a firmware update.
    void sigParamRepliesAwaited(bool awaited);

public slots:
    void slotValueChanging(int iParamIndex);
    void slotValueChanged(int iParamIndex);
    void slotCalibratePressed();
    void slotSetSOCPressed();
    void slotResetZeroCurrentPressed();
    void slotRestoreDefaultsPressed();
    void slotResetBMSPressed();
    void slotLoadConfigPressed();
    void slotSaveConfigPressed();
    void slotLoginPressed();
    void slotLogoutPressed();
    void slotSetPasswordPressed();
    void slotSetDateTimePressed();
    void slotDiscoverButtonPressed();
    void slotConfigureButtonPressed();
    void slotCanDeviceConfigurationChanged();
    void slotCanDeviceOperationStatus(int status, int operation);
    void slotMasterSlaveConfigurationChanged();
    void slotMasterSlaveUpdateSplitterConfiguration();
    void slotCanSplitterConfigFinish(int status);
    void slotCanDeviceSortingRequest(uint8_t flag);
    void slotReceivedVersionString(QString qstr);
    void slotCGMGen2StatusUpdate(uint32_t operation, uint32_t opStatus, uint32_t curDev, uint32_t devCount);
    void slotCGMGen2StatusCancel();
    void slotLoadConfigurationFromHardDrive();
    // The update page's requests around a control-unit update.
    void slotBackupConfiguration(bool* stored);
    void slotDiscardConfigurationBackup();
    void slotDiscoverToshibaSCiBModulesButtonPressed();
    void slotConfigureToshibaSCiBButtonPressed();
    void slotToshibaSCiBConfigurationChanged();
    void slotToshibaSCiBOperationStatus(int status, int operation);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    // Unit actions: the charging guard and the CAN current sensor's address.
    bool refusedWhileCharging();
    bool canCurrentSensor(uint16_t* base, bool* extended);
    // Consistency rules: the warning box and the values they remember.
    QPointer<QMessageBox> disbalanceWarning;
    double lastCheckedDisbalance = 0.0;
    int announcedCanSpeed = -1;

    // Configuration files.
    bool sendFileLines(const QList<configfile::Line>& lines, int lineCount, QStringList* differences);
    QByteArray protectedPasswordLine(int level);
    bool openProtectedPassword(const configfile::ProtectedLine& line, QString* password);
    // The unit restarts after a load and comes back logged out: the page reads it again once
    // it is back (see ConfigTiming::restartBannerLimitMs). Any connection report ends the
    // wait: the link lost, the reconnection reads; the link up, that report reads.
    void awaitUnitRestart();
    void endRestartWait();
    void unitRestartSeen(const QString& sentence);
    QTimer* restartTimer = nullptr; // runs while the restart is awaited
    void offerBackupAsFile(const QString& versionSentence);

    // Tabs: puts a known page back into the tab bar after every docked page that comes
    // before it in the page list, whatever was inserted or removed before.
    void dockTab(QWidget* page, const QString& title);
    void undockTab(QWidget* page);
    bool isTabInBar(QWidget* page) const;
    // The device tab follows BF10 and BF15 of 0x1600; on generation 2 "Master/Slave" also
    // follows BF24.
    void applyFlagTabRules();
    void setAccessLevel(uint8_t level);

    // Display and reactions.
    void showValueInWidget(ConfigParam* param, bool editable);
    // Shows the group's value again in place of an uncommitted edit, without the reactions.
    void dropEdit(ConfigParam* param);
    void runValueReactions(ConfigParam* param);
    void updateCellTopology();
    void adjustPinItemsForCharger(uint32_t chargerType);
    void adjustChargerSections(uint32_t chargerType);
    void adjustIdentifierLimits(uint32_t flags);
    void sendCurrentSensorSetting();

    // Traffic.
    bool readWidgetValue(ConfigParam* param, double* value) const;
    void markEdited(ConfigParam* param);

    // The read on connection, driven by replies and a reply timer.
    void prepareProgressDialog();
    void clearParams(bool connected);
    void startRead(const QString& firmware);
    void queryNextGroup();
    void sendGroupQuery();
    void groupReplied();
    void groupReplyTimedOut();
    void finishRead();
    void abortRead();
    void closeProgressDialog();
    void refreshDeviceTabsAfterRead();
    void clearDeviceTables();

    // Firmware rewrites.
    void adjustForFirmware(const QString& firmware);
    void adjustGroupForFirmware(ParamGroup* group, const QString& firmware);
    void adjustCellVoltageRanges(const QString& firmware);
    void adjustDeviceTabs(const QString& firmware);
    void adjustPinItemsForFirmware(QComboBox* combo, const QString& firmware);
    void adjustChargerList(QComboBox* combo, const QString& firmware);

    // Device actions: the widget of a parameter by identifier (and flag mask), numbers read
    // from the texts the parameters show, the box that announces results.
    QWidget* paramWidgetOf(int identifier, uint32_t mask = 0xFFFFFFFFu) const;
    uint32_t shownNumber(int identifier) const;
    void setShownText(int identifier, const QString& text);
    uint16_t canBaseAddress() const;
    bool extendedCanIds() const;
    uint8_t canSpeedCode() const;
    void sendModuleSummary();
    void showDeviceNotice(const QString& name, const QString& text, const std::function<void()>& closed = {});
    // A CAN engine start that reported nothing: another CAN operation ran (busy), or the
    // unit did not enter configuration mode.
    bool canEnginesBusy() const;
    void showStartRefused(bool busy);
    bool startDeviceOperation(bool& busyFlag, const int& startReports, const std::function<void()>& start);
    void setCanEditing(bool on);
    void setScibEditing(bool on);
    int canStartReports = 0;  // "started" reports of the CAN engine, to tell a failed start
    int scibStartReports = 0; // the same for the SCiB engine

    myTabWidget* tabWidget = nullptr;
    QList<QWidget*> tabPages; // in page order
    QStringList tabTitles;
    QList<QShortcut*> shortcuts;
    QSignalMapper* editMapper = nullptr;
    QSignalMapper* instantMapper = nullptr;

    QList<ConfigParam*> paramList;
    QMap<int, ParamGroup*> paramGroups;
    QHash<int, QList<QWidget*>> sections;

    // Read state.
    QDialog* progressDialog = nullptr;
    QProgressBar* progressBar = nullptr;
    QLabel* progressLabel = nullptr;
    bool progressHidden = false;
    QList<ParamGroup*> readQueue;
    int readPosition = 0;
    int readTries = 0;
    bool readWaiting = false;
    QString readFirmware;
    QTimer* replyTimer = nullptr;
    QTimer* replyNotifier = nullptr; // fires once an awaited reply came, for a waiting loop

    // How long the unit still has for the reply awaited since startReplyWait (called just
    // before the query goes out): 0 once it has been silent for ConfigTiming::replySilenceMs
    // (counted from the query, the completion of the rounds queued ahead of the reply, the
    // last answer to a query that went out before it, or the last complete sentence,
    // whichever is later) or replyWaitLimitMs have passed since the later of the query and
    // that last answer (see ConfigTiming).
    void startReplyWait();
    int replyWaitLeftMs() const;
    // One plain try for a reply awaited since the clock `since` was started: replyWaitLimitMs,
    // less once the unit has been silent for replySilenceMs.
    int replyWaitLeftMs(const QElapsedTimer& since) const;
    // A write by sendParamNow whose echo may still come within one reply wait.
    bool awaitsEchoOfSendNow(const ConfigParam* param) const;
    QElapsedTimer replyWaitClock;
    QElapsedTimer lastSentenceClock; // restarted by every sentence the unit sends but "VR1"
    // The other pages' rounds of queries that were still being answered when the awaited
    // query went out: its reply queues behind their answers, so the wait goes on until they
    // are complete (replyAheadAnswered, started then).
    RoundPacer::Mark replyQueuedBehind;
    mutable QElapsedTimer replyAheadAnswered;
    // The link's record of its queries, and the place of the last one sent before the
    // awaited query: while the unit answers those, it is working towards the reply.
    std::shared_ptr<QueryLedger> replyLedger;
    quint64 replyLedgerMark = 0;

    // Counts the operations waiting for parameter replies; sigParamRepliesAwaited tells when
    // the first starts and the last ends.
    void beginParamReplies();
    void endParamReplies();
    int paramRepliesAwaited = 0;
    // One such operation, for as long as the object lives (the page may go meanwhile).
    class ParamRepliesScope
    {
    public:
        explicit ParamRepliesScope(ConfigPage* page) : page(page) { page->beginParamReplies(); }
        ~ParamRepliesScope()
        {
            if (page)
                page->endParamReplies();
        }
        ParamRepliesScope(const ParamRepliesScope&) = delete;
        ParamRepliesScope& operator=(const ParamRepliesScope&) = delete;

    private:
        QPointer<ConfigPage> page;
    };
};

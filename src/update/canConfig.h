#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QVector>
#include <cstdint>

class CanTransport;

// The engine that talks to the CAN devices behind the control unit: discovery, device
// configuration (identifiers, bit rate, cell counts, gen2 enumeration and cell sorting),
// CAN speed change and CAN splitter configuration, plus a few one-shot current sensor
// commands. It never blocks: each operation is a state machine advanced by one step per
// processing turn (slotCanProcess, once per pass of the transport's worker), and each
// device command is an exchange that sends one frame and then waits a bounded number of
// turns for its reply. Everything runs in the GUI thread.
//
// One operation runs at a time, over one turn counter and one reply mailbox: a start while
// another operation of this engine or of the SCiB engine, or a firmware transfer, runs is
// refused (false, no signal, nothing sent).
class canConfig : public QObject
{
    Q_OBJECT

public:
    canConfig();
    ~canConfig() override;

    static canConfig* instance();

    // The link the engine uses; null restores the default (the main dialog's transport).
    void setTransport(CanTransport* transport);
    CanTransport* transport() const;

    bool isBusy() const;
    void processSentence(QString sentence);

    // Discovery.
    bool startDiscovery();
    int deviceCount() const;
    bool getDevice(uint16_t& deviceType, uint32_t& serial, uint32_t& version, uint32_t& identifier, uint8_t& cellCount,
                   uint8_t index) const;
    // The extended flag of a discovered device (not part of getDevice).
    bool deviceExtended(uint8_t index) const;
    void clearDiscoveredDevices();
    void answerSortingRequest(uint8_t request, bool answer);
    void setCgmGen2Request(int kind);

    // Device configuration.
    bool startConfiguration(uint16_t baseIdentifier, bool extended, uint8_t speedCode);
    void clearConfiguration();
    void addConfiguredDevice(uint16_t deviceType, uint32_t serial);
    void addConfigurationEntry(uint16_t deviceType, uint32_t serial);
    int configEntryCount() const;
    int configDeviceCount() const;
    bool getConfigDevice(uint8_t index, uint8_t& status, uint32_t& serial, uint16_t& deviceType,
                         uint8_t& cellCount) const;

    // CAN speed change. Devices the last speed change could not move, as (type, serial).
    bool startCanSpeedChange(uint8_t speedCode);
    struct DeviceKey
    {
        uint16_t deviceType = 0;
        uint32_t serial = 0;
        bool operator==(const DeviceKey& o) const { return deviceType == o.deviceType && serial == o.serial; }
    };
    QList<DeviceKey> speedChangeFailures() const { return m_speedFailures; }

    // CAN splitter configuration.
    void clearSplitterConfiguration();
    void addSplitterEntry(uint16_t parameter, uint32_t value);
    bool startSplitterConfiguration();

    // One-shot current sensor commands (no reply awaited).
    void sendZeroCurrent(uint16_t baseIdentifier, bool extended);
    void sendSetSoc(uint16_t baseIdentifier, bool extended, uint32_t value);
    void sendSensorSetting(uint16_t baseIdentifier, bool extended, uint8_t value, uint8_t bit, uint16_t word);

    // Status codes of sigCanDeviceOperationStatus.
    enum OperationStatus { Started = 0, Finished = 1, Failed = 2 };
    enum Operation { Discovery = 0, Configuration = 1, FirmwareUpdate = 2, SpeedChange = 3 };

    // Turn limits. The enumeration and sorting waits restart with every progress answer;
    // kProgressCap bounds a module that reports progress for ever (far above any real
    // enumeration or sorting, which take a few hundred turns).
    static constexpr uint32_t kShortWait = 17;
    static constexpr uint32_t kFinishWait = 200;
    static constexpr uint32_t kParameterWait = 33;
    static constexpr uint32_t kBroadcastWait = 100;
    static constexpr uint32_t kCellCountWait = 49;
    static constexpr uint32_t kModuleWait = 299;
    static constexpr uint32_t kProgressCap = 20000;
    static constexpr int kSelectAttempts = 20;
    static constexpr uint32_t kUnreadIdentifier = 0x1008;

signals:
    void sigCanDeviceUploadProgress(int progress);
    void sigCanDeviceUploadStatus(int state, int status);
    void sigCanDeviceOperationStatus(int status, int operation);
    void sigCanSplitterConfigFinish(int status);
    void sigCanDeviceSortingRequest(uint8_t flag);
    void sigCGMGen2StatusUpdate(uint32_t operation, uint32_t opStatus, uint32_t curDev, uint32_t devCount);

public slots:
    void slotCanProcess();

private:
    struct Device
    {
        uint16_t deviceType = 0;
        uint32_t serial = 0;
        uint32_t version = 0;
        uint32_t identifier = 0;
        uint8_t cellCount = 0;
        uint8_t extended = 0;
    };
    struct ConfigDevice
    {
        uint16_t deviceType = 0;
        uint32_t serial = 0;
        uint8_t status = 6;
        uint8_t cellCount = 0;
    };
    struct SplitterEntry
    {
        uint16_t parameter = 0;
        uint32_t value = 0;
    };
    // A command-channel exchange in progress: 0 idle, 1 waiting.
    struct Exchange
    {
        uint8_t state = 0;
    };
    enum class ResultKind { Arrival, ResultByte };

    // Frames and reception (canConfigFrames.cpp).
    void sendFrame(uint32_t identifier, bool extended, const QByteArray& data);
    void sendCommand(uint8_t code, const QByteArray& payload);
    void sendAddressed(uint8_t code, uint16_t deviceType, uint32_t serial);
    void takeCommandReply(uint32_t identifier, const QByteArray& frameData);
    void takeModuleAnswer(uint32_t identifier, const QByteArray& frameData);
    void takeSortingAnswer(uint32_t identifier, const QByteArray& frameData);
    void dedupeDevices();

    // Exchanges (canConfigExchanges.cpp).
    int exchange(Exchange& ex, uint8_t code, const QByteArray& payload, uint32_t limit, ResultKind kind,
                 bool stayWaiting = false);
    int finishDevice(uint16_t deviceType, uint32_t serial);
    int readDeviceIdentifier(uint16_t deviceType, uint32_t serial);
    int setDeviceIdentifier(uint32_t identifier, bool extended);
    int setDeviceSecondIdentifier(uint32_t identifier, bool extended);
    int setDeviceBitRate(uint8_t speedCode);
    int readDeviceVersion(uint16_t deviceType, uint32_t serial);
    int writeDeviceParameter(uint16_t parameter, uint32_t value);
    int selectAndVerify(uint16_t deviceType, uint32_t serial);
    void resetDeviceExchanges();

    // Module requests (canConfigModules.cpp).
    void openListener(uint32_t identifier, bool extended, uint8_t sequence, uint8_t kind);
    void closeListener();
    void sendModuleRequest(uint32_t identifier, bool extended, const QByteArray& data);
    int readModuleCellCount(uint32_t identifier, uint8_t sequence, bool extended);
    int enumerateModule(uint32_t identifier, uint8_t sequence, bool extended);
    int sortModuleCells();
    void startSortingListener();

    // Operations (canConfigDiscovery.cpp, canConfigConfiguration.cpp, canConfigSpeedSplitter.cpp).
    bool mayStart() const;
    void stepDiscovery();
    void endDiscovery();
    void stepConfiguration();
    void assignIdentifiers(uint16_t deviceType, int moduleNumber, int entryNumber);
    void setDeviceFailure(uint8_t status);
    void stepSpeedChange();
    void stepSplitterConfiguration();
    void logSpeedChangeFailure(const char* what);

    CanTransport* m_transport = nullptr;

    // Results and inputs.
    QList<Device> m_devices;
    QList<ConfigDevice> m_configDevices;
    QList<DeviceKey> m_configEntries;
    QList<SplitterEntry> m_splitterEntries;
    QVector<uint32_t> m_gen2Modules;
    bool m_gen2Extended = false;
    QList<DeviceKey> m_speedFailures;

    // Running flags.
    bool m_configurationRunning = false;
    bool m_discoveryRunning = false;
    bool m_speedChangeRunning = false;
    bool m_splitterRunning = false;
    bool m_switchingMode = false; // configuration mode is being entered or left (events run meanwhile)
    bool switchConfigMode(bool on);

    uint32_t m_turns = 0;

    // Reply mailbox, one slot per command code.
    static constexpr int kCodes = 12;
    bool m_arrived[kCodes] = {};
    uint8_t m_resultByte[kCodes] = {};
    uint32_t m_identifierAnswer = 0;
    uint32_t m_versionAnswer = 0;
    bool m_announced = false;

    // Module listener.
    bool m_listenerOpen = false;
    uint32_t m_listenId = 0;
    uint32_t m_answerId = 0;
    uint32_t m_noticeId = 0;
    bool m_listenExtended = false;
    uint8_t m_listenSequence = 0;
    uint8_t m_listenKind = 0;
    bool m_moduleAnswered = false;
    QByteArray m_moduleAnswer;
    bool m_moduleNotice = false;

    // Exchanges.
    Exchange m_finishEx, m_readIdEx, m_setIdEx, m_setSecondIdEx, m_bitRateEx, m_versionEx, m_writeEx;
    uint8_t m_selectState = 0;
    int m_selectRetries = 0;
    bool m_selectAnswered = false; // the device answered a select during the last select-and-verify
    uint8_t m_cellCountState = 0;
    uint8_t m_cellCountAnswer = 0;
    uint8_t m_enumStage = 0;
    uint32_t m_enumTurns = 0; // turns since the enumeration request, whatever arrived

    // Cell sorting.
    uint8_t m_sortState = 0;
    bool m_sortAnswerArrived[2] = {};
    bool m_sortAnswer[2] = {};
    bool m_sortListening = false;
    int m_sortModuleIndex = 0;
    QVector<bool> m_sortDone;
    int m_sortProgress = 0;
    uint32_t m_sortTurns = 0;
    struct SortStatus
    {
        int module;
        uint8_t status;
    };
    QList<SortStatus> m_sortStatuses; // arrived status answers, oldest first
    int m_sortNotices = 0;
    bool m_requestA = false;
    bool m_requestB = false;

    // Discovery.
    uint8_t m_discoveryState = 0;
    int m_deviceIndex = 0;
    int m_devicesLeft = 0;
    int m_devicesRead = 0; // records after de-duplication
    uint8_t m_sequence = 10;
    bool m_currentExtended = true;
    int m_retries = 0;
    uint32_t m_currentIdentifier = 0;

    // Configuration.
    uint16_t m_base = 0;
    bool m_extended = false;
    uint8_t m_speedCode = 0;
    uint8_t m_configState = 0;
    int m_configLeft = 0;
    int m_entriesLeft = 0;
    int m_configIndex = 0;
    int m_entryIndex = 0;
    int m_moduleNumber = 0;
    int m_currentDevice = -1;
    bool m_deviceFlag = false;
    bool m_moduleFlag = false;
    uint16_t m_currentType = 0;
    uint32_t m_currentSerial = 0;
    uint32_t m_firstId = 0;
    uint32_t m_secondId = 0;
    uint8_t m_configSequence = 4;
    uint32_t m_gen2Count = 0;
    uint32_t m_gen2Ordinal = 0;
    uint8_t m_cellCount = 0;
    uint8_t m_stepFailure = 0; // status 2-4 of this device's identifier or bit-rate step

    // Speed change and splitter.
    uint8_t m_speedState = 0;
    uint8_t m_splitterState = 0;
    int m_splitterResult = 0;
    uint16_t m_splitterType = 0;
    uint32_t m_splitterSerial = 0;
    int m_entryTimeouts = 0;
    int m_splitterIndex = 0;
};

extern canConfig* gCanConfig;

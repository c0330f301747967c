#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <cstdint>

class CanTransport;

// Finds the Toshiba SCiB battery modules on the control unit's CAN bus: asks module numbers
// 1 to 32 in turn by an empty frame on 0x504 + 16 n and records every module that answers,
// with its cell count (9 or 12). Keeps the configured assignment the configuration page
// stores and reads back; nothing of it is sent from here. Advances by processing turns like
// the CAN engine, in the GUI thread.
class ToshibaSCiBModuleConfig : public QObject
{
    Q_OBJECT

public:
    ToshibaSCiBModuleConfig();
    ~ToshibaSCiBModuleConfig() override;

    static ToshibaSCiBModuleConfig* instance();

    // The link the engine uses; null restores the default (the main dialog's transport).
    void setTransport(CanTransport* transport);
    CanTransport* transport() const;

    bool isBusy() const;
    void processSentence(QString sentence);

    // Refused (false, no signal, nothing sent) while this engine, the CAN engine or a
    // firmware transfer runs, or when configuration mode cannot be entered.
    bool startDiscovery();
    int moduleCount() const;
    bool getModule(uint32_t& module, uint8_t& cellCount, uint8_t index) const;

    void clearConfiguration();
    void addConfigurationEntry(uint32_t module, uint8_t cellCount);
    void addStringEntry(uint32_t module);
    int configuredModuleCount() const;
    bool getConfiguredModule(uint8_t index, uint8_t& kind, uint32_t& module, uint8_t& cellCount) const;
    // The unassigned modules added with addStringEntry, in order.
    QList<uint32_t> stringEntries() const { return m_unassigned; }

    static constexpr uint32_t kFirstModule = 1;
    static constexpr uint32_t kLastModule = 32;
    static constexpr uint32_t kAnswerWait = 17;
    // The standard identifier module n is asked on, and the module a received identifier
    // belongs to (0 for none).
    static uint32_t queryIdentifier(uint32_t module) { return 0x504 + 16 * module; }
    static uint32_t moduleOf(uint32_t identifier);

signals:
    void sigToshibSCiBModuleOperationStatus(int status, int operation);

public slots:
    void slotCanProcess();

private:
    struct Module
    {
        uint32_t number = 0;
        uint8_t cellCount = 0;
    };
    struct ConfiguredModule
    {
        uint32_t number = 0;
        uint8_t kind = 0;
        uint8_t cellCount = 0;
    };

    void step();
    void finish(bool sort);

    CanTransport* m_transport = nullptr;
    QList<Module> m_modules;
    QList<ConfiguredModule> m_configured;
    QList<uint32_t> m_unassigned;
    bool m_busy = false;
    bool m_switchingMode = false;
    uint8_t m_state = 0;
    uint8_t m_module = 1;
    uint32_t m_turns = 0;
};

extern ToshibaSCiBModuleConfig* gToshibaSCiBModuleConfig;

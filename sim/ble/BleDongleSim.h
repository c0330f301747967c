#pragma once

#include "SimSentenceUnit.h"
#include "link/ble/BgapiCodec.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// A BLED112 dongle with BMS Bluetooth modules in radio range (one unless more are added),
// as the panel sees them through the dongle's serial port. Pure: bytes in (commands), bytes
// out (responses and events), time advanced by the caller. Message facts come from the
// program's own codec. Every module reaches the same control unit.
class BleDongleSim
{
public:
    // Faults are data: each names a way the dongle or the module misbehaves.
    enum Fault : uint32_t {
        FaultNone = 0,
        FaultSilentModule = 1u << 0,     // the module does not advertise and never connects
        FaultStaleBond = 1u << 1,        // first encryption fails with "PIN or key missing"
        FaultGarbage = 1u << 2,          // junk bytes between the dongle's messages
        FaultSplitOutput = 1u << 3,      // output comes out in 1..3-byte pieces (see takeOutput)
        FaultBusySlot = 1u << 4,         // a connection slot is still in use at open
        FaultOversizedMessage = 1u << 5, // an over-long unknown message between adverts
        // Connection attempts that never make the module ready:
        FaultNoConnect = 1u << 6,       // the connect is accepted but never completes
        FaultConnectRefused = 1u << 7,  // the dongle refuses the connect
        FaultDiscoveryFails = 1u << 8,  // service discovery ends with an error
        FaultParamsReadFails = 1u << 9, // the parameters read ends with an error
        FaultNotifyFails = 1u << 10,    // turning on notifications fails
        FaultPairingFails = 1u << 11,   // pairing fails (not a passkey mismatch)
        FaultRefuseData = 1u << 12      // the dongle refuses every data write
    };

    struct ModuleConfig
    {
        std::string name = "BMS-BT";
        uint8_t address[6] = {0x11, 0x22, 0x33, 0x44, 0x55, 0x66};
        int32_t serial = 0x0012D687;      // advertised value (the BMS serial number)
        uint32_t pin = 0xFFFFFFFFu;       // no PIN
        uint32_t defaultPasskey = 123456; // pairing passkey while no PIN is set
        uint32_t parameterWord = 0x00010002;
        bool locked = false;
    };

    explicit BleDongleSim(SimSentenceUnit* unit = nullptr);
    BleDongleSim(const ModuleConfig& config, SimSentenceUnit* unit);

    // Another module in range; its address must differ from the others'. Returns its number.
    int addModule(const ModuleConfig& config);
    int moduleCount() const { return static_cast<int>(m_modules.size()); }
    // Stops or restarts a module's advertising (as if it went out of range and came back).
    void setAdvertising(int module, bool on);
    // Renames a module, as the module's own name command would.
    void setModuleName(int module, const std::string& name);
    // What was written to a module's command characteristic, one entry per write, in order.
    const std::vector<std::vector<uint8_t>>& commandsReceived(int module = 0) const
    {
        return m_modules[static_cast<size_t>(module)].commands;
    }
    // Called with every write to a module's command characteristic (module number, bytes).
    using CommandObserver = std::function<void(int module, const std::vector<uint8_t>& bytes)>;
    void setCommandObserver(CommandObserver observer) { m_commandObserver = std::move(observer); }
    // The module the dongle is connected to, -1 when none.
    int connectedModule() const { return m_connection >= 0 ? m_linked : -1; }

    void setFaults(uint32_t faults) { m_faults = faults; }
    // The next `count` data writes are refused, as FaultRefuseData refuses them all.
    void refuseNextDataWrites(int count) { m_dataWritesToRefuse = count; }
    static uint32_t faultByName(const std::string& name); // 0 when unknown
    static std::vector<std::string> faultNames();

    // Bytes from the panel.
    void input(const uint8_t* data, int length);
    // Every byte from the panel that was not part of a BGAPI command the dongle knows, in
    // arrival order: text or packets of another protocol, unknown commands, commands whose
    // lengths do not add up. A real dongle loses its step on such bytes.
    // A message header that announces more bytes than follow holds the bytes after it
    // (as a real dongle does); those count as stray from the moment they arrive.
    std::vector<uint8_t> strayInput() const;
    // Time passes: advertising, the unit's own output, pending notifications.
    void advance(int ms);
    // Bytes for the panel. With FaultSplitOutput each call hands out at most a few bytes.
    std::vector<uint8_t> takeOutput();
    bool hasOutput() const { return !m_output.empty(); }

    // The radio link drops (as if the module went out of range).
    void dropLink();
    // The dongle answers its reset with a boot event.
    void boot();

    // What the module holds now.
    const ModuleConfig& module(int index = 0) const { return m_modules[static_cast<size_t>(index)].config; }
    bool isConnected() const { return m_connection >= 0; }
    bool isEncrypted() const { return m_encrypted; }
    bool notificationsOn() const { return m_notify; }
    bool isScanning() const { return m_scanning; }
    int resets() const { return m_resets; }
    int dataWrites() const { return m_dataWrites; }
    int maxDataWrite() const { return m_maxDataWrite; }

    // GATT handles of the module.
    enum Handle : uint16_t {
        HService = 1,
        HDataFromDecl = 2,
        HDataFrom = 3,
        HDataFromConfig = 4,
        HDataToDecl = 5,
        HDataTo = 6,
        HCommandDecl = 7,
        HCommand = 8,
        HParamsDecl = 9,
        HParams = 10,
        HServiceEnd = 10,
        HGapService = 11,
        HGapName = 13,
        HLast = 13,
    };

private:
    void handleCommand(int row, const uint8_t* payload, int length);
    void send(const std::vector<uint8_t>& bytes);
    void respond(int commandRow, std::initializer_list<BgapiArg> values);
    void event(int row, std::initializer_list<BgapiArg> values);
    void connectionStatus(uint8_t flags, uint8_t bonding);
    void disconnected(uint16_t reason);
    void moduleCommand(const uint8_t* data, int length);
    void advertise(int module);
    void notifyUnitOutput();
    std::vector<uint8_t> parameterRecord() const;

    struct ModuleState
    {
        ModuleConfig config;
        bool advertising = true;
        bool bonded = false;
        std::vector<std::vector<uint8_t>> commands;
    };
    ModuleState& linked() { return m_modules[static_cast<size_t>(m_linked)]; }

    std::vector<ModuleState> m_modules;
    int m_linked = 0; // the module being connected or connected
    CommandObserver m_commandObserver;
    SimSentenceUnit* m_unit = nullptr;
    uint32_t m_faults = 0;
    std::vector<uint8_t> m_output;
    std::vector<uint8_t> m_pendingToPanel; // unit bytes not yet notified
    BgapiParser m_parser;
    std::vector<uint8_t> m_frame; // bytes of the message being parsed
    bool m_frameStray = false;    // the parser dropped that message
    bool m_frameTaken = false;    // the parser handed that message over
    std::vector<uint8_t> m_stray;

    bool m_scanning = false;
    bool m_connecting = false;
    int m_connection = -1;
    bool m_encrypted = false;
    bool m_notify = false;
    bool m_staleBondPending = false;
    bool m_passkeyAsked = false;
    int m_advertTimer = 0;
    int m_advertCount = 0;
    int m_resets = 0;
    int m_dataWrites = 0;
    int m_maxDataWrite = 0;
    int m_dataWritesToRefuse = 0;
    unsigned m_splitCounter = 0;

public:
    BleDongleSim(const BleDongleSim&) = delete;
    BleDongleSim& operator=(const BleDongleSim&) = delete;
    static constexpr int kAdvertIntervalMs = 50;
};

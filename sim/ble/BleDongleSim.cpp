/*
 * Plays the dongle's end of the serial link. Bytes from the panel go through input() into the
 * BGAPI parser, complete commands reach handleCommand(), and the responses and events collect as
 * encoded bytes in m_output until takeOutput() fetches them. A handful of flags (scanning,
 * connecting, connection, encrypted, notify, passkey asked) form the state machine that commands,
 * dropLink() and a module reset move along. Data writes on an encrypted link feed the attached
 * unit, whose output returns as notifications. Adverts come only from advance(), so a caller has
 * to pass time as well as send commands.
 */
#include "BleDongleSim.h"

#include "link/ble/BLED112.h"

#include <algorithm>
#include <cstring>

namespace {

// Ties the text name of a fault to its bit. Both lookup functions walk the same table, so a new
// entry shows up in each without further work.
struct FaultName
{
    const char* name;
    uint32_t fault;
};

// The order here is the order faultNames() returns. No entry has the value 0, which lets
// faultByName() use 0 for an unknown name.
const FaultName kFaultNames[] = {
    {"silent-module", BleDongleSim::FaultSilentModule},
    {"stale-bond", BleDongleSim::FaultStaleBond},
    {"garbage", BleDongleSim::FaultGarbage},
    {"split-output", BleDongleSim::FaultSplitOutput},
    {"busy-slot", BleDongleSim::FaultBusySlot},
    {"oversized-message", BleDongleSim::FaultOversizedMessage},
    {"no-connect", BleDongleSim::FaultNoConnect},
    {"connect-refused", BleDongleSim::FaultConnectRefused},
    {"discovery-fails", BleDongleSim::FaultDiscoveryFails},
    {"params-read-fails", BleDongleSim::FaultParamsReadFails},
    {"notify-fails", BleDongleSim::FaultNotifyFails},
    {"pairing-fails", BleDongleSim::FaultPairingFails},
    {"refuse-data", BleDongleSim::FaultRefuseData},
};

// Bytes whose technology bits are not those of Bluetooth Low Energy, so they can never be
// taken for the start of a message.
const uint8_t kGarbage[] = {0xF8, 0x3C, 0x5A};

// Copies a UUID with its bytes in opposite order, because the constants are kept the other way
// round from how adverts and attribute types carry them. The source array is left untouched.
std::vector<uint8_t> reversed(const uint8_t* uuid, int length)
{
    std::vector<uint8_t> out(uuid, uuid + length);
    std::reverse(out.begin(), out.end());
    return out;
}

// Returns null for a handle that has no 16-byte UUID of its own. attributeType() depends on that
// null to fall through to the two-byte types.
const uint8_t* moduleUuid(uint16_t handle)
{
    switch (handle) {
    case BleDongleSim::HDataFrom:
        return BLED112_DATA_FROM_MODULE_UUID;
    case BleDongleSim::HDataTo:
        return BLED112_DATA_TO_MODULE_UUID;
    case BleDongleSim::HCommand:
        return BLED112_COMMAND_UUID;
    case BleDongleSim::HParams:
        return BLED112_PARAMETERS_UUID;
    default:
        return nullptr;
    }
}

// The attribute type of a handle as the dongle reports it: least significant byte first.
std::vector<uint8_t> attributeType(uint16_t handle)
{
    if (const uint8_t* uuid = moduleUuid(handle))
        return reversed(uuid, 16);
    // Two-byte types, low byte first: {0x02, 0x29} reads as 0x2902. Handle 12 has no enumerator
    // and lands in the default together with the named declaration handles.
    switch (handle) {
    case BleDongleSim::HService:
    case BleDongleSim::HGapService:
        return {0x00, 0x28};
    case BleDongleSim::HDataFromConfig:
        return {0x02, 0x29};
    case BleDongleSim::HGapName:
        return {0x00, 0x2A};
    default:
        return {0x03, 0x28}; // characteristic declarations
    }
}

// Each byte is widened to unsigned before the shift; a top byte of 0x80 or more shifted by 24 as a
// plain int would run into the sign bit. Example: 40 E2 01 00 gives 0x0001E240, which is 123456.
uint32_t le32(const uint8_t* p)
{
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
           (static_cast<uint32_t>(p[3]) << 24);
}

uint16_t le16(const uint8_t* p)
{
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

struct Context
{
    BleDongleSim* sim;
};

} // namespace

BleDongleSim::BleDongleSim(SimSentenceUnit* unit) : BleDongleSim(ModuleConfig(), unit) {}

BleDongleSim::BleDongleSim(const ModuleConfig& config, SimSentenceUnit* unit) : m_unit(unit)
{
    // This end receives commands, so the parser has to match headers as commands; handleCommand()
    // expects command rows.
    m_parser.setCommandSide(true);
    // Module 0 therefore exists from construction on, and linked(), whose index starts at 0, is
    // valid even before the first connect.
    addModule(config);
}

// The returned number is the index in m_modules, and modules are not removed, so it stays valid.
// References obtained earlier from module() or commandsReceived() may not, since the vector can
// move its elements when it grows.
int BleDongleSim::addModule(const ModuleConfig& config)
{
    ModuleState m;
    m.config = config;
    m_modules.push_back(m);
    return static_cast<int>(m_modules.size()) - 1;
}

void BleDongleSim::setModuleName(int module, const std::string& name)
{
    if (module >= 0 && module < moduleCount())
        m_modules[static_cast<size_t>(module)].config.name = name;
}

// Affects adverts only. An existing link stays up, and a number out of range is ignored.
void BleDongleSim::setAdvertising(int module, bool on)
{
    if (module >= 0 && module < moduleCount())
        m_modules[static_cast<size_t>(module)].advertising = on;
}

uint32_t BleDongleSim::faultByName(const std::string& name)
{
    for (const FaultName& f : kFaultNames) {
        if (name == f.name)
            return f.fault;
    }
    return 0;
}

std::vector<std::string> BleDongleSim::faultNames()
{
    std::vector<std::string> names;
    for (const FaultName& f : kFaultNames)
        names.push_back(f.name);
    return names;
}

void BleDongleSim::input(const uint8_t* data, int length)
{
    // One byte at a time, so each byte is known to belong to a command or not.
    for (int i = 0; data && i < length; ++i) {
        // m_frame mirrors the message the parser is collecting. The byte is stored before parsing
        // so that a message completed by this very byte is covered in full.
        m_frame.push_back(data[i]);
        // The parser reports skips and drops as running totals, so the values from before this
        // byte are kept and compared afterwards.
        const int skipped = m_parser.skippedBytes();
        const int dropped = m_parser.droppedMessages();
        m_frameTaken = false;
        m_parser.input(
            data + i, 1,
            [](const BgapiMessage& m, void* self) {
                auto* sim = static_cast<BleDongleSim*>(self);
                // The command is carried out inside the callback, so its output is queued before
                // the next input byte is looked at.
                sim->m_frameTaken = true;
                sim->handleCommand(m.row, m.payload, m.length);
            },
            this);
        // The bytes belonged to a known command; forgetting them here keeps them out of m_stray.
        if (m_frameTaken) {
            m_frame.clear();
            m_frameStray = false;
            continue;
        }
        // A header that cannot start a command: its first byte is skipped.
        for (int n = m_parser.skippedBytes() - skipped; n > 0 && !m_frame.empty(); --n) {
            // Skipped bytes leave from the front one at a time, because the bytes behind them may
            // still turn out to begin a command.
            m_stray.push_back(m_frame.front());
            m_frame.erase(m_frame.begin());
        }
        // The parser can give up on a message while the rest of it is still arriving, so the frame
        // is only marked here and keeps collecting.
        if (m_parser.droppedMessages() != dropped)
            m_frameStray = true;
        // Once the parser is ready for a new message the dropped one is complete, and all its
        // bytes move to m_stray together. Clearing the mark gives the next message a fresh start.
        if (m_parser.betweenMessages() && m_frameStray) {
            m_stray.insert(m_stray.end(), m_frame.begin(), m_frame.end());
            m_frame.clear();
            m_frameStray = false;
        }
    }
    // A reply that the unit produced for data in this input goes out in the same call, after the
    // responses to the commands. This runs even when no bytes were passed.
    notifyUnitOutput();
}

// Adds the unfinished frame only if the parser has already dropped it; bytes of a message that may
// still become a command are left out.
std::vector<uint8_t> BleDongleSim::strayInput() const
{
    std::vector<uint8_t> all = m_stray;
    if (m_frameStray)
        all.insert(all.end(), m_frame.begin(), m_frame.end());
    return all;
}

void BleDongleSim::send(const std::vector<uint8_t>& bytes)
{
    if (bytes.empty())
        return;
    // Junk goes in front of a message, not inside it, so the message itself stays intact and a
    // reader that resynchronises can still find it.
    if (m_faults & FaultGarbage)
        m_output.insert(m_output.end(), std::begin(kGarbage), std::end(kGarbage));
    m_output.insert(m_output.end(), bytes.begin(), bytes.end());
}

// Takes the row of the command, not of the response: the table holds the response to a command
// BGAPI_COMMAND_COUNT rows further on.
void BleDongleSim::respond(int commandRow, std::initializer_list<BgapiArg> values)
{
    send(bgapiEncode(commandRow + BGAPI_COMMAND_COUNT, values));
}

void BleDongleSim::event(int row, std::initializer_list<BgapiArg> values)
{
    send(bgapiEncode(row, values));
}

std::vector<uint8_t> BleDongleSim::takeOutput()
{
    std::vector<uint8_t> out;
    if (m_faults & FaultSplitOutput) {
        // The piece size cycles through 1, 2, 3, capped by what is left. Six waiting bytes come
        // out as 1, 2 and 3 over three calls, so a caller must keep calling while hasOutput() is
        // true.
        const size_t n = std::min<size_t>(m_output.size(), 1 + (m_splitCounter++ % 3));
        out.assign(m_output.begin(), m_output.begin() + static_cast<long>(n));
        m_output.erase(m_output.begin(), m_output.begin() + static_cast<long>(n));
    } else {
        out.swap(m_output);
    }
    return out;
}

void BleDongleSim::boot()
{
    // major, minor, patch, build, link layer version, protocol version, hardware
    event(BGAPI_EVT_SYSTEM_BOOT, {1, 3, 2, 122, 6, 1, 1});
}

void BleDongleSim::advance(int ms)
{
    // The unit moves first, so that what it produces in this step is picked up by
    // notifyUnitOutput() right after.
    if (m_unit) {
        m_unit->advance(ms);
    }
    notifyUnitOutput();
    // Adverts stop while a link is up, and the timer stands still with them.
    if (!m_scanning || m_connection >= 0 || (m_faults & FaultSilentModule))
        return;
    m_advertTimer += ms;
    // A long step makes up for the intervals it covers and keeps the remainder: 120 ms from a
    // timer of 0 gives two rounds and leaves 20 ms for the next call.
    while (m_advertTimer >= kAdvertIntervalMs) {
        m_advertTimer -= kAdvertIntervalMs;
        ++m_advertCount;
        for (int i = 0; i < moduleCount(); ++i) {
            if (m_modules[static_cast<size_t>(i)].advertising)
                advertise(i);
        }
    }
}

void BleDongleSim::advertise(int module)
{
    const ModuleConfig& config = m_modules[static_cast<size_t>(module)].config;
    const uint8_t* addr = config.address;
    // Advertisement: flags, the module's service, the serial number.
    std::vector<uint8_t> adv = {0x02, 0x01, 0x06, 0x11, 0x07};
    // The length byte 0x11 is 17: one type byte plus the 16 bytes of the UUID. Flags, service and
    // serial fields add up to 3 + 18 + 8 = 29 bytes, within the 31 that a legacy advert can hold.
    const std::vector<uint8_t> service = reversed(BLED112_SERVICE_UUID, 16);
    adv.insert(adv.end(), service.begin(), service.end());
    const uint32_t serial = static_cast<uint32_t>(config.serial);
    // Length 7 covers the type byte, two fixed bytes and the four serial bytes, low byte first:
    // serial 0x0012D687 goes out as 87 D6 12 00.
    const uint8_t manufacturer[] = {0x07,
                                    0xFF,
                                    0x5A,
                                    0x02,
                                    static_cast<uint8_t>(serial),
                                    static_cast<uint8_t>(serial >> 8),
                                    static_cast<uint8_t>(serial >> 16),
                                    static_cast<uint8_t>(serial >> 24)};
    adv.insert(adv.end(), std::begin(manufacturer), std::end(manufacturer));
    event(BGAPI_EVT_GAP_SCAN_RESPONSE,
          {-60, 0, BgapiArg(addr, 6), 0, 0xFF, BgapiArg(adv.data(), static_cast<int>(adv.size()))});
    // Scan response: the name.
    const std::string name = config.name.substr(0, 29);
    std::vector<uint8_t> rsp = {static_cast<uint8_t>(name.size() + 1), 0x09};
    rsp.insert(rsp.end(), name.begin(), name.end());
    event(BGAPI_EVT_GAP_SCAN_RESPONSE,
          {-61, 4, BgapiArg(addr, 6), 0, 0xFF, BgapiArg(rsp.data(), static_cast<int>(rsp.size()))});

    // The round counter is raised before the modules advertise, so this first happens in round 3,
    // after 150 ms of scanning, and then every third round. Tying it to module 0 gives one burst
    // per round however many modules there are, and none while module 0 is not advertising.
    if ((m_faults & FaultOversizedMessage) && module == 0 && m_advertCount % 3 == 0) {
        // An unknown message of 300 bytes and a scan response far longer than any real one.
        std::vector<uint8_t> unknown = {0x81, 0x2C, 0x07, 0x63};
        // The length in the header must agree with the bytes that follow: the low three bits of
        // 0x81 and the byte 0x2C give 0x12C, which is 300.
        unknown.resize(4 + 300, 0x00);
        send(unknown);
        std::vector<uint8_t> big(120, 0x00);
        const uint8_t other[6] = {0x01, 0x02, 0x03, 0x04, 0x05, 0x06};
        event(BGAPI_EVT_GAP_SCAN_RESPONSE,
              {-70, 0, BgapiArg(other, 6), 0, 0xFF, BgapiArg(big.data(), static_cast<int>(big.size()))});
    }
}

// Reads m_connection and linked(), so both must be set before the call. A bonding value of 0xFF
// stands for no bond.
void BleDongleSim::connectionStatus(uint8_t flags, uint8_t bonding)
{
    event(BGAPI_EVT_CONNECTION_STATUS,
          {m_connection, static_cast<int>(flags), BgapiArg(linked().config.address, 6), 0,
           static_cast<int>(BLED112_CONN_INTERVAL_MAX), 150, 0, static_cast<int>(bonding)});
}

// Does nothing without a link, so callers need not check first. The bond belongs to the module and
// survives, which lets a later connection encrypt without a passkey.
void BleDongleSim::disconnected(uint16_t reason)
{
    if (m_connection < 0)
        return;
    // Sent before the reset below, because the event carries the connection number.
    event(BGAPI_EVT_CONNECTION_DISCONNECTED, {m_connection, static_cast<int>(reason)});
    m_connection = -1;
    m_encrypted = false;
    m_notify = false;
    m_passkeyAsked = false;
    // Unit bytes that were not yet notified are lost with the link, so the next connection does
    // not begin with old data.
    m_pendingToPanel.clear();
}

void BleDongleSim::dropLink()
{
    disconnected(0x0208);
}

// Lays out the record of the linked module: bytes 0 to 3 the parameter word, 4 to 7 the PIN, both
// low byte first, byte 12 the lock flag, the rest zero. The word 0x00010002 becomes 02 00 01 00.
std::vector<uint8_t> BleDongleSim::parameterRecord() const
{
    std::vector<uint8_t> record(BLED112_PARAMETERS_LENGTH, 0);
    for (int i = 0; i < 4; ++i) {
        record[static_cast<size_t>(i)] =
            static_cast<uint8_t>(m_modules[static_cast<size_t>(m_linked)].config.parameterWord >> (8 * i));
        record[static_cast<size_t>(4 + i)] =
            static_cast<uint8_t>(m_modules[static_cast<size_t>(m_linked)].config.pin >> (8 * i));
    }
    record[12] = m_modules[static_cast<size_t>(m_linked)].config.locked ? 1 : 0;
    return record;
}

void BleDongleSim::notifyUnitOutput()
{
    if (m_unit) {
        // The unit is drained even with no link, and the bytes are then discarded, so no backlog
        // builds up for a later connection.
        const std::vector<uint8_t> out = m_unit->takeOutput();
        // On an encrypted link with notifications still off the bytes are kept; they go out as
        // soon as the panel turns notifications on.
        if (m_connection >= 0 && m_encrypted)
            m_pendingToPanel.insert(m_pendingToPanel.end(), out.begin(), out.end());
    }
    if (m_connection < 0 || !m_notify)
        return;
    // Notifications of varying size, so sentences straddle them.
    static const int kPieces[] = {20, 7, 13, 20, 1};
    size_t pos = 0;
    int piece = 0;
    while (pos < m_pendingToPanel.size()) {
        // The sizes start over at 20 in every call: 50 waiting bytes leave as 20, 7, 13 and 10. 20
        // is the most a notification carries at the default Bluetooth LE packet size.
        const size_t n = std::min<size_t>(m_pendingToPanel.size() - pos, static_cast<size_t>(kPieces[piece++ % 5]));
        event(BGAPI_EVT_ATTCLIENT_ATTRIBUTE_VALUE, {m_connection, static_cast<int>(HDataFrom), 1,
                                                    BgapiArg(m_pendingToPanel.data() + pos, static_cast<int>(n))});
        pos += n;
    }
    m_pendingToPanel.clear();
}

void BleDongleSim::moduleCommand(const uint8_t* data, int length)
{
    if (length < 1)
        return;
    ModuleState& module = linked();
    // Recorded and passed to the observer before any check, so writes that a locked module ignores
    // are seen as well.
    module.commands.emplace_back(data, data + length);
    if (m_commandObserver)
        m_commandObserver(m_linked, module.commands.back());
    ModuleConfig& config = module.config;
    // A write that does not begin with the prefix is the new name itself. A locked module, or text
    // longer than one write may be, leaves the old name in place.
    if (data[0] != BLED112_COMMAND_PREFIX) {
        if (!config.locked && length <= BLED112_MAX_WRITE)
            config.name.assign(reinterpret_cast<const char*>(data), static_cast<size_t>(length));
        return;
    }
    // The length check protects the read of data[1]. A lock blocks every prefixed command, the
    // device reset included, and no command here lifts it.
    if (length < 2 || config.locked)
        return;
    switch (data[1]) {
    case BLED112_CMD_RESET_NAME:
        // Goes back to the built-in default, not to the name the module was added with.
        config.name = ModuleConfig().name;
        break;
    case BLED112_CMD_SET_PIN:
        // Prefix, command byte and exactly six digits.
        if (length == 8) {
            // Built up in a local, so a character that is not a digit leaves the old PIN
            // unchanged. Leading zeros vanish in the number: "012345" is stored as 12345.
            uint32_t pin = 0;
            for (int i = 2; i < 8; ++i) {
                if (data[i] < '0' || data[i] > '9')
                    return;
                pin = pin * 10 + static_cast<uint32_t>(data[i] - '0');
            }
            config.pin = pin;
        }
        break;
    case BLED112_CMD_CLEAR_PIN:
        config.pin = BLED112_NO_PIN;
        break;
    case BLED112_CMD_LOCK:
        config.locked = true;
        break;
    case BLED112_CMD_RESET_DEVICE:
        ++m_resets;
        // Only the link goes down; name, PIN and bond are kept.
        disconnected(0x0213);
        break;
    default:
        break;
    }
}

// Carries out one command. The response is queued before the events that follow from it, and a
// system reset has just events. Commands that work on a link compare the byte p[0] with
// m_connection; with no link that is -1, which a byte cannot equal, so the same test also turns
// them away when nothing is connected.
void BleDongleSim::handleCommand(int row, const uint8_t* p, int length)
{
    const int fixed = bgapiFixedLength(row);
    // The array argument of a command starts after its fixed fields and takes up whatever is left
    // of the payload.
    const uint8_t* array = p + fixed;
    const int arrayLength = length - fixed;
    switch (row) {
    case BGAPI_CMD_SYSTEM_RESET:
        // Any link is closed before the boot event, so the panel sees the disconnect first. Bonds
        // outlive the reset.
        m_scanning = m_connecting = false;
        disconnected(0x0216);
        boot();
        return;
    case BGAPI_CMD_SYSTEM_GET_CONNECTIONS: {
        const int slots = 3;
        respond(row, {slots});
        for (int slot = 0; slot < slots; ++slot) {
            // Slot 0 is also the number that connections get here, so the busy-slot fault looks
            // like a link left over from an earlier session.
            const bool busy = slot == m_connection || (slot == 0 && (m_faults & FaultBusySlot));
            const uint8_t none[6] = {};
            event(BGAPI_EVT_CONNECTION_STATUS,
                  {slot, busy ? 0x05 : 0, BgapiArg(busy ? linked().config.address : none, 6), 0, busy ? 39 : 0,
                   busy ? 150 : 0, 0, 0xFF});
        }
        return;
    }
    case BGAPI_CMD_CONNECTION_DISCONNECT: {
        const int connection = p[0];
        if (connection == m_connection) {
            respond(row, {connection, 0});
            disconnected(0x0216);
        } else if (connection == 0 && (m_faults & FaultBusySlot)) {
            // The fault ends once the panel has closed the slot; the next connection query then
            // finds it free.
            m_faults &= ~static_cast<uint32_t>(FaultBusySlot);
            respond(row, {connection, 0});
            event(BGAPI_EVT_CONNECTION_DISCONNECTED, {connection, 0x0216});
        } else {
            respond(row, {connection, 0x0186});
        }
        return;
    }
    case BGAPI_CMD_GAP_END_PROCEDURE:
        // The answer depends on whether a procedure was running, so it must be made before the
        // flags are cleared.
        respond(row, {(m_scanning || m_connecting) ? 0 : 0x0181});
        m_scanning = m_connecting = false;
        return;
    case BGAPI_CMD_GAP_SET_SCAN_PARAMETERS:
        respond(row, {0});
        return;
    case BGAPI_CMD_GAP_DISCOVER:
        if (m_connecting) {
            respond(row, {0x0181});
            return;
        }
        m_scanning = true;
        respond(row, {0});
        return;
    case BGAPI_CMD_GAP_CONNECT_DIRECT: {
        if (m_connection >= 0 || m_connecting || (m_faults & FaultConnectRefused)) {
            respond(row, {m_connection >= 0 || m_connecting ? 0x0181 : 0x0182, 0});
            return;
        }
        respond(row, {0, 0});
        m_scanning = false; // the connection procedure replaces discovery
        m_connecting = true;
        // The command carries an address, not a module number. With duplicate addresses the last
        // match would win, which is why addresses have to differ.
        int target = -1;
        for (int i = 0; i < moduleCount(); ++i) {
            if (std::memcmp(p, m_modules[static_cast<size_t>(i)].config.address, 6) == 0)
                target = i;
        }
        // With an unknown address or one of these faults the accepted connect stays open:
        // m_connecting remains true, and further connects and discovery are refused until the
        // procedure is ended or the dongle is reset.
        if (target >= 0 && !(m_faults & (FaultSilentModule | FaultNoConnect))) {
            m_linked = target;
            m_connecting = false;
            m_connection = 0;
            m_encrypted = false;
            m_notify = false;
            // A pending stale bond is reported as bond 0 even if the module holds none, so the
            // panel believes it can encrypt with stored keys.
            m_staleBondPending = (m_faults & FaultStaleBond) != 0;
            connectionStatus(0x05, (linked().bonded || m_staleBondPending) ? 0 : 0xFF);
        }
        return;
    }
    case BGAPI_CMD_ATTCLIENT_READ_BY_GROUP_TYPE: {
        const int connection = p[0];
        const uint16_t start = le16(p + 1);
        const uint16_t end = le16(p + 3);
        if (connection != m_connection) {
            respond(row, {connection, 0x0186});
            return;
        }
        respond(row, {connection, 0});
        // The request itself was accepted; the failure arrives only in the completion event.
        if (m_faults & FaultDiscoveryFails) {
            event(BGAPI_EVT_ATTCLIENT_PROCEDURE_COMPLETED, {connection, 0x0181, static_cast<int>(end)});
            return;
        }
        // A service is reported if its first handle lies in the requested range, whatever its last
        // handle is.
        if (start <= HService && end >= HService) {
            const std::vector<uint8_t> uuid = reversed(BLED112_SERVICE_UUID, 16);
            event(BGAPI_EVT_ATTCLIENT_GROUP_FOUND,
                  {connection, static_cast<int>(HService), static_cast<int>(HServiceEnd), BgapiArg(uuid.data(), 16)});
        }
        if (start <= HGapService && end >= HGapService) {
            const uint8_t gap[2] = {0x00, 0x18};
            event(BGAPI_EVT_ATTCLIENT_GROUP_FOUND,
                  {connection, static_cast<int>(HGapService), static_cast<int>(HLast), BgapiArg(gap, 2)});
        }
        event(BGAPI_EVT_ATTCLIENT_PROCEDURE_COMPLETED, {connection, 0, static_cast<int>(end)});
        return;
    }
    case BGAPI_CMD_ATTCLIENT_FIND_INFORMATION: {
        const int connection = p[0];
        const uint16_t start = le16(p + 1);
        const uint16_t end = le16(p + 3);
        if (connection != m_connection) {
            respond(row, {connection, 0x0186});
            return;
        }
        respond(row, {connection, 0});
        // The range is clamped to handles 1 to 13, so a request for 1 to 0xFFFF gives 13 events. A
        // start beyond the end gives none, just the completion.
        for (uint32_t h = std::max<uint32_t>(start, 1); h <= std::min<uint32_t>(end, HLast); ++h) {
            const std::vector<uint8_t> type = attributeType(static_cast<uint16_t>(h));
            event(BGAPI_EVT_ATTCLIENT_FIND_INFORMATION_FOUND,
                  {connection, static_cast<int>(h), BgapiArg(type.data(), static_cast<int>(type.size()))});
        }
        event(BGAPI_EVT_ATTCLIENT_PROCEDURE_COMPLETED, {connection, 0, static_cast<int>(start)});
        return;
    }
    case BGAPI_CMD_ATTCLIENT_READ_BY_HANDLE: {
        const int connection = p[0];
        const uint16_t handle = le16(p + 1);
        if (connection != m_connection) {
            respond(row, {connection, 0x0186});
            return;
        }
        respond(row, {connection, 0});
        // A successful read ends with the value event alone and a failed one with the completion
        // event alone, so a reader has to wait for either.
        if (handle == HParams && m_encrypted && !(m_faults & FaultParamsReadFails)) {
            const std::vector<uint8_t> record = parameterRecord();
            event(BGAPI_EVT_ATTCLIENT_ATTRIBUTE_VALUE,
                  {connection, static_cast<int>(handle), 0, BgapiArg(record.data(), static_cast<int>(record.size()))});
        } else {
            event(BGAPI_EVT_ATTCLIENT_PROCEDURE_COMPLETED,
                  {connection, handle == HParams ? 0x0405 : 0x0402, static_cast<int>(handle)});
        }
        return;
    }
    case BGAPI_CMD_ATTCLIENT_ATTRIBUTE_WRITE: {
        const int connection = p[0];
        const uint16_t handle = le16(p + 1);
        if (connection != m_connection) {
            respond(row, {connection, 0x0186});
            return;
        }
        respond(row, {connection, 0});
        // Needs encryption and the full two-byte value, of which bit 0 of the first byte switches
        // notifications. Bytes held back until now leave at the end of the same input() call.
        if (handle == HDataFromConfig && m_encrypted && arrayLength == 2 && !(m_faults & FaultNotifyFails)) {
            m_notify = (array[0] & 0x01) != 0;
            event(BGAPI_EVT_ATTCLIENT_PROCEDURE_COMPLETED, {connection, 0, static_cast<int>(handle)});
        } else {
            event(BGAPI_EVT_ATTCLIENT_PROCEDURE_COMPLETED,
                  {connection, handle == HDataFromConfig ? 0x0405 : 0x0403, static_cast<int>(handle)});
        }
        return;
    }
    case BGAPI_CMD_ATTCLIENT_WRITE_COMMAND: {
        const int connection = p[0];
        const uint16_t handle = le16(p + 1);
        if (connection != m_connection) {
            respond(row, {connection, 0x0186});
            return;
        }
        // A refused write does not reach the unit and is not counted in m_dataWrites. The
        // countdown also runs while the permanent fault is set.
        if (handle == HDataTo && ((m_faults & FaultRefuseData) || m_dataWritesToRefuse > 0)) {
            if (m_dataWritesToRefuse > 0)
                --m_dataWritesToRefuse;
            respond(row, {connection, 0x0182});
            return;
        }
        respond(row, {connection, 0});
        // Without encryption the dongle still accepts the write, but the module drops it, so a
        // zero result does not prove delivery.
        if (!m_encrypted)
            return;
        if (handle == HDataTo) {
            ++m_dataWrites;
            m_maxDataWrite = std::max(m_maxDataWrite, arrayLength);
            if (m_unit)
                m_unit->receive(array, arrayLength);
        } else if (handle == HCommand) {
            // May end the connection through the reset command, so nothing after this may rely on
            // the link.
            moduleCommand(array, arrayLength);
        }
        return;
    }
    case BGAPI_CMD_SM_ENCRYPT_START: {
        const int connection = p[0];
        if (connection != m_connection) {
            respond(row, {connection, 0x0186});
            return;
        }
        respond(row, {connection, 0});
        // The order matters: a pairing fault wins over all else, and a stale bond comes before a
        // real one, otherwise a bonded module would encrypt at once and hide the fault.
        if (m_faults & FaultPairingFails) {
            event(BGAPI_EVT_SM_BONDING_FAIL, {connection, 0x0308});
        } else if (m_staleBondPending) {
            // Fails once per connection; a second attempt continues with the branches below.
            m_staleBondPending = false;
            event(BGAPI_EVT_SM_BONDING_FAIL, {connection, 0x0206});
        } else if (linked().bonded) {
            m_encrypted = true;
            connectionStatus(0x03, 0);
        } else {
            m_passkeyAsked = true;
            event(BGAPI_EVT_SM_PASSKEY_REQUEST, {connection});
        }
        return;
    }
    case BGAPI_CMD_SM_PASSKEY_ENTRY: {
        const int connection = p[0];
        const uint32_t passkey = le32(p + 1);
        // A passkey counts only as the answer to an open request, so one sent unasked or twice is
        // refused.
        if (connection != m_connection || !m_passkeyAsked) {
            respond(row, {0x0181});
            return;
        }
        respond(row, {0});
        m_passkeyAsked = false;
        const ModuleConfig& config = linked().config;
        // A PIN, once set, replaces the default passkey. It is looked up at entry time, so a PIN
        // changed earlier by command applies to the next pairing.
        const uint32_t expected = config.pin != BLED112_NO_PIN ? config.pin : config.defaultPasskey;
        if (passkey == expected) {
            linked().bonded = true;
            m_encrypted = true;
            connectionStatus(0x03, 0);
        } else {
            event(BGAPI_EVT_SM_BONDING_FAIL, {connection, 0x0304});
            // The module asks again, so the user can retype the passkey.
            m_passkeyAsked = true;
            event(BGAPI_EVT_SM_PASSKEY_REQUEST, {connection});
        }
        return;
    }
    case BGAPI_CMD_SM_DELETE_BONDING:
        // Applies to the module linked last, or module 0 if there was none, and needs no open
        // connection.
        linked().bonded = false;
        respond(row, {0});
        return;
    default: {
        // Every other command is acknowledged with an all-zero response (result 0, empty
        // arrays), which is what the dongle answers when a command succeeds.
        const int rsp = row + BGAPI_COMMAND_COUNT;
        // Built straight from the table's header, as this branch does not know the fields of the
        // response; resize() fills in its fixed part with zeros.
        std::vector<uint8_t> bytes(bgapiTable[rsp].header, bgapiTable[rsp].header + 4);
        bytes.resize(4 + static_cast<size_t>(bgapiFixedLength(rsp)), 0);
        send(bytes);
        return;
    }
    }
}

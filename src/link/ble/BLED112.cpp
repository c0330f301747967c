/*
 * Runs one dongle as a state machine held in g. Calls that act on the dongle send commands and
 * return; what comes back through the ble_on_ handlers is raised as internal events, which
 * translator turns into the next step or a caller event. A connection passes through link
 * completion, service discovery, encryption, the parameter read and the enabling of notifications
 * before g.connected becomes true and module calls are accepted. BLED112_open has to come first,
 * because it installs translator and the output that commands go to. Nothing here locks.
 */
#include "link/ble/BLED112.h"

#include "link/ble/BleInternal.h"
#include "link/ble/BleScanResults.h"

#include <cstring>

// The module's UUIDs share one pattern, BB46000x-4A8B-AA9D-E511-9A19C681CA6B.
#define BLED112_MODULE_UUID(n)                                                                                         \
    {                                                                                                                  \
        0xBB, 0x46, 0x00, n, 0x4A, 0x8B, 0xAA, 0x9D, 0xE5, 0x11, 0x9A, 0x19, 0xC6, 0x81, 0xCA, 0x6B                    \
    }
const uint8_t BLED112_SERVICE_UUID[16] = BLED112_MODULE_UUID(0x01);
const uint8_t BLED112_DATA_FROM_MODULE_UUID[16] = BLED112_MODULE_UUID(0x02);
const uint8_t BLED112_DATA_TO_MODULE_UUID[16] = BLED112_MODULE_UUID(0x03);
const uint8_t BLED112_COMMAND_UUID[16] = BLED112_MODULE_UUID(0x04);
const uint8_t BLED112_PARAMETERS_UUID[16] = BLED112_MODULE_UUID(0x05);

namespace {

// Indexes both arrays of DriverState; the UUID table in translator's discovery step must keep the
// same order.
enum CharacteristicRole { kDataFrom = 0, kDataTo, kCommand, kParameters, kRoleCount };

// The defaults describe a closed driver, and BLED112_open returns to them by assigning a fresh
// object. A link that exists and a link that is ready are separate: connection is 0 or more as
// soon as the link is up, while connected waits for the last set-up step.
struct DriverState
{
    BLED112_EventCallback callback = nullptr;
    // While set, connection status messages are counted as slot reports instead of being taken for
    // new connections.
    bool openInProgress = false;
    bool closeInProgress = false;
    bool scanning = false;
    bool connectInProgress = false;
    // Set only when notifications of the data characteristic are on; nearly all module calls test
    // it.
    bool connected = false;
    bool locked = false;
    // Permits one BLED112_enter_passkey per request from the dongle.
    bool passkeyAllowed = false;
    // Handle of the current link, -1 without one.
    int16_t connection = -1;
    // Bond handle of the current link, 0xFF when there is no bond to delete.
    uint8_t bonding = 0xFF;
    uint32_t pin = BLED112_NO_PIN;
    uint32_t parameterWord = 0;
    int32_t advertisedValue = 0;
    // Slot reports still expected while opening.
    int slotCounter = 0;
    // Copies of the characteristics found by discovery, so a GATT reset never leaves the
    // driver holding a dangling reference.
    BleCharacteristic characteristic[kRoleCount];
    // Tells which copies are valid; clearing a flag is enough to retire its copy.
    bool hasCharacteristic[kRoleCount] = {};
};

DriverState g;

// Runs the callback synchronously. Several payloads are locals of the raising function, so the
// callback must copy whatever it wants to keep.
void toCaller(uint16_t type, const void* payload)
{
    if (g.callback)
        g.callback(type, payload);
}

// Category 0 with code 0 sets a warning apart from a dongle result. It goes straight to the
// callback, so it does not depend on the listeners.
void warn(const char* text)
{
    const BLED112_Error record{0, 0, text};
    toCaller(BLED112_EVENT_ERROR, &record);
}

// Null means that discovery has not found the characteristic on this link. The pointer leads into
// g and its content changes with the next discovery or open.
const BleCharacteristic* ref(CharacteristicRole role)
{
    return g.hasCharacteristic[role] ? &g.characteristic[role] : nullptr;
}

void clearReferences()
{
    for (bool& has : g.hasCharacteristic)
        has = false;
}

// Leaves g.connection alone on purpose: after BLED112_disconnect the handle is still needed to
// recognise the dongle's disconnected event.
void clearLinkFlags()
{
    clearReferences();
    g.locked = false;
    g.connected = false;
    g.passkeyAllowed = false;
}

// Builds the number byte by byte, independent of alignment and host byte order: 78 56 34 12 gives
// 0x12345678.
uint32_t le32(const uint8_t* p)
{
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
           (static_cast<uint32_t>(p[3]) << 24);
}

// The outcome arrives later, either as a connection status with flag 0x02 or as a bonding failure.
void startEncryption()
{
    bgapi_send(BGAPI_CMD_SM_ENCRYPT_START, {static_cast<int>(g.connection), 1});
}

// Turns the lower layers' internal events into caller events and takes the connection
// through its steps: discovery, encryption, parameters, notifications.
void translator(int event, const void* payload)
{
    switch (event) {
    // The flags are cleared before the callback runs, so module calls made from inside it are
    // already refused.
    case BLE_IE_DISCONNECTED:
        clearLinkFlags();
        g.connectInProgress = false;
        toCaller(BLED112_EVENT_DISCONNECTED, nullptr);
        g.closeInProgress = false;
        break;
    // The parameters are requested only after encryption; the value comes back as
    // BLE_IE_READ_RESULT.
    case BLE_IE_ENCRYPTED:
        if (const int r = ble_gatt_read(ref(kParameters)))
            bgapi_error_text(11, static_cast<uint16_t>(r), "Parameters reading failed.");
        break;
    case BLE_IE_CONNECTION_COMPLETED:
        ble_gatt_set_service_filter(BLED112_SERVICE_UUID);
        if (const int r = ble_gatt_discover_services())
            bgapi_error_text(3, static_cast<uint16_t>(r), "Services discovery failed.");
        break;
    case BLE_IE_SCAN_STARTED:
        toCaller(BLED112_EVENT_SCAN_STARTED, nullptr);
        break;
    case BLE_IE_SCAN_ENDED:
        g.scanning = false;
        toCaller(BLED112_EVENT_SCAN_STOPPED, nullptr);
        break;
    case BLE_IE_DEVICE_FOUND:
        toCaller(BLED112_EVENT_DEVICE_FOUND, payload);
        break;
    case BLE_IE_PASSKEY_REQUEST:
        g.passkeyAllowed = true;
        toCaller(BLED112_EVENT_PASSKEY_REQUEST, nullptr);
        break;
    case BLE_IE_PASSKEY_MISMATCH:
        toCaller(BLED112_EVENT_PASSKEY_MISMATCH, nullptr);
        break;
    case BLE_IE_ERROR:
        toCaller(BLED112_EVENT_ERROR, payload);
        break;
    // Last step of connecting. Only the configuration handle of the data characteristic counts.
    // g.connected is set before the callback, so the caller may use the module from inside the
    // event.
    case BLE_IE_NOTIFICATIONS_ON: {
        const uint16_t handle = *static_cast<const uint16_t*>(payload);
        const BleCharacteristic* from = ref(kDataFrom);
        if (from && handle == from->configHandle) {
            g.connected = true;
            g.connectInProgress = false;
            const BLED112_ReadyInfo info{static_cast<uint8_t>(g.locked ? 1 : 0), g.parameterWord, g.advertisedValue};
            toCaller(BLED112_EVENT_CONNECTED, &info);
        }
        break;
    }
    case BLE_IE_DISCOVERY_FINISHED: {
        const uint8_t* uuids[kRoleCount] = {BLED112_DATA_FROM_MODULE_UUID, BLED112_DATA_TO_MODULE_UUID,
                                            BLED112_COMMAND_UUID, BLED112_PARAMETERS_UUID};
        // A characteristic that was not found leaves its flag false, and the calls that depend on
        // it then answer BLED112_WRONG_STATE. Copying the found ones keeps them usable after the
        // GATT layer resets its own list.
        for (int role = 0; role < kRoleCount; ++role) {
            const BleCharacteristic* c = ble_gatt_find_characteristic(BLED112_SERVICE_UUID, uuids[role]);
            g.hasCharacteristic[role] = c != nullptr;
            if (c)
                g.characteristic[role] = *c;
        }
        if (g.connection >= 0) {
            ble_raise(BLE_IE_ENCRYPTION_STARTING, nullptr);
            startEncryption();
        }
        break;
    }
    // Values arriving before g.connected is set are dropped, so the caller sees
    // BLED112_EVENT_CONNECTED ahead of any data.
    case BLE_IE_NOTIFICATION: {
        const auto* value = static_cast<const BleAttributeValue*>(payload);
        const BleCharacteristic* from = ref(kDataFrom);
        // Only the data characteristic carries the sentence stream.
        if (g.connected && from && value->handle == from->valueHandle) {
            const BLED112_Data data{value->data, value->length};
            toCaller(BLED112_EVENT_DATA, &data);
        }
        break;
    }
    case BLE_IE_READ_RESULT: {
        const auto* value = static_cast<const BleAttributeValue*>(payload);
        const BleCharacteristic* params = ref(kParameters);
        // Other reads, and a parameter value that is not exactly 13 bytes, are ignored.
        // Notifications are then not enabled from here, so the connection does not become ready.
        if (!params || value->handle != params->valueHandle || value->length != BLED112_PARAMETERS_LENGTH)
            break;
        // Bytes 0 to 3 hold the parameter word, 4 to 7 the PIN, both least significant first, and
        // byte 12 the lock. Bytes 8 to 11 are not used here. A PIN field of four FF bytes equals
        // BLED112_NO_PIN.
        g.parameterWord = le32(value->data);
        g.pin = le32(value->data + 4);
        g.locked = value->data[12] != 0;
        if (const int r = ble_gatt_enable_notifications(ref(kDataFrom)))
            bgapi_error_text(14, static_cast<uint16_t>(r), "Notification enabling failed.");
        break;
    }
    // From here on a connection status message is treated as a real connection again.
    case BLE_IE_SLOTS_DONE:
        g.openInProgress = false;
        break;
    default:
        break;
    }
}

// Checks shared by the module commands: connected with a command characteristic, not locked.
int commandAllowed()
{
    if (!g.connected || !ref(kCommand))
        return BLED112_WRONG_STATE;
    if (g.locked)
        return BLED112_LOCKED;
    return BLED112_OK;
}

// Frames a command as prefix, command byte, arguments: setting a PIN gives FF 52 and six digits, 8
// bytes in all. extraLength is not checked, so it must stay within 18 to fit the buffer. Callers
// check the state first, because the characteristic reference is passed on untested.
int sendCommand(uint8_t command, const uint8_t* extra = nullptr, int extraLength = 0)
{
    uint8_t bytes[BLED112_MAX_WRITE] = {BLED112_COMMAND_PREFIX, command};
    if (extra && extraLength > 0) // a command without arguments passes no buffer at all
        std::memcpy(bytes + 2, extra, static_cast<size_t>(extraLength));
    return ble_gatt_write_command(ref(kCommand), bytes, 2 + extraLength);
}

// Stops at the first character that is not a digit, so a shorter zero-terminated string is refused
// without reading past its end. Nothing after the sixth character is examined, so no terminator is
// required.
bool sixDigits(const char* digits)
{
    if (!digits)
        return false;
    for (int i = 0; i < 6; ++i) {
        if (digits[i] < '0' || digits[i] > '9')
            return false;
    }
    return true;
}

} // namespace

// --- BGAPI handlers of the driver ---

void ble_on_rsp_get_connections(const BgapiMessage& m)
{
    // Announces how many slot reports follow. With 3, three status messages count down to zero and
    // the last one ends the opening; with 0 none would come, so the opening ends here.
    g.slotCounter = m.u8(0);
    if (g.openInProgress && g.slotCounter == 0)
        ble_raise(BLE_IE_SLOTS_DONE, nullptr);
}

void ble_on_rsp_disconnect(const BgapiMessage& m)
{
    // The result follows a one-byte connection handle, hence offset 1 where most responses here
    // have it at 0.
    const uint16_t result = m.u16(1);
    if (result != 0)
        bgapi_error(0, result);
}

void ble_on_rsp_delete_bonding(const BgapiMessage& m)
{
    const uint16_t result = m.u16(0);
    if (result != 0) {
        bgapi_error_text(1, result, "Bonding delete error.");
        return;
    }
    // Second half of the recovery begun in ble_on_bonding_fail: with the old bond gone, encryption
    // is started again and leads to a new pairing.
    if (g.connection >= 0)
        startEncryption();
}

void ble_on_rsp_passkey_entry(const BgapiMessage& m)
{
    const uint16_t result = m.u16(0);
    if (result != 0)
        bgapi_error(1, result);
}

void ble_on_rsp_discover(const BgapiMessage& m)
{
    if (const uint16_t result = m.u16(0))
        bgapi_error(4, result);
}

void ble_on_rsp_connect_direct(const BgapiMessage& m)
{
    if (const uint16_t result = m.u16(0))
        bgapi_error(3, result);
}

void ble_on_rsp_end_procedure(const BgapiMessage& m)
{
    const uint16_t result = m.u16(0);
    // 0x0181 is passed over because the driver sends this command without checking that a
    // procedure is running, for instance on every open and close.
    if (result != 0 && result != 0x0181)
        bgapi_error(5, result);
}

void ble_on_rsp_set_scan_parameters(const BgapiMessage& m)
{
    if (const uint16_t result = m.u16(0))
        bgapi_error(4, result);
}

// Serves three situations in order: slot reports while opening, a completed connection nobody
// waits for, and progress of the wanted link. Flag 0x04 marks a link just completed, 0x02 an
// encrypted one.
void ble_on_connection_status(const BgapiMessage& m)
{
    // connection, flags, address[6], address type, interval, timeout, latency, bonding
    const uint8_t connection = m.u8(0);
    const uint8_t flags = m.u8(1);
    // The offset follows from the field sizes, 1 + 1 + 6 + 1 = 9; interval, timeout and latency
    // take two bytes each, which puts bonding at 15.
    const uint16_t interval = m.u16(9);
    const uint8_t bonding = m.u8(15);
    if (g.openInProgress && g.slotCounter > 0) {
        // While opening, the dongle reports each of its connection slots; one still in use
        // from an earlier session is dropped.
        --g.slotCounter;
        if (interval != 0 && flags != 0)
            bgapi_send(BGAPI_CMD_CONNECTION_DISCONNECT, {static_cast<int>(connection)});
        if (g.slotCounter == 0)
            ble_raise(BLE_IE_SLOTS_DONE, nullptr);
        return;
    }
    if ((flags & 0x04) && g.connection < 0 && !g.connectInProgress) {
        // A connection completing after its attempt was given up (the connect procedure
        // ended a moment too late): nobody waits for it, so it is dropped at once.
        bgapi_send(BGAPI_CMD_CONNECTION_DISCONNECT, {static_cast<int>(connection)});
        return;
    }
    if (flags & 0x04) {
        // The handle and the GATT reset must come before the event, because translator starts
        // service discovery from inside ble_raise.
        g.connection = connection;
        g.bonding = bonding;
        ble_gatt_reset(connection);
        ble_raise(BLE_IE_CONNECTION_COMPLETED, nullptr);
        if (flags & 0x02) {
            g.bonding = bonding;
            ble_raise(BLE_IE_ENCRYPTED, nullptr);
        }
    } else if (flags & 0x02) {
        // Encryption may have created or replaced the bond, so its handle is noted for a later
        // delete.
        g.bonding = bonding;
        ble_raise(BLE_IE_ENCRYPTED, nullptr);
    }
}

// Ignores other handles, and everything once a close has set the handle to -1. The handle is
// released only after the event, so a BLED112_connect made from inside the callback still gets
// BLED112_WRONG_STATE.
void ble_on_disconnected(const BgapiMessage& m)
{
    if (g.connection < 0 || m.u8(0) != g.connection)
        return;
    ble_raise(BLE_IE_DISCONNECTED, nullptr);
    g.connection = -1;
    g.bonding = 0xFF;
    ble_gatt_reset(-1);
}

// Sorts pairing failures by result: 0x0206 starts a new pairing if there is a bond to delete,
// 0x0304 tells the caller of a wrong passkey, and the rest are reported as errors of category 1.
void ble_on_bonding_fail(const BgapiMessage& m)
{
    if (g.connection < 0 || m.u8(0) != g.connection)
        return;
    const uint16_t result = m.u16(1);
    if (result == 0x0206) {
        // The module forgot an old bond (missing key): drop ours and pair afresh.
        if (g.bonding != 0xFF)
            bgapi_send(BGAPI_CMD_SM_DELETE_BONDING, {static_cast<int>(g.bonding)});
        else
            bgapi_error(1, result);
    } else if (result == 0x0304) {
        ble_raise(BLE_IE_PASSKEY_MISMATCH, nullptr);
    } else {
        bgapi_error(1, result);
    }
}

void ble_on_passkey_request(const BgapiMessage& m)
{
    if (g.connection < 0 || m.u8(0) != g.connection)
        return;
    ble_raise(BLE_IE_PASSKEY_REQUEST, nullptr);
}

// --- calls ---

void BLED112_set_event_callback(BLED112_EventCallback callback)
{
    // The callback survives BLED112_open, so it can be set beforehand and catch events from the
    // start. Null silences them.
    g.callback = callback;
}

// Starts the opening and returns before it is finished; the response to the last command, the
// connection query, drives the remainder through g.slotCounter.
void BLED112_open(BLED112_OutputFunction output, BLED112_InputFunction* input)
{
    // Saved because the assignment below wipes the whole state.
    const BLED112_EventCallback callback = g.callback;
    g = DriverState();
    g.callback = callback;
    g.openInProgress = true;
    // Removing listeners first keeps a repeated open from registering translator twice, which
    // would deliver each event twice.
    ble_remove_listeners();
    ble_add_listener(translator);
    bgapi_reset_parser();
    ble_gatt_reset(-1);
    ble_gatt_reset_write_answers();
    // Must precede the commands below, since bgapi_send refuses to work without an output.
    bgapi_set_output(output);
    if (input)
        *input = bgapi_input;
    // Stops a scan or connection attempt the dongle may still be running from before.
    bgapi_send(BGAPI_CMD_GAP_END_PROCEDURE, {});
    bgapi_send(BGAPI_CMD_SM_SET_BONDABLE_MODE, {1});
    bgapi_send(BGAPI_CMD_SM_SET_PARAMETERS, {0, 7, 2});
    bgapi_send(BGAPI_CMD_HARDWARE_SET_TXPOWER, {static_cast<int>(BLED112_TX_POWER)});
    bgapi_send(BGAPI_CMD_SYSTEM_GET_CONNECTIONS, {});
}

void BLED112_close()
{
    if (g.openInProgress)
        warn("Warning: BLED112_close() called while BLED112_open() still in processing.");
    g.closeInProgress = true;
    // With translator gone, nothing below reaches the callback: a close gives the caller no
    // disconnected event.
    ble_remove_listeners();
    bgapi_send(BGAPI_CMD_GAP_END_PROCEDURE, {});
    ble_scan_clear();
    if (g.connection >= 0)
        bgapi_send(BGAPI_CMD_CONNECTION_DISCONNECT, {static_cast<int>(g.connection)});
    // The close completes the connection's bookkeeping itself: input is usually no longer
    // fed after a close, so the dongle's disconnected event would never be seen, and a
    // driver opened again must not hold on to the old handle.
    ble_gatt_reset(-1);
    g.connection = -1;
    g.bonding = 0xFF;
    g.scanning = false;
    g.connectInProgress = false;
    g.openInProgress = false;
    clearLinkFlags();
    g.closeInProgress = false;
}

// The started event is raised inside this call, before the dongle has answered; a refusal follows
// later as an error of category 4.
int BLED112_start_scan()
{
    if (g.connected)
        return BLED112_WRONG_STATE;
    g.scanning = true;
    ble_scan_add_filter(BLED112_SERVICE_UUID);
    // A window of 50 in an interval of 75 means listening for two thirds of the time.
    bgapi_send(BGAPI_CMD_GAP_SET_SCAN_PARAMETERS,
               {static_cast<int>(BLED112_SCAN_INTERVAL), static_cast<int>(BLED112_SCAN_WINDOW), 1});
    bgapi_send(BGAPI_CMD_GAP_DISCOVER, {1});
    ble_raise(BLE_IE_SCAN_STARTED, nullptr);
    return BLED112_OK;
}

// Reports the end at once, without waiting for the dongle's response.
void BLED112_stop_scan()
{
    bgapi_send(BGAPI_CMD_GAP_END_PROCEDURE, {});
    ble_raise(BLE_IE_SCAN_ENDED, nullptr);
}

int BLED112_connect(uint8_t deviceId)
{
    // The handle is tested as well, so a link still being set up blocks a second one.
    if (g.connected || g.connection >= 0)
        return BLED112_WRONG_STATE;
    const BleDevice* device = ble_scan_find(deviceId);
    if (!device)
        return BLED112_BAD_ARGUMENT;
    // In real time the interval range is 6 x 1.25 = 7.5 ms to 39 x 1.25 = 48.75 ms, and the
    // supervision timeout 150 x 10 = 1500 ms.
    bgapi_send(BGAPI_CMD_GAP_CONNECT_DIRECT,
               {BgapiArg(device->address, 6), static_cast<int>(device->addressType),
                static_cast<int>(BLED112_CONN_INTERVAL_MIN), static_cast<int>(BLED112_CONN_INTERVAL_MAX),
                static_cast<int>(BLED112_SUPERVISION_TIMEOUT), static_cast<int>(BLED112_SLAVE_LATENCY)});
    g.connectInProgress = true;
    // Kept from the scan result, because the connected event and BLED112_get_advertised_value
    // report it later.
    g.advertisedValue = device->value;
    return BLED112_OK;
}

int BLED112_disconnect()
{
    if (g.connectInProgress)
        warn("Warning: BLED112_disconnect() called while BLED112_connect() still in processing.");
    // Works in every state of a connection, ready or not: a half-open connection (still
    // discovering, pairing or reading the parameters) would otherwise hold its handle and
    // every later connect would be refused.
    if (g.connection >= 0) {
        // The dongle's disconnected event completes the bookkeeping (caller event 0).
        bgapi_send(BGAPI_CMD_CONNECTION_DISCONNECT, {static_cast<int>(g.connection)});
        // Module calls are refused from now on, while g.connection stays set until the dongle
        // confirms; a new connect is refused until then.
        clearLinkFlags();
        return BLED112_OK;
    }
    if (g.connectInProgress) {
        // No connection yet: ending the dongle's connect procedure ends the attempt. No
        // event of the dongle will follow, so the caller hears of the end here.
        bgapi_send(BGAPI_CMD_GAP_END_PROCEDURE, {});
        g.connectInProgress = false;
        clearLinkFlags();
        toCaller(BLED112_EVENT_DISCONNECTED, nullptr);
        return BLED112_OK;
    }
    if (!g.connected)
        return BLED112_WRONG_STATE;
    clearLinkFlags();
    return BLED112_OK;
}

int BLED112_enter_passkey(const char* digits)
{
    if (!g.passkeyAllowed)
        return BLED112_WRONG_STATE;
    g.passkeyAllowed = false; // the request is used up, whatever follows
    if (g.connection < 0)
        return BLED112_WRONG_STATE;
    if (!sixDigits(digits))
        return BLED112_BAD_ARGUMENT;
    uint32_t passkey = 0;
    // Leading zeros vanish in the number: "012345" runs through 0, 1, 12, 123, 1234 and ends at
    // 12345. The largest value, 999999, fits easily.
    for (int i = 0; i < 6; ++i)
        passkey = passkey * 10 + static_cast<uint32_t>(digits[i] - '0');
    bgapi_send(BGAPI_CMD_SM_PASSKEY_ENTRY, {static_cast<int>(g.connection), passkey});
    return BLED112_OK;
}

// The name goes out bare, without prefix or command byte, in a single write, which limits it to 20
// bytes.
int BLED112_set_name(const uint8_t* name, int length)
{
    if (!g.connected || !ref(kCommand))
        return BLED112_WRONG_STATE;
    if (g.locked)
        return BLED112_LOCKED;
    if (!name || length < 1 || length > BLED112_MAX_WRITE)
        return BLED112_BAD_LENGTH;
    // A name starting with the prefix byte could not be told from a command on the same
    // characteristic.
    if (name[0] == BLED112_COMMAND_PREFIX)
        return BLED112_BAD_ARGUMENT;
    return ble_gatt_write_command(ref(kCommand), name, length);
}

int BLED112_reset_name()
{
    if (const int r = commandAllowed())
        return r;
    return sendCommand(BLED112_CMD_RESET_NAME);
}

int BLED112_set_pin(const char* digits)
{
    if (const int r = commandAllowed())
        return r;
    if (!sixDigits(digits))
        return BLED112_BAD_ARGUMENT;
    // The module receives the digits as characters, not as a number; the numeric form below serves
    // only the driver's own copy.
    const int result = sendCommand(BLED112_CMD_SET_PIN, reinterpret_cast<const uint8_t*>(digits), 6);
    if (result == BLED112_OK) {
        // The module holds this PIN now: a later "clear PIN" of the same connection must go
        // out, and "get PIN" tells the new one.
        uint32_t pin = 0;
        for (int i = 0; i < 6; ++i)
            pin = pin * 10 + static_cast<uint32_t>(digits[i] - '0');
        g.pin = pin;
    }
    return result;
}

int BLED112_clear_pin()
{
    if (!g.connected || !ref(kCommand))
        return BLED112_WRONG_STATE;
    // Tested before the lock, so a locked module without a PIN answers BLED112_BAD_ARGUMENT, not
    // BLED112_LOCKED.
    if (g.pin == BLED112_NO_PIN)
        return BLED112_BAD_ARGUMENT;
    if (g.locked)
        return BLED112_LOCKED;
    const int result = sendCommand(BLED112_CMD_CLEAR_PIN);
    if (result == BLED112_OK)
        g.pin = BLED112_NO_PIN;
    return result;
}

int BLED112_lock()
{
    if (const int r = commandAllowed())
        return r;
    const int result = sendCommand(BLED112_CMD_LOCK);
    // A locked module ignores every further change: say so instead of sending them.
    if (result == BLED112_OK)
        g.locked = true;
    return result;
}

int BLED112_reset_device()
{
    if (const int r = commandAllowed())
        return r;
    return sendCommand(BLED112_CMD_RESET_DEVICE);
}

// Writes exactly six characters and no terminator, so the buffer needs at least six. With null the
// call only tells whether a PIN is set.
int BLED112_get_pin(char* digits)
{
    if (!g.connected)
        return BLED112_WRONG_STATE;
    if (g.pin == BLED112_NO_PIN)
        return BLED112_BAD_ARGUMENT;
    if (digits) {
        // Six digits, most significant first; a number above 999999 from the module keeps
        // its last six so the record never overflows.
        uint32_t pin = g.pin % 1000000u;
        // Fills from the right, which pads with zeros: 1234 gives "001234".
        for (int i = 5; i >= 0; --i) {
            digits[i] = static_cast<char>('0' + pin % 10);
            pin /= 10;
        }
    }
    return BLED112_OK;
}

// Three outcomes: BLED112_LOCKED, BLED112_OK for unlocked, and BLED112_WRONG_STATE when not
// connected.
int BLED112_is_locked()
{
    if (!g.connected)
        return BLED112_WRONG_STATE;
    return g.locked ? BLED112_LOCKED : BLED112_OK;
}

int BLED112_get_parameter_word(uint32_t* word)
{
    if (!g.connected)
        return BLED112_WRONG_STATE;
    if (word)
        *word = g.parameterWord;
    return BLED112_OK;
}

// The value is the one seen at the time of BLED112_connect and is not refreshed during the
// connection.
int BLED112_get_advertised_value(int32_t* value)
{
    if (!g.connected)
        return BLED112_WRONG_STATE;
    if (value)
        *value = g.advertisedValue;
    return BLED112_OK;
}

// Splits the data into writes of at most 20 bytes, so 45 bytes go out as 20, 20 and 5. An error
// stops the loop with the earlier pieces already handed over, so repeating the whole call would
// send those twice. Zero length succeeds without a write.
int BLED112_send_data(const uint8_t* data, int length)
{
    if (!g.connected || !ref(kDataTo))
        return BLED112_WRONG_STATE;
    if (length < 0 || (length > 0 && !data))
        return BLED112_BAD_ARGUMENT;
    int pos = 0;
    while (pos < length) {
        const int piece = length - pos >= BLED112_MAX_WRITE ? BLED112_MAX_WRITE : length - pos;
        if (const int r = ble_gatt_write_command(ref(kDataTo), data + pos, piece))
            return r;
        pos += piece;
    }
    return BLED112_OK;
}

/*
 * Runs the GATT client side of one connection: finds the services that pass a filter, then their
 * characteristics, and then reads, writes or enables notifications on them. A starting function
 * checks its arguments, sets the shared procedure state and sends a command; the ble_on_ handlers
 * later use that state to interpret the dongle's messages and raise events. Reset with a
 * connection first, add service filters next, then discover. Unacknowledged writes stay outside
 * the procedure state and are tracked by counters instead.
 */
#include "link/ble/BLED112.h"
#include "link/ble/BleInternal.h"

#include <cstring>
#include <vector>

namespace {

// Bounds on what a peer can make the client keep; the module has one service of four
// characteristics, so these leave ample room.
constexpr int kMaxServices = 16;
// Applies to each service, so at most 16 * 32 = 512 characteristics are kept.
constexpr int kMaxCharacteristics = 32;

// One procedure runs at a time: the functions that start one return BLED112_BUSY unless the state
// is kIdle.
enum ProcedureState {
    kIdle = 0,
    kServiceDiscovery = 1,
    kCharacteristicDiscovery = 2,
    kEnablingNotifications = 3,
    kWriting = 4,
    kReading = 5,
    kReadingDeclaration = 6,
};

struct Uuid
{
    uint8_t bytes[16] = {};
    uint8_t length = 0;
};

struct Service
{
    uint16_t start = 0;
    uint16_t end = 0;
    Uuid uuid;
    std::vector<BleCharacteristic> characteristics;
};

// Negative means no connection. Message connection bytes are 0 to 255, so none of them matches -1
// and the handlers drop such messages.
int16_t g_connection = -1;
int g_state = kIdle;
size_t g_serviceIndex = 0;
// True from a characteristic declaration until the next attribute, which is that characteristic's
// value.
bool g_pendingDeclaration = false;
uint16_t g_declarationHandle = 0;
// Characteristic that a following client configuration descriptor belongs to; points into the
// current service's vector.
BleCharacteristic* g_last = nullptr;
std::vector<Service> g_services;
std::vector<Uuid> g_serviceFilter;
// Unacknowledged writes still have a response of the dongle, which tells whether the dongle
// took the write for sending. Counted from the driver's open, so a caller can wait for the
// answers to its own writes.
BLED112_WriteAnswers g_writeAnswers;

// UUIDs arrive least significant byte first; they are kept most significant first.
Uuid reversedUuid(const uint8_t* data, int length)
{
    Uuid u;
    // The clamp keeps the copy inside the 16 bytes. Input {0x00, 0x28} becomes {0x28, 0x00} with
    // length 2.
    u.length = static_cast<uint8_t>(length > 16 ? 16 : (length < 0 ? 0 : length));
    for (int i = 0; i < u.length; ++i)
        u.bytes[i] = data[length - 1 - i];
    return u;
}

// Two UUIDs match when their common leading bytes agree; an empty one matches anything.
bool uuidMatches(const uint8_t* a, int aLength, const uint8_t* b, int bLength)
{
    const int n = aLength < bLength ? aLength : bLength;
    return std::memcmp(a, b, static_cast<size_t>(n)) == 0;
}

// Shared gate of the acknowledged operations. The caller passes the handle it is about to use; 0
// means discovery did not find that attribute.
int checkCharacteristic(const BleCharacteristic* c, uint16_t handle)
{
    if (!c || handle == 0)
        return BLED112_BAD_ARGUMENT;
    if (g_connection < 0 || c->connection != g_connection)
        return BLED112_WRONG_STATE;
    if (g_state != kIdle)
        return BLED112_BUSY;
    return BLED112_OK;
}

void discoverCurrentService()
{
    const Service& s = g_services[g_serviceIndex];
    // The service's own declaration sits at its start handle, so the search begins one later: a
    // service at 0x0010 to 0x0018 is searched from 0x0011.
    bgapi_send(BGAPI_CMD_ATTCLIENT_FIND_INFORMATION,
               {static_cast<int>(g_connection), static_cast<int>(s.start + 1), static_cast<int>(s.end)});
}

void nextServiceOrFinish()
{
    if (g_serviceIndex < g_services.size()) {
        g_state = kCharacteristicDiscovery;
        // Leftovers of the previous service must go, or its last characteristic could receive a
        // descriptor of this one.
        g_pendingDeclaration = false;
        g_last = nullptr;
        discoverCurrentService();
        return;
    }
    // Idle comes before the event, so a listener that starts a procedure from it is not refused as
    // busy.
    g_state = kIdle;
    ble_raise(BLE_IE_DISCOVERY_FINISHED, nullptr);
}

} // namespace

// Drops filters as well as results, so filters must be added again before the next discovery.
// Characteristic pointers handed out earlier are invalid afterwards. The write counters are left
// alone.
void ble_gatt_reset(int16_t connection)
{
    g_state = kIdle;
    g_services.clear();
    g_serviceFilter.clear();
    g_serviceIndex = 0;
    g_pendingDeclaration = false;
    g_last = nullptr;
    g_connection = connection;
}

int ble_gatt_state()
{
    return g_state;
}

// Expects the most significant byte first, the order in which discovered UUIDs are stored. The
// bytes are copied.
void ble_gatt_set_service_filter(const uint8_t uuid[16])
{
    Uuid u;
    std::memcpy(u.bytes, uuid, 16);
    u.length = 16;
    g_serviceFilter.push_back(u);
}

int ble_gatt_discover_services()
{
    if (g_connection < 0)
        return BLED112_WRONG_STATE;
    if (g_state != kIdle)
        return BLED112_BUSY;
    g_state = kServiceDiscovery;
    // 0x2800, the primary service type, least significant byte first. The handles 0x0001 to 0xFFFF
    // span the whole attribute range.
    const uint8_t primaryService[2] = {0x00, 0x28};
    bgapi_send(BGAPI_CMD_ATTCLIENT_READ_BY_GROUP_TYPE,
               {static_cast<int>(g_connection), 0x0001, 0xFFFF, BgapiArg(primaryService, 2)});
    return BLED112_OK;
}

// The result points into the stored services: it is owned here and stays valid only until a reset
// or until discovery changes the lists.
const BleCharacteristic* ble_gatt_find_characteristic(const uint8_t serviceUuid[16], const uint8_t uuid[16])
{
    for (const Service& s : g_services) {
        if (!uuidMatches(s.uuid.bytes, s.uuid.length, serviceUuid, 16))
            continue;
        for (const BleCharacteristic& c : s.characteristics) {
            if (uuidMatches(c.uuid, c.uuidLength, uuid, 16))
                return &c;
        }
        return nullptr; // the first matching service is the one looked in
    }
    return nullptr;
}

int ble_gatt_enable_notifications(const BleCharacteristic* c)
{
    // The argument is evaluated before the check runs, so a null pointer has to be caught here as
    // well.
    const int r = checkCharacteristic(c, c ? c->configHandle : 0);
    if (r != BLED112_OK)
        return r;
    g_state = kEnablingNotifications;
    // Value 0x0001, low byte first, switches notifications on in the client configuration
    // descriptor.
    const uint8_t enable[2] = {0x01, 0x00};
    bgapi_send(BGAPI_CMD_ATTCLIENT_ATTRIBUTE_WRITE,
               {static_cast<int>(g_connection), static_cast<int>(c->configHandle), BgapiArg(enable, 2)});
    return BLED112_OK;
}

int ble_gatt_write(const BleCharacteristic* c, const uint8_t* data, int length)
{
    const int r = checkCharacteristic(c, c ? c->valueHandle : 0);
    if (r != BLED112_OK)
        return r;
    // An array's length prefix is one byte, hence 255. Checking before the state changes leaves
    // the client idle after a refusal.
    if (length < 0 || length > 255)
        return BLED112_BAD_LENGTH;
    g_state = kWriting;
    bgapi_send(BGAPI_CMD_ATTCLIENT_ATTRIBUTE_WRITE,
               {static_cast<int>(g_connection), static_cast<int>(c->valueHandle), BgapiArg(data, length)});
    return BLED112_OK;
}

int ble_gatt_read(const BleCharacteristic* c)
{
    const int r = checkCharacteristic(c, c ? c->valueHandle : 0);
    if (r != BLED112_OK)
        return r;
    g_state = kReading;
    bgapi_send(BGAPI_CMD_ATTCLIENT_READ_BY_HANDLE, {static_cast<int>(g_connection), static_cast<int>(c->valueHandle)});
    return BLED112_OK;
}

int ble_gatt_read_declaration(const BleCharacteristic* c)
{
    const int r = checkCharacteristic(c, c ? c->declarationHandle : 0);
    if (r != BLED112_OK)
        return r;
    g_state = kReadingDeclaration;
    bgapi_send(BGAPI_CMD_ATTCLIENT_READ_BY_HANDLE,
               {static_cast<int>(g_connection), static_cast<int>(c->declarationHandle)});
    return BLED112_OK;
}

// Leaves the state idle, so several of these writes can follow each other without waiting; the
// dongle's answers are matched by count only.
int ble_gatt_write_command(const BleCharacteristic* c, const uint8_t* data, int length)
{
    if (!c || c->valueHandle == 0)
        return BLED112_BAD_ARGUMENT;
    if (g_connection < 0 || c->connection != g_connection)
        return BLED112_WRONG_STATE;
    if (g_state != kIdle)
        return BLED112_BUSY;
    if (length < 0 || length > BLED112_MAX_WRITE)
        return BLED112_BAD_LENGTH;
    // Only commands really written are counted, so sent minus answered is the number of answers
    // still due.
    if (bgapi_send(BGAPI_CMD_ATTCLIENT_WRITE_COMMAND,
                   {static_cast<int>(g_connection), static_cast<int>(c->valueHandle), BgapiArg(data, length)}) == 0)
        ++g_writeAnswers.sent;
    return BLED112_OK;
}

void ble_gatt_reset_write_answers()
{
    g_writeAnswers = BLED112_WriteAnswers();
}

void BLED112_write_answers(BLED112_WriteAnswers* answers)
{
    if (answers)
        *answers = g_writeAnswers;
}

// Without a filter no service is kept. One matching filter is enough, and a service reported with
// an empty UUID passes whichever filters are set.
void ble_on_group_found(const BgapiMessage& m)
{
    // connection, start, end, uuid[]
    if (m.u8(0) != g_connection || g_serviceFilter.empty())
        return;
    const Uuid uuid = reversedUuid(m.arrayData(), m.arrayLength());
    bool accepted = uuid.length == 0;
    for (const Uuid& f : g_serviceFilter) {
        if (accepted)
            break;
        accepted = f.length == 0 || uuidMatches(f.bytes, f.length, uuid.bytes, uuid.length);
    }
    if (!accepted)
        return;
    if (static_cast<int>(g_services.size()) >= kMaxServices) {
        bleConsole("GATT: more than %d services, service at handle %u ignored\n", kMaxServices, m.u16(1));
        return;
    }
    Service s;
    s.start = m.u16(1);
    s.end = m.u16(3);
    s.uuid = uuid;
    g_services.push_back(s);
}

// Depends on attributes arriving in handle order. With 0x2803 at handle 0x11, a value at 0x12 and
// 0x2902 at 0x13, the first is remembered, the second creates the characteristic and the third
// fills its configHandle.
void ble_on_find_information_found(const BgapiMessage& m)
{
    // connection, handle, uuid[]
    if (m.u8(0) != g_connection || g_state != kCharacteristicDiscovery || g_serviceIndex >= g_services.size())
        return;
    const uint16_t handle = m.u16(1);
    const uint8_t* raw = m.arrayData();
    const int rawLength = m.arrayLength();
    if (rawLength == 2 && raw[0] == 0x03 && raw[1] == 0x28) { // characteristic declaration
        g_pendingDeclaration = true;
        g_declarationHandle = handle;
        return;
    }
    if (rawLength == 2 && raw[0] == 0x02 && raw[1] == 0x29 && g_last) // client configuration
        g_last->configHandle = handle;
    // Descriptors end here: without a waiting declaration an attribute is not a characteristic
    // value.
    if (!g_pendingDeclaration)
        return;
    Service& s = g_services[g_serviceIndex];
    g_pendingDeclaration = false;
    if (static_cast<int>(s.characteristics.size()) >= kMaxCharacteristics) {
        bleConsole("GATT: more than %d characteristics in a service, handle %u ignored\n", kMaxCharacteristics, handle);
        // Otherwise the configuration descriptor of the ignored characteristic would overwrite the
        // handle of the last one kept.
        g_last = nullptr;
        return;
    }
    BleCharacteristic c;
    c.connection = m.u8(0);
    c.valueHandle = handle;
    c.declarationHandle = g_declarationHandle;
    const Uuid uuid = reversedUuid(raw, rawLength);
    std::memcpy(c.uuid, uuid.bytes, 16);
    c.uuidLength = uuid.length;
    s.characteristics.push_back(c);
    // Taken anew after each insertion, because push_back may move the elements and leave an older
    // pointer dangling.
    g_last = &s.characteristics.back();
}

// The same message ends every kind of procedure, so g_state decides its meaning. Discovery takes
// one completion for the service search and one per service: with two services, the third
// completion brings the index to 2 and finishes.
void ble_on_procedure_completed(const BgapiMessage& m)
{
    // connection, result, handle
    if (m.u8(0) != g_connection)
        return;
    const uint16_t result = m.u16(1);
    const uint16_t handle = m.u16(3);
    switch (g_state) {
    case kServiceDiscovery:
        if (result != 0) {
            g_state = kIdle;
            bgapi_error(4, result);
            return;
        }
        g_serviceIndex = 0;
        nextServiceOrFinish();
        return;
    case kCharacteristicDiscovery:
        if (result != 0) {
            g_state = kIdle;
            bgapi_error(4, result);
            return;
        }
        ++g_serviceIndex;
        nextServiceOrFinish();
        return;
    case kEnablingNotifications:
        if (result != 0) {
            bgapi_error(10, result);
            return;
        }
        g_state = kIdle;
        // The payload is the address of a local variable, so a listener that needs the handle
        // later must copy it.
        ble_raise(BLE_IE_NOTIFICATIONS_ON, &handle);
        return;
    case kWriting:
        if (result != 0) {
            bgapi_error(14, result);
            return;
        }
        g_state = kIdle;
        ble_raise(BLE_IE_WRITE_DONE, &handle);
        return;
    case kReading:
    case kReadingDeclaration:
        if (result != 0) {
            bgapi_error(13, result);
            return;
        }
        g_state = kIdle;
        return;
    default:
        if (result != 0)
            bgapi_error(9, result);
        return;
    }
}

void ble_on_attribute_value(const BgapiMessage& m)
{
    // connection, handle, type, value[]
    if (m.u8(0) != g_connection)
        return;
    // Refers to the bytes inside the message without copying them, so it must not outlive the
    // handling of this message.
    const BleAttributeValue value{m.u16(1), m.arrayData(), m.arrayLength()};
    const uint8_t type = m.u8(3);
    if (type == 0) {
        // The value itself ends a plain read, and the state is released before the event so that a
        // listener can start the next operation.
        if (g_state == kReading)
            g_state = kIdle;
        ble_raise(BLE_IE_READ_RESULT, &value);
    } else if (type == 1) {
        ble_raise(BLE_IE_NOTIFICATION, &value);
    }
}

void ble_on_rsp_discovery(const BgapiMessage& m)
{
    // connection, result
    const uint16_t result = m.u16(1);
    if (result != 0)
        bgapi_error(11, result);
}

void ble_on_rsp_attribute_write(const BgapiMessage& m)
{
    const uint16_t result = m.u16(1);
    // Enabling notifications and writing use the same command, so the state selects the error
    // category, with the same numbers as on completion.
    if (result != 0)
        bgapi_error(g_state == kEnablingNotifications ? 10 : 14, result);
}

void ble_on_rsp_write_command(const BgapiMessage& m)
{
    const uint16_t result = m.u16(1);
    ++g_writeAnswers.answered;
    if (result != 0) {
        ++g_writeAnswers.refused;
        g_writeAnswers.lastRefusal = result;
        // Holds the ordinal of the refused answer, counted from 1 because answered has already
        // been raised. If the second of three writes is refused, this stays 2 while answered goes
        // on to 3.
        g_writeAnswers.lastRefusedAnswer = g_writeAnswers.answered;
        bgapi_error(15, result);
    }
}

#include "link/ble/BLED112.h"
#include "link/ble/BleInternal.h"
#include "link/ble/BleScanResults.h"

#include <cstring>
#include <deque>
#include <vector>

namespace {

struct FilterEntry
{
    uint8_t uuid[16];
    uint8_t length;
};

std::deque<BleDevice> g_devices;
std::vector<FilterEntry> g_scanFilter;
int16_t g_nextId = 1;

bool idInUse(int16_t id)
{
    for (const BleDevice& d : g_devices) {
        if (d.id == id)
            return true;
    }
    return false;
}

// Ids are what the user picks a device by, and the caller sees only their low 8 bits. They
// are therefore kept within 1..255 and are not handed out again while a record holds them,
// also across scans, so a connect after a rescan reaches the device that was chosen.
int16_t takeNextId()
{
    for (int tries = 0; tries < 255; ++tries) {
        const int16_t id = g_nextId;
        g_nextId = static_cast<int16_t>(g_nextId >= 255 ? 1 : g_nextId + 1);
        if (!idInUse(id))
            return id;
    }
    return 0; // unreachable while the list holds fewer than 255 records
}

// One UUID of n bytes (least significant first on the air), reversed and right-aligned.
void storeUuid(const uint8_t* value, int n, uint8_t field[16])
{
    std::memset(field, 0, 16);
    for (int i = 0; i < n; ++i)
        field[16 - n + i] = value[n - 1 - i];
}

// A list that fits the 16-byte field is kept as one entry. A longer one (two 128-bit UUIDs,
// or many short ones) is read as the UUIDs of its type's size that it holds whole, so a
// module that lists its service beside another one is still recognised.
void readUuidList(uint8_t type, const uint8_t* value, int n, BleAdvertisingData& out)
{
    out.uuidCount = 0;
    if (n <= 16) {
        storeUuid(value, n, out.uuids[0]);
        out.uuidCount = 1;
    } else {
        const int size = type <= 0x03 ? 2 : (type <= 0x05 ? 4 : 16);
        for (int pos = 0; pos + size <= n && out.uuidCount < kBleMaxUuids; pos += size)
            storeUuid(value + pos, size, out.uuids[out.uuidCount++]);
        if (n % size != 0 || n / size > kBleMaxUuids)
            bleConsole("Advertising data: service UUID list of %d bytes, %d UUIDs read\n", n, out.uuidCount);
    }
    std::memcpy(out.uuid, out.uuids[0], 16);
    out.hasUuid = true;
}

} // namespace

bool bleParseAdvertisingData(const uint8_t* data, int length, BleAdvertisingData& out)
{
    if (!data || length <= 0)
        return true;
    int pos = 0;
    while (pos < length) {
        const int len = data[pos];
        if (len == 0) {
            bleConsole("Advertising data: element of length 0 at offset %d, rest dropped\n", pos);
            return false;
        }
        if (pos + 1 + len > length) {
            bleConsole("Advertising data: element of length %d at offset %d runs past the end (%d bytes), dropped\n",
                       len, pos, length);
            return false;
        }
        const uint8_t type = data[pos + 1];
        const uint8_t* value = data + pos + 2;
        const int n = len - 1;
        switch (type) {
        case 0x01:
            if (n >= 1) {
                out.hasFlags = true;
                out.flags = value[0];
            }
            break;
        case 0x02:
        case 0x03:
        case 0x04:
        case 0x05:
        case 0x06:
        case 0x07:
            readUuidList(type, value, n, out);
            break;
        case 0x08:
        case 0x09: {
            const int keep = n < kBleNameMax ? n : kBleNameMax;
            std::memcpy(out.name, value, static_cast<size_t>(keep));
            out.name[keep] = 0;
            out.hasName = true;
            break;
        }
        case 0xFF:
            if (len == 7) {
                out.value = static_cast<int32_t>(
                    static_cast<uint32_t>(value[2]) | (static_cast<uint32_t>(value[3]) << 8) |
                    (static_cast<uint32_t>(value[4]) << 16) | (static_cast<uint32_t>(value[5]) << 24));
                out.hasValue = true;
            }
            break;
        default:
            bleConsole("unsupported: (type = 0x%02x, len = %d) ", type, len);
            break;
        }
        pos += len + 1;
    }
    return true;
}

int ble_scan_device_count()
{
    return static_cast<int>(g_devices.size());
}

const BleDevice* ble_scan_device_at(int index)
{
    if (index < 0 || index >= static_cast<int>(g_devices.size()))
        return nullptr;
    return &g_devices[static_cast<size_t>(index)];
}

void ble_scan_add_filter(const uint8_t uuid[16])
{
    for (const FilterEntry& e : g_scanFilter) {
        if (e.length == 16 && std::memcmp(e.uuid, uuid, 16) == 0)
            return; // already there: every scan start asks for the same service
    }
    FilterEntry e;
    std::memcpy(e.uuid, uuid, 16);
    e.length = 16;
    g_scanFilter.push_back(e);
}

void ble_scan_clear()
{
    g_devices.clear();
    g_scanFilter.clear();
    g_nextId = 1; // no record holds an id any more
}

const BleDevice* ble_scan_find(int16_t id)
{
    for (const BleDevice& d : g_devices) {
        if (d.id == id)
            return &d;
    }
    return nullptr;
}

void ble_on_scan_response(const BgapiMessage& m)
{
    // rssi int8, packet type, sender[6], address type, bond, data[]
    BleAdvertisingData ad;
    bleParseAdvertisingData(m.arrayData(), m.arrayLength(), ad);
    const uint8_t* sender = m.payload + 2;

    BleDevice* device = nullptr;
    for (BleDevice& d : g_devices) {
        if (std::memcmp(d.address, sender, 6) == 0) {
            device = &d;
            break;
        }
    }
    if (!device) {
        if (static_cast<int>(g_devices.size()) >= kBleMaxDevices)
            g_devices.pop_front();
        BleDevice d;
        d.id = takeNextId();
        std::memcpy(d.address, sender, 6);
        g_devices.push_back(d);
        device = &g_devices.back();
    }
    device->rssi = m.i8(0);
    device->addressType = m.u8(8);
    if (ad.hasName)
        std::memcpy(device->name, ad.name, sizeof device->name);
    if (ad.hasValue)
        device->value = ad.value;
    if (!ad.hasUuid)
        return;
    // The record keeps the UUID the scan looks for when the packet listed it, else the first.
    std::memcpy(device->uuid, ad.uuid, 16);
    for (int i = 0; i < ad.uuidCount; ++i) {
        for (const FilterEntry& e : g_scanFilter) {
            if (std::memcmp(ad.uuids[i], e.uuid, 16) == 0) {
                std::memcpy(device->uuid, ad.uuids[i], 16);
                const BLED112_DeviceFound found{device->id, device->name, device->value};
                ble_raise(BLE_IE_DEVICE_FOUND, &found);
                return;
            }
        }
    }
}

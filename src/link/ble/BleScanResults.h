#pragma once

// Devices seen while scanning, built from the dongle's scan responses, and the parser of
// their advertising data.

#include <cstdint>

constexpr int kBleNameMax = 29;     // characters of an advertised name that are kept
constexpr int kBleMaxDevices = 200; // records kept; the oldest goes when a new one would not fit
constexpr int kBleMaxUuids = 16;    // service UUIDs of one packet that are looked at

// What one advertising packet carried.
struct BleAdvertisingData
{
    bool hasFlags = false;
    uint8_t flags = 0;
    bool hasName = false;
    char name[kBleNameMax + 1] = {};
    bool hasValue = false;
    int32_t value = 0; // manufacturer-specific data: int32 after the company id
    bool hasUuid = false;
    uint8_t uuid[16] = {}; // the first service UUID, most significant byte first, right-aligned
    // Every service UUID the packet listed, in the same form (uuids[0] equals uuid). A list
    // of up to 16 bytes is one entry; a longer list is cut into UUIDs of its element's size
    // (2, 4 or 16 bytes), as many whole ones as it holds.
    int uuidCount = 0;
    uint8_t uuids[kBleMaxUuids][16] = {};
};

// Parses advertising elements (length L, type, L-1 data bytes, ...). Lengths come from the
// radio: a zero length or an element running past the end ends the parse, with a console
// line. Returns false when something had to be dropped; what was parsed before stays in
// `out`.
bool bleParseAdvertisingData(const uint8_t* data, int length, BleAdvertisingData& out);

// One device seen while scanning.
struct BleDevice
{
    int16_t id = 0;
    uint8_t address[6] = {};
    uint8_t addressType = 0;
    int8_t rssi = 0;
    char name[kBleNameMax + 1] = {};
    int32_t value = 0;
    uint8_t uuid[16] = {};
};

int ble_scan_device_count();
const BleDevice* ble_scan_device_at(int index);

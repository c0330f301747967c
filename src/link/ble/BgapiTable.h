#pragma once

#include "link/ble/BgapiRows.h"

#include <cstdint>

// Parameter type codes of the message table's descriptor, 4 bits per parameter, the first
// parameter in the lowest 4 bits.
enum BgapiParamType : uint8_t {
    BGAPI_T_UINT8 = 2,
    BGAPI_T_INT8 = 3,
    BGAPI_T_UINT16 = 4,
    BGAPI_T_INT16 = 5,
    BGAPI_T_UINT32 = 6,
    BGAPI_T_INT32 = 7,
    BGAPI_T_UINT8_ARRAY = 8,
    BGAPI_T_INT8_ARRAY = 9,
    BGAPI_T_BDADDR = 10,
    BGAPI_T_UINT16_ARRAY = 11,
};

// One message of the dongle's protocol: the header as sent (length field = the fixed
// payload length, i.e. everything but an array's data) and the parameter descriptor.
struct BgapiRow
{
    uint8_t header[4];
    uint32_t params;
    const char* name;
};

extern const BgapiRow bgapiTable[BGAPI_ROW_COUNT];

constexpr uint8_t kBgapiEventBit = 0x80;
constexpr int kBgapiClassCount = 10; // classes 0 (system) to 9 (dfu)

// Fixed payload length of a row (an array counts as its length prefix only).
int bgapiFixedLength(int row);
// Type of the row's last parameter when it is an array, else 0.
uint8_t bgapiArrayType(int row);
// Number of parameters of a row.
int bgapiParamCount(int row);

// Row of a received message: responses and events are indexed per class and id. -1 when
// the class is above 9 or the id is beyond the class's messages.
int bgapiDispatchRow(bool event, uint8_t messageClass, uint8_t id);

// Row by header bytes (type bit, class, id), searching from the first row forwards or from
// the last row backwards; commands and responses share their headers, so a forward search
// finds the command and a backward search the response. -1 when none matches.
int bgapiFindRow(uint8_t typeByte, uint8_t messageClass, uint8_t id, bool fromEnd);

#pragma once

// Shared by the layers of the dongle driver (codec glue, scan results, GATT client, driver);
// not for use outside src/link/ble.

#include "link/ble/BgapiCodec.h"

#include <cstdint>
#include <initializer_list>

// Internal events the lower layers raise to the driver's translator.
enum BleInternalEvent : int {
    BLE_IE_DISCONNECTED = 0,
    BLE_IE_ENCRYPTION_STARTING = 1,
    BLE_IE_ENCRYPTED = 2,
    BLE_IE_CONNECTION_COMPLETED = 3,
    BLE_IE_SCAN_STARTED = 4,
    BLE_IE_SCAN_ENDED = 5,
    BLE_IE_DEVICE_FOUND = 6,
    BLE_IE_PASSKEY_REQUEST = 7,
    BLE_IE_PASSKEY_MISMATCH = 8,
    BLE_IE_ERROR = 9,
    BLE_IE_NOTIFICATIONS_ON = 10,
    BLE_IE_DISCOVERY_FINISHED = 11,
    BLE_IE_NOTIFICATION = 12,
    BLE_IE_READ_RESULT = 13,
    BLE_IE_WRITE_DONE = 14,
    BLE_IE_SLOTS_DONE = 17,
};

// Payload of BLE_IE_NOTIFICATION and BLE_IE_READ_RESULT.
struct BleAttributeValue
{
    uint16_t handle;
    const uint8_t* data;
    int length;
};

// --- codec glue (Bgapi.cpp) ---
using BleOutputFunction = void (*)(const uint8_t* data, int length);
using BleListener = void (*)(int event, const void* payload);

void bgapi_set_output(BleOutputFunction output);
BleOutputFunction bgapi_output();
// Encodes and writes one command: header and fixed payload, then the array's bytes as a
// second write. 0 when written, -1 when no output function is set or the arguments do not
// fit the row.
int bgapi_send(int row, std::initializer_list<BgapiArg> args);
void bgapi_input(const uint8_t* data, int length);
void bgapi_reset_parser();
void bgapi_error(int16_t category, uint16_t code);
void bgapi_error_text(int16_t category, uint16_t code, const char* text);

void ble_add_listener(BleListener listener);
void ble_remove_listeners();
void ble_raise(int event, const void* payload);

// --- scan results (BleScan.cpp) ---
struct BleDevice;
void ble_scan_add_filter(const uint8_t uuid[16]);
void ble_scan_clear();
const BleDevice* ble_scan_find(int16_t id);
void ble_on_scan_response(const BgapiMessage& m);

// --- GATT client (BleGatt.cpp) ---
struct BleCharacteristic
{
    uint8_t connection = 0;
    uint16_t valueHandle = 0;
    uint16_t configHandle = 0;
    uint16_t declarationHandle = 0;
    uint8_t uuid[16] = {};
    uint8_t uuidLength = 0;
};

void ble_gatt_reset(int16_t connection);
void ble_gatt_set_service_filter(const uint8_t uuid[16]);
int ble_gatt_discover_services();
const BleCharacteristic* ble_gatt_find_characteristic(const uint8_t serviceUuid[16], const uint8_t uuid[16]);
int ble_gatt_enable_notifications(const BleCharacteristic* c);
int ble_gatt_write(const BleCharacteristic* c, const uint8_t* data, int length);
int ble_gatt_read(const BleCharacteristic* c);
int ble_gatt_read_declaration(const BleCharacteristic* c);
int ble_gatt_write_command(const BleCharacteristic* c, const uint8_t* data, int length);
int ble_gatt_state();
void ble_gatt_reset_write_answers();

void ble_on_group_found(const BgapiMessage& m);
void ble_on_find_information_found(const BgapiMessage& m);
void ble_on_procedure_completed(const BgapiMessage& m);
void ble_on_attribute_value(const BgapiMessage& m);
void ble_on_rsp_discovery(const BgapiMessage& m);
void ble_on_rsp_attribute_write(const BgapiMessage& m);
void ble_on_rsp_write_command(const BgapiMessage& m);

// --- driver handlers (BLED112.cpp) ---
void ble_on_rsp_get_connections(const BgapiMessage& m);
void ble_on_rsp_disconnect(const BgapiMessage& m);
void ble_on_rsp_delete_bonding(const BgapiMessage& m);
void ble_on_rsp_passkey_entry(const BgapiMessage& m);
void ble_on_rsp_discover(const BgapiMessage& m);
void ble_on_rsp_connect_direct(const BgapiMessage& m);
void ble_on_rsp_end_procedure(const BgapiMessage& m);
void ble_on_rsp_set_scan_parameters(const BgapiMessage& m);
void ble_on_connection_status(const BgapiMessage& m);
void ble_on_disconnected(const BgapiMessage& m);
void ble_on_bonding_fail(const BgapiMessage& m);
void ble_on_passkey_request(const BgapiMessage& m);

#pragma once

// Driver of the BLED112 USB dongle as a Bluetooth Low Energy central towards the BMS
// Bluetooth module. Free functions with module-wide state (one dongle per process). Every
// call returns at once; outcomes come later as events to the one callback, raised while the
// caller feeds the dongle's bytes to the input function. Not thread-safe: the caller
// serialises every call, the input function included.

#include <cstdint>

// Result codes of the calls.
enum BLED112_Result : int {
    BLED112_OK = 0,
    BLED112_WRONG_STATE = 1,
    BLED112_BAD_ARGUMENT = 2,
    BLED112_BAD_LENGTH = 3,
    BLED112_LOCKED = 4,
    BLED112_BUSY = 5,
};

// Event types of the callback.
enum BLED112_EventType : uint16_t {
    BLED112_EVENT_DISCONNECTED = 0, // no payload
    BLED112_EVENT_CONNECTED = 1,    // BLED112_ReadyInfo
    BLED112_EVENT_SCAN_STARTED = 2, // no payload
    BLED112_EVENT_SCAN_STOPPED = 3, // no payload
    BLED112_EVENT_DEVICE_FOUND = 4, // BLED112_DeviceFound
    BLED112_EVENT_DATA = 5,         // BLED112_Data
    BLED112_EVENT_PASSKEY_REQUEST = 6,
    BLED112_EVENT_PASSKEY_MISMATCH = 7,
    BLED112_EVENT_ERROR = 8, // BLED112_Error
};

struct BLED112_ReadyInfo
{
    uint8_t locked;
    uint32_t parameterWord;
    int32_t advertisedValue;
};

struct BLED112_DeviceFound
{
    int16_t id;
    const char* name; // zero-terminated, at most 29 characters
    int32_t value;
};

struct BLED112_Data
{
    const uint8_t* data;
    int length;
};

struct BLED112_Error
{
    int16_t category;
    uint16_t code;
    const char* text;
};

using BLED112_EventCallback = void (*)(uint16_t type, const void* payload);
using BLED112_OutputFunction = void (*)(const uint8_t* data, int length);
using BLED112_InputFunction = void (*)(const uint8_t* data, int length);

// The module's GATT layout, most significant byte first.
extern const uint8_t BLED112_SERVICE_UUID[16];
extern const uint8_t BLED112_DATA_FROM_MODULE_UUID[16];
extern const uint8_t BLED112_DATA_TO_MODULE_UUID[16];
extern const uint8_t BLED112_COMMAND_UUID[16];
extern const uint8_t BLED112_PARAMETERS_UUID[16];
constexpr int BLED112_PARAMETERS_LENGTH = 13;
constexpr int BLED112_MAX_WRITE = 20; // bytes per unacknowledged write
constexpr uint8_t BLED112_COMMAND_PREFIX = 0xFF;
constexpr uint8_t BLED112_CMD_RESET_NAME = 0x51;
constexpr uint8_t BLED112_CMD_SET_PIN = 0x52;
constexpr uint8_t BLED112_CMD_CLEAR_PIN = 0x53;
constexpr uint8_t BLED112_CMD_LOCK = 0x54;
constexpr uint8_t BLED112_CMD_RESET_DEVICE = 0x55;
constexpr uint32_t BLED112_NO_PIN = 0xFFFFFFFFu;

// Values the driver sends while opening, scanning and connecting.
constexpr uint8_t BLED112_TX_POWER = 14;
constexpr uint16_t BLED112_SCAN_INTERVAL = 75;
constexpr uint16_t BLED112_SCAN_WINDOW = 50;
constexpr uint16_t BLED112_CONN_INTERVAL_MIN = 6;     // units of 1.25 ms
constexpr uint16_t BLED112_CONN_INTERVAL_MAX = 39;    // units of 1.25 ms
constexpr uint16_t BLED112_SUPERVISION_TIMEOUT = 150; // units of 10 ms
constexpr uint16_t BLED112_SLAVE_LATENCY = 0;

void BLED112_set_event_callback(BLED112_EventCallback callback);
void BLED112_open(BLED112_OutputFunction output, BLED112_InputFunction* input);
void BLED112_close();
int BLED112_start_scan();
void BLED112_stop_scan();
int BLED112_connect(uint8_t deviceId);
int BLED112_disconnect();
int BLED112_enter_passkey(const char* digits);
int BLED112_set_name(const uint8_t* name, int length);
int BLED112_reset_name();
int BLED112_set_pin(const char* digits);
int BLED112_clear_pin();
int BLED112_lock();
int BLED112_reset_device();
int BLED112_get_pin(char* digits);
int BLED112_is_locked();
int BLED112_get_parameter_word(uint32_t* word);
int BLED112_get_advertised_value(int32_t* value);
int BLED112_send_data(const uint8_t* data, int length);

// Every unacknowledged write (data pieces and module commands) gets a response from the
// dongle saying whether it took the write, in the order of the writes. Counters since
// BLED112_open: writes sent, their responses, the refusals among them, the result code of
// the latest refusal and which response it was (the value `answered` took with it). A
// caller that must know its data went out notes `sent` before and after its write and feeds
// input until `answered` reaches the second; a refusal whose response number lies between
// the two was one of its own.
struct BLED112_WriteAnswers
{
    uint32_t sent = 0;
    uint32_t answered = 0;
    uint32_t refused = 0;
    uint16_t lastRefusal = 0;
    uint32_t lastRefusedAnswer = 0;
};
void BLED112_write_answers(BLED112_WriteAnswers* answers);

// libFuzzer target: the dongle's byte stream through the BGAPI parser and every handler of
// the driver (scan results, GATT discovery, pairing, data), with the driver answering its
// events the way the Bluetooth transport does.
#include "link/ble/BLED112.h"
#include "link/ble/BgapiCodec.h"

#include <cstddef>
#include <cstdint>

namespace {

int g_found = -1;
bool g_passkey = false;
bool g_ready = false;

void output(const uint8_t*, int) {}

void callback(uint16_t type, const void* payload)
{
    switch (type) {
    case BLED112_EVENT_DEVICE_FOUND:
        g_found = static_cast<const BLED112_DeviceFound*>(payload)->id;
        break;
    case BLED112_EVENT_PASSKEY_REQUEST:
        g_passkey = true;
        break;
    case BLED112_EVENT_CONNECTED:
        g_ready = true;
        break;
    case BLED112_EVENT_DATA: {
        // Touch every byte so the sanitizers see a bad pointer or length.
        const auto* d = static_cast<const BLED112_Data*>(payload);
        volatile uint8_t sum = 0;
        for (int i = 0; i < d->length; ++i)
            sum = static_cast<uint8_t>(sum + d->data[i]);
        break;
    }
    case BLED112_EVENT_ERROR: {
        const auto* e = static_cast<const BLED112_Error*>(payload);
        volatile size_t n = 0;
        for (const char* p = e->text; *p; ++p)
            ++n;
        break;
    }
    default:
        break;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    g_found = -1;
    g_passkey = g_ready = false;
    BLED112_set_event_callback(callback);
    BLED112_InputFunction input = nullptr;
    BLED112_open(output, &input);
    BLED112_start_scan();
    // The first byte picks the read size, so messages arrive split in every way.
    const size_t chunk = size > 0 ? (data[0] % 16) + 1 : 1;
    for (size_t pos = 1; pos < size; pos += chunk) {
        const size_t n = pos + chunk <= size ? chunk : size - pos;
        input(data + pos, static_cast<int>(n));
        if (g_found >= 0) {
            BLED112_connect(static_cast<uint8_t>(g_found));
            g_found = -1;
        }
        if (g_passkey) {
            BLED112_enter_passkey("123456");
            g_passkey = false;
        }
        if (g_ready) {
            char pin[6];
            BLED112_get_pin(pin);
            const uint8_t sentence[25] = "VR1,?,D7\rVR1,?,D7\rVR1,?,";
            BLED112_send_data(sentence, 25);
            BLED112_set_name(sentence, 5);
            g_ready = false;
        }
    }
    BLED112_disconnect();
    BLED112_close();
    return 0;
}

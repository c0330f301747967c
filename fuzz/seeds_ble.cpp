// Seeds of the BLE targets: what the simulated dongle sends during a whole session (open,
// scan, connect, pairing, data, a dropped link), and the module's advertising data.
#include "Seeds.h"
#include "ble/BleDongleSim.h"
#include "link/ble/BLED112.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

// The library's hooks are plain functions with no context argument, so the session's state lives
// in these globals, and makeBleSeeds resets it for each session.
BleDongleSim* g_sim = nullptr;
std::vector<uint8_t> g_stream;
std::vector<std::vector<uint8_t>> g_adverts;
BLED112_InputFunction g_input = nullptr;
int g_found = -1;
bool g_passkey = false;

// Sends back whatever it receives, so a sentence sent over the link also returns as incoming data
// in the recording.
class Echo : public SimSentenceUnit
{
public:
    void receive(const uint8_t* d, int n) override { out.insert(out.end(), d, d + n); }
    std::vector<uint8_t> takeOutput() override
    {
        std::vector<uint8_t> o;
        o.swap(out);
        return o;
    }
    std::vector<uint8_t> out;
};

void output(const uint8_t* d, int n)
{
    g_sim->input(d, n);
}

void callback(uint16_t type, const void* payload)
{
    if (type == BLED112_EVENT_DEVICE_FOUND)
        g_found = static_cast<const BLED112_DeviceFound*>(payload)->id;
    if (type == BLED112_EVENT_PASSKEY_REQUEST)
        g_passkey = true;
}

// Runs ten steps of advance(10). The inner loop drains again after each feed, because g_input may
// make the library send a command that the dongle answers at once. Bytes are recorded before they
// are fed, in arrival order.
void pump()
{
    for (int i = 0; i < 10; ++i) {
        g_sim->advance(10);
        while (g_sim->hasOutput()) {
            const std::vector<uint8_t> out = g_sim->takeOutput();
            g_stream.insert(g_stream.end(), out.begin(), out.end());
            g_input(out.data(), static_cast<int>(out.size()));
        }
    }
}

} // namespace

bool seeds::makeBleSeeds(const QString& root)
{
    const uint32_t faults[] = {0, BleDongleSim::FaultStaleBond, BleDongleSim::FaultBusySlot};
    int n = 0;
    bool ok = true;
    for (uint32_t fault : faults) {
        Echo unit;
        BleDongleSim sim(&unit);
        sim.setFaults(fault);
        g_sim = &sim;
        g_stream.assign(1, 0x07); // first byte: the fuzzer's read size
        g_found = -1;
        g_passkey = false;
        BLED112_set_event_callback(callback);
        // Fills g_input, which pump calls, so no pump may come before it.
        BLED112_open(output, &g_input);
        pump();
        BLED112_start_scan();
        pump();
        if (g_found >= 0)
            BLED112_connect(static_cast<uint8_t>(g_found));
        pump();
        if (g_passkey)
            BLED112_enter_passkey("123456");
        pump();
        // Nine characters with the carriage return; the length passed below leaves out the
        // terminating zero.
        const uint8_t sentence[] = "VR1,?,D7\r";
        BLED112_send_data(sentence, 9);
        pump();
        sim.dropLink();
        pump();
        BLED112_close();
        const QByteArray stream(reinterpret_cast<const char*>(g_stream.data()), static_cast<int>(g_stream.size()));
        // write stands before ok, so one failure doesn't skip the later seeds.
        ok = write(root, QStringLiteral("fuzz_bgapi_input"), QStringLiteral("session%1").arg(n++), stream) && ok;
    }
    // Advertising data as the module sends it: flags, service, serial; and its name.
    ok = write(root, QStringLiteral("fuzz_advertising"), QStringLiteral("module"),
               QByteArray::fromHex("0201061107"
                                   "6bca81c6199a11e59daa8b4a010046bb"
                                   "07ff5a0287d61200")) &&
         ok;
    // Length 7 covers the type byte and six letters. The literal is split after \x09 because the B
    // would otherwise be read as another hex digit.
    ok = write(root, QStringLiteral("fuzz_advertising"), QStringLiteral("name"),
               QByteArray("\x07\x09"
                          "BMS-BT"
                          "\x03\x03\x0f\x18",
                          12)) &&
         ok;
    return ok;
}

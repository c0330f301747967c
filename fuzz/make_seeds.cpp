// Records what the simulated dongle sends during a whole session (open, scan, connect,
// pairing, data, a dropped link) as starting points for the fuzzers.
#include "BleDongleSim.h"
#include "link/ble/BLED112.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

BleDongleSim* g_sim = nullptr;
std::vector<uint8_t> g_stream;
std::vector<std::vector<uint8_t>> g_adverts;
BLED112_InputFunction g_input = nullptr;
int g_found = -1;
bool g_passkey = false;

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

void output(const uint8_t* d, int n) { g_sim->input(d, n); }

void callback(uint16_t type, const void* payload)
{
    if (type == BLED112_EVENT_DEVICE_FOUND)
        g_found = static_cast<const BLED112_DeviceFound*>(payload)->id;
    if (type == BLED112_EVENT_PASSKEY_REQUEST)
        g_passkey = true;
}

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

void write(const std::string& path, const std::vector<uint8_t>& bytes)
{
    if (FILE* f = std::fopen(path.c_str(), "wb")) {
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3)
        return 2;
    const std::string bgapiDir = argv[1];
    const std::string advDir = argv[2];
    const uint32_t faults[] = {0, BleDongleSim::FaultStaleBond, BleDongleSim::FaultBusySlot};
    int n = 0;
    for (uint32_t fault : faults) {
        Echo unit;
        BleDongleSim sim(&unit);
        sim.setFaults(fault);
        g_sim = &sim;
        g_stream.assign(1, 0x07); // first byte: the fuzzer's read size
        g_found = -1;
        g_passkey = false;
        BLED112_set_event_callback(callback);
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
        const uint8_t sentence[] = "VR1,?,D7\r";
        BLED112_send_data(sentence, 9);
        pump();
        sim.dropLink();
        pump();
        BLED112_close();
        write(bgapiDir + "/session" + std::to_string(n++), g_stream);
    }
    // Advertising data as the module sends it: flags, service, serial; and its name.
    write(advDir + "/module", {0x02, 0x01, 0x06, 0x11, 0x07, 0x6b, 0xca, 0x81, 0xc6, 0x19, 0x9a, 0x11, 0xe5, 0x9d, 0xaa,
                                  0x8b, 0x4a, 0x01, 0x00, 0x46, 0xbb, 0x07, 0xff, 0x5a, 0x02, 0x87, 0xd6, 0x12, 0x00});
    write(advDir + "/name", {0x07, 0x09, 'B', 'M', 'S', '-', 'B', 'T', 0x03, 0x03, 0x0f, 0x18});
    return 0;
}

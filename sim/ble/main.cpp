// ble-sim: a BLED112 dongle with a BMS Bluetooth module in range, on a pseudo-terminal.
#include "BleDongleSim.h"
#include "BlePtyServer.h"
#include "ControlUnitBehindModule.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

volatile std::sig_atomic_t g_stop = 0;
void onSignal(int)
{
    g_stop = 1;
}

void usage()
{
    std::printf("usage: ble-sim [--name NAME] [--serial N] [--pin DIGITS] [--passkey DIGITS] [--locked]\n"
                "               [--unit-family BMS1|BMS2] [--unit-serial HEX] [--unit-firmware TEXT]\n"
                "               [--fault NAME]...\n"
                "Serves a simulated Bluetooth dongle on a pseudo-terminal and prints its path.\n"
                "Start the panel with VOSK_EXTRA_PORTS='<path>|Bluegiga Bluetooth Low Energy'.\n"
                "Faults:");
    for (const std::string& f : BleDongleSim::faultNames())
        std::printf(" %s", f.c_str());
    std::printf("\n");
}

} // namespace

int main(int argc, char** argv)
{
    BleDongleSim::ModuleConfig config;
    uint32_t faults = 0;
    BmsSimConfig unitConfig;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--help" || arg == "-h") {
            usage();
            return 0;
        } else if (arg == "--name" && hasValue) {
            config.name = std::string(argv[++i]).substr(0, 29);
        } else if (arg == "--serial" && hasValue) {
            config.serial = static_cast<int32_t>(std::strtol(argv[++i], nullptr, 0));
        } else if (arg == "--pin" && hasValue) {
            config.pin = static_cast<uint32_t>(std::strtoul(argv[++i], nullptr, 10) % 1000000u);
        } else if (arg == "--passkey" && hasValue) {
            config.defaultPasskey = static_cast<uint32_t>(std::strtoul(argv[++i], nullptr, 10) % 1000000u);
        } else if (arg == "--unit-family" && hasValue) {
            unitConfig.family = QString::fromLocal8Bit(argv[++i]);
        } else if (arg == "--unit-serial" && hasValue) {
            unitConfig.serial = QString::fromLocal8Bit(argv[++i]);
        } else if (arg == "--unit-firmware" && hasValue) {
            unitConfig.firmware = QString::fromLocal8Bit(argv[++i]);
        } else if (arg == "--locked") {
            config.locked = true;
        } else if (arg == "--fault" && hasValue) {
            const uint32_t f = BleDongleSim::faultByName(argv[++i]);
            if (!f) {
                std::fprintf(stderr, "ble-sim: unknown fault %s\n", argv[i]);
                return 2;
            }
            faults |= f;
        } else {
            usage();
            return 2;
        }
    }

    std::unique_ptr<SimSentenceUnit> unit = makeControlUnitBehindModule(unitConfig);
    if (!unit) {
        std::fprintf(stderr, "ble-sim: cannot start the control unit behind the module\n");
        return 1;
    }
    BleDongleSim sim(config, unit.get());
    sim.setFaults(faults);
    BlePtyServer server(sim);
    if (!server.start()) {
        std::fprintf(stderr, "ble-sim: cannot open a pseudo-terminal\n");
        return 1;
    }
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    std::printf("%s\n", server.slavePath().c_str());
    std::fflush(stdout);
    while (!g_stop)
        ::usleep(50000);
    server.stop();
    return 0;
}

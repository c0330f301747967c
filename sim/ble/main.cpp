// ble-sim: a BLED112 dongle with BMS Bluetooth modules in range, on a pseudo-terminal.
#include "BleDongleSim.h"
#include "BlePtyServer.h"
#include "ControlUnitBehindModule.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// Written by the signal handler and polled by the main loop. volatile sig_atomic_t is the type a
// handler may portably set, and the handler does nothing else because little is allowed inside
// one.
volatile std::sig_atomic_t g_stop = 0;
void onSignal(int)
{
    g_stop = 1;
}

// Printed on standard output both for --help (exit 0) and for arguments main() cannot place (exit
// 2). The fault names come from the simulator, so a new fault there shows up here without an edit.
void usage()
{
    std::printf("usage: ble-sim [--name NAME] [--serial N] [--pin DIGITS] [--passkey DIGITS] [--locked]\n"
                "               [--module NAME,SERIAL[,PIN][,locked]]... [--stop-after SECONDS] [-v]\n"
                "               [--unit-family BMS1|BMS2] [--unit-serial HEX] [--unit-firmware TEXT]\n"
                "               [--fault NAME]...\n"
                "Serves a simulated Bluetooth dongle on a pseudo-terminal and prints its path.\n"
                "Start the panel with VOSK_EXTRA_PORTS='<path>|Bluegiga Bluetooth Low Energy'.\n"
                "--module adds a module in range (repeatable); without it one module is in range,\n"
                "described by --name, --serial, --pin and --locked. --stop-after ends every module's\n"
                "advertising after that many seconds. -v prints the commands the modules receive on\n"
                "standard error.\n"
                "Faults:");
    for (const std::string& f : BleDongleSim::faultNames())
        std::printf(" %s", f.c_str());
    std::printf("\n");
}

// NAME,SERIAL[,PIN][,locked]; the address is made from the module's number.
bool parseModule(const std::string& text, int number, BleDongleSim::ModuleConfig& out)
{
    // An empty field in the middle is kept as an empty part, so "A,1,,locked" has four parts and
    // no PIN. A trailing comma adds none: "A,1," has two.
    std::vector<std::string> parts;
    std::stringstream stream(text);
    std::string part;
    while (std::getline(stream, part, ','))
        parts.push_back(part);
    if (parts.size() < 2 || parts.size() > 4 || parts[0].empty())
        return false;
    // Starts from the defaults, so whatever the text leaves out does not depend on what the caller
    // passed in.
    out = BleDongleSim::ModuleConfig();
    out.name = parts[0].substr(0, 29);
    // Base 0 takes decimal, hexadecimal with 0x and octal with a leading 0, so "0x10" is 16 and
    // "010" is 8. Text that is no number gives 0 and is not rejected.
    out.serial = static_cast<int32_t>(std::strtoul(parts[1].c_str(), nullptr, 0));
    // The optional fields are told apart by content, not position: "locked" sets the flag in
    // either place and other non-empty text is read as the PIN. Base 10 lets a PIN start with
    // zeros ("001234" is 1234), and the modulo keeps the last six digits (1234567 becomes 234567).
    for (size_t i = 2; i < parts.size(); ++i) {
        if (parts[i] == "locked")
            out.locked = true;
        else if (!parts[i].empty())
            out.pin = static_cast<uint32_t>(std::strtoul(parts[i].c_str(), nullptr, 10) % 1000000u);
    }
    // Only the last byte changes, so the modules of one run have different addresses until the
    // byte wraps after 256 of them. The third module, number 2, gets 0x68.
    out.address[5] = static_cast<uint8_t>(0x66 + number);
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    // Filled by the single-module options and used only when no --module was given.
    BleDongleSim::ModuleConfig config;
    std::vector<BleDongleSim::ModuleConfig> modules;
    uint32_t faults = 0;
    bool verbose = false;
    double stopAfter = -1;
    BmsSimConfig unitConfig;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option that needs a value but comes last matches no branch below and ends in the
        // usage text with exit code 2.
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
        } else if (arg == "--module" && hasValue) {
            BleDongleSim::ModuleConfig module;
            // The number is the count of modules accepted so far, so a module's address follows
            // from its place on the command line.
            if (!parseModule(argv[++i], static_cast<int>(modules.size()), module)) {
                std::fprintf(stderr, "ble-sim: --module wants NAME,SERIAL[,PIN][,locked], not %s\n", argv[i]);
                return 2;
            }
            modules.push_back(module);
        } else if (arg == "--stop-after" && hasValue) {
            stopAfter = std::strtod(argv[++i], nullptr);
        } else if (arg == "-v") {
            verbose = true;
        } else if (arg == "--unit-family" && hasValue) {
            unitConfig.family = QString::fromLocal8Bit(argv[++i]);
        } else if (arg == "--unit-serial" && hasValue) {
            unitConfig.serial = QString::fromLocal8Bit(argv[++i]);
        } else if (arg == "--unit-firmware" && hasValue) {
            unitConfig.firmware = QString::fromLocal8Bit(argv[++i]);
        } else if (arg == "--locked") {
            config.locked = true;
        } else if (arg == "--fault" && hasValue) {
            // Zero stands for an unknown name. The other results are bits, so repeated --fault
            // options add up. `i` has already moved to the value, which is why the message prints
            // argv[i].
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
    if (modules.empty())
        modules.push_back(config);

    // Declared before `sim` and `server` on purpose: the simulator gets a bare pointer to the unit
    // and the server a reference to the simulator, and destruction in reverse order ends the users
    // first.
    std::unique_ptr<SimSentenceUnit> unit = makeControlUnitBehindModule(unitConfig);
    if (!unit) {
        std::fprintf(stderr, "ble-sim: cannot start the control unit behind the module\n");
        return 1;
    }
    BleDongleSim sim(modules.front(), unit.get());
    // The first module went in through the constructor, so this starts at 1. Everything up to
    // server.start() may touch `sim` directly; from then on the serving thread uses it and access
    // goes through withSim().
    for (size_t i = 1; i < modules.size(); ++i)
        sim.addModule(modules[i]);
    sim.setFaults(faults);
    if (verbose) {
        sim.setCommandObserver([&sim](int module, const std::vector<uint8_t>& bytes) {
            std::fprintf(stderr, "module %d (%s) command:", module, sim.module(module).name.c_str());
            for (uint8_t b : bytes)
                std::fprintf(stderr, " %02x", b);
            std::fprintf(stderr, "\n");
            std::fflush(stderr);
        });
    }
    BlePtyServer server(sim);
    if (!server.start()) {
        std::fprintf(stderr, "ble-sim: cannot open a pseudo-terminal\n");
        return 1;
    }
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    std::printf("%s\n", server.slavePath().c_str());
    // Standard output is buffered in blocks when it is a pipe, so without the flush a script
    // waiting for the path would not get it while the program runs.
    std::fflush(stdout);
    const auto started = std::chrono::steady_clock::now();
    bool stopped = false;
    // How many stray bytes have been reported. With 3 reported and 5 in the list, the next round
    // prints those at index 3 and 4.
    size_t strayShown = 0;
    while (!g_stop) {
        ::usleep(50000);
        // Bytes that are no BGAPI command put a real dongle out of step: always said.
        std::vector<uint8_t> stray;
        // Copies the list under the server's lock and prints it afterwards, so a slow standard
        // error does not hold up the serving thread.
        server.withSim([&stray](BleDongleSim& s) { stray = s.strayInput(); });
        if (stray.size() > strayShown) {
            std::fprintf(stderr, "stray bytes from the panel (not BGAPI commands):");
            for (size_t i = strayShown; i < stray.size(); ++i)
                std::fprintf(stderr, " %02x", stray[i]);
            std::fprintf(stderr, "\n");
            std::fflush(stderr);
            strayShown = stray.size();
        }
        const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        // The default of -1 means no limit, while 0 ends advertising in the first round, after
        // about 50 ms. `stopped` makes this happen once.
        if (!stopped && stopAfter >= 0 && elapsed >= stopAfter) {
            stopped = true;
            server.withSim([](BleDongleSim& s) {
                for (int m = 0; m < s.moduleCount(); ++m)
                    s.setAdvertising(m, false);
            });
            if (verbose) {
                std::fprintf(stderr, "advertising stopped\n");
                std::fflush(stderr);
            }
        }
    }
    server.stop();
    return 0;
}

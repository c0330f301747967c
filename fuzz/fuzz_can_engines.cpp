// libFuzzer target: what the unit forwards from the CAN bus, through the CAN engine and the
// SCiB engine while one of their operations runs (a discovery, the commit of the device
// tables, a speed change, a splitter configuration, a SCiB module discovery). The sentences
// go to every busy engine at the next processing turn, as the main dialog hands them on;
// see CanEngineInput.h for the input. Once the input is used up the bus stays silent and
// the turns go on: every operation must end by its own time limits, and say so once.
#include "CanEngineInput.h"
#include "update/CanTransport.h"
#include "update/ToshibaSCiBModuleConfig.h"
#include "update/canConfig.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstddef>
#include <cstdint>

namespace {

using namespace canengineinput;

// Far more turns than the slowest operation takes on a silent bus with every device the
// input can announce.
constexpr int kTurnsAfterInput = 300000;

// A link that is up and takes everything; configuration mode is granted at once.
class FuzzCanTransport : public CanTransport
{
public:
    bool isConnected() override { return true; }
    bool controlUnitUpdateRunning() override { return false; }
    bool transferActive() override { return false; }
    void sendSentence(const QString&, const QString&, int) override {}
    bool enterConfigMode() override { return true; }
    bool leaveConfigMode() override { return true; }
};

struct Engines
{
    FuzzCanTransport transport;
    canConfig can;
    ToshibaSCiBModuleConfig scib;
    SortingUser user;
    int ends = 0; // reports that an operation ended (finished or failed)

    explicit Engines(uint8_t switches) : user(switches)
    {
        can.setTransport(&transport);
        scib.setTransport(&transport);
        QObject::connect(&can, &canConfig::sigCanDeviceSortingRequest,
                         [this](uint8_t request) { can.answerSortingRequest(request, user.answer(request)); });
        QObject::connect(&can, &canConfig::sigCanDeviceOperationStatus, [this](int status, int) {
            if (status != canConfig::Started)
                ++ends;
        });
        QObject::connect(&can, &canConfig::sigCanSplitterConfigFinish, [this](int) { ++ends; });
        QObject::connect(&scib, &ToshibaSCiBModuleConfig::sigToshibSCiBModuleOperationStatus, [this](int status, int) {
            if (status != 0)
                ++ends;
        });
    }

    bool busy() const { return can.isBusy() || scib.isBusy(); }

    // One processing turn: the sentences received since the last go to each busy engine,
    // then each takes its step.
    void turn(QStringList& inbox)
    {
        for (const QString& sentence : qAsConst(inbox)) {
            if (can.isBusy())
                can.processSentence(sentence);
            if (scib.isBusy())
                scib.processSentence(sentence);
        }
        inbox.clear();
        can.slotCanProcess();
        scib.slotCanProcess();
    }
};

bool start(Engines& e, Operation operation, uint8_t switches)
{
    switch (operation) {
    case CanDiscovery:
        return e.can.startDiscovery();
    case CanConfiguration: {
        e.can.clearConfiguration();
        for (const Device& d : kConfiguredDevices)
            e.can.addConfiguredDevice(d.type, d.serial);
        for (const Device& d : kConfigurationEntries)
            e.can.addConfigurationEntry(d.type, d.serial);
        const bool extended = switches & kExtendedIds;
        return e.can.startConfiguration(extended ? kExtendedBase : kBaseIdentifier, extended, speedCode(switches));
    }
    case CanSpeedChange:
        return e.can.startCanSpeedChange(speedCode(switches));
    case SplitterConfiguration:
        e.can.clearSplitterConfiguration();
        for (uint16_t parameter : kSplitterParameters)
            e.can.addSplitterEntry(parameter, switches);
        return e.can.startSplitterConfiguration();
    default:
        e.scib.clearConfiguration();
        return e.scib.startDiscovery();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    if (!QCoreApplication::instance()) {
        static int argc = 1;
        static char name[] = "fuzz";
        static char* argv[] = {name, nullptr};
        new QCoreApplication(argc, argv);
    }
    // New engines for every input: an operation's lists and mailbox are the state under test.
    const auto operation = Operation(data[0] % OperationCount);
    const uint8_t switches = data[1];
    Engines e(switches);
    if (!start(e, operation, switches))
        __builtin_trap(); // nothing else runs and the link is up: every start is taken

    QStringList inbox;
    size_t begin = 2;
    for (size_t i = 2; i < size; ++i) {
        if (data[i] != '\n')
            continue;
        QByteArray line(reinterpret_cast<const char*>(data + begin), int(i - begin));
        line.replace('\r', "");
        if (line.isEmpty())
            e.turn(inbox);
        else
            inbox << QString::fromLatin1(line);
        begin = i + 1;
    }
    if (begin < size)
        inbox << QString::fromLatin1(reinterpret_cast<const char*>(data + begin), int(size - begin));

    for (int n = 0; n < kTurnsAfterInput && e.busy(); ++n)
        e.turn(inbox);
    if (e.busy())
        __builtin_trap(); // an operation that never ends keeps its page waiting for ever
    // The splitter configuration reports only its end; every other operation its start too.
    if (e.ends != 1)
        __builtin_trap();

    // What the page reads back afterwards.
    uint16_t type = 0;
    uint32_t serial = 0, version = 0, identifier = 0;
    uint8_t cells = 0, status = 0;
    for (int i = 0; i < e.can.deviceCount() && i < 256; ++i)
        e.can.getDevice(type, serial, version, identifier, cells, uint8_t(i));
    for (int i = 0; i < e.can.configDeviceCount() && i < 256; ++i)
        e.can.getConfigDevice(uint8_t(i), status, serial, type, cells);
    for (int i = 0; i < e.scib.moduleCount() && i < 256; ++i)
        e.scib.getModule(identifier, cells, uint8_t(i));
    return 0;
}

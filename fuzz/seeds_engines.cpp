// Seeds of the CAN engines' target: each operation run against the simulated bus, with what
// the unit forwarded from the bus written down turn by turn in the target's input form (see
// CanEngineInput.h).
#include "CanEngineInput.h"
#include "Seeds.h"
#include "bms/CanBusSim.h"
#include "update/CanTransport.h"
#include "update/ToshibaSCiBModuleConfig.h"
#include "update/canConfig.h"

#include <QStringList>

namespace {

using namespace canengineinput;

class BusTransport : public CanTransport
{
public:
    explicit BusTransport(CanBusSim& bus) : m_bus(bus) {}
    bool isConnected() override { return true; }
    bool controlUnitUpdateRunning() override { return false; }
    bool transferActive() override { return false; }
    void sendSentence(const QString& head, const QString& payload, int) override
    {
        if (head == QLatin1String("CN1,"))
            inbox += m_bus.handleFrame(payload.split(QLatin1Char(',')));
    }
    bool enterConfigMode() override { return true; }
    bool leaveConfigMode() override { return true; }

    QStringList inbox;

private:
    CanBusSim& m_bus;
};

// Every device the operations talk to: the configured ones and the entry of the commit, a
// splitter and SCiB modules.
void populate(CanBusSim& bus)
{
    uint32_t id = 0x108;
    auto add = [&bus, &id](const Device& d) {
        CanBusDevice device;
        device.type = d.type;
        device.serial = d.serial;
        device.identifier = id;
        device.cells = d.type == 9 ? 16 : d.type == 2 ? 0 : 12;
        device.version = 23;
        bus.addDevice(device);
        id += 4;
    };
    for (const Device& d : kConfiguredDevices)
        add(d);
    for (const Device& d : kConfigurationEntries)
        add(d);
    add({13, 0x55});
    for (uint32_t m : {1u, 2u, 5u})
        bus.addScibModule(m, m % 2 ? 12 : 9);
}

QByteArray record(Operation operation, uint8_t switches)
{
    CanBusSim bus;
    populate(bus);
    BusTransport transport(bus);
    canConfig can;
    ToshibaSCiBModuleConfig scib;
    can.setTransport(&transport);
    scib.setTransport(&transport);
    SortingUser user(switches);
    QObject::connect(&can, &canConfig::sigCanDeviceSortingRequest,
                     [&can, &user](uint8_t request) { can.answerSortingRequest(request, user.answer(request)); });

    bool started = false;
    switch (operation) {
    case CanDiscovery:
        started = can.startDiscovery();
        break;
    case CanConfiguration: {
        for (const Device& d : kConfiguredDevices)
            can.addConfiguredDevice(d.type, d.serial);
        for (const Device& d : kConfigurationEntries)
            can.addConfigurationEntry(d.type, d.serial);
        const bool extended = switches & kExtendedIds;
        started = can.startConfiguration(extended ? kExtendedBase : kBaseIdentifier, extended, speedCode(switches));
        break;
    }
    case CanSpeedChange:
        started = can.startCanSpeedChange(speedCode(switches));
        break;
    case SplitterConfiguration:
        for (uint16_t parameter : kSplitterParameters)
            can.addSplitterEntry(parameter, switches);
        started = can.startSplitterConfiguration();
        break;
    default:
        started = scib.startDiscovery();
        break;
    }
    if (!started)
        return QByteArray();

    // Turn by turn as the target runs them: what arrived since the last turn goes in, then
    // the engines step and the bus's clock moves on.
    QByteArray text;
    int lastAnswer = 0;
    for (int turn = 0; turn < 20000 && (can.isBusy() || scib.isBusy()); ++turn) {
        const QStringList in = transport.inbox;
        transport.inbox.clear();
        for (const QString& s : in) {
            text += s.toLatin1() + '\n';
            if (can.isBusy())
                can.processSentence(s);
            if (scib.isBusy())
                scib.processSentence(s);
        }
        text += '\n';
        if (!in.isEmpty())
            lastAnswer = text.size();
        can.slotCanProcess();
        scib.slotCanProcess();
        transport.inbox += bus.tick();
    }
    // The silent turns after the bus's last word are the target's to run.
    text.truncate(lastAnswer);
    return header(operation, switches) + text;
}

} // namespace

bool seeds::makeEngineSeeds(const QString& root)
{
    const QString target = QStringLiteral("fuzz_can_engines");
    struct Run
    {
        const char* name;
        Operation operation;
        uint8_t switches;
    };
    const Run runs[] = {
        {"discovery-sorted", CanDiscovery, kSortingAccepted},
        {"discovery", CanDiscovery, 0},
        {"commit", CanConfiguration, kSortingAccepted | (3 << 2)},
        {"commit-extended", CanConfiguration, kExtendedIds | (2 << 2)},
        {"speed-change", CanSpeedChange, 4 << 2},
        {"splitter", SplitterConfiguration, 0},
        {"scib-discovery", ScibDiscovery, 0},
    };
    bool ok = true;
    for (const Run& r : runs) {
        const QByteArray seed = record(r.operation, r.switches);
        ok = !seed.isEmpty() && write(root, target, QLatin1String(r.name), seed) && ok;
    }
    return ok;
}

#pragma once
// The simulated control unit with a CAN bus behind it on a pseudo-terminal, reached through
// the real serial transport, and the main dialog's part in a CAN exchange: the end-to-end
// fixture of the CAN tests.

#include "../link/LinkTestHelpers.h"
#include "bms/CanBusSim.h"
#include "update/canConfig.h"

#include <QElapsedTimer>
#include <memory>

// Plays the main dialog: takes every received sentence, follows configuration mode and hands
// the sentences to the CAN engine while it is busy; during a CAN device transfer it leaves
// them to the transfer.
class MainDialogRole : public QObject
{
public:
    MainDialogRole(Communicator* comm, canConfig* engine) : c(comm), e(engine)
    {
        connect(c, &CommunicatorBase::sigReceivedSentence, this, [this] {
            if (c->canUpdateRunning)
                return;
            QString s;
            while (c->takeSentence(s)) {
                if (s.startsWith(QLatin1String("CM1")) && s.size() > 5)
                    c->configMode = s.at(5) == QLatin1Char('1');
                if (e->isBusy())
                    e->processSentence(s);
            }
        });
    }
    Communicator* c;
    canConfig* e;
};

// Members go in reverse order: the transport before the unit, the unit before its bus.
struct BusUnitOnPty
{
    std::unique_ptr<CanBusSim> bus;
    BmsSimulator unit;
    std::unique_ptr<SimPortCommunicator> comm;

    // Builds the bus from its JSON description, starts the unit and connects the transport;
    // empty when all went well, else what did not.
    QString start(const char* busJson)
    {
        QString error;
        bus = CanBusSim::fromJson(busJson, &error);
        if (!bus)
            return QStringLiteral("bad bus: ") + error;
        bus->install(unit.unit());
        if (!unit.start())
            return QStringLiteral("the simulated unit did not start");
        comm = std::make_unique<SimPortCommunicator>(QStringList{unit.slavePath()});
        // A loaded machine may let a few tries run out before the unit's answer is read.
        QElapsedTimer trying;
        trying.start();
        while (trying.elapsed() < 60000)
            if (comm->connectToBms())
                return QString();
        return QStringLiteral("the transport did not connect");
    }
};

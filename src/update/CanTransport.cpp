/*
 * Forwards link requests to whichever Communicator the source function yields at the moment of the
 * call, so a switched link takes effect on the next request. Without a source or a communicator
 * the queries and mode switches return false and a sentence is dropped silently.
 */
#include "update/CanTransport.h"

#include "link/Communicator.h"

namespace {
CanTransport::CommunicatorSource gSource;
} // namespace

CanTransport* CanTransport::defaultTransport()
{
    // The lambda reads gSource on each call instead of copying it, so a source registered after
    // this object is built still takes effect.
    static CommunicatorCanTransport transport([] { return gSource ? gSource() : nullptr; });
    return &transport;
}

void CanTransport::setCommunicatorSource(CommunicatorSource source)
{
    gSource = std::move(source);
}

bool CommunicatorCanTransport::isConnected()
{
    Communicator* c = current();
    return c && c->isConnected();
}

bool CommunicatorCanTransport::controlUnitUpdateRunning()
{
    Communicator* c = current();
    return c && c->firmwareUpdateRunning.load();
}

bool CommunicatorCanTransport::transferActive()
{
    Communicator* c = current();
    return c && (c->firmwareUpdateRequested.load() || c->firmwareUpdateRunning.load() || c->canUpdateRequested.load() ||
                 c->canUpdateRunning.load());
}

void CommunicatorCanTransport::sendSentence(const QString& head, const QString& payload, int delayMs)
{
    if (Communicator* c = current())
        c->sendSentence(head, payload, delayMs);
}

bool CommunicatorCanTransport::enterConfigMode()
{
    Communicator* c = current();
    return c && c->enterConfigMode();
}

bool CommunicatorCanTransport::leaveConfigMode()
{
    Communicator* c = current();
    return c && c->leaveConfigMode();
}

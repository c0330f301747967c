#pragma once

#include <QString>
#include <functional>

class Communicator;

// What the CAN engines need of the link: send a sentence, know whether the link is up and
// whether a firmware transfer owns it, and switch the unit's configuration mode. The
// default goes to the main dialog's current transport (registered by the shell through
// setCommunicatorSource); tests give an engine a transport of their own and step it turn
// by turn.
class CanTransport
{
public:
    virtual ~CanTransport() = default;

    virtual bool isConnected() = 0;
    // A control-unit firmware transfer runs: frames are not sent.
    virtual bool controlUnitUpdateRunning() = 0;
    // Any firmware transfer (control unit or CAN device) runs or is requested: no CAN
    // operation may start, since the transfer reads the link's sentences itself.
    virtual bool transferActive() = 0;
    virtual void sendSentence(const QString& head, const QString& payload, int delayMs) = 0;
    virtual bool enterConfigMode() = 0;
    virtual bool leaveConfigMode() = 0;

    // The transport the engines use unless one is set: the registered source's communicator
    // at each call (none registered or none current: not connected, nothing sent).
    static CanTransport* defaultTransport();
    using CommunicatorSource = std::function<Communicator*()>;
    static void setCommunicatorSource(CommunicatorSource source);
};

// A CanTransport over one Communicator chosen at each call.
class CommunicatorCanTransport : public CanTransport
{
public:
    explicit CommunicatorCanTransport(CommunicatorSource source) : m_source(std::move(source)) {}

    bool isConnected() override;
    bool controlUnitUpdateRunning() override;
    bool transferActive() override;
    void sendSentence(const QString& head, const QString& payload, int delayMs) override;
    bool enterConfigMode() override;
    bool leaveConfigMode() override;

private:
    Communicator* current() const { return m_source ? m_source() : nullptr; }
    CommunicatorSource m_source;
};

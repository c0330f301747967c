#pragma once
// Steps the CAN engines turn by turn against the in-process simulated bus: the transport
// hands every frame to the bus at once and keeps its answers until the next turn, as the
// worker would deliver them.

#include "bms/CanBusSim.h"
#include "update/CanTransport.h"

#include <QStringList>
#include <functional>

class BusTransport : public CanTransport
{
public:
    explicit BusTransport(CanBusSim& bus) : m_bus(bus) {}

    bool isConnected() override { return connected; }
    bool controlUnitUpdateRunning() override { return updateRunning; }
    bool transferActive() override { return transfer; }
    void sendSentence(const QString& head, const QString& payload, int delayMs) override
    {
        wire << head + payload;
        pauses << delayMs;
        sentAtTurn << turn;
        if (head == QLatin1String("CN1,"))
            inbox += m_bus.handleFrame(payload.split(QLatin1Char(',')));
    }
    bool enterConfigMode() override
    {
        if (!connected || refuseConfigMode)
            return false;
        // The real transport processes events while it waits for the unit; once.
        if (whileEntering) {
            const std::function<void()> once = std::move(whileEntering);
            whileEntering = nullptr;
            once();
        }
        wire << QStringLiteral("CM1,1");
        sentAtTurn << turn;
        pauses << 0;
        return true;
    }
    bool leaveConfigMode() override
    {
        wire << QStringLiteral("CM1,0");
        sentAtTurn << turn;
        pauses << 0;
        return true;
    }

    // The frames sent (without the "CN1," head) whose payload starts with prefix.
    QStringList frames(const QString& prefix = QString()) const
    {
        QStringList out;
        for (const QString& s : wire) {
            if (s.startsWith(QLatin1String("CN1,")) && s.mid(4).startsWith(prefix))
                out << s.mid(4);
        }
        return out;
    }

    bool connected = true;
    bool updateRunning = false;
    bool transfer = false;
    bool refuseConfigMode = false;
    std::function<void()> whileEntering;
    int turn = 0;
    QStringList wire;
    QList<int> pauses;
    QList<int> sentAtTurn;
    QStringList inbox; // received, not yet handed to the engine

private:
    CanBusSim& m_bus;
};

// One processing turn as the program runs it: the sentences received since the last turn go
// to the engine while it is busy, the bus's clock moves on, then the engine steps.
template <typename Engine> void runTurn(Engine& engine, BusTransport& t, CanBusSim& bus)
{
    const QStringList in = t.inbox;
    t.inbox.clear();
    for (const QString& s : in) {
        if (engine.isBusy())
            engine.processSentence(s);
    }
    t.inbox += bus.tick();
    ++t.turn;
    engine.slotCanProcess();
}

// Turns until done() or the limit; the number of turns taken (limit + 1 when it ran out).
template <typename Engine>
int runUntil(Engine& engine, BusTransport& t, CanBusSim& bus, const std::function<bool()>& done, int limit)
{
    for (int i = 1; i <= limit; ++i) {
        runTurn(engine, t, bus);
        if (done())
            return i;
    }
    return limit + 1;
}

inline CanBusDevice busDevice(uint16_t type, uint32_t serial, uint32_t id, uint8_t cells = 0,
                              const QString& faults = QString(), bool extended = false)
{
    CanBusDevice d;
    d.type = type;
    d.serial = serial;
    d.identifier = id;
    d.extended = extended;
    d.cells = cells;
    d.version = 23;
    for (const QString& text : faults.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        CanBusFault f;
        QString error;
        if (CanBusFault::parse(text, &f, &error))
            d.faults << f;
    }
    return d;
}

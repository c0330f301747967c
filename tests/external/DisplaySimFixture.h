#pragma once

#include "display/DisplayUnitSim.h"
#include "external/DisplayLinkTiming.h"
#include "external/Proto.h"
#include "external/usbport.h"

#include <QTimer>
#include <QtTest>

// Short link timings for tests that run the real link against simulated units.
inline void useFastDisplayTimings()
{
    DisplayLinkTiming fast;
    fast.scanIntervalMs = 10;
    fast.connectionCheckMs = 150;
    fast.upgradeStartWatchdogMs = 500;
    fast.upgradeStepWatchdogMs = 300;
    DisplayLinkTiming::overrideForTests(fast);
}

// Stands in for the display-unit page's connection check: a hello on every newly opened
// port, and the port rejected when no answer to it came back in time.
class HelloCheck : public QObject
{
public:
    explicit HelloCheck(Proto* proto) : m_proto(proto)
    {
        connect(proto, &Proto::serialConnection, this, [this](bool status) {
            if (!status)
                return;
            m_answered = false;
            const QString port = m_proto->link()->currentPort();
            m_proto->sendPacket(Packet(displaypacket::Hello, {}));
            QTimer::singleShot(DisplayLinkTiming::current().connectionCheckMs, this, [this, port] {
                if (!m_answered && m_proto->link()->currentPort() == port) {
                    rejected << port;
                    m_proto->rejectPort();
                }
            });
        });
        connect(proto, &Proto::packetParsed, this, [this] {
            if (m_proto->takePacket().type == displaypacket::Hello)
                m_answered = true;
        });
    }

    QStringList rejected;

private:
    Proto* m_proto;
    bool m_answered = false;
};

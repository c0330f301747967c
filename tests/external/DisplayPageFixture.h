#pragma once

#include "DisplaySimFixture.h"
#include "external/DisplayPacketCodec.h"
#include "external/DisplayUnit.h"
#include "external/Parser.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <memory>

// The display-unit page against simulated units on pseudo-terminals: the page's own Proto
// and usbport find them through the port-lister seam.
namespace displaypage {

inline Packet hello()
{
    return Packet(displaypacket::Hello, {});
}
inline Packet request(uint8_t type)
{
    return Packet(type, {});
}
inline Packet readParam(uint32_t id)
{
    return Packet(displaypacket::Parameter, displaypacket::parameterReadPayload(id));
}
inline Packet writeParam(uint32_t id, uint32_t value)
{
    return Packet(displaypacket::Parameter, displaypacket::parameterWritePayload(id, value));
}

// The frame a packet travels in. The unit keeps each received payload with its zero
// padding, which frames to the same bytes, so frames compare what went over the wire.
inline QByteArray frameOf(const Packet& packet)
{
    return displaypacket::encodeFrame(packet);
}
inline QList<QByteArray> framesOf(const QVector<Packet>& packets, int from = 0)
{
    QList<QByteArray> frames;
    for (int i = from; i < packets.size(); ++i)
        frames << frameOf(packets[i]).toHex();
    return frames;
}
inline QList<QByteArray> framesOf(const QList<Packet>& packets)
{
    return framesOf(packets.toVector());
}

// What the panel sends after a port opens on a unit running its application, up to the
// read of parameter 6 (the contrast): hello, serial number, version, parameters 2 to 6.
inline QList<Packet> connectionSequence()
{
    QList<Packet> packets{hello(), request(displaypacket::ReadSerialNumber),
                          request(displaypacket::ReadFirmwareVersion)};
    for (uint32_t id = 2; id <= 6; ++id)
        packets << readParam(id);
    return packets;
}

// Makes the page's link see exactly these ports.
inline void listPorts(const QStringList& ports)
{
    usbport::setDefaultPortListerForTests([ports] { return ports; });
}

// A page whose link finds the given unit; wait with connected() until the unit has
// answered the whole connection sequence.
struct PageOnUnit
{
    explicit PageOnUnit(DisplayUnitSim& unit)
    {
        listPorts({unit.portPath()});
        page = std::make_unique<DisplayUnit>();
    }

    bool connected() const
    {
        return page->paramsLoaded && page->windowTitle() == QLatin1String("BMS Display Unit - Connected") &&
               page->parser()->state() == ParserState::Idle;
    }

    std::unique_ptr<DisplayUnit> page;
};

} // namespace displaypage

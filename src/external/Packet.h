#pragma once

#include <QByteArray>
#include <QMetaType>
#include <cstdint>

// One display-unit packet. When sending, data is the payload; a received packet keeps every
// byte of its frame between the type and the end marker (payload, zero padding and the four
// CRC bytes), because the replies are read by position from there.
struct Packet
{
    Packet() = default;
    Packet(uint8_t packetType, const QByteArray& packetData) : type(packetType), data(packetData) {}

    uint8_t type = 0;
    QByteArray data;

    bool operator==(const Packet& other) const { return type == other.type && data == other.data; }
    bool operator!=(const Packet& other) const { return !(*this == other); }
};

Q_DECLARE_METATYPE(Packet)

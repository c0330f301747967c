#pragma once

#include "external/DisplayPacketCodec.h"
#include "external/Packet.h"

#include <QObject>
#include <QQueue>
#include <QTimer>

class usbport;

// The display unit's packet layer: frames packets onto the serial link it owns and cuts the
// received bytes back into packets, queued oldest first. Every frame is delivered once, even
// when a packetParsed handler processes events and so re-enters the reader.
class Proto : public QObject
{
    Q_OBJECT

public:
    Proto();
    ~Proto() override;

    void sendPacket(const Packet& packet);
    Packet lastPacket() const { return m_lastPacket; }
    // The oldest received packet; type 0 with empty data when none is waiting.
    Packet takePacket();

    bool isConnected() const;
    void scanPorts();
    void rejectPort();

    usbport* link() const { return m_link; }

signals:
    void packetParsed();
    void serialConnection(bool status);
    void deviceDisconnected();

public slots:
    void receiveRawData(QByteArray data);
    void parseData();

private:
    usbport* m_link;
    // Runs the reader again after a broken frame was dropped with bytes behind it; it is
    // idle at all other times, since new bytes start a pass of their own.
    QTimer m_parseTimer;
    displaypacket::FrameReader m_reader;
    QQueue<Packet> m_receivedPackets;
    Packet m_lastPacket;
};

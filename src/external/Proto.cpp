#include "external/Proto.h"

#include "external/usbport.h"
#include "link/WriteLog.h"

Proto::Proto() : m_link(new usbport)
{
    connect(m_link, &usbport::connStatus, this, &Proto::serialConnection);
    connect(m_link, &usbport::dataReceived, this, &Proto::receiveRawData);
    m_parseTimer.setSingleShot(true);
    m_parseTimer.setInterval(0);
    connect(&m_parseTimer, &QTimer::timeout, this, &Proto::parseData);
}

Proto::~Proto()
{
    m_parseTimer.stop();
    // Free the port at once so another link may claim it; the object itself goes later, in
    // case this destructor runs from inside one of its signals.
    m_link->closePort();
    m_link->disconnect(this);
    m_link->deleteLater();
}

void Proto::sendPacket(const Packet& packet)
{
    m_lastPacket = packet;
    const QByteArray frame = displaypacket::encodeFrame(packet);
    if (frame.isEmpty()) {
        // Its length would not fit the frame's length byte; a wrapped length would make the
        // unit misread everything that follows.
        writeLog(QStringLiteral("Display unit: packet 0x%1 with %2 bytes is too long to send")
                     .arg(uint(packet.type), 2, 16, QLatin1Char('0'))
                     .arg(packet.data.size()),
                 1);
        return;
    }
    if (m_link->writeData(frame.constData(), frame.size()) == -1)
        emit deviceDisconnected();
}

Packet Proto::takePacket()
{
    return m_receivedPackets.isEmpty() ? Packet() : m_receivedPackets.dequeue();
}

bool Proto::isConnected() const
{
    return m_link->isConnected();
}

void Proto::scanPorts()
{
    m_link->scanPorts();
}

void Proto::rejectPort()
{
    m_link->rejectPort();
}

void Proto::receiveRawData(QByteArray data)
{
    m_reader.append(data);
    parseData();
}

void Proto::parseData()
{
    using displaypacket::FrameReader;
    for (;;) {
        displaypacket::Frame frame;
        switch (m_reader.next(&frame)) {
        case FrameReader::Step::Frame:
            // The receiver does not judge the CRC; the CRC bytes stay at the end of the data.
            m_receivedPackets.enqueue(Packet(frame.type, frame.data));
            emit packetParsed();
            break;
        case FrameReader::Step::Dropped:
            if (m_reader.buffered() > 0)
                m_parseTimer.start();
            return;
        case FrameReader::Step::NeedMore:
            return;
        }
    }
}

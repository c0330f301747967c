#pragma once

#include "external/Packet.h"

#include <QByteArray>
#include <QVector>
#include <cstdint>

// The display unit's wire format, free of ports and widgets so that the panel, the
// simulated unit and the tests share one definition.
//
// Frame: 0x55, L, then the type and the payload zero-padded together to P bytes (a whole
// number of 32-bit words, P >= N + 1), then the CRC-32 of those P bytes, most significant
// byte first, then 0xC3. L = P + 4, so a frame is L + 3 bytes long.

namespace displaypacket {

constexpr uint8_t kStartMarker = 0x55;
constexpr uint8_t kEndMarker = 0xC3;
constexpr int kMaxPayload = 247; // L must fit in one byte
constexpr int kCrcSize = 4;

// Packet types. The panel sends 0x80-0x86 and 0xA0; the unit answers with the same
// numbers and may also send 0x87 (resend your last packet), 0xC0 (debug text) and 0xD0.
enum Type : uint8_t {
    EraseSector = 0x80,
    EnterBootloader = 0x81,
    WriteBlock = 0x82,
    StartApplication = 0x83,
    ReadSerialNumber = 0x84,
    ReadFirmwareVersion = 0x85,
    Hello = 0x86,
    Resend = 0x87,
    Parameter = 0xA0,
    DebugText = 0xC0,
    NoOperation = 0xD0,
};

// Flash layout the bootloader writes to.
constexpr uint32_t kImageBaseAddress = 0x0800C000;
constexpr int kBlockSize = 64;
// Where a flash sector starts (0x0800C000 is listed twice, as the unit's table has it).
const QVector<uint32_t>& sectorStarts();

// Parameter request modes (first word of an 0xA0 request).
constexpr uint32_t kParameterRead = 0;
constexpr uint32_t kParameterWrite = 1;

// The CRC-32 of the frame: the bytes taken as 32-bit words, first byte least significant,
// register starting at 0xFFFFFFFF, each word XORed in and shifted out MSB first through
// the polynomial 0x04C11DB7; no reflection, no final XOR. A trailing partial word counts
// as if padded with zero bytes. No bytes give 0xFFFFFFFF.
uint32_t crc32(const QByteArray& block);

// The whole frame for one packet, or an empty array when the payload is too long to frame.
QByteArray encodeFrame(uint8_t type, const QByteArray& payload);
inline QByteArray encodeFrame(const Packet& packet)
{
    return encodeFrame(packet.type, packet.data);
}

// Little-endian 32-bit words inside payloads.
QByteArray le32(uint32_t value);
// Reads up to 'count' bytes (at most 4) from 'offset' as a little-endian number; bytes
// beyond the end of the data read as 0.
uint32_t readLe(const QByteArray& data, int offset, int count = 4);

// Payloads of the panel's requests.
QByteArray eraseSectorPayload(uint32_t address);
QByteArray writeBlockPayload(uint32_t address, const QByteArray& bytes); // 1 to 64 bytes
QByteArray parameterReadPayload(uint32_t id);
QByteArray parameterWritePayload(uint32_t id, uint32_t value);

// The received data without its four trailing CRC bytes: the payload and its zero padding.
QByteArray payloadOf(const QByteArray& receivedData);
// Whether the four bytes at the end of received data are the CRC of the type and the rest.
bool crcMatches(uint8_t type, const QByteArray& receivedData);

// Reading the unit's replies (the received data as a Packet holds it).
// 0x80/0x82: status text up to its first zero byte; 0, or text that is not a number, is
// success. The CRC bytes are not part of the text.
bool statusIsSuccess(const QByteArray& receivedData);
// 0x84: count byte n, the first min(n, 4) bytes little-endian, shifted right by 8 bits.
uint32_t serialNumberOf(const QByteArray& receivedData);
// 0x85: count byte n, then bytes 1 to min(n, 4) little-endian; 0 means the bootloader.
uint32_t firmwareVersionOf(const QByteArray& receivedData);
// 0xA0: parameter id (4 bytes), count byte m, then min(m, 4) value bytes little-endian.
struct ParameterValue
{
    uint32_t id = 0;
    uint8_t count = 0;
    uint32_t value = 0;
};
ParameterValue parameterValueOf(const QByteArray& receivedData);

// Payloads of the unit's replies (what a display unit sends; used by the simulated unit).
QByteArray statusReplyPayload(int status);
QByteArray serialNumberReplyPayload(uint32_t serial); // carries the low 24 bits
QByteArray firmwareVersionReplyPayload(uint32_t versionWord);
QByteArray parameterReplyPayload(uint32_t id, uint32_t value);

// One frame cut from the received bytes.
struct Frame
{
    uint8_t type = 0;
    QByteArray data; // everything between the type and the end marker
    bool crcOk = false;
};

// Cuts a byte stream into frames. The frame is taken off the buffer before it is handed
// out, so a reader may be re-entered from the code that handles a frame.
class FrameReader
{
public:
    enum class Step {
        NeedMore, // the buffer holds no complete frame yet (or is empty)
        Frame,    // one frame was taken off the buffer
        Dropped,  // a broken frame was dropped; bytes after it may hold the next frame
    };

    void append(const QByteArray& bytes) { m_buffer.append(bytes); }
    Step next(Frame* frame);
    int buffered() const { return m_buffer.size(); }
    void clear() { m_buffer.clear(); }

private:
    QByteArray m_buffer;
};

} // namespace displaypacket

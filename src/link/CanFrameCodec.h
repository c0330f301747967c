#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>

// The CAN frame sentence ("CN1") that carries one frame between the panel and the devices
// behind the control unit, and the fixed identifiers of the devices' command channel. Pure
// text in, values out: used by the CAN engines and by the simulated bus alike.
namespace CanFrameCodec {

constexpr uint32_t kCommandId = 0x1FFFFEE5;         // commands to devices addressed by type and serial
constexpr uint32_t kReplyId = 0x1FFFFEE6;           // their replies
constexpr uint32_t kAltReplyId = 0x1FFFE5E6;        // replies from older device firmware
constexpr uint32_t kBootloaderVersion = 0xFF00FF00; // version answer of a device in its bootloader
constexpr uint32_t kExtendedMask = 0x1FFFFFFF;
constexpr uint32_t kStandardMask = 0x7FF;
constexpr int kMaxData = 8;

// Command-channel codes (byte 0 of a command and of its reply; byte 1 is 0xFF - code).
enum Command : uint8_t {
    Announce = 0, // discovery broadcast, answered by every device
    Select = 1,
    Finish = 2,
    ReadIdentifier = 3,
    SetIdentifier = 4,
    SetSecondIdentifier = 5,
    SetBitRate = 6,
    LoaderData = 8, // firmware records, spoken only by the loader
    ReadVersion = 9,
    WriteParameter = 11,
};

struct Frame
{
    uint32_t identifier = 0; // as received (masking is the sender's business)
    bool extended = false;
    int length = 0;  // the length field as sent, may exceed the data carried
    QByteArray data; // at most min(length, 8) bytes; missing bytes read as 0

    uint8_t byte(int i) const { return i >= 0 && i < data.size() ? uint8_t(data.at(i)) : 0; }
    uint16_t word16(int i) const { return uint16_t(byte(i) | byte(i + 1) << 8); }
    uint32_t word32(int i) const
    {
        return uint32_t(byte(i)) | uint32_t(byte(i + 1)) << 8 | uint32_t(byte(i + 2)) << 16 |
               uint32_t(byte(i + 3)) << 24;
    }
};

inline uint32_t maskIdentifier(uint32_t identifier, bool extended)
{
    return identifier & (extended ? kExtendedMask : kStandardMask);
}

// The fields of a frame after "CN1,": "%08X" of the masked identifier, ",1,0," (extended) or
// ",0,0,", the length as "%X", ",", then the data bytes as "%02X" without separators.
QString payload(uint32_t identifier, bool extended, const QByteArray& data);

// Reads a received sentence ("CN1,<id>,<ext>,<x>,<len>,<data>[,...]"): false unless it starts
// with "CN1" and has at least six comma-separated fields. The identifier is read as hex; the
// data bytes as hex pairs, at most the length field and at most 8.
bool parseSentence(const QString& sentence, Frame* frame);

// The same for the fields after the sentence name (identifier, ext, x, length, data).
bool parseFields(const QStringList& fields, Frame* frame);

// Little-endian helpers for building payloads.
void appendWord16(QByteArray& data, uint16_t value);
void appendWord32(QByteArray& data, uint32_t value);

} // namespace CanFrameCodec

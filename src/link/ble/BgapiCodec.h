#pragma once

#include "link/ble/BgapiTable.h"

#include <cstdint>
#include <initializer_list>
#include <vector>

// One argument of a command: a number, or a byte block (a six-byte address or an array).
struct BgapiArg
{
    BgapiArg(uint32_t v) : value(v) {}
    BgapiArg(int v) : value(static_cast<uint32_t>(v)) {}
    BgapiArg(const uint8_t* d, int n) : data(d), length(n) {}

    uint32_t value = 0;
    const uint8_t* data = nullptr;
    int length = 0;
};

// Encodes one message of the table with its arguments, one per parameter. The result is
// the header, the fixed payload and then the array's bytes; `fixedPart` receives the size
// of header plus fixed payload, the part the driver writes first. An empty result means the
// arguments do not fit the row (wrong count, a missing address, an array above 255 bytes).
std::vector<uint8_t> bgapiEncode(int row, std::initializer_list<BgapiArg> args, int* fixedPart = nullptr);

// A received message as the parser hands it to its handler. The parser has checked that the
// payload holds every fixed parameter and exactly the array the length prefix announces, so
// handlers may read at the row's fixed offsets.
struct BgapiMessage
{
    int row = -1;
    const uint8_t* payload = nullptr;
    int length = 0;

    uint8_t u8(int offset) const { return payload[offset]; }
    int8_t i8(int offset) const { return static_cast<int8_t>(payload[offset]); }
    uint16_t u16(int offset) const { return static_cast<uint16_t>(payload[offset] | (payload[offset + 1] << 8)); }
    uint32_t u32(int offset) const
    {
        return static_cast<uint32_t>(payload[offset]) | (static_cast<uint32_t>(payload[offset + 1]) << 8) |
               (static_cast<uint32_t>(payload[offset + 2]) << 16) | (static_cast<uint32_t>(payload[offset + 3]) << 24);
    }
    // The trailing array: its bytes start right after the fixed payload.
    const uint8_t* arrayData() const { return payload + bgapiFixedLength(row); }
    int arrayLength() const { return length - bgapiFixedLength(row); }
};

// Cuts the dongle's byte stream into messages. Messages may arrive in pieces over several
// calls and one call may carry several messages. Bytes that cannot start a message of the
// dongle (another technology type, a length that does not fit the message) are skipped one
// at a time until the stream lines up again; a message without a table row is reported and
// its payload skipped; a payload longer than the buffer is skipped whole. Nothing is ever
// written past the buffer, whatever the stream holds.
class BgapiParser
{
public:
    static constexpr int kPayloadBufferSize = 64;
    using Handler = void (*)(const BgapiMessage& message, void* context);

    void reset();
    // The simulated dongle reads the other direction: commands instead of responses and
    // events.
    void setCommandSide(bool commands) { m_commandSide = commands; }
    void input(const uint8_t* data, int length, Handler handler, void* context);

    // Counters for diagnostics and tests.
    int droppedMessages() const { return m_dropped; }
    int skippedBytes() const { return m_skippedBytes; }
    // True between two messages: no byte of a message is held.
    bool betweenMessages() const { return m_headerCount == 0; }

private:
    bool headerComplete();

    uint8_t m_header[4] = {};
    int m_headerCount = 0;
    int m_row = -1;
    int m_expected = 0;
    int m_received = 0;
    bool m_discard = false;
    bool m_resyncing = false;
    bool m_commandSide = false;
    uint8_t m_payload[kPayloadBufferSize] = {};
    int m_dropped = 0;
    int m_skippedBytes = 0;
};

// The words for a BGAPI result code; "Unknown" for codes outside the table.
const char* bgapiErrorText(uint16_t code);

// Developer diagnostics of the BLE layers: a formatted console line, flushed at once.
void bleConsole(const char* format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 1, 2)))
#endif
    ;

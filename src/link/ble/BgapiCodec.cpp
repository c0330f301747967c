/*
 * Translates between table rows and the dongle's binary messages. bgapiEncode builds a command
 * from its row's header template and parameter descriptor. BgapiParser does the reverse for bytes
 * arriving in pieces of any size: it collects a four-byte header, lets headerComplete judge it,
 * gathers the payload and hands the finished message to a handler. Its state persists between
 * calls, so a message may be split anywhere, and after bad bytes it searches for the next
 * plausible header.
 */
#include "link/ble/BgapiCodec.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>

void bleConsole(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::vfprintf(stdout, format, args);
    va_end(args);
    std::fflush(stdout);
}

// An empty result means refusal: unknown row, wrong number of arguments, or an argument that does
// not fit its type.
std::vector<uint8_t> bgapiEncode(int row, std::initializer_list<BgapiArg> args, int* fixedPart)
{
    if (row < 0 || row >= BGAPI_ROW_END || static_cast<int>(args.size()) != bgapiParamCount(row))
        return {};
    const BgapiRow& r = bgapiTable[row];
    std::vector<uint8_t> out(r.header, r.header + 4);
    const uint8_t* arrayData = nullptr;
    int arrayLength = 0;
    uint32_t descriptor = r.params;
    for (const BgapiArg& arg : args) {
        // The descriptor holds one type per four bits, first parameter lowest, so each shift
        // brings up the next one.
        const uint8_t type = descriptor & 0x0F;
        descriptor >>= 4;
        switch (type) {
        case BGAPI_T_UINT8:
        case BGAPI_T_INT8:
            out.push_back(static_cast<uint8_t>(arg.value));
            break;
        case BGAPI_T_UINT16:
        case BGAPI_T_INT16:
            // Multi-byte numbers go out least significant byte first: 0x1234 becomes 34 12.
            out.push_back(static_cast<uint8_t>(arg.value));
            out.push_back(static_cast<uint8_t>(arg.value >> 8));
            break;
        case BGAPI_T_UINT32:
        case BGAPI_T_INT32:
            for (int i = 0; i < 4; ++i)
                out.push_back(static_cast<uint8_t>(arg.value >> (8 * i)));
            break;
        case BGAPI_T_BDADDR:
            if (!arg.data || arg.length != 6)
                return {};
            out.insert(out.end(), arg.data, arg.data + 6);
            break;
        case BGAPI_T_UINT8_ARRAY:
        case BGAPI_T_INT8_ARRAY:
            if (arg.length < 0 || arg.length > 255 || (arg.length > 0 && !arg.data))
                return {};
            out.push_back(static_cast<uint8_t>(arg.length));
            // Only the length is written here; the bytes are appended after the loop, so an array
            // has to be the last parameter.
            arrayData = arg.data;
            arrayLength = arg.length;
            break;
        case BGAPI_T_UINT16_ARRAY:
            if (arg.length < 0 || arg.length > 0x7FF || (arg.length > 0 && !arg.data))
                return {};
            out.push_back(static_cast<uint8_t>(arg.length));
            out.push_back(static_cast<uint8_t>(arg.length >> 8));
            arrayData = arg.data;
            arrayLength = arg.length;
            break;
        default:
            return {};
        }
    }
    if (fixedPart)
        *fixedPart = static_cast<int>(out.size());
    if (arrayLength > 0) {
        // The length field is 11 bits: the low 8 in byte 1, the rest in the low bits of byte 0.
        const int total = bgapiFixedLength(row) + arrayLength;
        if (total > 0x7FF)
            return {};
        // The template's length covers only the fixed part, so it is rewritten: a total of 300,
        // 0x12C, puts 1 in the low bits of byte 0 and 0x2C in byte 1.
        out[0] = static_cast<uint8_t>((out[0] & 0xF8) | ((total >> 8) & 0x07));
        out[1] = static_cast<uint8_t>(total & 0xFF);
        out.insert(out.end(), arrayData, arrayData + arrayLength);
    }
    return out;
}

// Leaves the payload buffer and the running counts of dropped messages and skipped bytes
// untouched.
void BgapiParser::reset()
{
    m_headerCount = 0;
    m_row = -1;
    m_expected = 0;
    m_received = 0;
    m_discard = false;
    m_resyncing = false;
}

// Decides what to do with a complete header. Returns false when the header cannot start a
// message of the dongle; the caller then drops its first byte and tries again.
bool BgapiParser::headerComplete()
{
    const uint8_t* h = m_header;
    if ((h[0] & 0x78) != 0) // technology type other than Bluetooth Low Energy
        return false;
    const bool event = (h[0] & kBgapiEventBit) != 0;
    const int length = ((h[0] & 0x07) << 8) | h[1];
    int row = bgapiDispatchRow(event, h[2], h[3]);
    // A parser on the command side sees no events, and a command's row lies BGAPI_COMMAND_COUNT
    // below that of its response.
    if (m_commandSide)
        row = (event || row < 0) ? -1 : row - BGAPI_COMMAND_COUNT;
    m_received = 0;
    m_expected = length;
    // An unknown message is not a loss of step: its announced length is believed and that many
    // bytes are skipped.
    if (row < 0) {
        bleConsole("ERROR: Message not found:%d:%d\n", h[2], h[3]);
        ++m_dropped;
        m_row = -1;
        m_discard = true;
        return true;
    }
    const int fixed = bgapiFixedLength(row);
    const bool hasArray = bgapiArrayType(row) != 0;
    // Without an array the length must match exactly; with one, a fixed part of 11 allows 11 to
    // 266. Anything else is taken as being out of step.
    if (length < fixed || (!hasArray && length != fixed) || (hasArray && length > fixed + 255))
        return false;
    m_row = row;
    // An oversized message is still counted through to its end, so the next header is found, but
    // not stored.
    m_discard = length > kPayloadBufferSize;
    if (m_discard) {
        bleConsole("ERROR: Message %d:%d of %d bytes does not fit the buffer, dropped\n", h[2], h[3], length);
        ++m_dropped;
    }
    return true;
}

void BgapiParser::input(const uint8_t* data, int length, Handler handler, void* context)
{
    if (!data || length <= 0)
        return;
    int pos = 0;
    while (pos < length) {
        if (m_headerCount < 4) {
            m_header[m_headerCount++] = data[pos++];
            if (m_headerCount < 4)
                continue;
            if (!headerComplete()) {
                if (!m_resyncing)
                    bleConsole("ERROR: Unexpected bytes from the dongle, skipping to the next message\n");
                m_resyncing = true;
                ++m_skippedBytes;
                // Moves the search on by one byte: the last three header bytes stay and the next
                // input byte becomes the fourth.
                std::memmove(m_header, m_header + 1, 3);
                m_headerCount = 3;
                continue;
            }
            m_resyncing = false;
        } else {
            const int take = std::min(length - pos, m_expected - m_received);
            if (!m_discard)
                std::memcpy(m_payload + m_received, data + pos, static_cast<size_t>(take));
            m_received += take;
            pos += take;
        }
        // A message without payload expects 0 bytes and passes here directly after its header.
        if (m_received < m_expected)
            continue;
        // A whole message has arrived.
        const int row = m_row;
        const bool discard = m_discard;
        const int received = m_received;
        // Readies the parser for the next header before the handler runs; the payload survives
        // this and is read below.
        reset();
        if (discard || row < 0)
            continue;
        const int fixed = bgapiFixedLength(row);
        const uint8_t arrayType = bgapiArrayType(row);
        if (arrayType == BGAPI_T_UINT8_ARRAY || arrayType == BGAPI_T_INT8_ARRAY) {
            // The array's own count sits in the last byte of the fixed part: with 3 fixed bytes
            // and 8 received, m_payload[2] must be 5.
            if (m_payload[fixed - 1] != received - fixed) {
                bleConsole("ERROR: Message %d:%d announces %d array bytes but carries %d, dropped\n",
                           bgapiTable[row].header[2], bgapiTable[row].header[3], m_payload[fixed - 1],
                           received - fixed);
                ++m_dropped;
                continue;
            }
        } else if (arrayType == BGAPI_T_UINT16_ARRAY) {
            const int announced = m_payload[fixed - 2] | (m_payload[fixed - 1] << 8);
            if (announced != received - fixed) {
                bleConsole("ERROR: Message %d:%d has a bad array length, dropped\n", bgapiTable[row].header[2],
                           bgapiTable[row].header[3]);
                ++m_dropped;
                continue;
            }
        }
        if (handler) {
            BgapiMessage message;
            message.row = row;
            // Points into the parser's buffer, which the next message overwrites, so a handler
            // must copy what it keeps.
            message.payload = m_payload;
            message.length = received;
            handler(message, context);
        }
    }
}

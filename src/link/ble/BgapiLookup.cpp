/*
 * Answers questions about the message table by row number and finds rows from header bytes.
 * Lengths and parameter types are unpacked from the row on each call, while received messages are
 * located through an index of row ranges per class, built once on first use. That index relies on
 * the table holding commands, then responses, then events; the linear header search does not need
 * the index.
 */
#include "link/ble/BgapiTable.h"

namespace {

struct ClassRange
{
    int first = -1;
    int count = 0;
};

// Responses and events need separate ranges because the same class and id can occur in both.
struct DispatchIndex
{
    ClassRange responses[kBgapiClassCount];
    ClassRange events[kBgapiClassCount];

    DispatchIndex()
    {
        fill(responses, BGAPI_COMMAND_COUNT, BGAPI_RESPONSE_COUNT);
        fill(events, BGAPI_COMMAND_COUNT + BGAPI_RESPONSE_COUNT, BGAPI_EVENT_COUNT);
    }

    static void fill(ClassRange* ranges, int first, int count)
    {
        for (int row = first; row < first + count; ++row) {
            // Header byte 2 is the class and byte 3 the id within it.
            const uint8_t cls = bgapiTable[row].header[2];
            if (cls >= kBgapiClassCount)
                continue;
            ClassRange& range = ranges[cls];
            // The first row seen for a class fixes its start, even if its id is not 0; the count
            // then stays 0 and lookups in that class fail.
            if (range.first < 0)
                range.first = row;
            // Ids run from 0 without gaps within a class; a gap would make the row at
            // first + id the wrong one, so the range stops at the first gap.
            if (bgapiTable[row].header[3] == range.count && row == range.first + range.count)
                ++range.count;
        }
    }
};

// A function-local static is built on the first call, and the language makes that initialisation
// happen once even with several threads.
const DispatchIndex& dispatchIndex()
{
    static const DispatchIndex index;
    return index;
}

} // namespace

int bgapiFixedLength(int row)
{
    if (row < 0 || row >= BGAPI_ROW_COUNT)
        return 0;
    const uint8_t* h = bgapiTable[row].header;
    // The length has 11 bits: the low three bits of byte 0 are its high part. Bytes 0x81, 0x02
    // give 1 * 256 + 2 = 258.
    return ((h[0] & 0x07) << 8) | h[1];
}

int bgapiParamCount(int row)
{
    if (row < 0 || row >= BGAPI_ROW_COUNT)
        return 0;
    int n = 0;
    // No type code is 0, so the first empty nibble ends the list: 0x8442 counts four parameters.
    for (uint32_t d = bgapiTable[row].params; d != 0; d >>= 4)
        ++n;
    return n;
}

uint8_t bgapiArrayType(int row)
{
    const int n = bgapiParamCount(row);
    // Without this exit the shift below would be by a negative amount, which is undefined.
    if (n == 0)
        return 0;
    // For 0x8442, n is 4, the shift is 12 and the last type is 8, a uint8 array.
    const uint8_t last = (bgapiTable[row].params >> (4 * (n - 1))) & 0x0F;
    return (last == BGAPI_T_UINT8_ARRAY || last == BGAPI_T_INT8_ARRAY || last == BGAPI_T_UINT16_ARRAY) ? last : 0;
}

int bgapiDispatchRow(bool event, uint8_t messageClass, uint8_t id)
{
    if (messageClass >= kBgapiClassCount)
        return -1;
    const DispatchIndex& index = dispatchIndex();
    const ClassRange& range = event ? index.events[messageClass] : index.responses[messageClass];
    if (range.first < 0 || id >= range.count)
        return -1;
    return range.first + id;
}

int bgapiFindRow(uint8_t typeByte, uint8_t messageClass, uint8_t id, bool fromEnd)
{
    // Only the event bit is compared, since the low bits of the same byte carry length and differ
    // between messages.
    const uint8_t type = typeByte & kBgapiEventBit;
    for (int i = 0; i < BGAPI_ROW_END; ++i) {
        const int row = fromEnd ? BGAPI_ROW_END - 1 - i : i;
        const uint8_t* h = bgapiTable[row].header;
        if ((h[0] & kBgapiEventBit) == type && h[2] == messageClass && h[3] == id)
            return row;
    }
    return -1;
}

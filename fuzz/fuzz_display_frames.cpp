// libFuzzer target: the display unit's byte stream through the frame reader, and every frame
// through the reply readers.
#include "external/DisplayPacketCodec.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace displaypacket;
    FrameReader reader;
    // The first byte picks the read size, so frames arrive split in every way.
    const size_t chunk = size > 0 ? (data[0] % 32) + 1 : 1;
    for (size_t pos = 1; pos < size; pos += chunk) {
        const size_t n = pos + chunk <= size ? chunk : size - pos;
        reader.append(QByteArray(reinterpret_cast<const char*>(data + pos), static_cast<int>(n)));
        for (;;) {
            const int before = reader.buffered();
            Frame frame;
            const FrameReader::Step step = reader.next(&frame);
            if (step == FrameReader::Step::NeedMore)
                break;
            // Every step that hands something out takes bytes off, or the reader would spin.
            if (reader.buffered() >= before)
                __builtin_trap();
            if (step != FrameReader::Step::Frame)
                continue;
            if (frame.data.size() > before)
                __builtin_trap();
            payloadOf(frame.data);
            crcMatches(frame.type, frame.data);
            statusIsSuccess(frame.data);
            serialNumberOf(frame.data);
            firmwareVersionOf(frame.data);
            parameterValueOf(frame.data);
            readLe(frame.data, frame.data.size() - 2);
        }
    }
    return 0;
}

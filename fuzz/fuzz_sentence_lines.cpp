// libFuzzer target: the control unit's byte stream through the line reader, as the transport
// reads it (pieces of any size into its 1024-byte buffer), and every line through the check.
#include "link/SentenceCodec.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    constexpr int kCapacity = 1024;
    static char buffer[kCapacity + 1];
    int length = 0;
    buffer[0] = 0;
    // The first byte picks the read size, so lines arrive split in every way.
    const size_t chunk = size > 0 ? (data[0] % 64) + 1 : 1;
    for (size_t pos = 1; pos < size;) {
        const size_t room = static_cast<size_t>(kCapacity - length);
        if (room == 0) // the reader must drop a full buffer without a line end
            __builtin_trap();
        size_t n = size - pos < chunk ? size - pos : chunk;
        n = n < room ? n : room;
        std::memcpy(buffer + length, data + pos, n);
        length += static_cast<int>(n);
        buffer[length] = 0;
        pos += n;
        const QVector<SentenceCodec::Line> lines = SentenceCodec::takeLines(buffer, length, kCapacity);
        if (length < 0 || length > kCapacity || buffer[length] != 0)
            __builtin_trap();
        for (const SentenceCodec::Line& line : lines) {
            if (line.text.contains('\r') || line.text.contains('\n'))
                __builtin_trap();
            QString sentence;
            if (SentenceCodec::checkLine(line.text, &sentence) != line.valid)
                __builtin_trap();
            if (!line.valid)
                continue;
            if (sentence != line.sentence)
                __builtin_trap();
            // A valid line is the framing of its own sentence (the check takes either case).
            const QByteArray framed = SentenceCodec::frameText(sentence);
            if (framed.chopped(1).toUpper() != line.text.toUpper())
                __builtin_trap();
        }
    }
    return 0;
}

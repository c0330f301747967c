// libFuzzer target: the fields of a received sentence through the number readers, the
// firmware version readers and the CAN frame sentence reader.
#include "link/CanFrameCodec.h"
#include "link/FirmwareVersion.h"
#include "link/bind/FieldNumbers.h"

#include <QStringList>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString sentence = QString::fromLatin1(reinterpret_cast<const char*>(data), static_cast<int>(size));
    const QStringList fields = sentence.split(QLatin1Char(','));
    for (const QString& field : fields) {
        for (int base : {10, 16}) {
            uint32_t value = 0;
            if (parseUnsignedField(field, base, value)) {
                // What is read back from its own text must be the same number.
                uint32_t again = 0;
                if (!parseUnsignedField(QString::number(value, base), base, again) || again != value)
                    __builtin_trap();
            }
        }
        int32_t signedValue = 0;
        if (parseSignedHexField(field, signedValue)) {
            const QString text = signedValue < 0 ? QLatin1Char('-') + QString::number(-int64_t(signedValue), 16)
                                                 : QString::number(signedValue, 16);
            int32_t again = 0;
            if (!parseSignedHexField(text, again) || again != signedValue)
                __builtin_trap();
        }
        int64_t wide = 0;
        parseTwosComplementHexField(field, wide);
        versionToNumber(field);
        versionTestNumber(field);
    }
    isVersionUnsupported(fields.value(0), fields.value(1), fields.value(2));

    CanFrameCodec::Frame frame;
    if (CanFrameCodec::parseSentence(sentence, &frame)) {
        if (frame.data.size() > CanFrameCodec::kMaxData || frame.data.size() > qMax(frame.length, 0))
            __builtin_trap();
        frame.word32(frame.length);
        frame.word16(-1);
    }
    return 0;
}

// libFuzzer target: a control-unit firmware file as read from disk.
#include "update/ControlUnitFirmwareFile.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray text(reinterpret_cast<const char*>(data), static_cast<int>(size));
    const ControlUnitFirmwareFile file = ControlUnitFirmwareFile::parse(text);
    // A loaded image is made of whole records and never larger than the file's bytes.
    if (file.ok()) {
        if (file.image.size() > text.size() / 2)
            __builtin_trap();
        int at = 0;
        while (at < file.image.size())
            at += 2 + (static_cast<uint8_t>(file.image.at(at)) << 8) +
                  (at + 1 < file.image.size() ? static_cast<uint8_t>(file.image.at(at + 1)) : 0);
        if (at != file.image.size())
            __builtin_trap();
    } else if (!file.image.isEmpty() || !file.version.isEmpty()) {
        __builtin_trap();
    }
    file.loadMessage(QStringLiteral("BMS1"));
    return 0;
}

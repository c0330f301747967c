// libFuzzer target: a control-unit firmware file as read from disk, in pieces of varying size
// (see Pieces.h). Read in pieces it must come out exactly as read whole.
#include "Pieces.h"
#include "update/ControlUnitFirmwareFile.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Pieces pieces(data, size);
    ControlUnitFirmwareFile::Reader reader;
    const char* piece = nullptr;
    size_t length = 0;
    while (pieces.next(&piece, &length)) {
        if (!reader.feed(piece, qint64(length)))
            break;
    }
    const ControlUnitFirmwareFile file = reader.finish();

    const QByteArray text(pieces.text(), static_cast<int>(pieces.size()));
    const ControlUnitFirmwareFile whole = ControlUnitFirmwareFile::parse(text);
    if (file.error != whole.error || file.deviceIdRead != whole.deviceIdRead || file.deviceId != whole.deviceId ||
        file.version != whole.version || file.serial != whole.serial || file.image != whole.image)
        __builtin_trap();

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

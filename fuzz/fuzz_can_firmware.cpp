// libFuzzer target: a CAN device firmware file as read from disk, in pieces of varying size
// (see Pieces.h). Read in pieces it must come out exactly as read whole.
#include "Pieces.h"
#include "link/CanFirmwareImage.h"
#include "update/CanFirmwareFile.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Pieces pieces(data, size);
    CanFirmwareFile::Reader reader;
    const char* piece = nullptr;
    size_t length = 0;
    while (pieces.next(&piece, &length)) {
        if (!reader.feed(piece, qint64(length)))
            break;
    }
    const CanFirmwareFile file = reader.finish();

    const CanFirmwareFile whole = CanFirmwareFile::parse(QByteArray(pieces.text(), static_cast<int>(pieces.size())));
    if (file.error != whole.error || file.data != whole.data || file.badLines != whole.badLines ||
        file.recordError != whole.recordError || file.deviceType != whole.deviceType || file.version != whole.version)
        __builtin_trap();

    // Whatever loads must be something the transfer can split into records to send.
    if (file.ok()) {
        QList<CanFirmwareRecord> records;
        if (!CanFirmwareImage::parse(file.data, &records, nullptr) || records.isEmpty())
            __builtin_trap();
    } else if (!file.data.isEmpty()) {
        __builtin_trap();
    }
    file.messages();
    return 0;
}

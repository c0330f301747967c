// libFuzzer target: a CAN device firmware file as read from disk.
#include "link/CanFirmwareImage.h"
#include "update/CanFirmwareFile.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<int>(size));
    const CanFirmwareFile file = CanFirmwareFile::parse(bytes);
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

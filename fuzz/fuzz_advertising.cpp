// libFuzzer target: advertising data as the radio delivers it.
#include "link/ble/BleScanResults.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 255) // a scan response carries at most 255 bytes of advertising data
        return 0;
    BleAdvertisingData ad;
    bleParseAdvertisingData(data, static_cast<int>(size), ad);
    // The name must stay terminated within its field.
    if (std::memchr(ad.name, 0, sizeof ad.name) == nullptr)
        __builtin_trap();
    return 0;
}

// libFuzzer target: the maker's support page as the web check downloads it.
#include "app/FirmwareWebCheck.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray page(reinterpret_cast<const char*>(data), static_cast<int>(size));
    const QString version = FirmwareWebCheck::announcedVersion(page);
    // The version is cut at the first double quote.
    if (version.contains(QLatin1Char('"')))
        __builtin_trap();
    return 0;
}

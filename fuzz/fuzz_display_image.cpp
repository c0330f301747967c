// libFuzzer target: a display-unit firmware image as read from disk, with the program's
// default header key; and the header text itself, as the decryption hands it on.
#include "external/DisplayImage.h"
#include "external/DisplaySettings.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const displaysettings::ImageKeys keys = displaysettings::readImageKeys();
    const QByteArray& key = keys.key;
    const QByteArray& iv = keys.iv;
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<int>(size));
    const displayimage::HeaderInfo fromImage = displayimage::readHeader(bytes, key, iv);
    if (fromImage.valid && (fromImage.version.isEmpty() || fromImage.releaseDate.isEmpty()))
        __builtin_trap();
    const displayimage::HeaderInfo fromText = displayimage::parseHeaderText(QString::fromLatin1(bytes));
    if (fromText.valid && (fromText.version.isEmpty() || fromText.releaseDate.isEmpty()))
        __builtin_trap();
    const QByteArray body = displayimage::bootloaderBody(bytes);
    if (body.size() % 16 != 0)
        __builtin_trap();
    return 0;
}

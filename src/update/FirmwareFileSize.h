#pragma once

#include <QtGlobal>

// Firmware files of either kind are read whole into memory; anything larger than this is
// refused before a byte is read. Real images are a small fraction of it.
constexpr qint64 kFirmwareFileMaxSize = 16 * 1024 * 1024;

// True when a firmware file of this many bytes may be read.
inline bool firmwareFileSizeAccepted(qint64 size)
{
    return size >= 0 && size <= kFirmwareFileMaxSize;
}

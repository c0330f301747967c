#pragma once

#include "widgets/RegularFile.h"

#include <QByteArray>
#include <QFile>

#include <new>

enum class FirmwareFileRead { Done, ReadFailed, TooLarge };

// Feeds an opened file to a reader (feed(const char*, qint64) → false once it needs no more)
// piece by piece, so the file's text is never held whole.
template <class Reader> FirmwareFileRead readFirmwareFile(QFile* file, Reader* reader)
{
    QByteArray piece(64 * 1024, Qt::Uninitialized);
    try {
        for (;;) {
            const qint64 n = file->read(piece.data(), piece.size());
            if (n < 0)
                return FirmwareFileRead::ReadFailed;
            if (n == 0 || !reader->feed(piece.constData(), n))
                return FirmwareFileRead::Done;
        }
    } catch (const std::bad_alloc&) {
        // A file within the bound can still be more than this machine has memory for.
        return FirmwareFileRead::TooLarge;
    }
}

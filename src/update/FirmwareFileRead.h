#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <new>

// Opens a firmware file the user chose, for reading. Only a regular file is opened: a FIFO
// would hold the window in open() until some writer comes, and a device such as /dev/zero
// never ends. False when the file is not a regular file or cannot be opened.
bool openRegularFile(const QString& path, QFile* file);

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

#pragma once

#include "update/FirmwareFileSize.h"

#include <QByteArray>
#include <QString>
#include <optional>

// A control-unit firmware file: hex text (pairs of digits, no separators) of records, each a
// 2-byte big-endian length and that many data bytes. Record 1 names the device family,
// record 2 the version, record 3 the target serial number (any length but 4 means any
// unit), records 4 and later form the image.
struct ControlUnitFirmwareFile
{
    enum class Error {
        None,
        BadDigits,        // a character that is not a hex digit, or a pair cut in half
        EndsInsideRecord, // the last record is shorter than its length says
        MissingRecords,   // the file ends before record 3 is complete (an empty file too)
        TooLarge,         // the image would not fit in memory
    };

    Error error = Error::None;
    bool deviceIdRead = false;     // record 1 was complete, even when a later part is damaged
    QString deviceId;              // record 1 up to its first zero byte
    QString version;               // record 2 up to its first zero byte
    std::optional<quint32> serial; // record 3 when it holds exactly 4 bytes
    QByteArray image;              // records 4 and later, each still led by its 2-byte length

    bool ok() const { return error == Error::None; }
    // The serial number as the page shows it: decimal, or "Any".
    QString serialText() const;

    // Reads the file's bytes. The result holds either the values or an error.
    static ControlUnitFirmwareFile parse(const QByteArray& text);

    // Reads a file in pieces as they come from disk, so only the image is held, never the
    // text (twice its size).
    class Reader;

    // The message a load shows for this file on a unit of the given family, or an empty
    // text when the file fits. A file meant for another family is named as such even when
    // damaged further on, since that is what its owner needs to know first.
    QString loadMessage(const QString& family) const;
};

class ControlUnitFirmwareFile::Reader
{
public:
    explicit Reader(qint64 maxImageBytes = kFirmwareHeldMaxBytes);

    // Takes the next piece of the file. False once the file is known to be bad: the rest
    // need not be read.
    bool feed(const char* text, qint64 size);
    // The result, once the whole file has been fed.
    ControlUnitFirmwareFile finish();

private:
    bool fail(Error error);
    void takeByte(int value);

    ControlUnitFirmwareFile m_file;
    qint64 m_maxImageBytes;
    int m_pendingDigit = -1; // the first digit of a pair cut between two pieces
    QByteArray m_record;
    qint64 m_position = 0;    // bytes decoded so far
    qint64 m_recordStart = 0; // byte position of the next record's length
    int m_recordCount = 0;    // records whose length has been read
    quint32 m_length = 0;
};

#pragma once

#include "update/FirmwareFileSize.h"

#include <QByteArray>
#include <QList>
#include <QString>

// A CAN device firmware file: a header line holding "$", the device type code and the
// firmware version (both hex, "$0009$0015"), then one Intel-HEX record per line. Lines end
// with CR LF or a bare LF.
struct CanFirmwareFile
{
    enum class Error {
        None,
        WrongHeader, // no "$" in the first line, shorter than 14 characters or longer than a record
        BadLines,    // record lines without ":" or too short; their numbers in badLines
        NoRecords,   // a header and nothing to send (an end record alone included)
        BadRecords,  // the records do not decode (hex, length, checksum, a line too long); see recordError
        TooLarge,    // the records, or one line, would not fit in memory
    };

    Error error = Error::None;
    quint16 deviceType = 0; // from the header (valid unless WrongHeader)
    quint32 version = 0;    // from the header (valid unless WrongHeader)
    QByteArray data;        // the record lines joined without line ends; empty on any error
    QList<int> badLines;    // 1-based line numbers of the refused record lines
    QString recordError;    // names the first damaged record by its line

    bool ok() const { return error == Error::None; }

    static CanFirmwareFile parse(const QByteArray& bytes);

    // Reads a file in pieces as they come from disk, a line at a time, so the file is never
    // held whole.
    class Reader;

    // The messages a load shows, in order (one per refused line); empty when the file fits.
    QStringList messages() const;
};

class CanFirmwareFile::Reader
{
public:
    explicit Reader(qint64 maxDataBytes = kFirmwareHeldMaxBytes);

    // Takes the next piece of the file. False once the result is settled (a wrong header, a
    // file too large): the rest need not be read.
    bool feed(const char* bytes, qint64 size);
    // The result, once the whole file has been fed.
    CanFirmwareFile finish();

private:
    bool takeLine(const QByteArray& line);
    void refuseLongLine();

    CanFirmwareFile m_file;
    qint64 m_maxDataBytes;
    QByteArray m_line; // the line read so far, up to its line end
    bool m_headerRead = false;
    bool m_done = false;
    int m_number = 1; // the line's number in the file
};

#pragma once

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
        WrongHeader, // no "$" in the first line, or shorter than 14 characters
        BadLines,    // record lines without ":" or too short; their numbers in badLines
        NoRecords,   // a header and nothing to send (an end record alone included)
        BadRecords,  // the records do not decode (hex, length or checksum); see recordError
    };

    Error error = Error::None;
    quint16 deviceType = 0; // from the header (valid unless WrongHeader)
    quint32 version = 0;    // from the header (valid unless WrongHeader)
    QByteArray data;        // the record lines joined without line ends; empty on any error
    QList<int> badLines;    // 1-based line numbers of the refused record lines
    QString recordError;    // names the first damaged record by its line

    bool ok() const { return error == Error::None; }

    static CanFirmwareFile parse(const QByteArray& bytes);

    // The messages a load shows, in order (one per refused line); empty when the file fits.
    QStringList messages() const;
};

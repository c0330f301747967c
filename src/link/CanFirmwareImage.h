#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// One Intel-HEX record of a CAN device's firmware image, as bytes.
struct CanFirmwareRecord
{
    int textOffset = 0; // where the record's text starts in the image (just after its ":")
    int textLength = 0; // length of the record's text
    QByteArray bytes;   // count, address, type, data and checksum
};

// The CAN firmware image: Intel-HEX records, each starting with ":", joined without line
// ends. The whole image is checked before a device is touched, so a damaged file never
// leaves a device erased with half a firmware.
class CanFirmwareImage
{
public:
    // The records to send, in order. A final end-of-file record is left out (the device
    // needs none); a final record of any other kind is kept. False with a message when a
    // record holds a non-hex pair, is cut short, or fails its checksum.
    static bool parse(const QByteArray& image, QList<CanFirmwareRecord>* records, QString* error);

    // Ordinary devices: a byte counting the bytes that follow, the record, and a checksum
    // byte that makes all bytes add up to 0 modulo 256.
    static QByteArray frameOrdinary(const CanFirmwareRecord& record);
    // Devices with sized records (type 13): a 2-byte little-endian count, then the record.
    static QByteArray frameSized(const CanFirmwareRecord& record);
};

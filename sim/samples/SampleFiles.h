#pragma once

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>

#include <cstdint>

// Writers of the three kinds of firmware file the panel loads, so that every update road can
// be tried against the simulators without a real firmware at hand. They are written from the
// file layouts alone and share no code with the panel's readers: a file that the panel
// accepts from here is a second opinion on both.
namespace samplefiles {

// Control-unit firmware file: hex digit pairs without separators, forming records of a
// 2-byte big-endian length and that many bytes. Record 1 is the hardware family, record 2 the
// firmware version, record 3 the target serial number (4 bytes big-endian, or no bytes for
// any unit), then the image records. Empty when a record is longer than 65535 bytes.
struct ControlUnitFirmware
{
    QByteArray family = "BMS2";
    QByteArray version;
    bool anySerial = true;
    uint32_t serial = 0;
    QList<QByteArray> records;
};
QByteArray controlUnitFirmware(const ControlUnitFirmware& file);

// CAN-device firmware file: a header line "$TTTT$VVVVVVVV" (device type, firmware version,
// hexadecimal), then Intel-HEX records, every line ended by CR LF. The code is laid out from
// the address given on: an extended linear address record for its upper 16 bits, data
// records of at most 16 bytes (a new extended address where the code crosses 64 KiB), and
// the end-of-file record.
struct CanDeviceFirmware
{
    uint16_t deviceType = 0;
    uint32_t version = 0; // tens are the major number: 21 is "2.1"
    uint32_t address = 0x08000000;
    QByteArray code;
};
QByteArray canDeviceFirmware(const CanDeviceFirmware& file);

// Display-unit image: a 32-byte header encrypted with AES-128-CBC (no padding), then the body
// as the bootloader stores it. The header text holds the version as three two-digit decimal
// pairs, four unused characters, the release year, month and day in hexadecimal, and zero
// bytes up to 32. Key and vector are 16 bytes each. An empty result when the version or date
// cannot be written that way, or the key or vector has the wrong size.
struct DisplayImage
{
    int major = 0, minor = 0, patch = 0; // 0..99 each
    QDate released;                      // year 2000 on
    QByteArray body;
    QByteArray key;
    QByteArray iv;
};
QByteArray displayImage(const DisplayImage& image);

// The header key and vector the panel uses until they are changed in its settings.
constexpr char kDefaultDisplayKey[] = "b05d7f3a1c9e8264";
constexpr char kDefaultDisplayIv[] = "3e9b1f0c8d2a5e47";

// Bytes that look like firmware and are the same on every run, so two files made with the same
// options are identical and what a simulator received can be compared with them.
QByteArray filler(int size, uint32_t seed);

} // namespace samplefiles

/*
 * Builds the firmware files as byte arrays in memory; nothing here touches the disk. The writers
 * share small helpers for length prefixes, Intel-HEX lines and fixed-width numbers. The
 * control-unit and display writers answer input they cannot lay out with an empty array, which
 * callers must test for before saving; the CAN writer returns at least its header and end line. No
 * state is kept between calls, so their order is free.
 */
#include "SampleFiles.h"

#include <openssl/evp.h>

#include <algorithm>
#include <memory>

namespace samplefiles {

namespace {

// Only the low 16 bits of the size are written, so the caller has to refuse data above 65535 bytes
// first. Empty data still gives two zero length bytes.
QByteArray lengthPrefixed(const QByteArray& data)
{
    QByteArray record;
    record.append(char((data.size() >> 8) & 0xFF));
    record.append(char(data.size() & 0xFF));
    return record + data;
}

// One Intel-HEX line: count, 16-bit address, type, data, and the checksum that makes all of
// them add up to 0 modulo 256.
QByteArray hexLine(uint16_t address, uint8_t type, const QByteArray& data)
{
    QByteArray bytes;
    bytes.append(char(data.size()));
    bytes.append(char(address >> 8));
    bytes.append(char(address & 0xFF));
    bytes.append(char(type));
    bytes.append(data);
    uint8_t sum = 0;
    for (char c : bytes)
        sum = uint8_t(sum + uint8_t(c));
    // The end-of-file record 00 00 00 01 sums to 1, so FF is added and the line reads :00000001FF.
    // A sum of 0 gives 0x100, which the cast turns back into 0.
    bytes.append(char(uint8_t(0x100 - sum)));
    return ':' + bytes.toHex().toUpper() + "\r\n";
}

QByteArray twoDigits(int value)
{
    return QByteArray::number(value).rightJustified(2, '0');
}

// Pads with zeros but does not cut: a value with more digits than the width keeps them all and
// shifts the fields after it.
QByteArray hexDigits(uint value, int width)
{
    return QByteArray::number(value, 16).toUpper().rightJustified(width, '0');
}

} // namespace

QByteArray controlUnitFirmware(const ControlUnitFirmware& file)
{
    QByteArray serial;
    // For any unit the serial record keeps its place with length 0, so the image records still
    // start at the fourth position.
    if (!file.anySerial) {
        for (int shift = 24; shift >= 0; shift -= 8)
            serial.append(char((file.serial >> shift) & 0xFF));
    }
    QList<QByteArray> records = {file.family, file.version, serial};
    records += file.records;
    QByteArray bytes;
    for (const QByteArray& record : records) {
        // A longer record has no length to write: refuse rather than cut it.
        if (record.size() > 0xFFFF)
            return QByteArray();
        bytes += lengthPrefixed(record);
    }
    return bytes.toHex().toUpper();
}

QByteArray canDeviceFirmware(const CanDeviceFirmware& file)
{
    QByteArray text = '$' + hexDigits(file.deviceType, 4) + '$' + hexDigits(file.version, 8) + "\r\n";
    constexpr int kPerLine = 16;
    // No upper half equals -1, so the first pass writes an address record even for address 0;
    // 0x08000000 gives :020000040800F2.
    int upper = -1;
    for (int offset = 0; offset < file.code.size();) {
        const uint32_t address = file.address + uint32_t(offset);
        if (int(address >> 16) != upper) {
            upper = int(address >> 16);
            text += hexLine(0, 0x04, QByteArray(1, char(upper >> 8)) + char(upper & 0xFF));
        }
        // A line never runs past the next 64 KiB boundary, where a new upper address is due.
        const int room = int(0x10000 - (address & 0xFFFF));
        // At address 0x0800FFF8 the room is 8, so this line takes 8 bytes and the next pass starts
        // with a new upper half, 0x0801.
        const int n = std::min({kPerLine, room, int(file.code.size()) - offset});
        text += hexLine(uint16_t(address & 0xFFFF), 0x00, file.code.mid(offset, n));
        offset += n;
    }
    return text + hexLine(0, 0x01, QByteArray());
}

QByteArray displayImage(const DisplayImage& image)
{
    const int parts[] = {image.major, image.minor, image.patch};
    QByteArray header;
    for (int part : parts) {
        if (part < 0 || part > 99)
            return QByteArray();
        header += twoDigits(part);
    }
    if (!image.released.isValid() || image.released.year() < 2000 || image.released.year() > 0xFFFF)
        return QByteArray();
    header += "0000";
    header +=
        hexDigits(image.released.year(), 4) + hexDigits(image.released.month(), 2) + hexDigits(image.released.day(), 2);
    // Version 1.5.0 of 2026-11-20 gives 010500, 0000, 07EA, 0B and 14: 18 characters, then 14 zero
    // bytes. The 32 bytes are two whole AES blocks, as encryption without padding requires.
    header = header.leftJustified(32, '\0');
    if (image.key.size() != 16 || image.iv.size() != 16)
        return QByteArray();

    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    // With padding off the ciphertext is as long as the header, and the update call already
    // delivers both blocks, so no final call is needed.
    QByteArray cipher(header.size(), '\0');
    int written = 0;
    if (!ctx ||
        EVP_EncryptInit_ex(ctx.get(), EVP_aes_128_cbc(), nullptr,
                           reinterpret_cast<const unsigned char*>(image.key.constData()),
                           reinterpret_cast<const unsigned char*>(image.iv.constData())) != 1 ||
        EVP_CIPHER_CTX_set_padding(ctx.get(), 0) != 1 ||
        EVP_EncryptUpdate(ctx.get(), reinterpret_cast<unsigned char*>(cipher.data()), &written,
                          reinterpret_cast<const unsigned char*>(header.constData()), header.size()) != 1 ||
        written != header.size())
        return QByteArray();
    return cipher + image.body;
}

QByteArray filler(int size, uint32_t seed)
{
    // A small linear congruential generator: no library state, the same bytes everywhere.
    QByteArray bytes(size, Qt::Uninitialized);
    uint32_t state = seed * 2654435761u + 1;
    for (int i = 0; i < size; ++i) {
        state = state * 1664525u + 1013904223u;
        // The top byte is taken because the low bits of such a generator repeat after very few
        // steps.
        bytes[i] = char(state >> 24);
    }
    return bytes;
}

} // namespace samplefiles

/*
 * Turns a firmware image held as colon-prefixed hex text into checked binary records, and wraps
 * single records with a length for transfer. Parsing is all or nothing: the first bad record
 * empties the list. The framing methods check nothing themselves and rely on the records being
 * well formed.
 */
#include "link/CanFirmwareImage.h"

#include "link/HexDigit.h"

namespace {

constexpr uint8_t kEndOfFileType = 0x01;
constexpr int kRecordOverhead = 5; // count, 2 address bytes, type, checksum

} // namespace

// The list must not be null; the error pointer may be, and its text is left untouched on success.
bool CanFirmwareImage::parse(const QByteArray& image, QList<CanFirmwareRecord>* records, QString* error)
{
    records->clear();
    auto refuse = [&](int number, const QString& why) {
        if (error)
            *error = QStringLiteral("record %1: %2").arg(number + 1).arg(why);
        records->clear();
        return false;
    };
    if (!image.startsWith(':')) {
        if (error)
            *error = QStringLiteral("the image does not start with a \":\" record");
        return false;
    }
    int start = 1;
    // Equality is let in so that a colon with nothing after it is refused as truncated instead of
    // being ignored.
    for (int number = 0; start <= image.size(); ++number) {
        int end = image.indexOf(':', start);
        if (end < 0)
            end = image.size();
        int length = end - start;
        // Tolerate line ends left between records.
        while (length > 0 && (image.at(start + length - 1) == '\r' || image.at(start + length - 1) == '\n' ||
                              image.at(start + length - 1) == ' '))
            --length;
        CanFirmwareRecord record;
        record.textOffset = start;
        record.textLength = length;
        if (length % 2 != 0)
            return refuse(number, QStringLiteral("odd number of hex digits"));
        for (int i = 0; i < length; i += 2) {
            const int high = hexDigitValue(image.at(start + i));
            const int low = hexDigitValue(image.at(start + i + 1));
            if (high < 0 || low < 0)
                return refuse(
                    number,
                    QStringLiteral("\"%1\" is not a hex pair").arg(QString::fromLatin1(image.mid(start + i, 2))));
            record.bytes.append(static_cast<char>(high * 16 + low));
        }
        // The first byte counts data bytes only: 0x10 calls for 16 + 5 = 21 bytes in total.
        if (record.bytes.size() < kRecordOverhead ||
            record.bytes.size() != static_cast<uint8_t>(record.bytes.at(0)) + kRecordOverhead)
            return refuse(number, QStringLiteral("record is truncated"));
        uint8_t sum = 0;
        for (char b : record.bytes)
            sum = static_cast<uint8_t>(sum + static_cast<uint8_t>(b));
        if (sum != 0)
            return refuse(number, QStringLiteral("checksum does not match"));
        // Only a closing end-of-file record is left out; one met earlier stays in the list.
        const bool last = end >= image.size();
        if (!(last && static_cast<uint8_t>(record.bytes.at(3)) == kEndOfFileType))
            records->append(record);
        start = end + 1;
    }
    return true;
}

QByteArray CanFirmwareImage::frameOrdinary(const CanFirmwareRecord& record)
{
    QByteArray framed;
    // Counts the record plus the checksum appended below: 42 hex digits are 21 bytes, giving 22.
    framed.append(static_cast<char>((record.textLength + 2) / 2));
    framed += record.bytes;
    uint8_t sum = 0;
    for (char b : framed)
        sum = static_cast<uint8_t>(sum + static_cast<uint8_t>(b));
    // The cast turns 0x100 into 0 when the sum is already zero.
    framed.append(static_cast<char>(static_cast<uint8_t>(0x100 - sum)));
    return framed;
}

QByteArray CanFirmwareImage::frameSized(const CanFirmwareRecord& record)
{
    QByteArray framed;
    // Low byte first: 260 bytes become 0x04, 0x01.
    framed.append(static_cast<char>(record.bytes.size() & 0xFF));
    framed.append(static_cast<char>((record.bytes.size() >> 8) & 0xFF));
    framed += record.bytes;
    return framed;
}

/*
 * Decodes the hex text of a control-unit firmware file byte by byte, without holding the text
 * itself. feed pairs up digits and passes each byte to takeByte, which tracks record boundaries by
 * position and routes the byte to a header field or the image. finish then checks that the data
 * stopped exactly at a record's end. The first error sticks: later feeds return false at once.
 */
#include "update/ControlUnitFirmwareFile.h"

#include "link/HexDigit.h"

#include <QCoreApplication>

namespace {

QString textUpToZero(const QByteArray& record)
{
    const int zero = record.indexOf('\0');
    return QString::fromLatin1(zero < 0 ? record : record.left(zero));
}

} // namespace

QString ControlUnitFirmwareFile::serialText() const
{
    return serial ? QString::number(*serial) : QCoreApplication::translate("UpdatePage", "Any");
}

ControlUnitFirmwareFile ControlUnitFirmwareFile::parse(const QByteArray& text)
{
    Reader reader;
    reader.feed(text.constData(), text.size());
    return reader.finish();
}

ControlUnitFirmwareFile::Reader::Reader(qint64 maxImageBytes) : m_maxImageBytes(maxImageBytes) {}

bool ControlUnitFirmwareFile::Reader::fail(Error error)
{
    // Keeps the first error and drops the partial values. The device id stays, because loadMessage
    // needs it to report a wrong family even for a damaged file.
    if (m_file.error == Error::None) {
        m_file.error = error;
        m_file.version.clear();
        m_file.serial.reset();
        m_file.image.clear();
        m_record.clear();
    }
    return false;
}

bool ControlUnitFirmwareFile::Reader::feed(const char* text, qint64 size)
{
    if (m_file.error != Error::None)
        return false;
    // Every character must be a hex digit and they must pair up: a lone digit would
    // otherwise shift every byte after it.
    for (qint64 i = 0; i < size; ++i) {
        const int digit = hexDigitValue(text[i]);
        if (digit < 0)
            return fail(Error::BadDigits);
        // -1 means no digit is waiting. The member outlives the call, so a pair split between two
        // pieces still joins: "4" then "1" gives 0x41.
        if (m_pendingDigit < 0) {
            m_pendingDigit = digit;
            continue;
        }
        takeByte(m_pendingDigit * 16 + digit);
        m_pendingDigit = -1;
        if (m_file.image.size() > m_maxImageBytes)
            return fail(Error::TooLarge);
    }
    return true;
}

void ControlUnitFirmwareFile::Reader::takeByte(int value)
{
    const char b = static_cast<char>(value);
    const qint64 p = m_position++;
    if (p == m_recordStart) {
        // High length byte. m_recordCount still counts the earlier records here, so 3 or more
        // means this is record 4 or later, whose length bytes belong to the image.
        m_length = static_cast<quint32>(value) << 8;
        if (m_recordCount >= 3)
            m_file.image.append(b);
    } else if (p == m_recordStart + 1) {
        m_length += static_cast<quint32>(value);
        // Jumps to the next record's length. With a record at 0 and length 5, the data takes bytes
        // 2 to 6 and the next record starts at 7.
        m_recordStart += m_length + 2;
        if (m_recordCount >= 3)
            m_file.image.append(b);
        ++m_recordCount;
    } else if (m_recordCount <= 3) {
        m_record.append(b);
    } else {
        m_file.image.append(b);
    }

    // Tested apart from the chain above, so that a record of length 0 is completed by its own
    // second length byte, where no data byte follows to do it.
    if (p == m_recordStart - 1) {
        if (m_recordCount == 1) {
            m_file.deviceId = textUpToZero(m_record);
            m_file.deviceIdRead = true;
        } else if (m_recordCount == 2) {
            m_file.version = textUpToZero(m_record);
        } else if (m_recordCount == 3 && m_record.size() == 4) {
            // The uchar cast keeps bytes from 0x80 up from being sign-extended into the higher
            // bits. Bytes 00 01 E2 40 give serial 123456.
            const auto u = [this](int i) { return static_cast<quint32>(static_cast<uchar>(m_record.at(i))); };
            m_file.serial = (u(0) << 24) | (u(1) << 16) | (u(2) << 8) | u(3);
        }
        m_record.clear();
    }
}

ControlUnitFirmwareFile ControlUnitFirmwareFile::Reader::finish()
{
    if (m_file.error == Error::None) {
        // Position and record start agree only at a record's end. An empty file has both at 0 and
        // so falls through to MissingRecords.
        if (m_pendingDigit >= 0)
            fail(Error::BadDigits);
        else if (m_position != m_recordStart)
            fail(Error::EndsInsideRecord);
        else if (m_recordCount < 3)
            fail(Error::MissingRecords);
    }
    return m_file;
}

QString ControlUnitFirmwareFile::loadMessage(const QString& family) const
{
    if (deviceIdRead && deviceId != family)
        return QCoreApplication::translate("UpdatePage", "The firmware is for different device!");
    switch (error) {
    case Error::None:
        return QString();
    case Error::BadDigits:
        return QCoreApplication::translate("UpdatePage", "Bad file format!");
    case Error::TooLarge:
        return QCoreApplication::translate("UpdatePage", "The file is too large for a firmware file!");
    case Error::EndsInsideRecord:
    case Error::MissingRecords:
        break;
    }
    return QStringLiteral("Bad file format!");
}

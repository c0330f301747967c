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
    ControlUnitFirmwareFile file;
    auto fail = [&file](Error error) {
        file.error = error;
        file.version.clear();
        file.serial.reset();
        file.image.clear();
        return file;
    };
    // Every character must be a hex digit and they must pair up: a lone digit would
    // otherwise shift every byte after it.
    const int byteCount = text.size() / 2;
    QByteArray record;
    int recordCount = 0; // records whose length has been read
    int recordStart = 0; // byte position of the next record's length
    quint32 length = 0;
    for (int p = 0; p < byteCount; ++p) {
        const int high = hexDigitValue(text.at(2 * p));
        const int low = hexDigitValue(text.at(2 * p + 1));
        if (high < 0 || low < 0)
            return fail(Error::BadDigits);
        const char b = static_cast<char>(high * 16 + low);

        if (p == recordStart) {
            length = static_cast<quint32>(high * 16 + low) << 8;
            if (recordCount >= 3)
                file.image.append(b);
        } else if (p == recordStart + 1) {
            length += static_cast<quint32>(high * 16 + low);
            recordStart += static_cast<int>(length) + 2;
            if (recordCount >= 3)
                file.image.append(b);
            ++recordCount;
        } else if (recordCount <= 3) {
            record.append(b);
        } else {
            file.image.append(b);
        }

        if (p == recordStart - 1) {
            if (recordCount == 1) {
                file.deviceId = textUpToZero(record);
                file.deviceIdRead = true;
            } else if (recordCount == 2) {
                file.version = textUpToZero(record);
            } else if (recordCount == 3 && record.size() == 4) {
                const auto u = [&record](int i) { return static_cast<quint32>(static_cast<uchar>(record.at(i))); };
                file.serial = (u(0) << 24) | (u(1) << 16) | (u(2) << 8) | u(3);
            }
            record.clear();
        }
    }
    if (text.size() % 2 != 0)
        return fail(Error::BadDigits);
    if (byteCount != recordStart)
        return fail(Error::EndsInsideRecord);
    if (recordCount < 3)
        return fail(Error::MissingRecords);
    return file;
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
    case Error::EndsInsideRecord:
    case Error::MissingRecords:
        break;
    }
    return QStringLiteral("Bad file format!");
}

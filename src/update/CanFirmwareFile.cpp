#include "update/CanFirmwareFile.h"

#include "link/CanFirmwareImage.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

constexpr int kMinHeaderLength = 14;
constexpr int kMinRecordLength = 15;

// The next line from pos, without its CR LF or bare LF; pos moves past the line end.
QByteArray nextLine(const QByteArray& bytes, int* pos)
{
    const int start = *pos;
    int end = bytes.indexOf('\n', start);
    if (end < 0) {
        end = bytes.size();
        *pos = end;
    } else {
        *pos = end + 1;
    }
    int length = end - start;
    if (end < bytes.size() && length > 0 && bytes.at(start + length - 1) == '\r')
        --length;
    return bytes.mid(start, length);
}

// The end-of-file record is shorter than any data record and still belongs in the file.
bool isEndRecord(const QByteArray& line)
{
    return line.compare(":00000001FF", Qt::CaseInsensitive) == 0;
}

quint64 hexField(const QStringList& fields, int index)
{
    if (index >= fields.size())
        return 0;
    bool ok = false;
    const quint64 value = fields.at(index).toULongLong(&ok, 16);
    return ok ? value : 0;
}

} // namespace

CanFirmwareFile CanFirmwareFile::parse(const QByteArray& bytes)
{
    CanFirmwareFile file;
    int pos = 0;
    const QString header = QString::fromUtf8(nextLine(bytes, &pos));
    if (!header.contains(QLatin1Char('$')) || header.size() < kMinHeaderLength) {
        file.error = Error::WrongHeader;
        return file;
    }
    const QStringList fields = header.split(QLatin1Char('$'));
    file.deviceType = static_cast<quint16>(hexField(fields, 1) & 0xFFFF);
    const quint64 version = hexField(fields, 2);
    file.version = version > 0xFFFFFFFFu ? 0 : static_cast<quint32>(version);

    for (int number = 2; pos < bytes.size(); ++number) {
        const QByteArray line = nextLine(bytes, &pos);
        const QString text = QString::fromUtf8(line);
        if ((text.contains(QLatin1Char(':')) && text.size() >= kMinRecordLength) || isEndRecord(line)) {
            // Each line is checked on its own, so a damaged record is named by its line.
            QList<CanFirmwareRecord> records;
            QString why;
            if (file.recordError.isEmpty() && !CanFirmwareImage::parse(line, &records, &why)) {
                // A line of one record needs no record number after its line number.
                const QString only = QStringLiteral("record 1: ");
                if (line.count(':') == 1 && why.startsWith(only))
                    why = why.mid(only.size());
                file.recordError = QStringLiteral("line %1: %2").arg(number).arg(why);
            }
            file.data += line;
        } else {
            file.badLines.append(number);
        }
    }
    if (!file.badLines.isEmpty()) {
        file.error = Error::BadLines;
        file.data.clear();
        return file;
    }
    if (!file.recordError.isEmpty()) {
        file.error = Error::BadRecords;
        file.data.clear();
        return file;
    }
    // The end-of-file record alone gives the device nothing to take.
    QList<CanFirmwareRecord> records;
    if (file.data.isEmpty() || !CanFirmwareImage::parse(file.data, &records, nullptr) || records.isEmpty()) {
        file.error = Error::NoRecords;
        file.data.clear();
    }
    return file;
}

QStringList CanFirmwareFile::messages() const
{
    switch (error) {
    case Error::None:
        return {};
    case Error::WrongHeader:
        return {QCoreApplication::translate("UpdatePage", "Wrong file specified!")};
    case Error::BadLines: {
        QStringList list;
        for (int i = 0; i < badLines.size(); ++i)
            list << QCoreApplication::translate("UpdatePage", "No ':' entry found, or too short entry, wrong file?");
        return list;
    }
    case Error::NoRecords:
        return {QCoreApplication::translate("UpdatePage", "The file holds no firmware records!")};
    case Error::BadRecords:
        return {QCoreApplication::translate("UpdatePage", "Damaged firmware record in the file: %1").arg(recordError)};
    }
    return {};
}

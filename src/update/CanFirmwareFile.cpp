#include "update/CanFirmwareFile.h"

#include "link/CanFirmwareImage.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstring>

namespace {

constexpr int kMinHeaderLength = 14;
constexpr int kMinRecordLength = 15;
// No line of the format is longer than its longest record: ":" and the hex digits of a count
// byte, two address bytes, a type byte, 255 data bytes and a checksum byte (the header is
// about 15 characters). A longer line is refused as soon as it has grown past that, so a
// wrong file without line feeds is never held as one huge line.
constexpr int kMaxLineLength = 1 + 2 * (255 + 5);

// The end-of-file record is shorter than any data record and still belongs in the file.
bool isEndRecord(const QByteArray& line)
{
    return line.compare(":00000001FF", Qt::CaseInsensitive) == 0;
}

// A field of the header as a hex number; 0 when it is none. Only the trimmed field is read as
// text: a number of 64 bits has at most 16 digits, so a longer field is none at all and need
// not be converted (a header line may be as long as the file).
quint64 hexField(const QList<QByteArray>& fields, int index)
{
    if (index >= fields.size())
        return 0;
    const QByteArray field = fields.at(index).trimmed();
    if (field.size() > 64)
        return 0;
    bool ok = false;
    const quint64 value = QString::fromUtf8(field).toULongLong(&ok, 16);
    return ok ? value : 0;
}

// Whether the line, read as UTF-8, has at least this many characters (UTF-16 units, as the
// lines were always counted). No unit takes more than four bytes, with a byte order mark
// before them, so a long
// line is not converted at all.
bool hasCharacters(const QByteArray& line, int count)
{
    if (line.size() >= 4 * count + 3)
        return true;
    return QString::fromUtf8(line).size() >= count;
}

} // namespace

CanFirmwareFile CanFirmwareFile::parse(const QByteArray& bytes)
{
    Reader reader;
    reader.feed(bytes.constData(), bytes.size());
    return reader.finish();
}

CanFirmwareFile::Reader::Reader(qint64 maxDataBytes) : m_maxDataBytes(maxDataBytes) {}

bool CanFirmwareFile::Reader::feed(const char* bytes, qint64 size)
{
    qint64 at = 0;
    while (!m_done && at < size) {
        const char* end = static_cast<const char*>(memchr(bytes + at, '\n', static_cast<size_t>(size - at)));
        const qint64 take = end ? end - (bytes + at) : size - at;
        if (m_line.size() + take > m_maxDataBytes) {
            m_file.error = Error::TooLarge;
            m_done = true;
            break;
        }
        // One byte more than the longest line may be its CR.
        if (m_line.size() + take > kMaxLineLength + 1) {
            refuseLongLine();
            break;
        }
        m_line.append(bytes + at, static_cast<int>(take));
        at += take;
        if (!end)
            break;
        ++at;
        // A CR LF line end goes whole; a bare LF is a line end too.
        if (m_line.endsWith('\r'))
            m_line.chop(1);
        if (m_line.size() > kMaxLineLength) {
            refuseLongLine();
            break;
        }
        m_done = !takeLine(m_line);
        m_line.clear();
    }
    return !m_done;
}

// A line longer than the format allows settles the result: a header that long is no header,
// a record line that long is a damaged record.
void CanFirmwareFile::Reader::refuseLongLine()
{
    if (!m_headerRead)
        m_file.error = Error::WrongHeader;
    else if (m_file.recordError.isEmpty())
        m_file.recordError =
            QStringLiteral("line %1: longer than a record can be (%2 characters)").arg(m_number).arg(kMaxLineLength);
    m_headerRead = true;
    m_line.clear();
    m_done = true;
}

bool CanFirmwareFile::Reader::takeLine(const QByteArray& line)
{
    const int number = m_number++;
    if (!m_headerRead) {
        m_headerRead = true;
        if (!line.contains('$') || !hasCharacters(line, kMinHeaderLength)) {
            m_file.error = Error::WrongHeader;
            return false;
        }
        const QList<QByteArray> fields = line.split('$');
        m_file.deviceType = static_cast<quint16>(hexField(fields, 1) & 0xFFFF);
        const quint64 version = hexField(fields, 2);
        m_file.version = version > 0xFFFFFFFFu ? 0 : static_cast<quint32>(version);
        return true;
    }
    if ((line.contains(':') && hasCharacters(line, kMinRecordLength)) || isEndRecord(line)) {
        if (m_file.data.size() + line.size() > m_maxDataBytes) {
            m_file.error = Error::TooLarge;
            return false;
        }
        // Each line is checked on its own, so a damaged record is named by its line.
        QList<CanFirmwareRecord> records;
        QString why;
        if (m_file.recordError.isEmpty() && !CanFirmwareImage::parse(line, &records, &why)) {
            // A line of one record needs no record number after its line number.
            const QString only = QStringLiteral("record 1: ");
            if (line.count(':') == 1 && why.startsWith(only))
                why = why.mid(only.size());
            m_file.recordError = QStringLiteral("line %1: %2").arg(number).arg(why);
        }
        m_file.data += line;
    } else {
        m_file.badLines.append(number);
    }
    return true;
}

CanFirmwareFile CanFirmwareFile::Reader::finish()
{
    // The last line needs no line end, and keeps a CR that no LF follows.
    if (!m_done && (!m_line.isEmpty() || !m_headerRead))
        takeLine(m_line);
    m_line.clear();
    CanFirmwareFile& file = m_file;
    if (file.error == Error::WrongHeader)
        return file;
    if (file.error == Error::TooLarge) {
        file.data.clear();
        file.badLines.clear();
        file.recordError.clear();
        return file;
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
    case Error::TooLarge:
        return {QCoreApplication::translate("UpdatePage", "The file is too large for a firmware file!")};
    }
    return {};
}

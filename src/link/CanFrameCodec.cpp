/*
 * Turns CAN frames into comma-separated sentence text and back, keeping no state between calls.
 * parseSentence strips the sentence name and hands the rest to parseFields, which refuses only a
 * list with too few fields and replaces unreadable numbers with fixed values.
 */
#include "link/CanFrameCodec.h"

#include <QStringList>

namespace CanFrameCodec {

QString payload(uint32_t identifier, bool extended, const QByteArray& data)
{
    QString text = QString::asprintf("%08X", maskIdentifier(identifier, extended));
    text += extended ? QLatin1String(",1,0,") : QLatin1String(",0,0,");
    text += QString::number(data.size(), 16).toUpper();
    text += QLatin1Char(',');
    text += QString::fromLatin1(data.toHex().toUpper());
    return text;
}

bool parseFields(const QStringList& fields, Frame* frame)
{
    if (fields.size() < 5)
        return false;
    Frame f;
    bool ok = false;
    f.identifier = fields.at(0).toUInt(&ok, 16);
    if (!ok)
        f.identifier = 0xFFFFFFFF; // matches nothing the engines listen to
    f.extended = fields.at(1) == QLatin1String("1");
    f.length = fields.at(3).toInt(&ok, 16);
    // An unreadable or negative length counts as 0, which leaves the data empty whatever the text
    // holds.
    if (!ok || f.length < 0)
        f.length = 0;
    const QString hex = fields.at(4);
    for (int i = 0; i < f.length && i < kMaxData; ++i) {
        // A pair cut short or missing becomes a zero byte, so the data always gets min(length, 8)
        // bytes: length 3 with "0A1" gives 0A 00 00.
        if (2 * i + 1 >= hex.size()) {
            f.data.append(char(0));
            continue;
        }
        const uint value = hex.mid(2 * i, 2).toUInt(&ok, 16);
        f.data.append(char(ok ? value : 0));
    }
    *frame = f;
    return true;
}

bool parseSentence(const QString& sentence, Frame* frame)
{
    if (!sentence.startsWith(QLatin1String("CN1")))
        return false;
    const QStringList fields = sentence.split(QLatin1Char(','));
    if (fields.size() < 6)
        return false;
    return parseFields(fields.mid(1), frame);
}

void appendWord16(QByteArray& data, uint16_t value)
{
    // Low byte first: 0x1234 is appended as 34 12.
    data.append(char(value & 0xFF));
    data.append(char(value >> 8));
}

void appendWord32(QByteArray& data, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        data.append(char((value >> (8 * i)) & 0xFF));
}

} // namespace CanFrameCodec

/*
 * Turns sentence text into checksummed bytes for the wire, and received bytes back into sentences.
 * Outgoing text gets its comma, CRC and CR in frameText; incoming bytes are cut at line ends by
 * takeLines, which runs checkLine on each piece and returns failed lines too, marked invalid. Both
 * directions use the same crc8, run over the text with its closing comma. Nothing is remembered
 * between calls: an unfinished line stays in the caller's buffer.
 */
#include "link/SentenceCodec.h"

#include "link/HexDigit.h"

#include <cstring>

namespace {

bool isLineEnd(char c)
{
    return c == '\r' || c == '\n';
}

} // namespace

uint8_t SentenceCodec::crc8(const char* data, int size)
{
    uint8_t crc = 0;
    for (int i = 0; i < size; ++i) {
        uint8_t byte = static_cast<uint8_t>(data[i]);
        // Bits go in lowest first. The single byte 0x01 makes crc 0x8C in the first round and 0x5E
        // after the eighth.
        for (int bit = 0; bit < 8; ++bit) {
            const bool mix = (crc ^ byte) & 1;
            crc >>= 1;
            if (mix)
                crc ^= 0x8C;
            byte >>= 1;
        }
    }
    return crc;
}

QByteArray SentenceCodec::frame(const QString& name, const QString& fields)
{
    return frameText(name + fields);
}

QByteArray SentenceCodec::frameText(const QString& sentence)
{
    QByteArray text = sentence.toLatin1();
    // Added before the CRC is computed, since checkLine includes this comma in its sum.
    text.append(',');
    static const char digits[] = "0123456789ABCDEF";
    const uint8_t crc = crc8(text);
    text.append(digits[crc >> 4]);
    text.append(digits[crc & 0x0F]);
    text.append('\r');
    return text;
}

bool SentenceCodec::checkLine(const QByteArray& line, QString* sentence)
{
    const int n = line.size();
    // Three bytes is the shortest line that can pass: a comma and two digits, giving an empty
    // sentence.
    if (n < 3 || line.at(n - 3) != ',')
        return false;
    const int high = hexDigitValue(line.at(n - 2));
    const int low = hexDigitValue(line.at(n - 1));
    if (high < 0 || low < 0)
        return false;
    if (crc8(line.constData(), n - 2) != static_cast<uint8_t>(high * 16 + low))
        return false;
    if (sentence)
        *sentence = QString::fromLatin1(line.constData(), n - 3);
    return true;
}

QVector<SentenceCodec::Line> SentenceCodec::takeLines(char* buffer, int& length, int capacity)
{
    QVector<Line> lines;
    int pos = 0;
    while (pos < length && isLineEnd(buffer[pos]))
        ++pos;
    for (;;) {
        int end = pos;
        while (end < length && !isLineEnd(buffer[end]))
            ++end;
        if (end >= length)
            break;
        Line line;
        line.text = QByteArray(buffer + pos, end - pos);
        line.bootPrompt = line.text.startsWith("#?");
        line.valid = checkLine(line.text, &line.sentence);
        lines.append(line);
        pos = end;
        while (pos < length && isLineEnd(buffer[pos]))
            ++pos;
    }
    int rest = length - pos;
    // With pos above 0, skipped line ends or taken lines have already made room, so the rest is
    // kept.
    if (pos == 0 && rest >= capacity)
        rest = 0; // one line filling the whole buffer: nothing sensible can follow from it
    else if (pos > 0 && rest > 0)
        std::memmove(buffer, buffer + pos, static_cast<size_t>(rest));
    length = rest;
    buffer[length] = 0;
    return lines;
}

QString SentenceCodec::nameOf(const QString& sentence)
{
    const int comma = sentence.indexOf(QLatin1Char(','));
    return comma < 0 ? sentence : sentence.left(comma);
}

bool SentenceCodec::isStartupBanner(const QString& sentence)
{
    return sentence.startsWith(QLatin1String("DB1,") + QLatin1String(kStartupBanner));
}

#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>
#include <cstdint>

// The sentence protocol of the control unit, with no port in it: CRC-8 framing of outgoing
// sentences and the line reader for incoming bytes. The transports and the simulated unit
// both use it, so the two ends cannot disagree about the framing.
//
// A sentence on the wire is its text (name and fields, each followed by ","), then the
// CRC-8 of that text as two upper-case hex digits, then CR. The CRC is CRC-8/MAXIM
// (reflected polynomial 0x8C, initial value 0, no final XOR) over the Latin-1 bytes.
class SentenceCodec
{
public:
    static constexpr char kBootPromptAnswer = '#';
    // The unit's firmware names its maker in a 16-character text after "DB1," once, when it
    // starts: the sign that a unit which kept the link has restarted.
    static constexpr const char* kStartupBanner = "Korvaliteron BMS";
    static bool isStartupBanner(const QString& sentence);
    // The name a sentence is known by: its text before the first comma ("VR1" of
    // "VR1,BMS2,..." and of the query "VR1,?").
    static QString nameOf(const QString& sentence);

    // One complete line taken from the receive buffer.
    struct Line
    {
        QByteArray text;         // the line without its CR/LF
        bool valid = false;      // CRC and comma check passed
        QString sentence;        // the line without ",XX" when valid
        bool bootPrompt = false; // the line begins with "#?" (the bootloader asks for "#")
    };

    static uint8_t crc8(const char* data, int size);
    static uint8_t crc8(const QByteArray& data) { return crc8(data.constData(), data.size()); }

    // name + fields + "," + CRC + CR. The name carries its own comma ("VR1,").
    static QByteArray frame(const QString& name, const QString& fields);
    // The same for a whole sentence text ("VR1,BMS2,1234ABCD,2.0.19").
    static QByteArray frameText(const QString& sentence);

    // True when the line ends in "," and two hex digits (either case) equal to the CRC of
    // everything before the digits; the sentence is then the line without those three bytes.
    static bool checkLine(const QByteArray& line, QString* sentence);

    // Takes every complete line out of buffer[0..length) and moves the unfinished rest to
    // the front. Line ends are CR or LF; runs of them count as one, and line ends at the
    // front of the buffer (the LF of a CR LF split over two reads) are skipped. A buffer
    // filled to capacity without any line end is dropped. buffer must hold capacity + 1
    // bytes; it is kept zero-terminated.
    static QVector<Line> takeLines(char* buffer, int& length, int capacity);
};

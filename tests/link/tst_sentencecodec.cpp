/*
 * Checks how sentences are framed with a CRC and read back out of a stream of bytes. Fixed tables
 * pin the CRC, the bytes on the wire and the lines that must be refused. Reader then plays the
 * part of a port's receive buffer: it appends each read, lets takeLines() remove the finished
 * lines and records what came out as events. The last test sends random sentences and noise
 * through the same Reader, so it relies on framing and reading together.
 */
#include "TestSupport.h"
#include "link/SentenceCodec.h"

#include <QRandomGenerator>

// Framing and line reading of the sentence protocol, on byte arrays only.
class TestSentenceCodec : public QObject
{
    Q_OBJECT

    static QByteArray withCrc(const QByteArray& text, bool lowerCase = false)
    {
        // The CRC is taken over the text and the comma that follows it, then written as two hex
        // digits: "VR1,?" becomes "VR1,?,D7" and a CR. The CR is cut off because checkLine()
        // expects a line without its end.
        QByteArray framed = SentenceCodec::frameText(QString::fromLatin1(text));
        framed.chop(1); // CR
        if (lowerCase)
            framed = framed.left(framed.size() - 2) + framed.right(2).toLower();
        return framed;
    }

    // Keeps the unfinished rest between reads. takeLines() changes both the buffer and length, so
    // each feed() appends where the last one left off.
    struct Reader
    {
        char buffer[1025];
        int length = 0;
        QStringList events; // "ok:<sentence>", "bad:<line>", "prompt"
        void feed(const QByteArray& bytes)
        {
            // The buffer holds 1024 bytes of data, and its last byte is kept for the terminating
            // zero written below.
            QVERIFY(length + bytes.size() <= 1024);
            memcpy(buffer + length, bytes.constData(), static_cast<size_t>(bytes.size()));
            length += bytes.size();
            buffer[length] = 0;
            const auto lines = SentenceCodec::takeLines(buffer, length, 1024);
            for (const auto& line : lines) {
                // A prompt gives two events, since "#?" is flagged as a prompt and is also a line
                // without a valid CRC: "prompt", then "bad:#?".
                if (line.bootPrompt)
                    events << QStringLiteral("prompt");
                events << (line.valid ? QStringLiteral("ok:") + line.sentence
                                      : QStringLiteral("bad:") + QString::fromLatin1(line.text));
            }
        }
    };

private slots:
    void crc8_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("crc");
        QTest::newRow("check value") << QByteArray("123456789") << 0xA1;
        QTest::newRow("keep-alive query") << QByteArray("VR1,?,") << 0xD7;
        QTest::newRow("empty") << QByteArray() << 0x00;
        // Bytes above 0x7F are negative where char is signed, so this row fails if the CRC does
        // not treat them as unsigned.
        QTest::newRow("high bytes") << QByteArray("\xff\x80", 2) << 0x0D;
    }

    void crc8()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, crc);
        QCOMPARE(int(SentenceCodec::crc8(text)), crc);
    }

    void highBytesUseLatin1()
    {
        // "°" is one byte (0xB0) in Latin-1; a UTF-8 encoder would give two and another CRC.
        const QByteArray framed = SentenceCodec::frame(QStringLiteral("XX1,"), QString(QChar(0xB0)));
        QCOMPARE(framed.left(5), QByteArray("XX1,\xb0"));
        // Four bytes of name, one of data, the comma, two CRC digits and the CR make 9.
        QCOMPARE(framed.size(), 9);
    }

    void frame_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("fields");
        QTest::addColumn<QByteArray>("wire");
        QTest::newRow("keep-alive") << "VR1,"
                                    << "?" << QByteArray("VR1,?,D7\r");
        // The name brings its own comma and the one before the CRC is still added, so empty fields
        // leave two commas in a row.
        QTest::newRow("command without arguments") << "RS1,"
                                                   << "" << QByteArray("RS1,,3F\r");
        QTest::newRow("config mode") << "CM1,"
                                     << "1" << QByteArray("CM1,1,A8\r");
    }

    void frame()
    {
        QFETCH(QString, name);
        QFETCH(QString, fields);
        QFETCH(QByteArray, wire);
        QCOMPARE(SentenceCodec::frame(name, fields), wire);
        QString sentence;
        QByteArray line = wire;
        line.chop(1);
        QVERIFY(SentenceCodec::checkLine(line, &sentence));
        // What comes back is the sentence without the CRC and without the comma in front of it,
        // such as "VR1,?".
        QCOMPARE(sentence, name + fields);
    }

    void checkLine_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("sentence");
        const QByteArray version = "VR1,BMS1,0000ABCD,2.0.19_RC9";
        QTest::newRow("version reply") << withCrc(version) << true << QString::fromLatin1(version);
        QTest::newRow("lower-case digits") << withCrc(version, true) << true << QString::fromLatin1(version);
        // CRC computed over the line as sent, but a ";" stands where the comma belongs.
        QByteArray noComma = "VR1,?;";
        // The CRC is right for these bytes, so the line can only be refused for its separator. The
        // padding keeps two digits when the value is below 0x10.
        noComma += QByteArray::number(SentenceCodec::crc8(noComma), 16).rightJustified(2, '0').toUpper();
        QTest::newRow("missing comma before CRC") << noComma << false << QString();
        QByteArray wrong = withCrc(version);
        // Puts in a different digit that is still valid hex, so the row tests the comparison of
        // the CRC and not the reading of its digits.
        wrong[wrong.size() - 1] = wrong.at(wrong.size() - 1) == '0' ? '1' : '0';
        QTest::newRow("wrong CRC") << wrong << false << QString();
        QTest::newRow("non-hex digits") << QByteArray("VR1,?,G7") << false << QString();
        // A line needs at least the comma and two digits, three characters. The next row is
        // exactly that long and is valid, with an empty sentence.
        QTest::newRow("too short") << QByteArray(",0") << false << QString();
        QTest::newRow("empty sentence") << withCrc("") << true << QString();
        QTest::newRow("bootloader prompt") << QByteArray("#?") << false << QString();
    }

    void checkLine()
    {
        QFETCH(QByteArray, line);
        QFETCH(bool, valid);
        QFETCH(QString, sentence);
        QString got;
        QCOMPARE(SentenceCodec::checkLine(line, &got), valid);
        if (valid)
            QCOMPARE(got, sentence);
    }

    void lineReader_data()
    {
        QTest::addColumn<QList<QByteArray>>("reads");
        QTest::addColumn<QStringList>("events");
        QTest::addColumn<int>("leftOver");
        const QByteArray a = withCrc("VR1,BMS2,1234ABCD,2.0.19_RC9");
        const QByteArray b = withCrc("CS1,01");
        QTest::newRow("two sentences in one read") << QList<QByteArray>{a + "\r\n" + b + "\r\n"}
                                                   << QStringList{"ok:VR1,BMS2,1234ABCD,2.0.19_RC9", "ok:CS1,01"} << 0;
        QTest::newRow("sentence split over two reads")
            << QList<QByteArray>{a.left(10), a.mid(10) + "\r"} << QStringList{"ok:VR1,BMS2,1234ABCD,2.0.19_RC9"} << 0;
        // The LF that opens the second read belongs to the CR before it and must not be reported
        // as an empty malformed line.
        QTest::newRow("CR ends one read, LF starts the next")
            << QList<QByteArray>{a + "\r", "\n" + b + "\r"}
            << QStringList{"ok:VR1,BMS2,1234ABCD,2.0.19_RC9", "ok:CS1,01"} << 0;
        // The first three bytes of the second sentence stay in the buffer, waiting for the next
        // read.
        QTest::newRow("unfinished rest kept")
            << QList<QByteArray>{a + "\r" + b.left(3)} << QStringList{"ok:VR1,BMS2,1234ABCD,2.0.19_RC9"} << 3;
        QTest::newRow("bootloader prompt") << QList<QByteArray>{"#?\r"} << QStringList{"prompt", "bad:#?"} << 0;
        QTest::newRow("malformed between valid")
            << QList<QByteArray>{a + "\rgarbage\r" + b + "\r"}
            << QStringList{"ok:VR1,BMS2,1234ABCD,2.0.19_RC9", "bad:garbage", "ok:CS1,01"} << 0;
        // 1000 + 24 bytes fill the buffer without a line end. If they were kept, there would be no
        // room to read on, so they are dropped and the next sentence is read normally.
        QTest::newRow("1024 bytes without line end dropped")
            << QList<QByteArray>{QByteArray(1000, 'x'), QByteArray(24, 'y'), b + "\r"} << QStringList{"ok:CS1,01"} << 0;
        QTest::newRow("1023 bytes kept") << QList<QByteArray>{QByteArray(1023, 'x')} << QStringList{} << 1023;
    }

    void lineReader()
    {
        QFETCH(QList<QByteArray>, reads);
        QFETCH(QStringList, events);
        QFETCH(int, leftOver);
        Reader reader;
        for (const QByteArray& bytes : reads)
            reader.feed(bytes);
        QCOMPARE(reader.events, events);
        QCOMPARE(reader.length, leftOver);
        // The terminating zero must move along with the rest, so that the buffer read as a C
        // string has the same length.
        QCOMPARE(int(strlen(reader.buffer)), leftOver);
    }

    // Any cut of the byte stream into reads gives back the same sentences, in order, and
    // garbage between them never leaks into a sentence.
    void anyChunkingGivesTheSameSentences()
    {
        // The fixed seed gives the same stream in every run, so a failure can be repeated.
        QRandomGenerator random(20261217);
        QStringList sent;
        QByteArray stream;
        const char* const ends[] = {"\r", "\n", "\r\n", "\r\r\n"};
        for (int i = 0; i < 400; ++i) {
            QString sentence = QStringLiteral("T%1,").arg(i % 10);
            const int fields = random.bounded(6);
            for (int f = 0; f < fields; ++f) {
                // A field has 0 to 11 printable characters, and a comma may be among them, so the
                // reader cannot count on commas to find the CRC.
                for (int c = random.bounded(12); c > 0; --c)
                    sentence += QChar(char(random.bounded(0x21, 0x7F)));
                sentence += QLatin1Char(',');
            }
            // Drops the last comma, which framing adds again: no fields at all turn "T3," into
            // "T3".
            sentence.chop(1);
            sent << sentence;
            QByteArray framed = SentenceCodec::frameText(sentence);
            framed.chop(1);
            stream += framed + ends[random.bounded(4)];
            if (random.bounded(5) == 0) // a noise line
                stream += QByteArray("\x01noise\xff") + ends[random.bounded(4)];
        }
        Reader reader;
        int pos = 0;
        while (pos < stream.size()) {
            const int n = std::min<int>(random.bounded(1, 300), stream.size() - pos);
            // The longest sentence has 62 characters, 65 with its CRC, so the unfinished rest is
            // small and there is room for a read of up to 299 bytes. The loop therefore moves on
            // each time.
            const int room = 1024 - reader.length;
            const int take = std::min(n, room);
            reader.feed(stream.mid(pos, take));
            pos += take;
        }
        QStringList got;
        for (const QString& event : reader.events) {
            // Anything that is not a good sentence must be one of the noise lines; a piece of a
            // sentence reported as malformed fails here.
            if (event.startsWith(QLatin1String("ok:")))
                got << event.mid(3);
            else
                QVERIFY2(event.startsWith(QLatin1String("bad:\x01noise")), qPrintable(event));
        }
        QCOMPARE(got, sent);
    }
};

VOSK_TEST_MAIN(TestSentenceCodec)
#include "tst_sentencecodec.moc"

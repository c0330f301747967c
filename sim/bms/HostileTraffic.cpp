#include "HostileTraffic.h"

#include "link/SentenceCodec.h"

HostileTraffic::HostileTraffic(unsigned seed) : m_random(seed) {}

QStringList HostileTraffic::sentenceNames()
{
    // The status sentences, the per-cell ones, the master/slave rows and CAN frames, the
    // statistics and event records, parameters, login, configuration mode, the version and
    // the start-up banner.
    return {QStringLiteral("ST1"), QStringLiteral("IN1"), QStringLiteral("OT1"), QStringLiteral("CS1"),
            QStringLiteral("CS2"), QStringLiteral("CS3"), QStringLiteral("CS4"), QStringLiteral("BV1"),
            QStringLiteral("CV1"), QStringLiteral("BC1"), QStringLiteral("BT1"), QStringLiteral("BT3"),
            QStringLiteral("DT1"), QStringLiteral("CG1"), QStringLiteral("BB1"), QStringLiteral("BB3"),
            QStringLiteral("TD1"), QStringLiteral("RS2"), QStringLiteral("BV2"), QStringLiteral("BT2"),
            QStringLiteral("BB2"), QStringLiteral("BT4"), QStringLiteral("BB4"), QStringLiteral("MS2"),
            QStringLiteral("CN1"), QStringLiteral("SS1"), QStringLiteral("SS2"), QStringLiteral("LG1"),
            QStringLiteral("CF2"), QStringLiteral("PW1"), QStringLiteral("CM1"), QStringLiteral("VR1"),
            QStringLiteral("DB1")};
}

QString HostileTraffic::absurdField()
{
    switch (pick(12)) {
    case 0:
        return QString();
    case 1:
        return QStringLiteral("FFFFFFFFFFFFFFFFFFFFFFFF"); // more hex digits than any number holds
    case 2:
        return QStringLiteral("-1");
    case 3:
        return QStringLiteral("-80000000");
    case 4:
        return QStringLiteral("99999999999999999999");
    case 5:
        return QString(200 + pick(200), QLatin1Char('A' + pick(26)));
    case 6: {
        QString text; // bytes above 0x7F, as Latin-1
        for (int i = 0, n = 1 + pick(40); i < n; ++i)
            text += QChar(0x80 + pick(0x80));
        return text;
    }
    case 7:
        return QStringLiteral("<b>bold</b><img src=\"file:///etc/passwd\"><a href=\"x\">link</a>");
    case 8:
        return QStringLiteral("1E999");
    case 9:
        return QStringLiteral("NaN");
    case 10:
        return QString::number(pick(256), 16).toUpper();
    default:
        return QStringLiteral("%1").arg(pick(65536), 4, 16, QLatin1Char('0')).toUpper();
    }
}

QString HostileTraffic::absurdSentence()
{
    const QStringList names = sentenceNames();
    QString sentence = names.at(pick(names.size()));
    // Mostly a handful of fields, sometimes hundreds; kept under the panel's 1 KiB line so
    // that most of them arrive as valid sentences.
    const int fields = pick(8) == 0 ? 100 + pick(300) : 1 + pick(12);
    for (int i = 0; i < fields && sentence.size() < 900; ++i) {
        QString field = fields > 50 ? QString::number(pick(4096), 16) : absurdField();
        field.remove(QLatin1Char(','));
        sentence += QLatin1Char(',') + field.left(900 - sentence.size());
    }
    return sentence;
}

QByteArray HostileTraffic::garbageLine()
{
    QByteArray line;
    const int length = 1 + pick(120);
    for (int i = 0; i < length; ++i)
        line.append(static_cast<char>(pick(256)));
    if (pick(4) == 0)
        line.append('\x11'); // XON, so that an XOFF in the noise does not hold for long
    line.append('\r');
    return line;
}

QByteArray HostileTraffic::nextBurst()
{
    QByteArray bytes;
    for (int i = 0, n = 1 + pick(4); i < n; ++i)
        bytes += SentenceCodec::frameText(absurdSentence());
    bytes += garbageLine();
    return bytes;
}

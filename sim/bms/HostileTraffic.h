#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <random>

// What a hostile (or badly broken) unit sends on its own once the panel is connected:
// correctly framed sentences of every name the panel binds, with absurd fields (empty, huge,
// negative, 16 and more hex digits, hundreds of characters, bytes above 0x7F, markup,
// hundreds of fields), mixed with garbage lines made of any byte value, XON and XOFF
// included. The same seed gives the same stream.
class HostileTraffic
{
public:
    explicit HostileTraffic(unsigned seed);

    // One burst: a few hostile sentences and one garbage line, ready for the wire.
    QByteArray nextBurst();

    // The sentence names the bursts use.
    static QStringList sentenceNames();

private:
    QString absurdField();
    QString absurdSentence();
    QByteArray garbageLine();
    int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(m_random); }

    std::mt19937 m_random;
};

#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// One misbehaviour of the simulated control unit, given as data ("name" or "name=value")
// so a test can run one scenario over a table of them.
struct BmsFault
{
    enum Kind {
        Silent,      // never answers
        SilentAfter, // answers the first <value> sentences, then nothing
        DropReplies, // drops the next <value> replies
        CorruptCrc,  // corrupts the CRC of the next <value> replies (0: of every reply)
        SplitLines,  // writes every reply in pieces of <value> bytes, a few ms apart
        Delay,       // answers <value> ms late
        CloseAfter,  // closes the port after <value> replies, as if the cable were pulled
        CrLf,        // ends replies with CR LF instead of CR
        // answers "CM1,1" with "CM1,00": never enters configuration mode
        RefuseConfigMode,
        // refuses every password
        WrongPassword,
        // never answers a login attempt or logout ("PW1" with anything but "?")
        NoLoginReply,
        RefuseRecord,    // bootloader: refuses the second record <value> times in a row
        DropAck,         // bootloader: no acknowledgement for record number <value> (from 0)
        SilentRecords,   // bootloader: takes <value> records, then answers nothing at all
        CanSelectAcks,   // CAN device: answers only the first <value> select commands
        CanRefuseRecord, // CAN device: refuses its second record <value> times in a row
        // once connected, sends absurd sentences and garbage lines on its own (seed <value>)
        Hostile,
        // parameters: only identifiers the unit's firmware offers answer
        StrictParams,
        ParamSilent,     // parameter <value> (hex identifier) never answers
        ParamDrop,       // the first reply of parameter <value> is lost
        ParamExtraField, // replies of parameter <value> carry a fourth field
        KeepParam,       // writes to parameter <value> are echoed with the old value
        NoAnswer,        // never answers sentences of the names in <names> (a relay that drops them)
        ParamDropEcho,   // the echo of the first write of parameter <value> is lost
        LoseAnswer,      // loses the <value>th answer (from 1) to a query of <name>
        // sends the answers of <names> unasked every <value> ms while a panel talks to it
        Broadcast,
        // answers only sentences of <names>, the version query and the sentences that
        // configure the unit (parameters, login, configuration mode, restart)
        AnswerOnly,
        // loses everything it writes for <value> ms from <atMs> on (from the unit's start),
        // again every <everyMs> ms when that is not 0
        Noise,
    };

    BmsFault() = default;
    BmsFault(Kind kind, int value = 0, const QString& name = QString())
        : kind(kind), value(value), name(name), names(name.isEmpty() ? QStringList() : QStringList{name})
    {
    }

    Kind kind = Silent;
    int value = 0;
    QString name;      // the sentence name of LoseAnswer; the first of names for the others
    QStringList names; // the sentence names of NoAnswer, Broadcast and AnswerOnly
    int atMs = 0;      // Noise: when the first window opens, ms after the unit started
    int everyMs = 0;   // Noise: windows repeat this far apart (0: once)

    // True when a noise window is open at this many ms after the unit started.
    bool noiseAt(qint64 sinceStartMs) const;

    // Parses "name" or "name=value"; false with a message for an unknown name or a bad value.
    // Values: a number; a hexadecimal identifier (param-*); sentence names joined by "+"
    // (no-answer=RS2+ST1, answer-only=VR1); "NAME:N" (lose=RS2:3); "NAMES@MS"
    // (broadcast=ST1+IN1@400); "MS@T" or "MS@T/EVERY" (noise=500@20000/10000).
    static bool parse(const QString& text, BmsFault* fault, QString* error);
    // Parses a comma-separated list of faults.
    static bool parseList(const QString& text, QList<BmsFault>* faults, QString* error);
    QString toString() const;
    // "name[=value]  what it does" lines for --help.
    static QStringList descriptions();
};

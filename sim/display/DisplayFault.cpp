/*
 * Holds the table of named fault modes and turns command-line text into DisplayFault values.
 * makeDisplayFault takes a mode's default type and count from the table, and parseDisplayFault
 * finds the name there, starts from those defaults and lets the options override them.
 */
#include "display/DisplayFault.h"

#include <QStringList>

const QVector<DisplayFaultInfo>& displayFaultModes()
{
    // Built on the first call and kept until exit, so references and pointers into it stay valid.
    // The two numbers are the default packet type and the default number of hits.
    static const QVector<DisplayFaultInfo> modes{
        {"silent-hello", DisplayFaultMode::SilentHello, 0x86, -1, "does not answer hello packets"},
        {"resend", DisplayFaultMode::ResendInstead, -1, 1, "answers 0x87 (resend) instead of one reply"},
        {"erase-fail", DisplayFaultMode::EraseFails, 0x80, 1, "answers an erase with status \"1\""},
        {"write-fail", DisplayFaultMode::WriteFails, 0x82, 1, "answers a block write with status \"1\""},
        {"silent", DisplayFaultMode::Silent, -1, -1, "goes silent for good (e.g. type=0x82,after=5: mid-upgrade)"},
        {"split-bytes", DisplayFaultMode::SplitBytes, -1, -1, "sends replies one byte at a time"},
        {"garbage", DisplayFaultMode::GarbageBefore, -1, -1, "sends stray bytes, 0xC3 among them, before replies"},
        {"bad-end", DisplayFaultMode::BadEndBefore, -1, -1, "sends a frame with a bad end marker before replies"},
        {"bad-crc", DisplayFaultMode::BadCrc, -1, -1, "sends replies with a wrong CRC"},
        {"boot-hello", DisplayFaultMode::BootHello, 0x86, -1,
         "its bootloader answers hello with 0x81 (the bootloader is running), not 0x86"},
    };
    return modes;
}

DisplayFault makeDisplayFault(DisplayFaultMode mode, int after)
{
    DisplayFault fault;
    fault.mode = mode;
    fault.after = after;
    for (const DisplayFaultInfo& info : displayFaultModes()) {
        if (info.mode == mode) {
            fault.onType = info.defaultType;
            fault.times = info.defaultTimes;
        }
    }
    return fault;
}

bool parseDisplayFault(const QString& text, DisplayFault* fault, QString* error)
{
    // Only the first colon splits: "resend:type=0x82,after=3" gives "resend" and
    // "type=0x82,after=3". Without a colon the options are empty and the defaults stand.
    const QString name = text.section(QLatin1Char(':'), 0, 0).trimmed();
    const QString options = text.section(QLatin1Char(':'), 1);
    const DisplayFaultInfo* found = nullptr;
    for (const DisplayFaultInfo& info : displayFaultModes()) {
        if (info.name == name)
            found = &info;
    }
    if (!found) {
        *error = QStringLiteral("unknown fault mode \"%1\"").arg(name);
        return false;
    }
    DisplayFault result = makeDisplayFault(found->mode);
    const QStringList pairs = options.split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString& pair : pairs) {
        const QString key = pair.section(QLatin1Char('='), 0, 0).trimmed();
        const QString value = pair.section(QLatin1Char('='), 1).trimmed();
        bool ok = false;
        // Base 0 also reads a leading 0 as octal, so "010" is 8.
        const int number = value.toInt(&ok, 0); // 0x.. is hexadecimal
        if (!ok || number < -1) {
            *error = QStringLiteral("bad value \"%1\" for %2").arg(value, key);
            return false;
        }
        // The range checks belong to the key tests, so type=0x100 or after=-1 drops through to the
        // "bad option" error. A repeated key keeps its last value, and *fault is written only once
        // all pairs have passed.
        if (key == QLatin1String("type") && number <= 0xFF)
            result.onType = number;
        else if (key == QLatin1String("after") && number >= 0)
            result.after = number;
        else if (key == QLatin1String("times"))
            result.times = number;
        else {
            *error = QStringLiteral("bad option \"%1\"").arg(pair);
            return false;
        }
    }
    *fault = result;
    return true;
}

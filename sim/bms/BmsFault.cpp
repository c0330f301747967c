#include "BmsFault.h"

#include "FaultList.h"

#include <algorithm>

namespace {

struct FaultInfo
{
    BmsFault::Kind kind;
    const char* name;
    bool needsValue;
    bool takesValue;
    int defaultValue;
    const char* help;
    bool hexValue = false;  // the value is a parameter identifier in hexadecimal ("0C07", "0x0C07")
    bool nameValue = false; // the value is a sentence name ("RS2")
};

const FaultInfo kFaults[] = {
    {BmsFault::Silent, "silent", false, false, 0, "never answers"},
    {BmsFault::SilentAfter, "silent-after", true, true, 0, "answers the first N sentences, then nothing"},
    {BmsFault::DropReplies, "drop", true, true, 0, "drops the next N replies"},
    {BmsFault::CorruptCrc, "corrupt-crc", false, true, 0, "corrupts the CRC of the next N replies (default: all)"},
    {BmsFault::SplitLines, "split", false, true, 3, "writes each reply in pieces of N bytes (default 3)"},
    {BmsFault::Delay, "delay", true, true, 0, "answers N ms late"},
    {BmsFault::CloseAfter, "close-after", true, true, 0, "closes the port after N replies (cable pulled)"},
    {BmsFault::CrLf, "crlf", false, false, 0, "ends replies with CR LF"},
    {BmsFault::RefuseConfigMode, "refuse-config-mode", false, false, 0, "never enters configuration mode"},
    {BmsFault::WrongPassword, "wrong-password", false, false, 0, "refuses every password"},
    {BmsFault::NoLoginReply, "no-login-reply", false, false, 0, "never answers a login attempt or a logout"},
    {BmsFault::RefuseRecord, "refuse-record", true, true, 0, "bootloader refuses the second record N times in a row"},
    {BmsFault::DropAck, "drop-ack", true, true, 0, "bootloader drops the acknowledgement of record N (from 0)"},
    {BmsFault::SilentRecords, "silent-records", true, true, 0, "bootloader takes N records, then goes silent"},
    {BmsFault::CanSelectAcks, "can-select-acks", true, true, 0, "CAN device answers only the first N selects"},
    {BmsFault::CanRefuseRecord, "can-refuse-record", true, true, 0, "CAN device refuses its second record N times"},
    {BmsFault::Hostile, "hostile", false, true, 1,
     "once connected, floods absurd sentences and garbage (any byte, XON/XOFF) (seed N)"},
    {BmsFault::StrictParams, "strict-params", false, false, 0, "answers only parameters its firmware offers"},
    {BmsFault::ParamSilent, "param-silent", true, true, 0, "never answers parameter ID (hex)", true},
    {BmsFault::ParamDrop, "param-drop", true, true, 0, "loses the first reply of parameter ID (hex)", true},
    {BmsFault::ParamExtraField, "param-extra-field", true, true, 0, "adds a fourth field to replies of ID (hex)", true},
    {BmsFault::KeepParam, "keep-param", true, true, 0, "keeps parameter ID (hex) on a write, echoes the old value",
     true},
    {BmsFault::NoAnswer, "no-answer", true, true, 0, "never answers a sentence named NAME (e.g. RS2)", false, true},
};

} // namespace

bool BmsFault::parse(const QString& text, BmsFault* fault, QString* error)
{
    const QString trimmed = text.trimmed();
    const int eq = trimmed.indexOf(QLatin1Char('='));
    const QString name = eq < 0 ? trimmed : trimmed.left(eq);
    for (const FaultInfo& info : kFaults) {
        if (name != QLatin1String(info.name))
            continue;
        BmsFault parsed;
        parsed.kind = info.kind;
        parsed.value = info.defaultValue;
        if (eq >= 0 && info.nameValue) {
            parsed.name = trimmed.mid(eq + 1).trimmed();
            const bool plain = !parsed.name.isEmpty() &&
                               std::all_of(parsed.name.cbegin(), parsed.name.cend(),
                                           [](QChar c) { return c.isLetterOrNumber() && c.unicode() < 128; });
            if (!plain) {
                if (error)
                    *error = QStringLiteral("bad sentence name in fault \"%1\"").arg(trimmed);
                return false;
            }
        } else if (eq >= 0) {
            bool ok = false;
            QString number = trimmed.mid(eq + 1);
            if (info.hexValue && number.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
                number = number.mid(2);
            parsed.value = number.toInt(&ok, info.hexValue ? 16 : 10);
            if (!ok || parsed.value < 0) {
                if (error)
                    *error = QStringLiteral("bad value in fault \"%1\"").arg(trimmed);
                return false;
            }
            if (!info.takesValue) {
                if (error)
                    *error = QStringLiteral("fault \"%1\" takes no value").arg(name);
                return false;
            }
        } else if (info.needsValue) {
            if (error)
                *error = QStringLiteral("fault \"%1\" needs a value (%1=%2)")
                             .arg(name, QLatin1String(info.nameValue ? "NAME" : "N"));
            return false;
        }
        if (parsed.kind == SplitLines && parsed.value == 0)
            parsed.value = 1;
        *fault = parsed;
        return true;
    }
    if (error)
        *error = QStringLiteral("unknown fault \"%1\"").arg(name);
    return false;
}

bool BmsFault::parseList(const QString& text, QList<BmsFault>* faults, QString* error)
{
    return parseFaultList(text, faults, error);
}

QString BmsFault::toString() const
{
    for (const FaultInfo& info : kFaults) {
        if (info.kind != kind)
            continue;
        if (info.nameValue)
            return QStringLiteral("%1=%2").arg(QLatin1String(info.name), name);
        if (info.hexValue)
            return QStringLiteral("%1=%2").arg(QLatin1String(info.name),
                                               QStringLiteral("%1").arg(value, 4, 16, QLatin1Char('0')).toUpper());
        return info.needsValue || value != info.defaultValue
                   ? QStringLiteral("%1=%2").arg(QLatin1String(info.name)).arg(value)
                   : QString::fromLatin1(info.name);
    }
    return QString();
}

QStringList BmsFault::descriptions()
{
    QStringList lines;
    for (const FaultInfo& info : kFaults) {
        const QString name = QString::fromLatin1(info.name) + (info.nameValue    ? QStringLiteral("=NAME")
                                                               : info.hexValue   ? QStringLiteral("=ID")
                                                               : info.needsValue ? QStringLiteral("=N")
                                                               : info.takesValue ? QStringLiteral("[=N]")
                                                                                 : QString());
        lines << QStringLiteral("  %1 %2").arg(name, -16).arg(QLatin1String(info.help));
    }
    return lines;
}

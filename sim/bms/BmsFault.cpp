#include "BmsFault.h"

namespace {

struct FaultInfo
{
    BmsFault::Kind kind;
    const char* name;
    bool needsValue;
    bool takesValue;
    int defaultValue;
    const char* help;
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
        if (eq >= 0) {
            bool ok = false;
            parsed.value = trimmed.mid(eq + 1).toInt(&ok);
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
                *error = QStringLiteral("fault \"%1\" needs a value (%1=N)").arg(name);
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
    const QStringList parts = text.split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString& part : parts) {
        BmsFault fault;
        if (!parse(part, &fault, error))
            return false;
        faults->append(fault);
    }
    return true;
}

QString BmsFault::toString() const
{
    for (const FaultInfo& info : kFaults) {
        if (info.kind == kind)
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
        const QString name = QString::fromLatin1(info.name) + (info.needsValue   ? QStringLiteral("=N")
                                                               : info.takesValue ? QStringLiteral("[=N]")
                                                                                 : QString());
        lines << QStringLiteral("  %1 %2").arg(name, -16).arg(QLatin1String(info.help));
    }
    return lines;
}

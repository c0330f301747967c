/*
 * Translates faults between their text form and BmsFault values, and works out when noise windows
 * are open. One table holds each fault's name, value rules and help text. parse() looks a row up
 * by name, toString() by kind, and descriptions() walks the table for the help output. The row's
 * Form decides how the value is read and written, so a new form needs a case in parseValue(),
 * valueShape() and toString().
 */
#include "BmsFault.h"

#include "FaultList.h"

#include <algorithm>

namespace {

// How a fault's value is written.
enum class Form {
    Number,      // "N", decimal
    Hex,         // a parameter identifier in hexadecimal ("0C07", "0x0C07")
    Names,       // sentence names joined by "+" ("RS2+ST1")
    NameCount,   // a sentence name and a count ("RS2:3")
    NamesPeriod, // sentence names and a period in ms ("ST1+IN1@400")
    Window,      // a length in ms, when it starts, and how often it comes back ("500@20000/10000")
};

// needsValue makes a bare name an error, and defaultValue is what a bare name gets otherwise.
// takesValue is checked for plain numbers and hexadecimal identifiers; for the other forms the
// form itself says that a value follows. `form` comes last with a default so that rows with plain
// numbers can leave it out.
struct FaultInfo
{
    BmsFault::Kind kind;
    const char* name;
    bool needsValue;
    bool takesValue;
    int defaultValue;
    const char* help;
    Form form = Form::Number;
};

// Both lookups stop at the first match, so names and kinds must each be unique. The order of the
// rows is the order of the help lines.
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
    {BmsFault::ParamSilent, "param-silent", true, true, 0, "never answers parameter ID (hex)", Form::Hex},
    {BmsFault::ParamDrop, "param-drop", true, true, 0, "loses the first reply of parameter ID (hex)", Form::Hex},
    {BmsFault::ParamExtraField, "param-extra-field", true, true, 0, "adds a fourth field to replies of ID (hex)",
     Form::Hex},
    {BmsFault::KeepParam, "keep-param", true, true, 0, "keeps parameter ID (hex) on a write, echoes the old value",
     Form::Hex},
    {BmsFault::NoAnswer, "no-answer", true, true, 0, "never answers sentences of these names (e.g. RS2+ST1)",
     Form::Names},
    {BmsFault::ParamDropEcho, "param-drop-echo", true, true, 0,
     "loses the echo of the first write of parameter ID (hex)", Form::Hex},
    {BmsFault::LoseAnswer, "lose", true, true, 0, "loses the Nth answer (from 1) to queries of NAME (e.g. RS2:3)",
     Form::NameCount},
    {BmsFault::Broadcast, "broadcast", true, true, 0,
     "sends the answers of these names unasked every MS ms while a panel talks to it (e.g. ST1+IN1@400)",
     Form::NamesPeriod},
    {BmsFault::AnswerOnly, "answer-only", true, true, 0,
     "answers only these names, the version query and the sentences that configure it", Form::Names},
    {BmsFault::Noise, "noise", true, true, 0,
     "loses all it writes for MS ms from T ms after its start, again every EVERY ms if given", Form::Window},
};

// A sentence name as the unit's reader takes it: letters and digits only.
bool isSentenceName(const QString& name)
{
    // isLetterOrNumber() also accepts letters outside ASCII, such as umlauts, hence the second
    // test. The empty check is needed because all_of is true for an empty string.
    return !name.isEmpty() &&
           std::all_of(name.cbegin(), name.cend(), [](QChar c) { return c.isLetterOrNumber() && c.unicode() < 128; });
}

bool parseNames(const QString& text, QStringList* names)
{
    *names = text.split(QLatin1Char('+'));
    // split() keeps empty parts, so "RS2++ST1", a trailing "+" and an empty text each yield an
    // empty name and are refused here.
    return std::all_of(names->cbegin(), names->cend(), isSentenceName);
}

bool parseCount(const QString& text, int* value, bool positive)
{
    // toInt() also clears `ok` when the number does not fit an int, so overflow is refused like
    // any other bad text.
    bool ok = false;
    *value = text.toInt(&ok, 10);
    return ok && (positive ? *value > 0 : *value >= 0);
}

// Reads the value of a fault of the forms that are not plain numbers into parsed.
bool parseValue(Form form, const QString& text, BmsFault* parsed)
{
    // On failure `parsed` may be half filled. That does no harm, as parse() passes a local copy
    // and drops it.
    switch (form) {
    case Form::Names:
        return parseNames(text, &parsed->names);
    case Form::NameCount: {
        // "RS2:3" gives the name RS2 and the value 3. Without a colon left() returns the whole
        // text, but the test for colon > 0 then refuses it. A count of 0 is refused too, because
        // answers are counted from 1.
        const int colon = text.indexOf(QLatin1Char(':'));
        parsed->names = QStringList{text.left(colon)};
        return colon > 0 && isSentenceName(text.left(colon)) && parseCount(text.mid(colon + 1), &parsed->value, true);
    }
    case Form::NamesPeriod: {
        // "ST1+IN1@400" splits at index 7 into the names ST1 and IN1 and a period of 400 ms. A
        // period of 0 is refused.
        const int at = text.lastIndexOf(QLatin1Char('@'));
        return at > 0 && parseNames(text.left(at), &parsed->names) &&
               parseCount(text.mid(at + 1), &parsed->value, true);
    }
    case Form::Window: {
        const int at = text.indexOf(QLatin1Char('@'));
        const int slash = text.indexOf(QLatin1Char('/'));
        // The length in front of "@" is required, and a "/" before the "@" is refused, since the
        // length passed to mid() below would be negative.
        if (at <= 0 || (slash >= 0 && slash < at))
            return false;
        // For "500@20000/10000" the "@" is at 3 and the "/" at 9, so this takes five characters
        // from index 4: "20000". The result is value 500, atMs 20000 and everyMs 10000. The start
        // may be 0; the length and the repeat may not.
        const QString start = slash < 0 ? text.mid(at + 1) : text.mid(at + 1, slash - at - 1);
        // Windows that come back no farther apart than they last would never close.
        return parseCount(text.left(at), &parsed->value, true) && parseCount(start, &parsed->atMs, false) &&
               (slash < 0 ||
                (parseCount(text.mid(slash + 1), &parsed->everyMs, true) && parsed->everyMs > parsed->value));
    }
    // parse() reads these two forms itself. Naming them instead of using a default lets the
    // compiler warn when a new form is not handled.
    case Form::Number:
    case Form::Hex:
        break;
    }
    return false;
}

// How the value is written, for messages and --help ("" for a fault without one).
QString valueShape(const FaultInfo& info)
{
    switch (info.form) {
    case Form::Hex:
        return QStringLiteral("ID");
    case Form::Names:
        return QStringLiteral("NAME+...");
    case Form::NameCount:
        return QStringLiteral("NAME:N");
    case Form::NamesPeriod:
        return QStringLiteral("NAME+...@MS");
    case Form::Window:
        return QStringLiteral("MS@T[/EVERY]");
    case Form::Number:
        break;
    }
    return info.takesValue ? QStringLiteral("N") : QString();
}

} // namespace

// `fault` is written only on success, so a caller keeps its old value after an error. `error` may
// be null.
bool BmsFault::parse(const QString& text, BmsFault* fault, QString* error)
{
    const QString trimmed = text.trimmed();
    // Splits at the first "=". Blanks around the whole text are dropped but not those before the
    // "=", so "drop =3" is an unknown fault.
    const int eq = trimmed.indexOf(QLatin1Char('='));
    const QString name = eq < 0 ? trimmed : trimmed.left(eq);
    for (const FaultInfo& info : kFaults) {
        if (name != QLatin1String(info.name))
            continue;
        BmsFault parsed;
        parsed.kind = info.kind;
        parsed.value = info.defaultValue;
        const bool hex = info.form == Form::Hex;
        // Three cases follow: a structured value, a number or identifier, and no "=" at all. In
        // the last one a fault that needs no value keeps the table's default.
        if (eq >= 0 && info.form != Form::Number && !hex) {
            if (!parseValue(info.form, trimmed.mid(eq + 1).trimmed(), &parsed)) {
                if (error)
                    *error = QStringLiteral("bad value in fault \"%1\" (%2)").arg(trimmed, valueShape(info));
                return false;
            }
            // Keeps `name` equal to the first entry of `names`. For noise the list is empty and
            // value(0) gives an empty string.
            parsed.name = parsed.names.value(0);
        } else if (eq >= 0) {
            bool ok = false;
            // An identifier may be written with or without the prefix: "0x0C07" and "0C07" both
            // give 3079.
            QString number = trimmed.mid(eq + 1);
            if (hex && number.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
                number = number.mid(2);
            parsed.value = number.toInt(&ok, hex ? 16 : 10);
            if (!ok || parsed.value < 0) {
                if (error)
                    *error = QStringLiteral("bad value in fault \"%1\"").arg(trimmed);
                return false;
            }
            // Tested after the number itself, so "silent=3" is told that the fault takes no value,
            // while "silent=x" is reported as a bad value.
            if (!info.takesValue) {
                if (error)
                    *error = QStringLiteral("fault \"%1\" takes no value").arg(name);
                return false;
            }
        } else if (info.needsValue) {
            if (error)
                *error = QStringLiteral("fault \"%1\" needs a value (%1=%2)").arg(name, valueShape(info));
            return false;
        }
        // Pieces of 0 bytes would make no progress, so "split=0" is taken as 1.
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
    // Writes the form that parse() reads, using the same table row.
    for (const FaultInfo& info : kFaults) {
        if (info.kind != kind)
            continue;
        const QString key = QLatin1String(info.name);
        const QString joined = names.join(QLatin1Char('+'));
        switch (info.form) {
        case Form::Names:
            return QStringLiteral("%1=%2").arg(key, joined);
        case Form::NameCount:
            return QStringLiteral("%1=%2:%3").arg(key, joined).arg(value);
        case Form::NamesPeriod:
            return QStringLiteral("%1=%2@%3").arg(key, joined).arg(value);
        case Form::Window:
            // The repeat is left out when it is 0, because parse() refuses "/0".
            return QStringLiteral("%1=%2@%3").arg(key).arg(value).arg(atMs) +
                   (everyMs > 0 ? QStringLiteral("/%1").arg(everyMs) : QString());
        case Form::Hex:
            // Pads to four digits, so 3079 becomes "0C07". toUpper() covers just the digits; the
            // fault's name must stay in lower case to be found again.
            return QStringLiteral("%1=%2").arg(key, QStringLiteral("%1").arg(value, 4, 16, QLatin1Char('0')).toUpper());
        case Form::Number:
            break;
        }
        // A value equal to the default is left out where a bare name is allowed: split with 3
        // becomes "split", with 5 "split=5". A fault that needs a value keeps it even when it is
        // 0.
        return info.needsValue || value != info.defaultValue ? QStringLiteral("%1=%2").arg(key).arg(value)
                                                             : QString::fromLatin1(info.name);
    }
    return QString();
}

bool BmsFault::noiseAt(qint64 sinceStartMs) const
{
    if (kind != Noise || sinceStartMs < atMs)
        return false;
    // Reduces the time to the position within the current repeat. With 500@20000/10000, 30200 ms
    // gives 10200 % 10000 = 200 and the window is open; 30600 ms gives 600 and it is closed. The
    // end is exclusive, so 20500 ms is already outside. With everyMs at 0 there is a single
    // window, and the modulo by zero is avoided.
    const qint64 into = everyMs > 0 ? (sinceStartMs - atMs) % everyMs : sinceStartMs - atMs;
    return into < value;
}

QStringList BmsFault::descriptions()
{
    QStringList lines;
    for (const FaultInfo& info : kFaults) {
        const QString shape = valueShape(info);
        // Brackets mark an optional value: "silent", "drop=N" and "split[=N]" are the three
        // shapes.
        const QString name = QString::fromLatin1(info.name) + (shape.isEmpty()   ? QString()
                                                               : info.needsValue ? QLatin1Char('=') + shape
                                                                                 : QStringLiteral("[=%1]").arg(shape));
        // The negative width pads on the right so the help texts line up. A name longer than 22
        // characters is not cut; it pushes its text further right.
        lines << QStringLiteral("  %1 %2").arg(name, -22).arg(QLatin1String(info.help));
    }
    return lines;
}

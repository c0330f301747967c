// Populations of the simulated CAN bus: the demo bus, JSON descriptions, device faults.
#include "CanBusSim.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// One row of the fault table, which ties the spelling used in text to a kind. Both parse and
// descriptions read it, so a row added here is accepted and listed without touching either.
struct FaultName
{
    const char* name;
    CanBusFault::Kind kind;
    bool takesValue;
    const char* help;
};

// parse compares names exactly, including case, and descriptions lists the rows in this order. A
// kind without a row here cannot be named in text.
const FaultName kFaults[] = {
    {"silent", CanBusFault::Silent, false, "answers nothing at all"},
    {"ignore", CanBusFault::Ignore, true, "never answers command <code>"},
    {"error", CanBusFault::Error, true, "answers command <code> with a nonzero result byte and does not act"},
    {"bad-complement", CanBusFault::BadComplement, false, "replies carry a wrong complement byte"},
    {"no-bootloader", CanBusFault::NoBootloader, false, "answers select but never reports its bootloader"},
    {"drop", CanBusFault::Drop, true, "drops its next <n> replies"},
    {"wrong-type", CanBusFault::WrongType, true, "announces itself as type <t> but answers only its real type"},
    {"late-announce", CanBusFault::LateAnnounce, false,
     "silent to the broadcasts; announces itself when the first other command passes"},
    {"notice", CanBusFault::Notice, false, "answers module requests with a notice on identifier + 2"},
    {"enum-stuck", CanBusFault::EnumStuck, false, "reports \"enumerating\" for ever"},
    {"sort-never", CanBusFault::SortNever, false, "never answers a sorting request"},
    {"sort-twice", CanBusFault::SortTwice, false, "reports \"sorting done\" twice"},
    {"alt-reply-id", CanBusFault::AltReplyId, false, "replies from 0x1FFFE5E6"},
    {"silent-after-records", CanBusFault::SilentAfterRecords, true,
     "once it has taken <n> firmware records, takes and answers nothing more"},
};

// A JSON number, or a string in decimal or with "0x" in hex.
bool readNumber(const QJsonValue& v, qint64 max, qint64* out)
{
    // -1 stands for "not a usable number". A value that is neither a number nor a string, such as
    // null or true, keeps it and fails the range check below.
    qint64 value = -1;
    if (v.isDouble()) {
        const double d = v.toDouble();
        // Refuses fractions: 1.5 becomes 1, which differs from 1.5, so the value stays -1.
        if (d == double(qint64(d)))
            value = qint64(d);
    } else if (v.isString()) {
        bool ok = false;
        const QString s = v.toString().trimmed();
        // The base follows the prefix alone, so "0x108" gives 264 while "108" gives 108. The
        // prefix is cut off first, and a bare "0x" then fails because no digits remain.
        value = s.startsWith(QLatin1String("0x"), Qt::CaseInsensitive) ? s.mid(2).toLongLong(&ok, 16)
                                                                       : s.toLongLong(&ok, 10);
        if (!ok)
            value = -1;
    }
    // This one check refuses negative input, the -1 marker and values above the caller's limit. On
    // refusal *out keeps its old value.
    if (value < 0 || value > max)
        return false;
    *out = value;
    return true;
}

// Fills a local device and copies it out at the very end, so a bad entry leaves *device as it was
// and sets *error.
bool readDevice(const QJsonObject& o, CanBusDevice* device, QString* error)
{
    CanBusDevice d;
    // Each row starts with the default from CanBusDevice, so an optional key that is absent falls
    // back to it. The limits match the width of the target members, which keeps the narrowing
    // casts below free of loss.
    struct Field
    {
        const char* key;
        qint64 max;
        qint64 value;
        bool required;
    } fields[] = {{"type", 0xFFFF, d.type, true},
                  {"serial", 0xFFFFFFFF, d.serial, true},
                  {"version", 0xFFFFFFFF, d.version, false},
                  {"id", 0x1FFFFFFF, d.identifier, false},
                  {"secondId", 0x1FFFFFFF, d.secondIdentifier, false},
                  {"bitRate", 0xFF, d.bitRate, false},
                  {"cells", 0xFF, d.cells, false},
                  {"enumeration", 100000, d.enumeration, false},
                  {"sorting", 100000, d.sorting, false}};
    // By reference, because readNumber stores its result in the row itself.
    for (Field& f : fields) {
        const QJsonValue v = o.value(QLatin1String(f.key));
        // A missing key and a null are different: null is present, goes on to readNumber and is
        // refused there.
        if (v.isUndefined()) {
            if (f.required) {
                *error = QStringLiteral("device without \"%1\"").arg(QLatin1String(f.key));
                return false;
            }
            continue;
        }
        if (!readNumber(v, f.max, &f.value)) {
            *error = QStringLiteral("bad \"%1\" of a device").arg(QLatin1String(f.key));
            return false;
        }
    }
    // The indexes follow the order of the rows above. A row inserted in the middle shifts all
    // those after it, so these lines must change with it.
    d.type = uint16_t(fields[0].value);
    d.serial = uint32_t(fields[1].value);
    d.version = uint32_t(fields[2].value);
    d.identifier = uint32_t(fields[3].value);
    d.secondIdentifier = uint32_t(fields[4].value);
    d.bitRate = uint8_t(fields[5].value);
    d.cells = uint8_t(fields[6].value);
    d.enumeration = int(fields[7].value);
    d.sorting = int(fields[8].value);
    // Not a number, so it is read outside the table. A missing value or one that is not a boolean
    // counts as false.
    d.extended = o.value(QStringLiteral("extended")).toBool(false);
    const QJsonObject params = o.value(QStringLiteral("parameters")).toObject();
    for (auto it = params.constBegin(); it != params.constEnd(); ++it) {
        qint64 id = 0, value = 0;
        // JSON keys are strings, so wrapping the key in a QJsonValue lets an id be decimal or hex
        // as well. "16" and "0x10" name the same parameter and end up as one entry in the map.
        if (!readNumber(QJsonValue(it.key()), 0xFFFF, &id) || !readNumber(it.value(), 0xFFFFFFFF, &value)) {
            *error = QStringLiteral("bad parameter \"%1\"").arg(it.key());
            return false;
        }
        d.parameters.insert(uint16_t(id), uint32_t(value));
    }
    // An entry that is not a string reads as empty text, which matches no row of the fault table,
    // so the device is refused.
    for (const QJsonValue& v : o.value(QStringLiteral("faults")).toArray()) {
        CanBusFault fault;
        if (!CanBusFault::parse(v.toString(), &fault, error))
            return false;
        d.faults << fault;
    }
    *device = d;
    return true;
}

} // namespace

// Reads one fault, such as "ignore=0x0A", which becomes kind Ignore with value 10. *fault is
// written on success alone; otherwise *error says why.
bool CanBusFault::parse(const QString& text, CanBusFault* fault, QString* error)
{
    const QString name = text.section(QLatin1Char('='), 0, 0).trimmed();
    // Takes everything after the first "=", so "drop=1=2" yields "1=2", which then fails as a
    // number.
    const QString value = text.section(QLatin1Char('='), 1).trimmed();
    for (const FaultName& f : kFaults) {
        if (name != QLatin1String(f.name))
            continue;
        CanBusFault parsed;
        parsed.kind = f.kind;
        if (f.takesValue) {
            bool ok = false;
            // Hex needs a lower-case "0x" here, while readNumber takes either case. Numbers beyond
            // the range of int clear ok and are refused like text.
            parsed.value = value.startsWith(QLatin1String("0x")) ? value.mid(2).toInt(&ok, 16) : value.toInt(&ok);
            if (!ok || parsed.value < 0) {
                *error = QStringLiteral("device fault \"%1\" needs a value").arg(name);
                return false;
            }
        } else if (!value.isEmpty()) {
            *error = QStringLiteral("device fault \"%1\" takes no value").arg(name);
            return false;
        }
        *fault = parsed;
        return true;
    }
    *error = QStringLiteral("unknown device fault \"%1\"").arg(text);
    return false;
}

// One indented line per table row, for example "  drop=N  drops its next <n> replies".
QStringList CanBusFault::descriptions()
{
    QStringList lines;
    for (const FaultName& f : kFaults)
        lines
            << QStringLiteral("  %1%2  %3").arg(QLatin1String(f.name), f.takesValue ? "=N" : "", QLatin1String(f.help));
    return lines;
}

// Builds the bus step by step from "devices", "scib" and "faults". The first bad entry ends the
// reading, and the unique_ptr then frees the half-filled bus. error must point to a string, as the
// failure paths write through it unchecked.
std::unique_ptr<CanBusSim> CanBusSim::fromJson(const QByteArray& json, QString* error)
{
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &parseError);
    if (!doc.isObject()) {
        *error = QStringLiteral("not a JSON object: %1").arg(parseError.errorString());
        return nullptr;
    }
    const QJsonObject root = doc.object();
    auto bus = std::make_unique<CanBusSim>();
    // A missing list reads as an empty array, so "{}" describes a valid bus with nothing on it.
    for (const QJsonValue& v : root.value(QStringLiteral("devices")).toArray()) {
        CanBusDevice d;
        // The object test comes first so that readDevice is skipped for other values. The branch
        // must then set a message itself, but must keep the more exact one readDevice left.
        if (!v.isObject() || !readDevice(v.toObject(), &d, error)) {
            if (!v.isObject())
                *error = QStringLiteral("a device is not an object");
            return nullptr;
        }
        bus->addDevice(d);
    }
    for (const QJsonValue& v : root.value(QStringLiteral("scib")).toArray()) {
        qint64 module = 0, cells = 0;
        // readNumber lets 0 through, hence the extra lower bound. An entry that is not an object
        // yields undefined values, which fail here too.
        if (!readNumber(v.toObject().value(QStringLiteral("module")), 32, &module) || module < 1 ||
            !readNumber(v.toObject().value(QStringLiteral("cells")), 255, &cells) || (cells != 9 && cells != 12)) {
            *error = QStringLiteral("an SCiB module needs \"module\" 1-32 and \"cells\" 9 or 12");
            return nullptr;
        }
        bus->addScibModule(uint32_t(module), uint8_t(cells));
    }
    // These faults belong to the whole unit and are separate from the "faults" list inside a
    // device. Naming "can-echo" twice has the same effect as once.
    for (const QJsonValue& v : root.value(QStringLiteral("faults")).toArray()) {
        if (v.toString() != QLatin1String("can-echo")) {
            *error = QStringLiteral("unknown unit fault \"%1\"").arg(v.toString());
            return nullptr;
        }
        bus->setEcho(true);
    }
    return bus;
}

std::unique_ptr<CanBusSim> CanBusSim::fromFile(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read %1").arg(path);
        return nullptr;
    }
    // A bus description is a few kilobytes; anything far larger is not one.
    const QByteArray json = file.read(1 << 20);
    // A longer file is cut at 1048576 bytes, so it normally reaches the parser as incomplete JSON
    // and is refused there.
    return fromJson(json, error);
}

std::unique_ptr<CanBusSim> CanBusSim::demo()
{
    auto bus = std::make_unique<CanBusSim>();
    auto device = [&bus](uint16_t type, uint32_t serial, uint32_t id, uint8_t cells, uint32_t version) {
        CanBusDevice d;
        d.type = type;
        d.serial = serial;
        d.identifier = id;
        // Type 2 gets its own second identifier; the other types keep the value that is also the
        // default of CanBusDevice.
        d.secondIdentifier = type == 2 ? 0x100 : 0x107;
        d.cells = cells;
        d.version = version;
        bus->addDevice(d);
    };
    device(1, 0x00010001, 0x108, 12, 23);
    device(1, 0x00010002, 0x10C, 12, 23);
    device(9, 0x00090001, 0x110, 16, 31);
    device(10, 0x000A0001, 0x114, 8, 12);
    device(2, 0x00020001, 0x101, 0, 15);
    device(8, 0x00080001, 0x118, 0, 11);
    device(13, 0x000D0001, 0x11C, 0, 20);
    device(4, 0x00040001, 0x120, 0, 5);
    for (uint32_t m : {1u, 2u, 5u, 7u})
        bus->addScibModule(m, m % 2 ? 12 : 9);
    return bus;
}

// What the devices on the simulated CAN bus answer. Frame layouts come from the panel's own
// codec (link/CanFrameCodec.h); the behaviour of the devices is written here.
#include "CanBusSim.h"

#include "BmsUnit.h"
#include "link/CanFrameCodec.h"

using namespace CanFrameCodec;

namespace {
// Ticks are calls of tick(), not milliseconds, so the real pace depends on how often the caller
// ticks.
constexpr int kProgressEvery = 5; // ticks between two progress reports of a module
constexpr int kMaxLog = 2000;

QByteArray bytes(std::initializer_list<uint8_t> list)
{
    QByteArray data;
    for (uint8_t b : list)
        data.append(char(b));
    return data;
}
} // namespace

// A device's settings together with its running state. It is held by shared pointer, so the plain
// pointer m_selected stays valid when the device list grows.
struct CanBusSim::Device
{
    CanBusDevice d;
    bool inBootloader = false;
    // Settings staged by the set commands. They touch the device only when a finish is accepted,
    // which also clears these flags.
    bool pendingId = false, pendingSecond = false, pendingRate = false;
    uint32_t newId = 0, newSecond = 0;
    bool newExtended = false;
    uint8_t newRate = 0;
    int dropsLeft = 0;
    bool lateAnnounced = false;
    // The one request awaiting its ack; a newer request overwrites it.
    bool requestOpen = false;
    uint8_t requestSequence = 0, requestKind = 0, requestParameter = 0;
    // Progress a module reports by itself.
    bool enumerating = false, sorting = false;
    uint8_t enumSequence = 0;
    // Running reports still to send before the one that says done; sortDoneLeft counts the done
    // reports themselves.
    int enumLeft = 0, sortLeft = 0, sortDoneLeft = 0;
    // Tick of the next progress report, shared by enumeration and sorting. If both are on, tick()
    // serves the enumeration first and sorting waits for its end.
    qint64 next = 0;
    CanDeviceSim loader;

    QString name() const
    {
        return QStringLiteral("type %1 serial %2").arg(d.type).arg(d.serial, 8, 16, QLatin1Char('0'));
    }
    bool isModule() const { return d.type == 1 || d.type == 9 || d.type == 10; }
};

// A negative value matches on the kind alone. Otherwise the value must match too, so Ignore can be
// limited to one command code.
bool CanBusDevice::has(CanBusFault::Kind kind, int value) const
{
    for (const CanBusFault& f : faults) {
        if (f.kind == kind && (value < 0 || f.value == value))
            return true;
    }
    return false;
}

CanBusSim::CanBusSim() = default;
CanBusSim::~CanBusSim() = default;

void CanBusSim::addDevice(const CanBusDevice& device)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto d = std::make_shared<Device>();
    d->d = device;
    for (const CanBusFault& f : device.faults) {
        // The budget of lost replies, used up one by one in reply(). With several Drop faults the
        // last one counts.
        if (f.kind == CanBusFault::Drop)
            d->dropsLeft = f.value;
    }
    // Select, erase and finish name their target by type and serial, and they are passed on to the
    // loader, so it carries the device's own.
    d->loader.deviceType = device.type;
    d->loader.serial = device.serial;
    m_devices.append(d);
}

void CanBusSim::addScibModule(uint32_t number, uint8_t cells)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_scib.insert(number, cells);
}

void CanBusSim::setEcho(bool on)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_echo = on;
}

// Returns copies of the current state, including identifiers applied by a finish, parameters
// written and cell counts set since addDevice().
QList<CanBusDevice> CanBusSim::devices() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    QList<CanBusDevice> list;
    for (const auto& d : m_devices)
        list << d->d;
    return list;
}

QStringList CanBusSim::takeLog()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const QStringList lines = m_log;
    m_log.clear();
    return lines;
}

// Runs with m_mutex already held by the caller; the mutex is not recursive, so locking here would
// deadlock.
void CanBusSim::log(const Device& d, const QString& what)
{
    // A full log drops new lines and keeps the old ones until takeLog() empties it.
    if (m_log.size() < kMaxLog)
        m_log << d.name() + QStringLiteral(": ") + what;
}

void CanBusSim::schedule(int delay, const QString& sentence)
{
    m_pending.append({m_now + delay, sentence});
}

QString CanBusSim::frameSentence(uint32_t identifier, bool extended, const QByteArray& data) const
{
    return QStringLiteral("CN1,") + payload(identifier, extended, data);
}

// A device that stopped in the middle of a firmware transfer: nothing reaches it any more.
bool CanBusSim::hungUp(const Device& d) const
{
    for (const CanBusFault& f : d.d.faults) {
        // With value 3 the device still takes its third record and is cut off from then on; with 0
        // it is cut off from the start.
        if (f.kind == CanBusFault::SilentAfterRecords && d.loader.records().size() >= f.value)
            return true;
    }
    return false;
}

// A command-channel reply of one device, with its reply faults applied (empty: none sent).
QString CanBusSim::reply(Device& d, QByteArray data, bool* dropped)
{
    *dropped = false;
    // Checked before the drop count, so a silent device does not use up its drops.
    if (d.d.has(CanBusFault::Silent) || hungUp(d))
        return QString();
    if (d.dropsLeft > 0) {
        --d.dropsLeft;
        *dropped = true;
        log(d, QStringLiteral("reply dropped"));
        return QString();
    }
    // Spoils the complement byte in this function's own copy: for code 0x00, 0xFF becomes 0xAA.
    if (d.d.has(CanBusFault::BadComplement) && data.size() > 1)
        data[1] = char(data.at(1) ^ 0x55);
    return frameSentence(d.d.has(CanBusFault::AltReplyId) ? kAltReplyId : kReplyId, true, data);
}

QStringList CanBusSim::handleFrame(const QStringList& received, bool* handled)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // The unit's sentence reader drops an empty last field. A frame without data bytes (the
    // SCiB query "CN1,00000514,0,0,0,") ends in one: its data field, which is still there.
    QStringList fields = received;
    if (fields.size() == 4)
        fields << QString();
    bool mine = false;
    QStringList out;
    // The echo precedes every answer and is sent even for a frame that does not parse. It is built
    // after the empty field is restored, so a frame without data keeps its trailing comma.
    if (m_echo)
        out << QStringLiteral("CN1,") + fields.join(QLatin1Char(','));
    Frame f;
    if (!parseFields(fields, &f)) {
        if (handled)
            *handled = false;
        return out;
    }
    if (f.extended && f.identifier == kCommandId) {
        const uint8_t code = f.byte(0);
        // Data frames belong to the firmware loader of the selected device.
        if (code == LoaderData) {
            // Data frames carry no address, so they go to whichever device was selected last. With
            // none selected the frame stays unhandled and install() offers it to the earlier
            // handler.
            if (m_selected) {
                mine = true;
                // A silent device's loader takes and answers nothing either.
                if (!m_selected->d.has(CanBusFault::Silent) && !hungUp(*m_selected)) {
                    // The record that reaches the limit still gets the loader's answers; the
                    // silence starts with the next frame.
                    out += m_selected->loader.handleFrame(fields, {});
                    if (hungUp(*m_selected))
                        log(*m_selected, QStringLiteral("silent after %1 firmware records")
                                             .arg(m_selected->loader.records().size()));
                }
            }
        } else {
            const QStringList answers = commandFrame(f.data);
            // Silence from a device must not look like an unknown frame, or the earlier handler
            // would answer in its place. These commands name no device, so they count as handled
            // even without a reply.
            mine = !answers.isEmpty() || code == Announce || code == SetIdentifier || code == SetSecondIdentifier ||
                   code == SetBitRate || code == WriteParameter;
            // An addressed command that brought no reply (dropped, ignored, silent) is still ours
            // when its type and serial belong to a device here.
            if (!mine) {
                for (const auto& d : qAsConst(m_devices)) {
                    if (d->d.type == f.word16(2) && d->d.serial == f.word32(4))
                        mine = true;
                }
            }
            out += answers;
        }
    } else {
        for (const auto& d : qAsConst(m_devices)) {
            // Devices sharing an identifier all get the frame, and each may answer.
            if (d->d.extended == f.extended && maskIdentifier(d->d.identifier, d->d.extended) == f.identifier) {
                mine = true;
                out += moduleFrame(*d, f.data);
            }
        }
        if (!f.extended && f.length == 0) {
            for (auto it = m_scib.constBegin(); it != m_scib.constEnd(); ++it) {
                // Module 1 is queried on 0x504 + 16 = 0x514 and answers on that same identifier.
                if (0x504 + 16 * it.key() != f.identifier)
                    continue;
                mine = true;
                QByteArray data = bytes({0x01, 0x02});
                data.append(it.value() == 9 ? QByteArray(6, char(0xAA)) : bytes({0x0C, 0, 0, 0, 0, 0}));
                out << frameSentence(f.identifier, false, data);
            }
        }
    }
    if (handled)
        *handled = mine;
    return out;
}

QStringList CanBusSim::commandFrame(const QByteArray& data)
{
    Frame f;
    f.data = data;
    const uint8_t code = f.byte(0);
    QStringList out;
    bool dropped = false;
    // The second byte must be the complement of the code, 0xFD for 0x02. Otherwise the frame goes
    // unanswered and changes nothing.
    if (f.byte(1) != uint8_t(0xFF - code))
        return out;
    // The first valid command other than an announce, whichever device it is for, brings out the
    // late announcement, once per device and ahead of the command's own answer. It bypasses
    // reply(), so the reply faults do not affect it.
    if (code != Announce) {
        for (const auto& d : qAsConst(m_devices)) {
            if (d->d.has(CanBusFault::LateAnnounce) && !d->lateAnnounced) {
                d->lateAnnounced = true;
                QByteArray a = bytes({0x00, 0xFF});
                appendWord16(a, d->d.type);
                appendWord32(a, d->d.serial);
                out << frameSentence(kReplyId, true, a);
                log(*d, QStringLiteral("announces itself late"));
            }
        }
    }
    auto answer = [&](Device& d, const QByteArray& body) {
        const QString s = reply(d, body, &dropped);
        if (!s.isEmpty())
            out << s;
    };
    if (code == Announce) {
        for (const auto& d : qAsConst(m_devices)) {
            if (d->d.has(CanBusFault::LateAnnounce))
                continue;
            // Only the announcement carries the wrong type; later commands must still name the
            // real one to reach the device.
            uint16_t type = d->d.type;
            for (const CanBusFault& fault : qAsConst(d->d.faults)) {
                if (fault.kind == CanBusFault::WrongType)
                    type = uint16_t(fault.value);
            }
            QByteArray a = bytes({0x00, 0xFF});
            appendWord16(a, type);
            appendWord32(a, d->d.serial);
            answer(*d, a);
        }
        return out;
    }
    if (code == Select || code == Finish || code == ReadIdentifier || code == ReadVersion) {
        for (const auto& dp : qAsConst(m_devices)) {
            Device& d = *dp;
            if (d.d.type != f.word16(2) || d.d.serial != f.word32(4) || d.d.has(CanBusFault::Ignore, code) || hungUp(d))
                continue;
            const bool refused = d.d.has(CanBusFault::Error, code);
            QByteArray r = bytes({code, uint8_t(0xFF - code)});
            // The firmware loader follows select, erase (the version read) and finish, so a
            // firmware transfer to a bus device works as with the unit's own device.
            if (code != ReadIdentifier && !refused) {
                // Rebuilds the received fields for the loader (identifier, extended flag, 0,
                // length, hex data). Its answers are discarded, because the reply to the panel is
                // built here.
                d.loader.handleFrame({QString::number(kCommandId, 16), QStringLiteral("1"), QStringLiteral("0"),
                                      QStringLiteral("8"), QString::fromLatin1(data.toHex())},
                                     {});
            }
            if (code == Select) {
                // Selecting another device moves m_selected, but the former one stays in its
                // bootloader until its own finish.
                d.inBootloader = true;
                m_selected = &d;
                r += bytes({0, 0});
                log(d, QStringLiteral("select: in its bootloader"));
            } else if (code == ReadVersion) {
                // With NoBootloader the device accepts the select yet keeps reporting its
                // application version.
                const bool boot = d.inBootloader && !d.d.has(CanBusFault::NoBootloader);
                appendWord32(r, boot ? kBootloaderVersion : d.d.version);
                log(d, boot ? QStringLiteral("version: bootloader") : QStringLiteral("version %1").arg(d.d.version));
            } else if (code == ReadIdentifier) {
                r += bytes({0, 0});
                // The top bit marks an extended identifier: 0x123 is reported as 0x80000123 when
                // extended. The set commands below read the same form.
                appendWord32(r, d.d.extended ? (d.d.identifier & kExtendedMask) | 0x80000000u
                                             : d.d.identifier & kStandardMask);
                log(d, QStringLiteral("identifier %1").arg(d.d.identifier, 0, 16));
            } else { // finish
                r += bytes({uint8_t(refused ? 1 : 0), 0});
                // A refused finish leaves the staged values, the bootloader state and the
                // selection as they were.
                if (!refused) {
                    // Until this point the device still listens on its old identifier, since
                    // moduleFrame() and the matching in handleFrame() use only the applied one.
                    if (d.pendingId) {
                        d.d.identifier = d.newId;
                        d.d.extended = d.newExtended;
                    }
                    if (d.pendingSecond)
                        d.d.secondIdentifier = d.newSecond;
                    if (d.pendingRate)
                        d.d.bitRate = d.newRate;
                    d.pendingId = d.pendingSecond = d.pendingRate = false;
                    d.inBootloader = false;
                    // Finishing a device other than the selected one must not end the current
                    // selection.
                    if (m_selected == &d)
                        m_selected = nullptr;
                }
                log(d, refused ? QStringLiteral("finish refused") : QStringLiteral("finish: back in its application"));
            }
            // The command has taken effect by now, so losing the reply does not undo it. A
            // repeated finish finds nothing staged and is answered again.
            answer(d, r);
        }
        return out;
    }
    if (code == SetIdentifier || code == SetSecondIdentifier || code == SetBitRate || code == WriteParameter) {
        // These commands carry no type or serial; they reach only the selected device, and only
        // while it is in its bootloader.
        Device* d = m_selected;
        if (!d || !d->inBootloader || d->d.has(CanBusFault::Ignore, code) || hungUp(*d))
            return out;
        const bool refused = d->d.has(CanBusFault::Error, code);
        QByteArray r = bytes({code, uint8_t(0xFF - code), uint8_t(refused ? 1 : 0), 0});
        // The bit rate reply is three bytes long, the others four.
        if (code == SetBitRate)
            r.chop(1);
        if (!refused) {
            const uint32_t v = f.word32(2);
            const bool ext = (v & 0x80000000u) != 0;
            const uint32_t id = ext ? v & kExtendedMask : v & kStandardMask;
            if (code == SetIdentifier) {
                d->pendingId = true;
                d->newId = id;
                d->newExtended = ext;
                log(*d, QStringLiteral("new identifier %1%2").arg(id, 0, 16).arg(ext ? " (extended)" : ""));
            } else if (code == SetSecondIdentifier) {
                d->pendingSecond = true;
                d->newSecond = id;
                log(*d, QStringLiteral("new second identifier %1").arg(id, 0, 16));
            } else if (code == SetBitRate) {
                d->pendingRate = true;
                d->newRate = f.byte(2);
                log(*d, QStringLiteral("new bit rate code %1").arg(f.byte(2)));
            } else {
                // Unlike the identifiers and the bit rate, a parameter is written at once without
                // waiting for finish.
                d->d.parameters.insert(f.word16(2), f.word32(4));
                log(*d, QStringLiteral("parameter %1 = %2").arg(f.word16(2), 4, 16, QLatin1Char('0')).arg(f.word32(4)));
            }
        } else {
            log(*d, QStringLiteral("command %1 refused").arg(code));
        }
        answer(*d, r);
    }
    return out;
}

// A request to a module on its own identifier; the ack request (sequence, 0xFF) makes it act.
QStringList CanBusSim::moduleFrame(Device& d, const QByteArray& data)
{
    Frame f;
    f.data = data;
    QStringList out;
    if (d.d.has(CanBusFault::Silent) || hungUp(d))
        return out;
    const uint8_t sequence = f.byte(0);
    const uint8_t kind = f.byte(1);
    // A module on 0x100 answers on 0x101 and sends notices on 0x102; masking keeps the sums within
    // the identifier's width.
    const uint32_t answerId = maskIdentifier(d.d.identifier + 1, d.d.extended);
    const uint32_t noticeId = maskIdentifier(d.d.identifier + 2, d.d.extended);
    // The kinds 0x0A and 0x0B act at once, without ack or answer, and leave an open request
    // untouched.
    if (kind == 0x0A) {
        d.d.cells = f.byte(2);
        log(d, QStringLiteral("cell count %1 written").arg(f.byte(2)));
        return out;
    }
    if (kind == 0x0B) {
        log(d, QStringLiteral("settings stored"));
        return out;
    }
    // Any other kind is only remembered: 07 01 followed by 07 FF reads the cell count.
    if (kind != 0xFF) {
        d.requestOpen = true;
        d.requestSequence = sequence;
        d.requestKind = kind;
        d.requestParameter = f.byte(2);
        return out;
    }
    // An ack with the wrong sequence is ignored and the request stays open for the right one.
    if (!d.requestOpen || sequence != d.requestSequence)
        return out;
    // Closed before acting, so a repeated ack does not run the request twice.
    d.requestOpen = false;
    if (d.d.has(CanBusFault::Notice)) {
        out << frameSentence(noticeId, d.d.extended, bytes({sequence, 0}));
        log(d, QStringLiteral("request %1 failed (notice)").arg(d.requestKind));
        return out;
    }
    if (d.requestKind == 0x01) {
        out << frameSentence(answerId, d.d.extended, bytes({sequence, d.d.cells}));
        log(d, QStringLiteral("cell count %1 read").arg(d.d.cells));
    } else if (d.requestKind == 0x0F && d.d.type == 9 && d.requestParameter == 1) {
        // Nothing is answered now; tick() sends the first report kProgressEvery ticks later.
        d.enumerating = true;
        d.enumSequence = sequence;
        d.enumLeft = d.d.enumeration;
        d.next = m_now + kProgressEvery;
        log(d, QStringLiteral("enumeration started"));
    } else if (d.requestKind == 0x0F && d.d.type == 9 && d.requestParameter == 2) {
        if (d.d.has(CanBusFault::SortNever)) {
            log(d, QStringLiteral("sorting request ignored"));
        } else {
            d.sorting = true;
            d.sortLeft = d.d.sorting;
            d.sortDoneLeft = d.d.has(CanBusFault::SortTwice) ? 2 : 1;
            d.next = m_now + kProgressEvery;
            log(d, QStringLiteral("sorting started"));
        }
    }
    return out;
}

QStringList CanBusSim::tick()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    ++m_now;
    QStringList out;
    for (int i = 0; i < m_pending.size();) {
        // takeAt() moves the following entry to place i, so the index advances only when nothing
        // was taken.
        if (m_pending.at(i).due <= m_now)
            out << m_pending.takeAt(i).sentence;
        else
            ++i;
    }
    for (const auto& dp : qAsConst(m_devices)) {
        Device& d = *dp;
        // An idle device passes this test too, but with neither flag set it sends nothing.
        if (m_now < d.next)
            continue;
        const uint32_t answerId = maskIdentifier(d.d.identifier + 1, d.d.extended);
        if (d.enumerating) {
            d.next = m_now + kProgressEvery;
            // With an enumeration count of 2 the reports carry state 1, 1 and then 2. EnumStuck
            // keeps this false, so state 1 repeats without end.
            const bool done = d.enumLeft <= 0 && !d.d.has(CanBusFault::EnumStuck);
            out << frameSentence(answerId, d.d.extended,
                                 bytes({d.enumSequence, 1, 0, uint8_t(done ? 2 : 1), uint8_t(d.d.cells)}));
            --d.enumLeft;
            if (done) {
                d.enumerating = false;
                log(d, QStringLiteral("enumeration done"));
            }
        } else if (d.sorting) {
            d.next = m_now + kProgressEvery;
            const bool done = d.sortLeft <= 0;
            // Sorting reports carry 0 where enumeration reports carry the request's sequence; the
            // second byte, 2 or 1, tells them apart.
            out << frameSentence(answerId, d.d.extended, bytes({0, 2, 0, uint8_t(done ? 4 : 3)}));
            --d.sortLeft;
            // The count falls only on done reports, so SortTwice sends state 4 twice, one interval
            // apart.
            if (done && --d.sortDoneLeft <= 0) {
                d.sorting = false;
                log(d, QStringLiteral("sorting done"));
            }
        }
    }
    return out;
}

void CanBusSim::install(BmsUnit& unit)
{
    // Fetched before the new handler replaces it, so frames for no device here can still reach it.
    // The new handler keeps a plain pointer to this object, which must outlive its use by the
    // unit.
    const BmsUnit::Handler previous = unit.handler(QStringLiteral("CN1"));
    unit.setHandler(QStringLiteral("CN1"), [this, previous](BmsUnit& u, const QStringList& fields) {
        bool handled = false;
        QStringList out = handleFrame(fields, &handled);
        // The earlier replies are appended, so an echo already in the list still comes first.
        // Calling an empty handler would throw, hence the check.
        if (!handled && previous)
            out += previous(u, fields);
        return out;
    });
}

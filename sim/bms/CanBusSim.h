#pragma once

#include "CanDeviceSim.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <mutex>

class BmsUnit;

// One misbehaviour of a device on the simulated bus, as data ("name" or "name=value").
struct CanBusFault
{
    enum Kind {
        Silent,        // answers nothing at all
        Ignore,        // never answers command <value>
        Error,         // answers command <value> with a result byte that is not 0, and does not act
        BadComplement, // every reply carries a wrong complement byte
        NoBootloader,  // answers select but stays in its application (version read never 0xFF00FF00)
        Drop,          // drops its next <value> replies
        WrongType,     // announces itself as type <value>, answers only its real type
        LateAnnounce,  // silent to the broadcasts; announces itself when the first other command passes
        Notice,        // answers module requests with a notice on identifier + 2
        EnumStuck,     // reports "enumerating" for ever
        SortNever,     // never answers a sorting request
        SortTwice,     // reports "sorting done" twice
        AltReplyId,    // replies from 0x1FFFE5E6
        // once it has taken <value> firmware records, takes and answers nothing more
        SilentAfterRecords,
    };
    Kind kind = Silent;
    int value = 0;

    static bool parse(const QString& text, CanBusFault* fault, QString* error);
    static QStringList descriptions();
};

// A device on the simulated bus. Cell group modules (types 1, 9, 10) count cells; type 9
// modules also enumerate and sort, taking `enumeration` and `sorting` progress reports (one
// every few ticks) before they report done.
struct CanBusDevice
{
    uint16_t type = 1;
    uint32_t serial = 0;
    uint32_t version = 10;
    uint32_t identifier = 0x108;
    bool extended = false;
    uint32_t secondIdentifier = 0x107;
    uint8_t bitRate = 0;
    uint8_t cells = 0;
    QMap<uint16_t, uint32_t> parameters;
    int enumeration = 2;
    int sorting = 1;
    QList<CanBusFault> faults;

    bool has(CanBusFault::Kind kind, int value = -1) const;
};

// The CAN bus behind the simulated control unit: devices answering the command channel
// (0x1FFFFEE5 -> 0x1FFFFEE6) and the module requests on their own identifiers, and Toshiba
// SCiB modules answering their queries. The unit forwards every "CN1" frame to the bus and
// the bus's answers back as "CN1" sentences. Time advances by tick() (once per turn in the
// in-process tests, every few tens of ms in bms-sim), which delivers the answers a module
// sends by itself (enumeration and sorting progress). Thread-safe.
class CanBusSim
{
public:
    CanBusSim();
    ~CanBusSim();

    // A mixed bus: modules of types 1, 9 and 10, a current sensor, both splitters, a heater,
    // and four SCiB modules.
    static std::unique_ptr<CanBusSim> demo();
    // From a JSON description (see sim/bms/README.md); null with a message when it is bad.
    static std::unique_ptr<CanBusSim> fromJson(const QByteArray& json, QString* error);
    static std::unique_ptr<CanBusSim> fromFile(const QString& path, QString* error);

    void addDevice(const CanBusDevice& device);
    void addScibModule(uint32_t number, uint8_t cells);
    // The unit repeats every frame it forwards back to the panel.
    void setEcho(bool on);

    // One frame from the panel: the fields after "CN1" (identifier, ext, 0, length, data).
    // Returns the answer sentences (without checksum); *handled tells whether the frame was
    // the bus's business at all.
    QStringList handleFrame(const QStringList& fields, bool* handled = nullptr);
    // One step of time: the sentences modules send by themselves now.
    QStringList tick();

    // Hooks the bus into a unit: frames the bus does not take go to the unit's own handler.
    void install(BmsUnit& unit);

    QList<CanBusDevice> devices() const;
    // What the devices did, one line per event, since the last call.
    QStringList takeLog();

private:
    struct Device;
    struct Pending
    {
        qint64 due;
        QString sentence;
    };

    QStringList commandFrame(const QByteArray& data);
    QStringList moduleFrame(Device& d, const QByteArray& data);
    QString reply(Device& d, QByteArray data, bool* dropped);
    QString frameSentence(uint32_t identifier, bool extended, const QByteArray& data) const;
    void log(const Device& d, const QString& what);
    bool hungUp(const Device& d) const;
    void schedule(int delay, const QString& sentence);

    mutable std::mutex m_mutex;
    QList<std::shared_ptr<Device>> m_devices;
    QMap<uint32_t, uint8_t> m_scib;
    Device* m_selected = nullptr;
    bool m_echo = false;
    qint64 m_now = 0;
    QList<Pending> m_pending;
    QStringList m_log;
};

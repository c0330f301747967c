/*
 * Simulates a unit's statistics records and event log, and the sentences that query, clear and
 * restore them. The handlers, the clock controls and the test accessors work on one shared state
 * under its mutex. A statistics query first brings the counters up to the wall clock, then formats
 * the records and applies the injected faults to the text, leaving the records alone. Restores are
 * taken only in configuration mode, which is learnt by wrapping the unit's "CM1" and "RS1"
 * handlers, so those must be registered before install() runs.
 */
#include "UnitStatistics.h"

#include "BmsUnit.h"
#include "FaultList.h"
#include "link/FirmwareVersion.h"

#include <QDateTime>

#include <array>
#include <chrono>
#include <mutex>

namespace {

struct FaultInfo
{
    StatisticsFault::Kind kind;
    const char* name;
    bool needsValue;
    const char* help;
};

// Both parse() and descriptions() read this table. The needsValue flag decides whether "=N" is
// required or refused.
const FaultInfo kFaults[] = {
    {StatisticsFault::StopAfter, "stats-stop-after", true, "answers each statistics query with its first N records"},
    {StatisticsFault::SkipIndex, "stats-skip", true, "never sends statistics record N"},
    {StatisticsFault::DoubleIndex, "stats-double", true, "sends statistics record N twice, with two values"},
    {StatisticsFault::MalformedIndex, "stats-malformed", true, "sends statistics record N with three fields"},
    {StatisticsFault::IgnoreRestores, "ignore-restores", false, "takes restores without changing anything"},
    {StatisticsFault::FarLogRow, "log-far-row", false, "adds an event log entry for row 7FFFFFFF"},
};

// All ones marks a field without a value and is sent as FFFFFFFF.
constexpr uint32_t kNone = 0xFFFFFFFFu;
// Covers rows 0 to 0x35; the largest index lastSs1Index() returns has to stay below it, since it
// is used to index the array.
constexpr int kSs1Count = 0x36;
constexpr int kSs2Count = 8;

struct Record
{
    uint32_t value = kNone;
    uint32_t counter = kNone;
    uint32_t time = kNone;
};

struct LogEntry
{
    int code;
    uint32_t data;
    uint32_t time;
};

// Seconds since 2000-01-01 of the unit's clock, which runs on UTC here.
uint32_t bmsNow()
{
    // The subtracted number is the Unix time of that date.
    return uint32_t(QDateTime::currentDateTimeUtc().toSecsSinceEpoch() - 946684800);
}

bool olderThan(const QString& firmware, const char* version)
{
    // Asks whether a range that starts at the given version and has no upper end excludes the
    // firmware.
    return isVersionUnsupported(QLatin1String(version), QString(), firmware);
}

// Statistics rows whose counter field holds a count (the rest hold a cell index or nothing).
bool isCountRow(int index)
{
    // clearedRecord() relies on this: these rows restart at 0, the others go back to no value.
    return index == 7 || (index >= 18 && index <= 46) || index == 51 || index == 52 || index == 53;
}

} // namespace

// Held by shared pointer, so the registered handlers can outlive the UnitStatistics object. None
// of the methods here lock; the caller holds the mutex.
struct UnitStatistics::State
{
    mutable std::mutex mutex;
    std::array<Record, kSs1Count> ss1;
    std::array<Record, kSs2Count> ss2;
    QList<LogEntry> log;
    QList<StatisticsFault> faults;
    bool configMode = false;
    bool frozen = false;
    double speed = 1.0;
    // 0 means the wall clock has not been read yet.
    qint64 lastWallMs = 0;
    // Simulated time not yet counted, below one second between calls.
    double pendingSeconds = 0.0;

    // Writes the value only when the fault is present, so callers preset what "absent" means. With
    // two faults of one kind the first counts.
    bool hasFault(StatisticsFault::Kind kind, int* value = nullptr) const
    {
        for (const StatisticsFault& f : faults) {
            if (f.kind == kind) {
                if (value)
                    *value = f.value;
                return true;
            }
        }
        return false;
    }

    // Totals and counters move while the unit runs; configuration mode holds them still.
    void advanceLocked(double seconds)
    {
        if (configMode || seconds <= 0)
            return;
        // Short steps add up instead of being lost: three steps of 0.4 s count nothing twice, then
        // one second, and 0.2 s stays pending.
        pendingSeconds += seconds;
        const uint32_t whole = uint32_t(pendingSeconds);
        if (whole == 0)
            return;
        pendingSeconds -= whole;
        // Each step of at least one whole second moves all of these. 60 s in one call add 1 Ah, 7
        // Wh and one trip; the same time in two calls of 30 s adds 2 Ah, 8 Wh and two trips, so
        // results depend on how time is divided.
        ss1[4].value += whole;             // total discharge time, s
        ss1[0].value += (whole + 59) / 60; // total discharge, Ah
        ss1[2].value += whole / 10 + 1;    // total discharge energy, Wh
        ss1[38].counter += 1;              // trips
        ss1[38].time = bmsNow();
    }

    void catchUpLocked()
    {
        const qint64 now = BmsUnit::nowMs();
        // The first call only sets the starting point and counts no time.
        if (lastWallMs == 0)
            lastWallMs = now;
        const double seconds = (now - lastWallMs) / 1000.0 * speed;
        // Moved on even while frozen, so frozen time is dropped and not made up after the clock is
        // released.
        lastWallMs = now;
        if (!frozen)
            advanceLocked(seconds);
    }

    // Fixed-width upper-case hex: record 0 as first filled reads
    // "SS1,00,00003B7E,FFFFFFFF,FFFFFFFF" for 15230 Ah.
    QString text(int kind, int index, const Record& r) const
    {
        return QStringLiteral("SS%1,%2,%3,%4,%5")
            .arg(kind)
            .arg(index, 2, 16, QLatin1Char('0'))
            .arg(r.value, 8, 16, QLatin1Char('0'))
            .arg(r.counter, 8, 16, QLatin1Char('0'))
            .arg(r.time, 8, 16, QLatin1Char('0'))
            .toUpper();
    }

    QStringList answer(int kind, const QString& firmware) const
    {
        QStringList out;
        // This older firmware does not know the second set, so the query stays without a reply.
        if (kind == 2 && olderThan(firmware, "2.0.20_RC1"))
            return out;
        const int last = kind == 1 ? UnitStatistics::lastSs1Index(firmware) : kSs2Count - 1;
        int skip = -1;
        int twice = -1;
        int broken = -1;
        // The faults by index affect "SS1" only; -1 matches no row. The stop-after fault below
        // applies to both sets.
        if (kind == 1) {
            hasFault(StatisticsFault::SkipIndex, &skip);
            hasFault(StatisticsFault::DoubleIndex, &twice);
            hasFault(StatisticsFault::MalformedIndex, &broken);
        }
        for (int i = 0; i <= last; ++i) {
            const Record& r = kind == 1 ? ss1[size_t(i)] : ss2[size_t(i)];
            if (i == skip)
                continue;
            QString line = text(kind, i, r);
            // Sections 0 to 3 are the sentence name, index, value and counter, so the time is what
            // gets lost.
            if (i == broken)
                line = line.section(QLatin1Char(','), 0, 3);
            out << line;
            if (i == twice) {
                Record other = r;
                // Adding 1 to kNone would wrap to 0, so a missing value becomes 1. The second line
                // is complete even if the first was cut.
                other.value = r.value == kNone ? 1 : r.value + 1;
                out << text(kind, i, other);
            }
        }
        int stopAfter = 0;
        // Counts the lines sent, not the row numbers: with N = 3 and row 1 skipped, rows 0, 2 and
        // 3 go out. N = 0 gives no reply.
        if (hasFault(StatisticsFault::StopAfter, &stopAfter))
            out = out.mid(0, stopAfter);
        return out;
    }

    // What "SS1,c" leaves: the totals (rows 0 to 7) and the unit mask stay.
    void clearSs1Locked()
    {
        // 0x32 is row 50, the unit mask.
        for (int i = 8; i < kSs1Count; ++i) {
            if (i != 0x32)
                ss1[size_t(i)] = clearedRecord(i);
        }
    }

    // Value and time always return to kNone; only the counter depends on the row.
    static Record clearedRecord(int index)
    {
        Record r;
        if (isCountRow(index))
            r.counter = 0;
        return r;
    }
};

// Fills the state without locking, as no handler shares it yet. Times are set back from the
// current clock, so the history looks equally old whenever the simulator starts.
UnitStatistics::UnitStatistics(int logEntries) : m_state(std::make_shared<State>())
{
    State& s = *m_state;
    const uint32_t now = bmsNow();
    const uint32_t day = 86400;
    // A unit in service for a while: totals, extremes with their cells and times, counters.
    s.ss1[0] = {15230, kNone, kNone};
    s.ss1[1] = {15110, kNone, kNone};
    s.ss1[2] = {812345, kNone, kNone};
    s.ss1[3] = {809876, kNone, kNone};
    s.ss1[4] = {3600u * 1234, kNone, kNone};
    s.ss1[5] = {3600u * 987, kNone, kNone};
    s.ss1[6] = {5123456, kNone, kNone};
    // Here the count is the content and the value stays empty.
    s.ss1[7] = {kNone, 2, now - 200 * day};
    s.ss1[8] = {2345, kNone, now - 30 * day};
    s.ss1[9] = {1200, kNone, now - 12 * day};
    s.ss1[10] = {110, 7, now - 40 * day};
    s.ss1[11] = {215, 18, now - 3 * day};
    s.ss1[12] = {23, kNone, now - 3 * day};
    s.ss1[13] = {4410, kNone, now - 40 * day};
    s.ss1[14] = {5832, kNone, now - 3 * day};
    s.ss1[15] = {88, 4, now - 60 * day};
    s.ss1[16] = {151, 9, now - 20 * day};
    s.ss1[17] = {9, kNone, now - 20 * day};
    // Made-up but repeatable figures for the remaining rows. Row 19 gets counter 133 % 23 = 18 and
    // a time 19 days back; row 18 gets counter 11 and, being divisible by 3, no time.
    for (int i = 18; i < kSs1Count; ++i) {
        if (i == 0x32)
            continue;
        if (i >= 47 && i <= 49) {
            // Row 47 becomes value 90 with counter 7, row 48 becomes 145 with 8, and row 49
            // becomes 7 without a counter.
            s.ss1[size_t(i)] = {uint32_t(i == 49 ? 7 : 90 + (i - 47) * 55), uint32_t(i == 49 ? kNone : i - 40),
                                now - uint32_t(i) * day};
            continue;
        }
        s.ss1[size_t(i)] = {kNone, uint32_t((i * 7) % 23), (i % 3) ? now - uint32_t(i) * day : kNone};
    }
    s.ss1[0x32] = {0x3F, kNone, kNone};
    for (int i = 0; i < kSs2Count; ++i)
        s.ss2[size_t(i)] = {uint32_t(1000 + i * 111), uint32_t(i), now - uint32_t(i) * day};

    // The log: every event code in turn, from about four months ago up to now, the charger
    // events with their energy in Wh or (bit 23) kWh.
    const int entries = qMax(0, logEntries);
    const uint32_t span = 120 * day;
    for (int n = 0; n < entries; ++n) {
        LogEntry e;
        // Codes run from 1 to 49 and start again, so at least 49 entries are needed to see each
        // one.
        e.code = 1 + n % 49;
        // Multiplied in 64 bits, because span * n passes 32 bits from n = 415. With 100 entries
        // they lie 103680 s apart, and the last is one such step before now.
        e.time = now - span + uint32_t(qint64(span) * n / qMax(1, entries));
        // Entry 21 has code 22 and 21 % 4 = 1, giving 521 Wh; entry 22 has code 23 and 22 % 4 = 2,
        // giving 32 kWh with the unit bit set.
        if (e.code == 22 || e.code == 23)
            e.data = (n % 4 < 2) ? uint32_t(500 + n) : (0x800000u | uint32_t(10 + n % 40));
        else
            e.data = kNone;
        s.log << e;
    }
}

// Gives the last row inclusive. The tests go from the newest firmware down, so each needs only a
// lower bound.
int UnitStatistics::lastSs1Index(const QString& firmware)
{
    if (!olderThan(firmware, "2.0.21.2"))
        return 0x35;
    if (!olderThan(firmware, "2.0.20_RC1"))
        return 0x34;
    if (!olderThan(firmware, "2.0.19_RC9"))
        return 0x31;
    // The release candidate is matched by its prefix, so it gets the shorter list whatever the
    // version comparison says.
    if (olderThan(firmware, "2.1.0_Test12") || firmware.startsWith(QLatin1String("2.1.0_RC1")))
        return 0x27;
    return 0x2C;
}

void UnitStatistics::install(BmsUnit& unit)
{
    std::shared_ptr<State> state = m_state;

    for (int kind = 1; kind <= 2; ++kind) {
        unit.setHandler(QStringLiteral("SS%1").arg(kind), [state, kind](BmsUnit& u, const QStringList& fields) {
            std::lock_guard<std::mutex> lock(state->mutex);
            // Time passed so far is counted before a clear; otherwise the next query would add it
            // to the fresh counters.
            state->catchUpLocked();
            const QString what = fields.value(0);
            if (what == QLatin1String("c")) {
                // "SS2,c" is accepted but changes nothing.
                if (kind == 1)
                    state->clearSs1Locked();
                return QStringList();
            }
            if (what != QLatin1String("?"))
                return QStringList();
            // The firmware is read at each query, so a changed configuration shows in the next
            // answer.
            return state->answer(kind, u.config().firmware);
        });
        // Restores: "SR1,<index>,<value>,<counter>,<time>" or "SR1,<index>,c" (clear).
        unit.setHandler(QStringLiteral("SR%1").arg(kind), [state, kind](BmsUnit&, const QStringList& fields) {
            std::lock_guard<std::mutex> lock(state->mutex);
            // Configuration mode also stops the counters, so a restored value is not moved while
            // the restore goes on. Accepted and refused restores alike get no reply.
            if (!state->configMode || state->hasFault(StatisticsFault::IgnoreRestores))
                return QStringList();
            bool ok = false;
            const int index = fields.value(0).toInt(&ok, 16);
            const int count = kind == 1 ? kSs1Count : kSs2Count;
            // Bounded by the array, not by the firmware: a row that the firmware does not list can
            // still be restored.
            if (!ok || index < 0 || index >= count)
                return QStringList();
            Record& r = kind == 1 ? state->ss1[size_t(index)] : state->ss2[size_t(index)];
            // Clears the one row named, including totals and the unit mask, which "SS1,c" leaves
            // alone.
            if (fields.size() == 2 && fields.at(1) == QLatin1String("c")) {
                r = State::clearedRecord(index);
                return QStringList();
            }
            if (fields.size() != 4)
                return QStringList();
            bool okValue = false;
            bool okCounter = false;
            bool okTime = false;
            const uint32_t value = fields.at(1).toUInt(&okValue, 16);
            const uint32_t counter = fields.at(2).toUInt(&okCounter, 16);
            const uint32_t time = fields.at(3).toUInt(&okTime, 16);
            // Assigned only when all three numbers parse, so a bad field leaves the record
            // unchanged instead of half restored.
            if (okValue && okCounter && okTime)
                r = Record{value, counter, time};
            return QStringList();
        });
    }

    unit.setHandler(QStringLiteral("LG1"), [state](BmsUnit&, const QStringList& fields) {
        std::lock_guard<std::mutex> lock(state->mutex);
        const QString what = fields.value(0);
        if (what == QLatin1String("c")) {
            state->log.clear();
            return QStringList();
        }
        if (what != QLatin1String("?"))
            return QStringList();
        QStringList out;
        // The row number is the position in the list, and the constructor fills it oldest first.
        for (int n = 0; n < state->log.size(); ++n) {
            const LogEntry& e = state->log.at(n);
            out << QStringLiteral("LG1,%1,%2,%3,%4")
                       .arg(n, 4, 16, QLatin1Char('0'))
                       .arg(e.code, 2, 16, QLatin1Char('0'))
                       .arg(e.data, 8, 16, QLatin1Char('0'))
                       .arg(e.time, 8, 16, QLatin1Char('0'))
                       .toUpper();
        }
        if (state->hasFault(StatisticsFault::FarLogRow))
            out << QStringLiteral("LG1,7FFFFFFF,01,FFFFFFFF,%1").arg(bmsNow(), 8, 16, QLatin1Char('0')).toUpper();
        // Lets the asker tell an empty log from a missing answer. The far row above already counts
        // as content.
        if (out.isEmpty())
            out << QStringLiteral("LG1,"); // an empty log
        return out;
    });

    // Configuration mode holds the counters still: follow the unit's own answers.
    const BmsUnit::Handler configMode = unit.handler(QStringLiteral("CM1"));
    // Without an earlier "CM1" handler there are no answers to follow, and restores stay refused.
    if (configMode) {
        unit.setHandler(QStringLiteral("CM1"), [state, configMode](BmsUnit& u, const QStringList& fields) {
            // Runs first because its reply, not the request, decides the mode: a unit that refuses
            // answers "CM1,00" and the counters keep moving.
            const QStringList replies = configMode(u, fields);
            std::lock_guard<std::mutex> lock(state->mutex);
            // Must come before the flag changes. On entry the time up to now still counts; on
            // leaving, the time spent in configuration mode is discarded.
            state->catchUpLocked();
            if (replies.contains(QStringLiteral("CM1,01")))
                state->configMode = true;
            else if (replies.contains(QStringLiteral("CM1,00")))
                state->configMode = false;
            return replies;
        });
    }
    const BmsUnit::Handler restart = unit.handler(QStringLiteral("RS1"));
    if (restart) {
        unit.setHandler(QStringLiteral("RS1"), [state, restart](BmsUnit& u, const QStringList& fields) {
            {
                // The inner scope releases the mutex before the wrapped handler runs.
                std::lock_guard<std::mutex> lock(state->mutex);
                state->configMode = false;
            }
            return restart(u, fields);
        });
    }
}

void UnitStatistics::setFaults(const QList<StatisticsFault>& faults)
{
    std::lock_guard<std::mutex> lock(m_state->mutex);
    m_state->faults = faults;
}

void UnitStatistics::setFrozen(bool frozen)
{
    std::lock_guard<std::mutex> lock(m_state->mutex);
    // Settles the time so far under the old setting: freezing keeps what has passed, releasing
    // drops the frozen span.
    m_state->catchUpLocked();
    m_state->frozen = frozen;
}

void UnitStatistics::setSpeed(double factor)
{
    std::lock_guard<std::mutex> lock(m_state->mutex);
    // Time before the change is counted at the old speed.
    m_state->catchUpLocked();
    m_state->speed = factor;
}

// Takes simulated seconds directly, so it works while frozen and ignores the speed factor. In
// configuration mode it has no effect.
void UnitStatistics::advance(double seconds)
{
    std::lock_guard<std::mutex> lock(m_state->mutex);
    m_state->advanceLocked(seconds);
}

// Shows the record as it stands, without catching up or applying faults. An index out of range
// gives an empty string, and a kind other than 1 is read as 2.
QString UnitStatistics::record(int kind, int index) const
{
    std::lock_guard<std::mutex> lock(m_state->mutex);
    const int count = kind == 1 ? kSs1Count : kSs2Count;
    if (index < 0 || index >= count)
        return QString();
    return m_state->text(kind, index, kind == 1 ? m_state->ss1[size_t(index)] : m_state->ss2[size_t(index)]);
}

// The full answer without faults, for comparison with what a panel received; it does not catch up
// with the clock either.
QStringList UnitStatistics::records(int kind, const QString& firmware) const
{
    std::lock_guard<std::mutex> lock(m_state->mutex);
    QStringList out;
    if (kind == 2 && olderThan(firmware, "2.0.20_RC1"))
        return out;
    const int last = kind == 1 ? lastSs1Index(firmware) : kSs2Count - 1;
    for (int i = 0; i <= last; ++i)
        out << m_state->text(kind, i, kind == 1 ? m_state->ss1[size_t(i)] : m_state->ss2[size_t(i)]);
    return out;
}

// Writes directly, without needing configuration mode and whatever the firmware; an index out of
// range is ignored.
void UnitStatistics::setRecord(int kind, int index, uint32_t value, uint32_t counter, uint32_t time)
{
    std::lock_guard<std::mutex> lock(m_state->mutex);
    const int count = kind == 1 ? kSs1Count : kSs2Count;
    if (index < 0 || index >= count)
        return;
    (kind == 1 ? m_state->ss1[size_t(index)] : m_state->ss2[size_t(index)]) = Record{value, counter, time};
}

int UnitStatistics::logSize() const
{
    std::lock_guard<std::mutex> lock(m_state->mutex);
    return m_state->log.size();
}

bool UnitStatistics::inConfigMode() const
{
    std::lock_guard<std::mutex> lock(m_state->mutex);
    return m_state->configMode;
}

// Reads "name" or "name=N". The result is written only on success, and error may be null.
bool StatisticsFault::parse(const QString& text, StatisticsFault* fault, QString* error)
{
    const QString trimmed = text.trimmed();
    const int eq = trimmed.indexOf(QLatin1Char('='));
    const QString name = eq < 0 ? trimmed : trimmed.left(eq);
    for (const FaultInfo& info : kFaults) {
        if (name != QLatin1String(info.name))
            continue;
        StatisticsFault parsed;
        parsed.kind = info.kind;
        if (eq >= 0) {
            bool ok = false;
            // Base 0 accepts "16" and "0x10" alike, while a leading zero means octal. A value on a
            // fault that takes none is an error too.
            parsed.value = trimmed.mid(eq + 1).toInt(&ok, 0);
            if (!ok || parsed.value < 0 || !info.needsValue) {
                if (error)
                    *error = QStringLiteral("bad value in fault \"%1\"").arg(trimmed);
                return false;
            }
        } else if (info.needsValue) {
            if (error)
                *error = QStringLiteral("fault \"%1\" needs a value (%1=N)").arg(name);
            return false;
        }
        *fault = parsed;
        return true;
    }
    if (error)
        *error = QStringLiteral("unknown fault \"%1\"").arg(name);
    return false;
}

bool StatisticsFault::parseList(const QString& text, QList<StatisticsFault>* faults, QString* error)
{
    return parseFaultList(text, faults, error);
}

QStringList StatisticsFault::descriptions()
{
    QStringList lines;
    for (const FaultInfo& info : kFaults) {
        const QString name = QString::fromLatin1(info.name) + (info.needsValue ? QStringLiteral("=N") : QString());
        // The negative width pads the name on the right, which lines up the help texts.
        lines << QStringLiteral("  %1 %2").arg(name, -20).arg(QLatin1String(info.help));
    }
    return lines;
}

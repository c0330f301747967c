/*
 * Simulates a battery pack that drives, charges, balances and rests in a loop, and writes its
 * state as the status sentences of a control unit. Handlers and the broadcast thread both go
 * through sentence(), which first moves the pack by the wall time passed and then formats the
 * fields; advance() moves it directly. The other pack getters do not move it, so they tell the
 * state of the last step. One mutex guards the cells, the stage and the trip figures, and the
 * methods ending in Locked expect the caller to hold it. Parameters come from the model's own map
 * until install() hands over to the unit's store.
 */
#include "LiveUnitModel.h"

#include "BmsSimulator.h"
#include "ParamStore.h"

#include <QDateTime>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace {

constexpr double kNominalAh = 50.0;      // capacity of every cell at factor 1.0
constexpr double kAmbient = 21.0;        // deg C
constexpr double kFullBalancingA = 0.35; // bleed current of one cell at full rate
constexpr double kTopVoltage = 4.10;     // main charging ends when a cell reaches it
constexpr double kMainChargeA = 25.0;
constexpr double kPreChargeA = 5.0;
constexpr double kBalanceChargeA = 2.0;
constexpr double kLowSoc = 0.25; // the driver heads for the charger below this
// Wall-clock time: the broadcast pauses once nothing was heard from the panel for this long.
constexpr int kHeardWindowMs = 5000;

// Two's-complement text of a signed value in the given number of hex digits.
QString hexSigned(int64_t value, int digits)
{
    // Shifting a 64-bit value by 64 is undefined, so 16 digits take the full mask. -250 in four
    // digits gives FF06.
    const uint64_t mask = digits >= 16 ? ~uint64_t(0) : ((uint64_t(1) << (4 * digits)) - 1);
    return QStringLiteral("%1")
        .arg(static_cast<qulonglong>(static_cast<uint64_t>(value) & mask), digits, 16, QLatin1Char('0'))
        .toUpper();
}

// Pads with zeros but never cuts: 300 in two digits gives 12C, so the field keeps its width only
// for values that fit.
QString hex(uint64_t value, int digits)
{
    return QStringLiteral("%1").arg(static_cast<qulonglong>(value), digits, 16, QLatin1Char('0')).toUpper();
}

// Clamps while still in double, so a huge or infinite value never reaches the integer conversion,
// then rounds to nearest. NaN gives the lower bound.
int clampInt(double v, int lo, int hi)
{
    if (std::isnan(v))
        return lo;
    return static_cast<int>(std::lround(std::min<double>(hi, std::max<double>(lo, v))));
}

// Cell voltage raw value: hundredths of a volt above 2.00 V, one byte.
int voltageRaw(double volts)
{
    // 3.70 V gives 170, sent as AA. Anything below 2.00 V reads 00, and from 4.54 V up it stays
    // FE.
    return clampInt(volts * 100.0 - 200.0, 0, 0xFE);
}

// Temperature raw value: degrees above -100 deg C, one byte.
int temperatureRaw(double celsius)
{
    // 21 degrees give 121, sent as 79. The limits keep 00 and FF out of the field.
    return clampInt(celsius + 100.0, 1, 0xFE);
}

} // namespace

// At least one string and one cell remain after clamping, so the cell list is never empty. Strings
// are equally long and lie one after another in m_cells.
LiveUnitModel::LiveUnitModel(int strings, int cellsPerString)
    : m_strings(std::max(1, std::min(strings, 31))), m_cellsPerString(std::max(1, std::min(cellsPerString, 255)))
{
    const int count = m_strings * m_cellsPerString;
    m_cells.resize(count);
    for (int i = 0; i < count; ++i) {
        // Fixed, uneven spreads so every run looks the same and the graphs are not flat.
        const double a = std::sin(i * 1.7 + 0.3);
        const double b = std::cos(i * 2.3 + 1.1);
        Cell& c = m_cells[i];
        c.capacityFactor = 1.0 + 0.03 * a;
        c.resistance = 0.0015 + 0.0004 * b;
        c.soc = 0.80 + 0.012 * b;
        // The spread gives 0 to 5 degrees, and the middle cell of each string gets 2 more: with 12
        // cells per string that is index 6.
        c.tempOffset = 2.5 * (1.0 + a) + ((i % m_cellsPerString) == m_cellsPerString / 2 ? 2.0 : 0.0);
        // This is where the thermal model settles without current, so the temperatures start at
        // rest.
        c.temperature = kAmbient + c.tempOffset;
        c.balancing = 0.0;
    }
    m_parameters.insert(0x0010, 10); // display period 1.0 s
    m_parameters.insert(0x0013, uint32_t(m_strings));
    m_parameters.insert(0x0100, uint32_t(count));
    m_parameters.insert(0x0111, 50); // sleep display period 5.0 s
    m_parameters.insert(0x1600, 0);
    m_parameters.insert(0x1800, 0);
    m_parameters.insert(0x1E00, 0x19B4FFFFu);
    m_parameters.insert(0x0503, 0x6B6D); // distance unit name "km", so speed reads "km/h"
    // Pin functions (the function number is the bit of "ST1" field 7 the pin drives or reads).
    static const uint32_t pins[16] = {4, 2, 15, 0, 3, 0, 0, 10, 0, 12, 13, 9, 7, 8, 24, 0};
    for (int i = 0; i < 16; ++i)
        m_parameters.insert(0x0800 + i, pins[i]);

    // A history as if the pack had been driven and charged before.
    m_lastChargeWh = 5230;
    m_lastDischargeWh = 4815;
    m_maxDischargeWh = 5610;
    m_avgDischargeWh = 4702;
    m_lastTripConsumption = 1650;
    m_driving = true;
    // Simulated time counts from here: the first sentence() moves the pack by the wall time since
    // construction.
    m_lastWallMs = BmsSimulator::nowMs();
    m_startWallMs = m_lastWallMs;
}

LiveUnitModel::~LiveUnitModel()
{
    // The thread uses these members, and destroying a std::thread that is still joinable
    // terminates the program.
    stop();
}

// --- handlers ---------------------------------------------------------------------------

void LiveUnitModel::install(BmsSimulator& unit)
{
    install(unit.unit());
}

void LiveUnitModel::install(BmsUnit& unit)
{
    // RS2 is answered when asked for but is not part of the broadcast.
    for (const QString& name : statusSentenceNames() + QStringList{QStringLiteral("RS2")}) {
        unit.setHandler(name, [this, name](BmsUnit&, const QStringList& fields) {
            // Any of these sentences counts as a sign of a listening panel, even one without "?"
            // that gets no answer.
            m_lastHeardMs = BmsSimulator::nowMs();
            if (fields.value(0) != QLatin1String("?"))
                return QStringList();
            const QString s = sentence(name);
            return s.isEmpty() ? QStringList() : QStringList{s};
        });
    }

    // The keep-alive tells the broadcast that a panel is listening.
    const BmsUnit::Handler version = unit.handler(QStringLiteral("VR1"));
    // The handler already in the table still gives the answer; this one only notes the time first.
    // It is looked up once, so it has to be in place before install().
    unit.setHandler(QStringLiteral("VR1"), [this, version](BmsUnit& u, const QStringList& fields) {
        m_lastHeardMs = BmsSimulator::nowMs();
        return version ? version(u, fields) : QStringList();
    });

    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (auto it = m_parameters.cbegin(); it != m_parameters.cend(); ++it)
            unit.params().setValue(it.key(), it.value());
    }
    // Set after the defaults are copied, so no reader meets a store without them. From here
    // parameter() reads the unit's table. The pointer is not owned: the unit must outlive its use.
    m_store = &unit.params();
    // Has to follow the loop above: it wraps the TD1 handler set there to keep the clock query and
    // adds setting the clock.
    installCommands(unit);

    const BmsUnit::Handler parameters = unit.handler(QStringLiteral("CF2"));
    unit.setHandler(QStringLiteral("CF2"), [this, parameters](BmsUnit& u, const QStringList& fields) {
        m_lastHeardMs = BmsSimulator::nowMs();
        return parameters ? parameters(u, fields) : QStringList();
    });
}

// A second call while the thread exists does nothing. The thread keeps a reference to the unit,
// which must live until stop() returns.
void LiveUnitModel::startBroadcast(BmsSimulator& unit)
{
    if (m_broadcast.joinable())
        return;
    m_stop = false;
    m_broadcast = std::thread([this, &unit] {
        int64_t next = BmsSimulator::nowMs();
        while (!m_stop) {
            // Short naps instead of one long wait let stop() return soon, even with a period of
            // many seconds.
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            const int64_t now = BmsSimulator::nowMs();
            if (now < next)
                continue;
            // The period is in tenths of a second and read anew each round, so a change takes
            // effect from the following one. 10 gives 1000 ms; 0 counts as 1, and 255 is the
            // longest at 25.5 s.
            const uint32_t period = std::max<uint32_t>(1, std::min<uint32_t>(parameter(0x0010), 255));
            // Counted from now, not from the last due time, so a late round is not made up by a
            // burst.
            next = now + int64_t(period) * 100;
            // A unit in its bootloader sends nothing, nor does one a fault made go quiet; a port
            // nobody reads would only fill up.
            if (unit.config().firmware.startsWith(QLatin1String("boot")) || unit.unit().isQuiet() ||
                now - m_lastHeardMs.load() > kHeardWindowMs)
                continue;
            for (const QString& name : statusSentenceNames()) {
                // Checked before each sentence, so stop() or a fault also ends a round halfway.
                if (m_stop || unit.unit().isQuiet())
                    break;
                // sentence() has released the mutex by the time the text goes out, so a slow port
                // does not hold up the pack's other callers.
                unit.sendSentence(sentence(name));
            }
        }
    });
}

// May be called repeatedly or without a broadcast running. The caller must not hold m_mutex: the
// thread takes it in sentence(), and the join would wait forever.
void LiveUnitModel::stop()
{
    m_stop = true;
    if (m_broadcast.joinable())
        m_broadcast.join();
}

// The order is the order of a broadcast round. install() also makes its query handlers from this
// list, so a name added here needs a branch in sentenceLocked().
QStringList LiveUnitModel::statusSentenceNames()
{
    return {QStringLiteral("ST1"), QStringLiteral("IN1"), QStringLiteral("OT1"), QStringLiteral("CS1"),
            QStringLiteral("BV1"), QStringLiteral("CV1"), QStringLiteral("BC1"), QStringLiteral("BT1"),
            QStringLiteral("BT3"), QStringLiteral("DT1"), QStringLiteral("CG1"), QStringLiteral("BB1"),
            QStringLiteral("BB3"), QStringLiteral("TD1")};
}

// --- parameters ---------------------------------------------------------------------------

bool LiveUnitModel::hasParameter(int identifier) const
{
    if (ParamStore* store = m_store.load())
        return store->contains(identifier);
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_parameters.contains(identifier);
}

uint32_t LiveUnitModel::parameter(int identifier) const
{
    // After install() the unit's store answers, without m_mutex. Before that the model's own map
    // does, with 0 for an unknown identifier.
    if (ParamStore* store = m_store.load())
        return store->value(identifier);
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_parameters.value(identifier, 0);
}

void LiveUnitModel::setParameter(int identifier, uint32_t value)
{
    // Bits 8 and 9 of the identifier give the width as 1, 2, 4 or 8 bytes. 0x0503 has two, so
    // 0x16B6D is stored as 0x6B6D. Widths of 4 and up need no mask, and shifting 32 bits by 32
    // would be undefined.
    const int width = 1 << ((identifier >> 8) & 3);
    if (width < 4)
        value &= (1u << (8 * width)) - 1;
    if (ParamStore* store = m_store.load())
        store->setValue(identifier, value);
    // The own map is kept up to date beside the store, since install() copies it into the unit it
    // is given.
    std::lock_guard<std::mutex> lock(m_mutex);
    m_parameters.insert(identifier, value);
    // The pack's shape follows its parameters only while it matches: the simulated cells are
    // built once, so a changed topology is just stored.
}

QString LiveUnitModel::parameterText(int identifier, uint32_t value)
{
    const int width = 1 << ((identifier >> 8) & 3);
    // Two digits per byte, at most eight because the value has 32 bits: identifier 0x0010 with
    // value 10 gives 0A.
    return hex(value, 2 * std::min(width, 4));
}

// --- clock and physics ------------------------------------------------------------------

void LiveUnitModel::setFrozen(bool frozen)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Restarts the wall clock, so the frozen time is not simulated afterwards. Only on a real
    // change: clearing a flag that is already clear must not drop time still to be caught up.
    if (!frozen && m_frozen)
        m_lastWallMs = BmsSimulator::nowMs();
    m_frozen = frozen;
}

void LiveUnitModel::setSpeed(double factor)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // 0 halts the pack. The new factor also applies to wall time since the last sentence(), which
    // has not been simulated yet.
    m_speed = std::max(0.0, std::min(factor, 10000.0));
}

// Takes simulated seconds, so neither the speed factor nor freezing applies and a frozen pack can
// be stepped by hand. Zero or negative does nothing.
void LiveUnitModel::advance(double seconds)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    advanceLocked(seconds);
}

// Moves the pack by the wall time since the last call, counting at most 60 s of it: after five
// silent minutes at speed 20 it advances 1200 simulated seconds, not 6000. A clock that stepped
// back adds nothing.
void LiveUnitModel::catchUpLocked()
{
    const int64_t now = BmsSimulator::nowMs();
    const int64_t wall = now - m_lastWallMs;
    m_lastWallMs = now;
    if (!m_frozen && wall > 0)
        advanceLocked(std::min<double>(wall / 1000.0, 60.0) * m_speed);
}

// Works in steps of at most one second, 2.5 s being taken as 1, 1 and 0.5. Each step measures the
// cells, lets the stage choose the current, then applies that current to charge, heat and energy.
void LiveUnitModel::advanceLocked(double seconds)
{
    const int cells = m_cells.size();
    while (seconds > 0.0) {
        const double dt = std::min(seconds, 1.0);
        seconds -= dt;
        m_elapsed += dt;
        m_stageSeconds += dt;

        double vmin = 10.0, vmax = 0.0, socSum = 0.0;
        // m_current still holds the previous step's value here, so the stage decisions below rest
        // on voltages under that current.
        for (const Cell& c : qAsConst(m_cells)) {
            const double v = cellVoltageLocked(c);
            vmin = std::min(vmin, v);
            vmax = std::max(vmax, v);
            socSum += c.soc;
        }
        const double soc = socSum / std::max(1, cells);

        // What the pack does next.
        if (m_stage == Disconnected && m_driving) {
            // Two waves around 55 km/h keep the speed between 17 and 93. Negative current is
            // discharge: 55 km/h draws 6 + 60.5 = 66.5 A.
            m_speedKmh = std::max(0.0, 55.0 + 30.0 * std::sin(m_elapsed / 45.0) + 8.0 * std::sin(m_elapsed / 7.0));
            m_current = -(6.0 + 1.1 * m_speedKmh);
            if (soc < kLowSoc) {
                // Parked: the trip ends, and at a charger charging begins.
                m_driving = false;
                m_speedKmh = 0.0;
                m_lastDischargeWh = uint32_t(m_tripEnergyWh);
                m_maxDischargeWh = std::max(m_maxDischargeWh, m_lastDischargeWh);
                // A new trip weighs one fifth: 4702 Wh and a trip of 5000 Wh give 4761.6.
                m_avgDischargeWh = 0.8 * m_avgDischargeWh + 0.2 * m_tripEnergyWh;
                // In tenths of Wh/km: 6000 Wh over 40 km give 1500. Trips of 1 km or less keep the
                // older figure, which also avoids dividing by zero.
                if (m_distanceKm > 1.0)
                    m_lastTripConsumption = clampInt(m_tripEnergyWh / m_distanceKm * 10.0, 0, 0x7FFF);
                // Without a charger the stage stays Disconnected with m_driving false, so the last
                // branch keeps the pack at rest until setStage().
                if (!m_chargerAbsent) {
                    m_chargeEnergyWh = 0.0;
                    m_stage = PreCharging;
                    m_stageSeconds = 0.0;
                }
            }
        } else if (m_stage == PreCharging) {
            m_current = kPreChargeA;
            if (m_stageSeconds > 60.0) {
                m_stage = MainCharging;
                m_stageSeconds = 0.0;
            }
        } else if (m_stage == MainCharging) {
            m_current = kMainChargeA;
            // The voltage includes the rise from the 25 A, about 0.04 V, so the cell rests
            // somewhat below this limit once the current drops.
            if (vmax >= kTopVoltage) {
                m_stage = Balancing;
                m_stageSeconds = 0.0;
            }
        } else if (m_stage == Balancing) {
            m_current = kBalanceChargeA;
            // Done when the cells lie within 12 mV, but not before two minutes; after 30 minutes
            // it ends whatever the spread.
            if ((vmax - vmin < 0.012 && m_stageSeconds > 120.0) || m_stageSeconds > 1800.0) {
                m_stage = Finished;
                m_stageSeconds = 0.0;
                m_lastChargeWh = uint32_t(m_chargeEnergyWh);
            }
        } else if (m_stage == Finished) {
            m_current = 0.0;
            if (m_stageSeconds > 300.0) {
                m_stage = Disconnected;
                m_stageSeconds = 0.0;
                // The trip counters are cleared at the start of the new trip, not at parking, so
                // DT1 still tells the finished trip during charging.
                m_driving = true;
                m_distanceKm = 0.0;
                m_tripEnergyWh = 0.0;
            }
        } else {
            m_current = 0.0;
            m_speedKmh = 0.0;
        }

        // Balancing bleeds the cells that stand above the lowest one.
        const bool balancingAllowed = m_stage == Balancing || (m_stage == MainCharging && vmax > 4.0);
        double packVolts = 0.0;
        for (Cell& c : m_cells) {
            const double v = cellVoltageLocked(c);
            packVolts += v;
            // No bleeding up to 4 mV above the lowest cell, full rate from 24 mV; 14 mV give half.
            c.balancing = balancingAllowed ? std::min(1.0, std::max(0.0, (v - vmin - 0.004) / 0.02)) : 0.0;
            const double amps = m_current - c.balancing * kFullBalancingA;
            // The charge is in ampere-seconds: 50 Ah are 180000, so 25 A for one second raise the
            // state of charge by about 0.00014.
            c.soc += amps * dt / (3600.0 * kNominalAh * c.capacityFactor);
            c.soc = std::min(1.0, std::max(0.0, c.soc));
            const double heat = m_current * m_current * c.resistance + c.balancing * kFullBalancingA * v;
            // Each watt warms the cell by 0.012 degrees per second, while 1 % of the excess over
            // its resting temperature is lost per second. 25 A through 1.5 mOhm make 0.94 W and
            // settle about 1.1 degrees higher.
            c.temperature += dt * (heat * 0.012 - (c.temperature - kAmbient - c.tempOffset) * 0.01);
        }

        const double powerW = packVolts * m_current;
        // The sign of the current picks the counter, and distance grows only while discharging.
        if (m_current < 0.0) {
            m_tripEnergyWh += -powerW * dt / 3600.0;
            m_distanceKm += m_speedKmh * dt / 3600.0;
        } else {
            m_chargeEnergyWh += powerW * dt / 3600.0;
        }
    }
}

double LiveUnitModel::cellVoltageLocked(const Cell& c) const
{
    // An NMC-like curve with a knee near empty, plus the drop or rise of the current.
    const double ocv = 3.35 + 0.80 * c.soc - 0.35 * std::exp(-c.soc * 18.0);
    // At 80 % the cell rests at 3.99 V; 66.5 A of discharge through 1.5 mOhm pull it to about 3.89
    // V.
    return ocv + m_current * c.resistance;
}

// Null for a cell outside the pack. The pointer leads into m_cells, so use it only while holding
// the mutex. With 12 cells per string, string 1, cell 3 is index 15.
const LiveUnitModel::Cell* LiveUnitModel::cellAt(int string, int cell) const
{
    if (string < 0 || string >= m_strings || cell < 0 || cell >= m_cellsPerString)
        return nullptr;
    return &m_cells.at(string * m_cellsPerString + cell);
}

// --- pack API -----------------------------------------------------------------------------

int LiveUnitModel::stringCount() const
{
    // Needs no lock: the shape is fixed at construction.
    return m_strings;
}

int LiveUnitModel::cellsInString(int string) const
{
    return string >= 0 && string < m_strings ? m_cellsPerString : 0;
}

int LiveUnitModel::cellCount() const
{
    return m_strings * m_cellsPerString;
}

// An unknown cell gives 0.0, as in the getters below, which cannot be told from a reading; check
// the range with cellsInString() first.
double LiveUnitModel::cellVoltage(int string, int cell) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const Cell* c = cellAt(string, cell);
    return c ? cellVoltageLocked(*c) : 0.0;
}

double LiveUnitModel::cellTemperature(int string, int cell) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const Cell* c = cellAt(string, cell);
    return c ? c->temperature : 0.0;
}

// A module at 31 degrees reads 21 + 0.6 * 10 = 27 outside.
double LiveUnitModel::cellExternalTemperature(int string, int cell) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const Cell* c = cellAt(string, cell);
    // The sensor on the module's outside lags behind and sits nearer the ambient air.
    return c ? kAmbient + 0.6 * (c->temperature - kAmbient) : 0.0;
}

int LiveUnitModel::cellBalancingRate(int string, int cell) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const Cell* c = cellAt(string, cell);
    return c ? clampInt(c->balancing * 255.0, 0, 255) : 0;
}

double LiveUnitModel::cellBalancingCurrent(int string, int cell) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const Cell* c = cellAt(string, cell);
    return c ? c->balancing * kFullBalancingA : 0.0;
}

LiveUnitModel::Stage LiveUnitModel::stage() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_stage;
}

// Restarts the stage timer. Disconnected means driving again, which also wakes a parked pack.
// Balancing starts at 0 A here and gets its own current in the next step.
void LiveUnitModel::setStage(Stage stage)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_stage = stage;
    m_stageSeconds = 0.0;
    m_driving = stage == Disconnected;
    m_speedKmh = 0.0;
    m_current = stage == MainCharging ? kMainChargeA : stage == PreCharging ? kPreChargeA : 0.0;
}

double LiveUnitModel::packCurrent() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_current;
}

// Plain mean of the cells, not weighted by their capacity.
double LiveUnitModel::stateOfCharge() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    double sum = 0.0;
    for (const Cell& c : m_cells)
        sum += c.soc;
    return sum / std::max(1, m_cells.size());
}

void LiveUnitModel::setStateOfCharge(double soc)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Same spread as in the constructor, so the cells stay uneven. Near the ends it is cut off:
    // 1.0 leaves cells between 0.988 and 1.0 and a mean slightly below full.
    for (int i = 0; i < m_cells.size(); ++i)
        m_cells[i].soc = std::min(1.0, std::max(0.0, soc + 0.012 * std::cos(i * 2.3 + 1.1)));
}

// From this call on ST1 tells these bits instead of those derived from the pack. Passing zeros
// means no bits set, not a return to the derived ones.
void LiveUnitModel::setStatusBits(uint32_t protection, uint32_t powerReduction)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_protection = protection;
    m_powerReduction = powerReduction;
    m_statusForced = true;
}

// --- sentences ----------------------------------------------------------------------------

QString LiveUnitModel::sentence(const QString& name)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Catching up and formatting happen under one lock, so all fields of a sentence tell the same
    // moment.
    catchUpLocked();
    return sentenceLocked(name);
}

// `what` selects voltage (0), temperature (1), outside temperature (2), balancing rate up to 255
// (3) or, for other values, bleed current in amperes. Either pointer may be null; the mean is
// returned.
double LiveUnitModel::minMaxAvg(int what, double* min, double* max) const
{
    double lo = 1e9, hi = -1e9, sum = 0.0;
    for (const Cell& c : m_cells) {
        double v = 0.0;
        switch (what) {
        case 0:
            v = cellVoltageLocked(c);
            break;
        case 1:
            v = c.temperature;
            break;
        case 2:
            v = kAmbient + 0.6 * (c.temperature - kAmbient);
            break;
        case 3:
            v = c.balancing * 255.0;
            break;
        default:
            v = c.balancing * kFullBalancingA;
            break;
        }
        lo = std::min(lo, v);
        hi = std::max(hi, v);
        sum += v;
    }
    if (min)
        *min = lo;
    if (max)
        *max = hi;
    return sum / std::max(1, m_cells.size());
}

QString LiveUnitModel::sentenceLocked(const QString& name)
{
    const int cells = m_cells.size();
    // A finished pack is still plugged in: charger present, but not charging.
    const bool charging = m_stage != Disconnected && m_stage != Finished;
    const bool chargerPresent = m_stage != Disconnected;
    double vmin = 0, vmax = 0, tmax = 0;
    const double vavg = minMaxAvg(0, &vmin, &vmax);
    minMaxAvg(1, nullptr, &tmax);
    double packVolts = 0.0, socSum = 0.0;
    for (const Cell& c : qAsConst(m_cells)) {
        packVolts += cellVoltageLocked(c);
        socSum += c.soc;
    }
    const double soc = socSum / std::max(1, cells);
    // Above kLowSoc, so the low-battery signs appear before the trip ends.
    const bool lowBattery = soc < 0.30;
    const bool fan = tmax > 30.0;

    QStringList f;
    if (name == QLatin1String("ST1")) {
        uint32_t protection = m_protection;
        uint32_t reduction = m_powerReduction;
        if (!m_statusForced) {
            protection = chargerPresent ? (1u << 10) : 0u;
            reduction = lowBattery && !charging ? 1u : 0u;
        }
        uint32_t pins = 0;
        if (m_driving && m_stage == Disconnected)
            pins |= (1u << 4) | (1u << 12) | (1u << 24); // ignition, contactor, DC/DC
        if (chargerPresent)
            pins |= (1u << 2) | (1u << 3) | (1u << 17); // fast charge, mains sense, interlock
        if (charging)
            pins |= (1u << 9) | (1u << 10) | (1u << 12); // indication, charger enable, contactor
        if (lowBattery)
            pins |= 1u << 8;
        if (fan)
            pins |= 1u << 13;
        // Follows the power reduction actually sent, forced bits included.
        if (reduction)
            pins |= 1u << 16;
        f << hex(m_stage, 2) << hex(0, 2) << hex(0, 2) << hex(uint32_t(m_stageSeconds), 8) << hex(7, 2)
          << hex(protection, 4) << hex(reduction, 2) << hex(pins, 8);
    } else if (name == QLatin1String("IN1")) {
        uint32_t in = 0;
        if (m_driving && m_stage == Disconnected)
            in |= 1u << 5;
        if (chargerPresent)
            in |= (1u << 4) | (1u << 6);
        f << hex(in, 2);
    } else if (name == QLatin1String("OT1")) {
        uint32_t out2 = 0;
        if (charging)
            out2 |= 1u << 7;
        if (lowBattery)
            out2 |= 1u << 5;
        f << hex(charging ? 0x80 : 0, 2) << hex(0, 2) << hex(out2, 2);
    } else if (name == QLatin1String("CS1")) {
        // Only the report is forced; stage and physics stay as they are. Voltages and currents are
        // in tenths: 36 cells ask for 149.4 V, sent as 05D6, and 25 A are 00FA.
        if (m_chargingForced) {
            f << hex(1, 2) << hex(1, 2) << hex(clampInt(4.15 * cells * 10, 0, 0xFFFF), 4)
              << hex(clampInt(kMainChargeA * 10, 0, 0xFFFF), 4) << hex(clampInt(packVolts * 10, 0, 0xFFFF), 4)
              << hexSigned(std::lround(kMainChargeA * 10), 4);
        } else if (chargerPresent) {
            const double setV = 4.15 * cells;
            // Balancing reports the 5 A setting as well, while the last field tells the current
            // that flows.
            const double setA = m_stage == MainCharging ? kMainChargeA : m_stage == Finished ? 0.0 : kPreChargeA;
            f << hex(1, 2) << hex(m_stage == Finished ? 0 : 1, 2) << hex(clampInt(setV * 10, 0, 0xFFFF), 4)
              << hex(clampInt(setA * 10, 0, 0xFFFF), 4) << hex(clampInt(packVolts * 10, 0, 0xFFFF), 4)
              << hexSigned(std::lround(m_current * 10), 4);
        } else {
            f << hex(0, 2) << hex(0, 2) << hex(0, 4) << hex(0, 4) << hex(0, 4) << hex(0, 4);
        }
    } else if (name == QLatin1String("BV1")) {
        // Pack voltage in hundredths with six digits: 143.64 V give 00381C. CV1 has four digits
        // for it and stops at 655.35 V.
        f << hex(uint32_t(cells), 2) << hex(voltageRaw(vmin), 2) << hex(voltageRaw(vmax), 2) << hex(voltageRaw(vavg), 2)
          << hex(clampInt(packVolts * 100, 0, 0xFFFFFF), 6);
    } else if (name == QLatin1String("CV1")) {
        // A 12-bit reading centred on 2048 with 8 counts per ampere: -66.5 A give 1516. It
        // saturates at 0 and 4095.
        const int adcI = clampInt(2048 + m_current * 8.0, 0, 4095);
        f << hex(clampInt(packVolts * 100, 0, 0xFFFF), 4) << hexSigned(std::lround(m_current * 10), 4) << hex(adcI, 4)
          << hex(clampInt(2048 + m_current * 1.5, 0, 4095), 4) << hex(2047, 4)
          << hex(clampInt(packVolts * 12.0, 0, 4095), 4) << hex(1365, 4) << hex(273, 4) << hex(2047, 4)
          << hexSigned(std::lround(m_current * 10), 4);
    } else if (name == QLatin1String("BC1")) {
        // The cells are in series, so the pack has one cell's charge, 180000 ampere-seconds. At 80
        // % the fields are 00023280, 0002BF20 and, in hundredths of a percent, 1F40.
        const double capacityC = kNominalAh * 3600.0;
        f << hexSigned(std::llround(soc * capacityC), 8) << hex(uint32_t(capacityC), 8)
          << hex(clampInt(soc * 10000, 0, 10000), 4) << hex(9750, 4);
    } else if (name == QLatin1String("BT1") || name == QLatin1String("BT3")) {
        double lo = 0, hi = 0;
        const double avg = minMaxAvg(name == QLatin1String("BT1") ? 1 : 2, &lo, &hi);
        f << hex(uint32_t(cells), 2) << hex(temperatureRaw(lo), 2) << hex(temperatureRaw(hi), 2)
          << hex(temperatureRaw(avg), 2);
    } else if (name == QLatin1String("DT1")) {
        const double remainingWh = soc * kNominalAh * (packVolts / std::max(1, cells)) * cells;
        // Guards the division by speed; -1 stands for an unknown consumption in the lines below.
        const bool moving = m_speedKmh >= 1.0 && m_current < 0.0;
        const double momentary = moving ? (-m_current * packVolts) / m_speedKmh : -1.0; // Wh/km
        const double tripAvg = m_distanceKm > 0.5 ? m_tripEnergyWh / m_distanceKm : -1.0;
        // FFFF marks an unknown value, and real ones stop at 7FFF, so they cannot be mistaken for
        // it. 150 Wh/km give 05DC.
        auto consumption = [](double whPerKm) {
            return whPerKm < 0.0 ? QStringLiteral("FFFF") : hex(clampInt(whPerKm * 10.0, 0, 0x7FFF), 4);
        };
        // Zero counts as unknown too, since it would divide by zero. 5000 Wh at 150 Wh/km are
        // 33.33 km, sent in hundredths as 00000D05.
        auto range = [remainingWh](double whPerKm) {
            return whPerKm <= 0.0 ? QStringLiteral("FFFFFFFF")
                                  : hex(clampInt(remainingWh / whPerKm * 100.0, 0, 0x7FFFFFFF), 8);
        };
        const double lastTrip = m_lastTripConsumption < 0 ? -1.0 : m_lastTripConsumption / 10.0;
        // The last trip's figure stands in until this trip is longer than 0.5 km.
        const double estimate = tripAvg > 0.0 ? tripAvg : lastTrip;
        f << hex(clampInt(m_speedKmh * 10, 0, 0xFFFF), 4) << hex(clampInt(m_distanceKm * 100, 0, 0x7FFFFFFF), 8)
          << consumption(momentary) << range(estimate) << hex(m_lastChargeWh, 8) << hex(m_lastDischargeWh, 8)
          << consumption(lastTrip) << range(lastTrip) << hex(uint32_t(m_avgDischargeWh), 8) << hex(m_maxDischargeWh, 8)
          << consumption(tripAvg) << range(tripAvg);
    } else if (name == QLatin1String("CG1")) {
        f << hex(1, 2) << hex(0, 2);
        // All 32 slots are sent whatever the pack's size, absent modules as zeros, so the sentence
        // keeps its 66 fields.
        for (int module = 0; module < 32; ++module) {
            const bool present = module < m_strings;
            f << hex(present ? 1 : 0, 2) << hex(present ? uint32_t(m_cellsPerString) : 0, 2);
        }
    } else if (name == QLatin1String("BB1")) {
        double lo = 0, hi = 0;
        const double avg = minMaxAvg(3, &lo, &hi);
        // The last field is the voltage above which cells bleed, with the 4 mV margin of
        // advanceLocked(); change both together.
        f << hex(uint32_t(cells), 2) << hex(clampInt(lo, 0, 255), 2) << hex(clampInt(hi, 0, 255), 2)
          << hex(clampInt(avg, 0, 255), 2) << hex(0, 2) << hex(voltageRaw(vmin + 0.004), 2);
    } else if (name == QLatin1String("BB3")) {
        double lo = 0, hi = 0;
        const double avg = minMaxAvg(4, &lo, &hi);
        f << hex(uint32_t(cells), 2) << hex(clampInt(lo * 100, 0, 0xFFFF), 4) << hex(clampInt(hi * 100, 0, 0xFFFF), 4)
          << hex(clampInt(avg * 100, 0, 0xFFFF), 4);
    } else if (name == QLatin1String("TD1")) {
        const QDateTime now = QDateTime::currentDateTime().addSecs(m_clockOffsetSecs);
        const QDate d = now.date();
        const QTime t = now.time();
        auto two = [](int v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); };
        // Real seconds since construction, untouched by the speed factor or a clock set through
        // TD1.
        const int64_t uptime = (BmsSimulator::nowMs() - m_startWallMs) / 1000;
        f << QString::number(d.year()) << two(d.month()) << two(d.day()) << two(t.hour()) << two(t.minute())
          << two(t.second()) << QString::number(d.dayOfWeek()) << hex(uint32_t(uptime), 8);
    } else if (name == QLatin1String("RS2")) {
        f << hex(0, 2);
    } else {
        // An empty text tells the query handler in install() to send no answer.
        return QString();
    }
    return name + QLatin1Char(',') + f.join(QLatin1Char(','));
}

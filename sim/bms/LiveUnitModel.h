#pragma once

#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

#include <atomic>
#include <cstdint>
#include <mutex>
#include <thread>

class BmsSimulator;
class ParamStore;
class BmsUnit;

// The live state of a simulated control unit: a pack of several cell strings that is driven
// (discharged), charged by a CAN charger, balanced at the top and driven again, with cell
// voltages, temperatures, balancing and the vehicle's trip figures moving plausibly. It
// answers the status sentences the panel polls and the parameters the status page depends
// on, and can broadcast the status sentences the way a unit with "broadcast on USB" does.
//
// Time: every query first advances the model by the wall time since the last one (scaled by
// the speed factor), unless the clock is frozen; tests freeze it and call advance().
class LiveUnitModel
{
public:
    // Charging stages as the unit reports them in field 0 of "ST1".
    enum Stage {
        Disconnected = 0,
        PreHeating = 1,
        PreCharging = 2,
        MainCharging = 3,
        Balancing = 4,
        Finished = 5,
        ChargingError = 6,
    };

    explicit LiveUnitModel(int strings = 3, int cellsPerString = 12);
    ~LiveUnitModel();
    LiveUnitModel(const LiveUnitModel&) = delete;
    LiveUnitModel& operator=(const LiveUnitModel&) = delete;

    // Registers the sentence handlers of the model on the unit and puts the pack's
    // parameters into the unit's parameter store, which answers "CF2" from then on.
    void install(BmsUnit& unit);
    void install(BmsSimulator& unit);
    // Sends the status sentences every (parameter 0x10 x 100 ms) by themselves while a panel
    // talks to the unit (it sent something in the last few seconds). Stops with stop().
    void startBroadcast(BmsSimulator& unit);
    void stop();

    // Clock.
    void setFrozen(bool frozen);
    void setSpeed(double factor); // simulated seconds per wall second
    void advance(double seconds);

    // The reply to a query of one sentence name ("ST1"), without comma and checksum; empty
    // for a name the model does not answer.
    QString sentence(const QString& name);
    static QStringList statusSentenceNames();

    // Parameters ("CF2"), raw values as the unit holds them (the unit's store once installed).
    bool hasParameter(int identifier) const;
    uint32_t parameter(int identifier) const;
    void setParameter(int identifier, uint32_t value);
    // "%02X", "%04X" or "%08X" by the identifier's width.
    static QString parameterText(int identifier, uint32_t value);

    // The pack, for the per-cell sentences. Strings and cells count from 0; the pack-wide
    // cell number runs across the strings in order.
    int stringCount() const;
    int cellsInString(int string) const;
    int cellCount() const;
    double cellVoltage(int string, int cell) const;             // volts
    double cellTemperature(int string, int cell) const;         // internal, deg C
    double cellExternalTemperature(int string, int cell) const; // deg C
    int cellBalancingRate(int string, int cell) const;          // 0..255 (255 full rate)
    double cellBalancingCurrent(int string, int cell) const;    // amperes

    // Scenario.
    Stage stage() const;
    void setStage(Stage stage);
    double packCurrent() const;   // amperes, negative while discharging
    double stateOfCharge() const; // 0..1
    void setStateOfCharge(double soc);
    void setStatusBits(uint32_t protection, uint32_t powerReduction);
    // "CS1" reports a charger that charges (field 1 "01") whatever the pack does.
    void setChargingForced(bool forced);
    // No charger ever: a pack that runs low ends its trip and stands parked, discharged but
    // never charging, so nothing that is refused while the unit charges is held up.
    void setChargerAbsent(bool absent);
    // The unit's clock as "TD1" reports it (set by "TD1" with a date and time).
    QDateTime clock() const;

private:
    // The one-shot commands of the configuration page: "TC1", "SC1", "RC1", "TD1", "TC2".
    void installCommands(BmsUnit& unit);

    struct Cell
    {
        double capacityFactor; // relative to the nominal capacity
        double resistance;     // ohms
        double soc;            // 0..1
        double temperature;    // deg C
        double tempOffset;     // how much warmer this cell's spot runs
        double balancing;      // 0..1 share of full balancing
    };

    void advanceLocked(double seconds);
    void catchUpLocked();
    double cellVoltageLocked(const Cell& cell) const;
    const Cell* cellAt(int string, int cell) const;
    double minMaxAvg(int what, double* min, double* max) const; // voltage 0, temp 1, ext 2, bal 3, balI 4
    QString sentenceLocked(const QString& name);

    mutable std::mutex m_mutex;
    int m_strings;
    int m_cellsPerString;
    QVector<Cell> m_cells;
    QHash<int, uint32_t> m_parameters; // until install()
    std::atomic<ParamStore*> m_store{nullptr};

    bool m_frozen = false;
    double m_speed = 20.0;
    int64_t m_lastWallMs = 0;
    int64_t m_startWallMs = 0;
    double m_elapsed = 0.0; // simulated seconds since start

    Stage m_stage = Disconnected;
    bool m_driving = true;
    double m_stageSeconds = 0.0;
    double m_current = 0.0; // A, + charging
    double m_speedKmh = 0.0;
    double m_distanceKm = 0.0;
    double m_tripEnergyWh = 0.0;
    double m_chargeEnergyWh = 0.0;
    uint32_t m_lastChargeWh = 0;
    uint32_t m_lastDischargeWh = 0;
    uint32_t m_maxDischargeWh = 0;
    double m_avgDischargeWh = 0.0;
    int m_lastTripConsumption = -1; // 0.1 Wh/km, -1 none yet
    uint32_t m_protection = 0;
    uint32_t m_powerReduction = 0;
    bool m_statusForced = false;
    bool m_chargingForced = false;
    bool m_chargerAbsent = false;
    int64_t m_clockOffsetSecs = 0; // unit clock minus the computer's local time

    std::atomic<int64_t> m_lastHeardMs{0};
    std::atomic<bool> m_stop{false};
    std::thread m_broadcast;
};

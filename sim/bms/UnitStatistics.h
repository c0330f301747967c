#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>

class BmsUnit;

// One misbehaviour of the simulated unit's statistics, given as data ("name" or
// "name=value") so a test can run one export or import over a table of them.
struct StatisticsFault
{
    enum Kind {
        StopAfter,      // answers each "SS1,?" / "SS2,?" with its first <value> records only
        SkipIndex,      // never sends "SS1" record <value>
        DoubleIndex,    // sends "SS1" record <value> twice, the second time with another value
        MalformedIndex, // sends "SS1" record <value> with three fields instead of four
        IgnoreRestores, // takes "SR1" / "SR2" without changing anything
        FarLogRow,      // appends an "LG1" entry for row 7FFFFFFF to every log answer
    };

    Kind kind = StopAfter;
    int value = 0;

    static bool parse(const QString& text, StatisticsFault* fault, QString* error);
    static bool parseList(const QString& text, QList<StatisticsFault>* faults, QString* error);
    static QStringList descriptions();
};

// The statistics a simulated control unit keeps: the "SS1" records its firmware has (index
// as two upper-case hex digits, "FFFFFFFF" where there is no value, record 0x32 the unit
// mask), eight "SS2" records from 2.0.20_RC1 on, and an event log ("LG1") reaching back
// months with every event code. Totals and counters move with time, except while the unit
// is in configuration mode. Restores ("SR1", "SR2") are taken only in configuration mode
// and never answered.
//
// Time: every query first advances the totals by the wall time since the last one (scaled
// by the speed factor), unless the clock is frozen; tests freeze it and call advance().
class UnitStatistics
{
public:
    explicit UnitStatistics(int logEntries = 300);

    // Registers "SS1", "SS2", "LG1", "SR1" and "SR2" on the unit and follows its
    // configuration mode ("CM1", "RS1" handlers already there are wrapped, not replaced).
    void install(BmsUnit& unit);

    void setFaults(const QList<StatisticsFault>& faults);
    void setFrozen(bool frozen);
    void setSpeed(double factor);
    void advance(double seconds);

    // The record as the unit sends it ("SS1,0A,..."); kind 1 or 2.
    QString record(int kind, int index) const;
    // Every record the firmware keeps, in the order the unit sends them.
    QStringList records(int kind, const QString& firmware) const;
    // Overwrites one record's fields as a restore would.
    void setRecord(int kind, int index, uint32_t value, uint32_t counter, uint32_t time);
    int logSize() const;
    bool inConfigMode() const;

    static int lastSs1Index(const QString& firmware);

private:
    struct State;
    std::shared_ptr<State> m_state;
};

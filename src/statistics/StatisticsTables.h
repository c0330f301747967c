#pragma once

#include <QString>

// The fixed tables behind the statistics view and the event log view. Both views build
// their rows by walking these tables; nothing else knows the rows by heart.

// How the Value column of a statistics row is computed.
enum StatisticsValueFormat {
    CountFormat = 0,
    CellVoltageFormat = 1,
    VoltageDifferenceFormat = 2,
    PackVoltageFormat = 3,
    TemperatureFormat = 4,
    TemperatureDifferenceFormat = 5,
    CurrentFormat = 7,
    ChargeFormat = 8,
    EnergyFormat = 9,
    TimeFormat = 10,
    DistanceFormat = 11,
};

// How the Additional info column begins and whether the counter field is the value.
enum StatisticsInfoKind {
    NoLabelInfo = 0,
    CellInfo = 1,        // "On cell# " + cell number
    PowerUpInfo = 2,     // "Last power-up", the counter is the value
    LastEventInfo = 3,   // "Last event", the counter is the value
    CounterInfo = 4,     // no label, the counter is the value
    NoLabelDistance = 5, // no label
};

struct StatisticsRowDef
{
    const char* name;  // source text; translated in the "StatisticsView" context when translatable
    bool translatable; // rows 51 to 53 are shown as they stand
    int valueFormat;
    int infoKind;
};

constexpr int kStatisticsRowCount = 54;
constexpr int kUnitMaskRow = 50;
extern const StatisticsRowDef kStatisticsRows[kStatisticsRowCount];

// Additional information of an event: 0 none, 1 last charge energy, 2 last discharge energy.
struct EventTypeDef
{
    const char* text; // translated in the "MyEventsView" context (code 0 is empty)
    int infoKind;
};

constexpr int kEventTypeCount = 50;
extern const EventTypeDef kEventTypes[kEventTypeCount];

// The name of a statistics row, translated where the row's name is.
QString statisticsRowName(int row);
// The text of an event code as the view starts with it.
QString eventTypeText(int code);

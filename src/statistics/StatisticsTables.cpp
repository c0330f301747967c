/*
 * Holds the fixed wording and display settings of the statistics rows and the event types, and
 * looks up their text by number. An entry's position in its table is its row number or event code,
 * so both tables depend on their order. The tables store plain source strings; statisticsRowName
 * and eventTypeText translate them on each call, so a translator installed later takes effect the
 * next time a text is asked for. Numbers outside a table give an empty string.
 */
#include "statistics/StatisticsTables.h"

#include <QCoreApplication>

// QT_TRANSLATE_NOOP yields the literal unchanged, so the tables are constant data that needs no
// translator at startup. The context named here has to stay the same as the one passed to
// translate() below, because Qt looks a text up by context and source string together.
#define ROW(text) QT_TRANSLATE_NOOP("StatisticsView", text)
#define EVENT(text) QT_TRANSLATE_NOOP("MyEventsView", text)

// Rows stand in the order of the SS1 record indices: the unit mask is entry 50, which is
// kUnitMaskIndex (0x32), and the last entry is 53, which is kWidestSs1Index (0x35). Inserting or
// removing a row in the middle would put every later name and format on the wrong record, so new
// rows belong at the end, with kStatisticsRowCount raised to match. "Min Cell Temperature" and
// "Max Cell Temperature" each occur twice, so a name does not identify a row; only its position
// does.
const StatisticsRowDef kStatisticsRows[kStatisticsRowCount] = {
    {ROW("Total discharge *"), true, ChargeFormat, NoLabelInfo},
    {ROW("Total charge *"), true, ChargeFormat, NoLabelInfo},
    {ROW("Total discharge energy *"), true, EnergyFormat, NoLabelInfo},
    {ROW("Total charge energy *"), true, EnergyFormat, NoLabelInfo},
    {ROW("Total discharge time *"), true, TimeFormat, NoLabelInfo},
    {ROW("Total charge time *"), true, TimeFormat, NoLabelInfo},
    {ROW("Total distance *"), true, DistanceFormat, NoLabelDistance},
    {ROW("Master clear count *"), true, CountFormat, CounterInfo},
    {ROW("Max Discharge Current"), true, CurrentFormat, NoLabelInfo},
    {ROW("Max Charge Current"), true, CurrentFormat, NoLabelInfo},
    {ROW("Min Cell Voltage"), true, CellVoltageFormat, CellInfo},
    {ROW("Max Cell Voltage"), true, CellVoltageFormat, CellInfo},
    {ROW("Max Cell Voltage Difference"), true, VoltageDifferenceFormat, NoLabelInfo},
    {ROW("Min Pack Voltage"), true, PackVoltageFormat, NoLabelInfo},
    {ROW("Max Pack Voltage"), true, PackVoltageFormat, NoLabelInfo},
    {ROW("Min Cell Temperature"), true, TemperatureFormat, CellInfo},
    {ROW("Max Cell Temperature"), true, TemperatureFormat, CellInfo},
    {ROW("Max Temperature Difference"), true, TemperatureDifferenceFormat, NoLabelInfo},
    {ROW("BMS starts count"), true, CountFormat, PowerUpInfo},
    {ROW("Cell under-voltage protection count"), true, CountFormat, LastEventInfo},
    {ROW("Cell over-voltage protection count"), true, CountFormat, LastEventInfo},
    {ROW("Discharge over-current protection count"), true, CountFormat, LastEventInfo},
    {ROW("Charge over-current protection count"), true, CountFormat, LastEventInfo},
    {ROW("Overheat protection count"), true, CountFormat, LastEventInfo},
    {ROW("Leakage protection count"), true, CountFormat, LastEventInfo},
    {ROW("No cell comm. protection count"), true, CountFormat, LastEventInfo},
    {ROW("Low voltage power reduction count"), true, CountFormat, LastEventInfo},
    {ROW("High current power reduction count"), true, CountFormat, LastEventInfo},
    {ROW("High temperature power reduction count"), true, CountFormat, LastEventInfo},
    {ROW("Charger connect count"), true, CountFormat, CounterInfo},
    {ROW("Charger disconnect count"), true, CountFormat, CounterInfo},
    {ROW("Pre-heat stage count"), true, CountFormat, CounterInfo},
    {ROW("Pre-charge stage count"), true, CountFormat, CounterInfo},
    {ROW("Main charge stage count"), true, CountFormat, CounterInfo},
    {ROW("Balancing stage count"), true, CountFormat, CounterInfo},
    {ROW("Charging finished count"), true, CountFormat, CounterInfo},
    {ROW("Charging error occurred"), true, CountFormat, CounterInfo},
    {ROW("Charging retry count"), true, CountFormat, CounterInfo},
    {ROW("Trips count"), true, CountFormat, CounterInfo},
    {ROW("Charge restarts count"), true, CountFormat, CounterInfo},
    {ROW("Master/Slave configuration error count"), true, CountFormat, LastEventInfo},
    {ROW("Master/Slave common CAN Bus failure count"), true, CountFormat, LastEventInfo},
    {ROW("Master/Slave internal CAN Bus failure count"), true, CountFormat, LastEventInfo},
    {ROW("Master/Slave configuration mismatch count"), true, CountFormat, LastEventInfo},
    {ROW("Master/Slave common CAN Bus malfunction count"), true, CountFormat, LastEventInfo},
    {ROW("Cell overheat protection count"), true, CountFormat, LastEventInfo},
    {ROW("High cell temperature\npower reduction count"), true, CountFormat, LastEventInfo},
    {ROW("Min Cell Temperature"), true, TemperatureFormat, CellInfo},
    {ROW("Max Cell Temperature"), true, TemperatureFormat, CellInfo},
    {ROW("Max Cell Temperature Difference"), true, TemperatureDifferenceFormat, NoLabelInfo},
    {"", false, CountFormat, NoLabelInfo}, // the unit mask; the row is always hidden
    {"No current sensor protection count", false, CountFormat, LastEventInfo},
    {"Heater activation count", false, CountFormat, CounterInfo},
    {"Pack under-voltage protection count", false, CountFormat, LastEventInfo},
};

// The position is the event code: "BMS Started" is 1, "Charger connected" is 22 and "Pack voltage
// critically low" is 48. Entry 0 is an empty placeholder that keeps the codes aligned with the
// positions. The second value is nonzero only for codes 22 and 23. If kEventTypeCount grows
// without a new entry, the compiler zero-fills the gap and leaves a null text there.
const EventTypeDef kEventTypes[kEventTypeCount] = {
    {"", 0},
    {EVENT("BMS Started"), 0},
    {EVENT("Lost communication to cells"), 0},
    {EVENT("Established communication to cells"), 0},
    {EVENT("Cells voltage critically low"), 0},
    {EVENT("Critically low cell voltage recovered"), 0},
    {EVENT("Cells voltage critically high"), 0},
    {EVENT("Critical high voltage recovered"), 0},
    {EVENT("Discharge current critically high"), 0},
    {EVENT("Discharge critical high current recovered"), 0},
    {EVENT("Charge current critically high"), 0},
    {EVENT("Charge critical high current recovered"), 0},
    {EVENT("Cells temperature critically high"), 0},
    {EVENT("Critical high temperature recovered"), 0},
    {EVENT("Leakage detected"), 0},
    {EVENT("Leakage recovered"), 0},
    {EVENT("Warning: Low voltage - reducing power"), 0},
    {EVENT("Power reduction due to low voltage recovered"), 0},
    {EVENT("Warning: High current - reducing power"), 0},
    {EVENT("Power reduction due to high current recovered"), 0},
    {EVENT("Warning: High temperature - reducing power"), 0},
    {EVENT("Power reduction due to high temperature recovered"), 0},
    {EVENT("Charger connected"), 2},
    {EVENT("Charger disconnected"), 1},
    {EVENT("Started pre-heating stage"), 0},
    {EVENT("Started pre-charging stage"), 0},
    {EVENT("Started main charging stage"), 0},
    {EVENT("Started balancing stage"), 0},
    {EVENT("Charging finished"), 0},
    {EVENT("Charging error occurred"), 0},
    {EVENT("Retrying charging"), 0},
    {EVENT("Restarting charging"), 0},
    {EVENT("Master/Slave configuration mismatch detected"), 0},
    {EVENT("Master/Slave configuration mismatch recovered"), 0},
    {EVENT("Master/Slave configuration error"), 0},
    {EVENT("Master/Slave configuration error recovered"), 0},
    {EVENT("Master/Slave common CAN bus malfunction detected"), 0},
    {EVENT("Master/Slave common CAN bus malfunction recovered"), 0},
    {EVENT("Master/Slave common CAN bus failure detected"), 0},
    {EVENT("Master/Slave common CAN bus failure recovered"), 0},
    {EVENT("Master/Slave internal CAN bus failure detected"), 0},
    {EVENT("Master/Slave internal CAN bus failure recovered"), 0},
    {EVENT("Cell temperature critically high"), 0},
    {EVENT("Critically high cell temperature recovered"), 0},
    {EVENT("Warning: High cell temperature - reducing power"), 0},
    {EVENT("Power reduction due to high cell temperature recovered"), 0},
    {EVENT("No current sensor detected"), 0},
    {EVENT("Detected current sensor"), 0},
    {EVENT("Pack voltage critically low"), 0},
    {EVENT("Critically low pack voltage recovered"), 0},
};

// Gives the name in the current language, or as written in the table for rows not marked
// translatable. Row 50 exists but has an empty name, so an empty result does not prove that the
// row is out of range.
QString statisticsRowName(int row)
{
    if (row < 0 || row >= kStatisticsRowCount)
        return QString();
    const StatisticsRowDef& def = kStatisticsRows[row];
    // Rows marked false skip the translator, so "Heater activation count" stays in English under
    // any language. For the others Qt falls back to the source text when no translation is found,
    // so changing a name in the table also cuts it off from its existing translation.
    return def.translatable ? QCoreApplication::translate("StatisticsView", def.name) : QString::fromUtf8(def.name);
}

QString eventTypeText(int code)
{
    // Code 0 is refused together with negative codes, so the placeholder never reaches the
    // translator. The upper bound matters when a code comes from outside the program: a code equal
    // to kEventTypeCount would already read past the table. Callers get an empty string for such
    // codes and must choose their own wording for an unknown event.
    if (code <= 0 || code >= kEventTypeCount)
        return QString();
    return QCoreApplication::translate("MyEventsView", kEventTypes[code].text);
}

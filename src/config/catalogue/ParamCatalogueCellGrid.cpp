// The "Individual Cell" grid of the Battery Pack tab: the compact form of the protections,
// reductions, heater and climate settings for firmware before 2.0.19_RC3. Cells that list a
// standard and a Brenq entry hold both widgets; their gates let at most one show.

#include "config/catalogue/BatteryPackTexts.h"
#include "config/catalogue/CatalogueTables.h"

using namespace batterypack;

namespace {

// Builds the table for a three-part grid: a flag on the left, a value with its unit in the middle,
// and a value or flag on the right. The inner helpers give an entry its type, range and step; a
// cell helper then places it in its columns and adds the version gate. Settings chained after a
// cell helper refine its result, so those that override one of its defaults have to come last. In
// rows 0 to 7 the flag stands beside the threshold it acts on, so the two must keep the same row
// number.
constexpr int kLeft = Qt::AlignLeft | Qt::AlignVCenter;
// The vertical flag is named as well because an alignment is passed as one whole value:
// Qt::AlignRight alone would not ask for vertical centring.
constexpr int kRight = Qt::AlignRight | Qt::AlignVCenter;
// End version of every gate in this grid: the three cell helpers pass it and no row replaces it,
// so changing it moves the point where the whole grid stops showing.
constexpr const char* kUntil = "2.0.19_RC3";
// Gate start for the standard climate rows, each of which shares its cell with a Brenq row. It
// serves as a gate only: the entries themselves keep 2.0.0 in fw().
constexpr const char* kStandard = "2.0.0_SpecialCase8";
// Unlike kStandard, this string is used for fw() as well as for the gate, so a change shifts both
// the parameter's own range and the range in which its row shows.
constexpr const char* kBrenq = "2.0.18_RC7_SpecialCase9";

// Columns 0 and 1: a flag and its caption.
constexpr ParamDef flagCell(quint16 word, const char* name, quint32 mask, int row, const char* caption, const char* tip,
                            const char* from = "2.0.0")
{
    // The word and the mask together identify the flag, as many flags share one word. A unit
    // column of -1 leaves the unit out, because column 2 already belongs to the caption of the
    // value cell. fw() is set here, so callers need not add it, unlike with valueCell() and
    // rightCell().
    return flagRow(word, name, mask)
        .fw("2.0.0")
        .at(BatteryBox::Cell, row, 1)
        .capAt(0)
        .unitAt(-1)
        .cap(caption)
        .gate(from, kUntil)
        .tipAt(tip);
}
// Columns 2 to 4: caption, value and unit.
constexpr ParamDef valueCell(ParamDef d, int row, const char* caption)
{
    // Leaves fw() as it finds it: cellVoltage() and current() have set it already, while an entry
    // made by temperature() needs it added before it is passed in.
    return d.at(BatteryBox::Cell, row, 3).capAt(2).unitAt(4, kLeft).cap(caption).gate("2.0.0", kUntil).w(WidthStandard);
}
// Columns 5 to 7: caption, value or flag, and unit.
constexpr ParamDef rightCell(ParamDef d, int row, const char* caption, const char* from)
{
    // Numbers and flags share this helper, so the width is chosen by the kind of entry: a check
    // box gets WidthNone, an edit field WidthStandard. Flag rows have no real unit for column 7;
    // they either give a blank text or chain unitAt(-1) afterwards to undo the column set here.
    return d.at(BatteryBox::Cell, row, 6)
        .capAt(5)
        .unitAt(7, kLeft)
        .cap(caption)
        .gate(from, kUntil)
        .w(d.kind == KindCheckBox ? WidthNone : WidthStandard);
}
constexpr ParamDef celsius(ParamDef d)
{
    // The text is not wrapped in QT_TRANSLATE_NOOP, unlike "V" and "A" below, so lupdate does not
    // collect it; FixedUnit is set along with it.
    return d.u("°C").fixed(FixedUnit);
}
// Sets no fw(), since the rows differ: the standard ones add 2.0.0 and the Brenq ones kBrenq. The
// limits are arguments for the same reason, such as 20 to 155 for the warning and -100 to 20 for
// the heater.
constexpr ParamDef temperature(quint16 id, const char* name, double min, double max, int type = TypeNumber)
{
    // Offset -100 and step 1 are common to these temperatures. From -100 to 155 there are 255
    // steps, as many as one byte can count, and 20 °C lies 120 steps above the bottom. Limits
    // outside that span would no longer fit the count.
    return celsius(editRow(id, name, type, min, max, -100, 1));
}
constexpr ParamDef cellVoltage(quint16 id, const char* name)
{
    // The offset is given in steps and not in volts: 200 times 0.01 is the 2 V minimum, and 255
    // further steps end at 4.55 V. A threshold of 3.60 V thus lies 160 steps above the minimum.
    // Minimum, maximum, offset and step have to be changed together.
    return editRow(id, name, TypeDecimal, 2, 4.55, 200, 0.01).fw("2.0.0").u(QT_TRANSLATE_NOOP("ConfigPage", "V"));
}
// The grid's currents start at 0 A; their twins in the Protection and Reduction groups at 0.1 A.
constexpr ParamDef current(quint16 id, const char* name)
{
    // With offset 0 the step count is the value divided by 0.1: 12.5 A is 125 steps and 1600 A is
    // 16000, too many for one byte but within 16 bits. The Brenq heater current repeats these
    // figures in its own row because it needs another fw().
    return editRow(id, name, TypeDecimal, 0, 1600, 0, 0.1).fw("2.0.0").u(QT_TRANSLATE_NOOP("ConfigPage", "A"));
}

} // namespace

// An entry is placed by the row and column it carries, so moving it within the array does not move
// it in the grid. Rows 1 to 4 list two right-hand entries each, whose gates end alike and differ
// only in their start. Apart from AC Presence Cutoff, the flags are single bits of word 0x1600, so
// a new one needs a mask that no other row uses. For names with a BF number the mask is 1 shifted
// left by that number less one: BF7 has 0x40, BF16 has 0x8000.
const ParamDef kCellGridRows[] = {
    rightCell(temperature(0x0014, "Fan On Temperature", 20, 155).fw("2.0.0"), 0,
              QT_TRANSLATE_NOOP("ConfigPage", "Fan On Temperature:"), "2.0.0")
        .tipAt(kFanTip),
    flagCell(0x1600, "BF2 Under Voltage Cutoff", 0x2, 0, QT_TRANSLATE_NOOP("ConfigPage", "Under-Voltage Cutoff:"),
             QT_TRANSLATE_NOOP("ConfigPage",
                               "Cutoff the battery contactor in case of under-voltage by using pin PF12 (if "
                               "assigned)."))
        .align(kLeft),
    valueCell(cellVoltage(0x0004, "Min Voltage"), 0, QT_TRANSLATE_NOOP("ConfigPage", "Minimum Allowed Voltage:"))
        .align(kRight)
        .tipAt(
            QT_TRANSLATE_NOOP("ConfigPage", "Minimum allowed voltage at which, if enabled, contactor is disconnected")),
    rightCell(flagRow(0x1600, "Battery Climate Control", 0x100000).fw("2.0.0"), 1,
              QT_TRANSLATE_NOOP("ConfigPage", "Battery Climate Control:"), kStandard)
        .capAt(5, 1, kLeft)
        .align(kLeft)
        .u(QT_TRANSLATE_NOOP("ConfigPage", " "))
        .tipAt(kClimateControlTip),
    rightCell(flagRow(0x1604, "AC Presence Cutoff", 0x10).fw(kBrenq), 1,
              QT_TRANSLATE_NOOP("ConfigPage", "AC Presence Cutoff:"), kBrenq)
        .capAt(5, 1, kLeft)
        .align(kLeft)
        .u(QT_TRANSLATE_NOOP("ConfigPage", " "))
        .tipAt(kAcPresenceTip),
    flagCell(0x1600, "Over Voltage Cutoff", 0x1, 1, QT_TRANSLATE_NOOP("ConfigPage", "Over-Voltage Cutoff:"),
             QT_TRANSLATE_NOOP("ConfigPage",
                               "Cutoff the battery contactor in case of over-voltage<br>by using pin PF12 (if "
                               "assigned)."))
        .capAt(0, 1, kLeft)
        .align(kLeft),
    valueCell(cellVoltage(0x0005, "Max Voltage"), 1, QT_TRANSLATE_NOOP("ConfigPage", "Maximum Allowed Voltage:"))
        .tipAt(
            QT_TRANSLATE_NOOP("ConfigPage", "Maximum allowed voltage at which, if enabled, contactor is disconnected")),
    rightCell(temperature(0x0016, "Climate Control Normal Temperature", 1, 155).fw("2.0.0"), 2,
              QT_TRANSLATE_NOOP("ConfigPage", "Climate Control Normal Temperature:"), kStandard)
        .tipAt(kClimateNormalTip),
    rightCell(temperature(0x0023, "Brenq Climate Control Lower Temperature", -100, 155).fw(kBrenq), 2,
              QT_TRANSLATE_NOOP("ConfigPage", "Brenq Climate Control Lower Temperature:"), kBrenq)
        .tipAt(kBrenqLowerTip),
    valueCell(cellVoltage(0x0008, "Low Voltage"), 2, QT_TRANSLATE_NOOP("ConfigPage", "Low Voltage Warning:"))
        .tipAt(QT_TRANSLATE_NOOP("ConfigPage",
                                 "Sets the low voltage threshold reaching which causes Low Voltage indicator "
                                 "warning.<br>Blinking low voltage shows that some cell has reached this low voltage "
                                 "threshold.<br>When Low Voltage is constantly on then cells average voltage "
                                 "decreased beyond this setting.")),
    flagCell(0x1600, "BF7_LOW_VOLTAGE_REDUCTION", 0x40, 2, QT_TRANSLATE_NOOP("ConfigPage", "Low Voltage Reduction:"),
             QT_TRANSLATE_NOOP("ConfigPage",
                               "Activates power reduction output pin PF16 (if assigned) when minimum cell voltage "
                               "drops below low voltage threshold.")),
    rightCell(temperature(0x0017, "Climate Control Charging Temperature", 1, 155).fw("2.0.0"), 3,
              QT_TRANSLATE_NOOP("ConfigPage", "Climate Control Charging Temperature:"), kStandard)
        .tipAt(kClimateChargingTip),
    rightCell(temperature(0x0024, "Brenq Climate Control Upper Temperature", -100, 155).fw(kBrenq), 3,
              QT_TRANSLATE_NOOP("ConfigPage", "Brenq Climate Control Upper Temperature:"), kBrenq)
        .tipAt(kBrenqUpperTip),
    valueCell(temperature(0x0015, "Warning Temperature", 20, 155).fw("2.0.0"), 3,
              QT_TRANSLATE_NOOP("ConfigPage", "Warning Temperature:"))
        .tipAt(QT_TRANSLATE_NOOP("ConfigPage",
                                 "Sets the temperature threshold above which BMS indicates warning and<br>activates "
                                 "power reduction (if BF9 function is enabled and pin PF16 is assigned).<br>During "
                                 "charging balancing current is gradually reduced if it starts exceeding "
                                 "this<br>temperature threshold.")),
    flagCell(0x1600, "BF9_HIGH_TEMPERATURE_REDUCTION", 0x100, 3,
             QT_TRANSLATE_NOOP("ConfigPage", "High Temp. Reduction:"),
             QT_TRANSLATE_NOOP("ConfigPage",
                               "Activates power reduction output pin PF16 (if assigned) when maximum cell temperature "
                               "exceeds warning level.")),
    rightCell(editRow(0x0118, "Climate Control Minimum SOC", TypeNumber, 0, 100, 0, 0.01).fw("2.0.0"), 4,
              QT_TRANSLATE_NOOP("ConfigPage", "Climate Control Minimum SOC:"), kStandard)
        .u(QT_TRANSLATE_NOOP("ConfigPage", "%"))
        .tipAt(kClimateMinSocTip),
    rightCell(
        editRow(0x1918, "Brenq Climate Control Heater Compensation Current", TypeDecimal, 0, 1600, 0, 0.1).fw(kBrenq),
        4, QT_TRANSLATE_NOOP("ConfigPage", "Brenq Climate Control\nHeater Compensation Current:"), kBrenq)
        .u(QT_TRANSLATE_NOOP("ConfigPage", "A"))
        .tipAt(kBrenqHeaterTip),
    valueCell(temperature(0x0006, "Maximum Critical Temperature", 20, 155).fw("2.0.0"), 4,
              QT_TRANSLATE_NOOP("ConfigPage", "Max Critical Temp.:"))
        .tipAt(QT_TRANSLATE_NOOP("ConfigPage",
                                 "Sets the maximum allowed temperature in degrees of Celcius of cell modules.<br>If "
                                 "this temperature is reached on some cell module then BMS switches of the<br>charging "
                                 "and indicates an error.")),
    flagCell(0x1600, "BF4 Overheat Cutoff", 0x8, 4, QT_TRANSLATE_NOOP("ConfigPage", "Over-Heat Cutoff:"),
             QT_TRANSLATE_NOOP("ConfigPage",
                               "Cutoff the battery contactor in case of maximum cell temperature exceeding critical "
                               "value of cells by using pin PF12 (if assigned).")),
    rightCell(flagRow(0x1600, "BF23 Cell Comm Restore", 0x400000).fw("2.0.0"), 5,
              QT_TRANSLATE_NOOP("ConfigPage", "Cell Comm Restore:"), "2.0.0")
        .capAt(5, 1, kLeft)
        .align(kLeft)
        .unitAt(-1)
        .tipAt(kCellCommRestoreTipOld),
    valueCell(current(0x190F, "Discharge Current Warning"), 5, QT_TRANSLATE_NOOP("ConfigPage", "Current Warning:"))
        .tipAt(QT_TRANSLATE_NOOP("ConfigPage",
                                 "Sets the warning discharge current above which BMS enables buzzer warning and power "
                                 "reduction function pin (if enabled).")),
    flagCell(0x1600, "BF8_HIGH_CURRENT_REDUCTION", 0x80, 5, QT_TRANSLATE_NOOP("ConfigPage", "High Current Reduction:"),
             QT_TRANSLATE_NOOP("ConfigPage",
                               "Activates power reduction output pin PF16 (if assigned) when discharge current exceeds "
                               "warning level.")),
    valueCell(current(0x1911, "Discharge Current Limit"), 6,
              QT_TRANSLATE_NOOP("ConfigPage", "Critical Discharge Current:"))
        .tipAt(QT_TRANSLATE_NOOP("ConfigPage",
                                 "Sets the critical discharge current above which BMS engages protection function by "
                                 "disconnecting the contactor relay.")),
    flagCell(0x1600, "BF3 Over-Current Cutoff", 0x4, 6,
             QT_TRANSLATE_NOOP("ConfigPage", "Discharge Over-Current Cutoff:"),
             QT_TRANSLATE_NOOP("ConfigPage",
                               "Cutoff the battery contactor in case of discharge over-current by using pin PF12 (if "
                               "assigned).")),
    rightCell(flagRow(0x1600, "BF22_ENABLE_GRACEFUL_CONT_DISC", 0x200000).fw("2.0.0"), 7,
              QT_TRANSLATE_NOOP("ConfigPage", "Graceful Contactor Disconnection:"), "2.0.0")
        .capAt(5, 1, kLeft)
        .align(kLeft)
        .unitAt(-1)
        .tipAt(QT_TRANSLATE_NOOP(
            "ConfigPage", "If this function is enabled, and undervolatge protection event occurs,<br>contactor "
                          "will not be disconnected instantly if current is measured to be<br>more than 5 A, but "
                          "delayed for some time or until current it less than orequal to 5 A")),
    valueCell(current(0x190D, "Charge Current Limit"), 7, QT_TRANSLATE_NOOP("ConfigPage", "Critical Charge Current:"))
        .tipAt(QT_TRANSLATE_NOOP("ConfigPage",
                                 "Sets the critical charge current above which BMS engages protection function by "
                                 "disconnecting the contactor relay.")),
    flagCell(0x1600, "BF16 Charge Over-Current Cutoff", 0x8000, 7,
             QT_TRANSLATE_NOOP("ConfigPage", "Charge Over-Current Cutoff:"),
             QT_TRANSLATE_NOOP("ConfigPage",
                               "Cutoff the battery contactor in case of charge over-current by using pin PF12 (if "
                               "assigned).")),
    flagCell(0x1600, "BF14_NO_COMM_CUTOFF", 0x2000, 8,
             QT_TRANSLATE_NOOP("ConfigPage", "No Cells Communication Cutoff:"),
             QT_TRANSLATE_NOOP("ConfigPage",
                               "Enables the cutoff of contactor in event of loss of cells communication for over 10 "
                               "seconds.")),
    valueCell(temperature(0x0009, "Heater On Temperature", -100, 20, TypeDecimal).fw("2.0.0"), 8,
              QT_TRANSLATE_NOOP("ConfigPage", "Minimum Charging Temperature:"))
        .tipAt(kMinChargingTemperatureTip),
    rightCell(flagRow(0x1600, "BF28_ENABLE_EXTERNAL_CONTACTOR_ACTIVATION", 0x8000000).fw("2.0.17_RC1_SpecialCase3"), 8,
              QT_TRANSLATE_NOOP("ConfigPage", "External Contactor Deactivation:"), "2.0.17_RC1_SpecialCase3")
        .unitAt(-1)
        .tipAt(kExternalContactorTip),
    rightCell(flagRow(0x1600, "BF27_USE_GEN2_CELL_COMM", 0x4000000).fw("2.1.0_Test11"), 9,
              QT_TRANSLATE_NOOP("ConfigPage", "Use Generation 2 Cell Communication:"), "2.1.0_Test11")
        .unitAt(-1)
        .tipAt(QT_TRANSLATE_NOOP("ConfigPage", "Use the generation 2 protocol to talk to the cell modules.")),
};
// Taken from the array itself, so it follows when rows are added or removed. It has to stand where
// the full definition is visible: sizeof does not compile on an array declared without a bound, so
// code that sees only such a declaration needs this number.
const int kCellGridCount = int(sizeof(kCellGridRows) / sizeof(kCellGridRows[0]));

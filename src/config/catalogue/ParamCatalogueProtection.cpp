// The "Protection" group of the Battery Pack tab: one small grid per protection, with the
// flag, the activation threshold and delay, and the deactivation threshold and delay.

#include "config/catalogue/BatteryPackTexts.h"
#include "config/catalogue/CatalogueTables.h"

using namespace batterypack;

namespace {

// The flags are kept as a plain int to pass into align() and capAt(). The constants serve rows
// placed by hand, where cells are shared or spanned: the BF23 caption reaches into its checkbox's
// column, so the caption goes left and the checkbox right.
constexpr int kLeft = Qt::AlignLeft | Qt::AlignVCenter;
constexpr int kRight = Qt::AlignRight | Qt::AlignVCenter;

// QT_TRANSLATE_NOOP leaves the literal unchanged and only lets lupdate collect it under the
// context ConfigPage; the translation is a later lookup by that context and text. Rewording a
// label therefore cuts it off from its existing translations. The reduction table uses the same
// four labels and context, so reword both together.
constexpr const char* kActivateAt = QT_TRANSLATE_NOOP("ConfigPage", "Activate at:");
constexpr const char* kDeactivateAt = QT_TRANSLATE_NOOP("ConfigPage", "Deactivate at:");
constexpr const char* kActDelay = QT_TRANSLATE_NOOP("ConfigPage", "Act. delay:");
constexpr const char* kDeactDelay = QT_TRANSLATE_NOOP("ConfigPage", "Deact. delay:");
constexpr const char* kVolt = QT_TRANSLATE_NOOP("ConfigPage", "V");
constexpr const char* kAmp = QT_TRANSLATE_NOOP("ConfigPage", "A");

// The flag and caption heading a protection's grid.
constexpr ParamDef flag(quint16 word, const char* name, quint32 mask, int box, const char* caption, const char* gate,
                        const char* tip)
{
    // In word 0x1600 the flag named BFn is bit n - 1, so BF16 is 0x8000; in word 0x1604 it is bit
    // n - 33, so BF44 is bit 11, 0x800. The flags share these words, so a wrong mask ties the
    // checkbox to another function. The unit column is -1 because a flag has no unit. Version
    // 2.0.0 and width 15 are presets that a row can replace by calling the setter again, as BF40
    // does with fw(kRc9).
    return flagRow(word, name, mask)
        .fw("2.0.0")
        .at(box, 0, 1)
        .capAt(0)
        .unitAt(-1)
        .cap(caption)
        .gate(gate)
        .w(WidthFixedPx, 15)
        .tipAt(tip);
}
// A value field with its field label before it and its unit after it.
constexpr ParamDef field(ParamDef d, int box, int row, int col, const char* label, const char* gate)
{
    // Label, value and unit take neighbouring columns, so col must be at least 1. With col 3 they
    // fill 2 to 4, with col 6 they fill 5 to 7, clear of the caption and checkbox in 0 and 1.
    // Version, range and unit come from d; place, label, gate and width are set here. A row that
    // needs its unit elsewhere calls unitAt() on the result, as the No Cell Communication delays
    // do.
    return d.at(box, row, col).capAt(col - 1).unitAt(col + 1).cap(label).gate(gate).w(WidthStandard);
}
constexpr ParamDef secs(ParamDef d)
{
    // The unit is a bare literal, not marked for translation, and FixedUnit goes with it. Units
    // that are marked, such as kVolt and kAmp, are used without FixedUnit, so keep the two choices
    // in step.
    return d.u("s").fixed(FixedUnit);
}
constexpr ParamDef celsius(ParamDef d)
{
    // The same pairing as in secs(). The degree sign is not ASCII, so the file must stay in the
    // encoding the compiler expects.
    return d.u("°C").fixed(FixedUnit);
}
// Activation delay in tenths of a second, deactivation delay in whole seconds.
constexpr ParamDef actDelay(quint16 id, const char* name, const char* from)
{
    // 25.5 at a step of 0.1 is 255 steps, the range of one byte. Thirty steps are 3.0 s here but
    // 30 s in deactDelay(), so picking the wrong helper for an id puts the delay out by a factor
    // of ten. The from version belongs to the parameter and is separate from the gate that field()
    // sets.
    return secs(editRow(id, name, TypeNumber, 0, 25.5, 0, 0.1).fw(from));
}
constexpr ParamDef deactDelay(quint16 id, const char* name, const char* from)
{
    return secs(editRow(id, name, TypeNumber, 0, 255, 0, 1).fw(from));
}
constexpr ParamDef cellVoltage(quint16 id, const char* name, const char* from)
{
    // The last two numbers fit value = (raw + offset) × step: raw 0 gives 200 × 0.01 = 2 V and raw
    // 255 gives 455 × 0.01 = 4.55 V. The limits are thus the span of one byte, and changing a
    // limit, the offset or the step alone would break that match.
    return editRow(id, name, TypeDecimal, 2, 4.55, 200, 0.01).fw(from).u(kVolt);
}
constexpr ParamDef temperature(quint16 id, const char* name, const char* from)
{
    // By the same formula, offset -100 and step 1 let one byte run from -100 to 155 °C. The upper
    // limit is the end of that scale, raw 255; the lower limit of 20, raw 120, is deliberately
    // narrower than the scale.
    return celsius(editRow(id, name, TypeNumber, 20, 155, -100, 1).fw(from));
}
constexpr ParamDef current(quint16 id, const char* name)
{
    // There is no from parameter because both limits built here start at 2.0.0, though their grids
    // have a later gate. The range is 1 to 16000 steps of 0.1 A, too many for one byte, and it
    // leaves out 0.
    return editRow(id, name, TypeDecimal, 0.1, 1600, 0, 0.1).fw("2.0.0").u(kAmp);
}
constexpr ParamDef packVoltage(quint16 id, const char* name)
{
    // The upper limit is 4294967295 steps of 0.01, the largest unsigned 32-bit count, so it marks
    // the end of the number format and not a realistic voltage. It needs double precision: a float
    // can't hold 42949672.95 to the hundredth.
    return editRow(id, name, TypeDecimal, 2, 42949672.95, 0, 0.01).fw("2.0.21.2").u(kVolt);
}

// Serves both as the gate of a grid and as the first version of parameters in it. In Cell
// Under-Voltage the activation threshold 0x0004 starts at 2.0.0 and the other values at RC3, yet
// all its rows share the RC3 gate, so the grid is switched as a whole.
constexpr const char* kRc3 = "2.0.19_RC3";
constexpr const char* kRc7 = "2.0.19_RC7";
// Two things hang on this version: the BF40 grid starts with the caption "Cell Over-Heat:", and
// cap2() takes that caption away from the BF4 grid. If they drifted apart, two grids would carry
// the caption or neither would.
constexpr const char* kRc9 = "2.0.19_RC9";
// Besides starting the No Current Sensor grid, this is the switch between the two BF23 rows, so
// that only one checkbox works on bit 0x400000 at a time. Before it, the checkbox sits in column 7
// of row 1; from it on, the checkbox is in column 3 and the restore duration 0x0063 has column 7.
// Moving just one of these three rows to another version would put two fields in one cell or leave
// a gap.
constexpr const char* k20Rc1 = "2.0.20_RC1";

} // namespace

const ParamDef kProtectionRows[] = {
    // Cell under-voltage.
    flag(0x1600, "BF2 Under Voltage Cutoff", 0x2, BatteryBox::ProtCellUnder,
         QT_TRANSLATE_NOOP("ConfigPage", "Cell Under-Voltage:"), kRc3,
         QT_TRANSLATE_NOOP("ConfigPage",
                           "Open the battery contactor by using pin PF12 (if assigned) in case minimum cell voltage "
                           "goes below \"Activate at\"<br>treshold. The contactor is closed again if minimum cell "
                           "voltage goes above \"Deactivate at\" threshold. Both activation<br>and deactivation can be "
                           "delayed using \"Activation delay\" and \"Dectivation delay\" parameters, meaning that "
                           "the<br>activation/deactivation condition has to persist for as long as the specified "
                           "delay.")),
    field(cellVoltage(0x0004, "Minimum Allowed Cell Voltage", "2.0.0"), BatteryBox::ProtCellUnder, 0, 3, kActivateAt,
          kRc3),
    field(actDelay(0x0025, "Cell under-Voltage protection activation delay", kRc3), BatteryBox::ProtCellUnder, 0, 6,
          kActDelay, kRc3),
    field(cellVoltage(0x0031, "Cell under-voltage protection deactivation threshold", kRc3), BatteryBox::ProtCellUnder,
          1, 3, kDeactivateAt, kRc3),
    field(deactDelay(0x0026, "Cell under-Voltage protection deactivation delay", kRc3), BatteryBox::ProtCellUnder, 1, 6,
          kDeactDelay, kRc3),

    // Cell over-voltage.
    flag(0x1600, "BF1 Over Voltage Cutoff", 0x1, BatteryBox::ProtCellOver,
         QT_TRANSLATE_NOOP("ConfigPage", "Cell Over-Voltage:"), kRc3,
         QT_TRANSLATE_NOOP("ConfigPage",
                           "Open the battery contactor by using pin PF12 (if assigned) in case maximum cell voltage "
                           "goes above \"Activate at\"<br>treshold. The contactor is closed again if maximum cell "
                           "voltage goes below \"Deactivate at\" threshold. Both activation<br>and deactivation can be "
                           "delayed using \"Activation delay\" and \"Dectivation delay\" parameters, meaning that "
                           "the<br>activation/deactivation condition has to persist for as long as the specified "
                           "delay.")),
    field(cellVoltage(0x0005, "Maximum Allowed Cell Voltage", "2.0.0"), BatteryBox::ProtCellOver, 0, 3, kActivateAt,
          kRc3),
    field(actDelay(0x0027, "Cell over-voltage protection activation delay", kRc3), BatteryBox::ProtCellOver, 0, 6,
          kActDelay, kRc3),
    field(cellVoltage(0x0032, "Cell over-voltage protection deactivation threshold", kRc3), BatteryBox::ProtCellOver, 1,
          3, kDeactivateAt, kRc3),
    field(deactDelay(0x0028, "Cell over-voltage protection deactivation delay", kRc3), BatteryBox::ProtCellOver, 1, 6,
          kDeactDelay, kRc3),

    // Discharge over-current: no deactivation threshold.
    flag(0x1600, "BF3 Over-Current Cutoff", 0x4, BatteryBox::ProtDischargeCurrent,
         QT_TRANSLATE_NOOP("ConfigPage", "Discharge Over-Current:"), kRc3,
         QT_TRANSLATE_NOOP("ConfigPage",
                           "Open the battery contactor by using pin PF12 (if assigned) in case discharge current is "
                           "above \"Activate at\"<br>treshold. Activation and deactivation can be delayed using "
                           "\"Activation delay\" and \"Dectivation delay\" parameters.")),
    field(current(0x1911, "Discharge Current Limit"), BatteryBox::ProtDischargeCurrent, 0, 3, kActivateAt, kRc3),
    field(actDelay(0x002B, "Discharge over-current protection activation delay", kRc3),
          BatteryBox::ProtDischargeCurrent, 0, 6, kActDelay, kRc3),
    field(deactDelay(0x002C, "Discharge over-current protection deactivation delay", kRc3),
          BatteryBox::ProtDischargeCurrent, 1, 6, kDeactDelay, kRc3),

    // Charge over-current: no deactivation threshold.
    flag(0x1600, "BF16 Charge Over-Current Cutoff", 0x8000, BatteryBox::ProtChargeCurrent,
         QT_TRANSLATE_NOOP("ConfigPage", "Charge Over-Current:"), kRc3,
         QT_TRANSLATE_NOOP("ConfigPage",
                           "Open the battery contactor by using pin PF12 (if assigned) in case charge current is "
                           "above \"Activate at\"<br>treshold. Activation and deactivation can be delayed using "
                           "\"Activation delay\" and \"Dectivation delay\" parameters.")),
    field(current(0x190D, "Charge Current Limit"), BatteryBox::ProtChargeCurrent, 0, 3, kActivateAt, kRc3),
    field(actDelay(0x002D, "Charge over-current protection activation delay", kRc3), BatteryBox::ProtChargeCurrent, 0,
          6, kActDelay, kRc3),
    field(deactDelay(0x002E, "Charge over-current protection deactivation delay", kRc3), BatteryBox::ProtChargeCurrent,
          1, 6, kDeactDelay, kRc3),

    // Cell module over-heat: captioned "Cell Over-Heat:" until the cell over-heat row exists.
    flag(0x1600, "BF4 Overheat Cutoff", 0x8, BatteryBox::ProtModuleHeat,
         QT_TRANSLATE_NOOP("ConfigPage", "Cell Over-Heat:"), kRc3,
         QT_TRANSLATE_NOOP("ConfigPage",
                           "Open the battery contactor by using pin PF12 (if assigned) in case maximum cell module "
                           "temperature goes above \"Activate at\"<br>treshold. The contactor is closed again if "
                           "maximum cell module temperature goes below \"Deactivate at\" threshold. Both "
                           "activation<br>and deactivation can be delayed using \"Activation delay\" and \"Dectivation "
                           "delay\" parameters, meaning that the<br>activation/deactivation condition has to persist "
                           "for as long as the specified delay."))
        .cap2(QT_TRANSLATE_NOOP("ConfigPage", "Cell Module Over-Heat:"), kRc9),
    field(temperature(0x0006, "Maximum Critical Temperature", "2.0.0"), BatteryBox::ProtModuleHeat, 0, 3, kActivateAt,
          kRc3),
    field(actDelay(0x0029, "Cell module over-heat protection activation delay", kRc3), BatteryBox::ProtModuleHeat, 0, 6,
          kActDelay, kRc3),
    field(temperature(0x0033, "Cell module over-heat protection deactivation threshold", kRc3),
          BatteryBox::ProtModuleHeat, 1, 3, kDeactivateAt, kRc3),
    field(deactDelay(0x002A, "Cell module over-heat protection deactivation delay", kRc3), BatteryBox::ProtModuleHeat,
          1, 6, kDeactDelay, kRc3),

    // No cell communication: delays only; its second line carries the restore flag, which
    // moves left when the restore duration arrives with 2.0.20_RC1.
    flag(0x1600, "BF14_NO_COMM_CUTOFF", 0x2000, BatteryBox::ProtNoCellComm,
         QT_TRANSLATE_NOOP("ConfigPage", "No Cell Communication:"), kRc3,
         QT_TRANSLATE_NOOP("ConfigPage",
                           "Open the battery contactor by using pin PF12 (if assigned) in case cell communication is "
                           "lost.<br>Activation and deactivation can be delayed using \"Activation delay\" and "
                           "\"Dectivation delay\" parameters.<br>")),
    field(actDelay(0x002F, "No cell communication protection activation delay", kRc3), BatteryBox::ProtNoCellComm, 0, 3,
          kActDelay, kRc3)
        .unitAt(5),
    field(deactDelay(0x0030, "No cell communication protection deactivation delay", kRc3), BatteryBox::ProtNoCellComm,
          0, 7, kDeactDelay, kRc3)
        .unitAt(9),
    flagRow(0x1600, "BF23 Cell Comm Restore", 0x400000)
        .fw("2.0.0")
        .gate(kRc3, k20Rc1)
        .at(BatteryBox::ProtNoCellComm, 1, 7)
        .align(kRight)
        .capAt(6, 2, kLeft)
        .unitAt(-1)
        .cap(QT_TRANSLATE_NOOP("ConfigPage", "Cell Comm Restore:"))
        .w(WidthFixedPx, 13)
        .tipAt(kCellCommRestoreTipOld),
    flagRow(0x1600, "BF23 Cell Comm Restore", 0x400000)
        .fw("2.0.0")
        .gate(k20Rc1)
        .at(BatteryBox::ProtNoCellComm, 1, 3)
        .align(kRight)
        .capAt(2, 2, kLeft)
        .unitAt(-1)
        .cap(QT_TRANSLATE_NOOP("ConfigPage", "Cell Comm Restore:"))
        .w(WidthFixedPx, 13)
        .tipAt(QT_TRANSLATE_NOOP(
            "ConfigPage",
            "If this function is enabled, when charger of any type is connected<br>and there is no cell communication "
            "due to deep cell discharge,<br>the charging process will be initiated anyway to try to restore<br>cell "
            "communication. For safety, this will continue only for a number<br>of seconds that is equal to the "
            "\"Rest. duration\" parameter value,<br>after that a charging error will be registered.<br>If CAN charger "
            "(or any other type of fully controlled charger is <br>used, the current is set to Pre-charge Current.")),
    secs(editRow(0x0063, "Cell communication restore duration", TypeNumber, 0, 254, 0, 1).fw(k20Rc1))
        .gate(k20Rc1)
        .at(BatteryBox::ProtNoCellComm, 1, 7)
        .align(kRight)
        .capAt(6, 2)
        .unitAt(9)
        .cap(QT_TRANSLATE_NOOP("ConfigPage", "Restore duration:"))
        .w(WidthThreeFifths),

    // Insulation fault: one row of delays.
    flag(0x1600, "BF5_LEAKAGE_CUTOFF", 0x10, BatteryBox::ProtInsulation,
         QT_TRANSLATE_NOOP("ConfigPage", "Insulation Fault:"), kRc7,
         QT_TRANSLATE_NOOP("ConfigPage",
                           "Open the battery contactor by using pin PF12 (if assigned) in case a logic high signal is "
                           "detected <br>on \"PF15 Leakage Sensor Input\" pin. This pin should be connected to an "
                           "insulation fault detection<br>device. Activation and deactivation can be delayed using "
                           "\"Activation delay\" and \"Dectivation delay\"<br>parameters.")),
    field(actDelay(0x0049, "Insulation leakage protection activation delay", kRc7), BatteryBox::ProtInsulation, 0, 3,
          kActDelay, kRc7),
    field(deactDelay(0x004A, "Insulation leakage protection deactivation delay", kRc7), BatteryBox::ProtInsulation, 0,
          6, kDeactDelay, kRc7),

    // Cell over-heat.
    flag(0x1604, "BF40 Overheat Cutoff", 0x80, BatteryBox::ProtCellHeat,
         QT_TRANSLATE_NOOP("ConfigPage", "Cell Over-Heat:"), kRc9,
         QT_TRANSLATE_NOOP("ConfigPage",
                           "Open the battery contactor by using pin PF12 (if assigned) in case maximum cell "
                           "temperature goes above \"Activate at\"<br>treshold. The contactor is closed again if "
                           "maximum cell temperature goes below \"Deactivate at\" threshold. Both activation<br>and "
                           "deactivation can be delayed using \"Activation delay\" and \"Dectivation delay\" "
                           "parameters, meaning that the<br>activation/deactivation condition has to persist for as "
                           "long as the specified delay."))
        .fw(kRc9),
    field(temperature(0x004B, "Maximum Critical Cell Temperature", kRc9), BatteryBox::ProtCellHeat, 0, 3, kActivateAt,
          kRc9),
    field(actDelay(0x004D, "Cell over-heat protection activation delay", kRc9), BatteryBox::ProtCellHeat, 0, 6,
          kActDelay, kRc9),
    field(temperature(0x004C, "Cell over-heat protection deactivation threshold", kRc9), BatteryBox::ProtCellHeat, 1, 3,
          kDeactivateAt, kRc9),
    field(deactDelay(0x004E, "Cell over-heat protection deactivation delay", kRc9), BatteryBox::ProtCellHeat, 1, 6,
          kDeactDelay, kRc9),

    // No current sensor: one row of delays.
    flag(0x1604, "BF42_NO_CURRENT_SENSOR_CUTOFF", 0x200, BatteryBox::ProtNoCurrentSensor,
         QT_TRANSLATE_NOOP("ConfigPage", "No Current Sensor:"), k20Rc1,
         QT_TRANSLATE_NOOP("ConfigPage",
                           "Open the battery contactor by using pin PF12 (if assigned) in case the Control Unit "
                           "detects that there <br>is no current sensor connected to it. Activation and deactivation "
                           "can be delayed using \"Activation<br>delay\" and \"Dectivation delay\"parameters.")),
    field(actDelay(0x0061, "No current sensor protection activation delay", k20Rc1), BatteryBox::ProtNoCurrentSensor, 0,
          3, kActDelay, k20Rc1),
    field(deactDelay(0x0062, "No current sensor protection deactivation delay", k20Rc1),
          BatteryBox::ProtNoCurrentSensor, 0, 6, kDeactDelay, k20Rc1),

    // Charger presence: the Brenq firmware's AC presence cutoff, then the charger cutoff of
    // every firmware from 2.0.21.0, on the same bit and in the same cells.
    flagRow(0x1604, "AC Presence Cutoff", 0x10)
        .fw("2.0.18_RC7_SpecialCase9", "2.0.21.0")
        .gate("2.0.19_RC3_SpecialCase9", "2.0.21.0")
        .at(BatteryBox::ProtCharger, 0, 1, 1, 7)
        .align(kLeft)
        .capAt(0)
        .unitAt(-1)
        .cap(QT_TRANSLATE_NOOP("ConfigPage", "AC Presence:"))
        .w(WidthFixedPx, 25)
        .tipAt(kAcPresenceTip),
    flagRow(0x1604, "Charger Connected cutoff", 0x10)
        .fw("2.0.21.0")
        .gate("2.0.21.0")
        .at(BatteryBox::ProtCharger, 0, 1, 1, 7)
        .align(kLeft)
        .capAt(0)
        .unitAt(-1)
        .cap(QT_TRANSLATE_NOOP("ConfigPage", "Charger Connected:"))
        .w(WidthFixedPx, 25)
        .tipAt(QT_TRANSLATE_NOOP("ConfigPage",
                                 "Enable or disable Charger Connected cutoff. If enabled, battery contactor (PF12 "
                                 "pin) will be<br>disconnected when charger is connected.")),

    // Pack under-voltage.
    flag(0x1604, "BF44 Pack Under-Voltage Cutoff", 0x800, BatteryBox::ProtPackUnder,
         QT_TRANSLATE_NOOP("ConfigPage", "Pack Under-Voltage:"), "2.0.21.2",
         QT_TRANSLATE_NOOP("ConfigPage",
                           "Open the battery contactor by using pin PF12 (if assigned) in case pack voltage goes "
                           "below \"Activate at\"<br>threshold. The contactor is closed again if pack voltage goes "
                           "above \"Deactivate at\" threshold. Both activation<br>and deactivation can be delayed "
                           "using \"Act. delay\" and \"Deact. delay\" parameters, meaning that the<br>"
                           "activation/deactivation condition has to persist for as long as the specified delay.")),
    field(packVoltage(0x0267, "Pack under-voltage protection activation threshold"), BatteryBox::ProtPackUnder, 0, 3,
          kActivateAt, "2.0.21.2"),
    field(actDelay(0x006F, "Pack under-voltage protection activation delau", "2.0.21.2"), BatteryBox::ProtPackUnder, 0,
          6, kActDelay, "2.0.21.2"),
    field(packVoltage(0x026B, "Pack under-voltage protection deactivation threshold"), BatteryBox::ProtPackUnder, 1, 3,
          kDeactivateAt, "2.0.21.2"),
    field(deactDelay(0x0070, "Pack under-voltage protection deactivation delay", "2.0.21.2"), BatteryBox::ProtPackUnder,
          1, 6, kDeactDelay, "2.0.21.2"),
};
// The compiler counts the rows, so they can be added or removed without touching a number. The
// line has to stay below the array, because a declaration with empty brackets has no size for
// sizeof. A const at namespace scope is local to its file unless an extern declaration comes
// first, so other files can link to the table and count only while one is included above.
const int kProtectionCount = int(sizeof(kProtectionRows) / sizeof(kProtectionRows[0]));

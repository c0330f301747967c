// The "Reduction" group of the Battery Pack tab: one grid per power reduction, laid out
// like the protections.

#include "config/catalogue/CatalogueTables.h"

namespace {

// Names in an unnamed namespace are local to their source file, so these labels are independent
// copies of those in the protection table. Keep the text identical, so that one translation serves
// both.
constexpr const char* kActivateAt = QT_TRANSLATE_NOOP("ConfigPage", "Activate at:");
constexpr const char* kDeactivateAt = QT_TRANSLATE_NOOP("ConfigPage", "Deactivate at:");
constexpr const char* kActDelay = QT_TRANSLATE_NOOP("ConfigPage", "Act. delay:");
constexpr const char* kDeactDelay = QT_TRANSLATE_NOOP("ConfigPage", "Deact. delay:");
// Gate of three of the grids and first version of their delays and deactivation thresholds. Their
// activation parameters 0x0008, 0x190F and 0x0015 start at 2.0.0 but wait for the same gate.
constexpr const char* kRc3 = "2.0.19_RC3";
// The BF41 grid starts here under the caption "High Cell Temperature:", and cap2() renames the BF9
// grid at the same version. Moving one without the other would give two grids the same caption or
// leave it unused.
constexpr const char* kRc9 = "2.0.19_RC9";

constexpr ParamDef flag(quint16 word, const char* name, quint32 mask, int box, const char* caption, const char* gate,
                        const char* tip)
{
    // Word and mask have to be read together: 0x100 is BF9 in word 0x1600 but BF41 in word 0x1604.
    // The cells match those of the protection grids, but this is a separate copy, so a layout
    // change there has to be repeated here. BF41 replaces two presets on the result: the version
    // with kRc9 and the width of 15 with 25.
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
constexpr ParamDef field(ParamDef d, int box, int row, int col, const char* label, const char* gate)
{
    // The inner call has already set version, range and unit; this one adds place, label, gate and
    // width. A delay at col 6 has its label in 5 and its unit in 7, clear of the threshold in
    // columns 2 to 4.
    return d.at(box, row, col).capAt(col - 1).unitAt(col + 1).cap(label).gate(gate).w(WidthStandard);
}
constexpr ParamDef actDelay(quint16 id, const char* name, const char* from)
{
    return editRow(id, name, TypeNumber, 0, 25.5, 0, 0.1).fw(from).u("s").fixed(FixedUnit);
}
constexpr ParamDef deactDelay(quint16 id, const char* name, const char* from)
{
    // The same 255 steps as actDelay(), but of a whole second each: 12 steps are 12 s here and 1.2
    // s there, so the two helpers can't be swapped for an id.
    return editRow(id, name, TypeNumber, 0, 255, 0, 1).fw(from).u("s").fixed(FixedUnit);
}
constexpr ParamDef temperature(quint16 id, const char* name, const char* from)
{
    // With offset -100 and step 1, raw 120 is 20 °C and raw 255 is 155 °C. Both thresholds of a
    // grid are built here, so they share one scale.
    return editRow(id, name, TypeNumber, 20, 155, -100, 1).fw(from).u("°C").fixed(FixedUnit);
}

} // namespace

// The voltage and current thresholds call editRow() directly inside field(). For voltage, offset
// 200 and step 0.01 make raw 0 equal 2 V and raw 255 equal 4.55 V, and both thresholds must keep
// the same numbers. High discharge current has only a delay in row 1, held at column 6 so that it
// lines up under the activation delay.
const ParamDef kReductionRows[] = {
    // Low cell voltage.
    flag(0x1600, "BF7 Low Voltage Reduction", 0x40, BatteryBox::RedLowVoltage,
         QT_TRANSLATE_NOOP("ConfigPage", "Low Cell Voltage:"), kRc3,
         QT_TRANSLATE_NOOP("ConfigPage",
                           "Activate power reduction output pin PF16 (if assigned) in case minimum cell voltage goes "
                           "below \"Activate at\"<br>treshold. The pin is deactivated if minimum cell voltage goes "
                           "above \"Deactivate at\" threshold. Both activation<br>and deactivation can be delayed "
                           "using \"Activation delay\" and \"Dectivation delay\" parameters, meaning that "
                           "the<br>activation/deactivation condition has to persist for as long as the specified "
                           "delay.")),
    field(editRow(0x0008, "Low Voltage", TypeDecimal, 2, 4.55, 200, 0.01)
              .fw("2.0.0")
              .u(QT_TRANSLATE_NOOP("ConfigPage", "V")),
          BatteryBox::RedLowVoltage, 0, 3, kActivateAt, kRc3),
    field(actDelay(0x0034, "Low cell voltage reduction activation delay", kRc3), BatteryBox::RedLowVoltage, 0, 6,
          kActDelay, kRc3),
    field(editRow(0x003A, "Low cell voltage reduction deactivation threshold", TypeDecimal, 2, 4.55, 200, 0.01)
              .fw(kRc3)
              .u(QT_TRANSLATE_NOOP("ConfigPage", "V")),
          BatteryBox::RedLowVoltage, 1, 3, kDeactivateAt, kRc3),
    field(deactDelay(0x0035, "Low cell voltage reduction deactivation delay", kRc3), BatteryBox::RedLowVoltage, 1, 6,
          kDeactDelay, kRc3),

    // High discharge current: no ending threshold.
    flag(0x1600, "BF8 High discharge current reduction", 0x80, BatteryBox::RedDischargeCurrent,
         QT_TRANSLATE_NOOP("ConfigPage", "High Discharge Current:"), kRc3,
         QT_TRANSLATE_NOOP("ConfigPage",
                           "Activate power reduction output pin PF16 (if assigned) in case discharge current is above "
                           "\"Activate at\"<br>treshold. Activation and deactivation can be delayed using \"Activation "
                           "delay\" and \"Dectivation delay\" parameters.")),
    field(editRow(0x190F, "Discharge Current Warning", TypeDecimal, 0.1, 1600, 0, 0.1)
              .fw("2.0.0")
              .u(QT_TRANSLATE_NOOP("ConfigPage", "A")),
          BatteryBox::RedDischargeCurrent, 0, 3, kActivateAt, kRc3),
    field(actDelay(0x0038, "High discharge current reduction activation delay", kRc3), BatteryBox::RedDischargeCurrent,
          0, 6, kActDelay, kRc3),
    field(deactDelay(0x0039, "High discharge current reduction deactivation delay", kRc3),
          BatteryBox::RedDischargeCurrent, 1, 6, kDeactDelay, kRc3),

    // High cell module temperature: renamed once the cell temperature row exists.
    flag(
        0x1600, "BF9 High Cell Temperature", 0x100, BatteryBox::RedModuleTemp,
        QT_TRANSLATE_NOOP("ConfigPage", "High Cell Temperature:"), kRc3,
        QT_TRANSLATE_NOOP("ConfigPage",
                          "Activate power reduction output pin PF16 (if assigned) in case max cell module temperature "
                          "goes above \"Activate at\"<br>treshold. The pin is deactivated if maximum cell module "
                          "temperature goes below \"Deactivate at\" threshold. Both activation<br>and deactivation can "
                          "be delayed using \"Activation delay\" and \"Dectivation delay\" parameters, meaning that "
                          "the<br>activation/deactivation condition has to persist for as long as the specified "
                          "delay."))
        .cap2(QT_TRANSLATE_NOOP("ConfigPage", "High Cell Module\nTemperature:"), kRc9),
    field(temperature(0x0015, "Warning Temperature", "2.0.0"), BatteryBox::RedModuleTemp, 0, 3, kActivateAt, kRc3),
    field(actDelay(0x0036, "Cell module high temperature reduction activation delay", kRc3), BatteryBox::RedModuleTemp,
          0, 6, kActDelay, kRc3),
    field(temperature(0x003B, "Cell module high temperature reduction deactivation threshold", kRc3),
          BatteryBox::RedModuleTemp, 1, 3, kDeactivateAt, kRc3),
    field(deactDelay(0x0037, "Cell module high temperature reduction deactivation delay", kRc3),
          BatteryBox::RedModuleTemp, 1, 6, kDeactDelay, kRc3),

    // High cell temperature.
    flag(0x1604, "BF41 High Cell Temperature", 0x100, BatteryBox::RedCellTemp,
         QT_TRANSLATE_NOOP("ConfigPage", "High Cell Temperature:"), kRc9,
         QT_TRANSLATE_NOOP("ConfigPage",
                           "Activate power reduction output pin PF16 (if assigned) in case max cell temperature goes "
                           "above \"Activate at\"<br>treshold. The pin is deactivated if maximum cell temperature goes "
                           "below \"Deactivate at\" threshold. Both activation<br>and deactivation can be delayed "
                           "using \"Activation delay\" and \"Dectivation delay\" parameters, meaning that "
                           "the<br>activation/deactivation condition has to persist for as long as the specified "
                           "delay."))
        .fw(kRc9)
        .w(WidthFixedPx, 25),
    field(temperature(0x004F, "Cell Warning Temperature", kRc9), BatteryBox::RedCellTemp, 0, 3, kActivateAt, kRc9),
    field(actDelay(0x0051, "Cell high temperature reduction activation delay", kRc9), BatteryBox::RedCellTemp, 0, 6,
          kActDelay, kRc9),
    field(temperature(0x0050, "Cell high temperature reduction deactivation threshold", kRc9), BatteryBox::RedCellTemp,
          1, 3, kDeactivateAt, kRc9),
    field(deactDelay(0x0052, "Cell high temperature reduction deactivation delay", kRc9), BatteryBox::RedCellTemp, 1, 6,
          kDeactDelay, kRc9),
};
// Taken from the array's own size, so it follows when a row is added. It needs the complete array
// in view, which is why it stands below the table and not where the rows are used.
const int kReductionCount = int(sizeof(kReductionRows) / sizeof(kReductionRows[0]));

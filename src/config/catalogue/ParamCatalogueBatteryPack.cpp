// The "Battery Pack" tab, left-hand column: pack, heater and fan, climate control (standard
// and Brenq), battery contactor and DC/DC converter.

#include "config/catalogue/BatteryPackTexts.h"
#include "config/catalogue/CatalogueTables.h"

using namespace batterypack;

namespace {

// ParamDef stores alignment as a plain int of Qt::Alignment bits, in which 0 means the grid
// default, so these constants are ints too. AlignLeft (0x01) and AlignVCenter (0x80) combine to
// 0x81. The vertical bit keeps a text in the middle of its cell when a neighbour in the same row
// is taller, as beside the two-line caption of the maximum duration row.
constexpr int kLeft = Qt::AlignLeft | Qt::AlignVCenter;
// AlignRight (0x02) and AlignVCenter (0x80) give 0x82. The contactor check boxes pass this to
// align(), which places the field alone: their captions keep the grid default and their unit cells
// keep the kLeft set by groupRow().
constexpr int kRight = Qt::AlignRight | Qt::AlignVCenter;

// Caption, field and unit in columns 1, 2 and 3 of the group's grid.
constexpr ParamDef packRow(ParamDef d, int box, int row, const char* caption)
{
    // Each step returns a changed copy, and the arguments left out fall back to their defaults:
    // at() sets both spans to 1, capAt() and unitAt() set their alignment to 0. A row that wants
    // another caption alignment must therefore call capAt(1, 1, kLeft) after this helper, as the
    // fan row does; set earlier, it would be lost. No gate is set here, so shownFrom() falls back
    // to the parameter's own minFw.
    return d.at(box, row, 2).capAt(1).unitAt(3).cap(caption);
}
// A row of the groups below "Battery Pack", whose unit labels are left-aligned.
constexpr ParamDef groupRow(ParamDef d, int box, int row, const char* caption, const char* gate)
{
    // The second unitAt() replaces the default alignment that packRow() has just written, so it
    // must come after it. The gate is separate from the firmware range given by fw(): "Fan On
    // Temperature" exists from 2.0.0 but is displayed from 2.0.19_RC3. With no upper bound passed,
    // gateMax becomes "", an open end. Check boxes get no fixed width, while the other kinds get
    // WidthStandard; a row can still override either with a later w().
    return packRow(d, box, row, caption)
        .unitAt(3, kLeft)
        .gate(gate)
        .w(d.kind == KindCheckBox ? WidthNone : WidthStandard);
}
// Wraps a finished row and touches only its unit, so limits and scaling stay with the row itself.
// The temperature rows in this table use offset -100 and step 1: the widest range, -100 to 155, is
// 255 steps and fits the single byte that valueBytes() gives for an id such as 0x0023.
constexpr ParamDef celsius(ParamDef d)
{
    // FixedUnit makes the unit appear as it stands, which is why the literal has no
    // QT_TRANSLATE_NOOP. fixed() ORs the bit in, so flags set earlier on the row survive.
    return d.u("°C").fixed(FixedUnit);
}

// Both threshold rows show this text, so it has to describe the two states together. The gap
// between switching off and on prevents rapid toggling: with a threshold of 3.00 V the output goes
// off below 3.00 V and comes back only above 3.10 V, with the 10 second delay as a further
// condition.
constexpr const char* kDcDcTip = QT_TRANSLATE_NOOP(
    "ConfigPage",
    "\"PF24 DC/DC Control Output\" pin is deactivated if minimum cell voltage falls below one of the "
    "thresholds,<br>and is activated again if the minimum cell voltage rises more than 0.10V above this threshold, "
    "but not<br>sooner than 10 seconds before it was deactivated. \"Active State Threshold\" is used when the "
    "Ignition input<br>is in logic high state or when charger is connected, otherwise \"Passive State Threshold\" is "
    "used. This<br>functionality is intended for controlling a DC/DC converter that powers the BMS from the same "
    "battery pack<br>that it monitors when an external power supply is not available.");

} // namespace

// Order matters: batteryPackRows() puts these rows first in the tab, and the parameter list
// follows it. An id alone does not identify a row, since flags share a word and differ by mask:
// 0x1600 appears with 0x100000 and 0x8000000, 0x1604 with 0x40 and 0x20. Limits, step and id must
// fit together. The threshold at 0x000A runs from 2 to 4.55 by 0.01, which is 255 steps for one
// byte, with offset 200 equal to 2 / 0.01. Capacity at 0x0102 ends at 6553.5 / 0.1 = 65535, the
// two-byte maximum.
const ParamDef kBatteryPackLeftRows[] = {
    // Battery Pack; rows 4 and 5 are the two calibration buttons.
    packRow(editRow(0x0100, "Number of Cells", TypeNumber, 0, 8128, 0, 1).fw("2.0.0"), BatteryBox::Pack, 0,
            QT_TRANSLATE_NOOP("ConfigPage", "Number of Overall Cells:"))
        .w(WidthStandard)
        .tipAt(QT_TRANSLATE_NOOP(
            "ConfigPage",
            "Total number of cells in the battery pack (if the battery pack consists of several cell strings<br>"
            "connected in parallel using Vosk CAN Cell Group Modules, this parameter needs to be equal to the<br>sum "
            "of number of cells in each string). This setting allows BMS to verify if the detected number<br>of cells "
            "is correct.")),
    packRow(paramRow(0x0013, "Number of Cells strings", KindValueLabel, TypeNumber, 1, 32, 0, 1).fw("2.0.0"),
            BatteryBox::Pack, 1, QT_TRANSLATE_NOOP("ConfigPage", "Number of Cells Strings:"))
        .w(WidthStandard)
        .tipAt(QT_TRANSLATE_NOOP("ConfigPage", "Number of parallel cell strings")),
    packRow(editRow(0x0007, "Balancing Current", TypeDecimal, 0, 100, 0, 0.392156863).fw("2.0.0"), BatteryBox::Pack, 2,
            QT_TRANSLATE_NOOP("ConfigPage", "Maximum Balancing Current:"))
        .sc()
        .sect(10)
        .u(QT_TRANSLATE_NOOP("ConfigPage", "%"))
        .w(WidthStandard)
        .tipAt(QT_TRANSLATE_NOOP("ConfigPage",
                                 "Sets the maximum balancing current of cell modules. If cell modules are heating "
                                 "too much during balancing cycle, this<br>parameter should be reduced")),
    packRow(editRow(0x0102, "Capacity", TypeDecimal, 0.1, 6553.5, 0, 0.1).fw("2.0.0"), BatteryBox::Pack, 3,
            QT_TRANSLATE_NOOP("ConfigPage", "Capacity:"))
        .u(QT_TRANSLATE_NOOP("ConfigPage", "Ah"))
        .w(WidthStandard)
        .tipAt(QT_TRANSLATE_NOOP(
            "ConfigPage",
            "Battery pack capacity in Ah. If the battery pack consists of several parallel strings of cells (using "
            "Vosk CAN Cell<br>Group Modules), capacity of a single string should be multiplied by the number of "
            "strings to obtain value of this<br>parameter.")),

    // Heater And Fan Control; the climate boxes share its row 4.
    celsius(groupRow(editRow(0x0014, "Fan On Temperature", TypeNumber, 20, 155, -100, 1).fw("2.0.0"),
                     BatteryBox::Heater, 1, QT_TRANSLATE_NOOP("ConfigPage", "Fan On Temperature:"), "2.0.19_RC3"))
        .capAt(1, 1, kLeft)
        .align(kLeft)
        .tipAt(kFanTip),
    celsius(groupRow(editRow(0x0009, "Minimum charging temperature", TypeDecimal, -100, 20, -100, 1).fw("2.0.0"),
                     BatteryBox::Heater, 2, QT_TRANSLATE_NOOP("ConfigPage", "Minimum Charging Temperature:"),
                     "2.0.19_RC3"))
        .tipAt(kMinChargingTemperatureTip),

    // Climate Control (standard firmware).
    groupRow(flagRow(0x1600, "Battery Climate Control", 0x100000).fw("2.0.0"), BatteryBox::Climate, 0,
             QT_TRANSLATE_NOOP("ConfigPage", "Enable:"), "2.0.19_RC3_SpecialCase8")
        .capAt(1, 1, kLeft)
        .align(kLeft)
        .u(QT_TRANSLATE_NOOP("ConfigPage", " "))
        .tipAt(kClimateControlTip),
    celsius(groupRow(editRow(0x0016, "Climate Control Normal Temperature", TypeNumber, 1, 155, -100, 1).fw("2.0.0"),
                     BatteryBox::Climate, 1, QT_TRANSLATE_NOOP("ConfigPage", "Normal Temperature:"),
                     "2.0.19_RC3_SpecialCase8"))
        .tipAt(kClimateNormalTip),
    celsius(groupRow(editRow(0x0017, "Climate Control Charging Temperature", TypeNumber, 1, 155, -100, 1).fw("2.0.0"),
                     BatteryBox::Climate, 2, QT_TRANSLATE_NOOP("ConfigPage", "Charging Temperature:"),
                     "2.0.19_RC3_SpecialCase8"))
        .tipAt(kClimateChargingTip),
    groupRow(editRow(0x0118, "Climate Control Minimum SOC", TypeNumber, 0, 100, 0, 0.01).fw("2.0.0"),
             BatteryBox::Climate, 3, QT_TRANSLATE_NOOP("ConfigPage", "Minimum SOC:"), "2.0.19_RC3_SpecialCase8")
        .u(QT_TRANSLATE_NOOP("ConfigPage", "%"))
        .tipAt(kClimateMinSocTip),
    groupRow(editRow(0x0048, "Max duration when not charging", TypeNumber, 0, 255, 0, 1).fw("2.0.19_RC7"),
             BatteryBox::Climate, 4, QT_TRANSLATE_NOOP("ConfigPage", "Max duration\nwhen not charging:"),
             "2.0.19_RC7_SpecialCase8")
        .u(QT_TRANSLATE_NOOP("ConfigPage", "h"))
        .tipAt(QT_TRANSLATE_NOOP("ConfigPage",
                                 "If the charger is not connected, the climate will be no longer be controlled after "
                                 "this period of time.<br>This functionality can be disabled by setting this "
                                 "parameter to 0.")),

    // Brenq Climate Control (the Brenq customer firmware); its rows start at 4.
    celsius(groupRow(editRow(0x0023, "Brenq Climate Control Lower Temperature", TypeNumber, -100, 155, -100, 1)
                         .fw("2.0.18_RC7_SpecialCase9"),
                     BatteryBox::BrenqClimate, 4, QT_TRANSLATE_NOOP("ConfigPage", "Lower Temperature:"),
                     "2.0.19_RC3_SpecialCase9"))
        .tipAt(kBrenqLowerTip),
    celsius(groupRow(editRow(0x0024, "Brenq Climate Control Upper Temperature", TypeNumber, -100, 155, -100, 1)
                         .fw("2.0.18_RC7_SpecialCase9"),
                     BatteryBox::BrenqClimate, 5, QT_TRANSLATE_NOOP("ConfigPage", "Upper Temperature:"),
                     "2.0.19_RC3_SpecialCase9"))
        .tipAt(kBrenqUpperTip),
    groupRow(editRow(0x1918, "Brenq Climate Control Heater Compensation Current", TypeDecimal, 0, 1600, 0, 0.1)
                 .fw("2.0.18_RC7_SpecialCase9"),
             BatteryBox::BrenqClimate, 6, QT_TRANSLATE_NOOP("ConfigPage", "Heater Compensation Current:"),
             "2.0.19_RC3_SpecialCase9")
        .u(QT_TRANSLATE_NOOP("ConfigPage", "A"))
        .tipAt(kBrenqHeaterTip),

    // Battery Contactor Control; its rows start at 6, the check boxes right-aligned.
    groupRow(flagRow(0x1600, "BF28_ENABLE_EXTERNAL_CONTACTOR_ACTIVATION", 0x8000000).fw("2.0.17_RC1_SpecialCase3"),
             BatteryBox::Contactor, 6, QT_TRANSLATE_NOOP("ConfigPage", "External Contactor Deactivation:"),
             "2.0.19_RC3_SpecialCase3")
        .align(kRight)
        .tipAt(kExternalContactorTip),
    groupRow(flagRow(0x1604, "BF39_PROTECTIONS_OVERRIDE_EXT_CONTACTOR_ACT", 0x40).fw("2.0.19_RC7"),
             BatteryBox::Contactor, 7,
             QT_TRANSLATE_NOOP("ConfigPage", "Reset External Contactor <br>Deactivation On Protection:"), "2.0.19_RC7")
        .align(kRight)
        .tipAt(QT_TRANSLATE_NOOP(
            "ConfigPage",
            "If enabled, external contactor dectivation will be reset if a protection event occurs, meaning<br>that "
            "contactor will not be automatically closed after the protection clears, but instead the<br>Control Unit "
            "will wait for an external activation CAN message again. ")),
    groupRow(flagRow(0x1604, "BF38_ENABLE_CONTACTOR_PRECHARGE", 0x20).fw("2.0.19_RC3"), BatteryBox::Contactor, 8,
             QT_TRANSLATE_NOOP("ConfigPage", "Enable Contactor Pre-charge:"), "2.0.19_RC3")
        .align(kRight)
        .tipAt(QT_TRANSLATE_NOOP(
            "ConfigPage",
            "If enabled, everytime before closing the load contactor (enabling the\"BF12 Battery Contactor Output\" "
            "pin)<br>\"PF?? Contactor Pre-charge Output\" is enabled for a period of time specified as \"Contactor "
            "Pre-charge<br>Duration\" parameter. This function is usefull when the load had high input capacity. "
            "Please note that<br>\"Contactor Pre-charge Duration\" does not overlap with protection deactivation "
            "delay, which means that<br>contactor pre-charge duration counting is started after protection "
            "deactivation delay has passed.")),
    groupRow(editRow(0x003C, "Contactor Pre-charge Duration", TypeNumber, 0, 255, 0, 1).fw("2.0.19_RC3"),
             BatteryBox::Contactor, 9, QT_TRANSLATE_NOOP("ConfigPage", "Contactor Pre-charge Duration:"), "2.0.19_RC3")
        .u("s")
        .fixed(FixedUnit),

    // DC/DC Converter Control.
    groupRow(editRow(0x000A, "DC/DC Control Threshold In Active State", TypeNumber, 2, 4.55, 200, 0.01).fw("2.0.0"),
             BatteryBox::DcDc, 1, QT_TRANSLATE_NOOP("ConfigPage", "Active State Threshold:"), "2.0.19_RC7")
        .u(QT_TRANSLATE_NOOP("ConfigPage", "V"))
        .tipAt(kDcDcTip),
    groupRow(
        editRow(0x0060, "DC/DC Control Threshold In Passive State", TypeNumber, 2, 4.55, 200, 0.01).fw("2.0.20_RC1"),
        BatteryBox::DcDc, 2, QT_TRANSLATE_NOOP("ConfigPage", "Passive State Threshold:"), "2.0.20_RC1")
        .u(QT_TRANSLATE_NOOP("ConfigPage", "V"))
        .tipAt(kDcDcTip),
};
// Taken from the array itself, so an added or removed row is counted without further edits. This
// works only next to the definition: the header declares the array without a bound, and sizeof
// cannot be applied to it there. batteryPackRows() uses the count to find the end of the copy, so
// the protection rows start right after the last converter row. Both constants get external
// linkage from their extern declarations in CatalogueTables.h; without that include, const would
// keep them local to this file and linking would fail.
const int kBatteryPackLeftCount = int(sizeof(kBatteryPackLeftRows) / sizeof(kBatteryPackLeftRows[0]));

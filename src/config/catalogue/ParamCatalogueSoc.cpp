// The "SOC" tab: state of charge, current sensor, SoC output and state of health.

#include "config/catalogue/CatalogueTables.h"

namespace {

// Goes with the BF31 row from 2.1.3_RC5 on, the version in which the two temperature thresholds
// and the current threshold (0x0064 to 0x0066) become rows of their own. The text quotes their
// captions, so a renamed caption has to be changed here too. The compiler joins the adjacent
// literals into one string, and that whole string is the translation key: wrapping the source
// lines differently changes nothing, but altering a word or moving a <br> detaches the existing
// translations.
constexpr const char* kSocByVoltageTipNew = QT_TRANSLATE_NOOP(
    "ConfigPage",
    "If this function is enabled, SOC is adjusted according to cell voltage/SOC table if<br>the battery has been "
    "idle for a while in a certain temperature, i.e. the current has<br>been lower than \"Current Threhsold\" "
    "(expressed in percentage from 1C current),<br>minimum cell (or cell module) temperature has been more than "
    "\"Lower Temperature Threshold\",<br>and maximum cell (or cell module) temperature has been less than \"Upper "
    "Temperature<br>Threshold\" for a period of time that is configurable separately for each region of the<br>cell "
    "voltage/SOC table. This period also defines how often the SOC will be adjusted in<br>that region of cell "
    "voltage/SOC table - if set to 0, SOC will not be adjusted in that<br>region at all. When the adjusment "
    "conditions are met, new SOC value is determined using<br>linear interpolation.<br>This feature is very useful "
    "to compensate for the SOC drift in aplications where the<br>battery is not the primary source of energy and "
    "does not go through a full charge/discharge<br>cycle while in operation, e.g. high power systems used for peak "
    "shaving, solar/wind energy<br>storage systems, etc.<br><b>NOTE!</b> Default values Cell Voltage/SOC table "
    "values are for typical 100Ah LiFePO4 chemistry<br>cells. If this feature is to be used with any other type of "
    "cells, the table values should<br>be looked up from the \"Discharge curve at 0.5C\" graph, which is usually "
    "provided in the<br>official manufacturers documentation.<br><b>NOTE!</b> SOC adjustment by cell voltage is not "
    "intended to be the primary alorithm for<br>determining SOC, but rather for complementing the Coulomb counting "
    "algorithm and diminishing its<br>limitations, therefore it is by far less accurate on its own, and it is "
    "generaly <u>not recommended</u><br>to set the adjustment periods lower than it would take to charge/discharge "
    "the battery from one SOC<br>point in the table to another (e.g. the adjustment period for the range between 0% "
    "and 20% should<br>not be less than 1440 seconds, because it takes 1440 seconds to charge/discharge the battery "
    "20%<br>at a rate of 0.5C).");

// Goes with the BF31 row from 2.1.2_RC13 up to 2.1.3_RC5. In that range the thresholds have no
// rows, so the text gives them as fixed values: 0.5C, 10 °C and 30 °C. It can't be merged with the
// newer text, which sends the user to fields that this range doesn't show. Wording common to both
// texts is stored twice and is translated as two separate entries, so a correction to one has to
// be made in the other as well.
constexpr const char* kSocByVoltageTipOld = QT_TRANSLATE_NOOP(
    "ConfigPage",
    "If this function is enabled, SOC is adjusted according to cell voltage/SOC table if<br>the battery has been "
    "idle for a while in a certain temperature, i.e. the current has<br>been lower than 0.5C, minimum cell (or cell "
    "module) temperature has been more than<br>10°C, and maximum cell (or cell module) temperature has been less "
    "than 30°C for a period<br>of time that is configurable separately for each region of the cell voltage/SOC "
    "table.<br>This period also defines how often the SOC will be adjusted in that region of cell<br>voltage/SOC "
    "table - if set to 0, SOC will not be adjusted in that region at all.<br>When the adjusment conditions are met, "
    "new SOC value is determined using linear<br>interpolation.<br>This feature is very useful to compensate for the "
    "SOC drift in aplications where the<br>battery is not the primary source of energy and does not go through a "
    "full charge/discharge<br>cycle while in operation, e.g. high power systems used for peak shaving, solar/wind "
    "energy<br>storage systems, etc.<br><b>NOTE!</b> Default values Cell Voltage/SOC table values are for typical "
    "100Ah LiFePO4 chemistry<br>cells. If this feature is to be used with any other type of cells, the table values "
    "should<br>be looked up from the \"Discharge curve at 0.5C\" graph, which is usually provided in the<br>official "
    "manufacturers documentation.<br><b>NOTE!</b> SOC adjustment by cell voltage is not intended to be the primary "
    "alorithm for<br>determining SOC, but rather for complementing the Coulomb counting algorithm and diminishing "
    "its<br>limitations, therefore it is by far less accurate on its own, and it is generaly <u>not "
    "recommended</u><br>to set the adjustment periods lower than it would take to charge/discharge the battery from "
    "one SOC<br>point in the table to another (e.g. the adjustment period for the range between 0% and 20% "
    "should<br>not be less than 1440 seconds, because it takes 1440 seconds to charge/discharge the battery "
    "20%<br>at a rate of 0.5C).");

// The first member is the value for parameter 0x1009 and the second the text shown for it. The row
// limits the value to 0 to 1, which matches these two entries, so a further sensor type needs a
// higher maximum there as well as a line here. The row's tooltip repeats both names with a picture
// of each and would need the new type too. The names are not marked for translation, and the row
// says so with FixedItems.
constexpr ParamItem kSensorTypes[] = {
    {0, "Vosk BMS Gen1 Dual Range Current Sensor"},
    {1, "Vosk BMS Gen2 Dual Range Current Sensor"},
};

// Point k of the cell voltage/SoC table: "Cell Voltage at <SoC> % SOC: <voltage> V", on grid row 2(k-1).
constexpr ParamDef tableSoc(quint16 id, const char* name, int k)
{
    // k counts from 1, so point 1 is on row 0, point 3 on row 4 and point 5 on row 8; the odd rows
    // in between are left free for tablePeriod(). The value sits in column 1 and tableVoltage()
    // starts with its caption in column 3, which lets the two helpers fill one line that reads as
    // a sentence. Both must therefore be called with the same k for a point, or the percentage and
    // its voltage end up on different lines.
    return editRow(id, name, TypeNumber, 0, 100, 0, 1)
        .fw("2.1.2_RC13")
        .at(SocBox::SocTable, 2 * (k - 1), 1)
        .cap(QT_TRANSLATE_NOOP("ConfigPage", "Cell Voltage at"))
        .u(QT_TRANSLATE_NOOP("ConfigPage", "%"))
        .w(WidthThreeQuarters);
}
constexpr ParamDef tableVoltage(quint16 id, const char* name, int k)
{
    // The row formula must stay the same as in tableSoc(). The caption "SOC:  " continues the
    // sentence begun there, after the percent sign, and its trailing spaces are part of the
    // translation key. Offset 200 and step 0.01 map raw 0 to 2 V and raw 255 to 4.55 V, as for the
    // cell voltage thresholds.
    return editRow(id, name, TypeNumber, 2, 4.55, 200, 0.01)
        .fw("2.1.2_RC13")
        .at(SocBox::SocTable, 2 * (k - 1), 4)
        .capAt(3)
        .unitAt(5)
        .cap(QT_TRANSLATE_NOOP("ConfigPage", "SOC:  "))
        .u(QT_TRANSLATE_NOOP("ConfigPage", "V"))
        .w(WidthStandard);
}
// Period k lies between points k and k + 1.
constexpr ParamDef tablePeriod(quint16 id, const char* name, int k)
{
    // The extra 1 puts the period on the odd row between its two points: k = 1 gives row 1,
    // between rows 0 and 2, and k = 4 gives row 7, between 6 and 8. Five points have four gaps, so
    // k ends at 4. The caption spans columns 0 and 1, the field columns 2 to 4, and the unit lines
    // up with the volts in column 5. The limit 65535 is the largest 16-bit number. The tooltip's
    // 1440 s is 20% of charge at 0.5C: 0.2 / 0.5 = 0.4 h. A period of 0 turns adjustment off for
    // that region.
    return editRow(id, name, TypeNumber, 0, 65535, 0, 1)
        .fw("2.1.2_RC13")
        .at(SocBox::SocTable, 2 * (k - 1) + 1, 2, 1, 3)
        .align(Qt::AlignHCenter)
        .capAt(0, 2, Qt::AlignRight | Qt::AlignVCenter)
        .unitAt(5)
        .cap(QT_TRANSLATE_NOOP("ConfigPage", "Adjustment Period:"))
        .u(QT_TRANSLATE_NOOP("ConfigPage", "s"))
        .w(WidthStandard);
}

constexpr ParamDef sohCoefficient(quint16 id, const char* name, double max, double step, int row, const char* caption)
{
    // max and step are parameters because the coefficients come in two scales: 25.5 by 0.1 for the
    // three temperature ones and 2.55 by 0.01 for energy usage and ageing. Both are 255 steps, so
    // max has to stay 255 times step; 100 steps are 10.0 on the first scale and 1.00 on the
    // second. Each call also picks its own row in the Degradation box, from 0 to 4, and two calls
    // with the same row would collide.
    return editRow(id, name, TypeNumber, 0, max, 0, step)
        .fw("2.1.2_RC15_SpecialCase11")
        .at(SocBox::Degradation, row)
        .cap(caption);
}

// Three rows use bit 0x40000000 of word 0x1600. Up to 2.1.2_RC13 it reduces the SOC at
// under-voltage, afterwards it adjusts the SOC by cell voltage, with a change of tooltip at
// 2.1.3_RC5. Their ranges meet at these versions and must not overlap, or two checkboxes would
// work on one bit. The SoC output step 0.392156862745 is 100 / 255, so 255 steps make 100% and 128
// steps about 50.2%. Reverse Direction is a checkbox over a number from -1 to 1, not a bit in a
// flag word, so it uses paramRow() instead of flagRow().
const ParamDef kRows[] = {
    // State of Charge (SoC) parameters; row 0 is the "Set State of Charge..." button.
    flagRow(0x1600, "BF31_ADJUST_SOC_AT_LOW_VOLT_WARNING", 0x40000000)
        .fw("2.0.18_RC1", "2.1.2_RC13")
        .at(SocBox::Soc, 1)
        .cap(QT_TRANSLATE_NOOP("ConfigPage", "Reduce SOC at Under-Voltage"))
        .tipAt(QT_TRANSLATE_NOOP("ConfigPage",
                                 "If this function is enabled, SOC is set to a value that can be configured "
                                 "below<br>if \"Under-Voltage\" power reduction occurs. Also, if \"Under-Voltage\" "
                                 "protection<br>occurs, SOC is set to 0%")),
    editRow(0x0022, "SOC at low volt. warn.", TypeNumber, 0, 100, 0, 1)
        .fw("2.0.18_RC1", "2.1.2_RC13")
        .at(SocBox::Soc, 2)
        .cap(QT_TRANSLATE_NOOP("ConfigPage", "SOC at Low Volt. Warn.:"))
        .u(QT_TRANSLATE_NOOP("ConfigPage", "%"))
        .tipAt(QT_TRANSLATE_NOOP("ConfigPage", "SOC will be set equal to this value when minimum cell voltage "
                                               "reaches \"Low Voltage Warning\" threshold ")),
    flagRow(0x1600, "BF31_ADJUST_SOC_BY_VOLTAGE", 0x40000000)
        .fw("2.1.3_RC5")
        .at(SocBox::Soc, 3)
        .cap(QT_TRANSLATE_NOOP("ConfigPage", "Adjust SOC by Cell Voltage:"))
        .tipAt(kSocByVoltageTipNew),
    flagRow(0x1600, "BF31_ADJUST_SOC_BY_VOLTAGE", 0x40000000)
        .fw("2.1.2_RC13", "2.1.3_RC5")
        .at(SocBox::Soc, 3)
        .cap(QT_TRANSLATE_NOOP("ConfigPage", "Adjust SOC by Cell Voltage:"))
        .tipAt(kSocByVoltageTipOld),
    editRow(0x0064, "SOC Adjustment Lower Temperature Threshold", TypeNumber, -100, 155, -100, 1)
        .fw("2.1.3_RC5")
        .at(SocBox::Soc, 4)
        .cap(QT_TRANSLATE_NOOP("ConfigPage", "Lower Temperature Threshold:"))
        .u("°C")
        .fixed(FixedUnit)
        .w(WidthStandard),
    editRow(0x0065, "SOC Adjustment Upper Temperature Threshold", TypeNumber, -100, 155, -100, 1)
        .fw("2.1.3_RC5")
        .at(SocBox::Soc, 5)
        .cap(QT_TRANSLATE_NOOP("ConfigPage", "Upper Temperature Threshold:"))
        .u("°C")
        .fixed(FixedUnit)
        .w(WidthStandard),
    editRow(0x0066, "SOC Adjustment Current Threshold", TypeNumber, 0, 1, 0, 0.01)
        .fw("2.1.3_RC5")
        .at(SocBox::Soc, 6)
        .cap(QT_TRANSLATE_NOOP("ConfigPage", "Current Threhsold:"))
        .u(QT_TRANSLATE_NOOP("ConfigPage", "C"))
        .w(WidthStandard),

    // Cell Voltage/SOC Table: five points and the four periods between them.
    tableSoc(0x0053, "SOC at Voltage 1", 1),
    tableVoltage(0x001B, "Voltage at SOC 1", 1),
    tablePeriod(0x0158, "SOC Adjust Period 1", 1),
    tableSoc(0x0054, "SOC at Voltage 2", 2),
    tableVoltage(0x001C, "Voltage at SOC 2", 2),
    tablePeriod(0x015A, "SOC Adjust Period 2", 2),
    tableSoc(0x0055, "SOC at Voltage 3", 3),
    tableVoltage(0x001D, "Voltage at SOC 3", 3),
    tablePeriod(0x015C, "SOC Adjust Period 3", 3),
    tableSoc(0x0056, "SOC at Voltage 4", 4),
    tableVoltage(0x001E, "Voltage at SOC 4", 4),
    tablePeriod(0x015E, "SOC Adjust Period 4", 4),
    tableSoc(0x0057, "SOC at Voltage 5", 5),
    tableVoltage(0x001F, "Voltage at SOC 5", 5),

    // Current Sensor; row 6 is the "Reset Current to 0" button.
    flagRow(0x1600, "BF18_USE_ANALOG_CURRENT_SENSOR", 0x20000)
        .fw("2.0.0", "2.0.18_RC1")
        .at(SocBox::CurrentSensor, 0)
        .cap(QT_TRANSLATE_NOOP("ConfigPage", "Use Analog Inputs:")),
    comboRow(0x1009, "Current Sensor Type", 0, 1)
        .fw("2.0.19_RC7")
        .at(SocBox::CurrentSensor, 1)
        .cap(QT_TRANSLATE_NOOP("ConfigPage", "Sensor Type:"))
        .withItems(kSensorTypes)
        .fixed(FixedItems)
        .tipAt(QT_TRANSLATE_NOOP("ConfigPage",
                                 "There are 2 types of current sensors:<br><br><div align=\"center\" "
                                 "style=\"font-size: 12pt;\">Vosk BMS Gen1 Dual Range Current Sensor<br><img "
                                 "src=\":/images/cs_gen1.png\"></div><br><div align=\"center\" style=\"font-size: "
                                 "12pt;\">Vosk BMS Gen2 Dual Range Current Sensor<br><img "
                                 "src=\":/images/cs_gen2.png\"></div>"),
               TipBottom),
    editRow(0x1100, "Current sensor L Calibration Value", TypeNumber, 0, 65000, 0, 1)
        .fw("2.0.0")
        .at(SocBox::CurrentSensor, 2)
        .cap(QT_TRANSLATE_NOOP("ConfigPage", "L Calibration Value:"))
        .tipAt(QT_TRANSLATE_NOOP("ConfigPage",
                                 "L calibrations value of current sensor.<br>This value is written on back of "
                                 "current sensor.")),
    // The reference values are read and saved with the rest but have no place on the tab.
    editRow(0x1002, "Current sensor L Ref Value", TypeNumber, 0, 255, 0, 1).fw("2.0.0").unregistered(),
    editRow(0x1103, "Current sensor H Calibration Value", TypeNumber, 0, 65000, 0, 1)
        .fw("2.0.0")
        .at(SocBox::CurrentSensor, 3)
        .cap(QT_TRANSLATE_NOOP("ConfigPage", "H  Calibration Value:"))
        .tipAt(QT_TRANSLATE_NOOP("ConfigPage",
                                 "H calibrations value of current sensor.<br>This value is written on back of "
                                 "current sensor.")),
    editRow(0x1105, "Current sensor H Ref Value", TypeNumber, 0, 65000, 0, 1).fw("2.0.0").unregistered(),
    editRow(0x1008, "Current sensor Deadzone", TypeDecimal, 0, 25.5, 0, 0.1)
        .fw("2.0.0")
        .at(SocBox::CurrentSensor, 4)
        .cap(QT_TRANSLATE_NOOP("ConfigPage", "Deadzone:"))
        .tipAt(QT_TRANSLATE_NOOP("ConfigPage",
                                 "Dead zone of the sensor reading to improve 0 value stability.<br>Use small "
                                 "values in range up to ~10.")),
    paramRow(0x1007, "Current sensor Direction Reverse", KindCheckBox, TypeNumber, -1, 1, 0, 1)
        .fw("2.0.0")
        .at(SocBox::CurrentSensor, 5)
        .cap(QT_TRANSLATE_NOOP("ConfigPage", "Reverse Direction:"))
        .tipAt(QT_TRANSLATE_NOOP("ConfigPage",
                                 "Reverses the direction of current sensor.<br>Use this setting to ensure that "
                                 "positive current value is when charging<br>and negative current value is when "
                                 "discharging.")),

    // SOC OUT Signal Parameters: not registered, always shown.
    editRow(0x0405, "Min SoC Output", TypeDecimal, 0, 100, 0, 0.392156862745)
        .fw("2.0.0")
        .unregistered()
        .at(SocBox::SocOut, 0)
        .cap(QT_TRANSLATE_NOOP("ConfigPage", "Min SoC Output:"))
        .u(QT_TRANSLATE_NOOP("ConfigPage", "%"))
        .tipAt(QT_TRANSLATE_NOOP("ConfigPage", "Output PWM signal range corresponding to 0% SOC value.")),
    editRow(0x0406, "Max SoC Output", TypeDecimal, 0, 100, 0, 0.392156862745)
        .fw("2.0.0")
        .unregistered()
        .at(SocBox::SocOut, 1)
        .cap(QT_TRANSLATE_NOOP("ConfigPage", "Max SoC Output:"))
        .u(QT_TRANSLATE_NOOP("ConfigPage", "%"))
        .tipAt(QT_TRANSLATE_NOOP("ConfigPage", "Output PWM signal range corresponding to 100% SOC value.")),

    // State of Health (SoH) parameters. 0x2200 comes first: it belongs to the fold's own
    // version group, which the inner groups would otherwise leave empty.
    editRow(0x2200, "SOH: Energy In/Out", TypeNumber, 0, 4294967295.0, 0, 1)
        .fw("2.1.2_RC15_SpecialCase11")
        .at(SocBox::Soh, 2)
        .cap(QT_TRANSLATE_NOOP("ConfigPage", "Energy In/Out Per Year:"))
        .u(QT_TRANSLATE_NOOP("ConfigPage", "kWh/<br>year")),
    sohCoefficient(0x2008, "SOH: Degradation Coef. at Low Temperature", 25.5, 0.1, 0,
                   QT_TRANSLATE_NOOP("ConfigPage", "At Low Temperature:")),
    sohCoefficient(0x2009, "SOH: Degradation Coef. at High Temperature", 25.5, 0.1, 1,
                   QT_TRANSLATE_NOOP("ConfigPage", "At High Temperature:")),
    sohCoefficient(0x200A, "SOH: Degradation Coef. at Max Temperature", 25.5, 0.1, 2,
                   QT_TRANSLATE_NOOP("ConfigPage", "At Max Temperature:")),
    sohCoefficient(0x200D, "SOH: Degradation Coef. due to Energy Usage", 2.55, 0.01, 3,
                   QT_TRANSLATE_NOOP("ConfigPage", "Due to Energy Usage:")),
    sohCoefficient(0x200E, "SOH: Degradation Coef. due to Ageing", 2.55, 0.01, 4,
                   QT_TRANSLATE_NOOP("ConfigPage", "Due to Ageing:")),
    editRow(0x200B, "SOH: Low Temperature", TypeNumber, -100, 155, -100, 1)
        .fw("2.1.2_RC15_SpecialCase11")
        .at(SocBox::TempThresholds, 0)
        .cap(QT_TRANSLATE_NOOP("ConfigPage", "Low Temperature:"))
        .u("°C")
        .fixed(FixedUnit),
    editRow(0x200C, "SOH: Max Temperature", TypeNumber, -100, 155, -100, 1)
        .fw("2.1.2_RC15_SpecialCase11")
        .at(SocBox::TempThresholds, 1)
        .cap(QT_TRANSLATE_NOOP("ConfigPage", "Max Temperature:"))
        .u("°C")
        .fixed(FixedUnit),
};

} // namespace

// The only way to the rows from outside, since kRows is in the unnamed namespace and can't be
// named in another source file. The array has static storage, so its address stays valid after the
// return and for the rest of the run.
ParamCatalogueTab socCatalogue()
{
    // The order of the three values follows the members of ParamCatalogueTab. The count comes from
    // the array itself, so a new row in kRows is included without a change here.
    return {"SOC", kRows, int(sizeof(kRows) / sizeof(kRows[0]))};
}

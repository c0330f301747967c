// The "Charging" tab: cell charging thresholds, charge currents, the charger and its
// sections, and the longest allowed charging stages.

#include "config/catalogue/CatalogueTables.h"

namespace {

// Describes the Charging tab as one constant table and hands it out with its length. Helpers fix
// the layout and scale for each kind of row, and kRows fills in ids, texts and versions. A
// parameter whose range, tooltip or place depends on the firmware is listed several times under
// one id, with version ranges that meet end to start, so an id alone does not identify a row. Rows
// passed through sectioned() carry a section number too, which keeps apart entries placed in the
// same grid cell. Everything but chargingCatalogue() is local to this source.
constexpr ParamItem kChargerTypes[] = {
    {0, QT_TRANSLATE_NOOP("ConfigPage", "Non-CAN charger")},
    {1, QT_TRANSLATE_NOOP("ConfigPage", "Elcon charger with CAN")},
    {3, QT_TRANSLATE_NOOP("ConfigPage", "Eltek Valere EV Charger")},
    {4, QT_TRANSLATE_NOOP("ConfigPage", "Analog Signal controlled charger")},
    {5, QT_TRANSLATE_NOOP("ConfigPage", "ZVU")},
    {6, QT_TRANSLATE_NOOP("ConfigPage", "Margen Inverter")},
    {7, QT_TRANSLATE_NOOP("ConfigPage", "EDN charger")},
    {8, QT_TRANSLATE_NOOP("ConfigPage", "Eltek SmartPack Charger")},
    {9, QT_TRANSLATE_NOOP("ConfigPage", "Eltek Flatpack2 Recifier")},
    {10, QT_TRANSLATE_NOOP("ConfigPage", "Zivan RE Charger")},
    {11, QT_TRANSLATE_NOOP("ConfigPage", "Sunny Island Inverter")},
    {12, QT_TRANSLATE_NOOP("ConfigPage", "Zivan Q9 Charger")},
    {13, QT_TRANSLATE_NOOP("ConfigPage", "Powerfinn Charger")},
    {14, QT_TRANSLATE_NOOP("ConfigPage", "G-Power EV33 Charger")},
};

// A cell voltage threshold of the left part: right-aligned caption, field, "V".
constexpr ParamDef cellVoltage(quint16 id, const char* name, int row, const char* caption, const char* tip)
{
    // The default scale is for voltage levels: 200 steps of 0.01 V make the 2 V minimum, and 255
    // more reach 4.55 V. Rows that hold a difference between voltages replace it through
    // withScale() with a range and offset starting at 0: Allowed Disbalance then ends at 0.2 V,
    // which is 20 steps, and Balancing Range at 2.55 V, which is 255. unregistered() is applied to
    // every row made here. No gate is set, so a row shown only for some versions has to add its
    // own.
    return editRow(id, name, TypeNumber, 2, 4.55, 200, 0.01)
        .fw("2.0.0")
        .unregistered()
        .at(ChargingBox::Cell, row)
        .capAt(0, 1, Qt::AlignRight | Qt::AlignVCenter)
        .cap(caption)
        .u(QT_TRANSLATE_NOOP("ConfigPage", "V"))
        .w(WidthVoltage)
        .tipAt(tip);
}

// A current of the right part, read as value, unit, name.
constexpr ParamDef chargeCurrent(quint16 id, const char* name, double min, double max, double step, int row,
                                 const char* unit, const char* caption, const char* tip)
{
    // The field starts at column 4 of the same box as the cell voltages, so both parts count the
    // same grid rows. The unit comes before the caption and therefore ends in a comma, as in "20
    // A, Fast Charging Current". fw() is left to the caller, because finished() and precharge()
    // need a different version range for each entry.
    return editRow(id, name, TypeNumber, min, max, 0, step)
        .at(ChargingBox::Cell, row, 4)
        .capAt(6, 1, Qt::AlignLeft | Qt::AlignVCenter)
        .unitAt(5)
        .cap(caption)
        .u(unit)
        .w(WidthWide)
        .tipAt(tip);
}

// Belongs to both finishing rows from 2.0.19_RC5 on, the one in grid row 6 and the later one in
// row 8. The base of the percentage depends on the charger: 5 % means 5 A for a 100 Ah battery,
// but 1 A with an analog controlled charger whose maximum is 20 A.
constexpr const char* kFinishedTip1905 = QT_TRANSLATE_NOOP(
    "ConfigPage",
    "Current value, at which charging is considered finished, as percentage from<br>nominal battery capacity "
    "(parameter \"Capacity\" in Battery Pack tab).<br>If Analog Signal Controlled Charger is used this is a "
    "percentage from maximum charging current.");
// Used for two version ranges, starting at 2.0.17_RC1 and 2.0.18_RC1. Their limits and step differ
// but the base, battery capacity, is the same, so the text must not quote a limit.
constexpr const char* kFinishedTip1701 = QT_TRANSLATE_NOOP(
    "ConfigPage",
    "Current value, at which charging is considered finished, as percentage from<br>nominal battery capacity "
    "(parameter \"Capacity\" in Battery Pack tab).");
// Here the base is the charging current and not the capacity. With a 100 Ah battery and a 50 A
// charging current, 10 % means 5 A by this text but 10 A by the one for 2.0.17_RC1, so the two
// cannot be merged.
constexpr const char* kFinishedTipOld = QT_TRANSLATE_NOOP(
    "ConfigPage",
    "Current value, at which charging is considered finished, as a percent of nominal charging current, <br>which "
    "can be chosen to be either Fast Charging Current or Slow Charging Current. This <br>parameter applies only "
    "when using a controlled charger");
constexpr const char* kPrechargeTip1905 = QT_TRANSLATE_NOOP(
    "ConfigPage",
    "Low current value for pre-charging (used when cell voltage is very low), as percentage from<br>nominal battery "
    "capacity (parameter \"Capacity\" in Battery Pack tab).<br>If Analog Signal Controlled Charger is used this is a "
    "percentage from maximum charging current.");
// Covers the whole-percent range from 2.0.17_RC1 and the tenths range from 2.0.18_RC1, in step
// with kFinishedTip1701.
constexpr const char* kPrechargeTip1701 = QT_TRANSLATE_NOOP(
    "ConfigPage",
    "Low current value for pre-charging (used when cell voltage is very low), as percentage from<br>nominal battery "
    "capacity (parameter \"Capacity\" in Battery Pack tab).");
// Takes the charging current as its base, as kFinishedTipOld does, so both percentages of one
// firmware version are read in the same way.
constexpr const char* kPrechargeTipOld = QT_TRANSLATE_NOOP(
    "ConfigPage",
    "Low current value for pre-charging (used when cell voltage is very low), as a percent of nominal charging "
    "current, <br>which can be chosen to be either Fast Charging Current or Slow Charging Current");
constexpr const char* kRestartTip =
    QT_TRANSLATE_NOOP("ConfigPage", "Voltage value, at which charging is restarted if charger is connected");
// Shared by the two entries for 0x1815, which have the same limits of 1 to 16 but differ in
// version range, grid row and section.
constexpr const char* kChargersTip =
    QT_TRANSLATE_NOOP("ConfigPage", "Sets the number of chargers if multiple chargers are controlled by BMS.");

// QT_TRANSLATE_NOOP only marks the literal for lupdate and yields it unchanged; the translation
// has to be looked up later in the context "ConfigPage". The text is the lookup key, so after an
// edit the old translation no longer matches.
constexpr const char* kFinishedCaption = QT_TRANSLATE_NOOP("ConfigPage", "Charge Finished Current");
constexpr const char* kPrechargeCaption = QT_TRANSLATE_NOOP("ConfigPage", "Pre-charge Current");
// The comma belongs to the unit because the caption follows it, as in "5 %, Pre-charge Current".
// This makes it a different source string from a plain "%", with a translation of its own.
constexpr const char* kPercent = QT_TRANSLATE_NOOP("ConfigPage", "%,");

constexpr ParamDef finished(double min, double max, double step, const char* from, const char* to, const char* tip,
                            int row = 6)
{
    // The entries share id 0x1806, so their ranges must neither overlap nor leave a gap: an
    // overlap would offer two rows for one version, a gap none. The end of one range is therefore
    // written as the start of the next, and a new split has to change both.
    return chargeCurrent(0x1806, "Charge finishing current", min, max, step, row, kPercent, kFinishedCaption, tip)
        .fw(from, to);
}
constexpr ParamDef precharge(double min, double max, double step, const char* from, const char* to, const char* tip)
{
    // The version range also decides how a number is read. With offset 0, a count of 50 steps is
    // 50 % at step 1 but 5 % at step 0.1, so picking the entry of the wrong version would be wrong
    // by a factor of ten.
    return chargeCurrent(0x1805, "Pre-charge current", min, max, step, 7, kPercent, kPrechargeCaption, tip)
        .fw(from, to);
}

// A row of a charger section: shown by its section, only hidden by its firmware range.
constexpr ParamDef sectioned(ParamDef d, int section)
{
    // Leaves the version range alone, so fw() has to be set on the row before it is passed in. The
    // section is not the charger type: Margen Inverter has value 6 in kChargerTypes, while its
    // rows use section 2.
    return d.sc().sect(section);
}

// The three stages differ only in id, row and text, so limits, unit and width are kept here and a
// change applies to all of them.
constexpr ParamDef stageDuration(quint16 id, const char* name, int row, const char* caption, const char* tip)
{
    // Counted in whole minutes with no offset. The upper limit of 65000 is about 45 days and stays
    // below 65535, the largest unsigned 16-bit number. Zero is within the accepted range.
    return editRow(id, name, TypeNumber, 0, 65000, 0, 1)
        .fw("2.0.0")
        .at(ChargingBox::Stages, row)
        .cap(caption)
        .u(QT_TRANSLATE_NOOP("ConfigPage", "min"))
        .w(WidthWide)
        .tipAt(tip);
}

const ParamDef kRows[] = {
    // Cell Charging Parameters, left part.
    cellVoltage(0x0005, "Maximum Allowed voltage", 1, QT_TRANSLATE_NOOP("ConfigPage", "Maximum Allowed Voltage"),
                QT_TRANSLATE_NOOP("ConfigPage",
                                  "Maximum Allowed Voltage at which, if enabled, contactor will be "
                                  "disconnected<br>This value must be at least 0.1V higher, than Fully Charged "
                                  "Voltage"))
        .gate("2.0.0", "2.0.21.0"),
    cellVoltage(0x000B, "Fully Charged voltage", 2, QT_TRANSLATE_NOOP("ConfigPage", "Fully Charged Voltage"),
                QT_TRANSLATE_NOOP("ConfigPage",
                                  "Voltage to which charging proceeds. When this voltage is reached charging goes "
                                  "into constant voltage phase<br>This value must be at least 0.1V higher than "
                                  "Early Balancng Threshold")),
    cellVoltage(0x000C, "Allowed Disbalance", 3, QT_TRANSLATE_NOOP("ConfigPage", "Allowed Disbalance"),
                QT_TRANSLATE_NOOP("ConfigPage", "Allowed voltage difference between cells when charging is finished."))
        .withScale(0, 0.2, 0),
    cellVoltage(0x000E, "Early balancing threshold", 4, QT_TRANSLATE_NOOP("ConfigPage", "Early Balancing Threshold"),
                QT_TRANSLATE_NOOP("ConfigPage",
                                  "Voltage at which early balancing starts to reduce the balancing stage "
                                  "duration<br>This value must be at least 0.1V higher than Empty voltage")),
    cellVoltage(0x000F, "Voltage difference for balancing", 5, QT_TRANSLATE_NOOP("ConfigPage", "Balancing Range"),
                QT_TRANSLATE_NOOP("ConfigPage",
                                  "The range above minimum cell voltage in whitch the balancing is performed with "
                                  "non-CAN chargers. <br>Recommended setting is 0.03. Setting a higher value will "
                                  "result in more frequent charger ON/OFF switching and vice-versa"))
        .withScale(0, 2.55, 0)
        .gate("2.0.0", "2.0.21.0"),
    cellVoltage(0x001A, "Charge restart voltage", 6, QT_TRANSLATE_NOOP("ConfigPage", "Charge Restart Voltage"),
                kRestartTip)
        .gate("2.0.0", "2.0.21.0"),
    cellVoltage(0x001A, "Charge restart voltage", 5, QT_TRANSLATE_NOOP("ConfigPage", "Charge Restart Voltage"),
                kRestartTip)
        .gate("2.0.21.0"),
    cellVoltage(0x000D, "Pre-charge Threshold", 7, QT_TRANSLATE_NOOP("ConfigPage", "Pre-charge Threshold"),
                QT_TRANSLATE_NOOP("ConfigPage",
                                  "Voltage threshold below which a cell is considered deeply discharged<br>Below "
                                  "this threshold battery will be charged with pre-charge current, if CAN charger "
                                  "is used ")),
    cellVoltage(0x000A, "Empty voltage", 8, QT_TRANSLATE_NOOP("ConfigPage", "Empty Voltage"),
                QT_TRANSLATE_NOOP("ConfigPage",
                                  "Voltage at which cell is considered empty<br>This value must be at least 0.1V "
                                  "higher than Minimal Allowed Voltage"))
        .gate("2.0.0", "2.0.19_RC7"),
    cellVoltage(
        0x0004, "Minimal voltage", 9, QT_TRANSLATE_NOOP("ConfigPage", "Minimal Allowed Voltage"),
        QT_TRANSLATE_NOOP("ConfigPage", "Minimal allowed voltage at which, if enabled, contactor will be disconnected"))
        .fw("2.0.0", "2.0.21.0")
        .gate("2.0.0", "2.0.21.0"),

    // Cell Charging Parameters, right part.
    chargeCurrent(0x1901, "Normal charge current", 0.1, 1000, 0.1, 1, QT_TRANSLATE_NOOP("ConfigPage", "A,"),
                  QT_TRANSLATE_NOOP("ConfigPage", "Fast Charging Current"),
                  QT_TRANSLATE_NOOP("ConfigPage",
                                    "Current value during constant current charging phase, using a controlled "
                                    "charger, for fast charging."))
        .fw("2.0.0")
        .unregistered(),
    chargeCurrent(0x1903, "Slow charge current", 0.1, 1000, 0.1, 2, QT_TRANSLATE_NOOP("ConfigPage", "A,"),
                  QT_TRANSLATE_NOOP("ConfigPage", "Slow Charging Current"),
                  QT_TRANSLATE_NOOP("ConfigPage",
                                    "Current value during constant current charging phase, using a controlled "
                                    "charger, for slow charging."))
        .fw("2.0.0")
        .unregistered(),
    finished(0.1, 25.5, 0.1, "2.0.19_RC5", "2.0.21.0", kFinishedTip1905),
    finished(0.1, 25.5, 0.1, "2.0.18_RC1", "2.0.19_RC5", kFinishedTip1701),
    finished(1, 100, 1, "2.0.17_RC1", "2.0.18_RC1", kFinishedTip1701),
    finished(1, 100, 1, "2.0.0", "2.0.17_RC1", kFinishedTipOld),
    precharge(0.1, 25.5, 0.1, "2.0.19_RC5", "", kPrechargeTip1905),
    precharge(0.1, 25.5, 0.1, "2.0.18_RC1", "2.0.19_RC5", kPrechargeTip1701),
    precharge(1, 100, 1, "2.0.17_RC1", "2.0.18_RC1", kPrechargeTip1701),
    precharge(1, 100, 1, "2.0.0", "2.0.17_RC1", kPrechargeTipOld),
    finished(0.1, 25.5, 0.1, "2.0.21.0", "", kFinishedTip1905, 8),

    // Charger Parameters.
    comboRow(0x1800, "Charger Type", 0, 14)
        .fw("2.0.0")
        .gate("2.0.0", "2.0.21.0")
        .at(ChargingBox::Charger, 0, 1, 1, 2)
        .cap(QT_TRANSLATE_NOOP("ConfigPage", "Charger Type:"))
        .withItems(kChargerTypes)
        .tipAt(QT_TRANSLATE_NOOP("ConfigPage",
                                 "Configure the type of charger used with BMS.<br>It allows to select either "
                                 "non-CAN type charger or some model of charger with CAN interface.")),
    sectioned(editRow(0x1815, "Number of Chargers", TypeNumber, 1, 16, 0, 1)
                  .fw("2.0.6", "2.0.21.0")
                  .at(ChargingBox::Charger, 1)
                  .cap(QT_TRANSLATE_NOOP("ConfigPage", "Number of Chargers:"))
                  .w(WidthWide)
                  .tipAt(kChargersTip),
              7),
    sectioned(editRow(0x1815, "Number of Chargers", TypeNumber, 1, 16, 0, 1)
                  .fw("2.0.21.0")
                  .at(ChargingBox::Charger, 0)
                  .cap(QT_TRANSLATE_NOOP("ConfigPage", "Number of Chargers:"))
                  .w(WidthWide)
                  .tipAt(kChargersTip),
              8),
    sectioned(hexRow(0x1916, "CAN Base ID", TypeHex4, 0, 2047)
                  .fw("2.0.6")
                  .at(ChargingBox::Charger, 2)
                  .cap(QT_TRANSLATE_NOOP("ConfigPage", "Charger CAN Base ID:"))
                  .w(WidthWide)
                  .tipAt(QT_TRANSLATE_NOOP("ConfigPage",
                                           "Sets the Base ID for communication with chargers that have configurable "
                                           "CAN ID<br>(such as Eltek Valere EV Charger).")),
              0),
    sectioned(editRow(0x191A, "Min PWM Output", TypeNumber, 0, 5, 0, 0.01)
                  .fw("2.0.19_RC5")
                  .at(ChargingBox::Charger, 1)
                  .cap(QT_TRANSLATE_NOOP("ConfigPage", "Min PWM Output:"))
                  .u(QT_TRANSLATE_NOOP("ConfigPage", "V"))
                  .w(WidthWide)
                  .tipAt(QT_TRANSLATE_NOOP("ConfigPage", "Minimum PWM output voltage, when charging intesnity is 0%.")),
              9),
    sectioned(
        editRow(0x191C, "Max PWM Output", TypeNumber, 0, 5, 0, 0.01)
            .fw("2.0.19_RC5")
            .at(ChargingBox::Charger, 2)
            .cap(QT_TRANSLATE_NOOP("ConfigPage", "Max PWM Output:"))
            .u(QT_TRANSLATE_NOOP("ConfigPage", "V"))
            .w(WidthWide)
            .tipAt(QT_TRANSLATE_NOOP("ConfigPage", "Maximum PWM output voltage, when charging intesnity is 100%.")),
        9),

    // Margen Inverter Specific Parameters (section 2).
    sectioned(flagRow(0x1600, "BF29_ENABLE_STRING_VOLTAGE_EQUALIZATION", 0x10000000)
                  .fw("2.1.0_Test15")
                  .at(ChargingBox::Margen, 0)
                  .cap(QT_TRANSLATE_NOOP("ConfigPage", "Enable String Voltage Equalization:"))
                  .tipAt(QT_TRANSLATE_NOOP(
                      "ConfigPage",
                      "If enabled, string voltage will be equalized with the rest of the strings<br>before closing "
                      "string contactor. Equalization is performed by connecting<br>the string with equalization "
                      "resistor in series using the Equalization<br>Enable Output pin. Do not use this feature if "
                      "equalization circuitry between<br>string does not exist.")),
              2),
    sectioned(editRow(0x0120, "Equalization Voltage", TypeDecimal, 1, 100, 0, 0.01)
                  .fw("2.1.0_Test15")
                  .at(ChargingBox::Margen, 1)
                  .cap(QT_TRANSLATE_NOOP("ConfigPage", "Equalization Voltage:"))
                  .u(QT_TRANSLATE_NOOP("ConfigPage", "V"))
                  .w(WidthWide)
                  .tipAt(QT_TRANSLATE_NOOP("ConfigPage",
                                           "Minimum voltage difference between string and the rest of the "
                                           "battery,<br>above which equalization is performed if enabled, before "
                                           "closing the<br>contactor")),
              2),
    sectioned(flagRow(0x1600, "BF30_COMBINE_BMS_FAILURE_SIGNALS", 0x20000000)
                  .fw("2.1.0_Test15")
                  .at(ChargingBox::Margen, 3)
                  .cap(QT_TRANSLATE_NOOP("ConfigPage", "Combine BMS Failure Signals:"))
                  .tipAt(QT_TRANSLATE_NOOP(
                      "ConfigPage",
                      "If enabled, logical AND is used to combine BMS Failure signals from each string "
                      "controller,<br>when sending BMS Failure status over CAN, which means that the sent status "
                      "will be logical 1<br>only when there are active protection events in all strings. If not "
                      "enabled, logical OR will<br>be used, meaning that the sent status will be logical 1 if there "
                      "is a protection event in any<br>of the strings.")),
              2),

    // Charging Stage Duration Parameters.
    stageDuration(
        0x1907, "Maximum Pre-charge Duration", 0, QT_TRANSLATE_NOOP("ConfigPage", "Max Pre-charge Stage Duration:"),
        QT_TRANSLATE_NOOP("ConfigPage", "Maximum allowed duration of pre-charging stage exceeding which<br>triggers "
                                        "charging error and stops the charging process.")),
    stageDuration(
        0x1909, "Maximum Main Charge Duration", 1, QT_TRANSLATE_NOOP("ConfigPage", "Max Main Charge Stage Duration:"),
        QT_TRANSLATE_NOOP("ConfigPage", "Maximum allowed duration of main charging stage exceeding which<br>triggers "
                                        "charging error and stops the charging process.")),
    stageDuration(
        0x190B, "Maximum Balancing Duration", 2, QT_TRANSLATE_NOOP("ConfigPage", "Max Balancing Stage Duration:"),
        QT_TRANSLATE_NOOP("ConfigPage", "Maximum allowed duration of balancing stage exceeding which<br>triggers "
                                        "charging error and stops the charging process.")),
};

} // namespace

// kRows has static storage duration, so the table outlives the call, and repeated calls describe
// the same rows.
ParamCatalogueTab chargingCatalogue()
{
    // The values are matched to the members of ParamCatalogueTab by position, so their order
    // matters. The count works only because kRows is still an array here; on a pointer the same
    // division would give a wrong number. The tab name is a plain literal, not marked for
    // translation as the captions are.
    return {"Charging", kRows, int(sizeof(kRows) / sizeof(kRows[0]))};
}

// The General tab: the unit's clock, cell communication and protections, its input and output
// pins, the charging process, a CAN charger, a pack summary and vehicle figures.

#include "link/bind/Param.h"
#include "status/StatusPage.h"
#include "status/StatusRows.h"
#include "widgets/SignalWindowTab.h"
#include "widgets/Tip.h"
#include "widgets/WidgetFold.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// These strings serve as gate bounds. Where one reading replaces another, the same constant is the
// upper bound of the old row and the lower bound of the new one, so the ranges meet without a gap
// or an overlap. Changing a constant moves both sides at once.
const char* const kFw200 = "2.0.0";
// The switch-over for pins: the IN1 and OT1 rows end here and the rows that read field 7 of ST1
// begin.
const char* const kFw2017 = "2.0.17_RC1_SpecialCase1";
const char* const kFw2018 = "2.0.18";
const char* const kFw2018Rc1 = "2.0.18_RC1";
const char* const kFw2019Rc3 = "2.0.19_RC3";
const char* const kFw2019Rc9 = "2.0.19_RC9";
const char* const kFw2020Rc1 = "2.0.20_RC1";
const char* const kFw2020Rc2 = "2.0.20_RC2";
const char* const kFw20212 = "2.0.21.2";
const char* const kFw212Rc3 = "2.1.2_RC3";

// --- value texts ----------------------------------------------------------------------------

const StatusText kCellsCommunication[] = {
    {0, 0, QT_TRANSLATE_NOOP("StatusPage", "Error - no response")},
    {1, 6, QT_TRANSLATE_NOOP("StatusPage", "Partial data received")},
    {7, 7, QT_TRANSLATE_NOOP("StatusPage", "OK")},
    {8, 15, QT_TRANSLATE_NOOP("StatusPage", "Error - incorrect number of cells")},
    {32, 32, QT_TRANSLATE_NOOP("StatusPage", "Error - no response")},
    {33, 38, QT_TRANSLATE_NOOP("StatusPage", "Partial data received")},
    {39, 39, QT_TRANSLATE_NOOP("StatusPage", "OK")},
    {40, 47, QT_TRANSLATE_NOOP("StatusPage", "Error - incorrect number of cells")},
    {0, 0, nullptr},
};

// Protection status bit names by firmware: up to 2.0.19_RC9, up to 2.0.21.2, and from it.
const StatusText kProtectionBits1[] = {
    {0, 0, "Under-Voltage"},
    {1, 0, "Over-Voltage"},
    {2, 0, "Over-Discharge Current"},
    {3, 0, "Over-Charge Current"},
    {4, 0, "Over-Heat"},
    {5, 0, "Leakage"},
    {6, 0, "No Cell Comm"},
    {7, 0, "Master/Slave Configuration Error"},
    {8, 0, "Master/Slave Internal CAN Bus Error"},
    {9, 0, "Master/Slave Common CAN Bus Error"},
    {10, 0, "Charger Connected"},
    {0, 0, nullptr},
};
// Against the list before it, bit 4 is renamed to the cell module and bits 11 and 12 are new. In
// bit lists the first number is the bit and the second is not read. The end is marked by the null
// text, not by the zeros, because bit 0 is a real entry.
const StatusText kProtectionBits2[] = {
    {0, 0, "Under-Voltage"},
    {1, 0, "Over-Voltage"},
    {2, 0, "Over-Discharge Current"},
    {3, 0, "Over-Charge Current"},
    {4, 0, "Cell Module Over-Heat"},
    {5, 0, "Leakage"},
    {6, 0, "No Cell Comm"},
    {7, 0, "Master/Slave Configuration Error"},
    {8, 0, "Master/Slave Internal CAN Bus Error"},
    {9, 0, "Master/Slave Common CAN Bus Error"},
    {10, 0, "Charger connected"},
    {11, 0, "Cell Over-Heat"},
    {12, 0, "No Curent Sensor"},
    {0, 0, nullptr},
};
// Bits 0 and 1 now name the cell, which sets them apart from the new bit 13 for the pack. The
// protection lists carry no translation marks because their rows have RowRawTexts and show the
// text as written.
const StatusText kProtectionBits3[] = {
    {0, 0, "Cell Under-Voltage"},
    {1, 0, "Cell Over-Voltage"},
    {2, 0, "Over-Discharge Current"},
    {3, 0, "Over-Charge Current"},
    {4, 0, "Cell Module Over-Heat"},
    {5, 0, "Leakage"},
    {6, 0, "No Cell Comm"},
    {7, 0, "Master/Slave Configuration Error"},
    {8, 0, "Master/Slave Internal CAN Bus Error"},
    {9, 0, "Master/Slave Common CAN Bus Error"},
    {10, 0, "Charger connected"},
    {11, 0, "Cell Over-Heat"},
    {12, 0, "No Curent Sensor"},
    {13, 0, "Pack Under-Voltage"},
    {0, 0, nullptr},
};

// Power reduction bit names: up to 2.0.19_RC9, and from it.
const StatusText kPowerReductionBits1[] = {
    {0, 0, QT_TRANSLATE_NOOP("StatusPage", "Under-Voltage")},
    {1, 0, QT_TRANSLATE_NOOP("StatusPage", "Over-Current")},
    {2, 0, QT_TRANSLATE_NOOP("StatusPage", "Over-Heat")},
    {3, 0, QT_TRANSLATE_NOOP("StatusPage", "Master/Slave Configuration Mismatch")},
    {4, 0, QT_TRANSLATE_NOOP("StatusPage", "Master/Slave Common CAN Bus Malfunction")},
    {0, 0, nullptr},
};
// Bit 2 is renamed to the cell module, and bit 5 is added for the cell itself. Unlike the
// protection names, these are marked for translation, and their rows do not set RowRawTexts.
const StatusText kPowerReductionBits2[] = {
    {0, 0, QT_TRANSLATE_NOOP("StatusPage", "Under-Voltage")},
    {1, 0, QT_TRANSLATE_NOOP("StatusPage", "Over-Current")},
    {2, 0, QT_TRANSLATE_NOOP("StatusPage", "Cell Module Over-Heat")},
    {3, 0, QT_TRANSLATE_NOOP("StatusPage", "Master/Slave Configuration Mismatch")},
    {4, 0, QT_TRANSLATE_NOOP("StatusPage", "Master/Slave Common CAN Bus Malfunction")},
    {5, 0, QT_TRANSLATE_NOOP("StatusPage", "Cell Over-Heat")},
    {0, 0, nullptr},
};

// Used by the IN1 rows, which have only two states. The closing entry repeats 0, 0, but its null
// text ends the loop in buildStatusRow before it could overwrite "Inactive".
const StatusText kInactiveActive[] = {{0, 0, QT_TRANSLATE_NOOP("StatusPage", "Inactive")},
                                      {1, 1, QT_TRANSLATE_NOOP("StatusPage", "Active")},
                                      {0, 0, nullptr}};
// The rows that read field 7 of ST1 use this list, which has a third value for an input that is
// not mapped.
const StatusText kInactiveActiveUnmapped[] = {{0, 0, QT_TRANSLATE_NOOP("StatusPage", "Inactive")},
                                              {1, 1, QT_TRANSLATE_NOOP("StatusPage", "Active")},
                                              {2, 2, QT_TRANSLATE_NOOP("StatusPage", "Not mapped")},
                                              {0, 0, nullptr}};
const StatusText kOffOn[] = {
    {0, 0, QT_TRANSLATE_NOOP("StatusPage", "OFF")}, {1, 1, QT_TRANSLATE_NOOP("StatusPage", "ON")}, {0, 0, nullptr}};
// The same third value for outputs. OUT_PIN puts this list into each row it builds, while the OT1
// rows keep the two-state list.
const StatusText kOffOnUnmapped[] = {{0, 0, QT_TRANSLATE_NOOP("StatusPage", "OFF")},
                                     {1, 1, QT_TRANSLATE_NOOP("StatusPage", "ON")},
                                     {2, 2, QT_TRANSLATE_NOOP("StatusPage", "Not mapped")},
                                     {0, 0, nullptr}};

// Texts exist for 0 to 6 only. A further stage needs an entry here, as buildStatusRow registers
// nothing for values outside the listed ranges.
const StatusText kChargingStages[] = {
    {0, 0, QT_TRANSLATE_NOOP("StatusPage", "Charger Disconnected")},
    {1, 1, QT_TRANSLATE_NOOP("StatusPage", "Pre-Heating Stage")},
    {2, 2, QT_TRANSLATE_NOOP("StatusPage", "Pre-Charging Stage")},
    {3, 3, QT_TRANSLATE_NOOP("StatusPage", "Main Charging Stage")},
    {4, 4, QT_TRANSLATE_NOOP("StatusPage", "Balancing Stage")},
    {5, 5, QT_TRANSLATE_NOOP("StatusPage", "Charging Finished")},
    {6, 6, QT_TRANSLATE_NOOP("StatusPage", "Charging Error")},
    {0, 0, nullptr},
};

// The range 1 to 16 is expanded into sixteen entries with the same text. The row below it in the
// charging section shows the same field as a bare number, so a value of 3 reads "Connected" in one
// and 3 in the other.
const StatusText kChargerConnection[] = {{0, 0, QT_TRANSLATE_NOOP("StatusPage", "Disconnected")},
                                         {1, 16, QT_TRANSLATE_NOOP("StatusPage", "Connected")},
                                         {0, 0, nullptr}};

// Last Error texts, up to 2.0.19_RC9 and from it.
const StatusText kLastError1[] = {
    {0, 0, QT_TRANSLATE_NOOP("StatusPage", "No error")},
    {1, 1, QT_TRANSLATE_NOOP("StatusPage", "Cells voltage is too low")},
    {2, 2, QT_TRANSLATE_NOOP("StatusPage", "No comm. with cells with non-CAN charger")},
    {3, 3, QT_TRANSLATE_NOOP("StatusPage", "Stage duration was too long")},
    {4, 4, QT_TRANSLATE_NOOP("StatusPage", "Cannot balance when no comm. with cells")},
    {5, 5, QT_TRANSLATE_NOOP("StatusPage", "Cannot set balancing voltage to cells")},
    {6, 6, QT_TRANSLATE_NOOP("StatusPage", "Cells temperature is too high")},
    {7, 7, QT_TRANSLATE_NOOP("StatusPage", "Cannot determine cells temperature")},
    {8, 8, QT_TRANSLATE_NOOP("StatusPage", "Number of cells does not match pre-set")},
    {9, 9, QT_TRANSLATE_NOOP("StatusPage", "Cell overvoltage")},
    {10, 10, QT_TRANSLATE_NOOP("StatusPage", "Protection event occurred")},
    {0, 0, nullptr},
};
// Text 6 is widened to cell modules and 11 is new. The strings are also the translation keys, so
// even a spelling change to one of them needs the same change in the translations or that entry
// falls back to the source text.
const StatusText kLastError2[] = {
    {0, 0, QT_TRANSLATE_NOOP("StatusPage", "No error")},
    {1, 1, QT_TRANSLATE_NOOP("StatusPage", "Cells voltage is too low")},
    {2, 2, QT_TRANSLATE_NOOP("StatusPage", "No comm. with cells with non-CAN charger")},
    {3, 3, QT_TRANSLATE_NOOP("StatusPage", "Stage duration was too long")},
    {4, 4, QT_TRANSLATE_NOOP("StatusPage", "Cannot balance when no comm. with cells")},
    {5, 5, QT_TRANSLATE_NOOP("StatusPage", "Cannot set balancing voltage to cells")},
    {6, 6, QT_TRANSLATE_NOOP("StatusPage", "Cell or cell module temperature is too high")},
    {7, 7, QT_TRANSLATE_NOOP("StatusPage", "Cannot determine cells temperature")},
    {8, 8, QT_TRANSLATE_NOOP("StatusPage", "Number of cells does not match pre-set")},
    {9, 9, QT_TRANSLATE_NOOP("StatusPage", "Cell overvoltage")},
    {10, 10, QT_TRANSLATE_NOOP("StatusPage", "Protection event occured")},
    {11, 11, QT_TRANSLATE_NOOP("StatusPage", "Charger Malfunction")},
    {0, 0, nullptr},
};

// Shared by the consumption and remaining distance rows. They all use value type 6, not the 7 of
// the speed row; keep that in mind when adding a row with this list, since its only entry is for a
// negative value.
const StatusText kNotAvailable[] = {{-1, -1, QT_TRANSLATE_NOOP("StatusPage", "N/A")}, {0, 0, nullptr}};

// --- tips -------------------------------------------------------------------------------------

const char* const kTipProtection = QT_TRANSLATE_NOOP("StatusPage", "BMS protection of battery pack functions status.");
// One text for both firmware variants of the row, so an edit here changes the tip on either side
// of the version split.
const char* const kTipPowerReduction = QT_TRANSLATE_NOOP("StatusPage", "BMS power reduction output functions status.");
const char* const kTipLastError =
    QT_TRANSLATE_NOOP("StatusPage", "Last registered error during cells initialisation or charging.");

// --- sections -----------------------------------------------------------------------------------
// Columns: grid row, caption, binding name, sentence, field, value type, offset (bit), scale,
// decimals, unit, value texts, bit names, text when no bit is set, gate from, gate below,
// flags, display mode, tip.

const StatusRow kTimeRows[] = {
    {0, QT_TRANSLATE_NOOP("StatusPage", "BMS Time:"), "BMS Internal Time", "TD1", -1, 13, 0, 1, 0, "", nullptr, nullptr,
     nullptr, nullptr, nullptr, 0, -1, nullptr},
    {1, QT_TRANSLATE_NOOP("StatusPage", "BMS Uptime:"), "Uptime", "TD1", 7, 11, 0, 1, 0, "", nullptr, nullptr, nullptr,
     nullptr, nullptr, 0, -1, QT_TRANSLATE_NOOP("StatusPage", "Time of BMS operation since last reset.")},
};

const StatusRow kErrorRows[] = {
    {0, QT_TRANSLATE_NOOP("StatusPage", "Cells Communication:"), "Cells Communication", "ST1", 4, 2, 0, 1, 0, "",
     kCellsCommunication, nullptr, nullptr, nullptr, nullptr, 0, -1, nullptr},
    {1, QT_TRANSLATE_NOOP("StatusPage", "Protection status:"), "Protection status", "ST1", 5, 2, 0, 1, 0, "", nullptr,
     kProtectionBits1, "OK", kFw200, kFw2019Rc9, RowRawTexts, -1, kTipProtection},
    {1, QT_TRANSLATE_NOOP("StatusPage", "Protection status:"), "Protection status2", "ST1", 5, 2, 0, 1, 0, "", nullptr,
     kProtectionBits2, "OK", kFw2019Rc9, kFw20212, RowRawTexts, -1, kTipProtection},
    {2, QT_TRANSLATE_NOOP("StatusPage", "Protection status:"), "Protection status3", "ST1", 5, 2, 0, 1, 0, "", nullptr,
     kProtectionBits3, "OK", kFw20212, nullptr, RowRawTexts, -1, kTipProtection},
    {3, QT_TRANSLATE_NOOP("StatusPage", "Power Reduction:"), "Power Reduction status", "ST1", 6, 2, 0, 1, 0, "",
     nullptr, kPowerReductionBits1, QT_TRANSLATE_NOOP("StatusPage", "OK"), kFw200, kFw2019Rc9, 0, -1,
     kTipPowerReduction},
    {4, QT_TRANSLATE_NOOP("StatusPage", "Power Reduction:"), "Power Reduction status", "ST1", 6, 2, 0, 1, 0, "",
     nullptr, kPowerReductionBits2, QT_TRANSLATE_NOOP("StatusPage", "OK"), kFw2019Rc9, nullptr, 0, -1,
     kTipPowerReduction},
};

// Rows 0 to 2 read bits 5, 4 and 6 of one IN1 field on older firmware, and rows 3 to 6 read bits
// 2, 3, 4 and 15 of ST1 field 7 from kFw2017 on. For these rows the offset column is a bit number,
// not something added to the value. Each row has its own grid row, so no two can collide.
const StatusRow kInputRows[] = {
    {0, QT_TRANSLATE_NOOP("StatusPage", "Ignition Key:"), "Ignition Input", "IN1", 0, 5, 5, 1, 0, "", kInactiveActive,
     nullptr, nullptr, kFw200, kFw2017, 0, -1, QT_TRANSLATE_NOOP("StatusPage", "The state of ignition key switch.")},
    {1, QT_TRANSLATE_NOOP("StatusPage", "Charger AC:"), "Mains Input", "IN1", 0, 5, 4, 1, 0, "", kInactiveActive,
     nullptr, nullptr, kFw200, kFw2017, 0, -1,
     QT_TRANSLATE_NOOP(
         "StatusPage",
         "Indicates if the onboard non-CAN charger is connected to AC mains.<br>When the charger is connected the BMS "
         "starts the charging process.<br>You may use optional sensing and charger control relay with this "
         "input<br>available from www.korvaliteron.com")},
    {2, QT_TRANSLATE_NOOP("StatusPage", "Fast Charge:"), "Fast Charge Input", "IN1", 0, 5, 6, 1, 0, "", kInactiveActive,
     nullptr, nullptr, kFw200, kFw2017, 0, -1,
     QT_TRANSLATE_NOOP(
         "StatusPage",
         "The state of Fast/Slow charging switch.<br>If CAN charger is used this switch selects what charging "
         "current<br>should be used during main charging stage.<br>The main porpose of this switch is to select "
         "lower charging speed<br>when car is connected to lower power AC socket (for example 10A)<br>than possible "
         "charger maximum.")},
    {3, QT_TRANSLATE_NOOP("StatusPage", "Fast Charge:"), "Fast Charge Btn", "ST1", 7, 5, 2, 1, 0, "",
     kInactiveActiveUnmapped, nullptr, nullptr, kFw2017, nullptr, 0, -1, nullptr},
    {4, QT_TRANSLATE_NOOP("StatusPage", "Mains Sense:"), "Mains Sense", "ST1", 7, 5, 3, 1, 0, "",
     kInactiveActiveUnmapped, nullptr, nullptr, kFw2017, nullptr, 0, -1, nullptr},
    {5, QT_TRANSLATE_NOOP("StatusPage", "Ignition:"), "Ignition buton", "ST1", 7, 5, 4, 1, 0, "",
     kInactiveActiveUnmapped, nullptr, nullptr, kFw2017, nullptr, 0, -1, nullptr},
    {6, QT_TRANSLATE_NOOP("StatusPage", "Leakage:"), "Leakage", "ST1", 7, 5, 15, 1, 0, "", kInactiveActiveUnmapped,
     nullptr, nullptr, kFw2017, nullptr, 0, -1, nullptr},
};

// Builds a row for an output read from one bit of ST1 field 7, with the three-state text list and
// no tip. The caption has to arrive already wrapped in QT_TRANSLATE_NOOP, because the translation
// tools look for the mark with its literal text at the place of use. The macro is not undefined
// afterwards, so the name stays taken to the end of the file.
#define OUT_PIN(row, caption, tag, bit, from, below, flags, mode)                                                      \
    {                                                                                                                  \
        row, caption, tag, "ST1", 7, 5, bit, 1, 0, "", kOffOnUnmapped, nullptr, nullptr, from, below, flags, mode,     \
            nullptr                                                                                                    \
    }

// Rows 0 to 4 read the OT1 sentence up to kFw2017, the rest read ST1 from then on. Rows with
// RowManualGate also carry a mode key and start hidden. Grid row 19 is used twice for the same
// bit: below kFw212Rc3 it is gated manually under mode 1, from that version on by version alone.
// The two ranges must stay disjoint because the labels share a cell.
const StatusRow kOutputRows[] = {
    {0, QT_TRANSLATE_NOOP("StatusPage", "Charger:"), "Charger Enable Output", "OT1", 0, 5, 7, 1, 0, "", kOffOn, nullptr,
     nullptr, kFw200, kFw2017, 0, -1,
     QT_TRANSLATE_NOOP(
         "StatusPage",
         "This output switches the power of on-board non-CAN charger.<br>Once BMS senses charger AC mains input it "
         "starts the charging process<br>and switches on the charger via a relay connected to this output.<br>You "
         "may use optional sensing and charger control relay with this input<br>available from www.korvaliteron.com")},
    {1, QT_TRANSLATE_NOOP("StatusPage", "Charging Indicator:"), "Charging Indicator Output", "OT1", 2, 5, 7, 1, 0, "",
     kOffOn, nullptr, nullptr, kFw200, kFw2017, 0, -1,
     QT_TRANSLATE_NOOP(
         "StatusPage",
         "This output should be connected to on-board indicator lamp which shows<br>the status of charging "
         "process.<br>Off state indicates that charging is not happening.<br>The number of pulses with long pause "
         "between show the charging stage:<br> 2 pulse - Pre-charging stage<br> 3 pulses - Main charging stage<br> 4 "
         "pulses - Balancing stage<br>Constantly on with short switch off indicates that charging is complete "
         "ok.<br>Rapid flashing indicates charging error.")},
    {2, QT_TRANSLATE_NOOP("StatusPage", "Low Battery Indicator:"), "Low Voltage Indicator Output", "OT1", 2, 5, 5, 1, 0,
     "", kOffOn, nullptr, nullptr, kFw200, kFw2017, 0, -1,
     QT_TRANSLATE_NOOP(
         "StatusPage",
         "This output should be connected to on-board indicator lamp which indicates<br>the warning when battery "
         "voltage level is becoming low.")},
    {3, QT_TRANSLATE_NOOP("StatusPage", "Buzzer:"), "Buzzer Output", "OT1", 2, 5, 6, 1, 0, "", kOffOn, nullptr, nullptr,
     kFw200, kFw2017, 0, -1,
     QT_TRANSLATE_NOOP(
         "StatusPage",
         "This output should be connected to on-board audio buzzer which sounds an alarm<br>when there is a charging "
         "error or battery low condition.")},
    {4, QT_TRANSLATE_NOOP("StatusPage", "Heater:"), "Heater Output", "OT1", 2, 5, 4, 1, 0, "", kOffOn, nullptr, nullptr,
     kFw200, kFw2017, 0, -1,
     QT_TRANSLATE_NOOP(
         "StatusPage",
         "This output should be connected to relay which is enabling the heater elements of battery cells<br>if the "
         "battery pack is equipped with it.<br>")},
    OUT_PIN(5, QT_TRANSLATE_NOOP("StatusPage", "Heater:"), "Heater Output", 5, kFw2017, nullptr, 0, -1),
    OUT_PIN(6, QT_TRANSLATE_NOOP("StatusPage", "Buzzer:"), "Buzzer Output", 7, kFw2017, nullptr, 0, -1),
    OUT_PIN(7, QT_TRANSLATE_NOOP("StatusPage", "Low Battery Indicator:"), "Low Voltage Indicator Output", 8, kFw2017,
            nullptr, 0, -1),
    OUT_PIN(8, QT_TRANSLATE_NOOP("StatusPage", "Charging Indication:"), "Charging Indication", 9, kFw2017, nullptr, 0,
            -1),
    OUT_PIN(9, QT_TRANSLATE_NOOP("StatusPage", "Charger Enable:"), "Charger Enable", 10, kFw2017, nullptr, 0, -1),
    OUT_PIN(10, QT_TRANSLATE_NOOP("StatusPage", "Contactor:"), "Battery Relay", 12, kFw2017, nullptr, 0, -1),
    OUT_PIN(11, QT_TRANSLATE_NOOP("StatusPage", "Fan:"), "Battery Fan", 13, kFw2017, nullptr, 0, -1),
    OUT_PIN(12, QT_TRANSLATE_NOOP("StatusPage", "Power Reduce:"), "Power reduce", 16, kFw2017, nullptr, 0, -1),
    OUT_PIN(13, QT_TRANSLATE_NOOP("StatusPage", "Charging Interlock:"), "Charging Interlock", 17, kFw2017, nullptr, 0,
            -1),
    OUT_PIN(14, QT_TRANSLATE_NOOP("StatusPage", "DCDC Control Output:"), "DC/DC Control", 24, kFw2018Rc1, nullptr, 0,
            -1),
    OUT_PIN(15, QT_TRANSLATE_NOOP("StatusPage", "ZVU Boost Charge Output:"), "ZVU Boost Charge Output", 19, kFw2017,
            nullptr, RowManualGate, 0),
    OUT_PIN(16, QT_TRANSLATE_NOOP("StatusPage", "ZVU Slow Charge Output:"), "ZVU Slow Charge Output", 20, kFw2017,
            nullptr, RowManualGate, 0),
    OUT_PIN(17, QT_TRANSLATE_NOOP("StatusPage", "ZVU Buffer Moude Output:"), "ZVU Buffer Modue Output", 21, kFw2017,
            nullptr, RowManualGate, 0),
    OUT_PIN(18, QT_TRANSLATE_NOOP("StatusPage", "BMS Failure Output:"), "BMS Failure Output", 22, kFw2017, nullptr,
            RowManualGate, 1),
    OUT_PIN(19, QT_TRANSLATE_NOOP("StatusPage", "Equalization Enable Output:"), "Equalization Enable Output", 23,
            kFw2017, kFw212Rc3, RowManualGate, 1),
    OUT_PIN(19, QT_TRANSLATE_NOOP("StatusPage", "Equalization Enable Output:"), "Equalization Enable Output", 23,
            kFw212Rc3, nullptr, 0, -1),
    OUT_PIN(20, QT_TRANSLATE_NOOP("StatusPage", "Eltek SP Rectifier Current Limit:"),
            "Eltek SP Rectifier Current Limit", 25, kFw2018, nullptr, RowManualGate, 7),
    OUT_PIN(21, QT_TRANSLATE_NOOP("StatusPage", "Contactor Pre-charge Output:"), "Contactor Pre-charge", 26, kFw2019Rc3,
            nullptr, 0, -1),
};

// Last Error has two value labels in grid row 4, one for each list of texts. The first row brings
// the caption, and RowValueGateOnly keeps that caption out of the version gate, so it stays
// visible for both. The second row therefore has a null caption. Removing the flag from the first
// row would leave newer firmware with a value and no caption.
const StatusRow kChargingRows[] = {
    {0, QT_TRANSLATE_NOOP("StatusPage", "Charging Stage:"), "Charging Stage", "ST1", 0, 2, 0, 1, 0, "", kChargingStages,
     nullptr, nullptr, nullptr, nullptr, 0, -1, QT_TRANSLATE_NOOP("StatusPage", "The stage of BMS charging operation")},
    {1, QT_TRANSLATE_NOOP("StatusPage", "Stage Duration:"), "Stage Duration", "ST1", 3, 11, 0, 1, 0, "", nullptr,
     nullptr, nullptr, nullptr, nullptr, 0, -1,
     QT_TRANSLATE_NOOP("StatusPage", "Current BMS charging stage duration in seconds")},
    {2, QT_TRANSLATE_NOOP("StatusPage", "Charger Connection:"), "Charger Connection", "CS1", 0, 2, 0, 1, 0, "",
     kChargerConnection, nullptr, nullptr, nullptr, nullptr, 0, -1, nullptr},
    {3, QT_TRANSLATE_NOOP("StatusPage", "Number of Connected Chargers:"), "Number of connected charger", "CS1", 0, 2, 0,
     1, 0, "", nullptr, nullptr, nullptr, nullptr, nullptr, 0, -1, nullptr},
    {4, QT_TRANSLATE_NOOP("StatusPage", "Last Error:"), "Last Error", "ST1", 1, 2, 0, 1, 0, "", kLastError1, nullptr,
     nullptr, kFw200, kFw2019Rc9, RowValueGateOnly, -1, kTipLastError},
    {4, nullptr, "Last Error", "ST1", 1, 2, 0, 1, 0, "", kLastError2, nullptr, nullptr, kFw2019Rc9, nullptr,
     RowValueGateOnly, -1, kTipLastError},
    {5, QT_TRANSLATE_NOOP("StatusPage", "Last Error Parameter:"), "Last Error Parameter", "ST1", 2, 2, 0, 1, 0, "",
     nullptr, nullptr, nullptr, nullptr, nullptr, 0, -1,
     QT_TRANSLATE_NOOP(
         "StatusPage",
         "This is the parameter of last registered error.<br>For charging errors parameter shows the stage number in "
         "which the error occured.<br>For cells init error it shows the number of cells detected.")},
};

// No row has a gate, so this section does not depend on the firmware version. Voltages and
// currents come in tenths: a raw 3650 with scale 0.1 reads 365.0 V. Actual Current has value type
// 6 where the other scaled rows have 7, so take care when copying a row.
const StatusRow kCanChargerRows[] = {
    {0, QT_TRANSLATE_NOOP("StatusPage", "Charger Status:"), "Charger status", "CS1", 1, 2, 0, 1, 0, "", nullptr,
     nullptr, nullptr, nullptr, nullptr, 0, -1, nullptr},
    {1, QT_TRANSLATE_NOOP("StatusPage", "Set Voltage:"), "Set Voltage", "CS1", 2, 7, 0, 0.1, 1, " V", nullptr, nullptr,
     nullptr, nullptr, nullptr, 0, -1, nullptr},
    {2, QT_TRANSLATE_NOOP("StatusPage", "Set Current:"), "Set Current", "CS1", 3, 7, 0, 0.1, 1, " A", nullptr, nullptr,
     nullptr, nullptr, nullptr, 0, -1, nullptr},
    {3, QT_TRANSLATE_NOOP("StatusPage", "Actual Voltage:"), "Actual Voltage", "CS1", 4, 7, 0, 0.1, 1, " V", nullptr,
     nullptr, nullptr, nullptr, nullptr, 0, -1, nullptr},
    {4, QT_TRANSLATE_NOOP("StatusPage", "Actual Current:"), "Actual Current", "CS1", 5, 6, 0, 0.1, 1, " A", nullptr,
     nullptr, nullptr, nullptr, nullptr, 0, -1, nullptr},
};

// A digest of figures that other tabs show too: the total voltage and the extremes are also on the
// Cells tab, current and SoC on the Energy tab. A change to the scaling of such a field has to be
// repeated there. The two temperature rows read the same field and differ only in caption and
// version range, which lets them share grid row 4.
const StatusRow kBatteryPackRows[] = {
    {0, QT_TRANSLATE_NOOP("StatusPage", "Voltage:"), "Total Voltage", "BV1", 4, 7, 0, 0.01, 2, " V", nullptr, nullptr,
     nullptr, nullptr, nullptr, 0, -1, nullptr},
    {1, QT_TRANSLATE_NOOP("StatusPage", "Current:"), "Current", "CV1", 1, 6, 0, 0.1, 1, " A", nullptr, nullptr, nullptr,
     nullptr, nullptr, 0, -1, nullptr},
    {2, QT_TRANSLATE_NOOP("StatusPage", "SoC:"), "SOC", "BC1", 2, 6, 0, 0.01, 2, " %", nullptr, nullptr, nullptr,
     nullptr, nullptr, 0, -1, nullptr},
    // Offset 200 turns into 100 on units whose version sentence names "SCiB" (the status page does it).
    {3, QT_TRANSLATE_NOOP("StatusPage", "Max Voltage:"), "Max Voltage", "BV1", 2, 7, 200, 0.01, 2, " V", nullptr,
     nullptr, nullptr, nullptr, nullptr, 0, -1, nullptr},
    {4, QT_TRANSLATE_NOOP("StatusPage", "Max Temperature:"), "Max Temperature", "BT1", 2, 7, -100, 1, 0, " °C", nullptr,
     nullptr, nullptr, kFw200, kFw2019Rc9, 0, -1, nullptr},
    {4, QT_TRANSLATE_NOOP("StatusPage", "Max Cell Module\nTemperature:"), "Max Cell Module\nTemperature", "BT1", 2, 7,
     -100, 1, 0, " °C", nullptr, nullptr, nullptr, kFw2019Rc9, nullptr, 0, -1, nullptr},
};

// Takes DT1 fields 0 to 3, 6, 7, 10 and 11, while the Energy tab shows 4, 5, 8 and 9 of the same
// sentence. Some captions contain a br tag, which QLabel renders as a line break because its
// default text format detects rich text. The units are handed on as written, with [DU] still in
// them.
const StatusRow kVehicleRows[] = {
    {0, QT_TRANSLATE_NOOP("StatusPage", "Speed:"), "Speed", "DT1", 0, 7, 0, 0.1, 1, " [DU]/h", nullptr, nullptr,
     nullptr, kFw200, nullptr, 0, -1, nullptr},
    {1, QT_TRANSLATE_NOOP("StatusPage", "Distance Since Charge:"), "Distance", "DT1", 1, 6, 0, 0.01, 2, " [DU]",
     nullptr, nullptr, nullptr, kFw200, nullptr, 0, -1, nullptr},
    {2, QT_TRANSLATE_NOOP("StatusPage", "Momentary Consumption:"), "Momentary Consumption", "DT1", 2, 6, 0, 0.1, 1,
     " Wh/[DU]", kNotAvailable, nullptr, nullptr, kFw200, nullptr, 0, -1, nullptr},
    {3, QT_TRANSLATE_NOOP("StatusPage", "Estimated Distance Left:"), "Distance left", "DT1", 3, 6, 0, 0.01, 2, " [DU]",
     kNotAvailable, nullptr, nullptr, kFw200, nullptr, 0, -1, nullptr},
    {4, QT_TRANSLATE_NOOP("StatusPage", "Average Consumption:"), "Current Trip Average Consumption", "DT1", 10, 6, 0,
     0.1, 1, " Wh/[DU]", kNotAvailable, nullptr, nullptr, kFw2020Rc2, nullptr, 0, -1,
     QT_TRANSLATE_NOOP(
         "StatusPage",
         "Average consumption calculated from the driven distance and discharged energy<br>of the current trip, i.e. "
         "starting from the moment when charger was disconnected.")},
    {5, QT_TRANSLATE_NOOP("StatusPage", "Estimated Distance Left<br>Based On Avg. Consump.:"),
     "Distance left based on current trip average consumption", "DT1", 11, 6, 0, 0.01, 2, " [DU]", kNotAvailable,
     nullptr, nullptr, kFw2020Rc2, nullptr, 0, -1, nullptr},
    {6, QT_TRANSLATE_NOOP("StatusPage", "Last Trip Avg. Consump.:"), "Last Trip Average Consumption", "DT1", 6, 6, 0,
     0.1, 1, " Wh/[DU]", kNotAvailable, nullptr, nullptr, kFw2020Rc1, nullptr, 0, -1,
     QT_TRANSLATE_NOOP(
         "StatusPage",
         "Average consumption calculated from the driven distance and discharged energy<br>of the last trip, i.e. "
         "starting from the moment when charger was disconnected,<br>until it was connected again.")},
    {7, QT_TRANSLATE_NOOP("StatusPage", "Estimated Distance Left<br>Based On Last Trip:"),
     "Distance left based on average consumption", "DT1", 7, 6, 0, 0.01, 2, " [DU]", kNotAvailable, nullptr, nullptr,
     kFw2020Rc1, nullptr, 0, -1, nullptr},
};

// One foldable group box: a title, its table of rows and the two switches that differ between
// sections.
struct Section
{
    const char* title;
    // Points at a table with static storage, so a Section can be copied freely and owns nothing.
    const StatusRow* rows;
    int count;
    // Whether the section's fold starts a version group of its own before its rows are built. When
    // false, gated rows join the group that an earlier section opened, which makes the order of
    // sections matter.
    bool opensVersionGroup;
    // Left-aligns both caption and value. Otherwise no alignment is set and each widget fills its
    // grid cell.
    bool leftAligned;
};

// The array reference lets the compiler deduce N, so the count cannot drift from the table when
// rows are added or removed.
template <int N> constexpr Section section(const char* title, const StatusRow (&rows)[N], bool group, bool left)
{
    return Section{title, rows, N, group, left};
}

// Sections are listed from top to bottom, which is also the order in which they are built. Moving
// a section that opens no version group can change which group its gated rows join.
const Section kLeftColumn[] = {
    section(QT_TRANSLATE_NOOP("StatusPage", "Time"), kTimeRows, true, false),
    section(QT_TRANSLATE_NOOP("StatusPage", "Errors, Protections"), kErrorRows, false, true),
    section(QT_TRANSLATE_NOOP("StatusPage", "Input Pin Statuses"), kInputRows, true, false),
    section(QT_TRANSLATE_NOOP("StatusPage", "Output Pin Statuses"), kOutputRows, true, false),
};

// Must hold as many sections as the left column, because buildGeneralTab loops over pointers to
// both arrays and these need to have one common type.
const Section kRightColumn[] = {
    section(QT_TRANSLATE_NOOP("StatusPage", "Charging Process"), kChargingRows, false, false),
    section(QT_TRANSLATE_NOOP("StatusPage", "CAN Charger"), kCanChargerRows, false, false),
    section(QT_TRANSLATE_NOOP("StatusPage", "Battery Pack"), kBatteryPackRows, true, true),
    section(QT_TRANSLATE_NOOP("StatusPage", "Vehicle"), kVehicleRows, true, true),
};

// Looks texts up under the same context that the QT_TRANSLATE_NOOP marks in the tables name. A
// text without a translation comes back unchanged.
QString translated(const char* text)
{
    return QCoreApplication::translate("StatusPage", text);
}

} // namespace

// Builds one row: the binding with its texts and tip, then the caption; the display mode and
// the gate are registered for each just before it goes into the grid, so gated widgets join
// the version group opened last.
static void buildStatusRow(StatusPage* page, QGridLayout* grid, const StatusRow& row, bool leftAligned)
{
    // Filled in through the last argument of createParamWidget, which returns the label itself.
    // The label goes into the grid, while the texts, unit and bit names are set on the Param.
    Param* param = nullptr;
    QWidget* value =
        page->createParamWidget(QString::fromUtf8(row.tag), QString::fromLatin1(row.sentence), row.field, row.valueType,
                                row.offset, row.scale, row.decimals, Param::LabelKind, &param);
    const bool raw = row.flags & RowRawTexts;
    // One place decides between raw and translated text, so value texts, bit names and the text
    // for no bits all follow the row's flag alike.
    auto text = [raw](const char* t) { return raw ? QString::fromUtf8(t) : translated(t); };
    param->unitText = QString::fromUtf8(row.unit);
    // Each range is expanded into single values: the entry from 33 to 38 adds six texts, and one
    // with equal ends adds one. The untranslated string goes along as a third argument. The loop
    // has no other stop than the null text, so a list without that last entry would be read past
    // its end.
    if (row.texts)
        for (const StatusText* t = row.texts; t->text; ++t)
            for (int v = t->from; v <= t->to; ++v)
                param->addValueText(v, text(t->text), QString::fromUtf8(t->text));
    // Here the first number is a bit position and the second is ignored, so a range in a bit list
    // would name only its first bit.
    if (row.bitList)
        for (const StatusText* t = row.bitList; t->text; ++t)
            param->bitNames.insert(t->from, text(t->text));
    // Only rows with a bit list supply this text. It follows the raw flag too: the protection rows
    // show "OK" as written, and the power reduction rows translate it.
    if (row.noneText)
        param->noneText = text(row.noneText);
    // The tip is attached to the value only, so hovering over the caption does not bring it up.
    if (row.tip)
        new Tip(value, translated(row.tip), Tip::Left, 200, 10000, Tip::KeepWhenHidden);

    // A default-constructed alignment has no flags, which tells the grid to let the widget fill
    // its cell.
    const Qt::Alignment alignment = leftAligned ? Qt::AlignLeft : Qt::Alignment();
    const bool manual = row.flags & RowManualGate;
    // Missing bounds become empty strings. An empty upper bound leaves the row open to all later
    // firmware; a missing lower bound means that the row is not gated at all, as the tests on
    // minVersion below show, so an upper bound alone would have no effect.
    const QString from = QString::fromLatin1(row.minVersion ? row.minVersion : "");
    const QString below = QString::fromLatin1(row.maxVersion ? row.maxVersion : "");
    // A null caption means that an earlier row with the same grid row has already placed one for
    // both.
    if (row.caption) {
        auto* caption = new QLabel(translated(row.caption));
        caption->setContentsMargins(captionMargins());
        // Keys start at 0, so the test must include it. The tables use -1 for rows without a mode.
        if (row.modeKey >= 0)
            page->registerModeWidget(caption, row.modeKey);
        // With RowValueGateOnly the caption skips the gate and stays visible while the values
        // behind it change with the firmware.
        if (row.minVersion && !(row.flags & RowValueGateOnly))
            page->addVersionedWidget(caption, from, below, manual);
        grid->addWidget(caption, row.gridRow, 0, alignment);
    }
    if (row.modeKey >= 0)
        page->registerModeWidget(value, row.modeKey);
    // The value is gated with the same bounds as its caption and, unlike it, regardless of
    // RowValueGateOnly.
    if (row.minVersion)
        page->addVersionedWidget(value, from, below, manual);
    value->setContentsMargins(valueMargins());
    // Rows that share a grid row put their values into the same cell. The grid allows this, and
    // the version gates decide which one is seen.
    grid->addWidget(value, row.gridRow, 1, alignment);
}

// Builds two columns of foldable sections from the tables above. Rows register their modes and
// gates as they are created, so the modes can be switched off only after both columns are
// complete.
SignalWindowTab* StatusPage::buildGeneralTab()
{
    auto* tab = new SignalWindowTab(nullptr);
    auto* layout = new QHBoxLayout;
    tab->setLayout(layout);

    // The braces deduce a single pointer type, which includes the array length. It compiles
    // because both columns have four sections; adding one to a single column breaks the build
    // until the other matches or the loop is changed.
    for (const auto* column : {&kLeftColumn, &kRightColumn}) {
        auto* box = new QVBoxLayout;
        for (const Section& s : *column) {
            auto* group = new QGroupBox(translated(s.title));
            auto* grid = new QGridLayout;
            grid->setColumnStretch(0, 1);
            // The fixed minimum gives the value columns of all sections in a box the same least
            // width, so short values do not make one section narrower than the next.
            grid->setColumnMinimumWidth(1, 200);
            grid->setVerticalSpacing(0);
            grid->setHorizontalSpacing(0);
            group->setLayout(grid);
            auto* fold = new WidgetFold(group);
            // Has to come before the rows are built, since a gated widget joins the group opened
            // last. Passing the fold ties the group to this section, where the Energy tab passes
            // null because it has no section to show or hide.
            if (s.opensVersionGroup)
                beginVersionGroup(fold, false);
            for (int i = 0; i < s.count; ++i)
                buildStatusRow(this, grid, s.rows[i], s.leftAligned);
            box->addWidget(fold);
        }
        // Takes up the spare height, so folding a section moves the ones below it up instead of
        // spreading them out.
        box->addStretch(1);
        layout->addLayout(box);
    }
    layout->addStretch(1);

    // The charger-specific output rows wait for parameter 0x1800 to ask for them.
    showModeWidgets(0, false);
    // Mode 1 covers the failure output and the older variant of the equalization output. The newer
    // variant has mode -1 and is not affected by this call.
    showModeWidgets(1, false);
    // Mode 7 belongs to the current limit output alone. The keys are shared across the whole page
    // and the Cells tab already uses 2 to 5, so a new optional row needs a number outside both
    // sets.
    showModeWidgets(7, false);
    return tab;
}

// The "Pin Mapping" tab: fourteen configurable pins, each a one-byte parameter whose low
// seven bits choose the pin function and whose bit 7 inverts the pin.

#include "config/catalogue/CatalogueTables.h"

namespace {

// Lays out two rows for each pin: one picks the pin's function from a list, the other inverts the
// pin. function and inversion build them, and the rows of a pair carry the same parameter id and
// split its byte by mask, so neither may touch the bits of the other. The lists are made with pf,
// which takes a function's number and finds its caption in kPf by position. The captions must
// therefore stay in numeric order without gaps, and a new function goes at the end.
constexpr const char* kPf[] = {
    QT_TRANSLATE_NOOP("ConfigPage", "PF0 No Function"),
    QT_TRANSLATE_NOOP("ConfigPage", "PF1 Speed Sensor Input"),
    QT_TRANSLATE_NOOP("ConfigPage", "PF2 Fast Charge Switch Input"),
    QT_TRANSLATE_NOOP("ConfigPage", "PF3 Charger Mains AC Sense Input"),
    QT_TRANSLATE_NOOP("ConfigPage", "PF4 Ignition Key Input"),
    QT_TRANSLATE_NOOP("ConfigPage", "PF5 Heater Enable Output"),
    QT_TRANSLATE_NOOP("ConfigPage", "PF6 LED"),
    QT_TRANSLATE_NOOP("ConfigPage", "PF7 Sound Buzzer Output"),
    QT_TRANSLATE_NOOP("ConfigPage", "PF8 Battery Low Indication Output"),
    QT_TRANSLATE_NOOP("ConfigPage", "PF9 Charging Indication Output"),
    QT_TRANSLATE_NOOP("ConfigPage", "PF10 Charger Enable Output"),
    QT_TRANSLATE_NOOP("ConfigPage", "PF11 State of Charge Output"),
    QT_TRANSLATE_NOOP("ConfigPage", "PF12 Battery Contactor Output"),
    QT_TRANSLATE_NOOP("ConfigPage", "PF13 Battery Fan Output"),
    QT_TRANSLATE_NOOP("ConfigPage", "PF14 Current Sensor Input"),
    QT_TRANSLATE_NOOP("ConfigPage", "PF15 Leakage Sensor Input"),
    QT_TRANSLATE_NOOP("ConfigPage", "PF16 Power Reduction Output"),
    QT_TRANSLATE_NOOP("ConfigPage", "PF17 Charging Interlock"),
    QT_TRANSLATE_NOOP("ConfigPage", "PF18 Analog Charger Control Output"),
    QT_TRANSLATE_NOOP("ConfigPage", "PF19 ZVU Boost Charge Output"),
    QT_TRANSLATE_NOOP("ConfigPage", "PF20 ZVU Slow Charge Output"),
    QT_TRANSLATE_NOOP("ConfigPage", "PF21 ZVU Buffer Mode Output"),
    QT_TRANSLATE_NOOP("ConfigPage", "PF22 BMS Failure Output"),
    QT_TRANSLATE_NOOP("ConfigPage", "PF23 Equalization Enable Output"),
    QT_TRANSLATE_NOOP("ConfigPage", "PF24 DC/DC Control Output"),
    QT_TRANSLATE_NOOP("ConfigPage", "PF25 Eltek SmartPack Recitfier Limit"),
    QT_TRANSLATE_NOOP("ConfigPage", "PF26 Contactor Pre-charge Output"),
    QT_TRANSLATE_NOOP("ConfigPage", "PF27 Toshiba SCiB Module ICGT Control Output"),
};

constexpr ParamItem pf(int n)
{
    // n is both the item's value and the index of its caption: pf(14) gives 14 with "PF14 Current
    // Sensor Input". The lists are constexpr, so a number outside 0 to 27 stops the build.
    return {n, kPf[n]};
}

// Each list starts with the pin's default function and ends with "PF0 No Function".
constexpr ParamItem kCurrentSensorInput[] = {pf(14), pf(2), pf(3), pf(4), pf(15), pf(0)};
// The input lists all offer 2, 3, 4, 15 and 0; the current sensor inputs add 14 and the speed
// input adds 1.
constexpr ParamItem kAcSense[] = {pf(3), pf(2), pf(4), pf(15), pf(0)};
constexpr ParamItem kIgnition[] = {pf(4), pf(2), pf(3), pf(15), pf(0)};
constexpr ParamItem kFastCharge[] = {pf(2), pf(3), pf(4), pf(15), pf(0)};
// The five lists from here to kChargeIndication hold the same 19 functions and differ in which
// comes first, so a new output function has to be added to each. kSocOut offers these plus 11 and
// 18.
constexpr ParamItem kCharger[] = {pf(10), pf(5),  pf(7),  pf(8),  pf(9),  pf(12), pf(13), pf(16), pf(17), pf(19),
                                  pf(20), pf(21), pf(22), pf(23), pf(24), pf(25), pf(26), pf(27), pf(0)};
constexpr ParamItem kHeater[] = {pf(5),  pf(7),  pf(8),  pf(9),  pf(10), pf(12), pf(13), pf(16), pf(17), pf(19),
                                 pf(20), pf(21), pf(22), pf(23), pf(24), pf(25), pf(26), pf(27), pf(0)};
constexpr ParamItem kBatteryLow[] = {pf(8),  pf(5),  pf(7),  pf(9),  pf(10), pf(12), pf(13), pf(16), pf(17), pf(19),
                                     pf(20), pf(21), pf(22), pf(23), pf(24), pf(25), pf(26), pf(27), pf(0)};
constexpr ParamItem kBuzzer[] = {pf(7),  pf(5),  pf(8),  pf(9),  pf(10), pf(12), pf(13), pf(16), pf(17), pf(19),
                                 pf(20), pf(21), pf(22), pf(23), pf(24), pf(25), pf(26), pf(27), pf(0)};
constexpr ParamItem kChargeIndication[] = {pf(9),  pf(5),  pf(7),  pf(8),  pf(10), pf(12), pf(13),
                                           pf(16), pf(17), pf(19), pf(20), pf(21), pf(22), pf(23),
                                           pf(24), pf(25), pf(26), pf(27), pf(0)};
constexpr ParamItem kSpeed[] = {pf(1), pf(2), pf(3), pf(4), pf(15), pf(0)};
constexpr ParamItem kSocOut[] = {pf(11), pf(5),  pf(7),  pf(8),  pf(9),  pf(10), pf(12), pf(13), pf(16), pf(17), pf(18),
                                 pf(19), pf(20), pf(21), pf(22), pf(23), pf(24), pf(25), pf(26), pf(27), pf(0)};

constexpr const char* kFunctionTip = QT_TRANSLATE_NOOP(
    "ConfigPage", "Sets the mapped function of the pin.<br>The default function is on top of the list.");
constexpr const char* kInvertTip = QT_TRANSLATE_NOOP("ConfigPage", "Inverts the operation of the pin.");

// Grid row r of the tab: label, function combo box, inversion check box.
template <int N>
constexpr ParamDef function(quint16 id, const char* name, int row, const char* label, const ParamItem (&items)[N],
                            int rule = 0)
{
    ParamDef d = comboRow(id, name, 0, 29).fw("2.0.0").unregistered().at(PinBox::Pins, row, 1).unitAt(-1).cap(label);
    // Keeps the inversion bit out of the function number: a byte of 0x8E gives 0x8E & 0x7F = 14,
    // which is PF14, while its bit 7 says the pin is inverted.
    d.mask = 0x7F;
    return d.withItems(items).rule(rule).tipAt(kFunctionTip);
}
constexpr ParamDef inversion(quint16 id, const char* name, int row, int rule = 0)
{
    // Mask 0x80 is the one bit that function leaves out. The check box stands in column 2, beside
    // the combo box in column 1, and needs no caption because the function row supplies the label.
    return flagRow(id, name, 0x80)
        .fw("2.0.0")
        .unregistered()
        .at(PinBox::Pins, row, 2)
        .capAt(-1)
        .unitAt(-1)
        .rule(rule)
        .tipAt(kInvertTip);
}

} // namespace

// Rows come in pairs, a function and then its inversion, which must agree in id and grid row. Ids
// run from 0x0800 to 0x080E but skip 0x0808: CHARGER on row 8 has 0x0807 and HEATER on row 9 has
// 0x0809. Rule numbers 1 to 8 go to the four INPUT pins, odd for the function and even for the
// inversion; the other pins keep the default 0.
const ParamDef kPinMappingRows[] = {
    function(0x0800, "INPUT 1", 1, QT_TRANSLATE_NOOP("ConfigPage", "INPUT 1:"), kCurrentSensorInput, 1),
    inversion(0x0800, "Input 1 inversion", 1, 2),
    function(0x0801, "INPUT 2", 2, QT_TRANSLATE_NOOP("ConfigPage", "INPUT 2:"), kCurrentSensorInput, 3),
    inversion(0x0801, "Input 2 Inversion", 2, 4),
    function(0x0802, "INPUT 3", 3, QT_TRANSLATE_NOOP("ConfigPage", "INPUT 3:"), kCurrentSensorInput, 5),
    inversion(0x0802, "Input 3 Inversion", 3, 6),
    function(0x0803, "INPUT 4", 4, QT_TRANSLATE_NOOP("ConfigPage", "INPUT 4:"), kCurrentSensorInput, 7),
    inversion(0x0803, "Input 4 Inversion", 4, 8),
    function(0x0804, "AC SENSE", 5, QT_TRANSLATE_NOOP("ConfigPage", "AC SENSE:"), kAcSense),
    inversion(0x0804, "AC SENSE Inversion", 5),
    function(0x0805, "IGNITION", 6, QT_TRANSLATE_NOOP("ConfigPage", "IGN. IN:"), kIgnition),
    inversion(0x0805, "IGNITION Inversion", 6),
    function(0x0806, "FAST CHG", 7, QT_TRANSLATE_NOOP("ConfigPage", "FAST CHG.:"), kFastCharge),
    inversion(0x0806, "FAST CHG Inversion", 7),
    function(0x0807, "CHARGER", 8, QT_TRANSLATE_NOOP("ConfigPage", "CHARGER:"), kCharger),
    inversion(0x0807, "CHARGER Inversion", 8),
    function(0x0809, "HEATER", 9, QT_TRANSLATE_NOOP("ConfigPage", "HEATER:"), kHeater),
    inversion(0x0809, "HEATER Inversion", 9),
    function(0x080A, "LOW VOLTAGE", 10, QT_TRANSLATE_NOOP("ConfigPage", "BAT. LOW:"), kBatteryLow),
    inversion(0x080A, "LOW VOLTAGE Inversion", 10),
    function(0x080B, "BUZZER", 11, QT_TRANSLATE_NOOP("ConfigPage", "BUZZER:"), kBuzzer),
    inversion(0x080B, "BUZZER Inversion", 11),
    function(0x080C, "CHG IND", 12, QT_TRANSLATE_NOOP("ConfigPage", "CHG. IND.:"), kChargeIndication),
    inversion(0x080C, "CHG IND Inversion", 12),
    function(0x080D, "SPEED", 13, QT_TRANSLATE_NOOP("ConfigPage", "SPEED IN:"), kSpeed),
    inversion(0x080D, "SPEED inversion", 13),
    function(0x080E, "SOC", 14, QT_TRANSLATE_NOOP("ConfigPage", "SOC OUT:"), kSocOut),
    inversion(0x080E, "SOC inversion", 14),
};
// Comes to 28, two rows for each of 14 pins. It has to follow the table, since sizeof needs the
// array's deduced length.
const int kPinMappingCount = int(sizeof(kPinMappingRows) / sizeof(kPinMappingRows[0]));

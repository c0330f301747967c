// The "General" tab: display periods, cell communication, CAN bus, distance, CAN group
// modules, master/slave identifiers and the CAN splitter's common bus.

#include "config/catalogue/CatalogueTables.h"

namespace {

// Describes one settings tab as a table of rows and hands it out through generalCatalogue as
// title, rows and row count. Each row starts from a helper that takes its id and name, then
// chained setters add such things as the firmware it applies from, its box and line, caption, unit
// and tip. The rows at the end have no place in a box, yet must stay in the table so that their
// values are still read and saved. The table is const, keeps no state between calls and points to
// constants that live as long as the program.
constexpr ParamItem kCanSpeeds[] = {
    {5, QT_TRANSLATE_NOOP("ConfigPage", "50 kbps")},  {4, QT_TRANSLATE_NOOP("ConfigPage", "125 kbps")},
    {3, QT_TRANSLATE_NOOP("ConfigPage", "250 kbps")}, {2, QT_TRANSLATE_NOOP("ConfigPage", "500 kbps")},
    {1, QT_TRANSLATE_NOOP("ConfigPage", "800 kbps")}, {0, QT_TRANSLATE_NOOP("ConfigPage", "1 Mbps")},
};

// Bit set shows "Serial" (button 0), bit clear "CAN" (button 1).
constexpr ParamItem kCellCommTypes[] = {{0, "Serial"}, {1, "CAN"}};

// Rich text in which each visible line is marked as not to be broken, so lines end where the
// explicit breaks are and not where the tip window would wrap them. The adjacent literals join
// into one string, and that whole string is the key of its translation, so changing a word or a
// space here loses the translation until it is updated too. It belongs to the speed row of the CAN
// bus box; the splitter's speed row shares the kCanSpeeds list but has a short tip of its own. The
// 250 kbps named as the default is value 3 in that list.
constexpr const char* kCanSpeedTip = QT_TRANSLATE_NOOP(
    "ConfigPage",
    "<FONT COLOR='#000000'><nobr>Configure the bit rate of CAN interface.</nobr><br></br><FONT "
    "COLOR='#ff0000'><nobr>NOTE: Requires BMS restart to take effect.</nobr><br></br><FONT "
    "COLOR='#ff0000'><b><nobr>NOTE!: "
    "Before changing the CAN speed, make sure</nobr><br></br><nobr>that all Vosk CAN devices are connected to CAN bus "
    "and</nobr><br></br><nobr>properly configured. The default CAN speed for Vosk CAN</nobr><br></br><nobr>devices "
    "is 250 kbps</b></nobr>");

// A master/slave CAN identifier that is read and saved but never shown.
constexpr ParamDef hiddenId(quint16 id, const char* name, const char* from)
{
    // The limit 536870911 is 2^29 - 1, or 0x1FFFFFFF, the largest extended CAN identifier, which
    // takes eight hex digits. No at() is chained, so the row gets no box or line. An identifier
    // takes four bytes and the ids in the table step by 4: MS2_GNR_PURPOSE_ID_5 is at 0x1EB2 + 4 *
    // 5 = 0x1EC6, and number 15 ends the run at 0x1EEE. The last argument is the firmware the row
    // applies from; MS2_SYSTEM_STATUS_ID3 has 2.1.0_Test6, the same as the two status identifiers
    // that are shown, while the purpose identifiers start at 2.1.0_Test9.
    return hexRow(id, name, TypeHex8, 0, 536870911).fw(from).unregistered();
}

const ParamDef kRows[] = {
    // Data Transmission to Display Period: not registered, always shown.
    editRow(0x0010, "Active State Display Period", TypeDecimal, 0.1, 25.5, 0, 0.1)
        .fw("2.0.0")
        .unregistered()
        .at(GeneralBox::Display, 0)
        .cap(QT_TRANSLATE_NOOP("ConfigPage", "In Active State:"))
        .u(QT_TRANSLATE_NOOP("ConfigPage", "s"))
        .tipAt(QT_TRANSLATE_NOOP("ConfigPage",
                                 "Display update period which defines the frequency of broadcasting <br>the "
                                 "parameters via RS232/USB interface and/or CAN bus.<br>Active state is when either "
                                 "charger is connected or<br>ignition key on IGN input PF5 is in switched on.")),
    editRow(0x0111, "Sleep State Display Period", TypeDecimal, 0.1, 5000, 0, 0.1)
        .fw("2.0.0")
        .unregistered()
        .at(GeneralBox::Display, 1)
        .cap(QT_TRANSLATE_NOOP("ConfigPage", "In Sleep State:"))
        .u(QT_TRANSLATE_NOOP("ConfigPage", "s"))
        .tipAt(QT_TRANSLATE_NOOP("ConfigPage",
                                 "Display update period which defines the frequency of broadcasting<br>the "
                                 "parameters via RS232/USB interface and/or CAN bus.<br>Sleep state is when charger "
                                 "is de-activated and<br>on IGN input is in switched off.")),
    flagRow(0x1600, "BF13_PERIODIC_SERIAL_BROADCAST", 0x1000)
        .fw("2.0.0")
        .unregistered()
        .at(GeneralBox::Display, 2)
        .cap(QT_TRANSLATE_NOOP("ConfigPage", "Broadcast on RS232/USB:"))
        .tipAt(
            QT_TRANSLATE_NOOP("ConfigPage", "Check to enable periodic BMS data broadcast over RS232/USB interface.")),

    // Cell Communication Parameters: the "Communication type:" box holds the radio box.
    flagRow(0x1600, "BF17_USE_SERIAL_CELLS_COMM", 0x10000, KindRadioBox)
        .fw("2.0.0")
        .sc()
        .sect(10)
        .at(GeneralBox::CommType, 0, 0)
        .capAt(-1)
        .withItems(kCellCommTypes)
        .fixed(FixedItems),

    // BMS CAN Bus Parameters; rows marked always are not registered.
    flagRow(0x1600, "ENABLE_CAN", 0x200)
        .fw("2.0.0")
        .at(GeneralBox::CanBus, 0)
        .cap(QT_TRANSLATE_NOOP("ConfigPage", "Enable CAN:"))
        .tipAt(QT_TRANSLATE_NOOP("ConfigPage",
                                 "Enables CAN interface for transmission and reception.<br>NOTE: Requires BMS "
                                 "restart to take effect.")),
    comboRow(0x0C02, "CAN speed", 0, 6)
        .fw("2.0.0")
        .unregistered()
        .at(GeneralBox::CanBus, 1)
        .cap(QT_TRANSLATE_NOOP("ConfigPage", "Speed:"))
        .withItems(kCanSpeeds)
        .w(WidthMinPx, 70)
        .tipAt(kCanSpeedTip, TipBottom),
    flagRow(0x1600, "BF11_PERIODIC_CAN_BROADCAST", 0x400)
        .fw("2.0.0")
        .unregistered()
        .at(GeneralBox::CanBus, 2)
        .cap(QT_TRANSLATE_NOOP("ConfigPage", "Periodic Data Broadcast:"))
        .tipAt(QT_TRANSLATE_NOOP("ConfigPage",
                                 "Enables periodic broadcast of BMS status data over CAN bus.<br>It uses the data "
                                 "transmission to display periods.")),
    flagRow(0x1600, "BF20_BROADCAST_INDIVIDUAL_CELLS", 0x80000)
        .fw("2.0.0")
        .unregistered()
        .at(GeneralBox::CanBus, 3)
        .cap(QT_TRANSLATE_NOOP("ConfigPage", "Broadcast Each Cell Value:")),
    flagRow(0x1604, "BF43_BROADCAST_TM4_NEURO_MESSAGES", 0x400)
        .fw("2.0.0")
        .gate("2.0.21.0_SpecialCase8")
        .at(GeneralBox::CanBus, 4)
        .cap(QT_TRANSLATE_NOOP("ConfigPage", "Broadcast TM4 NEURO Messages:")),
    flagRow(0x1600, "BF12_USE_EXTENDED_CAN_IDS", 0x800)
        .fw("2.0.0")
        .unregistered()
        .at(GeneralBox::CanBus, 5)
        .cap(QT_TRANSLATE_NOOP("ConfigPage", "Use Extended 29bit ID:"))
        .w(WidthMinPx, 70)
        .tipAt(QT_TRANSLATE_NOOP("ConfigPage", "Check to use extended 29 bit CAN id instead of basic 11 bits.")),
    flagRow(0x1600, "BF15_CAN_TRANSPARENT", 0x4000)
        .fw("2.0.0")
        .unregistered()
        .at(GeneralBox::CanBus, 6)
        .cap(QT_TRANSLATE_NOOP("ConfigPage", "Send to RS232/USB:"))
        .tipAt(QT_TRANSLATE_NOOP("ConfigPage",
                                 "Enables the transmission of received CAN messages to corresponding serial "
                                 "interface sentences \"CN1...\" (see manual for format).")),
    hexRow(0x0D00, "BMS CAN ID Base", TypeHex4, 0, 8191)
        .fw("2.0.0")
        .unregistered()
        .at(GeneralBox::CanBus, 7)
        .cap(QT_TRANSLATE_NOOP("ConfigPage", "CAN ID Base:"))
        .w(WidthMinPx, 70)
        .tipAt(QT_TRANSLATE_NOOP("ConfigPage",
                                 "CAN ID Base address in HEX.<br>For extended 29 bit ID it represents upper 13 bits "
                                 "of ID.<br>For basic 11 bit ID it this a base address number")),

    // Distance Parameters: the two-byte and the four-byte pulse counts share one place.
    editRow(0x0501, "Pulses per distance unit", TypeDecimal, 1, 65535, 0, 1)
        .fw("2.0.0", "2.0.21.0")
        .at(GeneralBox::Distance, 0)
        .cap(QT_TRANSLATE_NOOP("ConfigPage", "Pulses per Distance Unit:"))
        .u(QT_TRANSLATE_NOOP("ConfigPage", " "))
        .tipAt(
            QT_TRANSLATE_NOOP("ConfigPage", "Sets the pulses per distance unit for distance and speed calculations.")),
    editRow(0x0607, "Pulses per distance unit", TypeDecimal, 1, 4294967295.0, 0, 1)
        .fw("2.0.21.0")
        .at(GeneralBox::Distance, 0)
        .cap(QT_TRANSLATE_NOOP("ConfigPage", "Pulses per Distance Unit:"))
        .u(QT_TRANSLATE_NOOP("ConfigPage", " "))
        .tipAt(
            QT_TRANSLATE_NOOP("ConfigPage", "Sets the pulses per distance unit for distance and speed calculations.")),
    editRow(0x0503, "Distance unit name", TypeTwoChars, 0, 65535, 0, 1)
        .fw("2.0.0")
        .at(GeneralBox::Distance, 1)
        .cap(QT_TRANSLATE_NOOP("ConfigPage", "Distance Unit Name:"))
        .u(QT_TRANSLATE_NOOP("ConfigPage", " "))
        .tipAt(QT_TRANSLATE_NOOP("ConfigPage",
                                 "Sets the name of distance units for information purposes.<br>It does not affect "
                                 "any calculations.")),
    editRow(0x0400, "Distance safety margin", TypeNumber, 0, 100, 0, 1)
        .fw("2.0.0")
        .at(GeneralBox::Distance, 2)
        .cap(QT_TRANSLATE_NOOP("ConfigPage", "Estimate Safety Margin:"))
        .u(QT_TRANSLATE_NOOP("ConfigPage", "%"))
        .tipAt(QT_TRANSLATE_NOOP("ConfigPage",
                                 "Sets the left distance estimate safety margin in % of total range of fully "
                                 "charged pack.<br>This value is subtracted from estimated left "
                                 "distance.<br>Recommended value is 5-15%.")),

    // CAN Group Module Parameters.
    hexRow(0x0D03, "CC_CAN_PERIPHERALS_BASE_ADDRESS", TypeHex4, 0, 8191)
        .fw("2.0.0")
        .sc()
        .sect(10)
        .at(GeneralBox::CanGroupModule, 0)
        .cap(QT_TRANSLATE_NOOP("ConfigPage", "Device CAN ID Base:"))
        .tipAt(QT_TRANSLATE_NOOP("ConfigPage",
                                 "CAN Identifier base, allocated for communication with Vosk BMS <br>internal "
                                 "peripherals. For extended 29 bit ID it represents upper <br>13 bits of ID. For "
                                 "basic 11 bit ID it this a base address number.")),

    // Master/Slave Parameters.
    flagRow(0x1600, "BF24_ENABLE_MASTER_SLAVE", 0x800000)
        .fw("2.1.0_Test1")
        .at(GeneralBox::MasterSlave, 0)
        .cap(QT_TRANSLATE_NOOP("ConfigPage", "Enable Master/Slave:"))
        .tipAt(QT_TRANSLATE_NOOP("ConfigPage", "Enable Master/Slave configuration functionality.")),
    hexRow(0x1E00, "MS2_BROADCAST_ID", TypeHex8, 0, 536870911)
        .fw("2.1.0_Test1")
        .at(GeneralBox::MasterSlave, 1)
        .cap(QT_TRANSLATE_NOOP("ConfigPage", "KeepAlive ID:"))
        .tipAt(QT_TRANSLATE_NOOP("ConfigPage",
                                 "KeepAlive ID address in HEX.<br>For extended 29 bit ID it represents upper 13 "
                                 "bits of ID.<br>For basic 11 bit ID it this a base address number")),
    hexRow(0x1EA6, "MS2_SYSTEM_STATUS_ID1", TypeHex8, 0, 536870911)
        .fw("2.1.0_Test6")
        .at(GeneralBox::MasterSlave, 2)
        .cap(QT_TRANSLATE_NOOP("ConfigPage", "System Status ID 1:"))
        .tipAt(QT_TRANSLATE_NOOP("ConfigPage",
                                 "System Status ID 1 address in HEX.<br>For extended 29 bit ID it represents upper "
                                 "13 bits of ID.<br>For basic 11 bit ID it this a base address number")),
    hexRow(0x1EAA, "MS2_SYSTEM_STATUS_ID2", TypeHex8, 0, 536870911)
        .fw("2.1.0_Test6")
        .at(GeneralBox::MasterSlave, 3)
        .cap(QT_TRANSLATE_NOOP("ConfigPage", "System Status ID 2:"))
        .tipAt(QT_TRANSLATE_NOOP("ConfigPage",
                                 "System Status ID 2 address in HEX.<br>For extended 29 bit ID it represents upper "
                                 "13 bits of ID.<br>For basic 11 bit ID it this a base address number")),
    flagRow(0x1600, "BF25_MS2_USE_EXT_IDS_FOR_KEEPALIVE", 0x1000000)
        .fw("2.1.0_Test1")
        .at(GeneralBox::MasterSlave, 4)
        .cap(QT_TRANSLATE_NOOP("ConfigPage", "Use Extended 29bit ID:"))
        .tipAt(QT_TRANSLATE_NOOP("ConfigPage",
                                 "Check to use extended 29 bit CAN id instead of basic 11 bits.<br>If Master/Slave "
                                 "functionality is enabled, this parameter is also<br>used for CAN messages in "
                                 "battery parameters CAN protocol")),

    // CAN Splitter Parameters: defined from 2.1.0_Test1, shown from 2.1.0_RC1.
    comboRow(0x1C04, "MS2_COMMON_BUS_SPEED", 0, 6)
        .fw("2.1.0_Test1")
        .gate("2.1.0_RC1")
        .at(GeneralBox::Splitter, 0)
        .cap(QT_TRANSLATE_NOOP("ConfigPage", "Common Bus Speed:"))
        .withItems(kCanSpeeds)
        .w(WidthMinPx, 80)
        .tipAt(QT_TRANSLATE_NOOP("ConfigPage", "Configure the bit rate of CAN Splitter common bus interface.")),

    // Master/slave identifiers and flags that are read and saved but never shown.
    hiddenId(0x1EB2, "MS2_GNR_PURPOSE_ID_0", "2.1.0_Test9"),
    hiddenId(0x1EB6, "MS2_GNR_PURPOSE_ID_1", "2.1.0_Test9"),
    hiddenId(0x1EBA, "MS2_GNR_PURPOSE_ID_2", "2.1.0_Test9"),
    hiddenId(0x1EBE, "MS2_GNR_PURPOSE_ID_3", "2.1.0_Test9"),
    hiddenId(0x1EC2, "MS2_GNR_PURPOSE_ID_4", "2.1.0_Test9"),
    hiddenId(0x1EC6, "MS2_GNR_PURPOSE_ID_5", "2.1.0_Test9"),
    hiddenId(0x1ECA, "MS2_GNR_PURPOSE_ID_6", "2.1.0_Test9"),
    hiddenId(0x1ECE, "MS2_GNR_PURPOSE_ID_7", "2.1.0_Test9"),
    hiddenId(0x1ED2, "MS2_GNR_PURPOSE_ID_8", "2.1.0_Test9"),
    hiddenId(0x1ED6, "MS2_GNR_PURPOSE_ID_9", "2.1.0_Test9"),
    hiddenId(0x1EDA, "MS2_GNR_PURPOSE_ID_10", "2.1.0_Test9"),
    hiddenId(0x1EDE, "MS2_GNR_PURPOSE_ID_11", "2.1.0_Test9"),
    hiddenId(0x1EE2, "MS2_GNR_PURPOSE_ID_12", "2.1.0_Test9"),
    hiddenId(0x1EE6, "MS2_GNR_PURPOSE_ID_13", "2.1.0_Test9"),
    hiddenId(0x1EEA, "MS2_GNR_PURPOSE_ID_14", "2.1.0_Test9"),
    hiddenId(0x1EEE, "MS2_GNR_PURPOSE_ID_15", "2.1.0_Test9"),
    hiddenId(0x1EAE, "MS2_SYSTEM_STATUS_ID3", "2.1.0_Test6"),
    // A two-byte parameter: its maximum is the largest value of its width, so nothing
    // larger can reach the wire. It still shows eight hex digits.
    hexRow(0x1DF2, "MS2_GNR_PURPOSE_ID_ACTV_FLG", TypeHex8, 0, 65535).fw("2.1.0_Test9").unregistered(),
};

} // namespace

// The array has static storage, so the result can be kept for the life of the program, and
// repeated calls describe the same rows. A plain array is enough because its rows are written out
// one by one, whereas the module and master/slave lists are partly generated in loops and so come
// as vectors. The title is a bare literal without a translation mark, so lupdate does not collect
// it from here.
ParamCatalogueTab generalCatalogue()
{
    // The count is the size of the whole table over the size of one row, 41 as it stands, so a row
    // added to kRows is counted without an edit here. This holds while kRows is a true array in
    // this scope; with a pointer, sizeof would measure the pointer and the count would be wrong.
    // The figure covers the hidden rows and both pulse counts, so it is larger than the number of
    // lines on the tab. sizeof yields an unsigned size_t, hence the conversion to int.
    return {"General", kRows, int(sizeof(kRows) / sizeof(kRows[0]))};
}

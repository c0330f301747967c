#pragma once

#include <QString>
#include <cstdint>

// The kinds of CAN devices behind the control unit, by their 16-bit type code, with the two
// sets of texts the program shows for them. Texts are shown as they stand (not translated).
namespace CanDeviceTypes {

enum Code : uint16_t {
    GroupModuleGen1 = 1,
    CurrentSensor = 2,
    HeaterController = 4,
    BatteryBoxController = 5,
    DraxoController = 7,
    Splitter = 8,
    GroupModuleGen2 = 9,
    GroupModuleLedGen1 = 10,
    SplitterGen2 = 13,
};

// Cell group modules (codes 1, 9 and 10): the only devices placed in the string tables.
bool isCellGroupModule(uint16_t code);

// The device list text; cell group modules carry moduleNumber in place of "%u" (numbered
// from 0 in list order, counting only cell group modules). Unknown codes: "Unknown Device".
QString listText(uint16_t code, unsigned moduleNumber = 0);

// The kind of device in words, without a module number: "CAN Group Module Gen2",
// "Current Sensor"; unknown codes: "Unknown Device".
QString kindText(uint16_t code);

// The target text of a CAN device firmware file. Unknown codes, and code 13: "Unknown device".
QString firmwareTargetText(uint16_t code);

// A device's firmware version as "%u.%u" (value / 10, value % 10): 23 shows "2.3".
QString versionText(uint32_t version);

// The version as the device list shows it: "Bootloader Mode" for a device in its bootloader.
QString listVersionText(uint32_t version);

} // namespace CanDeviceTypes

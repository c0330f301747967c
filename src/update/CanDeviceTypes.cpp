/*
 * Turns device type codes and version numbers into display texts. The type texts come from one
 * constant table searched by code, and each public function supplies its own fallback when the
 * search finds nothing. The shorter kind text is cut from the list text, so the two cannot drift
 * apart.
 */
#include "update/CanDeviceTypes.h"

#include "link/CanFrameCodec.h"

namespace CanDeviceTypes {

namespace {

struct TypeTexts
{
    uint16_t code;
    const char* list;   // "%u" stands for the module number
    const char* target; // nullptr: the file target text is "Unknown device"
};

// A list text with "%u" needs its code in isCellGroupModule too, or the placeholder is shown as it
// stands.
const TypeTexts kTypes[] = {
    {GroupModuleGen1, "CAN Group Module Gen1 #%u", "CAN Group Module Gen1"},
    {CurrentSensor, "Current Sensor", "CAN Current Sensor"},
    {HeaterController, "Pellwick Heater Controller", "Pellwick Heater Controller"},
    {BatteryBoxController, "Pellwick Battery Box Controller", "Pellwick Battery Box Controller"},
    {DraxoController, "Draxo Controller", "Draxo Controller"},
    {Splitter, "CAN Splitter", "CAN Splitter"},
    {GroupModuleGen2, "CAN Group Module Gen2 #%u", "CAN Group Module Gen2"},
    {GroupModuleLedGen1, "CAN Group Module LED Gen1 #%u", "CAN Group Module LED Gen1"},
    {SplitterGen2, "CAN Splitter Gen2", nullptr},
};

const TypeTexts* find(uint16_t code)
{
    for (const TypeTexts& t : kTypes) {
        if (t.code == code)
            return &t;
    }
    return nullptr;
}

} // namespace

bool isCellGroupModule(uint16_t code)
{
    return code == GroupModuleGen1 || code == GroupModuleGen2 || code == GroupModuleLedGen1;
}

QString listText(uint16_t code, unsigned moduleNumber)
{
    const TypeTexts* t = find(code);
    if (!t)
        return QStringLiteral("Unknown Device");
    QString text = QString::fromLatin1(t->list);
    // Plain text replacement, not printf formatting: code 9 with number 3 ends in "#3".
    if (isCellGroupModule(code))
        text.replace(QLatin1String("%u"), QString::number(moduleNumber));
    return text;
}

QString kindText(uint16_t code)
{
    // Keeps what precedes " #", so the default module number never shows; a text without " #"
    // stays whole.
    return listText(code).section(QLatin1String(" #"), 0, 0);
}

QString firmwareTargetText(uint16_t code)
{
    const TypeTexts* t = find(code);
    // A missing entry and an entry without target text give the same result.
    return t && t->target ? QString::fromLatin1(t->target) : QStringLiteral("Unknown device");
}

QString versionText(uint32_t version)
{
    // Only the last digit follows the point: 105 gives "10.5".
    return QString::asprintf("%u.%u", version / 10, version % 10);
}

QString listVersionText(uint32_t version)
{
    return version == CanFrameCodec::kBootloaderVersion ? QStringLiteral("Bootloader Mode") : versionText(version);
}

} // namespace CanDeviceTypes

/*
 * Holds help texts as constants, so that rows in different tables can point at one string.
 * QT_TRANSLATE_NOOP leaves a literal as it is and only marks it for Qt's translation tools under
 * the context "ConfigPage"; the translated text has to be looked up at run time with that same
 * context. The whole joined literal is the lookup key, so even a changed space or <br> separates a
 * text from its existing translations.
 */
#pragma once

// Help texts that the Battery Pack groups and the individual cell grid share.

#include <QtGlobal>

namespace batterypack {

constexpr const char* kFanTip = QT_TRANSLATE_NOOP(
    "ConfigPage",
    "Sets the temperature threshold above which BMS enables<br>fan output (if PF13 function enabled and assigned), "
    "regardless of battery climate control.");
// The -100 that turns pre-heating off is also the lower limit of the "Minimum charging
// temperature" row (-100 to 20). Raising that limit would put the documented off value out of
// range.
constexpr const char* kMinChargingTemperatureTip = QT_TRANSLATE_NOOP(
    "ConfigPage",
    "Sets the minimum allowed charging temperature in degrees of Celcius of cell modules.  If the minimum cell "
    "temperature<br>is below this value and charger is connected then BMS starts with pre-heating stage which "
    "enables heater output pin<br>Pin Function 5 (PF5) (if enabled) that is controlling external heater which should "
    "be heating up the cells until they<br>reach this minimum temperature. As most of Lithium chemistry cells are "
    "sensitive to charging in low temperatures,<br>charging should be done in above-zero temperatures. To be on the "
    "safe side, set a value of, say, 2°C, to give it a little<br>margin of error. VOSK BMS will turn on the battery "
    "heater (if one exists and controlled via PF5) and wait until cell<br>temperatures reaches the value set, before "
    "charging the pack. To disable pre-heating and charge delay, enter a value of -100°C.");
constexpr const char* kClimateControlTip = QT_TRANSLATE_NOOP(
    "ConfigPage",
    "Enable or disable battery climate control. If enabled, PF5 and PF13 pins will be<br> used to enable either "
    "heater or fan, depending on the average temperature of the cells.");
constexpr const char* kClimateNormalTip =
    QT_TRANSLATE_NOOP("ConfigPage", "Battery climate control temperature when not charging.");
constexpr const char* kClimateChargingTip =
    QT_TRANSLATE_NOOP("ConfigPage", "Battery climate control temperature when charging.");
// The row that shows this takes 0 to 100 percent. With 20 entered, for example, climate control
// stops once SOC is below 20.
constexpr const char* kClimateMinSocTip = QT_TRANSLATE_NOOP(
    "ConfigPage",
    "Minimum value of SOC, below which battery climate is no longer controlled to prevent deep discharge.");
constexpr const char* kBrenqLowerTip =
    QT_TRANSLATE_NOOP("ConfigPage", "Lower temperature limit of the Brenq climate control algorithm.");
constexpr const char* kBrenqUpperTip =
    QT_TRANSLATE_NOOP("ConfigPage", "Upper temperature limit of the Brenq climate control algorithm.");
// By this text the entry is added to the charger current: 5 means 5 A more from the charger to
// cover the heater.
constexpr const char* kBrenqHeaterTip = QT_TRANSLATE_NOOP(
    "ConfigPage",
    "Sets the current value drawn by heater, which is compensated as Brenq<br>climate control algorithm increases "
    "the amount of charger current by this<br>value.");
constexpr const char* kExternalContactorTip = QT_TRANSLATE_NOOP(
    "ConfigPage",
    "If enabled, battery contactor can be disconnected over CAN message (see Vosk BMS CAN documentation)");
constexpr const char* kAcPresenceTip = QT_TRANSLATE_NOOP(
    "ConfigPage",
    "Enable or disable AC presence cutoff. If enabled, battery contactor (PF12 pin) will be<br>disconnected when "
    "charger is connected.");
// Two conditions have to hold together here: a connected charger and lost cell communication.
constexpr const char* kCellCommRestoreTipOld = QT_TRANSLATE_NOOP(
    "ConfigPage",
    "If this function is enabled, when charger of any type is connected<br>and there is no cell communication due "
    "to deep cell discharge,<br>charging will be enabled to try to restore cell communication.<br>If CAN charger (or "
    "any other type of fully controlled charger) <br>is used, the current is set to Pre-charge Current.");

} // namespace batterypack

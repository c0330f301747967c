<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>BluetoothModule</name>
    <message>
        <source>Scan for Vosk BMS devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BMS S/N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bluetooth module</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A firmware update is running.
Bluetooth can be turned on once it has finished.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not connect to the Bluetooth module.
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check if Bluetooth Dongle is connected to USB port
and/or its drivers are properly installed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update</source>
        <translation type="unfinished">Aggiornamento</translation>
    </message>
    <message>
        <source>Device name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show PIN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PIN code:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device security</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device is currently locked.
All configurations are disabled.
Unlocking procedure can be found in the reference manual.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voks BMS Bluetooth module will be set with the provided PIN code.
Press &apos;Ok&apos; to proceed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PIN must be %1 digits long.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bluetooth module passkey</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PIN must be %1 digits long</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConfigPage</name>
    <message>
        <source>Sets the temperature threshold above which BMS enables&lt;br&gt;fan output (if PF13 function enabled and assigned), regardless of battery climate control.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets the minimum allowed charging temperature in degrees of Celcius of cell modules.  If the minimum cell temperature&lt;br&gt;is below this value and charger is connected then BMS starts with pre-heating stage which enables heater output pin&lt;br&gt;Pin Function 5 (PF5) (if enabled) that is controlling external heater which should be heating up the cells until they&lt;br&gt;reach this minimum temperature. As most of Lithium chemistry cells are sensitive to charging in low temperatures,&lt;br&gt;charging should be done in above-zero temperatures. To be on the safe side, set a value of, say, 2°C, to give it a little&lt;br&gt;margin of error. VOSK BMS will turn on the battery heater (if one exists and controlled via PF5) and wait until cell&lt;br&gt;temperatures reaches the value set, before charging the pack. To disable pre-heating and charge delay, enter a value of -100°C.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable or disable battery climate control. If enabled, PF5 and PF13 pins will be&lt;br&gt; used to enable either heater or fan, depending on the average temperature of the cells.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Battery climate control temperature when not charging.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Battery climate control temperature when charging.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum value of SOC, below which battery climate is no longer controlled to prevent deep discharge.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower temperature limit of the Brenq climate control algorithm.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upper temperature limit of the Brenq climate control algorithm.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets the current value drawn by heater, which is compensated as Brenq&lt;br&gt;climate control algorithm increases the amount of charger current by this&lt;br&gt;value.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If enabled, battery contactor can be disconnected over CAN message (see Vosk BMS CAN documentation)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable or disable AC presence cutoff. If enabled, battery contactor (PF12 pin) will be&lt;br&gt;disconnected when charger is connected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If this function is enabled, when charger of any type is connected&lt;br&gt;and there is no cell communication due to deep cell discharge,&lt;br&gt;charging will be enabled to try to restore cell communication.&lt;br&gt;If CAN charger (or any other type of fully controlled charger) &lt;br&gt;is used, the current is set to Pre-charge Current.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;PF24 DC/DC Control Output&quot; pin is deactivated if minimum cell voltage falls below one of the thresholds,&lt;br&gt;and is activated again if the minimum cell voltage rises more than 0.10V above this threshold, but not&lt;br&gt;sooner than 10 seconds before it was deactivated. &quot;Active State Threshold&quot; is used when the Ignition input&lt;br&gt;is in logic high state or when charger is connected, otherwise &quot;Passive State Threshold&quot; is used. This&lt;br&gt;functionality is intended for controlling a DC/DC converter that powers the BMS from the same battery pack&lt;br&gt;that it monitors when an external power supply is not available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Overall Cells:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total number of cells in the battery pack (if the battery pack consists of several cell strings&lt;br&gt;connected in parallel using Vosk CAN Cell Group Modules, this parameter needs to be equal to the&lt;br&gt;sum of number of cells in each string). This setting allows BMS to verify if the detected number&lt;br&gt;of cells is correct.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Cells Strings:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of parallel cell strings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum Balancing Current:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets the maximum balancing current of cell modules. If cell modules are heating too much during balancing cycle, this&lt;br&gt;parameter should be reduced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capacity:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ah</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Battery pack capacity in Ah. If the battery pack consists of several parallel strings of cells (using Vosk CAN Cell&lt;br&gt;Group Modules), capacity of a single string should be multiplied by the number of strings to obtain value of this&lt;br&gt;parameter.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fan On Temperature:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum Charging Temperature:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal Temperature:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charging Temperature:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum SOC:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max duration
when not charging:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If the charger is not connected, the climate will be no longer be controlled after this period of time.&lt;br&gt;This functionality can be disabled by setting this parameter to 0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower Temperature:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upper Temperature:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heater Compensation Current:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>External Contactor Deactivation:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset External Contactor &lt;br&gt;Deactivation On Protection:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If enabled, external contactor dectivation will be reset if a protection event occurs, meaning&lt;br&gt;that contactor will not be automatically closed after the protection clears, but instead the&lt;br&gt;Control Unit will wait for an external activation CAN message again. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Contactor Pre-charge:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If enabled, everytime before closing the load contactor (enabling the&quot;BF12 Battery Contactor Output&quot; pin)&lt;br&gt;&quot;PF?? Contactor Pre-charge Output&quot; is enabled for a period of time specified as &quot;Contactor Pre-charge&lt;br&gt;Duration&quot; parameter. This function is usefull when the load had high input capacity. Please note that&lt;br&gt;&quot;Contactor Pre-charge Duration&quot; does not overlap with protection deactivation delay, which means that&lt;br&gt;contactor pre-charge duration counting is started after protection deactivation delay has passed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contactor Pre-charge Duration:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active State Threshold:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passive State Threshold:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Under-Voltage Cutoff:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cutoff the battery contactor in case of under-voltage by using pin PF12 (if assigned).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum Allowed Voltage:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum allowed voltage at which, if enabled, contactor is disconnected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Battery Climate Control:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AC Presence Cutoff:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Over-Voltage Cutoff:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cutoff the battery contactor in case of over-voltage&lt;br&gt;by using pin PF12 (if assigned).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum Allowed Voltage:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum allowed voltage at which, if enabled, contactor is disconnected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Climate Control Normal Temperature:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brenq Climate Control Lower Temperature:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low Voltage Warning:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets the low voltage threshold reaching which causes Low Voltage indicator warning.&lt;br&gt;Blinking low voltage shows that some cell has reached this low voltage threshold.&lt;br&gt;When Low Voltage is constantly on then cells average voltage decreased beyond this setting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low Voltage Reduction:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activates power reduction output pin PF16 (if assigned) when minimum cell voltage drops below low voltage threshold.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Climate Control Charging Temperature:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brenq Climate Control Upper Temperature:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning Temperature:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets the temperature threshold above which BMS indicates warning and&lt;br&gt;activates power reduction (if BF9 function is enabled and pin PF16 is assigned).&lt;br&gt;During charging balancing current is gradually reduced if it starts exceeding this&lt;br&gt;temperature threshold.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High Temp. Reduction:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activates power reduction output pin PF16 (if assigned) when maximum cell temperature exceeds warning level.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Climate Control Minimum SOC:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brenq Climate Control
Heater Compensation Current:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max Critical Temp.:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets the maximum allowed temperature in degrees of Celcius of cell modules.&lt;br&gt;If this temperature is reached on some cell module then BMS switches of the&lt;br&gt;charging and indicates an error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Over-Heat Cutoff:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cutoff the battery contactor in case of maximum cell temperature exceeding critical value of cells by using pin PF12 (if assigned).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cell Comm Restore:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Warning:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets the warning discharge current above which BMS enables buzzer warning and power reduction function pin (if enabled).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High Current Reduction:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activates power reduction output pin PF16 (if assigned) when discharge current exceeds warning level.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Critical Discharge Current:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets the critical discharge current above which BMS engages protection function by disconnecting the contactor relay.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discharge Over-Current Cutoff:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cutoff the battery contactor in case of discharge over-current by using pin PF12 (if assigned).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graceful Contactor Disconnection:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If this function is enabled, and undervolatge protection event occurs,&lt;br&gt;contactor will not be disconnected instantly if current is measured to be&lt;br&gt;more than 5 A, but delayed for some time or until current it less than orequal to 5 A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Critical Charge Current:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets the critical charge current above which BMS engages protection function by disconnecting the contactor relay.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charge Over-Current Cutoff:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cutoff the battery contactor in case of charge over-current by using pin PF12 (if assigned).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Cells Communication Cutoff:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enables the cutoff of contactor in event of loss of cells communication for over 10 seconds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Generation 2 Cell Communication:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use the generation 2 protocol to talk to the cell modules.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non-CAN charger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elcon charger with CAN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eltek Valere EV Charger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analog Signal controlled charger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZVU</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Margen Inverter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EDN charger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eltek SmartPack Charger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eltek Flatpack2 Recifier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zivan RE Charger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sunny Island Inverter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zivan Q9 Charger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Powerfinn Charger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>G-Power EV33 Charger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current value, at which charging is considered finished, as percentage from&lt;br&gt;nominal battery capacity (parameter &quot;Capacity&quot; in Battery Pack tab).&lt;br&gt;If Analog Signal Controlled Charger is used this is a percentage from maximum charging current.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current value, at which charging is considered finished, as percentage from&lt;br&gt;nominal battery capacity (parameter &quot;Capacity&quot; in Battery Pack tab).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current value, at which charging is considered finished, as a percent of nominal charging current, &lt;br&gt;which can be chosen to be either Fast Charging Current or Slow Charging Current. This &lt;br&gt;parameter applies only when using a controlled charger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low current value for pre-charging (used when cell voltage is very low), as percentage from&lt;br&gt;nominal battery capacity (parameter &quot;Capacity&quot; in Battery Pack tab).&lt;br&gt;If Analog Signal Controlled Charger is used this is a percentage from maximum charging current.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low current value for pre-charging (used when cell voltage is very low), as percentage from&lt;br&gt;nominal battery capacity (parameter &quot;Capacity&quot; in Battery Pack tab).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low current value for pre-charging (used when cell voltage is very low), as a percent of nominal charging current, &lt;br&gt;which can be chosen to be either Fast Charging Current or Slow Charging Current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voltage value, at which charging is restarted if charger is connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets the number of chargers if multiple chargers are controlled by BMS.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charge Finished Current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pre-charge Current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum Allowed Voltage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum Allowed Voltage at which, if enabled, contactor will be disconnected&lt;br&gt;This value must be at least 0.1V higher, than Fully Charged Voltage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fully Charged Voltage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voltage to which charging proceeds. When this voltage is reached charging goes into constant voltage phase&lt;br&gt;This value must be at least 0.1V higher than Early Balancng Threshold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allowed Disbalance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allowed voltage difference between cells when charging is finished.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Early Balancing Threshold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voltage at which early balancing starts to reduce the balancing stage duration&lt;br&gt;This value must be at least 0.1V higher than Empty voltage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balancing Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The range above minimum cell voltage in whitch the balancing is performed with non-CAN chargers. &lt;br&gt;Recommended setting is 0.03. Setting a higher value will result in more frequent charger ON/OFF switching and vice-versa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charge Restart Voltage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pre-charge Threshold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voltage threshold below which a cell is considered deeply discharged&lt;br&gt;Below this threshold battery will be charged with pre-charge current, if CAN charger is used </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empty Voltage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voltage at which cell is considered empty&lt;br&gt;This value must be at least 0.1V higher than Minimal Allowed Voltage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimal Allowed Voltage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimal allowed voltage at which, if enabled, contactor will be disconnected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast Charging Current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current value during constant current charging phase, using a controlled charger, for fast charging.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slow Charging Current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current value during constant current charging phase, using a controlled charger, for slow charging.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charger Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure the type of charger used with BMS.&lt;br&gt;It allows to select either non-CAN type charger or some model of charger with CAN interface.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Chargers:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charger CAN Base ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets the Base ID for communication with chargers that have configurable CAN ID&lt;br&gt;(such as Eltek Valere EV Charger).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min PWM Output:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum PWM output voltage, when charging intesnity is 0%.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max PWM Output:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum PWM output voltage, when charging intesnity is 100%.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable String Voltage Equalization:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If enabled, string voltage will be equalized with the rest of the strings&lt;br&gt;before closing string contactor. Equalization is performed by connecting&lt;br&gt;the string with equalization resistor in series using the Equalization&lt;br&gt;Enable Output pin. Do not use this feature if equalization circuitry between&lt;br&gt;string does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Equalization Voltage:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum voltage difference between string and the rest of the battery,&lt;br&gt;above which equalization is performed if enabled, before closing the&lt;br&gt;contactor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Combine BMS Failure Signals:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If enabled, logical AND is used to combine BMS Failure signals from each string controller,&lt;br&gt;when sending BMS Failure status over CAN, which means that the sent status will be logical 1&lt;br&gt;only when there are active protection events in all strings. If not enabled, logical OR will&lt;br&gt;be used, meaning that the sent status will be logical 1 if there is a protection event in any&lt;br&gt;of the strings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max Pre-charge Stage Duration:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum allowed duration of pre-charging stage exceeding which&lt;br&gt;triggers charging error and stops the charging process.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max Main Charge Stage Duration:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum allowed duration of main charging stage exceeding which&lt;br&gt;triggers charging error and stops the charging process.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max Balancing Stage Duration:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum allowed duration of balancing stage exceeding which&lt;br&gt;triggers charging error and stops the charging process.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Act. delay:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deact. delay:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set number of BMS used in configuration.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bypass contactor:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check if bypass contactor is used.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Equalization Cancellation Current:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current value, that when reached on any string that is already connected&lt;br&gt;while others are equalizing, will cancel the equalization process to avoid&lt;br&gt;even deeper string voltage imbalance. This functionality can be turned off&lt;br&gt;by setting this parameter to 0.0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Equalization Max Duration:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum string voltage equalization duration. Contactor is closed regardless of the voltage difference between strings&lt;br&gt;if this duration is exceeded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max Current Deviation:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The difference between maximum and minimum currents in parallel strings,&lt;br&gt;that sets the current deviation flag, if the difference persists longer&lt;br&gt;longer than Max Current Deviation Time. The current deviation flag status&lt;br&gt;is sent out to the external application in system status messages over CAN,&lt;br&gt;but has no direct effect on the system</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max Current Deviation Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The duration of time, required for the difference between maximum and minimum&lt;br&gt;currents in parallel strings to be higher than Max Current Deviation, to set&lt;br&gt;the current deviation flag.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Master/Slave Configuration Error Cutoff:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If enabled, a protection will become active in case&lt;br&gt;Master/Slave topology is incorrectly specified, not all&lt;br&gt;devices specified in the Master/Slave configuration are&lt;br&gt;detected (applies to series topology without bypass contactor), or&lt;br&gt;an unspecified device is detected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Master/Slave Configuration Mismatch Reduction:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If enabled, power reduction output pin PF16 (if assigned&lt;br&gt;will be activated in case not all devices specified in the&lt;br&gt;Master/Slave configuration are detected (applies to parallel&lt;br&gt;topology or series topology with bypass contactor)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Master/Slave Common Bus Failure Cutoff:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If enabled, a protection will become active in case&lt;br&gt;a fault is detected on the common CAN bus (one or more&lt;br&gt;CAN splitters are not transpitting/responding). Applies&lt;br&gt;to parallel topology and series topology with bypass&lt;br&gt;contactors only if the number of remaining active devices&lt;br&gt;is less than half of the number of specified devices, or if&lt;br&gt;the number of active devices is equal to half of the number&lt;br&gt;of specified devices, but the initial master device is not in&lt;br&gt;the active configuration (to achieve redundancy).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Master/Slave Common Bus Malfunction Reduction:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If enabled, power reduction output pin PF16 (if assigned&lt;br&gt;will be activated in case a fault is detected on the common CAN bus (one or more&lt;br&gt;CAN splitters are not transpitting/responding). Applies&lt;br&gt;only to parallel topology and series topology with bypass&lt;br&gt;contactors, and only if the number of remaining active devices&lt;br&gt;is more than half of the number of specified devices, or if&lt;br&gt;the number of active devices is equal to half of the number&lt;br&gt;of specified devices, but the initial master device is in the&lt;br&gt;active configuration.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Master/Slave Internal Bus Failure Cutoff:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If enabled, a protection will become active in case&lt;br&gt;connection with CAN splitter on the internal CAN bus&lt;br&gt;is lost.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of BMS:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BMS %u Serial:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BMS %u Serial Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>50 kbps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>125 kbps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>250 kbps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>500 kbps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>800 kbps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 Mbps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;FONT COLOR=&apos;#000000&apos;&gt;&lt;nobr&gt;Configure the bit rate of CAN interface.&lt;/nobr&gt;&lt;br&gt;&lt;/br&gt;&lt;FONT COLOR=&apos;#ff0000&apos;&gt;&lt;nobr&gt;NOTE: Requires BMS restart to take effect.&lt;/nobr&gt;&lt;br&gt;&lt;/br&gt;&lt;FONT COLOR=&apos;#ff0000&apos;&gt;&lt;b&gt;&lt;nobr&gt;NOTE!: Before changing the CAN speed, make sure&lt;/nobr&gt;&lt;br&gt;&lt;/br&gt;&lt;nobr&gt;that all Vosk CAN devices are connected to CAN bus and&lt;/nobr&gt;&lt;br&gt;&lt;/br&gt;&lt;nobr&gt;properly configured. The default CAN speed for Vosk CAN&lt;/nobr&gt;&lt;br&gt;&lt;/br&gt;&lt;nobr&gt;devices is 250 kbps&lt;/b&gt;&lt;/nobr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In Active State:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display update period which defines the frequency of broadcasting &lt;br&gt;the parameters via RS232/USB interface and/or CAN bus.&lt;br&gt;Active state is when either charger is connected or&lt;br&gt;ignition key on IGN input PF5 is in switched on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In Sleep State:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display update period which defines the frequency of broadcasting&lt;br&gt;the parameters via RS232/USB interface and/or CAN bus.&lt;br&gt;Sleep state is when charger is de-activated and&lt;br&gt;on IGN input is in switched off.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Broadcast on RS232/USB:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check to enable periodic BMS data broadcast over RS232/USB interface.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable CAN:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enables CAN interface for transmission and reception.&lt;br&gt;NOTE: Requires BMS restart to take effect.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Periodic Data Broadcast:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enables periodic broadcast of BMS status data over CAN bus.&lt;br&gt;It uses the data transmission to display periods.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Broadcast Each Cell Value:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Broadcast TM4 NEURO Messages:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Extended 29bit ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check to use extended 29 bit CAN id instead of basic 11 bits.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send to RS232/USB:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enables the transmission of received CAN messages to corresponding serial interface sentences &quot;CN1...&quot; (see manual for format).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CAN ID Base:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CAN ID Base address in HEX.&lt;br&gt;For extended 29 bit ID it represents upper 13 bits of ID.&lt;br&gt;For basic 11 bit ID it this a base address number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pulses per Distance Unit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets the pulses per distance unit for distance and speed calculations.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance Unit Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets the name of distance units for information purposes.&lt;br&gt;It does not affect any calculations.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Estimate Safety Margin:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets the left distance estimate safety margin in % of total range of fully charged pack.&lt;br&gt;This value is subtracted from estimated left distance.&lt;br&gt;Recommended value is 5-15%.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device CAN ID Base:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CAN Identifier base, allocated for communication with Vosk BMS &lt;br&gt;internal peripherals. For extended 29 bit ID it represents upper &lt;br&gt;13 bits of ID. For basic 11 bit ID it this a base address number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Master/Slave:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Master/Slave configuration functionality.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KeepAlive ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KeepAlive ID address in HEX.&lt;br&gt;For extended 29 bit ID it represents upper 13 bits of ID.&lt;br&gt;For basic 11 bit ID it this a base address number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Status ID 1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Status ID 1 address in HEX.&lt;br&gt;For extended 29 bit ID it represents upper 13 bits of ID.&lt;br&gt;For basic 11 bit ID it this a base address number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Status ID 2:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Status ID 2 address in HEX.&lt;br&gt;For extended 29 bit ID it represents upper 13 bits of ID.&lt;br&gt;For basic 11 bit ID it this a base address number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check to use extended 29 bit CAN id instead of basic 11 bits.&lt;br&gt;If Master/Slave functionality is enabled, this parameter is also&lt;br&gt;used for CAN messages in battery parameters CAN protocol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Common Bus Speed:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure the bit rate of CAN Splitter common bus interface.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PF0 No Function</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PF1 Speed Sensor Input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PF2 Fast Charge Switch Input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PF3 Charger Mains AC Sense Input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PF4 Ignition Key Input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PF5 Heater Enable Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PF6 LED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PF7 Sound Buzzer Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PF8 Battery Low Indication Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PF9 Charging Indication Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PF10 Charger Enable Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PF11 State of Charge Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PF12 Battery Contactor Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PF13 Battery Fan Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PF14 Current Sensor Input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PF15 Leakage Sensor Input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PF16 Power Reduction Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PF17 Charging Interlock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PF18 Analog Charger Control Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PF19 ZVU Boost Charge Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PF20 ZVU Slow Charge Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PF21 ZVU Buffer Mode Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PF22 BMS Failure Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PF23 Equalization Enable Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PF24 DC/DC Control Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PF25 Eltek SmartPack Recitfier Limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PF26 Contactor Pre-charge Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PF27 Toshiba SCiB Module ICGT Control Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets the mapped function of the pin.&lt;br&gt;The default function is on top of the list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inverts the operation of the pin.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>INPUT 1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>INPUT 2:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>INPUT 3:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>INPUT 4:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AC SENSE:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IGN. IN:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FAST CHG.:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CHARGER:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HEATER:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BAT. LOW:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BUZZER:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CHG. IND.:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SPEED IN:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SOC OUT:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activate at:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deactivate at:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cell Under-Voltage:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the battery contactor by using pin PF12 (if assigned) in case minimum cell voltage goes below &quot;Activate at&quot;&lt;br&gt;treshold. The contactor is closed again if minimum cell voltage goes above &quot;Deactivate at&quot; threshold. Both activation&lt;br&gt;and deactivation can be delayed using &quot;Activation delay&quot; and &quot;Dectivation delay&quot; parameters, meaning that the&lt;br&gt;activation/deactivation condition has to persist for as long as the specified delay.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cell Over-Voltage:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the battery contactor by using pin PF12 (if assigned) in case maximum cell voltage goes above &quot;Activate at&quot;&lt;br&gt;treshold. The contactor is closed again if maximum cell voltage goes below &quot;Deactivate at&quot; threshold. Both activation&lt;br&gt;and deactivation can be delayed using &quot;Activation delay&quot; and &quot;Dectivation delay&quot; parameters, meaning that the&lt;br&gt;activation/deactivation condition has to persist for as long as the specified delay.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discharge Over-Current:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the battery contactor by using pin PF12 (if assigned) in case discharge current is above &quot;Activate at&quot;&lt;br&gt;treshold. Activation and deactivation can be delayed using &quot;Activation delay&quot; and &quot;Dectivation delay&quot; parameters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charge Over-Current:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the battery contactor by using pin PF12 (if assigned) in case charge current is above &quot;Activate at&quot;&lt;br&gt;treshold. Activation and deactivation can be delayed using &quot;Activation delay&quot; and &quot;Dectivation delay&quot; parameters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cell Over-Heat:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the battery contactor by using pin PF12 (if assigned) in case maximum cell module temperature goes above &quot;Activate at&quot;&lt;br&gt;treshold. The contactor is closed again if maximum cell module temperature goes below &quot;Deactivate at&quot; threshold. Both activation&lt;br&gt;and deactivation can be delayed using &quot;Activation delay&quot; and &quot;Dectivation delay&quot; parameters, meaning that the&lt;br&gt;activation/deactivation condition has to persist for as long as the specified delay.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cell Module Over-Heat:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Cell Communication:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the battery contactor by using pin PF12 (if assigned) in case cell communication is lost.&lt;br&gt;Activation and deactivation can be delayed using &quot;Activation delay&quot; and &quot;Dectivation delay&quot; parameters.&lt;br&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If this function is enabled, when charger of any type is connected&lt;br&gt;and there is no cell communication due to deep cell discharge,&lt;br&gt;the charging process will be initiated anyway to try to restore&lt;br&gt;cell communication. For safety, this will continue only for a number&lt;br&gt;of seconds that is equal to the &quot;Rest. duration&quot; parameter value,&lt;br&gt;after that a charging error will be registered.&lt;br&gt;If CAN charger (or any other type of fully controlled charger is &lt;br&gt;used, the current is set to Pre-charge Current.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore duration:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insulation Fault:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the battery contactor by using pin PF12 (if assigned) in case a logic high signal is detected &lt;br&gt;on &quot;PF15 Leakage Sensor Input&quot; pin. This pin should be connected to an insulation fault detection&lt;br&gt;device. Activation and deactivation can be delayed using &quot;Activation delay&quot; and &quot;Dectivation delay&quot;&lt;br&gt;parameters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the battery contactor by using pin PF12 (if assigned) in case maximum cell temperature goes above &quot;Activate at&quot;&lt;br&gt;treshold. The contactor is closed again if maximum cell temperature goes below &quot;Deactivate at&quot; threshold. Both activation&lt;br&gt;and deactivation can be delayed using &quot;Activation delay&quot; and &quot;Dectivation delay&quot; parameters, meaning that the&lt;br&gt;activation/deactivation condition has to persist for as long as the specified delay.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Current Sensor:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the battery contactor by using pin PF12 (if assigned) in case the Control Unit detects that there &lt;br&gt;is no current sensor connected to it. Activation and deactivation can be delayed using &quot;Activation&lt;br&gt;delay&quot; and &quot;Dectivation delay&quot;parameters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AC Presence:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charger Connected:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable or disable Charger Connected cutoff. If enabled, battery contactor (PF12 pin) will be&lt;br&gt;disconnected when charger is connected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pack Under-Voltage:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the battery contactor by using pin PF12 (if assigned) in case pack voltage goes below &quot;Activate at&quot;&lt;br&gt;threshold. The contactor is closed again if pack voltage goes above &quot;Deactivate at&quot; threshold. Both activation&lt;br&gt;and deactivation can be delayed using &quot;Act. delay&quot; and &quot;Deact. delay&quot; parameters, meaning that the&lt;br&gt;activation/deactivation condition has to persist for as long as the specified delay.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low Cell Voltage:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activate power reduction output pin PF16 (if assigned) in case minimum cell voltage goes below &quot;Activate at&quot;&lt;br&gt;treshold. The pin is deactivated if minimum cell voltage goes above &quot;Deactivate at&quot; threshold. Both activation&lt;br&gt;and deactivation can be delayed using &quot;Activation delay&quot; and &quot;Dectivation delay&quot; parameters, meaning that the&lt;br&gt;activation/deactivation condition has to persist for as long as the specified delay.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High Discharge Current:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activate power reduction output pin PF16 (if assigned) in case discharge current is above &quot;Activate at&quot;&lt;br&gt;treshold. Activation and deactivation can be delayed using &quot;Activation delay&quot; and &quot;Dectivation delay&quot; parameters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High Cell Temperature:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activate power reduction output pin PF16 (if assigned) in case max cell module temperature goes above &quot;Activate at&quot;&lt;br&gt;treshold. The pin is deactivated if maximum cell module temperature goes below &quot;Deactivate at&quot; threshold. Both activation&lt;br&gt;and deactivation can be delayed using &quot;Activation delay&quot; and &quot;Dectivation delay&quot; parameters, meaning that the&lt;br&gt;activation/deactivation condition has to persist for as long as the specified delay.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High Cell Module
Temperature:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activate power reduction output pin PF16 (if assigned) in case max cell temperature goes above &quot;Activate at&quot;&lt;br&gt;treshold. The pin is deactivated if maximum cell temperature goes below &quot;Deactivate at&quot; threshold. Both activation&lt;br&gt;and deactivation can be delayed using &quot;Activation delay&quot; and &quot;Dectivation delay&quot; parameters, meaning that the&lt;br&gt;activation/deactivation condition has to persist for as long as the specified delay.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If this function is enabled, SOC is adjusted according to cell voltage/SOC table if&lt;br&gt;the battery has been idle for a while in a certain temperature, i.e. the current has&lt;br&gt;been lower than &quot;Current Threhsold&quot; (expressed in percentage from 1C current),&lt;br&gt;minimum cell (or cell module) temperature has been more than &quot;Lower Temperature Threshold&quot;,&lt;br&gt;and maximum cell (or cell module) temperature has been less than &quot;Upper Temperature&lt;br&gt;Threshold&quot; for a period of time that is configurable separately for each region of the&lt;br&gt;cell voltage/SOC table. This period also defines how often the SOC will be adjusted in&lt;br&gt;that region of cell voltage/SOC table - if set to 0, SOC will not be adjusted in that&lt;br&gt;region at all. When the adjusment conditions are met, new SOC value is determined using&lt;br&gt;linear interpolation.&lt;br&gt;This feature is very useful to compensate for the SOC drift in aplications where the&lt;br&gt;battery is not the primary source of energy and does not go through a full charge/discharge&lt;br&gt;cycle while in operation, e.g. high power systems used for peak shaving, solar/wind energy&lt;br&gt;storage systems, etc.&lt;br&gt;&lt;b&gt;NOTE!&lt;/b&gt; Default values Cell Voltage/SOC table values are for typical 100Ah LiFePO4 chemistry&lt;br&gt;cells. If this feature is to be used with any other type of cells, the table values should&lt;br&gt;be looked up from the &quot;Discharge curve at 0.5C&quot; graph, which is usually provided in the&lt;br&gt;official manufacturers documentation.&lt;br&gt;&lt;b&gt;NOTE!&lt;/b&gt; SOC adjustment by cell voltage is not intended to be the primary alorithm for&lt;br&gt;determining SOC, but rather for complementing the Coulomb counting algorithm and diminishing its&lt;br&gt;limitations, therefore it is by far less accurate on its own, and it is generaly &lt;u&gt;not recommended&lt;/u&gt;&lt;br&gt;to set the adjustment periods lower than it would take to charge/discharge the battery from one SOC&lt;br&gt;point in the table to another (e.g. the adjustment period for the range between 0% and 20% should&lt;br&gt;not be less than 1440 seconds, because it takes 1440 seconds to charge/discharge the battery 20%&lt;br&gt;at a rate of 0.5C).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If this function is enabled, SOC is adjusted according to cell voltage/SOC table if&lt;br&gt;the battery has been idle for a while in a certain temperature, i.e. the current has&lt;br&gt;been lower than 0.5C, minimum cell (or cell module) temperature has been more than&lt;br&gt;10°C, and maximum cell (or cell module) temperature has been less than 30°C for a period&lt;br&gt;of time that is configurable separately for each region of the cell voltage/SOC table.&lt;br&gt;This period also defines how often the SOC will be adjusted in that region of cell&lt;br&gt;voltage/SOC table - if set to 0, SOC will not be adjusted in that region at all.&lt;br&gt;When the adjusment conditions are met, new SOC value is determined using linear&lt;br&gt;interpolation.&lt;br&gt;This feature is very useful to compensate for the SOC drift in aplications where the&lt;br&gt;battery is not the primary source of energy and does not go through a full charge/discharge&lt;br&gt;cycle while in operation, e.g. high power systems used for peak shaving, solar/wind energy&lt;br&gt;storage systems, etc.&lt;br&gt;&lt;b&gt;NOTE!&lt;/b&gt; Default values Cell Voltage/SOC table values are for typical 100Ah LiFePO4 chemistry&lt;br&gt;cells. If this feature is to be used with any other type of cells, the table values should&lt;br&gt;be looked up from the &quot;Discharge curve at 0.5C&quot; graph, which is usually provided in the&lt;br&gt;official manufacturers documentation.&lt;br&gt;&lt;b&gt;NOTE!&lt;/b&gt; SOC adjustment by cell voltage is not intended to be the primary alorithm for&lt;br&gt;determining SOC, but rather for complementing the Coulomb counting algorithm and diminishing its&lt;br&gt;limitations, therefore it is by far less accurate on its own, and it is generaly &lt;u&gt;not recommended&lt;/u&gt;&lt;br&gt;to set the adjustment periods lower than it would take to charge/discharge the battery from one SOC&lt;br&gt;point in the table to another (e.g. the adjustment period for the range between 0% and 20% should&lt;br&gt;not be less than 1440 seconds, because it takes 1440 seconds to charge/discharge the battery 20%&lt;br&gt;at a rate of 0.5C).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cell Voltage at</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SOC:  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjustment Period:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reduce SOC at Under-Voltage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If this function is enabled, SOC is set to a value that can be configured below&lt;br&gt;if &quot;Under-Voltage&quot; power reduction occurs. Also, if &quot;Under-Voltage&quot; protection&lt;br&gt;occurs, SOC is set to 0%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SOC at Low Volt. Warn.:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SOC will be set equal to this value when minimum cell voltage reaches &quot;Low Voltage Warning&quot; threshold </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjust SOC by Cell Voltage:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower Temperature Threshold:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upper Temperature Threshold:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Threhsold:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Analog Inputs:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensor Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are 2 types of current sensors:&lt;br&gt;&lt;br&gt;&lt;div align=&quot;center&quot; style=&quot;font-size: 12pt;&quot;&gt;Vosk BMS Gen1 Dual Range Current Sensor&lt;br&gt;&lt;img src=&quot;:/images/cs_gen1.png&quot;&gt;&lt;/div&gt;&lt;br&gt;&lt;div align=&quot;center&quot; style=&quot;font-size: 12pt;&quot;&gt;Vosk BMS Gen2 Dual Range Current Sensor&lt;br&gt;&lt;img src=&quot;:/images/cs_gen2.png&quot;&gt;&lt;/div&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L Calibration Value:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L calibrations value of current sensor.&lt;br&gt;This value is written on back of current sensor.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H  Calibration Value:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H calibrations value of current sensor.&lt;br&gt;This value is written on back of current sensor.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deadzone:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dead zone of the sensor reading to improve 0 value stability.&lt;br&gt;Use small values in range up to ~10.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reverse Direction:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reverses the direction of current sensor.&lt;br&gt;Use this setting to ensure that positive current value is when charging&lt;br&gt;and negative current value is when discharging.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min SoC Output:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output PWM signal range corresponding to 0% SOC value.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max SoC Output:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output PWM signal range corresponding to 100% SOC value.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Energy In/Out Per Year:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kWh/&lt;br&gt;year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At Low Temperature:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At High Temperature:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At Max Temperature:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Due to Energy Usage:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Due to Ageing:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low Temperature:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max Temperature:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter login password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level 1 password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level 2 password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The password holds a comma or a control character, which cannot be sent. Nothing was sent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set new password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password must be between 4 to 8 charcters.
Empty string disables password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password may hold only letters, digits, blanks and printable ASCII signs other than the comma.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re-enter the password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re-enter password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passwords don&apos;t match. Enter again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logout...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logout of access level 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loging to access level 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log into configuration access mode. NOTE: 10 failed attempts&lt;br&gt;lock out the login access for 10 minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logout of access level 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login with password to enable configuration parameters change.&lt;br&gt;NOTE: 10 failed attempts lock out the login access for 10 minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login to access level 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login with password to see configuration parameter values and&lt;br&gt;allow firmware updating. NOTE: 10 failed attempts lock out the&lt;br&gt;login access for 10 minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WARNING!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charging is in progress, and the action 
you are trying to execute may cause 
undefined behavior. Please disconnect the 
charger before configuring any parameters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Master/Slave</source>
        <translation type="unfinished">Master/Slave</translation>
    </message>
    <message>
        <source>Enter the calibration temperature to set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the SoC to set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>State of Charge:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you really want to reset the BMS?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you really want to restore factory defaults?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CAN Devices</source>
        <translation type="unfinished">Dispositivi CAN</translation>
    </message>
    <message>
        <source>Toshiba SCiB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eltek Flatpack2 Recitifier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zivan Q9 charger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zivan RE charger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>G-POWER EV33 Charger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EDN Charger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Management</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished">Generale</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Battery Pack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SOC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pin Mapping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%p% Completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading parameters from BMS...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning: Allowed Disbalance values smaller than 0.05V might cause long balancing cycle times</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Security</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login with password to enable configuration parameters change.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set password...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets the configuration protection password. Must be logged in first.&lt;br&gt;Password must be from 4 to 8 characters long.&lt;br&gt;Enter empty password to disable it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation type="unfinished">Configurazione</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saves the active configuration to local file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loads the active configuration to local file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Defaults...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restores factory default configuration of BMS.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset BMS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resets the BMS Control Unit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pin Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assigned Pin Function</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invert</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DateTimeEntryDlg</name>
    <message>
        <source>Sets the date and time of BMS.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DisplayUnit</name>
    <message>
        <source>The setting &quot;%1&quot; must hold exactly 16 Latin-1 characters. No image can be opened until it is corrected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BMS Display Unit - Disconnected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial number:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filename:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Release date:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start upgrade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets time interval after which display goes to sleep.&lt;br /&gt;To prevent display from sleeping input &lt;strong&gt;&apos;0&apos;&lt;/strong&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contrast:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sleep after:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Celsius, ° C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fahrenheit, ° F</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electric vehicle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Energy storage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BMS Display Unit - Connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image files *.img</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Runtime error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incorrect firmware file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Provided firmware file is invalid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trying to boot device application... (%1/%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device flash memory is corrupted. Please upgrade firmware.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExternalComponentsPage</name>
    <message>
        <source>Display Unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bluetooth Module</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back to list</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyEventsView</name>
    <message>
        <source>Date / Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Additional info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BMS Started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lost communication to cells</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Established communication to cells</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cells voltage critically low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Critically low cell voltage recovered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cells voltage critically high</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Critical high voltage recovered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discharge current critically high</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discharge critical high current recovered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charge current critically high</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charge critical high current recovered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cells temperature critically high</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Critical high temperature recovered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leakage detected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leakage recovered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning: Low voltage - reducing power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power reduction due to low voltage recovered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning: High current - reducing power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power reduction due to high current recovered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning: High temperature - reducing power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power reduction due to high temperature recovered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charger connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charger disconnected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Started pre-heating stage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Started pre-charging stage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Started main charging stage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Started balancing stage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charging finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charging error occurred</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retrying charging</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restarting charging</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Master/Slave configuration mismatch detected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Master/Slave configuration mismatch recovered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Master/Slave configuration error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Master/Slave configuration error recovered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Master/Slave common CAN bus malfunction detected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Master/Slave common CAN bus malfunction recovered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Master/Slave common CAN bus failure detected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Master/Slave common CAN bus failure recovered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Master/Slave internal CAN bus failure detected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Master/Slave internal CAN bus failure recovered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cell temperature critically high</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Critically high cell temperature recovered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning: High cell temperature - reducing power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power reduction due to high cell temperature recovered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No current sensor detected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detected current sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pack voltage critically low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Critically low pack voltage recovered</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StatisticsPage</name>
    <message>
        <source>Critical!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The saved statistic values in
%1
cannot be read.
Nothing was sent to the unit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importing saved statistic values failed.
Please try again manually from the
&quot;Options&quot; menu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importing saved statistic values failed.
Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation type="unfinished">Statistiche</translation>
    </message>
    <message>
        <source>Events</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistics View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>* these statistics cannot be cleared</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event Log View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Events Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you really want to clear all log events?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you really want to clear all statistics?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overheat protection count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cell module overheat protection count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High temperature power reduction count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High cell module temperature
power reduction count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min Cell Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min cell module temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max Cell Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max cell module temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max Temperature Difference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max cell module temperature difference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cells temperature critically high</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cell module temperature critically high</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Critical high temperature recovered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Critically high cell module temperature recovered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning: High temperature - reducing power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning: High cell module temperature - reducing power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power reduction due to high temperature recovered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power reduction due to high cell module temperature recovered</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StatisticsView</name>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Additional info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> on </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> at </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total discharge *</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total charge *</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total discharge energy *</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total charge energy *</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total discharge time *</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total charge time *</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total distance *</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Master clear count *</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max Discharge Current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max Charge Current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min Cell Voltage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max Cell Voltage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max Cell Voltage Difference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min Pack Voltage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max Pack Voltage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min Cell Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max Cell Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max Temperature Difference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BMS starts count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cell under-voltage protection count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cell over-voltage protection count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discharge over-current protection count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charge over-current protection count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overheat protection count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leakage protection count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No cell comm. protection count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low voltage power reduction count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High current power reduction count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High temperature power reduction count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charger connect count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charger disconnect count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pre-heat stage count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pre-charge stage count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main charge stage count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balancing stage count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charging finished count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charging error occurred</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charging retry count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trips count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charge restarts count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Master/Slave configuration error count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Master/Slave common CAN Bus failure count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Master/Slave internal CAN Bus failure count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Master/Slave configuration mismatch count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Master/Slave common CAN Bus malfunction count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cell overheat protection count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High cell temperature
power reduction count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max Cell Temperature Difference</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StatusPage</name>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Cells</source>
        <translation>Celle</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energia</translation>
    </message>
    <message>
        <source>CAN Devices</source>
        <translation>Dispositivi CAN</translation>
    </message>
    <message>
        <source>Master/Slave</source>
        <translation>Master/Slave</translation>
    </message>
    <message>
        <source>Firware version of the connected Vosk BMS Control Unit is obsolete and no longer supported,and needs to be updated. Do you wish to put the connected Vosk BMS Control Unit into bootloader mode? (Pressing &quot;No&quot; will terminate Vosk BMS Control Panel)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unconfigured</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cells response error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not responding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Sensor:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cells Group Modules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group Module </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cells: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avg:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internal Min:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internal Max:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internal Avg:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>External Min:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>External Max:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>External Avg:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min Rate:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max Rate:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avg Rate:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Threshold:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min Current:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avg Current:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max Current:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voltages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperatures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internal </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>External </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balancing Currents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voltage:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial Number of BMS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished">Stato</translation>
    </message>
    <message>
        <source>Status of BMS: Master or Slave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CAN ID Base</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BMS ID Base</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>String</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BMS String number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contactor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BMS Contactor status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Volt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total voltage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min Volt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum cell voltage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max Volt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum cell voltage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avg Volt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average cell voltage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min Temp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum cell temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max Temp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum cell temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avg Temp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average cell temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min Bal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum cell balancing rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max Bal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum cell balancing rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avg Bal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average cell balancing rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min Ext Temp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum external cell temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max Ext Temp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum external cell temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avg Ext Temp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average external cell temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min Bal Curr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum cell balancing current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max Bal Curr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum cell balancing current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avg Bal Curr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average cell balancing current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Splitter Status:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error - no response</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Partial data received</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error - incorrect number of cells</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Under-Voltage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Over-Current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Over-Heat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Master/Slave Configuration Mismatch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Master/Slave Common CAN Bus Malfunction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cell Module Over-Heat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cell Over-Heat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not mapped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OFF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charger Disconnected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pre-Heating Stage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pre-Charging Stage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main Charging Stage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balancing Stage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charging Finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charging Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cells voltage is too low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No comm. with cells with non-CAN charger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stage duration was too long</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot balance when no comm. with cells</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot set balancing voltage to cells</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cells temperature is too high</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot determine cells temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of cells does not match pre-set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cell overvoltage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protection event occurred</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cell or cell module temperature is too high</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protection event occured</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charger Malfunction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N/A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BMS protection of battery pack functions status.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BMS power reduction output functions status.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last registered error during cells initialisation or charging.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BMS Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BMS Uptime:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time of BMS operation since last reset.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cells Communication:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protection status:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power Reduction:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ignition Key:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The state of ignition key switch.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charger AC:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast Charge:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The state of Fast/Slow charging switch.&lt;br&gt;If CAN charger is used this switch selects what charging current&lt;br&gt;should be used during main charging stage.&lt;br&gt;The main porpose of this switch is to select lower charging speed&lt;br&gt;when car is connected to lower power AC socket (for example 10A)&lt;br&gt;than possible charger maximum.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mains Sense:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ignition:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leakage:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charger:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charging Indicator:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This output should be connected to on-board indicator lamp which shows&lt;br&gt;the status of charging process.&lt;br&gt;Off state indicates that charging is not happening.&lt;br&gt;The number of pulses with long pause between show the charging stage:&lt;br&gt; 2 pulse - Pre-charging stage&lt;br&gt; 3 pulses - Main charging stage&lt;br&gt; 4 pulses - Balancing stage&lt;br&gt;Constantly on with short switch off indicates that charging is complete ok.&lt;br&gt;Rapid flashing indicates charging error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low Battery Indicator:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This output should be connected to on-board indicator lamp which indicates&lt;br&gt;the warning when battery voltage level is becoming low.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buzzer:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This output should be connected to on-board audio buzzer which sounds an alarm&lt;br&gt;when there is a charging error or battery low condition.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heater:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This output should be connected to relay which is enabling the heater elements of battery cells&lt;br&gt;if the battery pack is equipped with it.&lt;br&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charging Indication:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charger Enable:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contactor:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fan:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power Reduce:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charging Interlock:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DCDC Control Output:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZVU Boost Charge Output:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZVU Slow Charge Output:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZVU Buffer Moude Output:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BMS Failure Output:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Equalization Enable Output:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eltek SP Rectifier Current Limit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contactor Pre-charge Output:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charging Stage:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The stage of BMS charging operation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stage Duration:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current BMS charging stage duration in seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charger Connection:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Connected Chargers:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last Error:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last Error Parameter:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is the parameter of last registered error.&lt;br&gt;For charging errors parameter shows the stage number in which the error occured.&lt;br&gt;For cells init error it shows the number of cells detected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charger Status:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Voltage:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Current:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actual Voltage:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actual Current:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SoC:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max Voltage:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max Temperature:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max Cell Module
Temperature:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance Since Charge:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Momentary Consumption:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Estimated Distance Left:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average Consumption:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average consumption calculated from the driven distance and discharged energy&lt;br&gt;of the current trip, i.e. starting from the moment when charger was disconnected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Estimated Distance Left&lt;br&gt;Based On Avg. Consump.:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last Trip Avg. Consump.:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average consumption calculated from the driven distance and discharged energy&lt;br&gt;of the last trip, i.e. starting from the moment when charger was disconnected,&lt;br&gt;until it was connected again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Estimated Distance Left&lt;br&gt;Based On Last Trip:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Errors, Protections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input Pin Statuses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output Pin Statuses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charging Process</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CAN Charger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Battery Pack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vehicle</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Torvane</name>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configurazione</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aggiornamento</translation>
    </message>
    <message>
        <source>External
components</source>
        <translation>Componenti
esterni</translation>
    </message>
    <message>
        <source>Choose Log File Directory</source>
        <translation>Scegli la cartella dei log</translation>
    </message>
    <message>
        <source>Opens a dialog to choose the directory for log files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write Log</source>
        <translation>Scrivi log</translation>
    </message>
    <message>
        <source>Enables or disables BMS communication log recording into local disk.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active Polling</source>
        <translation>Interrogazione attiva</translation>
    </message>
    <message>
        <source>Enables or disables active polling of BMS status from Control Panel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Statistics</source>
        <translation>Esporta statistiche</translation>
    </message>
    <message>
        <source>Stores the statistics values of the currently connected Vosk Control Unit internally
for transfer to another Control Unit. This is usefull when a Control Unit needs to 
be replaced.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Statistics</source>
        <translation>Importa statistiche</translation>
    </message>
    <message>
        <source>Sends the internally stored statistics values to currently connected Vosk Control Unit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please restart the Control Panel to activate new language.</source>
        <translation>Riavviare il Control Panel per attivare la nuova lingua.</translation>
    </message>
    <message>
        <source>Connected in bootloader mode</source>
        <translation>Connesso in modalità bootloader</translation>
    </message>
    <message>
        <source>Connected to BMS </source>
        <translation>Connesso al BMS </translation>
    </message>
    <message>
        <source>Trying to connect </source>
        <translation>Connessione in corso </translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpdatePage</name>
    <message>
        <source>Firmware of the control unit and of the CAN devices.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong file specified!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No &apos;:&apos; entry found, or too short entry, wrong file?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file holds no firmware records!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Damaged firmware record in the file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Any</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The firmware is for different device!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bad file format!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BMS Firmware</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>

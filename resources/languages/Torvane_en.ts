<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>BluetoothCommunicator</name>
    <message>
        <source>The Bluetooth module did not answer in time.</source>
        <translation>The Bluetooth module did not answer in time.</translation>
    </message>
    <message>
        <source>The Bluetooth dongle refused every data write to the module.</source>
        <translation>The Bluetooth dongle refused every data write to the module.</translation>
    </message>
    <message>
        <source>The Bluetooth dongle refused to connect to the module.</source>
        <translation>The Bluetooth dongle refused to connect to the module.</translation>
    </message>
</context>
<context>
    <name>BluetoothModule</name>
    <message>
        <source>Scan for Vosk BMS devices</source>
        <translation>Scan for Vosk BMS devices</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>BMS S/N</source>
        <translation>BMS S/N</translation>
    </message>
    <message>
        <source>Bluetooth module</source>
        <translation>Bluetooth module</translation>
    </message>
    <message>
        <source>A firmware update is running.
Bluetooth can be turned on once it has finished.</source>
        <translation>A firmware update is running.
Bluetooth can be turned on once it has finished.</translation>
    </message>
    <message>
        <source>Could not connect to the Bluetooth module.
%1</source>
        <translation>Could not connect to the Bluetooth module.
%1</translation>
    </message>
    <message>
        <source>Check if Bluetooth Dongle is connected to USB port
and/or its drivers are properly installed.</source>
        <translation>Check if Bluetooth Dongle is connected to USB port
and/or its drivers are properly installed.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Device name:</source>
        <translation>Device name:</translation>
    </message>
    <message>
        <source>Show PIN</source>
        <translation>Show PIN</translation>
    </message>
    <message>
        <source>PIN code:</source>
        <translation>PIN code:</translation>
    </message>
    <message>
        <source>Lock device</source>
        <translation>Lock device</translation>
    </message>
    <message>
        <source>Reset device</source>
        <translation>Reset device</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Device security</source>
        <translation>Device security</translation>
    </message>
    <message>
        <source>Device is currently locked.
All configurations are disabled.
Unlocking procedure can be found in the reference manual.</source>
        <translation>Device is currently locked.
All configurations are disabled.
Unlocking procedure can be found in the reference manual.</translation>
    </message>
    <message>
        <source>Voks BMS Bluetooth module will be set with the provided PIN code.
Press &apos;Ok&apos; to proceed.</source>
        <translation>Voks BMS Bluetooth module will be set with the provided PIN code.
Press &apos;Ok&apos; to proceed.</translation>
    </message>
    <message>
        <source>PIN must be %1 digits long.</source>
        <translation>PIN must be %1 digits long.</translation>
    </message>
    <message>
        <source>Bluetooth module passkey</source>
        <translation>Bluetooth module passkey</translation>
    </message>
    <message>
        <source>PIN must be %1 digits long</source>
        <translation>PIN must be %1 digits long</translation>
    </message>
</context>
<context>
    <name>ConfigPage</name>
    <message>
        <source>Sets the temperature threshold above which BMS enables&lt;br&gt;fan output (if PF13 function enabled and assigned), regardless of battery climate control.</source>
        <translation>Sets the temperature threshold above which BMS enables&lt;br&gt;fan output (if PF13 function enabled and assigned), regardless of battery climate control.</translation>
    </message>
    <message>
        <source>Sets the minimum allowed charging temperature in degrees of Celcius of cell modules.  If the minimum cell temperature&lt;br&gt;is below this value and charger is connected then BMS starts with pre-heating stage which enables heater output pin&lt;br&gt;Pin Function 5 (PF5) (if enabled) that is controlling external heater which should be heating up the cells until they&lt;br&gt;reach this minimum temperature. As most of Lithium chemistry cells are sensitive to charging in low temperatures,&lt;br&gt;charging should be done in above-zero temperatures. To be on the safe side, set a value of, say, 2°C, to give it a little&lt;br&gt;margin of error. VOSK BMS will turn on the battery heater (if one exists and controlled via PF5) and wait until cell&lt;br&gt;temperatures reaches the value set, before charging the pack. To disable pre-heating and charge delay, enter a value of -100°C.</source>
        <translation>Sets the minimum allowed charging temperature in degrees of Celcius of cell modules.  If the minimum cell temperature&lt;br&gt;is below this value and charger is connected then BMS starts with pre-heating stage which enables heater output pin&lt;br&gt;Pin Function 5 (PF5) (if enabled) that is controlling external heater which should be heating up the cells until they&lt;br&gt;reach this minimum temperature. As most of Lithium chemistry cells are sensitive to charging in low temperatures,&lt;br&gt;charging should be done in above-zero temperatures. To be on the safe side, set a value of, say, 2°C, to give it a little&lt;br&gt;margin of error. VOSK BMS will turn on the battery heater (if one exists and controlled via PF5) and wait until cell&lt;br&gt;temperatures reaches the value set, before charging the pack. To disable pre-heating and charge delay, enter a value of -100°C.</translation>
    </message>
    <message>
        <source>Enable or disable battery climate control. If enabled, PF5 and PF13 pins will be&lt;br&gt; used to enable either heater or fan, depending on the average temperature of the cells.</source>
        <translation>Enable or disable battery climate control. If enabled, PF5 and PF13 pins will be&lt;br&gt; used to enable either heater or fan, depending on the average temperature of the cells.</translation>
    </message>
    <message>
        <source>Battery climate control temperature when not charging.</source>
        <translation>Battery climate control temperature when not charging.</translation>
    </message>
    <message>
        <source>Battery climate control temperature when charging.</source>
        <translation>Battery climate control temperature when charging.</translation>
    </message>
    <message>
        <source>Minimum value of SOC, below which battery climate is no longer controlled to prevent deep discharge.</source>
        <translation>Minimum value of SOC, below which battery climate is no longer controlled to prevent deep discharge.</translation>
    </message>
    <message>
        <source>Lower temperature limit of the Brenq climate control algorithm.</source>
        <translation>Lower temperature limit of the Brenq climate control algorithm.</translation>
    </message>
    <message>
        <source>Upper temperature limit of the Brenq climate control algorithm.</source>
        <translation>Upper temperature limit of the Brenq climate control algorithm.</translation>
    </message>
    <message>
        <source>Sets the current value drawn by heater, which is compensated as Brenq&lt;br&gt;climate control algorithm increases the amount of charger current by this&lt;br&gt;value.</source>
        <translation>Sets the current value drawn by heater, which is compensated as Brenq&lt;br&gt;climate control algorithm increases the amount of charger current by this&lt;br&gt;value.</translation>
    </message>
    <message>
        <source>If enabled, battery contactor can be disconnected over CAN message (see Vosk BMS CAN documentation)</source>
        <translation>If enabled, battery contactor can be disconnected over CAN message (see Vosk BMS CAN documentation)</translation>
    </message>
    <message>
        <source>Enable or disable AC presence cutoff. If enabled, battery contactor (PF12 pin) will be&lt;br&gt;disconnected when charger is connected.</source>
        <translation>Enable or disable AC presence cutoff. If enabled, battery contactor (PF12 pin) will be&lt;br&gt;disconnected when charger is connected.</translation>
    </message>
    <message>
        <source>If this function is enabled, when charger of any type is connected&lt;br&gt;and there is no cell communication due to deep cell discharge,&lt;br&gt;charging will be enabled to try to restore cell communication.&lt;br&gt;If CAN charger (or any other type of fully controlled charger) &lt;br&gt;is used, the current is set to Pre-charge Current.</source>
        <translation>If this function is enabled, when charger of any type is connected&lt;br&gt;and there is no cell communication due to deep cell discharge,&lt;br&gt;charging will be enabled to try to restore cell communication.&lt;br&gt;If CAN charger (or any other type of fully controlled charger) &lt;br&gt;is used, the current is set to Pre-charge Current.</translation>
    </message>
    <message>
        <source>&quot;PF24 DC/DC Control Output&quot; pin is deactivated if minimum cell voltage falls below one of the thresholds,&lt;br&gt;and is activated again if the minimum cell voltage rises more than 0.10V above this threshold, but not&lt;br&gt;sooner than 10 seconds before it was deactivated. &quot;Active State Threshold&quot; is used when the Ignition input&lt;br&gt;is in logic high state or when charger is connected, otherwise &quot;Passive State Threshold&quot; is used. This&lt;br&gt;functionality is intended for controlling a DC/DC converter that powers the BMS from the same battery pack&lt;br&gt;that it monitors when an external power supply is not available.</source>
        <translation>&quot;PF24 DC/DC Control Output&quot; pin is deactivated if minimum cell voltage falls below one of the thresholds,&lt;br&gt;and is activated again if the minimum cell voltage rises more than 0.10V above this threshold, but not&lt;br&gt;sooner than 10 seconds before it was deactivated. &quot;Active State Threshold&quot; is used when the Ignition input&lt;br&gt;is in logic high state or when charger is connected, otherwise &quot;Passive State Threshold&quot; is used. This&lt;br&gt;functionality is intended for controlling a DC/DC converter that powers the BMS from the same battery pack&lt;br&gt;that it monitors when an external power supply is not available.</translation>
    </message>
    <message>
        <source>Number of Overall Cells:</source>
        <translation>Number of Overall Cells:</translation>
    </message>
    <message>
        <source>Total number of cells in the battery pack (if the battery pack consists of several cell strings&lt;br&gt;connected in parallel using Vosk CAN Cell Group Modules, this parameter needs to be equal to the&lt;br&gt;sum of number of cells in each string). This setting allows BMS to verify if the detected number&lt;br&gt;of cells is correct.</source>
        <translation>Total number of cells in the battery pack (if the battery pack consists of several cell strings&lt;br&gt;connected in parallel using Vosk CAN Cell Group Modules, this parameter needs to be equal to the&lt;br&gt;sum of number of cells in each string). This setting allows BMS to verify if the detected number&lt;br&gt;of cells is correct.</translation>
    </message>
    <message>
        <source>Number of Cells Strings:</source>
        <translation>Number of Cells Strings:</translation>
    </message>
    <message>
        <source>Number of parallel cell strings</source>
        <translation>Number of parallel cell strings</translation>
    </message>
    <message>
        <source>Maximum Balancing Current:</source>
        <translation>Maximum Balancing Current:</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Sets the maximum balancing current of cell modules. If cell modules are heating too much during balancing cycle, this&lt;br&gt;parameter should be reduced</source>
        <translation>Sets the maximum balancing current of cell modules. If cell modules are heating too much during balancing cycle, this&lt;br&gt;parameter should be reduced</translation>
    </message>
    <message>
        <source>Capacity:</source>
        <translation>Capacity:</translation>
    </message>
    <message>
        <source>Ah</source>
        <translation>Ah</translation>
    </message>
    <message>
        <source>Battery pack capacity in Ah. If the battery pack consists of several parallel strings of cells (using Vosk CAN Cell&lt;br&gt;Group Modules), capacity of a single string should be multiplied by the number of strings to obtain value of this&lt;br&gt;parameter.</source>
        <translation>Battery pack capacity in Ah. If the battery pack consists of several parallel strings of cells (using Vosk CAN Cell&lt;br&gt;Group Modules), capacity of a single string should be multiplied by the number of strings to obtain value of this&lt;br&gt;parameter.</translation>
    </message>
    <message>
        <source>Fan On Temperature:</source>
        <translation>Fan On Temperature:</translation>
    </message>
    <message>
        <source>Minimum Charging Temperature:</source>
        <translation>Minimum Charging Temperature:</translation>
    </message>
    <message>
        <source>Enable:</source>
        <translation>Enable:</translation>
    </message>
    <message>
        <source> </source>
        <translation> </translation>
    </message>
    <message>
        <source>Normal Temperature:</source>
        <translation>Normal Temperature:</translation>
    </message>
    <message>
        <source>Charging Temperature:</source>
        <translation>Charging Temperature:</translation>
    </message>
    <message>
        <source>Minimum SOC:</source>
        <translation>Minimum SOC:</translation>
    </message>
    <message>
        <source>Max duration
when not charging:</source>
        <translation>Max duration
when not charging:</translation>
    </message>
    <message>
        <source>h</source>
        <translation>h</translation>
    </message>
    <message>
        <source>If the charger is not connected, the climate will be no longer be controlled after this period of time.&lt;br&gt;This functionality can be disabled by setting this parameter to 0.</source>
        <translation>If the charger is not connected, the climate will be no longer be controlled after this period of time.&lt;br&gt;This functionality can be disabled by setting this parameter to 0.</translation>
    </message>
    <message>
        <source>Lower Temperature:</source>
        <translation>Lower Temperature:</translation>
    </message>
    <message>
        <source>Upper Temperature:</source>
        <translation>Upper Temperature:</translation>
    </message>
    <message>
        <source>Heater Compensation Current:</source>
        <translation>Heater Compensation Current:</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>External Contactor Deactivation:</source>
        <translation>External Contactor Deactivation:</translation>
    </message>
    <message>
        <source>Reset External Contactor &lt;br&gt;Deactivation On Protection:</source>
        <translation>Reset External Contactor &lt;br&gt;Deactivation On Protection:</translation>
    </message>
    <message>
        <source>If enabled, external contactor dectivation will be reset if a protection event occurs, meaning&lt;br&gt;that contactor will not be automatically closed after the protection clears, but instead the&lt;br&gt;Control Unit will wait for an external activation CAN message again. </source>
        <translation>If enabled, external contactor dectivation will be reset if a protection event occurs, meaning&lt;br&gt;that contactor will not be automatically closed after the protection clears, but instead the&lt;br&gt;Control Unit will wait for an external activation CAN message again. </translation>
    </message>
    <message>
        <source>Enable Contactor Pre-charge:</source>
        <translation>Enable Contactor Pre-charge:</translation>
    </message>
    <message>
        <source>If enabled, everytime before closing the load contactor (enabling the&quot;BF12 Battery Contactor Output&quot; pin)&lt;br&gt;&quot;PF?? Contactor Pre-charge Output&quot; is enabled for a period of time specified as &quot;Contactor Pre-charge&lt;br&gt;Duration&quot; parameter. This function is usefull when the load had high input capacity. Please note that&lt;br&gt;&quot;Contactor Pre-charge Duration&quot; does not overlap with protection deactivation delay, which means that&lt;br&gt;contactor pre-charge duration counting is started after protection deactivation delay has passed.</source>
        <translation>If enabled, everytime before closing the load contactor (enabling the&quot;BF12 Battery Contactor Output&quot; pin)&lt;br&gt;&quot;PF?? Contactor Pre-charge Output&quot; is enabled for a period of time specified as &quot;Contactor Pre-charge&lt;br&gt;Duration&quot; parameter. This function is usefull when the load had high input capacity. Please note that&lt;br&gt;&quot;Contactor Pre-charge Duration&quot; does not overlap with protection deactivation delay, which means that&lt;br&gt;contactor pre-charge duration counting is started after protection deactivation delay has passed.</translation>
    </message>
    <message>
        <source>Contactor Pre-charge Duration:</source>
        <translation>Contactor Pre-charge Duration:</translation>
    </message>
    <message>
        <source>Active State Threshold:</source>
        <translation>Active State Threshold:</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>Passive State Threshold:</source>
        <translation>Passive State Threshold:</translation>
    </message>
    <message>
        <source>Under-Voltage Cutoff:</source>
        <translation>Under-Voltage Cutoff:</translation>
    </message>
    <message>
        <source>Cutoff the battery contactor in case of under-voltage by using pin PF12 (if assigned).</source>
        <translation>Cutoff the battery contactor in case of under-voltage by using pin PF12 (if assigned).</translation>
    </message>
    <message>
        <source>Minimum Allowed Voltage:</source>
        <translation>Minimum Allowed Voltage:</translation>
    </message>
    <message>
        <source>Minimum allowed voltage at which, if enabled, contactor is disconnected</source>
        <translation>Minimum allowed voltage at which, if enabled, contactor is disconnected</translation>
    </message>
    <message>
        <source>Battery Climate Control:</source>
        <translation>Battery Climate Control:</translation>
    </message>
    <message>
        <source>AC Presence Cutoff:</source>
        <translation>AC Presence Cutoff:</translation>
    </message>
    <message>
        <source>Over-Voltage Cutoff:</source>
        <translation>Over-Voltage Cutoff:</translation>
    </message>
    <message>
        <source>Cutoff the battery contactor in case of over-voltage&lt;br&gt;by using pin PF12 (if assigned).</source>
        <translation>Cutoff the battery contactor in case of over-voltage&lt;br&gt;by using pin PF12 (if assigned).</translation>
    </message>
    <message>
        <source>Maximum Allowed Voltage:</source>
        <translation>Maximum Allowed Voltage:</translation>
    </message>
    <message>
        <source>Maximum allowed voltage at which, if enabled, contactor is disconnected</source>
        <translation>Maximum allowed voltage at which, if enabled, contactor is disconnected</translation>
    </message>
    <message>
        <source>Climate Control Normal Temperature:</source>
        <translation>Climate Control Normal Temperature:</translation>
    </message>
    <message>
        <source>Brenq Climate Control Lower Temperature:</source>
        <translation>Brenq Climate Control Lower Temperature:</translation>
    </message>
    <message>
        <source>Low Voltage Warning:</source>
        <translation>Low Voltage Warning:</translation>
    </message>
    <message>
        <source>Sets the low voltage threshold reaching which causes Low Voltage indicator warning.&lt;br&gt;Blinking low voltage shows that some cell has reached this low voltage threshold.&lt;br&gt;When Low Voltage is constantly on then cells average voltage decreased beyond this setting.</source>
        <translation>Sets the low voltage threshold reaching which causes Low Voltage indicator warning.&lt;br&gt;Blinking low voltage shows that some cell has reached this low voltage threshold.&lt;br&gt;When Low Voltage is constantly on then cells average voltage decreased beyond this setting.</translation>
    </message>
    <message>
        <source>Low Voltage Reduction:</source>
        <translation>Low Voltage Reduction:</translation>
    </message>
    <message>
        <source>Activates power reduction output pin PF16 (if assigned) when minimum cell voltage drops below low voltage threshold.</source>
        <translation>Activates power reduction output pin PF16 (if assigned) when minimum cell voltage drops below low voltage threshold.</translation>
    </message>
    <message>
        <source>Climate Control Charging Temperature:</source>
        <translation>Climate Control Charging Temperature:</translation>
    </message>
    <message>
        <source>Brenq Climate Control Upper Temperature:</source>
        <translation>Brenq Climate Control Upper Temperature:</translation>
    </message>
    <message>
        <source>Warning Temperature:</source>
        <translation>Warning Temperature:</translation>
    </message>
    <message>
        <source>Sets the temperature threshold above which BMS indicates warning and&lt;br&gt;activates power reduction (if BF9 function is enabled and pin PF16 is assigned).&lt;br&gt;During charging balancing current is gradually reduced if it starts exceeding this&lt;br&gt;temperature threshold.</source>
        <translation>Sets the temperature threshold above which BMS indicates warning and&lt;br&gt;activates power reduction (if BF9 function is enabled and pin PF16 is assigned).&lt;br&gt;During charging balancing current is gradually reduced if it starts exceeding this&lt;br&gt;temperature threshold.</translation>
    </message>
    <message>
        <source>High Temp. Reduction:</source>
        <translation>High Temp. Reduction:</translation>
    </message>
    <message>
        <source>Activates power reduction output pin PF16 (if assigned) when maximum cell temperature exceeds warning level.</source>
        <translation>Activates power reduction output pin PF16 (if assigned) when maximum cell temperature exceeds warning level.</translation>
    </message>
    <message>
        <source>Climate Control Minimum SOC:</source>
        <translation>Climate Control Minimum SOC:</translation>
    </message>
    <message>
        <source>Brenq Climate Control
Heater Compensation Current:</source>
        <translation>Brenq Climate Control
Heater Compensation Current:</translation>
    </message>
    <message>
        <source>Max Critical Temp.:</source>
        <translation>Max Critical Temp.:</translation>
    </message>
    <message>
        <source>Sets the maximum allowed temperature in degrees of Celcius of cell modules.&lt;br&gt;If this temperature is reached on some cell module then BMS switches of the&lt;br&gt;charging and indicates an error.</source>
        <translation>Sets the maximum allowed temperature in degrees of Celcius of cell modules.&lt;br&gt;If this temperature is reached on some cell module then BMS switches of the&lt;br&gt;charging and indicates an error.</translation>
    </message>
    <message>
        <source>Over-Heat Cutoff:</source>
        <translation>Over-Heat Cutoff:</translation>
    </message>
    <message>
        <source>Cutoff the battery contactor in case of maximum cell temperature exceeding critical value of cells by using pin PF12 (if assigned).</source>
        <translation>Cutoff the battery contactor in case of maximum cell temperature exceeding critical value of cells by using pin PF12 (if assigned).</translation>
    </message>
    <message>
        <source>Cell Comm Restore:</source>
        <translation>Cell Comm Restore:</translation>
    </message>
    <message>
        <source>Current Warning:</source>
        <translation>Current Warning:</translation>
    </message>
    <message>
        <source>Sets the warning discharge current above which BMS enables buzzer warning and power reduction function pin (if enabled).</source>
        <translation>Sets the warning discharge current above which BMS enables buzzer warning and power reduction function pin (if enabled).</translation>
    </message>
    <message>
        <source>High Current Reduction:</source>
        <translation>High Current Reduction:</translation>
    </message>
    <message>
        <source>Activates power reduction output pin PF16 (if assigned) when discharge current exceeds warning level.</source>
        <translation>Activates power reduction output pin PF16 (if assigned) when discharge current exceeds warning level.</translation>
    </message>
    <message>
        <source>Critical Discharge Current:</source>
        <translation>Critical Discharge Current:</translation>
    </message>
    <message>
        <source>Sets the critical discharge current above which BMS engages protection function by disconnecting the contactor relay.</source>
        <translation>Sets the critical discharge current above which BMS engages protection function by disconnecting the contactor relay.</translation>
    </message>
    <message>
        <source>Discharge Over-Current Cutoff:</source>
        <translation>Discharge Over-Current Cutoff:</translation>
    </message>
    <message>
        <source>Cutoff the battery contactor in case of discharge over-current by using pin PF12 (if assigned).</source>
        <translation>Cutoff the battery contactor in case of discharge over-current by using pin PF12 (if assigned).</translation>
    </message>
    <message>
        <source>Graceful Contactor Disconnection:</source>
        <translation>Graceful Contactor Disconnection:</translation>
    </message>
    <message>
        <source>If this function is enabled, and undervolatge protection event occurs,&lt;br&gt;contactor will not be disconnected instantly if current is measured to be&lt;br&gt;more than 5 A, but delayed for some time or until current it less than orequal to 5 A</source>
        <translation>If this function is enabled, and undervolatge protection event occurs,&lt;br&gt;contactor will not be disconnected instantly if current is measured to be&lt;br&gt;more than 5 A, but delayed for some time or until current it less than orequal to 5 A</translation>
    </message>
    <message>
        <source>Critical Charge Current:</source>
        <translation>Critical Charge Current:</translation>
    </message>
    <message>
        <source>Sets the critical charge current above which BMS engages protection function by disconnecting the contactor relay.</source>
        <translation>Sets the critical charge current above which BMS engages protection function by disconnecting the contactor relay.</translation>
    </message>
    <message>
        <source>Charge Over-Current Cutoff:</source>
        <translation>Charge Over-Current Cutoff:</translation>
    </message>
    <message>
        <source>Cutoff the battery contactor in case of charge over-current by using pin PF12 (if assigned).</source>
        <translation>Cutoff the battery contactor in case of charge over-current by using pin PF12 (if assigned).</translation>
    </message>
    <message>
        <source>No Cells Communication Cutoff:</source>
        <translation>No Cells Communication Cutoff:</translation>
    </message>
    <message>
        <source>Enables the cutoff of contactor in event of loss of cells communication for over 10 seconds.</source>
        <translation>Enables the cutoff of contactor in event of loss of cells communication for over 10 seconds.</translation>
    </message>
    <message>
        <source>Use Generation 2 Cell Communication:</source>
        <translation>Use Generation 2 Cell Communication:</translation>
    </message>
    <message>
        <source>Use the generation 2 protocol to talk to the cell modules.</source>
        <translation>Use the generation 2 protocol to talk to the cell modules.</translation>
    </message>
    <message>
        <source>Non-CAN charger</source>
        <translation>Non-CAN charger</translation>
    </message>
    <message>
        <source>Elcon charger with CAN</source>
        <translation>Elcon charger with CAN</translation>
    </message>
    <message>
        <source>Eltek Valere EV Charger</source>
        <translation>Eltek Valere EV Charger</translation>
    </message>
    <message>
        <source>Analog Signal controlled charger</source>
        <translation>Analog Signal controlled charger</translation>
    </message>
    <message>
        <source>ZVU</source>
        <translation>ZVU</translation>
    </message>
    <message>
        <source>Margen Inverter</source>
        <translation>Margen Inverter</translation>
    </message>
    <message>
        <source>EDN charger</source>
        <translation>EDN charger</translation>
    </message>
    <message>
        <source>Eltek SmartPack Charger</source>
        <translation>Eltek SmartPack Charger</translation>
    </message>
    <message>
        <source>Eltek Flatpack2 Recifier</source>
        <translation>Eltek Flatpack2 Recifier</translation>
    </message>
    <message>
        <source>Zivan RE Charger</source>
        <translation>Zivan RE Charger</translation>
    </message>
    <message>
        <source>Sunny Island Inverter</source>
        <translation>Sunny Island Inverter</translation>
    </message>
    <message>
        <source>Zivan Q9 Charger</source>
        <translation>Zivan Q9 Charger</translation>
    </message>
    <message>
        <source>Powerfinn Charger</source>
        <translation>Powerfinn Charger</translation>
    </message>
    <message>
        <source>G-Power EV33 Charger</source>
        <translation>G-Power EV33 Charger</translation>
    </message>
    <message>
        <source>Current value, at which charging is considered finished, as percentage from&lt;br&gt;nominal battery capacity (parameter &quot;Capacity&quot; in Battery Pack tab).&lt;br&gt;If Analog Signal Controlled Charger is used this is a percentage from maximum charging current.</source>
        <translation>Current value, at which charging is considered finished, as percentage from&lt;br&gt;nominal battery capacity (parameter &quot;Capacity&quot; in Battery Pack tab).&lt;br&gt;If Analog Signal Controlled Charger is used this is a percentage from maximum charging current.</translation>
    </message>
    <message>
        <source>Current value, at which charging is considered finished, as percentage from&lt;br&gt;nominal battery capacity (parameter &quot;Capacity&quot; in Battery Pack tab).</source>
        <translation>Current value, at which charging is considered finished, as percentage from&lt;br&gt;nominal battery capacity (parameter &quot;Capacity&quot; in Battery Pack tab).</translation>
    </message>
    <message>
        <source>Current value, at which charging is considered finished, as a percent of nominal charging current, &lt;br&gt;which can be chosen to be either Fast Charging Current or Slow Charging Current. This &lt;br&gt;parameter applies only when using a controlled charger</source>
        <translation>Current value, at which charging is considered finished, as a percent of nominal charging current, &lt;br&gt;which can be chosen to be either Fast Charging Current or Slow Charging Current. This &lt;br&gt;parameter applies only when using a controlled charger</translation>
    </message>
    <message>
        <source>Low current value for pre-charging (used when cell voltage is very low), as percentage from&lt;br&gt;nominal battery capacity (parameter &quot;Capacity&quot; in Battery Pack tab).&lt;br&gt;If Analog Signal Controlled Charger is used this is a percentage from maximum charging current.</source>
        <translation>Low current value for pre-charging (used when cell voltage is very low), as percentage from&lt;br&gt;nominal battery capacity (parameter &quot;Capacity&quot; in Battery Pack tab).&lt;br&gt;If Analog Signal Controlled Charger is used this is a percentage from maximum charging current.</translation>
    </message>
    <message>
        <source>Low current value for pre-charging (used when cell voltage is very low), as percentage from&lt;br&gt;nominal battery capacity (parameter &quot;Capacity&quot; in Battery Pack tab).</source>
        <translation>Low current value for pre-charging (used when cell voltage is very low), as percentage from&lt;br&gt;nominal battery capacity (parameter &quot;Capacity&quot; in Battery Pack tab).</translation>
    </message>
    <message>
        <source>Low current value for pre-charging (used when cell voltage is very low), as a percent of nominal charging current, &lt;br&gt;which can be chosen to be either Fast Charging Current or Slow Charging Current</source>
        <translation>Low current value for pre-charging (used when cell voltage is very low), as a percent of nominal charging current, &lt;br&gt;which can be chosen to be either Fast Charging Current or Slow Charging Current</translation>
    </message>
    <message>
        <source>Voltage value, at which charging is restarted if charger is connected</source>
        <translation>Voltage value, at which charging is restarted if charger is connected</translation>
    </message>
    <message>
        <source>Sets the number of chargers if multiple chargers are controlled by BMS.</source>
        <translation>Sets the number of chargers if multiple chargers are controlled by BMS.</translation>
    </message>
    <message>
        <source>Charge Finished Current</source>
        <translation>Charge Finished Current</translation>
    </message>
    <message>
        <source>Pre-charge Current</source>
        <translation>Pre-charge Current</translation>
    </message>
    <message>
        <source>%,</source>
        <translation>%,</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Maximum Allowed Voltage</source>
        <translation>Maximum Allowed Voltage</translation>
    </message>
    <message>
        <source>Maximum Allowed Voltage at which, if enabled, contactor will be disconnected&lt;br&gt;This value must be at least 0.1V higher, than Fully Charged Voltage</source>
        <translation>Maximum Allowed Voltage at which, if enabled, contactor will be disconnected&lt;br&gt;This value must be at least 0.1V higher, than Fully Charged Voltage</translation>
    </message>
    <message>
        <source>Fully Charged Voltage</source>
        <translation>Fully Charged Voltage</translation>
    </message>
    <message>
        <source>Voltage to which charging proceeds. When this voltage is reached charging goes into constant voltage phase&lt;br&gt;This value must be at least 0.1V higher than Early Balancng Threshold</source>
        <translation>Voltage to which charging proceeds. When this voltage is reached charging goes into constant voltage phase&lt;br&gt;This value must be at least 0.1V higher than Early Balancng Threshold</translation>
    </message>
    <message>
        <source>Allowed Disbalance</source>
        <translation>Allowed Disbalance</translation>
    </message>
    <message>
        <source>Allowed voltage difference between cells when charging is finished.</source>
        <translation>Allowed voltage difference between cells when charging is finished.</translation>
    </message>
    <message>
        <source>Early Balancing Threshold</source>
        <translation>Early Balancing Threshold</translation>
    </message>
    <message>
        <source>Voltage at which early balancing starts to reduce the balancing stage duration&lt;br&gt;This value must be at least 0.1V higher than Empty voltage</source>
        <translation>Voltage at which early balancing starts to reduce the balancing stage duration&lt;br&gt;This value must be at least 0.1V higher than Empty voltage</translation>
    </message>
    <message>
        <source>Balancing Range</source>
        <translation>Balancing Range</translation>
    </message>
    <message>
        <source>The range above minimum cell voltage in whitch the balancing is performed with non-CAN chargers. &lt;br&gt;Recommended setting is 0.03. Setting a higher value will result in more frequent charger ON/OFF switching and vice-versa</source>
        <translation>The range above minimum cell voltage in whitch the balancing is performed with non-CAN chargers. &lt;br&gt;Recommended setting is 0.03. Setting a higher value will result in more frequent charger ON/OFF switching and vice-versa</translation>
    </message>
    <message>
        <source>Charge Restart Voltage</source>
        <translation>Charge Restart Voltage</translation>
    </message>
    <message>
        <source>Pre-charge Threshold</source>
        <translation>Pre-charge Threshold</translation>
    </message>
    <message>
        <source>Voltage threshold below which a cell is considered deeply discharged&lt;br&gt;Below this threshold battery will be charged with pre-charge current, if CAN charger is used </source>
        <translation>Voltage threshold below which a cell is considered deeply discharged&lt;br&gt;Below this threshold battery will be charged with pre-charge current, if CAN charger is used </translation>
    </message>
    <message>
        <source>Empty Voltage</source>
        <translation>Empty Voltage</translation>
    </message>
    <message>
        <source>Voltage at which cell is considered empty&lt;br&gt;This value must be at least 0.1V higher than Minimal Allowed Voltage</source>
        <translation>Voltage at which cell is considered empty&lt;br&gt;This value must be at least 0.1V higher than Minimal Allowed Voltage</translation>
    </message>
    <message>
        <source>Minimal Allowed Voltage</source>
        <translation>Minimal Allowed Voltage</translation>
    </message>
    <message>
        <source>Minimal allowed voltage at which, if enabled, contactor will be disconnected</source>
        <translation>Minimal allowed voltage at which, if enabled, contactor will be disconnected</translation>
    </message>
    <message>
        <source>A,</source>
        <translation>A,</translation>
    </message>
    <message>
        <source>Fast Charging Current</source>
        <translation>Fast Charging Current</translation>
    </message>
    <message>
        <source>Current value during constant current charging phase, using a controlled charger, for fast charging.</source>
        <translation>Current value during constant current charging phase, using a controlled charger, for fast charging.</translation>
    </message>
    <message>
        <source>Slow Charging Current</source>
        <translation>Slow Charging Current</translation>
    </message>
    <message>
        <source>Current value during constant current charging phase, using a controlled charger, for slow charging.</source>
        <translation>Current value during constant current charging phase, using a controlled charger, for slow charging.</translation>
    </message>
    <message>
        <source>Charger Type:</source>
        <translation>Charger Type:</translation>
    </message>
    <message>
        <source>Configure the type of charger used with BMS.&lt;br&gt;It allows to select either non-CAN type charger or some model of charger with CAN interface.</source>
        <translation>Configure the type of charger used with BMS.&lt;br&gt;It allows to select either non-CAN type charger or some model of charger with CAN interface.</translation>
    </message>
    <message>
        <source>Number of Chargers:</source>
        <translation>Number of Chargers:</translation>
    </message>
    <message>
        <source>Charger CAN Base ID:</source>
        <translation>Charger CAN Base ID:</translation>
    </message>
    <message>
        <source>Sets the Base ID for communication with chargers that have configurable CAN ID&lt;br&gt;(such as Eltek Valere EV Charger).</source>
        <translation>Sets the Base ID for communication with chargers that have configurable CAN ID&lt;br&gt;(such as Eltek Valere EV Charger).</translation>
    </message>
    <message>
        <source>Min PWM Output:</source>
        <translation>Min PWM Output:</translation>
    </message>
    <message>
        <source>Minimum PWM output voltage, when charging intesnity is 0%.</source>
        <translation>Minimum PWM output voltage, when charging intesnity is 0%.</translation>
    </message>
    <message>
        <source>Max PWM Output:</source>
        <translation>Max PWM Output:</translation>
    </message>
    <message>
        <source>Maximum PWM output voltage, when charging intesnity is 100%.</source>
        <translation>Maximum PWM output voltage, when charging intesnity is 100%.</translation>
    </message>
    <message>
        <source>Enable String Voltage Equalization:</source>
        <translation>Enable String Voltage Equalization:</translation>
    </message>
    <message>
        <source>If enabled, string voltage will be equalized with the rest of the strings&lt;br&gt;before closing string contactor. Equalization is performed by connecting&lt;br&gt;the string with equalization resistor in series using the Equalization&lt;br&gt;Enable Output pin. Do not use this feature if equalization circuitry between&lt;br&gt;string does not exist.</source>
        <translation>If enabled, string voltage will be equalized with the rest of the strings&lt;br&gt;before closing string contactor. Equalization is performed by connecting&lt;br&gt;the string with equalization resistor in series using the Equalization&lt;br&gt;Enable Output pin. Do not use this feature if equalization circuitry between&lt;br&gt;string does not exist.</translation>
    </message>
    <message>
        <source>Equalization Voltage:</source>
        <translation>Equalization Voltage:</translation>
    </message>
    <message>
        <source>Minimum voltage difference between string and the rest of the battery,&lt;br&gt;above which equalization is performed if enabled, before closing the&lt;br&gt;contactor</source>
        <translation>Minimum voltage difference between string and the rest of the battery,&lt;br&gt;above which equalization is performed if enabled, before closing the&lt;br&gt;contactor</translation>
    </message>
    <message>
        <source>Combine BMS Failure Signals:</source>
        <translation>Combine BMS Failure Signals:</translation>
    </message>
    <message>
        <source>If enabled, logical AND is used to combine BMS Failure signals from each string controller,&lt;br&gt;when sending BMS Failure status over CAN, which means that the sent status will be logical 1&lt;br&gt;only when there are active protection events in all strings. If not enabled, logical OR will&lt;br&gt;be used, meaning that the sent status will be logical 1 if there is a protection event in any&lt;br&gt;of the strings.</source>
        <translation>If enabled, logical AND is used to combine BMS Failure signals from each string controller,&lt;br&gt;when sending BMS Failure status over CAN, which means that the sent status will be logical 1&lt;br&gt;only when there are active protection events in all strings. If not enabled, logical OR will&lt;br&gt;be used, meaning that the sent status will be logical 1 if there is a protection event in any&lt;br&gt;of the strings.</translation>
    </message>
    <message>
        <source>Max Pre-charge Stage Duration:</source>
        <translation>Max Pre-charge Stage Duration:</translation>
    </message>
    <message>
        <source>Maximum allowed duration of pre-charging stage exceeding which&lt;br&gt;triggers charging error and stops the charging process.</source>
        <translation>Maximum allowed duration of pre-charging stage exceeding which&lt;br&gt;triggers charging error and stops the charging process.</translation>
    </message>
    <message>
        <source>Max Main Charge Stage Duration:</source>
        <translation>Max Main Charge Stage Duration:</translation>
    </message>
    <message>
        <source>Maximum allowed duration of main charging stage exceeding which&lt;br&gt;triggers charging error and stops the charging process.</source>
        <translation>Maximum allowed duration of main charging stage exceeding which&lt;br&gt;triggers charging error and stops the charging process.</translation>
    </message>
    <message>
        <source>Max Balancing Stage Duration:</source>
        <translation>Max Balancing Stage Duration:</translation>
    </message>
    <message>
        <source>Maximum allowed duration of balancing stage exceeding which&lt;br&gt;triggers charging error and stops the charging process.</source>
        <translation>Maximum allowed duration of balancing stage exceeding which&lt;br&gt;triggers charging error and stops the charging process.</translation>
    </message>
    <message>
        <source>Act. delay:</source>
        <translation>Act. delay:</translation>
    </message>
    <message>
        <source>Deact. delay:</source>
        <translation>Deact. delay:</translation>
    </message>
    <message>
        <source>Set number of BMS used in configuration.</source>
        <translation>Set number of BMS used in configuration.</translation>
    </message>
    <message>
        <source>Bypass contactor:</source>
        <translation>Bypass contactor:</translation>
    </message>
    <message>
        <source>Check if bypass contactor is used.</source>
        <translation>Check if bypass contactor is used.</translation>
    </message>
    <message>
        <source>Equalization Cancellation Current:</source>
        <translation>Equalization Cancellation Current:</translation>
    </message>
    <message>
        <source>Current value, that when reached on any string that is already connected&lt;br&gt;while others are equalizing, will cancel the equalization process to avoid&lt;br&gt;even deeper string voltage imbalance. This functionality can be turned off&lt;br&gt;by setting this parameter to 0.0.</source>
        <translation>Current value, that when reached on any string that is already connected&lt;br&gt;while others are equalizing, will cancel the equalization process to avoid&lt;br&gt;even deeper string voltage imbalance. This functionality can be turned off&lt;br&gt;by setting this parameter to 0.0.</translation>
    </message>
    <message>
        <source>Equalization Max Duration:</source>
        <translation>Equalization Max Duration:</translation>
    </message>
    <message>
        <source>Maximum string voltage equalization duration. Contactor is closed regardless of the voltage difference between strings&lt;br&gt;if this duration is exceeded.</source>
        <translation>Maximum string voltage equalization duration. Contactor is closed regardless of the voltage difference between strings&lt;br&gt;if this duration is exceeded.</translation>
    </message>
    <message>
        <source>Max Current Deviation:</source>
        <translation>Max Current Deviation:</translation>
    </message>
    <message>
        <source>The difference between maximum and minimum currents in parallel strings,&lt;br&gt;that sets the current deviation flag, if the difference persists longer&lt;br&gt;longer than Max Current Deviation Time. The current deviation flag status&lt;br&gt;is sent out to the external application in system status messages over CAN,&lt;br&gt;but has no direct effect on the system</source>
        <translation>The difference between maximum and minimum currents in parallel strings,&lt;br&gt;that sets the current deviation flag, if the difference persists longer&lt;br&gt;longer than Max Current Deviation Time. The current deviation flag status&lt;br&gt;is sent out to the external application in system status messages over CAN,&lt;br&gt;but has no direct effect on the system</translation>
    </message>
    <message>
        <source>Max Current Deviation Time:</source>
        <translation>Max Current Deviation Time:</translation>
    </message>
    <message>
        <source>The duration of time, required for the difference between maximum and minimum&lt;br&gt;currents in parallel strings to be higher than Max Current Deviation, to set&lt;br&gt;the current deviation flag.</source>
        <translation>The duration of time, required for the difference between maximum and minimum&lt;br&gt;currents in parallel strings to be higher than Max Current Deviation, to set&lt;br&gt;the current deviation flag.</translation>
    </message>
    <message>
        <source>Master/Slave Configuration Error Cutoff:</source>
        <translation>Master/Slave Configuration Error Cutoff:</translation>
    </message>
    <message>
        <source>If enabled, a protection will become active in case&lt;br&gt;Master/Slave topology is incorrectly specified, not all&lt;br&gt;devices specified in the Master/Slave configuration are&lt;br&gt;detected (applies to series topology without bypass contactor), or&lt;br&gt;an unspecified device is detected</source>
        <translation>If enabled, a protection will become active in case&lt;br&gt;Master/Slave topology is incorrectly specified, not all&lt;br&gt;devices specified in the Master/Slave configuration are&lt;br&gt;detected (applies to series topology without bypass contactor), or&lt;br&gt;an unspecified device is detected</translation>
    </message>
    <message>
        <source>Master/Slave Configuration Mismatch Reduction:</source>
        <translation>Master/Slave Configuration Mismatch Reduction:</translation>
    </message>
    <message>
        <source>If enabled, power reduction output pin PF16 (if assigned&lt;br&gt;will be activated in case not all devices specified in the&lt;br&gt;Master/Slave configuration are detected (applies to parallel&lt;br&gt;topology or series topology with bypass contactor)</source>
        <translation>If enabled, power reduction output pin PF16 (if assigned&lt;br&gt;will be activated in case not all devices specified in the&lt;br&gt;Master/Slave configuration are detected (applies to parallel&lt;br&gt;topology or series topology with bypass contactor)</translation>
    </message>
    <message>
        <source>Master/Slave Common Bus Failure Cutoff:</source>
        <translation>Master/Slave Common Bus Failure Cutoff:</translation>
    </message>
    <message>
        <source>If enabled, a protection will become active in case&lt;br&gt;a fault is detected on the common CAN bus (one or more&lt;br&gt;CAN splitters are not transpitting/responding). Applies&lt;br&gt;to parallel topology and series topology with bypass&lt;br&gt;contactors only if the number of remaining active devices&lt;br&gt;is less than half of the number of specified devices, or if&lt;br&gt;the number of active devices is equal to half of the number&lt;br&gt;of specified devices, but the initial master device is not in&lt;br&gt;the active configuration (to achieve redundancy).</source>
        <translation>If enabled, a protection will become active in case&lt;br&gt;a fault is detected on the common CAN bus (one or more&lt;br&gt;CAN splitters are not transpitting/responding). Applies&lt;br&gt;to parallel topology and series topology with bypass&lt;br&gt;contactors only if the number of remaining active devices&lt;br&gt;is less than half of the number of specified devices, or if&lt;br&gt;the number of active devices is equal to half of the number&lt;br&gt;of specified devices, but the initial master device is not in&lt;br&gt;the active configuration (to achieve redundancy).</translation>
    </message>
    <message>
        <source>Master/Slave Common Bus Malfunction Reduction:</source>
        <translation>Master/Slave Common Bus Malfunction Reduction:</translation>
    </message>
    <message>
        <source>If enabled, power reduction output pin PF16 (if assigned&lt;br&gt;will be activated in case a fault is detected on the common CAN bus (one or more&lt;br&gt;CAN splitters are not transpitting/responding). Applies&lt;br&gt;only to parallel topology and series topology with bypass&lt;br&gt;contactors, and only if the number of remaining active devices&lt;br&gt;is more than half of the number of specified devices, or if&lt;br&gt;the number of active devices is equal to half of the number&lt;br&gt;of specified devices, but the initial master device is in the&lt;br&gt;active configuration.</source>
        <translation>If enabled, power reduction output pin PF16 (if assigned&lt;br&gt;will be activated in case a fault is detected on the common CAN bus (one or more&lt;br&gt;CAN splitters are not transpitting/responding). Applies&lt;br&gt;only to parallel topology and series topology with bypass&lt;br&gt;contactors, and only if the number of remaining active devices&lt;br&gt;is more than half of the number of specified devices, or if&lt;br&gt;the number of active devices is equal to half of the number&lt;br&gt;of specified devices, but the initial master device is in the&lt;br&gt;active configuration.</translation>
    </message>
    <message>
        <source>Master/Slave Internal Bus Failure Cutoff:</source>
        <translation>Master/Slave Internal Bus Failure Cutoff:</translation>
    </message>
    <message>
        <source>If enabled, a protection will become active in case&lt;br&gt;connection with CAN splitter on the internal CAN bus&lt;br&gt;is lost.</source>
        <translation>If enabled, a protection will become active in case&lt;br&gt;connection with CAN splitter on the internal CAN bus&lt;br&gt;is lost.</translation>
    </message>
    <message>
        <source>Number of BMS:</source>
        <translation>Number of BMS:</translation>
    </message>
    <message>
        <source>BMS %u Serial:</source>
        <translation>BMS %u Serial:</translation>
    </message>
    <message>
        <source>BMS %u Serial Number</source>
        <translation>BMS %u Serial Number</translation>
    </message>
    <message>
        <source>50 kbps</source>
        <translation>50 kbps</translation>
    </message>
    <message>
        <source>125 kbps</source>
        <translation>125 kbps</translation>
    </message>
    <message>
        <source>250 kbps</source>
        <translation>250 kbps</translation>
    </message>
    <message>
        <source>500 kbps</source>
        <translation>500 kbps</translation>
    </message>
    <message>
        <source>800 kbps</source>
        <translation>800 kbps</translation>
    </message>
    <message>
        <source>1 Mbps</source>
        <translation>1 Mbps</translation>
    </message>
    <message>
        <source>&lt;FONT COLOR=&apos;#000000&apos;&gt;&lt;nobr&gt;Configure the bit rate of CAN interface.&lt;/nobr&gt;&lt;br&gt;&lt;/br&gt;&lt;FONT COLOR=&apos;#ff0000&apos;&gt;&lt;nobr&gt;NOTE: Requires BMS restart to take effect.&lt;/nobr&gt;&lt;br&gt;&lt;/br&gt;&lt;FONT COLOR=&apos;#ff0000&apos;&gt;&lt;b&gt;&lt;nobr&gt;NOTE!: Before changing the CAN speed, make sure&lt;/nobr&gt;&lt;br&gt;&lt;/br&gt;&lt;nobr&gt;that all Vosk CAN devices are connected to CAN bus and&lt;/nobr&gt;&lt;br&gt;&lt;/br&gt;&lt;nobr&gt;properly configured. The default CAN speed for Vosk CAN&lt;/nobr&gt;&lt;br&gt;&lt;/br&gt;&lt;nobr&gt;devices is 250 kbps&lt;/b&gt;&lt;/nobr&gt;</source>
        <translation>&lt;FONT COLOR=&apos;#000000&apos;&gt;&lt;nobr&gt;Configure the bit rate of CAN interface.&lt;/nobr&gt;&lt;br&gt;&lt;/br&gt;&lt;FONT COLOR=&apos;#ff0000&apos;&gt;&lt;nobr&gt;NOTE: Requires BMS restart to take effect.&lt;/nobr&gt;&lt;br&gt;&lt;/br&gt;&lt;FONT COLOR=&apos;#ff0000&apos;&gt;&lt;b&gt;&lt;nobr&gt;NOTE!: Before changing the CAN speed, make sure&lt;/nobr&gt;&lt;br&gt;&lt;/br&gt;&lt;nobr&gt;that all Vosk CAN devices are connected to CAN bus and&lt;/nobr&gt;&lt;br&gt;&lt;/br&gt;&lt;nobr&gt;properly configured. The default CAN speed for Vosk CAN&lt;/nobr&gt;&lt;br&gt;&lt;/br&gt;&lt;nobr&gt;devices is 250 kbps&lt;/b&gt;&lt;/nobr&gt;</translation>
    </message>
    <message>
        <source>In Active State:</source>
        <translation>In Active State:</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Display update period which defines the frequency of broadcasting &lt;br&gt;the parameters via RS232/USB interface and/or CAN bus.&lt;br&gt;Active state is when either charger is connected or&lt;br&gt;ignition key on IGN input PF5 is in switched on.</source>
        <translation>Display update period which defines the frequency of broadcasting &lt;br&gt;the parameters via RS232/USB interface and/or CAN bus.&lt;br&gt;Active state is when either charger is connected or&lt;br&gt;ignition key on IGN input PF5 is in switched on.</translation>
    </message>
    <message>
        <source>In Sleep State:</source>
        <translation>In Sleep State:</translation>
    </message>
    <message>
        <source>Display update period which defines the frequency of broadcasting&lt;br&gt;the parameters via RS232/USB interface and/or CAN bus.&lt;br&gt;Sleep state is when charger is de-activated and&lt;br&gt;on IGN input is in switched off.</source>
        <translation>Display update period which defines the frequency of broadcasting&lt;br&gt;the parameters via RS232/USB interface and/or CAN bus.&lt;br&gt;Sleep state is when charger is de-activated and&lt;br&gt;on IGN input is in switched off.</translation>
    </message>
    <message>
        <source>Broadcast on RS232/USB:</source>
        <translation>Broadcast on RS232/USB:</translation>
    </message>
    <message>
        <source>Check to enable periodic BMS data broadcast over RS232/USB interface.</source>
        <translation>Check to enable periodic BMS data broadcast over RS232/USB interface.</translation>
    </message>
    <message>
        <source>Enable CAN:</source>
        <translation>Enable CAN:</translation>
    </message>
    <message>
        <source>Enables CAN interface for transmission and reception.&lt;br&gt;NOTE: Requires BMS restart to take effect.</source>
        <translation>Enables CAN interface for transmission and reception.&lt;br&gt;NOTE: Requires BMS restart to take effect.</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Speed:</translation>
    </message>
    <message>
        <source>Periodic Data Broadcast:</source>
        <translation>Periodic Data Broadcast:</translation>
    </message>
    <message>
        <source>Enables periodic broadcast of BMS status data over CAN bus.&lt;br&gt;It uses the data transmission to display periods.</source>
        <translation>Enables periodic broadcast of BMS status data over CAN bus.&lt;br&gt;It uses the data transmission to display periods.</translation>
    </message>
    <message>
        <source>Broadcast Each Cell Value:</source>
        <translation>Broadcast Each Cell Value:</translation>
    </message>
    <message>
        <source>Broadcast TM4 NEURO Messages:</source>
        <translation>Broadcast TM4 NEURO Messages:</translation>
    </message>
    <message>
        <source>Use Extended 29bit ID:</source>
        <translation>Use Extended 29bit ID:</translation>
    </message>
    <message>
        <source>Check to use extended 29 bit CAN id instead of basic 11 bits.</source>
        <translation>Check to use extended 29 bit CAN id instead of basic 11 bits.</translation>
    </message>
    <message>
        <source>Send to RS232/USB:</source>
        <translation>Send to RS232/USB:</translation>
    </message>
    <message>
        <source>Enables the transmission of received CAN messages to corresponding serial interface sentences &quot;CN1...&quot; (see manual for format).</source>
        <translation>Enables the transmission of received CAN messages to corresponding serial interface sentences &quot;CN1...&quot; (see manual for format).</translation>
    </message>
    <message>
        <source>CAN ID Base:</source>
        <translation>CAN ID Base:</translation>
    </message>
    <message>
        <source>CAN ID Base address in HEX.&lt;br&gt;For extended 29 bit ID it represents upper 13 bits of ID.&lt;br&gt;For basic 11 bit ID it this a base address number</source>
        <translation>CAN ID Base address in HEX.&lt;br&gt;For extended 29 bit ID it represents upper 13 bits of ID.&lt;br&gt;For basic 11 bit ID it this a base address number</translation>
    </message>
    <message>
        <source>Pulses per Distance Unit:</source>
        <translation>Pulses per Distance Unit:</translation>
    </message>
    <message>
        <source>Sets the pulses per distance unit for distance and speed calculations.</source>
        <translation>Sets the pulses per distance unit for distance and speed calculations.</translation>
    </message>
    <message>
        <source>Distance Unit Name:</source>
        <translation>Distance Unit Name:</translation>
    </message>
    <message>
        <source>Sets the name of distance units for information purposes.&lt;br&gt;It does not affect any calculations.</source>
        <translation>Sets the name of distance units for information purposes.&lt;br&gt;It does not affect any calculations.</translation>
    </message>
    <message>
        <source>Estimate Safety Margin:</source>
        <translation>Estimate Safety Margin:</translation>
    </message>
    <message>
        <source>Sets the left distance estimate safety margin in % of total range of fully charged pack.&lt;br&gt;This value is subtracted from estimated left distance.&lt;br&gt;Recommended value is 5-15%.</source>
        <translation>Sets the left distance estimate safety margin in % of total range of fully charged pack.&lt;br&gt;This value is subtracted from estimated left distance.&lt;br&gt;Recommended value is 5-15%.</translation>
    </message>
    <message>
        <source>Device CAN ID Base:</source>
        <translation>Device CAN ID Base:</translation>
    </message>
    <message>
        <source>CAN Identifier base, allocated for communication with Vosk BMS &lt;br&gt;internal peripherals. For extended 29 bit ID it represents upper &lt;br&gt;13 bits of ID. For basic 11 bit ID it this a base address number.</source>
        <translation>CAN Identifier base, allocated for communication with Vosk BMS &lt;br&gt;internal peripherals. For extended 29 bit ID it represents upper &lt;br&gt;13 bits of ID. For basic 11 bit ID it this a base address number.</translation>
    </message>
    <message>
        <source>Enable Master/Slave:</source>
        <translation>Enable Master/Slave:</translation>
    </message>
    <message>
        <source>Enable Master/Slave configuration functionality.</source>
        <translation>Enable Master/Slave configuration functionality.</translation>
    </message>
    <message>
        <source>KeepAlive ID:</source>
        <translation>KeepAlive ID:</translation>
    </message>
    <message>
        <source>KeepAlive ID address in HEX.&lt;br&gt;For extended 29 bit ID it represents upper 13 bits of ID.&lt;br&gt;For basic 11 bit ID it this a base address number</source>
        <translation>KeepAlive ID address in HEX.&lt;br&gt;For extended 29 bit ID it represents upper 13 bits of ID.&lt;br&gt;For basic 11 bit ID it this a base address number</translation>
    </message>
    <message>
        <source>System Status ID 1:</source>
        <translation>System Status ID 1:</translation>
    </message>
    <message>
        <source>System Status ID 1 address in HEX.&lt;br&gt;For extended 29 bit ID it represents upper 13 bits of ID.&lt;br&gt;For basic 11 bit ID it this a base address number</source>
        <translation>System Status ID 1 address in HEX.&lt;br&gt;For extended 29 bit ID it represents upper 13 bits of ID.&lt;br&gt;For basic 11 bit ID it this a base address number</translation>
    </message>
    <message>
        <source>System Status ID 2:</source>
        <translation>System Status ID 2:</translation>
    </message>
    <message>
        <source>System Status ID 2 address in HEX.&lt;br&gt;For extended 29 bit ID it represents upper 13 bits of ID.&lt;br&gt;For basic 11 bit ID it this a base address number</source>
        <translation>System Status ID 2 address in HEX.&lt;br&gt;For extended 29 bit ID it represents upper 13 bits of ID.&lt;br&gt;For basic 11 bit ID it this a base address number</translation>
    </message>
    <message>
        <source>Check to use extended 29 bit CAN id instead of basic 11 bits.&lt;br&gt;If Master/Slave functionality is enabled, this parameter is also&lt;br&gt;used for CAN messages in battery parameters CAN protocol</source>
        <translation>Check to use extended 29 bit CAN id instead of basic 11 bits.&lt;br&gt;If Master/Slave functionality is enabled, this parameter is also&lt;br&gt;used for CAN messages in battery parameters CAN protocol</translation>
    </message>
    <message>
        <source>Common Bus Speed:</source>
        <translation>Common Bus Speed:</translation>
    </message>
    <message>
        <source>Configure the bit rate of CAN Splitter common bus interface.</source>
        <translation>Configure the bit rate of CAN Splitter common bus interface.</translation>
    </message>
    <message>
        <source>PF0 No Function</source>
        <translation>PF0 No Function</translation>
    </message>
    <message>
        <source>PF1 Speed Sensor Input</source>
        <translation>PF1 Speed Sensor Input</translation>
    </message>
    <message>
        <source>PF2 Fast Charge Switch Input</source>
        <translation>PF2 Fast Charge Switch Input</translation>
    </message>
    <message>
        <source>PF3 Charger Mains AC Sense Input</source>
        <translation>PF3 Charger Mains AC Sense Input</translation>
    </message>
    <message>
        <source>PF4 Ignition Key Input</source>
        <translation>PF4 Ignition Key Input</translation>
    </message>
    <message>
        <source>PF5 Heater Enable Output</source>
        <translation>PF5 Heater Enable Output</translation>
    </message>
    <message>
        <source>PF6 LED</source>
        <translation>PF6 LED</translation>
    </message>
    <message>
        <source>PF7 Sound Buzzer Output</source>
        <translation>PF7 Sound Buzzer Output</translation>
    </message>
    <message>
        <source>PF8 Battery Low Indication Output</source>
        <translation>PF8 Battery Low Indication Output</translation>
    </message>
    <message>
        <source>PF9 Charging Indication Output</source>
        <translation>PF9 Charging Indication Output</translation>
    </message>
    <message>
        <source>PF10 Charger Enable Output</source>
        <translation>PF10 Charger Enable Output</translation>
    </message>
    <message>
        <source>PF11 State of Charge Output</source>
        <translation>PF11 State of Charge Output</translation>
    </message>
    <message>
        <source>PF12 Battery Contactor Output</source>
        <translation>PF12 Battery Contactor Output</translation>
    </message>
    <message>
        <source>PF13 Battery Fan Output</source>
        <translation>PF13 Battery Fan Output</translation>
    </message>
    <message>
        <source>PF14 Current Sensor Input</source>
        <translation>PF14 Current Sensor Input</translation>
    </message>
    <message>
        <source>PF15 Leakage Sensor Input</source>
        <translation>PF15 Leakage Sensor Input</translation>
    </message>
    <message>
        <source>PF16 Power Reduction Output</source>
        <translation>PF16 Power Reduction Output</translation>
    </message>
    <message>
        <source>PF17 Charging Interlock</source>
        <translation>PF17 Charging Interlock</translation>
    </message>
    <message>
        <source>PF18 Analog Charger Control Output</source>
        <translation>PF18 Analog Charger Control Output</translation>
    </message>
    <message>
        <source>PF19 ZVU Boost Charge Output</source>
        <translation>PF19 ZVU Boost Charge Output</translation>
    </message>
    <message>
        <source>PF20 ZVU Slow Charge Output</source>
        <translation>PF20 ZVU Slow Charge Output</translation>
    </message>
    <message>
        <source>PF21 ZVU Buffer Mode Output</source>
        <translation>PF21 ZVU Buffer Mode Output</translation>
    </message>
    <message>
        <source>PF22 BMS Failure Output</source>
        <translation>PF22 BMS Failure Output</translation>
    </message>
    <message>
        <source>PF23 Equalization Enable Output</source>
        <translation>PF23 Equalization Enable Output</translation>
    </message>
    <message>
        <source>PF24 DC/DC Control Output</source>
        <translation>PF24 DC/DC Control Output</translation>
    </message>
    <message>
        <source>PF25 Eltek SmartPack Recitfier Limit</source>
        <translation>PF25 Eltek SmartPack Recitfier Limit</translation>
    </message>
    <message>
        <source>PF26 Contactor Pre-charge Output</source>
        <translation>PF26 Contactor Pre-charge Output</translation>
    </message>
    <message>
        <source>PF27 Toshiba SCiB Module ICGT Control Output</source>
        <translation>PF27 Toshiba SCiB Module ICGT Control Output</translation>
    </message>
    <message>
        <source>Sets the mapped function of the pin.&lt;br&gt;The default function is on top of the list.</source>
        <translation>Sets the mapped function of the pin.&lt;br&gt;The default function is on top of the list.</translation>
    </message>
    <message>
        <source>Inverts the operation of the pin.</source>
        <translation>Inverts the operation of the pin.</translation>
    </message>
    <message>
        <source>INPUT 1:</source>
        <translation>INPUT 1:</translation>
    </message>
    <message>
        <source>INPUT 2:</source>
        <translation>INPUT 2:</translation>
    </message>
    <message>
        <source>INPUT 3:</source>
        <translation>INPUT 3:</translation>
    </message>
    <message>
        <source>INPUT 4:</source>
        <translation>INPUT 4:</translation>
    </message>
    <message>
        <source>AC SENSE:</source>
        <translation>AC SENSE:</translation>
    </message>
    <message>
        <source>IGN. IN:</source>
        <translation>IGN. IN:</translation>
    </message>
    <message>
        <source>FAST CHG.:</source>
        <translation>FAST CHG.:</translation>
    </message>
    <message>
        <source>CHARGER:</source>
        <translation>CHARGER:</translation>
    </message>
    <message>
        <source>HEATER:</source>
        <translation>HEATER:</translation>
    </message>
    <message>
        <source>BAT. LOW:</source>
        <translation>BAT. LOW:</translation>
    </message>
    <message>
        <source>BUZZER:</source>
        <translation>BUZZER:</translation>
    </message>
    <message>
        <source>CHG. IND.:</source>
        <translation>CHG. IND.:</translation>
    </message>
    <message>
        <source>SPEED IN:</source>
        <translation>SPEED IN:</translation>
    </message>
    <message>
        <source>SOC OUT:</source>
        <translation>SOC OUT:</translation>
    </message>
    <message>
        <source>Activate at:</source>
        <translation>Activate at:</translation>
    </message>
    <message>
        <source>Deactivate at:</source>
        <translation>Deactivate at:</translation>
    </message>
    <message>
        <source>Cell Under-Voltage:</source>
        <translation>Cell Under-Voltage:</translation>
    </message>
    <message>
        <source>Open the battery contactor by using pin PF12 (if assigned) in case minimum cell voltage goes below &quot;Activate at&quot;&lt;br&gt;treshold. The contactor is closed again if minimum cell voltage goes above &quot;Deactivate at&quot; threshold. Both activation&lt;br&gt;and deactivation can be delayed using &quot;Activation delay&quot; and &quot;Dectivation delay&quot; parameters, meaning that the&lt;br&gt;activation/deactivation condition has to persist for as long as the specified delay.</source>
        <translation>Open the battery contactor by using pin PF12 (if assigned) in case minimum cell voltage goes below &quot;Activate at&quot;&lt;br&gt;treshold. The contactor is closed again if minimum cell voltage goes above &quot;Deactivate at&quot; threshold. Both activation&lt;br&gt;and deactivation can be delayed using &quot;Activation delay&quot; and &quot;Dectivation delay&quot; parameters, meaning that the&lt;br&gt;activation/deactivation condition has to persist for as long as the specified delay.</translation>
    </message>
    <message>
        <source>Cell Over-Voltage:</source>
        <translation>Cell Over-Voltage:</translation>
    </message>
    <message>
        <source>Open the battery contactor by using pin PF12 (if assigned) in case maximum cell voltage goes above &quot;Activate at&quot;&lt;br&gt;treshold. The contactor is closed again if maximum cell voltage goes below &quot;Deactivate at&quot; threshold. Both activation&lt;br&gt;and deactivation can be delayed using &quot;Activation delay&quot; and &quot;Dectivation delay&quot; parameters, meaning that the&lt;br&gt;activation/deactivation condition has to persist for as long as the specified delay.</source>
        <translation>Open the battery contactor by using pin PF12 (if assigned) in case maximum cell voltage goes above &quot;Activate at&quot;&lt;br&gt;treshold. The contactor is closed again if maximum cell voltage goes below &quot;Deactivate at&quot; threshold. Both activation&lt;br&gt;and deactivation can be delayed using &quot;Activation delay&quot; and &quot;Dectivation delay&quot; parameters, meaning that the&lt;br&gt;activation/deactivation condition has to persist for as long as the specified delay.</translation>
    </message>
    <message>
        <source>Discharge Over-Current:</source>
        <translation>Discharge Over-Current:</translation>
    </message>
    <message>
        <source>Open the battery contactor by using pin PF12 (if assigned) in case discharge current is above &quot;Activate at&quot;&lt;br&gt;treshold. Activation and deactivation can be delayed using &quot;Activation delay&quot; and &quot;Dectivation delay&quot; parameters.</source>
        <translation>Open the battery contactor by using pin PF12 (if assigned) in case discharge current is above &quot;Activate at&quot;&lt;br&gt;treshold. Activation and deactivation can be delayed using &quot;Activation delay&quot; and &quot;Dectivation delay&quot; parameters.</translation>
    </message>
    <message>
        <source>Charge Over-Current:</source>
        <translation>Charge Over-Current:</translation>
    </message>
    <message>
        <source>Open the battery contactor by using pin PF12 (if assigned) in case charge current is above &quot;Activate at&quot;&lt;br&gt;treshold. Activation and deactivation can be delayed using &quot;Activation delay&quot; and &quot;Dectivation delay&quot; parameters.</source>
        <translation>Open the battery contactor by using pin PF12 (if assigned) in case charge current is above &quot;Activate at&quot;&lt;br&gt;treshold. Activation and deactivation can be delayed using &quot;Activation delay&quot; and &quot;Dectivation delay&quot; parameters.</translation>
    </message>
    <message>
        <source>Cell Over-Heat:</source>
        <translation>Cell Over-Heat:</translation>
    </message>
    <message>
        <source>Open the battery contactor by using pin PF12 (if assigned) in case maximum cell module temperature goes above &quot;Activate at&quot;&lt;br&gt;treshold. The contactor is closed again if maximum cell module temperature goes below &quot;Deactivate at&quot; threshold. Both activation&lt;br&gt;and deactivation can be delayed using &quot;Activation delay&quot; and &quot;Dectivation delay&quot; parameters, meaning that the&lt;br&gt;activation/deactivation condition has to persist for as long as the specified delay.</source>
        <translation>Open the battery contactor by using pin PF12 (if assigned) in case maximum cell module temperature goes above &quot;Activate at&quot;&lt;br&gt;treshold. The contactor is closed again if maximum cell module temperature goes below &quot;Deactivate at&quot; threshold. Both activation&lt;br&gt;and deactivation can be delayed using &quot;Activation delay&quot; and &quot;Dectivation delay&quot; parameters, meaning that the&lt;br&gt;activation/deactivation condition has to persist for as long as the specified delay.</translation>
    </message>
    <message>
        <source>Cell Module Over-Heat:</source>
        <translation>Cell Module Over-Heat:</translation>
    </message>
    <message>
        <source>No Cell Communication:</source>
        <translation>No Cell Communication:</translation>
    </message>
    <message>
        <source>Open the battery contactor by using pin PF12 (if assigned) in case cell communication is lost.&lt;br&gt;Activation and deactivation can be delayed using &quot;Activation delay&quot; and &quot;Dectivation delay&quot; parameters.&lt;br&gt;</source>
        <translation>Open the battery contactor by using pin PF12 (if assigned) in case cell communication is lost.&lt;br&gt;Activation and deactivation can be delayed using &quot;Activation delay&quot; and &quot;Dectivation delay&quot; parameters.&lt;br&gt;</translation>
    </message>
    <message>
        <source>If this function is enabled, when charger of any type is connected&lt;br&gt;and there is no cell communication due to deep cell discharge,&lt;br&gt;the charging process will be initiated anyway to try to restore&lt;br&gt;cell communication. For safety, this will continue only for a number&lt;br&gt;of seconds that is equal to the &quot;Rest. duration&quot; parameter value,&lt;br&gt;after that a charging error will be registered.&lt;br&gt;If CAN charger (or any other type of fully controlled charger is &lt;br&gt;used, the current is set to Pre-charge Current.</source>
        <translation>If this function is enabled, when charger of any type is connected&lt;br&gt;and there is no cell communication due to deep cell discharge,&lt;br&gt;the charging process will be initiated anyway to try to restore&lt;br&gt;cell communication. For safety, this will continue only for a number&lt;br&gt;of seconds that is equal to the &quot;Rest. duration&quot; parameter value,&lt;br&gt;after that a charging error will be registered.&lt;br&gt;If CAN charger (or any other type of fully controlled charger is &lt;br&gt;used, the current is set to Pre-charge Current.</translation>
    </message>
    <message>
        <source>Restore duration:</source>
        <translation>Restore duration:</translation>
    </message>
    <message>
        <source>Insulation Fault:</source>
        <translation>Insulation Fault:</translation>
    </message>
    <message>
        <source>Open the battery contactor by using pin PF12 (if assigned) in case a logic high signal is detected &lt;br&gt;on &quot;PF15 Leakage Sensor Input&quot; pin. This pin should be connected to an insulation fault detection&lt;br&gt;device. Activation and deactivation can be delayed using &quot;Activation delay&quot; and &quot;Dectivation delay&quot;&lt;br&gt;parameters.</source>
        <translation>Open the battery contactor by using pin PF12 (if assigned) in case a logic high signal is detected &lt;br&gt;on &quot;PF15 Leakage Sensor Input&quot; pin. This pin should be connected to an insulation fault detection&lt;br&gt;device. Activation and deactivation can be delayed using &quot;Activation delay&quot; and &quot;Dectivation delay&quot;&lt;br&gt;parameters.</translation>
    </message>
    <message>
        <source>Open the battery contactor by using pin PF12 (if assigned) in case maximum cell temperature goes above &quot;Activate at&quot;&lt;br&gt;treshold. The contactor is closed again if maximum cell temperature goes below &quot;Deactivate at&quot; threshold. Both activation&lt;br&gt;and deactivation can be delayed using &quot;Activation delay&quot; and &quot;Dectivation delay&quot; parameters, meaning that the&lt;br&gt;activation/deactivation condition has to persist for as long as the specified delay.</source>
        <translation>Open the battery contactor by using pin PF12 (if assigned) in case maximum cell temperature goes above &quot;Activate at&quot;&lt;br&gt;treshold. The contactor is closed again if maximum cell temperature goes below &quot;Deactivate at&quot; threshold. Both activation&lt;br&gt;and deactivation can be delayed using &quot;Activation delay&quot; and &quot;Dectivation delay&quot; parameters, meaning that the&lt;br&gt;activation/deactivation condition has to persist for as long as the specified delay.</translation>
    </message>
    <message>
        <source>No Current Sensor:</source>
        <translation>No Current Sensor:</translation>
    </message>
    <message>
        <source>Open the battery contactor by using pin PF12 (if assigned) in case the Control Unit detects that there &lt;br&gt;is no current sensor connected to it. Activation and deactivation can be delayed using &quot;Activation&lt;br&gt;delay&quot; and &quot;Dectivation delay&quot;parameters.</source>
        <translation>Open the battery contactor by using pin PF12 (if assigned) in case the Control Unit detects that there &lt;br&gt;is no current sensor connected to it. Activation and deactivation can be delayed using &quot;Activation&lt;br&gt;delay&quot; and &quot;Dectivation delay&quot;parameters.</translation>
    </message>
    <message>
        <source>AC Presence:</source>
        <translation>AC Presence:</translation>
    </message>
    <message>
        <source>Charger Connected:</source>
        <translation>Charger Connected:</translation>
    </message>
    <message>
        <source>Enable or disable Charger Connected cutoff. If enabled, battery contactor (PF12 pin) will be&lt;br&gt;disconnected when charger is connected.</source>
        <translation>Enable or disable Charger Connected cutoff. If enabled, battery contactor (PF12 pin) will be&lt;br&gt;disconnected when charger is connected.</translation>
    </message>
    <message>
        <source>Pack Under-Voltage:</source>
        <translation>Pack Under-Voltage:</translation>
    </message>
    <message>
        <source>Open the battery contactor by using pin PF12 (if assigned) in case pack voltage goes below &quot;Activate at&quot;&lt;br&gt;threshold. The contactor is closed again if pack voltage goes above &quot;Deactivate at&quot; threshold. Both activation&lt;br&gt;and deactivation can be delayed using &quot;Act. delay&quot; and &quot;Deact. delay&quot; parameters, meaning that the&lt;br&gt;activation/deactivation condition has to persist for as long as the specified delay.</source>
        <translation>Open the battery contactor by using pin PF12 (if assigned) in case pack voltage goes below &quot;Activate at&quot;&lt;br&gt;threshold. The contactor is closed again if pack voltage goes above &quot;Deactivate at&quot; threshold. Both activation&lt;br&gt;and deactivation can be delayed using &quot;Act. delay&quot; and &quot;Deact. delay&quot; parameters, meaning that the&lt;br&gt;activation/deactivation condition has to persist for as long as the specified delay.</translation>
    </message>
    <message>
        <source>Low Cell Voltage:</source>
        <translation>Low Cell Voltage:</translation>
    </message>
    <message>
        <source>Activate power reduction output pin PF16 (if assigned) in case minimum cell voltage goes below &quot;Activate at&quot;&lt;br&gt;treshold. The pin is deactivated if minimum cell voltage goes above &quot;Deactivate at&quot; threshold. Both activation&lt;br&gt;and deactivation can be delayed using &quot;Activation delay&quot; and &quot;Dectivation delay&quot; parameters, meaning that the&lt;br&gt;activation/deactivation condition has to persist for as long as the specified delay.</source>
        <translation>Activate power reduction output pin PF16 (if assigned) in case minimum cell voltage goes below &quot;Activate at&quot;&lt;br&gt;treshold. The pin is deactivated if minimum cell voltage goes above &quot;Deactivate at&quot; threshold. Both activation&lt;br&gt;and deactivation can be delayed using &quot;Activation delay&quot; and &quot;Dectivation delay&quot; parameters, meaning that the&lt;br&gt;activation/deactivation condition has to persist for as long as the specified delay.</translation>
    </message>
    <message>
        <source>High Discharge Current:</source>
        <translation>High Discharge Current:</translation>
    </message>
    <message>
        <source>Activate power reduction output pin PF16 (if assigned) in case discharge current is above &quot;Activate at&quot;&lt;br&gt;treshold. Activation and deactivation can be delayed using &quot;Activation delay&quot; and &quot;Dectivation delay&quot; parameters.</source>
        <translation>Activate power reduction output pin PF16 (if assigned) in case discharge current is above &quot;Activate at&quot;&lt;br&gt;treshold. Activation and deactivation can be delayed using &quot;Activation delay&quot; and &quot;Dectivation delay&quot; parameters.</translation>
    </message>
    <message>
        <source>High Cell Temperature:</source>
        <translation>High Cell Temperature:</translation>
    </message>
    <message>
        <source>Activate power reduction output pin PF16 (if assigned) in case max cell module temperature goes above &quot;Activate at&quot;&lt;br&gt;treshold. The pin is deactivated if maximum cell module temperature goes below &quot;Deactivate at&quot; threshold. Both activation&lt;br&gt;and deactivation can be delayed using &quot;Activation delay&quot; and &quot;Dectivation delay&quot; parameters, meaning that the&lt;br&gt;activation/deactivation condition has to persist for as long as the specified delay.</source>
        <translation>Activate power reduction output pin PF16 (if assigned) in case max cell module temperature goes above &quot;Activate at&quot;&lt;br&gt;treshold. The pin is deactivated if maximum cell module temperature goes below &quot;Deactivate at&quot; threshold. Both activation&lt;br&gt;and deactivation can be delayed using &quot;Activation delay&quot; and &quot;Dectivation delay&quot; parameters, meaning that the&lt;br&gt;activation/deactivation condition has to persist for as long as the specified delay.</translation>
    </message>
    <message>
        <source>High Cell Module
Temperature:</source>
        <translation>High Cell Module
Temperature:</translation>
    </message>
    <message>
        <source>Activate power reduction output pin PF16 (if assigned) in case max cell temperature goes above &quot;Activate at&quot;&lt;br&gt;treshold. The pin is deactivated if maximum cell temperature goes below &quot;Deactivate at&quot; threshold. Both activation&lt;br&gt;and deactivation can be delayed using &quot;Activation delay&quot; and &quot;Dectivation delay&quot; parameters, meaning that the&lt;br&gt;activation/deactivation condition has to persist for as long as the specified delay.</source>
        <translation>Activate power reduction output pin PF16 (if assigned) in case max cell temperature goes above &quot;Activate at&quot;&lt;br&gt;treshold. The pin is deactivated if maximum cell temperature goes below &quot;Deactivate at&quot; threshold. Both activation&lt;br&gt;and deactivation can be delayed using &quot;Activation delay&quot; and &quot;Dectivation delay&quot; parameters, meaning that the&lt;br&gt;activation/deactivation condition has to persist for as long as the specified delay.</translation>
    </message>
    <message>
        <source>If this function is enabled, SOC is adjusted according to cell voltage/SOC table if&lt;br&gt;the battery has been idle for a while in a certain temperature, i.e. the current has&lt;br&gt;been lower than &quot;Current Threhsold&quot; (expressed in percentage from 1C current),&lt;br&gt;minimum cell (or cell module) temperature has been more than &quot;Lower Temperature Threshold&quot;,&lt;br&gt;and maximum cell (or cell module) temperature has been less than &quot;Upper Temperature&lt;br&gt;Threshold&quot; for a period of time that is configurable separately for each region of the&lt;br&gt;cell voltage/SOC table. This period also defines how often the SOC will be adjusted in&lt;br&gt;that region of cell voltage/SOC table - if set to 0, SOC will not be adjusted in that&lt;br&gt;region at all. When the adjusment conditions are met, new SOC value is determined using&lt;br&gt;linear interpolation.&lt;br&gt;This feature is very useful to compensate for the SOC drift in aplications where the&lt;br&gt;battery is not the primary source of energy and does not go through a full charge/discharge&lt;br&gt;cycle while in operation, e.g. high power systems used for peak shaving, solar/wind energy&lt;br&gt;storage systems, etc.&lt;br&gt;&lt;b&gt;NOTE!&lt;/b&gt; Default values Cell Voltage/SOC table values are for typical 100Ah LiFePO4 chemistry&lt;br&gt;cells. If this feature is to be used with any other type of cells, the table values should&lt;br&gt;be looked up from the &quot;Discharge curve at 0.5C&quot; graph, which is usually provided in the&lt;br&gt;official manufacturers documentation.&lt;br&gt;&lt;b&gt;NOTE!&lt;/b&gt; SOC adjustment by cell voltage is not intended to be the primary alorithm for&lt;br&gt;determining SOC, but rather for complementing the Coulomb counting algorithm and diminishing its&lt;br&gt;limitations, therefore it is by far less accurate on its own, and it is generaly &lt;u&gt;not recommended&lt;/u&gt;&lt;br&gt;to set the adjustment periods lower than it would take to charge/discharge the battery from one SOC&lt;br&gt;point in the table to another (e.g. the adjustment period for the range between 0% and 20% should&lt;br&gt;not be less than 1440 seconds, because it takes 1440 seconds to charge/discharge the battery 20%&lt;br&gt;at a rate of 0.5C).</source>
        <translation>If this function is enabled, SOC is adjusted according to cell voltage/SOC table if&lt;br&gt;the battery has been idle for a while in a certain temperature, i.e. the current has&lt;br&gt;been lower than &quot;Current Threhsold&quot; (expressed in percentage from 1C current),&lt;br&gt;minimum cell (or cell module) temperature has been more than &quot;Lower Temperature Threshold&quot;,&lt;br&gt;and maximum cell (or cell module) temperature has been less than &quot;Upper Temperature&lt;br&gt;Threshold&quot; for a period of time that is configurable separately for each region of the&lt;br&gt;cell voltage/SOC table. This period also defines how often the SOC will be adjusted in&lt;br&gt;that region of cell voltage/SOC table - if set to 0, SOC will not be adjusted in that&lt;br&gt;region at all. When the adjusment conditions are met, new SOC value is determined using&lt;br&gt;linear interpolation.&lt;br&gt;This feature is very useful to compensate for the SOC drift in aplications where the&lt;br&gt;battery is not the primary source of energy and does not go through a full charge/discharge&lt;br&gt;cycle while in operation, e.g. high power systems used for peak shaving, solar/wind energy&lt;br&gt;storage systems, etc.&lt;br&gt;&lt;b&gt;NOTE!&lt;/b&gt; Default values Cell Voltage/SOC table values are for typical 100Ah LiFePO4 chemistry&lt;br&gt;cells. If this feature is to be used with any other type of cells, the table values should&lt;br&gt;be looked up from the &quot;Discharge curve at 0.5C&quot; graph, which is usually provided in the&lt;br&gt;official manufacturers documentation.&lt;br&gt;&lt;b&gt;NOTE!&lt;/b&gt; SOC adjustment by cell voltage is not intended to be the primary alorithm for&lt;br&gt;determining SOC, but rather for complementing the Coulomb counting algorithm and diminishing its&lt;br&gt;limitations, therefore it is by far less accurate on its own, and it is generaly &lt;u&gt;not recommended&lt;/u&gt;&lt;br&gt;to set the adjustment periods lower than it would take to charge/discharge the battery from one SOC&lt;br&gt;point in the table to another (e.g. the adjustment period for the range between 0% and 20% should&lt;br&gt;not be less than 1440 seconds, because it takes 1440 seconds to charge/discharge the battery 20%&lt;br&gt;at a rate of 0.5C).</translation>
    </message>
    <message>
        <source>If this function is enabled, SOC is adjusted according to cell voltage/SOC table if&lt;br&gt;the battery has been idle for a while in a certain temperature, i.e. the current has&lt;br&gt;been lower than 0.5C, minimum cell (or cell module) temperature has been more than&lt;br&gt;10°C, and maximum cell (or cell module) temperature has been less than 30°C for a period&lt;br&gt;of time that is configurable separately for each region of the cell voltage/SOC table.&lt;br&gt;This period also defines how often the SOC will be adjusted in that region of cell&lt;br&gt;voltage/SOC table - if set to 0, SOC will not be adjusted in that region at all.&lt;br&gt;When the adjusment conditions are met, new SOC value is determined using linear&lt;br&gt;interpolation.&lt;br&gt;This feature is very useful to compensate for the SOC drift in aplications where the&lt;br&gt;battery is not the primary source of energy and does not go through a full charge/discharge&lt;br&gt;cycle while in operation, e.g. high power systems used for peak shaving, solar/wind energy&lt;br&gt;storage systems, etc.&lt;br&gt;&lt;b&gt;NOTE!&lt;/b&gt; Default values Cell Voltage/SOC table values are for typical 100Ah LiFePO4 chemistry&lt;br&gt;cells. If this feature is to be used with any other type of cells, the table values should&lt;br&gt;be looked up from the &quot;Discharge curve at 0.5C&quot; graph, which is usually provided in the&lt;br&gt;official manufacturers documentation.&lt;br&gt;&lt;b&gt;NOTE!&lt;/b&gt; SOC adjustment by cell voltage is not intended to be the primary alorithm for&lt;br&gt;determining SOC, but rather for complementing the Coulomb counting algorithm and diminishing its&lt;br&gt;limitations, therefore it is by far less accurate on its own, and it is generaly &lt;u&gt;not recommended&lt;/u&gt;&lt;br&gt;to set the adjustment periods lower than it would take to charge/discharge the battery from one SOC&lt;br&gt;point in the table to another (e.g. the adjustment period for the range between 0% and 20% should&lt;br&gt;not be less than 1440 seconds, because it takes 1440 seconds to charge/discharge the battery 20%&lt;br&gt;at a rate of 0.5C).</source>
        <translation>If this function is enabled, SOC is adjusted according to cell voltage/SOC table if&lt;br&gt;the battery has been idle for a while in a certain temperature, i.e. the current has&lt;br&gt;been lower than 0.5C, minimum cell (or cell module) temperature has been more than&lt;br&gt;10°C, and maximum cell (or cell module) temperature has been less than 30°C for a period&lt;br&gt;of time that is configurable separately for each region of the cell voltage/SOC table.&lt;br&gt;This period also defines how often the SOC will be adjusted in that region of cell&lt;br&gt;voltage/SOC table - if set to 0, SOC will not be adjusted in that region at all.&lt;br&gt;When the adjusment conditions are met, new SOC value is determined using linear&lt;br&gt;interpolation.&lt;br&gt;This feature is very useful to compensate for the SOC drift in aplications where the&lt;br&gt;battery is not the primary source of energy and does not go through a full charge/discharge&lt;br&gt;cycle while in operation, e.g. high power systems used for peak shaving, solar/wind energy&lt;br&gt;storage systems, etc.&lt;br&gt;&lt;b&gt;NOTE!&lt;/b&gt; Default values Cell Voltage/SOC table values are for typical 100Ah LiFePO4 chemistry&lt;br&gt;cells. If this feature is to be used with any other type of cells, the table values should&lt;br&gt;be looked up from the &quot;Discharge curve at 0.5C&quot; graph, which is usually provided in the&lt;br&gt;official manufacturers documentation.&lt;br&gt;&lt;b&gt;NOTE!&lt;/b&gt; SOC adjustment by cell voltage is not intended to be the primary alorithm for&lt;br&gt;determining SOC, but rather for complementing the Coulomb counting algorithm and diminishing its&lt;br&gt;limitations, therefore it is by far less accurate on its own, and it is generaly &lt;u&gt;not recommended&lt;/u&gt;&lt;br&gt;to set the adjustment periods lower than it would take to charge/discharge the battery from one SOC&lt;br&gt;point in the table to another (e.g. the adjustment period for the range between 0% and 20% should&lt;br&gt;not be less than 1440 seconds, because it takes 1440 seconds to charge/discharge the battery 20%&lt;br&gt;at a rate of 0.5C).</translation>
    </message>
    <message>
        <source>Cell Voltage at</source>
        <translation>Cell Voltage at</translation>
    </message>
    <message>
        <source>SOC:  </source>
        <translation>SOC:  </translation>
    </message>
    <message>
        <source>Adjustment Period:</source>
        <translation>Adjustment Period:</translation>
    </message>
    <message>
        <source>Reduce SOC at Under-Voltage</source>
        <translation>Reduce SOC at Under-Voltage</translation>
    </message>
    <message>
        <source>If this function is enabled, SOC is set to a value that can be configured below&lt;br&gt;if &quot;Under-Voltage&quot; power reduction occurs. Also, if &quot;Under-Voltage&quot; protection&lt;br&gt;occurs, SOC is set to 0%</source>
        <translation>If this function is enabled, SOC is set to a value that can be configured below&lt;br&gt;if &quot;Under-Voltage&quot; power reduction occurs. Also, if &quot;Under-Voltage&quot; protection&lt;br&gt;occurs, SOC is set to 0%</translation>
    </message>
    <message>
        <source>SOC at Low Volt. Warn.:</source>
        <translation>SOC at Low Volt. Warn.:</translation>
    </message>
    <message>
        <source>SOC will be set equal to this value when minimum cell voltage reaches &quot;Low Voltage Warning&quot; threshold </source>
        <translation>SOC will be set equal to this value when minimum cell voltage reaches &quot;Low Voltage Warning&quot; threshold </translation>
    </message>
    <message>
        <source>Adjust SOC by Cell Voltage:</source>
        <translation>Adjust SOC by Cell Voltage:</translation>
    </message>
    <message>
        <source>Lower Temperature Threshold:</source>
        <translation>Lower Temperature Threshold:</translation>
    </message>
    <message>
        <source>Upper Temperature Threshold:</source>
        <translation>Upper Temperature Threshold:</translation>
    </message>
    <message>
        <source>Current Threhsold:</source>
        <translation>Current Threhsold:</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Use Analog Inputs:</source>
        <translation>Use Analog Inputs:</translation>
    </message>
    <message>
        <source>Sensor Type:</source>
        <translation>Sensor Type:</translation>
    </message>
    <message>
        <source>There are 2 types of current sensors:&lt;br&gt;&lt;br&gt;&lt;div align=&quot;center&quot; style=&quot;font-size: 12pt;&quot;&gt;Vosk BMS Gen1 Dual Range Current Sensor&lt;br&gt;&lt;img src=&quot;:/images/cs_gen1.png&quot;&gt;&lt;/div&gt;&lt;br&gt;&lt;div align=&quot;center&quot; style=&quot;font-size: 12pt;&quot;&gt;Vosk BMS Gen2 Dual Range Current Sensor&lt;br&gt;&lt;img src=&quot;:/images/cs_gen2.png&quot;&gt;&lt;/div&gt;</source>
        <translation>There are 2 types of current sensors:&lt;br&gt;&lt;br&gt;&lt;div align=&quot;center&quot; style=&quot;font-size: 12pt;&quot;&gt;Vosk BMS Gen1 Dual Range Current Sensor&lt;br&gt;&lt;img src=&quot;:/images/cs_gen1.png&quot;&gt;&lt;/div&gt;&lt;br&gt;&lt;div align=&quot;center&quot; style=&quot;font-size: 12pt;&quot;&gt;Vosk BMS Gen2 Dual Range Current Sensor&lt;br&gt;&lt;img src=&quot;:/images/cs_gen2.png&quot;&gt;&lt;/div&gt;</translation>
    </message>
    <message>
        <source>L Calibration Value:</source>
        <translation>L Calibration Value:</translation>
    </message>
    <message>
        <source>L calibrations value of current sensor.&lt;br&gt;This value is written on back of current sensor.</source>
        <translation>L calibrations value of current sensor.&lt;br&gt;This value is written on back of current sensor.</translation>
    </message>
    <message>
        <source>H  Calibration Value:</source>
        <translation>H  Calibration Value:</translation>
    </message>
    <message>
        <source>H calibrations value of current sensor.&lt;br&gt;This value is written on back of current sensor.</source>
        <translation>H calibrations value of current sensor.&lt;br&gt;This value is written on back of current sensor.</translation>
    </message>
    <message>
        <source>Deadzone:</source>
        <translation>Deadzone:</translation>
    </message>
    <message>
        <source>Dead zone of the sensor reading to improve 0 value stability.&lt;br&gt;Use small values in range up to ~10.</source>
        <translation>Dead zone of the sensor reading to improve 0 value stability.&lt;br&gt;Use small values in range up to ~10.</translation>
    </message>
    <message>
        <source>Reverse Direction:</source>
        <translation>Reverse Direction:</translation>
    </message>
    <message>
        <source>Reverses the direction of current sensor.&lt;br&gt;Use this setting to ensure that positive current value is when charging&lt;br&gt;and negative current value is when discharging.</source>
        <translation>Reverses the direction of current sensor.&lt;br&gt;Use this setting to ensure that positive current value is when charging&lt;br&gt;and negative current value is when discharging.</translation>
    </message>
    <message>
        <source>Min SoC Output:</source>
        <translation>Min SoC Output:</translation>
    </message>
    <message>
        <source>Output PWM signal range corresponding to 0% SOC value.</source>
        <translation>Output PWM signal range corresponding to 0% SOC value.</translation>
    </message>
    <message>
        <source>Max SoC Output:</source>
        <translation>Max SoC Output:</translation>
    </message>
    <message>
        <source>Output PWM signal range corresponding to 100% SOC value.</source>
        <translation>Output PWM signal range corresponding to 100% SOC value.</translation>
    </message>
    <message>
        <source>Energy In/Out Per Year:</source>
        <translation>Energy In/Out Per Year:</translation>
    </message>
    <message>
        <source>kWh/&lt;br&gt;year</source>
        <translation>kWh/&lt;br&gt;year</translation>
    </message>
    <message>
        <source>At Low Temperature:</source>
        <translation>At Low Temperature:</translation>
    </message>
    <message>
        <source>At High Temperature:</source>
        <translation>At High Temperature:</translation>
    </message>
    <message>
        <source>At Max Temperature:</source>
        <translation>At Max Temperature:</translation>
    </message>
    <message>
        <source>Due to Energy Usage:</source>
        <translation>Due to Energy Usage:</translation>
    </message>
    <message>
        <source>Due to Ageing:</source>
        <translation>Due to Ageing:</translation>
    </message>
    <message>
        <source>Low Temperature:</source>
        <translation>Low Temperature:</translation>
    </message>
    <message>
        <source>Max Temperature:</source>
        <translation>Max Temperature:</translation>
    </message>
    <message>
        <source>Enter login password</source>
        <translation>Enter login password</translation>
    </message>
    <message>
        <source>Level 1 password:</source>
        <translation>Level 1 password:</translation>
    </message>
    <message>
        <source>Level 2 password:</source>
        <translation>Level 2 password:</translation>
    </message>
    <message>
        <source>The password holds a comma or a control character, which cannot be sent. Nothing was sent.</source>
        <translation>The password holds a comma or a control character, which cannot be sent. Nothing was sent.</translation>
    </message>
    <message>
        <source>Set new password</source>
        <translation>Set new password</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Password must be between 4 to 8 charcters.
Empty string disables password.</source>
        <translation>Password must be between 4 to 8 charcters.
Empty string disables password.</translation>
    </message>
    <message>
        <source>Password may hold only letters, digits, blanks and printable ASCII signs other than the comma.</source>
        <translation>Password may hold only letters, digits, blanks and printable ASCII signs other than the comma.</translation>
    </message>
    <message>
        <source>Re-enter the password</source>
        <translation>Re-enter the password</translation>
    </message>
    <message>
        <source>Re-enter password:</source>
        <translation>Re-enter password:</translation>
    </message>
    <message>
        <source>Passwords don&apos;t match. Enter again</source>
        <translation>Passwords don&apos;t match. Enter again</translation>
    </message>
    <message>
        <source>Login...</source>
        <translation>Login...</translation>
    </message>
    <message>
        <source>Logout...</source>
        <translation>Logout...</translation>
    </message>
    <message>
        <source>Logout of access level 2</source>
        <translation>Logout of access level 2</translation>
    </message>
    <message>
        <source>Loging to access level 2</source>
        <translation>Loging to access level 2</translation>
    </message>
    <message>
        <source>Log into configuration access mode. NOTE: 10 failed attempts&lt;br&gt;lock out the login access for 10 minutes</source>
        <translation>Log into configuration access mode. NOTE: 10 failed attempts&lt;br&gt;lock out the login access for 10 minutes</translation>
    </message>
    <message>
        <source>Logout of access level 1</source>
        <translation>Logout of access level 1</translation>
    </message>
    <message>
        <source>Login with password to enable configuration parameters change.&lt;br&gt;NOTE: 10 failed attempts lock out the login access for 10 minutes</source>
        <translation>Login with password to enable configuration parameters change.&lt;br&gt;NOTE: 10 failed attempts lock out the login access for 10 minutes</translation>
    </message>
    <message>
        <source>Login to access level 1</source>
        <translation>Login to access level 1</translation>
    </message>
    <message>
        <source>Login with password to see configuration parameter values and&lt;br&gt;allow firmware updating. NOTE: 10 failed attempts lock out the&lt;br&gt;login access for 10 minutes</source>
        <translation>Login with password to see configuration parameter values and&lt;br&gt;allow firmware updating. NOTE: 10 failed attempts lock out the&lt;br&gt;login access for 10 minutes</translation>
    </message>
    <message>
        <source>WARNING!</source>
        <translation>WARNING!</translation>
    </message>
    <message>
        <source>Charging is in progress, and the action 
you are trying to execute may cause 
undefined behavior. Please disconnect the 
charger before configuring any parameters.</source>
        <translation>Charging is in progress, and the action 
you are trying to execute may cause 
undefined behavior. Please disconnect the 
charger before configuring any parameters.</translation>
    </message>
    <message>
        <source>Master/Slave</source>
        <translation>Master/Slave</translation>
    </message>
    <message>
        <source>Enter the calibration temperature to set</source>
        <translation>Enter the calibration temperature to set</translation>
    </message>
    <message>
        <source>Enter the SoC to set</source>
        <translation>Enter the SoC to set</translation>
    </message>
    <message>
        <source>State of Charge:</source>
        <translation>State of Charge:</translation>
    </message>
    <message>
        <source>Do you really want to reset the BMS?</source>
        <translation>Do you really want to reset the BMS?</translation>
    </message>
    <message>
        <source>Do you really want to restore factory defaults?</source>
        <translation>Do you really want to restore factory defaults?</translation>
    </message>
    <message>
        <source>CAN Devices</source>
        <translation>CAN Devices</translation>
    </message>
    <message>
        <source>Toshiba SCiB</source>
        <translation>Toshiba SCiB</translation>
    </message>
    <message>
        <source>Eltek Flatpack2 Recitifier</source>
        <translation>Eltek Flatpack2 Recitifier</translation>
    </message>
    <message>
        <source>Zivan Q9 charger</source>
        <translation>Zivan Q9 charger</translation>
    </message>
    <message>
        <source>Zivan RE charger</source>
        <translation>Zivan RE charger</translation>
    </message>
    <message>
        <source>G-POWER EV33 Charger</source>
        <translation>G-POWER EV33 Charger</translation>
    </message>
    <message>
        <source>EDN Charger</source>
        <translation>EDN Charger</translation>
    </message>
    <message>
        <source>Management</source>
        <translation>Management</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Charging</translation>
    </message>
    <message>
        <source>Battery Pack</source>
        <translation>Battery Pack</translation>
    </message>
    <message>
        <source>SOC</source>
        <translation>SOC</translation>
    </message>
    <message>
        <source>Pin Mapping</source>
        <translation>Pin Mapping</translation>
    </message>
    <message>
        <source>%p% Completed</source>
        <translation>%p% Completed</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Hide</translation>
    </message>
    <message>
        <source>Loading parameters from BMS...</source>
        <translation>Loading parameters from BMS...</translation>
    </message>
    <message>
        <source>Warning: Allowed Disbalance values smaller than 0.05V might cause long balancing cycle times</source>
        <translation>Warning: Allowed Disbalance values smaller than 0.05V might cause long balancing cycle times</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Security</translation>
    </message>
    <message>
        <source>Login with password to enable configuration parameters change.</source>
        <translation>Login with password to enable configuration parameters change.</translation>
    </message>
    <message>
        <source>Set password...</source>
        <translation>Set password...</translation>
    </message>
    <message>
        <source>Sets the configuration protection password. Must be logged in first.&lt;br&gt;Password must be from 4 to 8 characters long.&lt;br&gt;Enter empty password to disable it.</source>
        <translation>Sets the configuration protection password. Must be logged in first.&lt;br&gt;Password must be from 4 to 8 characters long.&lt;br&gt;Enter empty password to disable it.</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Logout</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>Save...</translation>
    </message>
    <message>
        <source>Saves the active configuration to local file.</source>
        <translation>Saves the active configuration to local file.</translation>
    </message>
    <message>
        <source>Load...</source>
        <translation>Load...</translation>
    </message>
    <message>
        <source>Loads the active configuration to local file.</source>
        <translation>Loads the active configuration to local file.</translation>
    </message>
    <message>
        <source>Defaults...</source>
        <translation>Defaults...</translation>
    </message>
    <message>
        <source>Restores factory default configuration of BMS.</source>
        <translation>Restores factory default configuration of BMS.</translation>
    </message>
    <message>
        <source>Reset BMS</source>
        <translation>Reset BMS</translation>
    </message>
    <message>
        <source>Resets the BMS Control Unit.</source>
        <translation>Resets the BMS Control Unit.</translation>
    </message>
    <message>
        <source>Pin Name</source>
        <translation>Pin Name</translation>
    </message>
    <message>
        <source>Assigned Pin Function</source>
        <translation>Assigned Pin Function</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Invert</translation>
    </message>
    <message>
        <source>Another CAN operation is running. Try again when it has finished.</source>
        <translation>Another CAN operation is running. Try again when it has finished.</translation>
    </message>
    <message>
        <source>The control unit did not enter configuration mode.</source>
        <translation>The control unit did not enter configuration mode.</translation>
    </message>
    <message>
        <source>The string table holds %1 modules with %2 cells; at most %3 modules with %4 cells can be configured.</source>
        <translation>The string table holds %1 modules with %2 cells; at most %3 modules with %4 cells can be configured.</translation>
    </message>
    <message>
        <source>Total cell count is greated that 512</source>
        <translation>Total cell count is greated that 512</translation>
    </message>
    <message>
        <source>Configuration changed: commit new configuration</source>
        <translation>Configuration changed: commit new configuration</translation>
    </message>
    <message>
        <source>Commit CAN Device Discovery first</source>
        <translation>Commit CAN Device Discovery first</translation>
    </message>
    <message>
        <source>Reconfigure the devices on internal CAN bus.</source>
        <translation>Reconfigure the devices on internal CAN bus.</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Line %1: %2</translation>
    </message>
    <message>
        <source>... and %1 more.</source>
        <translation>... and %1 more.</translation>
    </message>
    <message>
        <source>Open Configuration File</source>
        <translation>Open Configuration File</translation>
    </message>
    <message>
        <source>BMS Configuratation File (*.bcf)</source>
        <translation>BMS Configuratation File (*.bcf)</translation>
    </message>
    <message>
        <source>Bad configuration file format!</source>
        <translation>Bad configuration file format!</translation>
    </message>
    <message>
        <source>Nothing was sent to the unit.</source>
        <translation>Nothing was sent to the unit.</translation>
    </message>
    <message>
        <source>This file logs in to the unit.</source>
        <translation>This file logs in to the unit.</translation>
    </message>
    <message>
        <source>Send its login password?</source>
        <translation>Send its login password?</translation>
    </message>
    <message>
        <source>This file removes the unit password.</source>
        <translation>This file removes the unit password.</translation>
    </message>
    <message>
        <source>This file sets the unit password.</source>
        <translation>This file sets the unit password.</translation>
    </message>
    <message>
        <source>Send its password line?</source>
        <translation>Send its password line?</translation>
    </message>
    <message>
        <source>The password of this file will not be sent.</source>
        <translation>The password of this file will not be sent.</translation>
    </message>
    <message>
        <source>Load the rest of the file without it?</source>
        <translation>Load the rest of the file without it?</translation>
    </message>
    <message>
        <source>The unit confirmed these parameters with other values than the file holds:</source>
        <translation>The unit confirmed these parameters with other values than the file holds:</translation>
    </message>
    <message>
        <source>The password in this file is for login level %1; you are logged in at level %2.</source>
        <translation>The password in this file is for login level %1; you are logged in at level %2.</translation>
    </message>
    <message>
        <source>Protected password</source>
        <translation>Protected password</translation>
    </message>
    <message>
        <source>Passphrase of the password in this file:</source>
        <translation>Passphrase of the password in this file:</translation>
    </message>
    <message>
        <source>The passphrase is wrong, or the password line was changed.</source>
        <translation>The passphrase is wrong, or the password line was changed.</translation>
    </message>
    <message>
        <source>The password line of this file cannot be used.</source>
        <translation>The password line of this file cannot be used.</translation>
    </message>
    <message>
        <source>Loading parameters to BMS...</source>
        <translation>Loading parameters to BMS...</translation>
    </message>
    <message>
        <source>Loading stopped at line %1: the unit did not confirm parameter 0x%2. The lines before it are in the unit; it was not restarted.</source>
        <translation>Loading stopped at line %1: the unit did not confirm parameter 0x%2. The lines before it are in the unit; it was not restarted.</translation>
    </message>
    <message>
        <source>Parameter 0x%1: file %2, unit %3</source>
        <translation>Parameter 0x%1: file %2, unit %3</translation>
    </message>
    <message>
        <source>The parameters have not been read from the unit completely.</source>
        <translation>The parameters have not been read from the unit completely.</translation>
    </message>
    <message>
        <source>Save Configuration File</source>
        <translation>Save Configuration File</translation>
    </message>
    <message>
        <source>BMS Configuration File (*.bcf)</source>
        <translation>BMS Configuration File (*.bcf)</translation>
    </message>
    <message>
        <source>Do you want to include the current sensor calibration parameters into configuration file?</source>
        <translation>Do you want to include the current sensor calibration parameters into configuration file?</translation>
    </message>
    <message>
        <source>Do you want to include the State of Charge value into configuration file?</source>
        <translation>Do you want to include the State of Charge value into configuration file?</translation>
    </message>
    <message>
        <source>Enter the SoC to save</source>
        <translation>Enter the SoC to save</translation>
    </message>
    <message>
        <source>State of Charge [%]:</source>
        <translation>State of Charge [%]:</translation>
    </message>
    <message>
        <source>Do you want to include the password into configuration file?</source>
        <translation>Do you want to include the password into configuration file?</translation>
    </message>
    <message>
        <source>Could not write the file!</source>
        <translation>Could not write the file!</translation>
    </message>
    <message>
        <source>Enter the password to save</source>
        <translation>Enter the password to save</translation>
    </message>
    <message>
        <source>Password must be 4 to 8 printable ASCII characters without a comma.</source>
        <translation>Password must be 4 to 8 printable ASCII characters without a comma.</translation>
    </message>
    <message>
        <source>Protect the password</source>
        <translation>Protect the password</translation>
    </message>
    <message>
        <source>Passphrase that protects the password in the file (at least %1 characters):</source>
        <translation>Passphrase that protects the password in the file (at least %1 characters):</translation>
    </message>
    <message>
        <source>The passphrase must have at least %1 characters.</source>
        <translation>The passphrase must have at least %1 characters.</translation>
    </message>
    <message>
        <source>Re-enter the passphrase:</source>
        <translation>Re-enter the passphrase:</translation>
    </message>
    <message>
        <source>Passphrases don&apos;t match. Enter again</source>
        <translation>Passphrases don&apos;t match. Enter again</translation>
    </message>
    <message>
        <source>The password could not be protected; the file is saved without it.</source>
        <translation>The password could not be protected; the file is saved without it.</translation>
    </message>
    <message>
        <source>The unit&apos;s serial number is not known.</source>
        <translation>The unit&apos;s serial number is not known.</translation>
    </message>
    <message>
        <source>The settings hold the configuration of unit %1, kept over its firmware update and not yet loaded back. Replace it by this unit&apos;s configuration?</source>
        <translation>The settings hold the configuration of unit %1, kept over its firmware update and not yet loaded back. Replace it by this unit&apos;s configuration?</translation>
    </message>
    <message>
        <source>The configuration could not be stored in the settings.</source>
        <translation>The configuration could not be stored in the settings.</translation>
    </message>
    <message>
        <source>Parameter 0x%1: the stored value &quot;%2&quot; is unreadable and was not sent</source>
        <translation>Parameter 0x%1: the stored value &quot;%2&quot; is unreadable and was not sent</translation>
    </message>
    <message>
        <source>Parameter 0x%1: stored %2, the unit did not answer</source>
        <translation>Parameter 0x%1: stored %2, the unit did not answer</translation>
    </message>
    <message>
        <source>Parameter 0x%1: stored %2, the unit reported %3</source>
        <translation>Parameter 0x%1: stored %2, the unit reported %3</translation>
    </message>
    <message>
        <source>The configuration could not be loaded back into the unit.</source>
        <translation>The configuration could not be loaded back into the unit.</translation>
    </message>
    <message>
        <source>The stored configuration is kept and loaded again at the next connection (attempt %1 of %2).</source>
        <translation>The stored configuration is kept and loaded again at the next connection (attempt %1 of %2).</translation>
    </message>
    <message>
        <source>This was attempt %1; the unit will not be reset for it again. Save the stored configuration as a configuration file, to load it by hand?</source>
        <translation>This was attempt %1; the unit will not be reset for it again. Save the stored configuration as a configuration file, to load it by hand?</translation>
    </message>
    <message>
        <source>The configuration was loaded back into the unit. It confirmed these parameters with other values than were stored:</source>
        <translation>The configuration was loaded back into the unit. It confirmed these parameters with other values than were stored:</translation>
    </message>
    <message>
        <source>Press &quot;Discover devices&quot; first</source>
        <translation>Press &quot;Discover devices&quot; first</translation>
    </message>
    <message>
        <source>Heater And Fan Control</source>
        <translation>Heater And Fan Control</translation>
    </message>
    <message>
        <source>Climate Control</source>
        <translation>Climate Control</translation>
    </message>
    <message>
        <source>Brenq Climate Control</source>
        <translation>Brenq Climate Control</translation>
    </message>
    <message>
        <source>Battery Contactor Control</source>
        <translation>Battery Contactor Control</translation>
    </message>
    <message>
        <source>DC/DC Converter Control</source>
        <translation>DC/DC Converter Control</translation>
    </message>
    <message>
        <source>Protection</source>
        <translation>Protection</translation>
    </message>
    <message>
        <source>Reduction</source>
        <translation>Reduction</translation>
    </message>
    <message>
        <source>Individual Cell</source>
        <translation>Individual Cell</translation>
    </message>
    <message>
        <source>Calibrate Cells Temperature ...</source>
        <translation>Calibrate Cells Temperature ...</translation>
    </message>
    <message>
        <source>Sends the calibration command to cell modules to set the temperature value&lt;br&gt;</source>
        <translation>Sends the calibration command to cell modules to set the temperature value&lt;br&gt;</translation>
    </message>
    <message>
        <source>Calibrate External Temperature ...</source>
        <translation>Calibrate External Temperature ...</translation>
    </message>
    <message>
        <source>Recalibrates temperature curve of external thermistor</source>
        <translation>Recalibrates temperature curve of external thermistor</translation>
    </message>
    <message>
        <source>Unconfigured List</source>
        <translation>Unconfigured List</translation>
    </message>
    <message>
        <source>Runtime Error</source>
        <translation>Runtime Error</translation>
    </message>
    <message>
        <source>Error: Could not load charge curve image</source>
        <translation>Error: Could not load charge curve image</translation>
    </message>
    <message>
        <source>Cell Charging Parameters</source>
        <translation>Cell Charging Parameters</translation>
    </message>
    <message>
        <source>Charger Parameters</source>
        <translation>Charger Parameters</translation>
    </message>
    <message>
        <source>Margen Inverter Specific Parameters</source>
        <translation>Margen Inverter Specific Parameters</translation>
    </message>
    <message>
        <source>Charging Stage Duration Parameters</source>
        <translation>Charging Stage Duration Parameters</translation>
    </message>
    <message>
        <source>Data Transmission to Display Period</source>
        <translation>Data Transmission to Display Period</translation>
    </message>
    <message>
        <source>Cell Communication Parameters</source>
        <translation>Cell Communication Parameters</translation>
    </message>
    <message>
        <source>BMS CAN Bus Parameters</source>
        <translation>BMS CAN Bus Parameters</translation>
    </message>
    <message>
        <source>Distance Parameters</source>
        <translation>Distance Parameters</translation>
    </message>
    <message>
        <source>CAN Group Module Parameters</source>
        <translation>CAN Group Module Parameters</translation>
    </message>
    <message>
        <source>Master/Slave Parameters</source>
        <translation>Master/Slave Parameters</translation>
    </message>
    <message>
        <source>CAN Splitter Parameters</source>
        <translation>CAN Splitter Parameters</translation>
    </message>
    <message>
        <source>Set Date and Time of BMS...</source>
        <translation>Set Date and Time of BMS...</translation>
    </message>
    <message>
        <source>Sets the date and time of BMS internal clock.</source>
        <translation>Sets the date and time of BMS internal clock.</translation>
    </message>
    <message>
        <source>State of Charge (SoC) parameters</source>
        <translation>State of Charge (SoC) parameters</translation>
    </message>
    <message>
        <source>Cell Voltage/SOC Table</source>
        <translation>Cell Voltage/SOC Table</translation>
    </message>
    <message>
        <source>Current Sensor</source>
        <translation>Current Sensor</translation>
    </message>
    <message>
        <source>SOC OUT Signal Parameters</source>
        <translation>SOC OUT Signal Parameters</translation>
    </message>
    <message>
        <source>State of Health (SoH) parameters</source>
        <translation>State of Health (SoH) parameters</translation>
    </message>
    <message>
        <source>Degradation Coeficients</source>
        <translation>Degradation Coeficients</translation>
    </message>
    <message>
        <source>Temperature Thresholds</source>
        <translation>Temperature Thresholds</translation>
    </message>
    <message>
        <source>Set State of Charge...</source>
        <translation>Set State of Charge...</translation>
    </message>
    <message>
        <source>Sets the initial State of Charge of the pack.</source>
        <translation>Sets the initial State of Charge of the pack.</translation>
    </message>
    <message>
        <source>Reset Current to 0</source>
        <translation>Reset Current to 0</translation>
    </message>
    <message>
        <source>Resets current sensor to zero which compensates for surrounding magnetic fields</source>
        <translation>Resets current sensor to zero which compensates for surrounding magnetic fields</translation>
    </message>
    <message>
        <source>Unconfigured Device List</source>
        <translation>Unconfigured Device List</translation>
    </message>
    <message>
        <source>the protected password line has an unknown form</source>
        <translation>the protected password line has an unknown form</translation>
    </message>
    <message>
        <source>the protected password line names no login level 1 or 2</source>
        <translation>the protected password line names no login level 1 or 2</translation>
    </message>
    <message>
        <source>the protected password line asks for an unsupported key derivation</source>
        <translation>the protected password line asks for an unsupported key derivation</translation>
    </message>
    <message>
        <source>the protected password line is damaged</source>
        <translation>the protected password line is damaged</translation>
    </message>
    <message>
        <source>the parameter identifier is not four hexadecimal digits</source>
        <translation>the parameter identifier is not four hexadecimal digits</translation>
    </message>
    <message>
        <source>the parameter value is not a hexadecimal number of up to eight digits</source>
        <translation>the parameter value is not a hexadecimal number of up to eight digits</translation>
    </message>
    <message>
        <source>parameter %1 takes exactly %2 hexadecimal digits</source>
        <translation>parameter %1 takes exactly %2 hexadecimal digits</translation>
    </message>
    <message>
        <source>the file is larger than 1 MiB</source>
        <translation>the file is larger than 1 MiB</translation>
    </message>
    <message>
        <source>the file has fewer than two lines</source>
        <translation>the file has fewer than two lines</translation>
    </message>
    <message>
        <source>the file does not begin with &quot;BMSCFG&quot;</source>
        <translation>the file does not begin with &quot;BMSCFG&quot;</translation>
    </message>
    <message>
        <source>the file was not saved from a %1 unit</source>
        <translation>the file was not saved from a %1 unit</translation>
    </message>
    <message>
        <source>known</source>
        <translation>known</translation>
    </message>
    <message>
        <source>the line is longer than %1 characters</source>
        <translation>the line is longer than %1 characters</translation>
    </message>
    <message>
        <source>a second protected password line</source>
        <translation>a second protected password line</translation>
    </message>
    <message>
        <source>the line holds characters outside printable ASCII</source>
        <translation>the line holds characters outside printable ASCII</translation>
    </message>
    <message>
        <source>the state of charge is not two hexadecimal digits up to 64 (100 %)</source>
        <translation>the state of charge is not two hexadecimal digits up to 64 (100 %)</translation>
    </message>
    <message>
        <source>the login line holds no password that can be sent</source>
        <translation>the login line holds no password that can be sent</translation>
    </message>
    <message>
        <source>the password is not 4 to 8 printable ASCII characters without a comma</source>
        <translation>the password is not 4 to 8 printable ASCII characters without a comma</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no configuration line: a file may only set parameters, the state of charge and the password</source>
        <translation>&quot;%1&quot; is no configuration line: a file may only set parameters, the state of charge and the password</translation>
    </message>
    <message>
        <source>Discover devices</source>
        <translation>Discover devices</translation>
    </message>
    <message>
        <source>Discover devices on CAN bus.</source>
        <translation>Discover devices on CAN bus.</translation>
    </message>
    <message>
        <source>Number of parallel strings:</source>
        <translation>Number of parallel strings:</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Controls</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Calibrate</translation>
    </message>
    <message>
        <source>Sends new calibration values to specified module</source>
        <translation>Sends new calibration values to specified module</translation>
    </message>
    <message>
        <source>Reset calibration</source>
        <translation>Reset calibration</translation>
    </message>
    <message>
        <source>Restores calibration values to default ones</source>
        <translation>Restores calibration values to default ones</translation>
    </message>
    <message>
        <source>Enter curve data</source>
        <translation>Enter curve data</translation>
    </message>
    <message>
        <source>This function lets you to import your own negative temperature coefficient (NTC) type thermistor values.&lt;br&gt;Insert resistance values under &apos;Resistance&apos; column corresponding to temperature and hit &apos;Confirm&apos; button.&lt;br&gt;After importing new curve values, you can calibrate its curve by dragging coefficient sliders or simply &lt;br&gt;putting values inside boxes near them.</source>
        <translation>This function lets you to import your own negative temperature coefficient (NTC) type thermistor values.&lt;br&gt;Insert resistance values under &apos;Resistance&apos; column corresponding to temperature and hit &apos;Confirm&apos; button.&lt;br&gt;After importing new curve values, you can calibrate its curve by dragging coefficient sliders or simply &lt;br&gt;putting values inside boxes near them.</translation>
    </message>
    <message>
        <source>Module ID:</source>
        <translation>Module ID:</translation>
    </message>
    <message>
        <source>Specify ID value of desired module. &lt;br&gt;Calibration will be performed only on this module.</source>
        <translation>Specify ID value of desired module. &lt;br&gt;Calibration will be performed only on this module.</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>Determines whether calibration should be performed on all modules or not.</source>
        <translation>Determines whether calibration should be performed on all modules or not.</translation>
    </message>
    <message>
        <source>Coefficients</source>
        <translation>Coefficients</translation>
    </message>
    <message>
        <source>Temperature, °C</source>
        <translation>Temperature, °C</translation>
    </message>
    <message>
        <source>Resistance, Ω</source>
        <translation>Resistance, Ω</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>10-bit ADC</source>
        <translation>10-bit ADC</translation>
    </message>
    <message>
        <source>Original thermistor curve</source>
        <translation>Original thermistor curve</translation>
    </message>
    <message>
        <source>New thermistor curve</source>
        <translation>New thermistor curve</translation>
    </message>
    <message>
        <source>Master/Slave Configuration</source>
        <translation>Master/Slave Configuration</translation>
    </message>
    <message>
        <source>Current Deviation</source>
        <translation>Current Deviation</translation>
    </message>
    <message>
        <source>CAN Splitter Configuration</source>
        <translation>CAN Splitter Configuration</translation>
    </message>
    <message>
        <source>Protections and Reductions</source>
        <translation>Protections and Reductions</translation>
    </message>
    <message>
        <source>BMS List</source>
        <translation>BMS List</translation>
    </message>
    <message>
        <source>Parallel:</source>
        <translation>Parallel:</translation>
    </message>
    <message>
        <source>Series:</source>
        <translation>Series:</translation>
    </message>
    <message>
        <source>Commit configuration</source>
        <translation>Commit configuration</translation>
    </message>
    <message>
        <source>Update CAN Splitter configuration.</source>
        <translation>Update CAN Splitter configuration.</translation>
    </message>
    <message>
        <source>parameter %1 is unknown to this program</source>
        <translation>parameter %1 is unknown to this program</translation>
    </message>
    <message>
        <source>%1, serial number %2</source>
        <translation>%1, serial number %2</translation>
    </message>
    <message>
        <source>These CAN devices did not take the new CAN speed and may still run at the old one:
%1</source>
        <translation>These CAN devices did not take the new CAN speed and may still run at the old one:
%1</translation>
    </message>
</context>
<context>
    <name>DateTimeEntryDlg</name>
    <message>
        <source>Sets the date and time of BMS.</source>
        <translation>Sets the date and time of BMS.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>DisplayUnit</name>
    <message>
        <source>The setting &quot;%1&quot; must hold exactly 16 Latin-1 characters. No image can be opened until it is corrected.</source>
        <translation>The setting &quot;%1&quot; must hold exactly 16 Latin-1 characters. No image can be opened until it is corrected.</translation>
    </message>
    <message>
        <source>BMS Display Unit - Disconnected</source>
        <translation>BMS Display Unit - Disconnected</translation>
    </message>
    <message>
        <source>Firmware version:</source>
        <translation>Firmware version:</translation>
    </message>
    <message>
        <source>Serial number:</source>
        <translation>Serial number:</translation>
    </message>
    <message>
        <source>Filename:</source>
        <translation>Filename:</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>Release date:</source>
        <translation>Release date:</translation>
    </message>
    <message>
        <source>Upload image</source>
        <translation>Upload image</translation>
    </message>
    <message>
        <source>Start upgrade</source>
        <translation>Start upgrade</translation>
    </message>
    <message>
        <source>Contrast:</source>
        <translation>Contrast:</translation>
    </message>
    <message>
        <source>Sleep after:</source>
        <translation>Sleep after:</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Temperature units</source>
        <translation>Temperature units</translation>
    </message>
    <message>
        <source>Celsius, ° C</source>
        <translation>Celsius, ° C</translation>
    </message>
    <message>
        <source>Fahrenheit, ° F</source>
        <translation>Fahrenheit, ° F</translation>
    </message>
    <message>
        <source>Display mode</source>
        <translation>Display mode</translation>
    </message>
    <message>
        <source>Electric vehicle</source>
        <translation>Electric vehicle</translation>
    </message>
    <message>
        <source>Energy storage</source>
        <translation>Energy storage</translation>
    </message>
    <message>
        <source>BMS Display Unit - Connected</source>
        <translation>BMS Display Unit - Connected</translation>
    </message>
    <message>
        <source>Open image</source>
        <translation>Open image</translation>
    </message>
    <message>
        <source>Image files *.img</source>
        <translation>Image files *.img</translation>
    </message>
    <message>
        <source>Runtime error</source>
        <translation>Runtime error</translation>
    </message>
    <message>
        <source>Cannot open </source>
        <translation>Cannot open </translation>
    </message>
    <message>
        <source> file.</source>
        <translation> file.</translation>
    </message>
    <message>
        <source>Incorrect firmware file</source>
        <translation>Incorrect firmware file</translation>
    </message>
    <message>
        <source>Provided firmware file is invalid.</source>
        <translation>Provided firmware file is invalid.</translation>
    </message>
    <message>
        <source>Trying to boot device application... (%1/%2)</source>
        <translation>Trying to boot device application... (%1/%2)</translation>
    </message>
    <message>
        <source>Device flash memory is corrupted. Please upgrade firmware.</source>
        <translation>Device flash memory is corrupted. Please upgrade firmware.</translation>
    </message>
    <message>
        <source>Firmware upgrade failed. The old firmware is still running.</source>
        <translation>Firmware upgrade failed. The old firmware is still running.</translation>
    </message>
</context>
<context>
    <name>ExternalComponentsPage</name>
    <message>
        <source>Display Unit</source>
        <translation>Display Unit</translation>
    </message>
    <message>
        <source>Bluetooth Module</source>
        <translation>Bluetooth Module</translation>
    </message>
    <message>
        <source>Back to list</source>
        <translation>Back to list</translation>
    </message>
</context>
<context>
    <name>MyEventsView</name>
    <message>
        <source>Date / Time</source>
        <translation>Date / Time</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Event</translation>
    </message>
    <message>
        <source>Additional info</source>
        <translation>Additional info</translation>
    </message>
    <message>
        <source>BMS Started</source>
        <translation>BMS Started</translation>
    </message>
    <message>
        <source>Lost communication to cells</source>
        <translation>Lost communication to cells</translation>
    </message>
    <message>
        <source>Established communication to cells</source>
        <translation>Established communication to cells</translation>
    </message>
    <message>
        <source>Cells voltage critically low</source>
        <translation>Cells voltage critically low</translation>
    </message>
    <message>
        <source>Critically low cell voltage recovered</source>
        <translation>Critically low cell voltage recovered</translation>
    </message>
    <message>
        <source>Cells voltage critically high</source>
        <translation>Cells voltage critically high</translation>
    </message>
    <message>
        <source>Critical high voltage recovered</source>
        <translation>Critical high voltage recovered</translation>
    </message>
    <message>
        <source>Discharge current critically high</source>
        <translation>Discharge current critically high</translation>
    </message>
    <message>
        <source>Discharge critical high current recovered</source>
        <translation>Discharge critical high current recovered</translation>
    </message>
    <message>
        <source>Charge current critically high</source>
        <translation>Charge current critically high</translation>
    </message>
    <message>
        <source>Charge critical high current recovered</source>
        <translation>Charge critical high current recovered</translation>
    </message>
    <message>
        <source>Cells temperature critically high</source>
        <translation>Cells temperature critically high</translation>
    </message>
    <message>
        <source>Critical high temperature recovered</source>
        <translation>Critical high temperature recovered</translation>
    </message>
    <message>
        <source>Leakage detected</source>
        <translation>Leakage detected</translation>
    </message>
    <message>
        <source>Leakage recovered</source>
        <translation>Leakage recovered</translation>
    </message>
    <message>
        <source>Warning: Low voltage - reducing power</source>
        <translation>Warning: Low voltage - reducing power</translation>
    </message>
    <message>
        <source>Power reduction due to low voltage recovered</source>
        <translation>Power reduction due to low voltage recovered</translation>
    </message>
    <message>
        <source>Warning: High current - reducing power</source>
        <translation>Warning: High current - reducing power</translation>
    </message>
    <message>
        <source>Power reduction due to high current recovered</source>
        <translation>Power reduction due to high current recovered</translation>
    </message>
    <message>
        <source>Warning: High temperature - reducing power</source>
        <translation>Warning: High temperature - reducing power</translation>
    </message>
    <message>
        <source>Power reduction due to high temperature recovered</source>
        <translation>Power reduction due to high temperature recovered</translation>
    </message>
    <message>
        <source>Charger connected</source>
        <translation>Charger connected</translation>
    </message>
    <message>
        <source>Charger disconnected</source>
        <translation>Charger disconnected</translation>
    </message>
    <message>
        <source>Started pre-heating stage</source>
        <translation>Started pre-heating stage</translation>
    </message>
    <message>
        <source>Started pre-charging stage</source>
        <translation>Started pre-charging stage</translation>
    </message>
    <message>
        <source>Started main charging stage</source>
        <translation>Started main charging stage</translation>
    </message>
    <message>
        <source>Started balancing stage</source>
        <translation>Started balancing stage</translation>
    </message>
    <message>
        <source>Charging finished</source>
        <translation>Charging finished</translation>
    </message>
    <message>
        <source>Charging error occurred</source>
        <translation>Charging error occurred</translation>
    </message>
    <message>
        <source>Retrying charging</source>
        <translation>Retrying charging</translation>
    </message>
    <message>
        <source>Restarting charging</source>
        <translation>Restarting charging</translation>
    </message>
    <message>
        <source>Master/Slave configuration mismatch detected</source>
        <translation>Master/Slave configuration mismatch detected</translation>
    </message>
    <message>
        <source>Master/Slave configuration mismatch recovered</source>
        <translation>Master/Slave configuration mismatch recovered</translation>
    </message>
    <message>
        <source>Master/Slave configuration error</source>
        <translation>Master/Slave configuration error</translation>
    </message>
    <message>
        <source>Master/Slave configuration error recovered</source>
        <translation>Master/Slave configuration error recovered</translation>
    </message>
    <message>
        <source>Master/Slave common CAN bus malfunction detected</source>
        <translation>Master/Slave common CAN bus malfunction detected</translation>
    </message>
    <message>
        <source>Master/Slave common CAN bus malfunction recovered</source>
        <translation>Master/Slave common CAN bus malfunction recovered</translation>
    </message>
    <message>
        <source>Master/Slave common CAN bus failure detected</source>
        <translation>Master/Slave common CAN bus failure detected</translation>
    </message>
    <message>
        <source>Master/Slave common CAN bus failure recovered</source>
        <translation>Master/Slave common CAN bus failure recovered</translation>
    </message>
    <message>
        <source>Master/Slave internal CAN bus failure detected</source>
        <translation>Master/Slave internal CAN bus failure detected</translation>
    </message>
    <message>
        <source>Master/Slave internal CAN bus failure recovered</source>
        <translation>Master/Slave internal CAN bus failure recovered</translation>
    </message>
    <message>
        <source>Cell temperature critically high</source>
        <translation>Cell temperature critically high</translation>
    </message>
    <message>
        <source>Critically high cell temperature recovered</source>
        <translation>Critically high cell temperature recovered</translation>
    </message>
    <message>
        <source>Warning: High cell temperature - reducing power</source>
        <translation>Warning: High cell temperature - reducing power</translation>
    </message>
    <message>
        <source>Power reduction due to high cell temperature recovered</source>
        <translation>Power reduction due to high cell temperature recovered</translation>
    </message>
    <message>
        <source>No current sensor detected</source>
        <translation>No current sensor detected</translation>
    </message>
    <message>
        <source>Detected current sensor</source>
        <translation>Detected current sensor</translation>
    </message>
    <message>
        <source>Pack voltage critically low</source>
        <translation>Pack voltage critically low</translation>
    </message>
    <message>
        <source>Critically low pack voltage recovered</source>
        <translation>Critically low pack voltage recovered</translation>
    </message>
</context>
<context>
    <name>StatisticsPage</name>
    <message>
        <source>Critical!</source>
        <translation>Critical!</translation>
    </message>
    <message>
        <source>The saved statistic values in
%1
cannot be read.
Nothing was sent to the unit.</source>
        <translation>The saved statistic values in
%1
cannot be read.
Nothing was sent to the unit.</translation>
    </message>
    <message>
        <source>Importing saved statistic values failed.
Please try again manually from the
&quot;Options&quot; menu.</source>
        <translation>Importing saved statistic values failed.
Please try again manually from the
&quot;Options&quot; menu.</translation>
    </message>
    <message>
        <source>Importing saved statistic values failed.
Please try again.</source>
        <translation>Importing saved statistic values failed.
Please try again.</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Events</translation>
    </message>
    <message>
        <source>Statistics View</source>
        <translation>Statistics View</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Copy to Clipboard</translation>
    </message>
    <message>
        <source>Clear Statistics</source>
        <translation>Clear Statistics</translation>
    </message>
    <message>
        <source>* these statistics cannot be cleared</source>
        <translation>* these statistics cannot be cleared</translation>
    </message>
    <message>
        <source>Event Log View</source>
        <translation>Event Log View</translation>
    </message>
    <message>
        <source>Clear Events Log</source>
        <translation>Clear Events Log</translation>
    </message>
    <message>
        <source>Do you really want to clear all log events?</source>
        <translation>Do you really want to clear all log events?</translation>
    </message>
    <message>
        <source>Do you really want to clear all statistics?</source>
        <translation>Do you really want to clear all statistics?</translation>
    </message>
    <message>
        <source>Overheat protection count</source>
        <translation>Overheat protection count</translation>
    </message>
    <message>
        <source>Cell module overheat protection count</source>
        <translation>Cell module overheat protection count</translation>
    </message>
    <message>
        <source>High temperature power reduction count</source>
        <translation>High temperature power reduction count</translation>
    </message>
    <message>
        <source>High cell module temperature
power reduction count</source>
        <translation>High cell module temperature
power reduction count</translation>
    </message>
    <message>
        <source>Min Cell Temperature</source>
        <translation>Min Cell Temperature</translation>
    </message>
    <message>
        <source>Min cell module temperature</source>
        <translation>Min cell module temperature</translation>
    </message>
    <message>
        <source>Max Cell Temperature</source>
        <translation>Max Cell Temperature</translation>
    </message>
    <message>
        <source>Max cell module temperature</source>
        <translation>Max cell module temperature</translation>
    </message>
    <message>
        <source>Max Temperature Difference</source>
        <translation>Max Temperature Difference</translation>
    </message>
    <message>
        <source>Max cell module temperature difference</source>
        <translation>Max cell module temperature difference</translation>
    </message>
    <message>
        <source>Cells temperature critically high</source>
        <translation>Cells temperature critically high</translation>
    </message>
    <message>
        <source>Cell module temperature critically high</source>
        <translation>Cell module temperature critically high</translation>
    </message>
    <message>
        <source>Critical high temperature recovered</source>
        <translation>Critical high temperature recovered</translation>
    </message>
    <message>
        <source>Critically high cell module temperature recovered</source>
        <translation>Critically high cell module temperature recovered</translation>
    </message>
    <message>
        <source>Warning: High temperature - reducing power</source>
        <translation>Warning: High temperature - reducing power</translation>
    </message>
    <message>
        <source>Warning: High cell module temperature - reducing power</source>
        <translation>Warning: High cell module temperature - reducing power</translation>
    </message>
    <message>
        <source>Power reduction due to high temperature recovered</source>
        <translation>Power reduction due to high temperature recovered</translation>
    </message>
    <message>
        <source>Power reduction due to high cell module temperature recovered</source>
        <translation>Power reduction due to high cell module temperature recovered</translation>
    </message>
    <message>
        <source>The statistic values could not be saved in
%1.</source>
        <translation>The statistic values could not be saved in
%1.</translation>
    </message>
</context>
<context>
    <name>StatisticsView</name>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Additional info</source>
        <translation>Additional info</translation>
    </message>
    <message>
        <source>On </source>
        <translation>On </translation>
    </message>
    <message>
        <source> on </source>
        <translation> on </translation>
    </message>
    <message>
        <source> at </source>
        <translation> at </translation>
    </message>
    <message>
        <source>Total discharge *</source>
        <translation>Total discharge *</translation>
    </message>
    <message>
        <source>Total charge *</source>
        <translation>Total charge *</translation>
    </message>
    <message>
        <source>Total discharge energy *</source>
        <translation>Total discharge energy *</translation>
    </message>
    <message>
        <source>Total charge energy *</source>
        <translation>Total charge energy *</translation>
    </message>
    <message>
        <source>Total discharge time *</source>
        <translation>Total discharge time *</translation>
    </message>
    <message>
        <source>Total charge time *</source>
        <translation>Total charge time *</translation>
    </message>
    <message>
        <source>Total distance *</source>
        <translation>Total distance *</translation>
    </message>
    <message>
        <source>Master clear count *</source>
        <translation>Master clear count *</translation>
    </message>
    <message>
        <source>Max Discharge Current</source>
        <translation>Max Discharge Current</translation>
    </message>
    <message>
        <source>Max Charge Current</source>
        <translation>Max Charge Current</translation>
    </message>
    <message>
        <source>Min Cell Voltage</source>
        <translation>Min Cell Voltage</translation>
    </message>
    <message>
        <source>Max Cell Voltage</source>
        <translation>Max Cell Voltage</translation>
    </message>
    <message>
        <source>Max Cell Voltage Difference</source>
        <translation>Max Cell Voltage Difference</translation>
    </message>
    <message>
        <source>Min Pack Voltage</source>
        <translation>Min Pack Voltage</translation>
    </message>
    <message>
        <source>Max Pack Voltage</source>
        <translation>Max Pack Voltage</translation>
    </message>
    <message>
        <source>Min Cell Temperature</source>
        <translation>Min Cell Temperature</translation>
    </message>
    <message>
        <source>Max Cell Temperature</source>
        <translation>Max Cell Temperature</translation>
    </message>
    <message>
        <source>Max Temperature Difference</source>
        <translation>Max Temperature Difference</translation>
    </message>
    <message>
        <source>BMS starts count</source>
        <translation>BMS starts count</translation>
    </message>
    <message>
        <source>Cell under-voltage protection count</source>
        <translation>Cell under-voltage protection count</translation>
    </message>
    <message>
        <source>Cell over-voltage protection count</source>
        <translation>Cell over-voltage protection count</translation>
    </message>
    <message>
        <source>Discharge over-current protection count</source>
        <translation>Discharge over-current protection count</translation>
    </message>
    <message>
        <source>Charge over-current protection count</source>
        <translation>Charge over-current protection count</translation>
    </message>
    <message>
        <source>Overheat protection count</source>
        <translation>Overheat protection count</translation>
    </message>
    <message>
        <source>Leakage protection count</source>
        <translation>Leakage protection count</translation>
    </message>
    <message>
        <source>No cell comm. protection count</source>
        <translation>No cell comm. protection count</translation>
    </message>
    <message>
        <source>Low voltage power reduction count</source>
        <translation>Low voltage power reduction count</translation>
    </message>
    <message>
        <source>High current power reduction count</source>
        <translation>High current power reduction count</translation>
    </message>
    <message>
        <source>High temperature power reduction count</source>
        <translation>High temperature power reduction count</translation>
    </message>
    <message>
        <source>Charger connect count</source>
        <translation>Charger connect count</translation>
    </message>
    <message>
        <source>Charger disconnect count</source>
        <translation>Charger disconnect count</translation>
    </message>
    <message>
        <source>Pre-heat stage count</source>
        <translation>Pre-heat stage count</translation>
    </message>
    <message>
        <source>Pre-charge stage count</source>
        <translation>Pre-charge stage count</translation>
    </message>
    <message>
        <source>Main charge stage count</source>
        <translation>Main charge stage count</translation>
    </message>
    <message>
        <source>Balancing stage count</source>
        <translation>Balancing stage count</translation>
    </message>
    <message>
        <source>Charging finished count</source>
        <translation>Charging finished count</translation>
    </message>
    <message>
        <source>Charging error occurred</source>
        <translation>Charging error occurred</translation>
    </message>
    <message>
        <source>Charging retry count</source>
        <translation>Charging retry count</translation>
    </message>
    <message>
        <source>Trips count</source>
        <translation>Trips count</translation>
    </message>
    <message>
        <source>Charge restarts count</source>
        <translation>Charge restarts count</translation>
    </message>
    <message>
        <source>Master/Slave configuration error count</source>
        <translation>Master/Slave configuration error count</translation>
    </message>
    <message>
        <source>Master/Slave common CAN Bus failure count</source>
        <translation>Master/Slave common CAN Bus failure count</translation>
    </message>
    <message>
        <source>Master/Slave internal CAN Bus failure count</source>
        <translation>Master/Slave internal CAN Bus failure count</translation>
    </message>
    <message>
        <source>Master/Slave configuration mismatch count</source>
        <translation>Master/Slave configuration mismatch count</translation>
    </message>
    <message>
        <source>Master/Slave common CAN Bus malfunction count</source>
        <translation>Master/Slave common CAN Bus malfunction count</translation>
    </message>
    <message>
        <source>Cell overheat protection count</source>
        <translation>Cell overheat protection count</translation>
    </message>
    <message>
        <source>High cell temperature
power reduction count</source>
        <translation>High cell temperature
power reduction count</translation>
    </message>
    <message>
        <source>Max Cell Temperature Difference</source>
        <translation>Max Cell Temperature Difference</translation>
    </message>
</context>
<context>
    <name>StatusPage</name>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Cells</source>
        <translation>Cells</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energy</translation>
    </message>
    <message>
        <source>CAN Devices</source>
        <translation>CAN Devices</translation>
    </message>
    <message>
        <source>Master/Slave</source>
        <translation>Master/Slave</translation>
    </message>
    <message>
        <source>Firware version of the connected Vosk BMS Control Unit is obsolete and no longer supported,and needs to be updated. Do you wish to put the connected Vosk BMS Control Unit into bootloader mode? (Pressing &quot;No&quot; will terminate Vosk BMS Control Panel)</source>
        <translation>Firware version of the connected Vosk BMS Control Unit is obsolete and no longer supported,and needs to be updated. Do you wish to put the connected Vosk BMS Control Unit into bootloader mode? (Pressing &quot;No&quot; will terminate Vosk BMS Control Panel)</translation>
    </message>
    <message>
        <source>Unconfigured</source>
        <translation>Unconfigured</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cells response error</source>
        <translation>Cells response error</translation>
    </message>
    <message>
        <source>Not responding</source>
        <translation>Not responding</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Current Sensor</source>
        <translation>Current Sensor</translation>
    </message>
    <message>
        <source>Current Sensor:</source>
        <translation>Current Sensor:</translation>
    </message>
    <message>
        <source>Cells Group Modules</source>
        <translation>Cells Group Modules</translation>
    </message>
    <message>
        <source>Group Module </source>
        <translation>Group Module </translation>
    </message>
    <message>
        <source>Cells: </source>
        <translation>Cells: </translation>
    </message>
    <message>
        <source>None</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Min:</source>
        <translation>Min:</translation>
    </message>
    <message>
        <source>Max:</source>
        <translation>Max:</translation>
    </message>
    <message>
        <source>Avg:</source>
        <translation>Avg:</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Total:</translation>
    </message>
    <message>
        <source>Internal Min:</source>
        <translation>Internal Min:</translation>
    </message>
    <message>
        <source>Internal Max:</source>
        <translation>Internal Max:</translation>
    </message>
    <message>
        <source>Internal Avg:</source>
        <translation>Internal Avg:</translation>
    </message>
    <message>
        <source>External Min:</source>
        <translation>External Min:</translation>
    </message>
    <message>
        <source>External Max:</source>
        <translation>External Max:</translation>
    </message>
    <message>
        <source>External Avg:</source>
        <translation>External Avg:</translation>
    </message>
    <message>
        <source>Min Rate:</source>
        <translation>Min Rate:</translation>
    </message>
    <message>
        <source>Max Rate:</source>
        <translation>Max Rate:</translation>
    </message>
    <message>
        <source>Avg Rate:</source>
        <translation>Avg Rate:</translation>
    </message>
    <message>
        <source>Threshold:</source>
        <translation>Threshold:</translation>
    </message>
    <message>
        <source>Min Current:</source>
        <translation>Min Current:</translation>
    </message>
    <message>
        <source>Avg Current:</source>
        <translation>Avg Current:</translation>
    </message>
    <message>
        <source>Max Current:</source>
        <translation>Max Current:</translation>
    </message>
    <message>
        <source>Voltages</source>
        <translation>Voltages</translation>
    </message>
    <message>
        <source>Temperatures</source>
        <translation>Temperatures</translation>
    </message>
    <message>
        <source>Internal </source>
        <translation>Internal </translation>
    </message>
    <message>
        <source>External </source>
        <translation>External </translation>
    </message>
    <message>
        <source>Balancing Currents</source>
        <translation>Balancing Currents</translation>
    </message>
    <message>
        <source>Voltage:</source>
        <translation>Voltage:</translation>
    </message>
    <message>
        <source>Current:</source>
        <translation>Current:</translation>
    </message>
    <message>
        <source>Serial Number of BMS</source>
        <translation>Serial Number of BMS</translation>
    </message>
    <message>
        <source>Status of BMS: Master or Slave</source>
        <translation>Status of BMS: Master or Slave</translation>
    </message>
    <message>
        <source>BMS ID Base</source>
        <translation>BMS ID Base</translation>
    </message>
    <message>
        <source>BMS String number</source>
        <translation>BMS String number</translation>
    </message>
    <message>
        <source>BMS Contactor status</source>
        <translation>BMS Contactor status</translation>
    </message>
    <message>
        <source>Total voltage</source>
        <translation>Total voltage</translation>
    </message>
    <message>
        <source>Minimum cell voltage</source>
        <translation>Minimum cell voltage</translation>
    </message>
    <message>
        <source>Maximum cell voltage</source>
        <translation>Maximum cell voltage</translation>
    </message>
    <message>
        <source>Average cell voltage</source>
        <translation>Average cell voltage</translation>
    </message>
    <message>
        <source>Minimum cell temperature</source>
        <translation>Minimum cell temperature</translation>
    </message>
    <message>
        <source>Maximum cell temperature</source>
        <translation>Maximum cell temperature</translation>
    </message>
    <message>
        <source>Average cell temperature</source>
        <translation>Average cell temperature</translation>
    </message>
    <message>
        <source>Maximum cell balancing rate</source>
        <translation>Maximum cell balancing rate</translation>
    </message>
    <message>
        <source>Minimum cell balancing rate</source>
        <translation>Minimum cell balancing rate</translation>
    </message>
    <message>
        <source>Average cell balancing rate</source>
        <translation>Average cell balancing rate</translation>
    </message>
    <message>
        <source>Minimum external cell temperature</source>
        <translation>Minimum external cell temperature</translation>
    </message>
    <message>
        <source>Maximum external cell temperature</source>
        <translation>Maximum external cell temperature</translation>
    </message>
    <message>
        <source>Average external cell temperature</source>
        <translation>Average external cell temperature</translation>
    </message>
    <message>
        <source>Maximum cell balancing current</source>
        <translation>Maximum cell balancing current</translation>
    </message>
    <message>
        <source>Minimum cell balancing current</source>
        <translation>Minimum cell balancing current</translation>
    </message>
    <message>
        <source>Average cell balancing current</source>
        <translation>Average cell balancing current</translation>
    </message>
    <message>
        <source>Splitter Status:</source>
        <translation>Splitter Status:</translation>
    </message>
    <message>
        <source>Error - no response</source>
        <translation>Error - no response</translation>
    </message>
    <message>
        <source>Partial data received</source>
        <translation>Partial data received</translation>
    </message>
    <message>
        <source>Error - incorrect number of cells</source>
        <translation>Error - incorrect number of cells</translation>
    </message>
    <message>
        <source>Under-Voltage</source>
        <translation>Under-Voltage</translation>
    </message>
    <message>
        <source>Over-Current</source>
        <translation>Over-Current</translation>
    </message>
    <message>
        <source>Over-Heat</source>
        <translation>Over-Heat</translation>
    </message>
    <message>
        <source>Master/Slave Configuration Mismatch</source>
        <translation>Master/Slave Configuration Mismatch</translation>
    </message>
    <message>
        <source>Master/Slave Common CAN Bus Malfunction</source>
        <translation>Master/Slave Common CAN Bus Malfunction</translation>
    </message>
    <message>
        <source>Cell Module Over-Heat</source>
        <translation>Cell Module Over-Heat</translation>
    </message>
    <message>
        <source>Cell Over-Heat</source>
        <translation>Cell Over-Heat</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inactive</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Not mapped</source>
        <translation>Not mapped</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ON</translation>
    </message>
    <message>
        <source>Charger Disconnected</source>
        <translation>Charger Disconnected</translation>
    </message>
    <message>
        <source>Pre-Heating Stage</source>
        <translation>Pre-Heating Stage</translation>
    </message>
    <message>
        <source>Pre-Charging Stage</source>
        <translation>Pre-Charging Stage</translation>
    </message>
    <message>
        <source>Main Charging Stage</source>
        <translation>Main Charging Stage</translation>
    </message>
    <message>
        <source>Balancing Stage</source>
        <translation>Balancing Stage</translation>
    </message>
    <message>
        <source>Charging Finished</source>
        <translation>Charging Finished</translation>
    </message>
    <message>
        <source>Charging Error</source>
        <translation>Charging Error</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Disconnected</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connected</translation>
    </message>
    <message>
        <source>No error</source>
        <translation>No error</translation>
    </message>
    <message>
        <source>Cells voltage is too low</source>
        <translation>Cells voltage is too low</translation>
    </message>
    <message>
        <source>No comm. with cells with non-CAN charger</source>
        <translation>No comm. with cells with non-CAN charger</translation>
    </message>
    <message>
        <source>Stage duration was too long</source>
        <translation>Stage duration was too long</translation>
    </message>
    <message>
        <source>Cannot balance when no comm. with cells</source>
        <translation>Cannot balance when no comm. with cells</translation>
    </message>
    <message>
        <source>Cannot set balancing voltage to cells</source>
        <translation>Cannot set balancing voltage to cells</translation>
    </message>
    <message>
        <source>Cells temperature is too high</source>
        <translation>Cells temperature is too high</translation>
    </message>
    <message>
        <source>Cannot determine cells temperature</source>
        <translation>Cannot determine cells temperature</translation>
    </message>
    <message>
        <source>Number of cells does not match pre-set</source>
        <translation>Number of cells does not match pre-set</translation>
    </message>
    <message>
        <source>Cell overvoltage</source>
        <translation>Cell overvoltage</translation>
    </message>
    <message>
        <source>Protection event occurred</source>
        <translation>Protection event occurred</translation>
    </message>
    <message>
        <source>Cell or cell module temperature is too high</source>
        <translation>Cell or cell module temperature is too high</translation>
    </message>
    <message>
        <source>Protection event occured</source>
        <translation>Protection event occured</translation>
    </message>
    <message>
        <source>Charger Malfunction</source>
        <translation>Charger Malfunction</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/A</translation>
    </message>
    <message>
        <source>BMS protection of battery pack functions status.</source>
        <translation>BMS protection of battery pack functions status.</translation>
    </message>
    <message>
        <source>BMS power reduction output functions status.</source>
        <translation>BMS power reduction output functions status.</translation>
    </message>
    <message>
        <source>Last registered error during cells initialisation or charging.</source>
        <translation>Last registered error during cells initialisation or charging.</translation>
    </message>
    <message>
        <source>BMS Time:</source>
        <translation>BMS Time:</translation>
    </message>
    <message>
        <source>BMS Uptime:</source>
        <translation>BMS Uptime:</translation>
    </message>
    <message>
        <source>Time of BMS operation since last reset.</source>
        <translation>Time of BMS operation since last reset.</translation>
    </message>
    <message>
        <source>Cells Communication:</source>
        <translation>Cells Communication:</translation>
    </message>
    <message>
        <source>Protection status:</source>
        <translation>Protection status:</translation>
    </message>
    <message>
        <source>Power Reduction:</source>
        <translation>Power Reduction:</translation>
    </message>
    <message>
        <source>Ignition Key:</source>
        <translation>Ignition Key:</translation>
    </message>
    <message>
        <source>The state of ignition key switch.</source>
        <translation>The state of ignition key switch.</translation>
    </message>
    <message>
        <source>Charger AC:</source>
        <translation>Charger AC:</translation>
    </message>
    <message>
        <source>Fast Charge:</source>
        <translation>Fast Charge:</translation>
    </message>
    <message>
        <source>The state of Fast/Slow charging switch.&lt;br&gt;If CAN charger is used this switch selects what charging current&lt;br&gt;should be used during main charging stage.&lt;br&gt;The main porpose of this switch is to select lower charging speed&lt;br&gt;when car is connected to lower power AC socket (for example 10A)&lt;br&gt;than possible charger maximum.</source>
        <translation>The state of Fast/Slow charging switch.&lt;br&gt;If CAN charger is used this switch selects what charging current&lt;br&gt;should be used during main charging stage.&lt;br&gt;The main porpose of this switch is to select lower charging speed&lt;br&gt;when car is connected to lower power AC socket (for example 10A)&lt;br&gt;than possible charger maximum.</translation>
    </message>
    <message>
        <source>Mains Sense:</source>
        <translation>Mains Sense:</translation>
    </message>
    <message>
        <source>Ignition:</source>
        <translation>Ignition:</translation>
    </message>
    <message>
        <source>Leakage:</source>
        <translation>Leakage:</translation>
    </message>
    <message>
        <source>Charger:</source>
        <translation>Charger:</translation>
    </message>
    <message>
        <source>Charging Indicator:</source>
        <translation>Charging Indicator:</translation>
    </message>
    <message>
        <source>This output should be connected to on-board indicator lamp which shows&lt;br&gt;the status of charging process.&lt;br&gt;Off state indicates that charging is not happening.&lt;br&gt;The number of pulses with long pause between show the charging stage:&lt;br&gt; 2 pulse - Pre-charging stage&lt;br&gt; 3 pulses - Main charging stage&lt;br&gt; 4 pulses - Balancing stage&lt;br&gt;Constantly on with short switch off indicates that charging is complete ok.&lt;br&gt;Rapid flashing indicates charging error.</source>
        <translation>This output should be connected to on-board indicator lamp which shows&lt;br&gt;the status of charging process.&lt;br&gt;Off state indicates that charging is not happening.&lt;br&gt;The number of pulses with long pause between show the charging stage:&lt;br&gt; 2 pulse - Pre-charging stage&lt;br&gt; 3 pulses - Main charging stage&lt;br&gt; 4 pulses - Balancing stage&lt;br&gt;Constantly on with short switch off indicates that charging is complete ok.&lt;br&gt;Rapid flashing indicates charging error.</translation>
    </message>
    <message>
        <source>Low Battery Indicator:</source>
        <translation>Low Battery Indicator:</translation>
    </message>
    <message>
        <source>This output should be connected to on-board indicator lamp which indicates&lt;br&gt;the warning when battery voltage level is becoming low.</source>
        <translation>This output should be connected to on-board indicator lamp which indicates&lt;br&gt;the warning when battery voltage level is becoming low.</translation>
    </message>
    <message>
        <source>Buzzer:</source>
        <translation>Buzzer:</translation>
    </message>
    <message>
        <source>This output should be connected to on-board audio buzzer which sounds an alarm&lt;br&gt;when there is a charging error or battery low condition.</source>
        <translation>This output should be connected to on-board audio buzzer which sounds an alarm&lt;br&gt;when there is a charging error or battery low condition.</translation>
    </message>
    <message>
        <source>Heater:</source>
        <translation>Heater:</translation>
    </message>
    <message>
        <source>This output should be connected to relay which is enabling the heater elements of battery cells&lt;br&gt;if the battery pack is equipped with it.&lt;br&gt;</source>
        <translation>This output should be connected to relay which is enabling the heater elements of battery cells&lt;br&gt;if the battery pack is equipped with it.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Charging Indication:</source>
        <translation>Charging Indication:</translation>
    </message>
    <message>
        <source>Charger Enable:</source>
        <translation>Charger Enable:</translation>
    </message>
    <message>
        <source>Contactor:</source>
        <translation>Contactor:</translation>
    </message>
    <message>
        <source>Fan:</source>
        <translation>Fan:</translation>
    </message>
    <message>
        <source>Power Reduce:</source>
        <translation>Power Reduce:</translation>
    </message>
    <message>
        <source>Charging Interlock:</source>
        <translation>Charging Interlock:</translation>
    </message>
    <message>
        <source>DCDC Control Output:</source>
        <translation>DCDC Control Output:</translation>
    </message>
    <message>
        <source>ZVU Boost Charge Output:</source>
        <translation>ZVU Boost Charge Output:</translation>
    </message>
    <message>
        <source>ZVU Slow Charge Output:</source>
        <translation>ZVU Slow Charge Output:</translation>
    </message>
    <message>
        <source>ZVU Buffer Moude Output:</source>
        <translation>ZVU Buffer Moude Output:</translation>
    </message>
    <message>
        <source>BMS Failure Output:</source>
        <translation>BMS Failure Output:</translation>
    </message>
    <message>
        <source>Equalization Enable Output:</source>
        <translation>Equalization Enable Output:</translation>
    </message>
    <message>
        <source>Eltek SP Rectifier Current Limit:</source>
        <translation>Eltek SP Rectifier Current Limit:</translation>
    </message>
    <message>
        <source>Contactor Pre-charge Output:</source>
        <translation>Contactor Pre-charge Output:</translation>
    </message>
    <message>
        <source>Charging Stage:</source>
        <translation>Charging Stage:</translation>
    </message>
    <message>
        <source>The stage of BMS charging operation</source>
        <translation>The stage of BMS charging operation</translation>
    </message>
    <message>
        <source>Stage Duration:</source>
        <translation>Stage Duration:</translation>
    </message>
    <message>
        <source>Current BMS charging stage duration in seconds</source>
        <translation>Current BMS charging stage duration in seconds</translation>
    </message>
    <message>
        <source>Charger Connection:</source>
        <translation>Charger Connection:</translation>
    </message>
    <message>
        <source>Number of Connected Chargers:</source>
        <translation>Number of Connected Chargers:</translation>
    </message>
    <message>
        <source>Last Error:</source>
        <translation>Last Error:</translation>
    </message>
    <message>
        <source>Last Error Parameter:</source>
        <translation>Last Error Parameter:</translation>
    </message>
    <message>
        <source>This is the parameter of last registered error.&lt;br&gt;For charging errors parameter shows the stage number in which the error occured.&lt;br&gt;For cells init error it shows the number of cells detected.</source>
        <translation>This is the parameter of last registered error.&lt;br&gt;For charging errors parameter shows the stage number in which the error occured.&lt;br&gt;For cells init error it shows the number of cells detected.</translation>
    </message>
    <message>
        <source>Charger Status:</source>
        <translation>Charger Status:</translation>
    </message>
    <message>
        <source>Set Voltage:</source>
        <translation>Set Voltage:</translation>
    </message>
    <message>
        <source>Set Current:</source>
        <translation>Set Current:</translation>
    </message>
    <message>
        <source>Actual Voltage:</source>
        <translation>Actual Voltage:</translation>
    </message>
    <message>
        <source>Actual Current:</source>
        <translation>Actual Current:</translation>
    </message>
    <message>
        <source>SoC:</source>
        <translation>SoC:</translation>
    </message>
    <message>
        <source>Max Voltage:</source>
        <translation>Max Voltage:</translation>
    </message>
    <message>
        <source>Max Temperature:</source>
        <translation>Max Temperature:</translation>
    </message>
    <message>
        <source>Max Cell Module
Temperature:</source>
        <translation>Max Cell Module
Temperature:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Speed:</translation>
    </message>
    <message>
        <source>Distance Since Charge:</source>
        <translation>Distance Since Charge:</translation>
    </message>
    <message>
        <source>Momentary Consumption:</source>
        <translation>Momentary Consumption:</translation>
    </message>
    <message>
        <source>Estimated Distance Left:</source>
        <translation>Estimated Distance Left:</translation>
    </message>
    <message>
        <source>Average Consumption:</source>
        <translation>Average Consumption:</translation>
    </message>
    <message>
        <source>Average consumption calculated from the driven distance and discharged energy&lt;br&gt;of the current trip, i.e. starting from the moment when charger was disconnected.</source>
        <translation>Average consumption calculated from the driven distance and discharged energy&lt;br&gt;of the current trip, i.e. starting from the moment when charger was disconnected.</translation>
    </message>
    <message>
        <source>Estimated Distance Left&lt;br&gt;Based On Avg. Consump.:</source>
        <translation>Estimated Distance Left&lt;br&gt;Based On Avg. Consump.:</translation>
    </message>
    <message>
        <source>Last Trip Avg. Consump.:</source>
        <translation>Last Trip Avg. Consump.:</translation>
    </message>
    <message>
        <source>Average consumption calculated from the driven distance and discharged energy&lt;br&gt;of the last trip, i.e. starting from the moment when charger was disconnected,&lt;br&gt;until it was connected again.</source>
        <translation>Average consumption calculated from the driven distance and discharged energy&lt;br&gt;of the last trip, i.e. starting from the moment when charger was disconnected,&lt;br&gt;until it was connected again.</translation>
    </message>
    <message>
        <source>Estimated Distance Left&lt;br&gt;Based On Last Trip:</source>
        <translation>Estimated Distance Left&lt;br&gt;Based On Last Trip:</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Errors, Protections</source>
        <translation>Errors, Protections</translation>
    </message>
    <message>
        <source>Input Pin Statuses</source>
        <translation>Input Pin Statuses</translation>
    </message>
    <message>
        <source>Output Pin Statuses</source>
        <translation>Output Pin Statuses</translation>
    </message>
    <message>
        <source>Charging Process</source>
        <translation>Charging Process</translation>
    </message>
    <message>
        <source>CAN Charger</source>
        <translation>CAN Charger</translation>
    </message>
    <message>
        <source>Battery Pack</source>
        <translation>Battery Pack</translation>
    </message>
    <message>
        <source>Vehicle</source>
        <translation>Vehicle</translation>
    </message>
    <message>
        <source>Indicates if the onboard non-CAN charger is connected to AC mains.&lt;br&gt;When the charger is connected the BMS starts the charging process.&lt;br&gt;You may use optional sensing and charger control relay with this input&lt;br&gt;available from www.korvaliteron.com</source>
        <translation>Indicates if the onboard non-CAN charger is connected to AC mains.&lt;br&gt;When the charger is connected the BMS starts the charging process.&lt;br&gt;You may use optional sensing and charger control relay with this input&lt;br&gt;available from www.korvaliteron.com</translation>
    </message>
    <message>
        <source>This output switches the power of on-board non-CAN charger.&lt;br&gt;Once BMS senses charger AC mains input it starts the charging process&lt;br&gt;and switches on the charger via a relay connected to this output.&lt;br&gt;You may use optional sensing and charger control relay with this input&lt;br&gt;available from www.korvaliteron.com</source>
        <translation>This output switches the power of on-board non-CAN charger.&lt;br&gt;Once BMS senses charger AC mains input it starts the charging process&lt;br&gt;and switches on the charger via a relay connected to this output.&lt;br&gt;You may use optional sensing and charger control relay with this input&lt;br&gt;available from www.korvaliteron.com</translation>
    </message>
</context>
<context>
    <name>Torvane</name>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>External
components</source>
        <translation>External
components</translation>
    </message>
    <message>
        <source>Choose Log File Directory</source>
        <translation>Choose Log File Directory</translation>
    </message>
    <message>
        <source>Opens a dialog to choose the directory for log files.</source>
        <translation>Opens a dialog to choose the directory for log files.</translation>
    </message>
    <message>
        <source>Write Log</source>
        <translation>Write Log</translation>
    </message>
    <message>
        <source>Enables or disables BMS communication log recording into local disk.</source>
        <translation>Enables or disables BMS communication log recording into local disk.</translation>
    </message>
    <message>
        <source>Active Polling</source>
        <translation>Active Polling</translation>
    </message>
    <message>
        <source>Enables or disables active polling of BMS status from Control Panel.</source>
        <translation>Enables or disables active polling of BMS status from Control Panel.</translation>
    </message>
    <message>
        <source>Export Statistics</source>
        <translation>Export Statistics</translation>
    </message>
    <message>
        <source>Stores the statistics values of the currently connected Vosk Control Unit internally
for transfer to another Control Unit. This is usefull when a Control Unit needs to 
be replaced.</source>
        <translation>Stores the statistics values of the currently connected Vosk Control Unit internally
for transfer to another Control Unit. This is usefull when a Control Unit needs to 
be replaced.</translation>
    </message>
    <message>
        <source>Import Statistics</source>
        <translation>Import Statistics</translation>
    </message>
    <message>
        <source>Sends the internally stored statistics values to currently connected Vosk Control Unit.</source>
        <translation>Sends the internally stored statistics values to currently connected Vosk Control Unit.</translation>
    </message>
    <message>
        <source>Connected in bootloader mode</source>
        <translation>Connected in bootloader mode</translation>
    </message>
    <message>
        <source>Connected to BMS </source>
        <translation>Connected to BMS </translation>
    </message>
    <message>
        <source>Trying to connect </source>
        <translation>Trying to connect </translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Open Directory</translation>
    </message>
    <message>
        <source> - output held back by the unit (XOFF)</source>
        <translation> - output held back by the unit (XOFF)</translation>
    </message>
</context>
<context>
    <name>UpdatePage</name>
    <message>
        <source>Wrong file specified!</source>
        <translation>Wrong file specified!</translation>
    </message>
    <message>
        <source>No &apos;:&apos; entry found, or too short entry, wrong file?</source>
        <translation>No &apos;:&apos; entry found, or too short entry, wrong file?</translation>
    </message>
    <message>
        <source>The file holds no firmware records!</source>
        <translation>The file holds no firmware records!</translation>
    </message>
    <message>
        <source>Damaged firmware record in the file: %1</source>
        <translation>Damaged firmware record in the file: %1</translation>
    </message>
    <message>
        <source>Any</source>
        <translation>Any</translation>
    </message>
    <message>
        <source>The firmware is for different device!</source>
        <translation>The firmware is for different device!</translation>
    </message>
    <message>
        <source>Bad file format!</source>
        <translation>Bad file format!</translation>
    </message>
    <message>
        <source>Starting firmware update</source>
        <translation>Starting firmware update</translation>
    </message>
    <message>
        <source>Entering Config Mode</source>
        <translation>Entering Config Mode</translation>
    </message>
    <message>
        <source>Device is in Config Mode</source>
        <translation>Device is in Config Mode</translation>
    </message>
    <message>
        <source>Enter Config Mode timeout</source>
        <translation>Enter Config Mode timeout</translation>
    </message>
    <message>
        <source>Enter Config Mode failed</source>
        <translation>Enter Config Mode failed</translation>
    </message>
    <message>
        <source>Uploading firmware</source>
        <translation>Uploading firmware</translation>
    </message>
    <message>
        <source>Firmware upload finished</source>
        <translation>Firmware upload finished</translation>
    </message>
    <message>
        <source>Firmware packet upload timeout, retry</source>
        <translation>Firmware packet upload timeout, retry</translation>
    </message>
    <message>
        <source>Firmware upload failed: too many retries</source>
        <translation>Firmware upload failed: too many retries</translation>
    </message>
    <message>
        <source>Firmware upload packet error, retry</source>
        <translation>Firmware upload packet error, retry</translation>
    </message>
    <message>
        <source>Calculating application CRC</source>
        <translation>Calculating application CRC</translation>
    </message>
    <message>
        <source>Application CRC OK, device is working. Update was successful</source>
        <translation>Application CRC OK, device is working. Update was successful</translation>
    </message>
    <message>
        <source>Devices is not responding. Update failed</source>
        <translation>Devices is not responding. Update failed</translation>
    </message>
    <message>
        <source>Application CRC is not correct. Update failed</source>
        <translation>Application CRC is not correct. Update failed</translation>
    </message>
    <message>
        <source>Wrong device index. Please re-discover CAN Devices</source>
        <translation>Wrong device index. Please re-discover CAN Devices</translation>
    </message>
    <message>
        <source>Update failed! Device not responding.</source>
        <translation>Update failed! Device not responding.</translation>
    </message>
    <message>
        <source>CAN device list</source>
        <translation>CAN device list</translation>
    </message>
    <message>
        <source>Discover devices</source>
        <translation>Discover devices</translation>
    </message>
    <message>
        <source>Discover devices on CAN bus.</source>
        <translation>Discover devices on CAN bus.</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>Device Type</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Serial Number</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Firmware Version</translation>
    </message>
    <message>
        <source>New firmware</source>
        <translation>New firmware</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>File:</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>Target device:</source>
        <translation>Target device:</translation>
    </message>
    <message>
        <source>Fimrware update</source>
        <translation>Fimrware update</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Progress:</source>
        <translation>Progress:</translation>
    </message>
    <message>
        <source>File is empty</source>
        <translation>File is empty</translation>
    </message>
    <message>
        <source>Could not open the file!</source>
        <translation>Could not open the file!</translation>
    </message>
    <message>
        <source>The file is too large for a firmware file!</source>
        <translation>The file is too large for a firmware file!</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>Firmware Version:</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>Serial Number:</translation>
    </message>
    <message>
        <source>Customer ID:</source>
        <translation>Customer ID:</translation>
    </message>
    <message>
        <source>Feature Set ID:</source>
        <translation>Feature Set ID:</translation>
    </message>
    <message>
        <source>Device Information</source>
        <translation>Device Information</translation>
    </message>
    <message>
        <source>Sets the serial number if it was not set yet and shows -1.</source>
        <translation>Sets the serial number if it was not set yet and shows -1.</translation>
    </message>
    <message>
        <source>New Firmware</source>
        <translation>New Firmware</translation>
    </message>
    <message>
        <source>For device SN:</source>
        <translation>For device SN:</translation>
    </message>
    <message>
        <source>Open firmware file...</source>
        <translation>Open firmware file...</translation>
    </message>
    <message>
        <source>Start update</source>
        <translation>Start update</translation>
    </message>
    <message>
        <source>%p% Completed</source>
        <translation>%p% Completed</translation>
    </message>
    <message>
        <source>Control Unit</source>
        <translation>Control Unit</translation>
    </message>
    <message>
        <source>CAN Devices</source>
        <translation>CAN Devices</translation>
    </message>
    <message>
        <source>WARNING!</source>
        <translation>WARNING!</translation>
    </message>
    <message>
        <source>Charging is in progress, and the action 
you are trying to execute may cause 
undefined behavior. Please disconnect the 
charger before and try again.</source>
        <translation>Charging is in progress, and the action 
you are trying to execute may cause 
undefined behavior. Please disconnect the 
charger before and try again.</translation>
    </message>
    <message>
        <source>Saving configuration complete.</source>
        <translation>Saving configuration complete.</translation>
    </message>
    <message>
        <source>Saving configuration...</source>
        <translation>Saving configuration...</translation>
    </message>
    <message>
        <source>Update failed! Bad file.</source>
        <translation>Update failed! Bad file.</translation>
    </message>
    <message>
        <source>Update complete.</source>
        <translation>Update complete.</translation>
    </message>
    <message>
        <source>Updating firmware...</source>
        <translation>Updating firmware...</translation>
    </message>
    <message>
        <source>Loading configuration complete.</source>
        <translation>Loading configuration complete.</translation>
    </message>
    <message>
        <source>Loading configuration failed!</source>
        <translation>Loading configuration failed!</translation>
    </message>
    <message>
        <source>Formatting EEPROM...</source>
        <translation>Formatting EEPROM...</translation>
    </message>
    <message>
        <source>Loading configuration to BMS...</source>
        <translation>Loading configuration to BMS...</translation>
    </message>
    <message>
        <source>The unit did not report back after the update. Check it and connect again.</source>
        <translation>The unit did not report back after the update. Check it and connect again.</translation>
    </message>
    <message>
        <source>Please log in first</source>
        <translation>Please log in first</translation>
    </message>
    <message>
        <source>Starting firmware update...</source>
        <translation>Starting firmware update...</translation>
    </message>
    <message>
        <source>Update failed! Could not save configuration.</source>
        <translation>Update failed! Could not save configuration.</translation>
    </message>
</context>
</TS>

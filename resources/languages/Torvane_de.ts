<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>BluetoothCommunicator</name>
    <message>
        <source>The Bluetooth module did not answer in time.</source>
        <translation>Das Bluetooth-Modul hat nicht rechtzeitig geantwortet.</translation>
    </message>
    <message>
        <source>The Bluetooth dongle refused every data write to the module.</source>
        <translation>Der Bluetooth-Dongle hat jede Datenübertragung an das Modul abgelehnt.</translation>
    </message>
    <message>
        <source>The Bluetooth dongle refused to connect to the module.</source>
        <translation>Der Bluetooth-Dongle hat die Verbindung zum Modul abgelehnt.</translation>
    </message>
</context>
<context>
    <name>BluetoothModule</name>
    <message>
        <source>Scan for Vosk BMS devices</source>
        <translation>Nach Vosk-BMS-Geräten suchen</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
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
        <translation>BMS-S/N</translation>
    </message>
    <message>
        <source>Bluetooth module</source>
        <translation>Bluetooth-Modul</translation>
    </message>
    <message>
        <source>A firmware update is running.
Bluetooth can be turned on once it has finished.</source>
        <translation>Ein Firmware-Update läuft.
Bluetooth kann nach dessen Abschluss eingeschaltet werden.</translation>
    </message>
    <message>
        <source>Could not connect to the Bluetooth module.
%1</source>
        <translation>Verbindung mit dem Bluetooth-Modul fehlgeschlagen.
%1</translation>
    </message>
    <message>
        <source>Check if Bluetooth Dongle is connected to USB port
and/or its drivers are properly installed.</source>
        <translation>Prüfen Sie, ob der Bluetooth-Dongle am USB-Anschluss steckt
und/oder seine Treiber richtig installiert sind.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Device name:</source>
        <translation>Gerätename:</translation>
    </message>
    <message>
        <source>Show PIN</source>
        <translation>PIN anzeigen</translation>
    </message>
    <message>
        <source>PIN code:</source>
        <translation>PIN-Code:</translation>
    </message>
    <message>
        <source>Lock device</source>
        <translation>Gerät sperren</translation>
    </message>
    <message>
        <source>Reset device</source>
        <translation>Gerät zurücksetzen</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Device security</source>
        <translation>Gerätesicherheit</translation>
    </message>
    <message>
        <source>Device is currently locked.
All configurations are disabled.
Unlocking procedure can be found in the reference manual.</source>
        <translation>Das Gerät ist derzeit gesperrt.
Alle Einstellungen sind deaktiviert.
Das Entsperren ist im Referenzhandbuch beschrieben.</translation>
    </message>
    <message>
        <source>Voks BMS Bluetooth module will be set with the provided PIN code.
Press &apos;Ok&apos; to proceed.</source>
        <translation>Das Vosk-BMS-Bluetooth-Modul erhält den angegebenen PIN-Code.
Mit &apos;Ok&apos; fortfahren.</translation>
    </message>
    <message>
        <source>PIN must be %1 digits long.</source>
        <translation>Die PIN muss %1 Ziffern lang sein.</translation>
    </message>
    <message>
        <source>Bluetooth module passkey</source>
        <translation>Passkey des Bluetooth-Moduls</translation>
    </message>
    <message>
        <source>PIN must be %1 digits long</source>
        <translation>Die PIN muss %1 Ziffern lang sein</translation>
    </message>
</context>
<context>
    <name>ConfigPage</name>
    <message>
        <source>Sets the temperature threshold above which BMS enables&lt;br&gt;fan output (if PF13 function enabled and assigned), regardless of battery climate control.</source>
        <translation>Legt die Temperaturschwelle fest, oberhalb der das BMS den&lt;br&gt;Lüfterausgang einschaltet (wenn Funktion PF13 aktiviert und zugewiesen), unabhängig von der Batterieklimatisierung.</translation>
    </message>
    <message>
        <source>Sets the minimum allowed charging temperature in degrees of Celcius of cell modules.  If the minimum cell temperature&lt;br&gt;is below this value and charger is connected then BMS starts with pre-heating stage which enables heater output pin&lt;br&gt;Pin Function 5 (PF5) (if enabled) that is controlling external heater which should be heating up the cells until they&lt;br&gt;reach this minimum temperature. As most of Lithium chemistry cells are sensitive to charging in low temperatures,&lt;br&gt;charging should be done in above-zero temperatures. To be on the safe side, set a value of, say, 2°C, to give it a little&lt;br&gt;margin of error. VOSK BMS will turn on the battery heater (if one exists and controlled via PF5) and wait until cell&lt;br&gt;temperatures reaches the value set, before charging the pack. To disable pre-heating and charge delay, enter a value of -100°C.</source>
        <translation>Legt die minimal zulässige Ladetemperatur der Zellmodule in Grad Celsius fest. Liegt die minimale Zelltemperatur&lt;br&gt;unter diesem Wert und ist ein Ladegerät angeschlossen, beginnt das BMS mit der Vorwärmphase und schaltet den Heizungsausgang&lt;br&gt;Pin-Funktion 5 (PF5) (falls aktiviert) ein, der eine externe Heizung steuert, die die Zellen erwärmt, bis sie&lt;br&gt;diese Mindesttemperatur erreichen. Da die meisten Lithium-Zellchemien empfindlich auf Laden bei niedrigen Temperaturen reagieren,&lt;br&gt;sollte nur bei Temperaturen über null geladen werden. Um auf der sicheren Seite zu sein, stellen Sie z. B. 2 °C ein, um etwas&lt;br&gt;Reserve zu haben. Das VOSK BMS schaltet die Batterieheizung ein (falls vorhanden und über PF5 gesteuert) und wartet, bis die Zell-&lt;br&gt;temperaturen den eingestellten Wert erreichen, bevor das Pack geladen wird. Um Vorwärmen und Ladeverzögerung abzuschalten, -100 °C eingeben.</translation>
    </message>
    <message>
        <source>Enable or disable battery climate control. If enabled, PF5 and PF13 pins will be&lt;br&gt; used to enable either heater or fan, depending on the average temperature of the cells.</source>
        <translation>Batterieklimatisierung ein- oder ausschalten. Wenn aktiviert, werden die Pins PF5 und PF13&lt;br&gt; abhängig von der mittleren Zelltemperatur zum Einschalten von Heizung oder Lüfter verwendet.</translation>
    </message>
    <message>
        <source>Battery climate control temperature when not charging.</source>
        <translation>Temperatur der Batterieklimatisierung, wenn nicht geladen wird.</translation>
    </message>
    <message>
        <source>Battery climate control temperature when charging.</source>
        <translation>Temperatur der Batterieklimatisierung während des Ladens.</translation>
    </message>
    <message>
        <source>Minimum value of SOC, below which battery climate is no longer controlled to prevent deep discharge.</source>
        <translation>SOC-Minimum, unterhalb dessen die Batterie nicht mehr klimatisiert wird, um Tiefentladung zu vermeiden.</translation>
    </message>
    <message>
        <source>Lower temperature limit of the Brenq climate control algorithm.</source>
        <translation>Untere Temperaturgrenze des Brenq-Klimaregelalgorithmus.</translation>
    </message>
    <message>
        <source>Upper temperature limit of the Brenq climate control algorithm.</source>
        <translation>Obere Temperaturgrenze des Brenq-Klimaregelalgorithmus.</translation>
    </message>
    <message>
        <source>Sets the current value drawn by heater, which is compensated as Brenq&lt;br&gt;climate control algorithm increases the amount of charger current by this&lt;br&gt;value.</source>
        <translation>Legt den Strom der Heizung fest; der Brenq-&lt;br&gt;Klimaregelalgorithmus gleicht ihn aus, indem er den Ladestrom um diesen&lt;br&gt;Wert erhöht.</translation>
    </message>
    <message>
        <source>If enabled, battery contactor can be disconnected over CAN message (see Vosk BMS CAN documentation)</source>
        <translation>Wenn aktiviert, kann das Batterieschütz per CAN-Nachricht getrennt werden (siehe Vosk-BMS-CAN-Dokumentation)</translation>
    </message>
    <message>
        <source>Enable or disable AC presence cutoff. If enabled, battery contactor (PF12 pin) will be&lt;br&gt;disconnected when charger is connected.</source>
        <translation>Abschaltung bei Netzspannung ein- oder ausschalten. Wenn aktiviert, wird das Batterieschütz (Pin PF12)&lt;br&gt;getrennt, wenn ein Ladegerät angeschlossen ist.</translation>
    </message>
    <message>
        <source>If this function is enabled, when charger of any type is connected&lt;br&gt;and there is no cell communication due to deep cell discharge,&lt;br&gt;charging will be enabled to try to restore cell communication.&lt;br&gt;If CAN charger (or any other type of fully controlled charger) &lt;br&gt;is used, the current is set to Pre-charge Current.</source>
        <translation>Wenn diese Funktion aktiviert ist und ein Ladegerät beliebigen Typs angeschlossen ist,&lt;br&gt;aber wegen Tiefentladung keine Zellkommunikation besteht,&lt;br&gt;wird das Laden freigegeben, um die Zellkommunikation wiederherzustellen.&lt;br&gt;Wird ein CAN-Ladegerät (oder ein anderes voll gesteuertes Ladegerät)&lt;br&gt;verwendet, wird der Strom auf den Vorladestrom gesetzt.</translation>
    </message>
    <message>
        <source>&quot;PF24 DC/DC Control Output&quot; pin is deactivated if minimum cell voltage falls below one of the thresholds,&lt;br&gt;and is activated again if the minimum cell voltage rises more than 0.10V above this threshold, but not&lt;br&gt;sooner than 10 seconds before it was deactivated. &quot;Active State Threshold&quot; is used when the Ignition input&lt;br&gt;is in logic high state or when charger is connected, otherwise &quot;Passive State Threshold&quot; is used. This&lt;br&gt;functionality is intended for controlling a DC/DC converter that powers the BMS from the same battery pack&lt;br&gt;that it monitors when an external power supply is not available.</source>
        <translation>Der Pin &quot;PF24 Ausgang DC/DC-Steuerung&quot; wird abgeschaltet, wenn die minimale Zellspannung unter eine der Schwellen fällt,&lt;br&gt;und wieder eingeschaltet, wenn die minimale Zellspannung um mehr als 0,10 V über diese Schwelle steigt, jedoch nicht&lt;br&gt;früher als 10 Sekunden nach dem Abschalten. &quot;Schwelle aktiver Zustand&quot; gilt, wenn der Zündungseingang&lt;br&gt;High ist oder ein Ladegerät angeschlossen ist, sonst gilt &quot;Schwelle passiver Zustand&quot;. Diese&lt;br&gt;Funktion dient zur Steuerung eines DC/DC-Wandlers, der das BMS aus demselben Batteriepack versorgt,&lt;br&gt;das es überwacht, wenn keine externe Stromversorgung verfügbar ist.</translation>
    </message>
    <message>
        <source>Number of Overall Cells:</source>
        <translation>Gesamtzahl der Zellen:</translation>
    </message>
    <message>
        <source>Total number of cells in the battery pack (if the battery pack consists of several cell strings&lt;br&gt;connected in parallel using Vosk CAN Cell Group Modules, this parameter needs to be equal to the&lt;br&gt;sum of number of cells in each string). This setting allows BMS to verify if the detected number&lt;br&gt;of cells is correct.</source>
        <translation>Gesamtzahl der Zellen im Batteriepack (besteht das Pack aus mehreren parallel geschalteten Zellsträngen&lt;br&gt;mit Vosk-CAN-Zellgruppenmodulen, muss dieser Parameter gleich der&lt;br&gt;Summe der Zellenzahlen aller Stränge sein). Damit kann das BMS prüfen, ob die erkannte Anzahl&lt;br&gt;an Zellen stimmt.</translation>
    </message>
    <message>
        <source>Number of Cells Strings:</source>
        <translation>Anzahl Zellstränge:</translation>
    </message>
    <message>
        <source>Number of parallel cell strings</source>
        <translation>Anzahl paralleler Zellstränge</translation>
    </message>
    <message>
        <source>Maximum Balancing Current:</source>
        <translation>Maximaler Balancing-Strom:</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Sets the maximum balancing current of cell modules. If cell modules are heating too much during balancing cycle, this&lt;br&gt;parameter should be reduced</source>
        <translation>Legt den maximalen Balancing-Strom der Zellmodule fest. Werden die Zellmodule beim Balancing zu warm, sollte dieser&lt;br&gt;Parameter verringert werden</translation>
    </message>
    <message>
        <source>Capacity:</source>
        <translation>Kapazität:</translation>
    </message>
    <message>
        <source>Ah</source>
        <translation>Ah</translation>
    </message>
    <message>
        <source>Battery pack capacity in Ah. If the battery pack consists of several parallel strings of cells (using Vosk CAN Cell&lt;br&gt;Group Modules), capacity of a single string should be multiplied by the number of strings to obtain value of this&lt;br&gt;parameter.</source>
        <translation>Kapazität des Batteriepacks in Ah. Besteht das Pack aus mehreren parallelen Zellsträngen (mit Vosk-CAN-Zell-&lt;br&gt;gruppenmodulen), ist die Kapazität eines Strangs mit der Anzahl der Stränge zu multiplizieren, um den Wert dieses&lt;br&gt;Parameters zu erhalten.</translation>
    </message>
    <message>
        <source>Fan On Temperature:</source>
        <translation>Lüfter-Einschalttemperatur:</translation>
    </message>
    <message>
        <source>Minimum Charging Temperature:</source>
        <translation>Minimale Ladetemperatur:</translation>
    </message>
    <message>
        <source>Enable:</source>
        <translation>Aktivieren:</translation>
    </message>
    <message>
        <source> </source>
        <translation> </translation>
    </message>
    <message>
        <source>Normal Temperature:</source>
        <translation>Normaltemperatur:</translation>
    </message>
    <message>
        <source>Charging Temperature:</source>
        <translation>Ladetemperatur:</translation>
    </message>
    <message>
        <source>Minimum SOC:</source>
        <translation>Minimaler SOC:</translation>
    </message>
    <message>
        <source>Max duration
when not charging:</source>
        <translation>Max. Dauer
ohne Laden:</translation>
    </message>
    <message>
        <source>h</source>
        <translation>h</translation>
    </message>
    <message>
        <source>If the charger is not connected, the climate will be no longer be controlled after this period of time.&lt;br&gt;This functionality can be disabled by setting this parameter to 0.</source>
        <translation>Ist kein Ladegerät angeschlossen, wird die Klimatisierung nach dieser Zeit nicht mehr geregelt.&lt;br&gt;Diese Funktion lässt sich mit dem Wert 0 abschalten.</translation>
    </message>
    <message>
        <source>Lower Temperature:</source>
        <translation>Untere Temperatur:</translation>
    </message>
    <message>
        <source>Upper Temperature:</source>
        <translation>Obere Temperatur:</translation>
    </message>
    <message>
        <source>Heater Compensation Current:</source>
        <translation>Heizungs-Kompensationsstrom:</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>External Contactor Deactivation:</source>
        <translation>Externe Schützabschaltung:</translation>
    </message>
    <message>
        <source>Reset External Contactor &lt;br&gt;Deactivation On Protection:</source>
        <translation>Externe Schützabschaltung bei &lt;br&gt;Schutzauslösung zurücksetzen:</translation>
    </message>
    <message>
        <source>If enabled, external contactor dectivation will be reset if a protection event occurs, meaning&lt;br&gt;that contactor will not be automatically closed after the protection clears, but instead the&lt;br&gt;Control Unit will wait for an external activation CAN message again. </source>
        <translation>Wenn aktiviert, wird die externe Schützabschaltung bei einer Schutzauslösung zurückgesetzt, d. h.&lt;br&gt;das Schütz schließt nach dem Ende der Schutzauslösung nicht automatisch, sondern das&lt;br&gt;Steuergerät wartet erneut auf eine externe CAN-Aktivierungsnachricht. </translation>
    </message>
    <message>
        <source>Enable Contactor Pre-charge:</source>
        <translation>Schütz-Vorladung aktivieren:</translation>
    </message>
    <message>
        <source>If enabled, everytime before closing the load contactor (enabling the&quot;BF12 Battery Contactor Output&quot; pin)&lt;br&gt;&quot;PF?? Contactor Pre-charge Output&quot; is enabled for a period of time specified as &quot;Contactor Pre-charge&lt;br&gt;Duration&quot; parameter. This function is usefull when the load had high input capacity. Please note that&lt;br&gt;&quot;Contactor Pre-charge Duration&quot; does not overlap with protection deactivation delay, which means that&lt;br&gt;contactor pre-charge duration counting is started after protection deactivation delay has passed.</source>
        <translation>Wenn aktiviert, wird jedes Mal vor dem Schließen des Lastschützes (Einschalten des Pins &quot;BF12 Ausgang Batterieschütz&quot;)&lt;br&gt;&quot;PF?? Ausgang Schütz-Vorladung&quot; für die im Parameter &quot;Dauer der Schütz-Vorladung&quot; angegebene Zeit eingeschaltet.&lt;br&gt;Nützlich bei Lasten mit hoher Eingangskapazität. Beachten Sie, dass sich&lt;br&gt;&quot;Dauer der Schütz-Vorladung&quot; nicht mit der Verzögerung der Schutzdeaktivierung überschneidet, d. h. die&lt;br&gt;Vorladezeit beginnt erst, nachdem die Verzögerung der Schutzdeaktivierung abgelaufen ist.</translation>
    </message>
    <message>
        <source>Contactor Pre-charge Duration:</source>
        <translation>Dauer der Schütz-Vorladung:</translation>
    </message>
    <message>
        <source>Active State Threshold:</source>
        <translation>Schwelle aktiver Zustand:</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>Passive State Threshold:</source>
        <translation>Schwelle passiver Zustand:</translation>
    </message>
    <message>
        <source>Under-Voltage Cutoff:</source>
        <translation>Abschaltung bei Unterspannung:</translation>
    </message>
    <message>
        <source>Cutoff the battery contactor in case of under-voltage by using pin PF12 (if assigned).</source>
        <translation>Schaltet das Batterieschütz bei Unterspannung über Pin PF12 ab (falls zugewiesen).</translation>
    </message>
    <message>
        <source>Minimum Allowed Voltage:</source>
        <translation>Minimal zulässige Spannung:</translation>
    </message>
    <message>
        <source>Minimum allowed voltage at which, if enabled, contactor is disconnected</source>
        <translation>Minimal zulässige Spannung, bei der das Schütz (falls aktiviert) getrennt wird</translation>
    </message>
    <message>
        <source>Battery Climate Control:</source>
        <translation>Batterieklimatisierung:</translation>
    </message>
    <message>
        <source>AC Presence Cutoff:</source>
        <translation>Abschaltung bei Netzspannung:</translation>
    </message>
    <message>
        <source>Over-Voltage Cutoff:</source>
        <translation>Abschaltung bei Überspannung:</translation>
    </message>
    <message>
        <source>Cutoff the battery contactor in case of over-voltage&lt;br&gt;by using pin PF12 (if assigned).</source>
        <translation>Schaltet das Batterieschütz bei Überspannung&lt;br&gt;über Pin PF12 ab (falls zugewiesen).</translation>
    </message>
    <message>
        <source>Maximum Allowed Voltage:</source>
        <translation>Maximal zulässige Spannung:</translation>
    </message>
    <message>
        <source>Maximum allowed voltage at which, if enabled, contactor is disconnected</source>
        <translation>Maximal zulässige Spannung, bei der das Schütz (falls aktiviert) getrennt wird</translation>
    </message>
    <message>
        <source>Climate Control Normal Temperature:</source>
        <translation>Normaltemperatur der Klimatisierung:</translation>
    </message>
    <message>
        <source>Brenq Climate Control Lower Temperature:</source>
        <translation>Untere Temperatur Brenq-Klimaregelung:</translation>
    </message>
    <message>
        <source>Low Voltage Warning:</source>
        <translation>Unterspannungswarnung:</translation>
    </message>
    <message>
        <source>Sets the low voltage threshold reaching which causes Low Voltage indicator warning.&lt;br&gt;Blinking low voltage shows that some cell has reached this low voltage threshold.&lt;br&gt;When Low Voltage is constantly on then cells average voltage decreased beyond this setting.</source>
        <translation>Legt die Unterspannungsschwelle fest, deren Erreichen die Warnanzeige Low Voltage auslöst.&lt;br&gt;Blinkt die Anzeige, hat eine Zelle diese Schwelle erreicht.&lt;br&gt;Leuchtet sie dauernd, ist die mittlere Zellspannung unter diesen Wert gefallen.</translation>
    </message>
    <message>
        <source>Low Voltage Reduction:</source>
        <translation>Leistungsreduzierung bei Unterspannung:</translation>
    </message>
    <message>
        <source>Activates power reduction output pin PF16 (if assigned) when minimum cell voltage drops below low voltage threshold.</source>
        <translation>Schaltet den Leistungsreduzierungsausgang PF16 (falls zugewiesen) ein, wenn die minimale Zellspannung unter die Unterspannungsschwelle fällt.</translation>
    </message>
    <message>
        <source>Climate Control Charging Temperature:</source>
        <translation>Ladetemperatur der Klimatisierung:</translation>
    </message>
    <message>
        <source>Brenq Climate Control Upper Temperature:</source>
        <translation>Obere Temperatur Brenq-Klimaregelung:</translation>
    </message>
    <message>
        <source>Warning Temperature:</source>
        <translation>Warntemperatur:</translation>
    </message>
    <message>
        <source>Sets the temperature threshold above which BMS indicates warning and&lt;br&gt;activates power reduction (if BF9 function is enabled and pin PF16 is assigned).&lt;br&gt;During charging balancing current is gradually reduced if it starts exceeding this&lt;br&gt;temperature threshold.</source>
        <translation>Legt die Temperaturschwelle fest, oberhalb der das BMS warnt und&lt;br&gt;die Leistungsreduzierung einschaltet (wenn Funktion BF9 aktiviert und Pin PF16 zugewiesen ist).&lt;br&gt;Beim Laden wird der Balancing-Strom schrittweise verringert, sobald diese&lt;br&gt;Temperaturschwelle überschritten wird.</translation>
    </message>
    <message>
        <source>High Temp. Reduction:</source>
        <translation>Reduzierung bei hoher Temp.:</translation>
    </message>
    <message>
        <source>Activates power reduction output pin PF16 (if assigned) when maximum cell temperature exceeds warning level.</source>
        <translation>Schaltet den Leistungsreduzierungsausgang PF16 (falls zugewiesen) ein, wenn die maximale Zelltemperatur die Warnschwelle überschreitet.</translation>
    </message>
    <message>
        <source>Climate Control Minimum SOC:</source>
        <translation>Minimaler SOC der Klimatisierung:</translation>
    </message>
    <message>
        <source>Brenq Climate Control
Heater Compensation Current:</source>
        <translation>Brenq-Klimaregelung
Heizungs-Kompensationsstrom:</translation>
    </message>
    <message>
        <source>Max Critical Temp.:</source>
        <translation>Max. kritische Temp.:</translation>
    </message>
    <message>
        <source>Sets the maximum allowed temperature in degrees of Celcius of cell modules.&lt;br&gt;If this temperature is reached on some cell module then BMS switches of the&lt;br&gt;charging and indicates an error.</source>
        <translation>Legt die maximal zulässige Temperatur der Zellmodule in Grad Celsius fest.&lt;br&gt;Erreicht ein Zellmodul diese Temperatur, schaltet das BMS das&lt;br&gt;Laden ab und meldet einen Fehler.</translation>
    </message>
    <message>
        <source>Over-Heat Cutoff:</source>
        <translation>Abschaltung bei Übertemperatur:</translation>
    </message>
    <message>
        <source>Cutoff the battery contactor in case of maximum cell temperature exceeding critical value of cells by using pin PF12 (if assigned).</source>
        <translation>Schaltet das Batterieschütz über Pin PF12 ab (falls zugewiesen), wenn die maximale Zelltemperatur den kritischen Wert überschreitet.</translation>
    </message>
    <message>
        <source>Cell Comm Restore:</source>
        <translation>Komm. wiederherst.:</translation>
    </message>
    <message>
        <source>Current Warning:</source>
        <translation>Stromwarnung:</translation>
    </message>
    <message>
        <source>Sets the warning discharge current above which BMS enables buzzer warning and power reduction function pin (if enabled).</source>
        <translation>Legt den Entladestrom fest, oberhalb dessen das BMS den Summer und den Leistungsreduzierungs-Pin (falls aktiviert) einschaltet.</translation>
    </message>
    <message>
        <source>High Current Reduction:</source>
        <translation>Reduzierung bei hohem Strom:</translation>
    </message>
    <message>
        <source>Activates power reduction output pin PF16 (if assigned) when discharge current exceeds warning level.</source>
        <translation>Schaltet den Leistungsreduzierungsausgang PF16 (falls zugewiesen) ein, wenn der Entladestrom die Warnschwelle überschreitet.</translation>
    </message>
    <message>
        <source>Critical Discharge Current:</source>
        <translation>Kritischer Entladestrom:</translation>
    </message>
    <message>
        <source>Sets the critical discharge current above which BMS engages protection function by disconnecting the contactor relay.</source>
        <translation>Legt den kritischen Entladestrom fest, oberhalb dessen das BMS die Schutzfunktion auslöst und das Schütz trennt.</translation>
    </message>
    <message>
        <source>Discharge Over-Current Cutoff:</source>
        <translation>Abschaltung bei Entlade-Überstrom:</translation>
    </message>
    <message>
        <source>Cutoff the battery contactor in case of discharge over-current by using pin PF12 (if assigned).</source>
        <translation>Schaltet das Batterieschütz bei Entlade-Überstrom über Pin PF12 ab (falls zugewiesen).</translation>
    </message>
    <message>
        <source>Graceful Contactor Disconnection:</source>
        <translation>Sanfte Schütztrennung:</translation>
    </message>
    <message>
        <source>If this function is enabled, and undervolatge protection event occurs,&lt;br&gt;contactor will not be disconnected instantly if current is measured to be&lt;br&gt;more than 5 A, but delayed for some time or until current it less than orequal to 5 A</source>
        <translation>Wenn diese Funktion aktiviert ist und eine Unterspannungs-Schutzauslösung eintritt,&lt;br&gt;wird das Schütz nicht sofort getrennt, wenn ein Strom von mehr als&lt;br&gt;5 A gemessen wird, sondern verzögert oder bis der Strom höchstens 5 A beträgt</translation>
    </message>
    <message>
        <source>Critical Charge Current:</source>
        <translation>Kritischer Ladestrom:</translation>
    </message>
    <message>
        <source>Sets the critical charge current above which BMS engages protection function by disconnecting the contactor relay.</source>
        <translation>Legt den kritischen Ladestrom fest, oberhalb dessen das BMS die Schutzfunktion auslöst und das Schütz trennt.</translation>
    </message>
    <message>
        <source>Charge Over-Current Cutoff:</source>
        <translation>Abschaltung bei Lade-Überstrom:</translation>
    </message>
    <message>
        <source>Cutoff the battery contactor in case of charge over-current by using pin PF12 (if assigned).</source>
        <translation>Schaltet das Batterieschütz bei Lade-Überstrom über Pin PF12 ab (falls zugewiesen).</translation>
    </message>
    <message>
        <source>No Cells Communication Cutoff:</source>
        <translation>Abschaltung ohne Zellkommunikation:</translation>
    </message>
    <message>
        <source>Enables the cutoff of contactor in event of loss of cells communication for over 10 seconds.</source>
        <translation>Trennt das Schütz, wenn die Zellkommunikation länger als 10 Sekunden ausfällt.</translation>
    </message>
    <message>
        <source>Use Generation 2 Cell Communication:</source>
        <translation>Zellkommunikation Generation 2 verwenden:</translation>
    </message>
    <message>
        <source>Use the generation 2 protocol to talk to the cell modules.</source>
        <translation>Mit den Zellmodulen über das Protokoll der Generation 2 kommunizieren.</translation>
    </message>
    <message>
        <source>Non-CAN charger</source>
        <translation>Ladegerät ohne CAN</translation>
    </message>
    <message>
        <source>Elcon charger with CAN</source>
        <translation>Elcon-Ladegerät mit CAN</translation>
    </message>
    <message>
        <source>Eltek Valere EV Charger</source>
        <translation>Eltek Valere EV-Ladegerät</translation>
    </message>
    <message>
        <source>Analog Signal controlled charger</source>
        <translation>Analog signalgesteuertes Ladegerät</translation>
    </message>
    <message>
        <source>ZVU</source>
        <translation>ZVU</translation>
    </message>
    <message>
        <source>Margen Inverter</source>
        <translation>Margen-Wechselrichter</translation>
    </message>
    <message>
        <source>EDN charger</source>
        <translation>EDN-Ladegerät</translation>
    </message>
    <message>
        <source>Eltek SmartPack Charger</source>
        <translation>Eltek SmartPack-Ladegerät</translation>
    </message>
    <message>
        <source>Eltek Flatpack2 Recifier</source>
        <translation>Eltek Flatpack2-Gleichrichter</translation>
    </message>
    <message>
        <source>Zivan RE Charger</source>
        <translation>Zivan RE-Ladegerät</translation>
    </message>
    <message>
        <source>Sunny Island Inverter</source>
        <translation>Sunny Island-Wechselrichter</translation>
    </message>
    <message>
        <source>Zivan Q9 Charger</source>
        <translation>Zivan Q9-Ladegerät</translation>
    </message>
    <message>
        <source>Powerfinn Charger</source>
        <translation>Powerfinn-Ladegerät</translation>
    </message>
    <message>
        <source>G-Power EV33 Charger</source>
        <translation>G-Power EV33-Ladegerät</translation>
    </message>
    <message>
        <source>Current value, at which charging is considered finished, as percentage from&lt;br&gt;nominal battery capacity (parameter &quot;Capacity&quot; in Battery Pack tab).&lt;br&gt;If Analog Signal Controlled Charger is used this is a percentage from maximum charging current.</source>
        <translation>Stromwert, bei dem das Laden als beendet gilt, in Prozent der&lt;br&gt;Nennkapazität der Batterie (Parameter &quot;Kapazität&quot; im Tab &quot;Batteriepack&quot;).&lt;br&gt;Bei einem analog signalgesteuerten Ladegerät ist dies ein Prozentsatz des maximalen Ladestroms.</translation>
    </message>
    <message>
        <source>Current value, at which charging is considered finished, as percentage from&lt;br&gt;nominal battery capacity (parameter &quot;Capacity&quot; in Battery Pack tab).</source>
        <translation>Stromwert, bei dem das Laden als beendet gilt, in Prozent der&lt;br&gt;Nennkapazität der Batterie (Parameter &quot;Kapazität&quot; im Tab &quot;Batteriepack&quot;).</translation>
    </message>
    <message>
        <source>Current value, at which charging is considered finished, as a percent of nominal charging current, &lt;br&gt;which can be chosen to be either Fast Charging Current or Slow Charging Current. This &lt;br&gt;parameter applies only when using a controlled charger</source>
        <translation>Stromwert, bei dem das Laden als beendet gilt, in Prozent des Nennladestroms, &lt;br&gt;wählbar als Schnellladestrom oder Langsamladestrom. Dieser &lt;br&gt;Parameter gilt nur für gesteuerte Ladegeräte</translation>
    </message>
    <message>
        <source>Low current value for pre-charging (used when cell voltage is very low), as percentage from&lt;br&gt;nominal battery capacity (parameter &quot;Capacity&quot; in Battery Pack tab).&lt;br&gt;If Analog Signal Controlled Charger is used this is a percentage from maximum charging current.</source>
        <translation>Niedriger Stromwert für die Vorladung (bei sehr niedriger Zellspannung), in Prozent der&lt;br&gt;Nennkapazität der Batterie (Parameter &quot;Kapazität&quot; im Tab &quot;Batteriepack&quot;).&lt;br&gt;Bei einem analog signalgesteuerten Ladegerät ist dies ein Prozentsatz des maximalen Ladestroms.</translation>
    </message>
    <message>
        <source>Low current value for pre-charging (used when cell voltage is very low), as percentage from&lt;br&gt;nominal battery capacity (parameter &quot;Capacity&quot; in Battery Pack tab).</source>
        <translation>Niedriger Stromwert für die Vorladung (bei sehr niedriger Zellspannung), in Prozent der&lt;br&gt;Nennkapazität der Batterie (Parameter &quot;Kapazität&quot; im Tab &quot;Batteriepack&quot;).</translation>
    </message>
    <message>
        <source>Low current value for pre-charging (used when cell voltage is very low), as a percent of nominal charging current, &lt;br&gt;which can be chosen to be either Fast Charging Current or Slow Charging Current</source>
        <translation>Niedriger Stromwert für die Vorladung (bei sehr niedriger Zellspannung), in Prozent des Nennladestroms, &lt;br&gt;wählbar als Schnellladestrom oder Langsamladestrom</translation>
    </message>
    <message>
        <source>Voltage value, at which charging is restarted if charger is connected</source>
        <translation>Spannungswert, bei dem das Laden bei angeschlossenem Ladegerät neu startet</translation>
    </message>
    <message>
        <source>Sets the number of chargers if multiple chargers are controlled by BMS.</source>
        <translation>Legt die Anzahl der Ladegeräte fest, wenn das BMS mehrere Ladegeräte steuert.</translation>
    </message>
    <message>
        <source>Charge Finished Current</source>
        <translation>Ladeende-Strom</translation>
    </message>
    <message>
        <source>Pre-charge Current</source>
        <translation>Vorladestrom</translation>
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
        <translation>Maximal zulässige Spannung</translation>
    </message>
    <message>
        <source>Maximum Allowed Voltage at which, if enabled, contactor will be disconnected&lt;br&gt;This value must be at least 0.1V higher, than Fully Charged Voltage</source>
        <translation>Maximal zulässige Spannung, bei der das Schütz (falls aktiviert) getrennt wird&lt;br&gt;Der Wert muss mindestens 0.1V über &quot;Ladeschlussspannung&quot; liegen</translation>
    </message>
    <message>
        <source>Fully Charged Voltage</source>
        <translation>Ladeschlussspannung</translation>
    </message>
    <message>
        <source>Voltage to which charging proceeds. When this voltage is reached charging goes into constant voltage phase&lt;br&gt;This value must be at least 0.1V higher than Early Balancng Threshold</source>
        <translation>Spannung, bis zu der geladen wird. Bei Erreichen geht das Laden in die Konstantspannungsphase über&lt;br&gt;Der Wert muss mindestens 0.1V über &quot;Schwelle frühes Balancing&quot; liegen</translation>
    </message>
    <message>
        <source>Allowed Disbalance</source>
        <translation>Zulässige Abweichung</translation>
    </message>
    <message>
        <source>Allowed voltage difference between cells when charging is finished.</source>
        <translation>Zulässige Spannungsdifferenz zwischen den Zellen am Ladeende.</translation>
    </message>
    <message>
        <source>Early Balancing Threshold</source>
        <translation>Schwelle frühes Balancing</translation>
    </message>
    <message>
        <source>Voltage at which early balancing starts to reduce the balancing stage duration&lt;br&gt;This value must be at least 0.1V higher than Empty voltage</source>
        <translation>Spannung, ab der das frühe Balancing beginnt, um die Balancing-Phase zu verkürzen&lt;br&gt;Der Wert muss mindestens 0.1V über &quot;Entladeschlussspannung&quot; liegen</translation>
    </message>
    <message>
        <source>Balancing Range</source>
        <translation>Balancing-Bereich</translation>
    </message>
    <message>
        <source>The range above minimum cell voltage in whitch the balancing is performed with non-CAN chargers. &lt;br&gt;Recommended setting is 0.03. Setting a higher value will result in more frequent charger ON/OFF switching and vice-versa</source>
        <translation>Bereich oberhalb der minimalen Zellspannung, in dem bei Ladegeräten ohne CAN balanciert wird. &lt;br&gt;Empfohlen ist 0.03. Ein höherer Wert bewirkt häufigeres Ein-/Ausschalten des Ladegeräts und umgekehrt</translation>
    </message>
    <message>
        <source>Charge Restart Voltage</source>
        <translation>Ladeneustart-Spannung</translation>
    </message>
    <message>
        <source>Pre-charge Threshold</source>
        <translation>Vorladeschwelle</translation>
    </message>
    <message>
        <source>Voltage threshold below which a cell is considered deeply discharged&lt;br&gt;Below this threshold battery will be charged with pre-charge current, if CAN charger is used </source>
        <translation>Spannungsschwelle, unterhalb der eine Zelle als tiefentladen gilt&lt;br&gt;Unterhalb dieser Schwelle wird mit Vorladestrom geladen, wenn ein CAN-Ladegerät verwendet wird </translation>
    </message>
    <message>
        <source>Empty Voltage</source>
        <translation>Entladeschlussspannung</translation>
    </message>
    <message>
        <source>Voltage at which cell is considered empty&lt;br&gt;This value must be at least 0.1V higher than Minimal Allowed Voltage</source>
        <translation>Spannung, bei der eine Zelle als leer gilt&lt;br&gt;Der Wert muss mindestens 0.1V über &quot;Minimal zulässige Spannung&quot; liegen</translation>
    </message>
    <message>
        <source>Minimal Allowed Voltage</source>
        <translation>Minimal zulässige Spannung</translation>
    </message>
    <message>
        <source>Minimal allowed voltage at which, if enabled, contactor will be disconnected</source>
        <translation>Minimal zulässige Spannung, bei der das Schütz (falls aktiviert) getrennt wird</translation>
    </message>
    <message>
        <source>A,</source>
        <translation>A,</translation>
    </message>
    <message>
        <source>Fast Charging Current</source>
        <translation>Schnellladestrom</translation>
    </message>
    <message>
        <source>Current value during constant current charging phase, using a controlled charger, for fast charging.</source>
        <translation>Strom in der Konstantstromphase mit gesteuertem Ladegerät beim Schnellladen.</translation>
    </message>
    <message>
        <source>Slow Charging Current</source>
        <translation>Langsamladestrom</translation>
    </message>
    <message>
        <source>Current value during constant current charging phase, using a controlled charger, for slow charging.</source>
        <translation>Strom in der Konstantstromphase mit gesteuertem Ladegerät beim Langsamladen.</translation>
    </message>
    <message>
        <source>Charger Type:</source>
        <translation>Ladegerätetyp:</translation>
    </message>
    <message>
        <source>Configure the type of charger used with BMS.&lt;br&gt;It allows to select either non-CAN type charger or some model of charger with CAN interface.</source>
        <translation>Legt den Typ des mit dem BMS verwendeten Ladegeräts fest.&lt;br&gt;Wählbar ist ein Ladegerät ohne CAN oder ein Ladegerätemodell mit CAN-Schnittstelle.</translation>
    </message>
    <message>
        <source>Number of Chargers:</source>
        <translation>Anzahl Ladegeräte:</translation>
    </message>
    <message>
        <source>Charger CAN Base ID:</source>
        <translation>CAN-Basis-ID Ladegerät:</translation>
    </message>
    <message>
        <source>Sets the Base ID for communication with chargers that have configurable CAN ID&lt;br&gt;(such as Eltek Valere EV Charger).</source>
        <translation>Legt die Basis-ID für die Kommunikation mit Ladegeräten mit einstellbarer CAN-ID fest&lt;br&gt;(z. B. Eltek Valere EV Charger).</translation>
    </message>
    <message>
        <source>Min PWM Output:</source>
        <translation>Min. PWM-Ausgang:</translation>
    </message>
    <message>
        <source>Minimum PWM output voltage, when charging intesnity is 0%.</source>
        <translation>Minimale PWM-Ausgangsspannung bei Ladeintensität 0%.</translation>
    </message>
    <message>
        <source>Max PWM Output:</source>
        <translation>Max. PWM-Ausgang:</translation>
    </message>
    <message>
        <source>Maximum PWM output voltage, when charging intesnity is 100%.</source>
        <translation>Maximale PWM-Ausgangsspannung bei Ladeintensität 100%.</translation>
    </message>
    <message>
        <source>Enable String Voltage Equalization:</source>
        <translation>Strangspannungsausgleich aktivieren:</translation>
    </message>
    <message>
        <source>If enabled, string voltage will be equalized with the rest of the strings&lt;br&gt;before closing string contactor. Equalization is performed by connecting&lt;br&gt;the string with equalization resistor in series using the Equalization&lt;br&gt;Enable Output pin. Do not use this feature if equalization circuitry between&lt;br&gt;string does not exist.</source>
        <translation>Wenn aktiviert, wird die Strangspannung vor dem Schließen des Strangschützes an die&lt;br&gt;übrigen Stränge angeglichen. Dazu wird der Strang über einen&lt;br&gt;Ausgleichswiderstand in Reihe über den Pin &quot;PF23 Ausgang&lt;br&gt;Ausgleichsfreigabe&quot; zugeschaltet. Diese Funktion nicht verwenden, wenn keine Ausgleichsschaltung&lt;br&gt;zwischen den Strängen vorhanden ist.</translation>
    </message>
    <message>
        <source>Equalization Voltage:</source>
        <translation>Ausgleichsspannung:</translation>
    </message>
    <message>
        <source>Minimum voltage difference between string and the rest of the battery,&lt;br&gt;above which equalization is performed if enabled, before closing the&lt;br&gt;contactor</source>
        <translation>Minimale Spannungsdifferenz zwischen Strang und übriger Batterie,&lt;br&gt;oberhalb der (falls aktiviert) vor dem Schließen des Schützes&lt;br&gt;ausgeglichen wird</translation>
    </message>
    <message>
        <source>Combine BMS Failure Signals:</source>
        <translation>BMS-Fehlersignale verknüpfen:</translation>
    </message>
    <message>
        <source>If enabled, logical AND is used to combine BMS Failure signals from each string controller,&lt;br&gt;when sending BMS Failure status over CAN, which means that the sent status will be logical 1&lt;br&gt;only when there are active protection events in all strings. If not enabled, logical OR will&lt;br&gt;be used, meaning that the sent status will be logical 1 if there is a protection event in any&lt;br&gt;of the strings.</source>
        <translation>Wenn aktiviert, werden die BMS-Fehlersignale der Strangsteuerungen per logischem UND verknüpft,&lt;br&gt;wenn der BMS-Fehlerstatus über CAN gesendet wird, d. h. der gesendete Status ist nur dann logisch 1,&lt;br&gt;wenn in allen Strängen Schutzauslösungen aktiv sind. Wenn nicht aktiviert, wird logisches ODER&lt;br&gt;verwendet, d. h. der gesendete Status ist logisch 1, wenn in irgendeinem&lt;br&gt;Strang eine Schutzauslösung vorliegt.</translation>
    </message>
    <message>
        <source>Max Pre-charge Stage Duration:</source>
        <translation>Max. Dauer Vorladephase:</translation>
    </message>
    <message>
        <source>Maximum allowed duration of pre-charging stage exceeding which&lt;br&gt;triggers charging error and stops the charging process.</source>
        <translation>Maximal zulässige Dauer der Vorladephase; bei Überschreitung&lt;br&gt;wird ein Ladefehler ausgelöst und das Laden beendet.</translation>
    </message>
    <message>
        <source>Max Main Charge Stage Duration:</source>
        <translation>Max. Dauer Hauptladephase:</translation>
    </message>
    <message>
        <source>Maximum allowed duration of main charging stage exceeding which&lt;br&gt;triggers charging error and stops the charging process.</source>
        <translation>Maximal zulässige Dauer der Hauptladephase; bei Überschreitung&lt;br&gt;wird ein Ladefehler ausgelöst und das Laden beendet.</translation>
    </message>
    <message>
        <source>Max Balancing Stage Duration:</source>
        <translation>Max. Dauer Balancing-Phase:</translation>
    </message>
    <message>
        <source>Maximum allowed duration of balancing stage exceeding which&lt;br&gt;triggers charging error and stops the charging process.</source>
        <translation>Maximal zulässige Dauer der Balancing-Phase; bei Überschreitung&lt;br&gt;wird ein Ladefehler ausgelöst und das Laden beendet.</translation>
    </message>
    <message>
        <source>Act. delay:</source>
        <translation>Verz. Ein:</translation>
    </message>
    <message>
        <source>Deact. delay:</source>
        <translation>Verz. Aus:</translation>
    </message>
    <message>
        <source>Set number of BMS used in configuration.</source>
        <translation>Anzahl der BMS in der Konfiguration festlegen.</translation>
    </message>
    <message>
        <source>Bypass contactor:</source>
        <translation>Bypass-Schütz:</translation>
    </message>
    <message>
        <source>Check if bypass contactor is used.</source>
        <translation>Auswählen, wenn ein Bypass-Schütz verwendet wird.</translation>
    </message>
    <message>
        <source>Equalization Cancellation Current:</source>
        <translation>Ausgleich-Abbruchstrom:</translation>
    </message>
    <message>
        <source>Current value, that when reached on any string that is already connected&lt;br&gt;while others are equalizing, will cancel the equalization process to avoid&lt;br&gt;even deeper string voltage imbalance. This functionality can be turned off&lt;br&gt;by setting this parameter to 0.0.</source>
        <translation>Stromwert, bei dessen Erreichen in einem bereits zugeschalteten Strang,&lt;br&gt;während andere noch ausgleichen, der Ausgleich abgebrochen wird, um&lt;br&gt;ein noch größeres Spannungsungleichgewicht zu vermeiden. Die Funktion lässt sich&lt;br&gt;mit dem Wert 0.0 abschalten.</translation>
    </message>
    <message>
        <source>Equalization Max Duration:</source>
        <translation>Max. Ausgleichsdauer:</translation>
    </message>
    <message>
        <source>Maximum string voltage equalization duration. Contactor is closed regardless of the voltage difference between strings&lt;br&gt;if this duration is exceeded.</source>
        <translation>Maximale Dauer des Strangspannungsausgleichs. Das Schütz wird unabhängig von der Spannungsdifferenz zwischen den Strängen geschlossen,&lt;br&gt;wenn diese Dauer überschritten wird.</translation>
    </message>
    <message>
        <source>Max Current Deviation:</source>
        <translation>Max. Stromabweichung:</translation>
    </message>
    <message>
        <source>The difference between maximum and minimum currents in parallel strings,&lt;br&gt;that sets the current deviation flag, if the difference persists longer&lt;br&gt;longer than Max Current Deviation Time. The current deviation flag status&lt;br&gt;is sent out to the external application in system status messages over CAN,&lt;br&gt;but has no direct effect on the system</source>
        <translation>Differenz zwischen maximalem und minimalem Strom paralleler Stränge,&lt;br&gt;die das Stromabweichungs-Flag setzt, wenn sie länger&lt;br&gt;als &quot;Max. Dauer Stromabweichung&quot; anhält. Der Status des Flags&lt;br&gt;wird in den Systemstatusnachrichten über CAN an die externe Anwendung gesendet,&lt;br&gt;hat aber keine direkte Wirkung auf das System</translation>
    </message>
    <message>
        <source>Max Current Deviation Time:</source>
        <translation>Max. Dauer Stromabweichung:</translation>
    </message>
    <message>
        <source>The duration of time, required for the difference between maximum and minimum&lt;br&gt;currents in parallel strings to be higher than Max Current Deviation, to set&lt;br&gt;the current deviation flag.</source>
        <translation>Zeitdauer, die die Differenz zwischen maximalem und minimalem&lt;br&gt;Strom paralleler Stränge über &quot;Max. Stromabweichung&quot; liegen muss, um&lt;br&gt;das Stromabweichungs-Flag zu setzen.</translation>
    </message>
    <message>
        <source>Master/Slave Configuration Error Cutoff:</source>
        <translation>Abschaltung bei Master/Slave-Konfigurationsfehler:</translation>
    </message>
    <message>
        <source>If enabled, a protection will become active in case&lt;br&gt;Master/Slave topology is incorrectly specified, not all&lt;br&gt;devices specified in the Master/Slave configuration are&lt;br&gt;detected (applies to series topology without bypass contactor), or&lt;br&gt;an unspecified device is detected</source>
        <translation>Wenn aktiviert, wird eine Schutzauslösung aktiv, falls&lt;br&gt;die Master/Slave-Topologie falsch angegeben ist, nicht alle&lt;br&gt;in der Master/Slave-Konfiguration angegebenen Geräte&lt;br&gt;erkannt werden (gilt für Reihentopologie ohne Bypass-Schütz) oder&lt;br&gt;ein nicht angegebenes Gerät erkannt wird</translation>
    </message>
    <message>
        <source>Master/Slave Configuration Mismatch Reduction:</source>
        <translation>Reduzierung bei Master/Slave-Konfigurationsabweichung:</translation>
    </message>
    <message>
        <source>If enabled, power reduction output pin PF16 (if assigned&lt;br&gt;will be activated in case not all devices specified in the&lt;br&gt;Master/Slave configuration are detected (applies to parallel&lt;br&gt;topology or series topology with bypass contactor)</source>
        <translation>Wenn aktiviert, wird der Leistungsreduzierungsausgang PF16 (falls zugewiesen&lt;br&gt;eingeschaltet, falls nicht alle in der&lt;br&gt;Master/Slave-Konfiguration angegebenen Geräte erkannt werden (gilt für Parallel-&lt;br&gt;topologie oder Reihentopologie mit Bypass-Schütz)</translation>
    </message>
    <message>
        <source>Master/Slave Common Bus Failure Cutoff:</source>
        <translation>Abschaltung bei Ausfall gemeinsamer Bus (Master/Slave):</translation>
    </message>
    <message>
        <source>If enabled, a protection will become active in case&lt;br&gt;a fault is detected on the common CAN bus (one or more&lt;br&gt;CAN splitters are not transpitting/responding). Applies&lt;br&gt;to parallel topology and series topology with bypass&lt;br&gt;contactors only if the number of remaining active devices&lt;br&gt;is less than half of the number of specified devices, or if&lt;br&gt;the number of active devices is equal to half of the number&lt;br&gt;of specified devices, but the initial master device is not in&lt;br&gt;the active configuration (to achieve redundancy).</source>
        <translation>Wenn aktiviert, wird eine Schutzauslösung aktiv, falls&lt;br&gt;auf dem gemeinsamen CAN-Bus ein Fehler erkannt wird (ein oder mehrere&lt;br&gt;CAN-Splitter senden/antworten nicht). Gilt&lt;br&gt;für Paralleltopologie und Reihentopologie mit Bypass-&lt;br&gt;Schützen nur, wenn die Anzahl der verbleibenden aktiven Geräte&lt;br&gt;kleiner als die Hälfte der angegebenen Geräte ist oder&lt;br&gt;die Anzahl aktiver Geräte gleich der Hälfte der&lt;br&gt;angegebenen Geräte ist, das ursprüngliche Master-Gerät aber nicht in&lt;br&gt;der aktiven Konfiguration ist (für Redundanz).</translation>
    </message>
    <message>
        <source>Master/Slave Common Bus Malfunction Reduction:</source>
        <translation>Reduzierung bei Störung gemeinsamer Bus (Master/Slave):</translation>
    </message>
    <message>
        <source>If enabled, power reduction output pin PF16 (if assigned&lt;br&gt;will be activated in case a fault is detected on the common CAN bus (one or more&lt;br&gt;CAN splitters are not transpitting/responding). Applies&lt;br&gt;only to parallel topology and series topology with bypass&lt;br&gt;contactors, and only if the number of remaining active devices&lt;br&gt;is more than half of the number of specified devices, or if&lt;br&gt;the number of active devices is equal to half of the number&lt;br&gt;of specified devices, but the initial master device is in the&lt;br&gt;active configuration.</source>
        <translation>Wenn aktiviert, wird der Leistungsreduzierungsausgang PF16 (falls zugewiesen&lt;br&gt;eingeschaltet, falls auf dem gemeinsamen CAN-Bus ein Fehler erkannt wird (ein oder mehrere&lt;br&gt;CAN-Splitter senden/antworten nicht). Gilt&lt;br&gt;nur für Paralleltopologie und Reihentopologie mit Bypass-&lt;br&gt;Schützen und nur, wenn die Anzahl der verbleibenden aktiven Geräte&lt;br&gt;größer als die Hälfte der angegebenen Geräte ist oder&lt;br&gt;die Anzahl aktiver Geräte gleich der Hälfte der&lt;br&gt;angegebenen Geräte ist und das ursprüngliche Master-Gerät in der&lt;br&gt;aktiven Konfiguration ist.</translation>
    </message>
    <message>
        <source>Master/Slave Internal Bus Failure Cutoff:</source>
        <translation>Abschaltung bei Ausfall interner Bus (Master/Slave):</translation>
    </message>
    <message>
        <source>If enabled, a protection will become active in case&lt;br&gt;connection with CAN splitter on the internal CAN bus&lt;br&gt;is lost.</source>
        <translation>Wenn aktiviert, wird eine Schutzauslösung aktiv, falls&lt;br&gt;die Verbindung zum CAN-Splitter auf dem internen CAN-Bus&lt;br&gt;verloren geht.</translation>
    </message>
    <message>
        <source>Number of BMS:</source>
        <translation>Anzahl BMS:</translation>
    </message>
    <message>
        <source>BMS %u Serial:</source>
        <translation>BMS %u Seriennr.:</translation>
    </message>
    <message>
        <source>BMS %u Serial Number</source>
        <translation>Seriennummer BMS %u</translation>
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
        <translation>&lt;FONT COLOR=&apos;#000000&apos;&gt;&lt;nobr&gt;Legt die Bitrate der CAN-Schnittstelle fest.&lt;/nobr&gt;&lt;br&gt;&lt;/br&gt;&lt;FONT COLOR=&apos;#ff0000&apos;&gt;&lt;nobr&gt;HINWEIS: Wird erst nach einem BMS-Neustart wirksam.&lt;/nobr&gt;&lt;br&gt;&lt;/br&gt;&lt;FONT COLOR=&apos;#ff0000&apos;&gt;&lt;b&gt;&lt;nobr&gt;ACHTUNG: Vor dem Ändern der CAN-Geschwindigkeit sicherstellen,&lt;/nobr&gt;&lt;br&gt;&lt;/br&gt;&lt;nobr&gt;dass alle Vosk-CAN-Geräte am CAN-Bus angeschlossen und&lt;/nobr&gt;&lt;br&gt;&lt;/br&gt;&lt;nobr&gt;richtig konfiguriert sind. Die Standard-CAN-Geschwindigkeit der Vosk-CAN-&lt;/nobr&gt;&lt;br&gt;&lt;/br&gt;&lt;nobr&gt;Geräte ist 250 kbps&lt;/b&gt;&lt;/nobr&gt;</translation>
    </message>
    <message>
        <source>In Active State:</source>
        <translation>Im aktiven Zustand:</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Display update period which defines the frequency of broadcasting &lt;br&gt;the parameters via RS232/USB interface and/or CAN bus.&lt;br&gt;Active state is when either charger is connected or&lt;br&gt;ignition key on IGN input PF5 is in switched on.</source>
        <translation>Aktualisierungsintervall, das die Häufigkeit festlegt, mit der &lt;br&gt;die Parameter über RS232/USB und/oder CAN-Bus gesendet werden.&lt;br&gt;Aktiver Zustand: Ladegerät angeschlossen oder&lt;br&gt;Zündschlüssel am Eingang IGN PF5 eingeschaltet.</translation>
    </message>
    <message>
        <source>In Sleep State:</source>
        <translation>Im Ruhezustand:</translation>
    </message>
    <message>
        <source>Display update period which defines the frequency of broadcasting&lt;br&gt;the parameters via RS232/USB interface and/or CAN bus.&lt;br&gt;Sleep state is when charger is de-activated and&lt;br&gt;on IGN input is in switched off.</source>
        <translation>Aktualisierungsintervall, das die Häufigkeit festlegt, mit der&lt;br&gt;die Parameter über RS232/USB und/oder CAN-Bus gesendet werden.&lt;br&gt;Ruhezustand: Ladegerät deaktiviert und&lt;br&gt;Eingang IGN ausgeschaltet.</translation>
    </message>
    <message>
        <source>Broadcast on RS232/USB:</source>
        <translation>Senden über RS232/USB:</translation>
    </message>
    <message>
        <source>Check to enable periodic BMS data broadcast over RS232/USB interface.</source>
        <translation>Auswählen, um BMS-Daten periodisch über RS232/USB zu senden.</translation>
    </message>
    <message>
        <source>Enable CAN:</source>
        <translation>CAN aktivieren:</translation>
    </message>
    <message>
        <source>Enables CAN interface for transmission and reception.&lt;br&gt;NOTE: Requires BMS restart to take effect.</source>
        <translation>Schaltet die CAN-Schnittstelle für Senden und Empfang ein.&lt;br&gt;HINWEIS: Wird erst nach einem BMS-Neustart wirksam.</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Geschwindigkeit:</translation>
    </message>
    <message>
        <source>Periodic Data Broadcast:</source>
        <translation>Periodisches Senden:</translation>
    </message>
    <message>
        <source>Enables periodic broadcast of BMS status data over CAN bus.&lt;br&gt;It uses the data transmission to display periods.</source>
        <translation>Schaltet das periodische Senden von BMS-Statusdaten über den CAN-Bus ein.&lt;br&gt;Es verwendet die Sendeintervalle der Anzeige.</translation>
    </message>
    <message>
        <source>Broadcast Each Cell Value:</source>
        <translation>Jeden Zellwert senden:</translation>
    </message>
    <message>
        <source>Broadcast TM4 NEURO Messages:</source>
        <translation>TM4-NEURO-Nachrichten senden:</translation>
    </message>
    <message>
        <source>Use Extended 29bit ID:</source>
        <translation>Erweiterte 29-Bit-ID verwenden:</translation>
    </message>
    <message>
        <source>Check to use extended 29 bit CAN id instead of basic 11 bits.</source>
        <translation>Auswählen, um erweiterte 29-Bit-CAN-IDs statt einfacher 11-Bit-IDs zu verwenden.</translation>
    </message>
    <message>
        <source>Send to RS232/USB:</source>
        <translation>An RS232/USB senden:</translation>
    </message>
    <message>
        <source>Enables the transmission of received CAN messages to corresponding serial interface sentences &quot;CN1...&quot; (see manual for format).</source>
        <translation>Gibt empfangene CAN-Nachrichten als Sätze &quot;CN1...&quot; über die serielle Schnittstelle aus (Format siehe Handbuch).</translation>
    </message>
    <message>
        <source>CAN ID Base:</source>
        <translation>CAN-ID-Basis:</translation>
    </message>
    <message>
        <source>CAN ID Base address in HEX.&lt;br&gt;For extended 29 bit ID it represents upper 13 bits of ID.&lt;br&gt;For basic 11 bit ID it this a base address number</source>
        <translation>CAN-ID-Basisadresse in HEX.&lt;br&gt;Bei erweiterter 29-Bit-ID sind es die oberen 13 Bit der ID.&lt;br&gt;Bei einfacher 11-Bit-ID ist es eine Basisadresse</translation>
    </message>
    <message>
        <source>Pulses per Distance Unit:</source>
        <translation>Impulse pro Distanzeinheit:</translation>
    </message>
    <message>
        <source>Sets the pulses per distance unit for distance and speed calculations.</source>
        <translation>Legt die Impulse pro Distanzeinheit für Strecken- und Geschwindigkeitsberechnung fest.</translation>
    </message>
    <message>
        <source>Distance Unit Name:</source>
        <translation>Name der Distanzeinheit:</translation>
    </message>
    <message>
        <source>Sets the name of distance units for information purposes.&lt;br&gt;It does not affect any calculations.</source>
        <translation>Legt den Namen der Distanzeinheit zur Information fest.&lt;br&gt;Er beeinflusst keine Berechnungen.</translation>
    </message>
    <message>
        <source>Estimate Safety Margin:</source>
        <translation>Sicherheitsreserve der Schätzung:</translation>
    </message>
    <message>
        <source>Sets the left distance estimate safety margin in % of total range of fully charged pack.&lt;br&gt;This value is subtracted from estimated left distance.&lt;br&gt;Recommended value is 5-15%.</source>
        <translation>Legt die Sicherheitsreserve der Restreichweitenschätzung in % der Gesamtreichweite mit vollem Pack fest.&lt;br&gt;Dieser Wert wird von der geschätzten Restreichweite abgezogen.&lt;br&gt;Empfohlen sind 5-15%.</translation>
    </message>
    <message>
        <source>Device CAN ID Base:</source>
        <translation>CAN-ID-Basis Geräte:</translation>
    </message>
    <message>
        <source>CAN Identifier base, allocated for communication with Vosk BMS &lt;br&gt;internal peripherals. For extended 29 bit ID it represents upper &lt;br&gt;13 bits of ID. For basic 11 bit ID it this a base address number.</source>
        <translation>CAN-ID-Basis für die Kommunikation mit den internen Peripheriegeräten &lt;br&gt;des Vosk BMS. Bei erweiterter 29-Bit-ID sind es die oberen &lt;br&gt;13 Bit der ID. Bei einfacher 11-Bit-ID ist es eine Basisadresse.</translation>
    </message>
    <message>
        <source>Enable Master/Slave:</source>
        <translation>Master/Slave aktivieren:</translation>
    </message>
    <message>
        <source>Enable Master/Slave configuration functionality.</source>
        <translation>Schaltet die Master/Slave-Konfiguration ein.</translation>
    </message>
    <message>
        <source>KeepAlive ID:</source>
        <translation>KeepAlive-ID:</translation>
    </message>
    <message>
        <source>KeepAlive ID address in HEX.&lt;br&gt;For extended 29 bit ID it represents upper 13 bits of ID.&lt;br&gt;For basic 11 bit ID it this a base address number</source>
        <translation>KeepAlive-ID-Adresse in HEX.&lt;br&gt;Bei erweiterter 29-Bit-ID sind es die oberen 13 Bit der ID.&lt;br&gt;Bei einfacher 11-Bit-ID ist es eine Basisadresse</translation>
    </message>
    <message>
        <source>System Status ID 1:</source>
        <translation>Systemstatus-ID 1:</translation>
    </message>
    <message>
        <source>System Status ID 1 address in HEX.&lt;br&gt;For extended 29 bit ID it represents upper 13 bits of ID.&lt;br&gt;For basic 11 bit ID it this a base address number</source>
        <translation>Adresse der Systemstatus-ID 1 in HEX.&lt;br&gt;Bei erweiterter 29-Bit-ID sind es die oberen 13 Bit der ID.&lt;br&gt;Bei einfacher 11-Bit-ID ist es eine Basisadresse</translation>
    </message>
    <message>
        <source>System Status ID 2:</source>
        <translation>Systemstatus-ID 2:</translation>
    </message>
    <message>
        <source>System Status ID 2 address in HEX.&lt;br&gt;For extended 29 bit ID it represents upper 13 bits of ID.&lt;br&gt;For basic 11 bit ID it this a base address number</source>
        <translation>Adresse der Systemstatus-ID 2 in HEX.&lt;br&gt;Bei erweiterter 29-Bit-ID sind es die oberen 13 Bit der ID.&lt;br&gt;Bei einfacher 11-Bit-ID ist es eine Basisadresse</translation>
    </message>
    <message>
        <source>Check to use extended 29 bit CAN id instead of basic 11 bits.&lt;br&gt;If Master/Slave functionality is enabled, this parameter is also&lt;br&gt;used for CAN messages in battery parameters CAN protocol</source>
        <translation>Auswählen, um erweiterte 29-Bit-CAN-IDs statt einfacher 11-Bit-IDs zu verwenden.&lt;br&gt;Ist Master/Slave aktiviert, gilt dieser Parameter auch&lt;br&gt;für die CAN-Nachrichten des CAN-Protokolls der Batterieparameter</translation>
    </message>
    <message>
        <source>Common Bus Speed:</source>
        <translation>Geschwindigkeit gemeinsamer Bus:</translation>
    </message>
    <message>
        <source>Configure the bit rate of CAN Splitter common bus interface.</source>
        <translation>Legt die Bitrate der gemeinsamen Busschnittstelle des CAN-Splitters fest.</translation>
    </message>
    <message>
        <source>PF0 No Function</source>
        <translation>PF0 Keine Funktion</translation>
    </message>
    <message>
        <source>PF1 Speed Sensor Input</source>
        <translation>PF1 Eingang Geschwindigkeitssensor</translation>
    </message>
    <message>
        <source>PF2 Fast Charge Switch Input</source>
        <translation>PF2 Eingang Schnellladeschalter</translation>
    </message>
    <message>
        <source>PF3 Charger Mains AC Sense Input</source>
        <translation>PF3 Eingang Ladegerät-Netzerkennung</translation>
    </message>
    <message>
        <source>PF4 Ignition Key Input</source>
        <translation>PF4 Eingang Zündschlüssel</translation>
    </message>
    <message>
        <source>PF5 Heater Enable Output</source>
        <translation>PF5 Ausgang Heizungsfreigabe</translation>
    </message>
    <message>
        <source>PF6 LED</source>
        <translation>PF6 LED</translation>
    </message>
    <message>
        <source>PF7 Sound Buzzer Output</source>
        <translation>PF7 Ausgang Summer</translation>
    </message>
    <message>
        <source>PF8 Battery Low Indication Output</source>
        <translation>PF8 Ausgang Anzeige Batterie leer</translation>
    </message>
    <message>
        <source>PF9 Charging Indication Output</source>
        <translation>PF9 Ausgang Ladeanzeige</translation>
    </message>
    <message>
        <source>PF10 Charger Enable Output</source>
        <translation>PF10 Ausgang Ladegerätfreigabe</translation>
    </message>
    <message>
        <source>PF11 State of Charge Output</source>
        <translation>PF11 Ausgang Ladezustand</translation>
    </message>
    <message>
        <source>PF12 Battery Contactor Output</source>
        <translation>PF12 Ausgang Batterieschütz</translation>
    </message>
    <message>
        <source>PF13 Battery Fan Output</source>
        <translation>PF13 Ausgang Batterielüfter</translation>
    </message>
    <message>
        <source>PF14 Current Sensor Input</source>
        <translation>PF14 Eingang Stromsensor</translation>
    </message>
    <message>
        <source>PF15 Leakage Sensor Input</source>
        <translation>PF15 Eingang Isolationssensor</translation>
    </message>
    <message>
        <source>PF16 Power Reduction Output</source>
        <translation>PF16 Ausgang Leistungsreduzierung</translation>
    </message>
    <message>
        <source>PF17 Charging Interlock</source>
        <translation>PF17 Ladeverriegelung</translation>
    </message>
    <message>
        <source>PF18 Analog Charger Control Output</source>
        <translation>PF18 Ausgang Analoge Ladegerätsteuerung</translation>
    </message>
    <message>
        <source>PF19 ZVU Boost Charge Output</source>
        <translation>PF19 Ausgang ZVU Boost-Laden</translation>
    </message>
    <message>
        <source>PF20 ZVU Slow Charge Output</source>
        <translation>PF20 Ausgang ZVU Langsamladen</translation>
    </message>
    <message>
        <source>PF21 ZVU Buffer Mode Output</source>
        <translation>PF21 Ausgang ZVU Puffermodus</translation>
    </message>
    <message>
        <source>PF22 BMS Failure Output</source>
        <translation>PF22 Ausgang BMS-Fehler</translation>
    </message>
    <message>
        <source>PF23 Equalization Enable Output</source>
        <translation>PF23 Ausgang Ausgleichsfreigabe</translation>
    </message>
    <message>
        <source>PF24 DC/DC Control Output</source>
        <translation>PF24 Ausgang DC/DC-Steuerung</translation>
    </message>
    <message>
        <source>PF25 Eltek SmartPack Recitfier Limit</source>
        <translation>PF25 Eltek SmartPack Gleichrichter-Begrenzung</translation>
    </message>
    <message>
        <source>PF26 Contactor Pre-charge Output</source>
        <translation>PF26 Ausgang Schütz-Vorladung</translation>
    </message>
    <message>
        <source>PF27 Toshiba SCiB Module ICGT Control Output</source>
        <translation>PF27 Ausgang ICGT-Steuerung Toshiba SCiB-Modul</translation>
    </message>
    <message>
        <source>Sets the mapped function of the pin.&lt;br&gt;The default function is on top of the list.</source>
        <translation>Legt die zugeordnete Funktion des Pins fest.&lt;br&gt;Die Standardfunktion steht oben in der Liste.</translation>
    </message>
    <message>
        <source>Inverts the operation of the pin.</source>
        <translation>Kehrt die Wirkung des Pins um.</translation>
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
        <translation>Ein bei:</translation>
    </message>
    <message>
        <source>Deactivate at:</source>
        <translation>Aus bei:</translation>
    </message>
    <message>
        <source>Cell Under-Voltage:</source>
        <translation>Zell-Unterspannung:</translation>
    </message>
    <message>
        <source>Open the battery contactor by using pin PF12 (if assigned) in case minimum cell voltage goes below &quot;Activate at&quot;&lt;br&gt;treshold. The contactor is closed again if minimum cell voltage goes above &quot;Deactivate at&quot; threshold. Both activation&lt;br&gt;and deactivation can be delayed using &quot;Activation delay&quot; and &quot;Dectivation delay&quot; parameters, meaning that the&lt;br&gt;activation/deactivation condition has to persist for as long as the specified delay.</source>
        <translation>Öffnet das Batterieschütz über Pin PF12 (falls zugewiesen), wenn die minimale Zellspannung unter die Schwelle &quot;Ein bei&quot;&lt;br&gt;fällt. Das Schütz schließt wieder, wenn die minimale Zellspannung über die Schwelle &quot;Aus bei&quot; steigt. Aktivierung&lt;br&gt;und Deaktivierung lassen sich mit den Parametern &quot;Verz. Ein&quot; und &quot;Verz. Aus&quot; verzögern, d. h. die&lt;br&gt;Bedingung für Aktivierung/Deaktivierung muss für die Dauer der Verzögerung bestehen.</translation>
    </message>
    <message>
        <source>Cell Over-Voltage:</source>
        <translation>Zell-Überspannung:</translation>
    </message>
    <message>
        <source>Open the battery contactor by using pin PF12 (if assigned) in case maximum cell voltage goes above &quot;Activate at&quot;&lt;br&gt;treshold. The contactor is closed again if maximum cell voltage goes below &quot;Deactivate at&quot; threshold. Both activation&lt;br&gt;and deactivation can be delayed using &quot;Activation delay&quot; and &quot;Dectivation delay&quot; parameters, meaning that the&lt;br&gt;activation/deactivation condition has to persist for as long as the specified delay.</source>
        <translation>Öffnet das Batterieschütz über Pin PF12 (falls zugewiesen), wenn die maximale Zellspannung über die Schwelle &quot;Ein bei&quot;&lt;br&gt;steigt. Das Schütz schließt wieder, wenn die maximale Zellspannung unter die Schwelle &quot;Aus bei&quot; fällt. Aktivierung&lt;br&gt;und Deaktivierung lassen sich mit den Parametern &quot;Verz. Ein&quot; und &quot;Verz. Aus&quot; verzögern, d. h. die&lt;br&gt;Bedingung für Aktivierung/Deaktivierung muss für die Dauer der Verzögerung bestehen.</translation>
    </message>
    <message>
        <source>Discharge Over-Current:</source>
        <translation>Entlade-Überstrom:</translation>
    </message>
    <message>
        <source>Open the battery contactor by using pin PF12 (if assigned) in case discharge current is above &quot;Activate at&quot;&lt;br&gt;treshold. Activation and deactivation can be delayed using &quot;Activation delay&quot; and &quot;Dectivation delay&quot; parameters.</source>
        <translation>Öffnet das Batterieschütz über Pin PF12 (falls zugewiesen), wenn der Entladestrom über der Schwelle &quot;Ein bei&quot;&lt;br&gt;liegt. Aktivierung und Deaktivierung lassen sich mit den Parametern &quot;Verz. Ein&quot; und &quot;Verz. Aus&quot; verzögern.</translation>
    </message>
    <message>
        <source>Charge Over-Current:</source>
        <translation>Lade-Überstrom:</translation>
    </message>
    <message>
        <source>Open the battery contactor by using pin PF12 (if assigned) in case charge current is above &quot;Activate at&quot;&lt;br&gt;treshold. Activation and deactivation can be delayed using &quot;Activation delay&quot; and &quot;Dectivation delay&quot; parameters.</source>
        <translation>Öffnet das Batterieschütz über Pin PF12 (falls zugewiesen), wenn der Ladestrom über der Schwelle &quot;Ein bei&quot;&lt;br&gt;liegt. Aktivierung und Deaktivierung lassen sich mit den Parametern &quot;Verz. Ein&quot; und &quot;Verz. Aus&quot; verzögern.</translation>
    </message>
    <message>
        <source>Cell Over-Heat:</source>
        <translation>Zell-Übertemperatur:</translation>
    </message>
    <message>
        <source>Open the battery contactor by using pin PF12 (if assigned) in case maximum cell module temperature goes above &quot;Activate at&quot;&lt;br&gt;treshold. The contactor is closed again if maximum cell module temperature goes below &quot;Deactivate at&quot; threshold. Both activation&lt;br&gt;and deactivation can be delayed using &quot;Activation delay&quot; and &quot;Dectivation delay&quot; parameters, meaning that the&lt;br&gt;activation/deactivation condition has to persist for as long as the specified delay.</source>
        <translation>Öffnet das Batterieschütz über Pin PF12 (falls zugewiesen), wenn die maximale Zellmodultemperatur über die Schwelle &quot;Ein bei&quot;&lt;br&gt;steigt. Das Schütz schließt wieder, wenn die maximale Zellmodultemperatur unter die Schwelle &quot;Aus bei&quot; fällt. Aktivierung&lt;br&gt;und Deaktivierung lassen sich mit den Parametern &quot;Verz. Ein&quot; und &quot;Verz. Aus&quot; verzögern, d. h. die&lt;br&gt;Bedingung für Aktivierung/Deaktivierung muss für die Dauer der Verzögerung bestehen.</translation>
    </message>
    <message>
        <source>Cell Module Over-Heat:</source>
        <translation>Zellmodul-Übertemperatur:</translation>
    </message>
    <message>
        <source>No Cell Communication:</source>
        <translation>Keine Zellkommunikation:</translation>
    </message>
    <message>
        <source>Open the battery contactor by using pin PF12 (if assigned) in case cell communication is lost.&lt;br&gt;Activation and deactivation can be delayed using &quot;Activation delay&quot; and &quot;Dectivation delay&quot; parameters.&lt;br&gt;</source>
        <translation>Öffnet das Batterieschütz über Pin PF12 (falls zugewiesen), wenn die Zellkommunikation ausfällt.&lt;br&gt;Aktivierung und Deaktivierung lassen sich mit den Parametern &quot;Verz. Ein&quot; und &quot;Verz. Aus&quot; verzögern.&lt;br&gt;</translation>
    </message>
    <message>
        <source>If this function is enabled, when charger of any type is connected&lt;br&gt;and there is no cell communication due to deep cell discharge,&lt;br&gt;the charging process will be initiated anyway to try to restore&lt;br&gt;cell communication. For safety, this will continue only for a number&lt;br&gt;of seconds that is equal to the &quot;Rest. duration&quot; parameter value,&lt;br&gt;after that a charging error will be registered.&lt;br&gt;If CAN charger (or any other type of fully controlled charger is &lt;br&gt;used, the current is set to Pre-charge Current.</source>
        <translation>Wenn diese Funktion aktiviert ist und ein Ladegerät beliebigen Typs angeschlossen ist,&lt;br&gt;aber wegen Tiefentladung keine Zellkommunikation besteht,&lt;br&gt;wird trotzdem geladen, um die Zellkommunikation&lt;br&gt;wiederherzustellen. Aus Sicherheitsgründen nur für so viele Sekunden,&lt;br&gt;wie der Parameter &quot;Wiederherstellungsdauer&quot; angibt;&lt;br&gt;danach wird ein Ladefehler registriert.&lt;br&gt;Wird ein CAN-Ladegerät (oder ein anderes voll gesteuertes Ladegerät &lt;br&gt;verwendet, wird der Strom auf den Vorladestrom gesetzt.</translation>
    </message>
    <message>
        <source>Restore duration:</source>
        <translation>Wiederh.-Dauer:</translation>
    </message>
    <message>
        <source>Insulation Fault:</source>
        <translation>Isolationsfehler:</translation>
    </message>
    <message>
        <source>Open the battery contactor by using pin PF12 (if assigned) in case a logic high signal is detected &lt;br&gt;on &quot;PF15 Leakage Sensor Input&quot; pin. This pin should be connected to an insulation fault detection&lt;br&gt;device. Activation and deactivation can be delayed using &quot;Activation delay&quot; and &quot;Dectivation delay&quot;&lt;br&gt;parameters.</source>
        <translation>Öffnet das Batterieschütz über Pin PF12 (falls zugewiesen), wenn am Pin &quot;PF15 Eingang Isolationssensor&quot; ein High-Signal &lt;br&gt;erkannt wird. Dieser Pin sollte mit einem Isolationsüberwachungs-&lt;br&gt;gerät verbunden sein. Aktivierung und Deaktivierung lassen sich mit &quot;Verz. Ein&quot; und &quot;Verz. Aus&quot;&lt;br&gt;verzögern.</translation>
    </message>
    <message>
        <source>Open the battery contactor by using pin PF12 (if assigned) in case maximum cell temperature goes above &quot;Activate at&quot;&lt;br&gt;treshold. The contactor is closed again if maximum cell temperature goes below &quot;Deactivate at&quot; threshold. Both activation&lt;br&gt;and deactivation can be delayed using &quot;Activation delay&quot; and &quot;Dectivation delay&quot; parameters, meaning that the&lt;br&gt;activation/deactivation condition has to persist for as long as the specified delay.</source>
        <translation>Öffnet das Batterieschütz über Pin PF12 (falls zugewiesen), wenn die maximale Zelltemperatur über die Schwelle &quot;Ein bei&quot;&lt;br&gt;steigt. Das Schütz schließt wieder, wenn die maximale Zelltemperatur unter die Schwelle &quot;Aus bei&quot; fällt. Aktivierung&lt;br&gt;und Deaktivierung lassen sich mit den Parametern &quot;Verz. Ein&quot; und &quot;Verz. Aus&quot; verzögern, d. h. die&lt;br&gt;Bedingung für Aktivierung/Deaktivierung muss für die Dauer der Verzögerung bestehen.</translation>
    </message>
    <message>
        <source>No Current Sensor:</source>
        <translation>Kein Stromsensor:</translation>
    </message>
    <message>
        <source>Open the battery contactor by using pin PF12 (if assigned) in case the Control Unit detects that there &lt;br&gt;is no current sensor connected to it. Activation and deactivation can be delayed using &quot;Activation&lt;br&gt;delay&quot; and &quot;Dectivation delay&quot;parameters.</source>
        <translation>Öffnet das Batterieschütz über Pin PF12 (falls zugewiesen), wenn das Steuergerät erkennt, dass &lt;br&gt;kein Stromsensor angeschlossen ist. Aktivierung und Deaktivierung lassen sich mit &quot;Activation&lt;br&gt;delay&quot; und &quot;Verz. Aus&quot; verzögern.</translation>
    </message>
    <message>
        <source>AC Presence:</source>
        <translation>Netzspannung vorhanden:</translation>
    </message>
    <message>
        <source>Charger Connected:</source>
        <translation>Ladegerät angeschlossen:</translation>
    </message>
    <message>
        <source>Enable or disable Charger Connected cutoff. If enabled, battery contactor (PF12 pin) will be&lt;br&gt;disconnected when charger is connected.</source>
        <translation>Abschaltung bei angeschlossenem Ladegerät ein- oder ausschalten. Wenn aktiviert, wird das Batterieschütz (Pin PF12)&lt;br&gt;getrennt, wenn ein Ladegerät angeschlossen ist.</translation>
    </message>
    <message>
        <source>Pack Under-Voltage:</source>
        <translation>Pack-Unterspannung:</translation>
    </message>
    <message>
        <source>Open the battery contactor by using pin PF12 (if assigned) in case pack voltage goes below &quot;Activate at&quot;&lt;br&gt;threshold. The contactor is closed again if pack voltage goes above &quot;Deactivate at&quot; threshold. Both activation&lt;br&gt;and deactivation can be delayed using &quot;Act. delay&quot; and &quot;Deact. delay&quot; parameters, meaning that the&lt;br&gt;activation/deactivation condition has to persist for as long as the specified delay.</source>
        <translation>Öffnet das Batterieschütz über Pin PF12 (falls zugewiesen), wenn die Packspannung unter die Schwelle &quot;Ein bei&quot;&lt;br&gt;fällt. Das Schütz schließt wieder, wenn die Packspannung über die Schwelle &quot;Aus bei&quot; steigt. Aktivierung&lt;br&gt;und Deaktivierung lassen sich mit den Parametern &quot;Verz. Ein&quot; und &quot;Verz. Aus&quot; verzögern, d. h. die&lt;br&gt;Bedingung für Aktivierung/Deaktivierung muss für die Dauer der Verzögerung bestehen.</translation>
    </message>
    <message>
        <source>Low Cell Voltage:</source>
        <translation>Niedrige Zellspannung:</translation>
    </message>
    <message>
        <source>Activate power reduction output pin PF16 (if assigned) in case minimum cell voltage goes below &quot;Activate at&quot;&lt;br&gt;treshold. The pin is deactivated if minimum cell voltage goes above &quot;Deactivate at&quot; threshold. Both activation&lt;br&gt;and deactivation can be delayed using &quot;Activation delay&quot; and &quot;Dectivation delay&quot; parameters, meaning that the&lt;br&gt;activation/deactivation condition has to persist for as long as the specified delay.</source>
        <translation>Schaltet den Leistungsreduzierungsausgang PF16 (falls zugewiesen) ein, wenn die minimale Zellspannung unter die Schwelle &quot;Ein bei&quot;&lt;br&gt;fällt. Der Pin wird abgeschaltet, wenn die minimale Zellspannung über die Schwelle &quot;Aus bei&quot; steigt. Aktivierung&lt;br&gt;und Deaktivierung lassen sich mit den Parametern &quot;Verz. Ein&quot; und &quot;Verz. Aus&quot; verzögern, d. h. die&lt;br&gt;Bedingung für Aktivierung/Deaktivierung muss für die Dauer der Verzögerung bestehen.</translation>
    </message>
    <message>
        <source>High Discharge Current:</source>
        <translation>Hoher Entladestrom:</translation>
    </message>
    <message>
        <source>Activate power reduction output pin PF16 (if assigned) in case discharge current is above &quot;Activate at&quot;&lt;br&gt;treshold. Activation and deactivation can be delayed using &quot;Activation delay&quot; and &quot;Dectivation delay&quot; parameters.</source>
        <translation>Schaltet den Leistungsreduzierungsausgang PF16 (falls zugewiesen) ein, wenn der Entladestrom über der Schwelle &quot;Ein bei&quot;&lt;br&gt;liegt. Aktivierung und Deaktivierung lassen sich mit den Parametern &quot;Verz. Ein&quot; und &quot;Verz. Aus&quot; verzögern.</translation>
    </message>
    <message>
        <source>High Cell Temperature:</source>
        <translation>Hohe Zelltemperatur:</translation>
    </message>
    <message>
        <source>Activate power reduction output pin PF16 (if assigned) in case max cell module temperature goes above &quot;Activate at&quot;&lt;br&gt;treshold. The pin is deactivated if maximum cell module temperature goes below &quot;Deactivate at&quot; threshold. Both activation&lt;br&gt;and deactivation can be delayed using &quot;Activation delay&quot; and &quot;Dectivation delay&quot; parameters, meaning that the&lt;br&gt;activation/deactivation condition has to persist for as long as the specified delay.</source>
        <translation>Schaltet den Leistungsreduzierungsausgang PF16 (falls zugewiesen) ein, wenn die max. Zellmodultemperatur über die Schwelle &quot;Ein bei&quot;&lt;br&gt;steigt. Der Pin wird abgeschaltet, wenn die maximale Zellmodultemperatur unter die Schwelle &quot;Aus bei&quot; fällt. Aktivierung&lt;br&gt;und Deaktivierung lassen sich mit den Parametern &quot;Verz. Ein&quot; und &quot;Verz. Aus&quot; verzögern, d. h. die&lt;br&gt;Bedingung für Aktivierung/Deaktivierung muss für die Dauer der Verzögerung bestehen.</translation>
    </message>
    <message>
        <source>High Cell Module
Temperature:</source>
        <translation>Hohe Zellmodul-
temperatur:</translation>
    </message>
    <message>
        <source>Activate power reduction output pin PF16 (if assigned) in case max cell temperature goes above &quot;Activate at&quot;&lt;br&gt;treshold. The pin is deactivated if maximum cell temperature goes below &quot;Deactivate at&quot; threshold. Both activation&lt;br&gt;and deactivation can be delayed using &quot;Activation delay&quot; and &quot;Dectivation delay&quot; parameters, meaning that the&lt;br&gt;activation/deactivation condition has to persist for as long as the specified delay.</source>
        <translation>Schaltet den Leistungsreduzierungsausgang PF16 (falls zugewiesen) ein, wenn die max. Zelltemperatur über die Schwelle &quot;Ein bei&quot;&lt;br&gt;steigt. Der Pin wird abgeschaltet, wenn die maximale Zelltemperatur unter die Schwelle &quot;Aus bei&quot; fällt. Aktivierung&lt;br&gt;und Deaktivierung lassen sich mit den Parametern &quot;Verz. Ein&quot; und &quot;Verz. Aus&quot; verzögern, d. h. die&lt;br&gt;Bedingung für Aktivierung/Deaktivierung muss für die Dauer der Verzögerung bestehen.</translation>
    </message>
    <message>
        <source>If this function is enabled, SOC is adjusted according to cell voltage/SOC table if&lt;br&gt;the battery has been idle for a while in a certain temperature, i.e. the current has&lt;br&gt;been lower than &quot;Current Threhsold&quot; (expressed in percentage from 1C current),&lt;br&gt;minimum cell (or cell module) temperature has been more than &quot;Lower Temperature Threshold&quot;,&lt;br&gt;and maximum cell (or cell module) temperature has been less than &quot;Upper Temperature&lt;br&gt;Threshold&quot; for a period of time that is configurable separately for each region of the&lt;br&gt;cell voltage/SOC table. This period also defines how often the SOC will be adjusted in&lt;br&gt;that region of cell voltage/SOC table - if set to 0, SOC will not be adjusted in that&lt;br&gt;region at all. When the adjusment conditions are met, new SOC value is determined using&lt;br&gt;linear interpolation.&lt;br&gt;This feature is very useful to compensate for the SOC drift in aplications where the&lt;br&gt;battery is not the primary source of energy and does not go through a full charge/discharge&lt;br&gt;cycle while in operation, e.g. high power systems used for peak shaving, solar/wind energy&lt;br&gt;storage systems, etc.&lt;br&gt;&lt;b&gt;NOTE!&lt;/b&gt; Default values Cell Voltage/SOC table values are for typical 100Ah LiFePO4 chemistry&lt;br&gt;cells. If this feature is to be used with any other type of cells, the table values should&lt;br&gt;be looked up from the &quot;Discharge curve at 0.5C&quot; graph, which is usually provided in the&lt;br&gt;official manufacturers documentation.&lt;br&gt;&lt;b&gt;NOTE!&lt;/b&gt; SOC adjustment by cell voltage is not intended to be the primary alorithm for&lt;br&gt;determining SOC, but rather for complementing the Coulomb counting algorithm and diminishing its&lt;br&gt;limitations, therefore it is by far less accurate on its own, and it is generaly &lt;u&gt;not recommended&lt;/u&gt;&lt;br&gt;to set the adjustment periods lower than it would take to charge/discharge the battery from one SOC&lt;br&gt;point in the table to another (e.g. the adjustment period for the range between 0% and 20% should&lt;br&gt;not be less than 1440 seconds, because it takes 1440 seconds to charge/discharge the battery 20%&lt;br&gt;at a rate of 0.5C).</source>
        <translation>Wenn diese Funktion aktiviert ist, wird der SOC anhand der Tabelle Zellspannung/SOC angepasst, wenn&lt;br&gt;die Batterie eine Weile bei einer bestimmten Temperatur geruht hat, d. h. der Strom&lt;br&gt;unter &quot;Stromschwelle&quot; (in Prozent des 1C-Stroms) lag,&lt;br&gt;die minimale Zell- (oder Zellmodul-)Temperatur über &quot;Untere Temperaturschwelle&quot;&lt;br&gt;und die maximale Zell- (oder Zellmodul-)Temperatur unter &quot;Obere Temperatur-&lt;br&gt;schwelle&quot; lag, und zwar für eine Zeitspanne, die für jeden Bereich der&lt;br&gt;Tabelle Zellspannung/SOC getrennt einstellbar ist. Diese Zeitspanne bestimmt auch, wie oft der SOC in&lt;br&gt;diesem Bereich der Tabelle angepasst wird - bei 0 wird der SOC in diesem&lt;br&gt;Bereich gar nicht angepasst. Sind die Bedingungen erfüllt, wird der neue SOC-Wert durch&lt;br&gt;lineare Interpolation bestimmt.&lt;br&gt;Diese Funktion gleicht die SOC-Drift in Anwendungen aus, in denen die&lt;br&gt;Batterie nicht die primäre Energiequelle ist und im Betrieb keinen vollen Lade-/Entlade-&lt;br&gt;zyklus durchläuft, z. B. Hochleistungssysteme zur Lastspitzenkappung, Solar-/Wind-&lt;br&gt;speicher usw.&lt;br&gt;&lt;b&gt;ACHTUNG!&lt;/b&gt; Die Standardwerte der Tabelle Zellspannung/SOC gelten für typische 100Ah-LiFePO4-&lt;br&gt;Zellen. Soll die Funktion mit anderen Zellen genutzt werden, sind die Tabellenwerte&lt;br&gt;aus dem Diagramm &quot;Entladekurve bei 0.5C&quot; zu entnehmen, das meist in der&lt;br&gt;offiziellen Herstellerdokumentation enthalten ist.&lt;br&gt;&lt;b&gt;ACHTUNG!&lt;/b&gt; Die SOC-Anpassung über die Zellspannung ist nicht als primärer Algorithmus zur&lt;br&gt;SOC-Bestimmung gedacht, sondern ergänzt die Coulomb-Zählung und mildert deren&lt;br&gt;Grenzen; allein ist sie weit ungenauer, und es wird allgemein &lt;u&gt;nicht empfohlen&lt;/u&gt;,&lt;br&gt;die Anpassungszeiten kürzer einzustellen, als das Laden/Entladen der Batterie von einem SOC-&lt;br&gt;Punkt der Tabelle zum nächsten dauert (z. B. sollte die Anpassungszeit für den Bereich von 0% bis 20%&lt;br&gt;nicht unter 1440 Sekunden liegen, da das Laden/Entladen der Batterie um 20% bei 0.5C&lt;br&gt;1440 Sekunden dauert).</translation>
    </message>
    <message>
        <source>If this function is enabled, SOC is adjusted according to cell voltage/SOC table if&lt;br&gt;the battery has been idle for a while in a certain temperature, i.e. the current has&lt;br&gt;been lower than 0.5C, minimum cell (or cell module) temperature has been more than&lt;br&gt;10°C, and maximum cell (or cell module) temperature has been less than 30°C for a period&lt;br&gt;of time that is configurable separately for each region of the cell voltage/SOC table.&lt;br&gt;This period also defines how often the SOC will be adjusted in that region of cell&lt;br&gt;voltage/SOC table - if set to 0, SOC will not be adjusted in that region at all.&lt;br&gt;When the adjusment conditions are met, new SOC value is determined using linear&lt;br&gt;interpolation.&lt;br&gt;This feature is very useful to compensate for the SOC drift in aplications where the&lt;br&gt;battery is not the primary source of energy and does not go through a full charge/discharge&lt;br&gt;cycle while in operation, e.g. high power systems used for peak shaving, solar/wind energy&lt;br&gt;storage systems, etc.&lt;br&gt;&lt;b&gt;NOTE!&lt;/b&gt; Default values Cell Voltage/SOC table values are for typical 100Ah LiFePO4 chemistry&lt;br&gt;cells. If this feature is to be used with any other type of cells, the table values should&lt;br&gt;be looked up from the &quot;Discharge curve at 0.5C&quot; graph, which is usually provided in the&lt;br&gt;official manufacturers documentation.&lt;br&gt;&lt;b&gt;NOTE!&lt;/b&gt; SOC adjustment by cell voltage is not intended to be the primary alorithm for&lt;br&gt;determining SOC, but rather for complementing the Coulomb counting algorithm and diminishing its&lt;br&gt;limitations, therefore it is by far less accurate on its own, and it is generaly &lt;u&gt;not recommended&lt;/u&gt;&lt;br&gt;to set the adjustment periods lower than it would take to charge/discharge the battery from one SOC&lt;br&gt;point in the table to another (e.g. the adjustment period for the range between 0% and 20% should&lt;br&gt;not be less than 1440 seconds, because it takes 1440 seconds to charge/discharge the battery 20%&lt;br&gt;at a rate of 0.5C).</source>
        <translation>Wenn diese Funktion aktiviert ist, wird der SOC anhand der Tabelle Zellspannung/SOC angepasst, wenn&lt;br&gt;die Batterie eine Weile bei einer bestimmten Temperatur geruht hat, d. h. der Strom&lt;br&gt;unter 0.5C lag, die minimale Zell- (oder Zellmodul-)Temperatur über&lt;br&gt;10°C und die maximale Zell- (oder Zellmodul-)Temperatur unter 30°C lag, und zwar für eine Zeit-&lt;br&gt;spanne, die für jeden Bereich der Tabelle Zellspannung/SOC getrennt einstellbar ist.&lt;br&gt;Diese Zeitspanne bestimmt auch, wie oft der SOC in diesem Bereich der&lt;br&gt;Tabelle angepasst wird - bei 0 wird der SOC in diesem Bereich gar nicht angepasst.&lt;br&gt;Sind die Bedingungen erfüllt, wird der neue SOC-Wert durch lineare&lt;br&gt;Interpolation bestimmt.&lt;br&gt;Diese Funktion gleicht die SOC-Drift in Anwendungen aus, in denen die&lt;br&gt;Batterie nicht die primäre Energiequelle ist und im Betrieb keinen vollen Lade-/Entlade-&lt;br&gt;zyklus durchläuft, z. B. Hochleistungssysteme zur Lastspitzenkappung, Solar-/Wind-&lt;br&gt;speicher usw.&lt;br&gt;&lt;b&gt;ACHTUNG!&lt;/b&gt; Die Standardwerte der Tabelle Zellspannung/SOC gelten für typische 100Ah-LiFePO4-&lt;br&gt;Zellen. Soll die Funktion mit anderen Zellen genutzt werden, sind die Tabellenwerte&lt;br&gt;aus dem Diagramm &quot;Entladekurve bei 0.5C&quot; zu entnehmen, das meist in der&lt;br&gt;offiziellen Herstellerdokumentation enthalten ist.&lt;br&gt;&lt;b&gt;ACHTUNG!&lt;/b&gt; Die SOC-Anpassung über die Zellspannung ist nicht als primärer Algorithmus zur&lt;br&gt;SOC-Bestimmung gedacht, sondern ergänzt die Coulomb-Zählung und mildert deren&lt;br&gt;Grenzen; allein ist sie weit ungenauer, und es wird allgemein &lt;u&gt;nicht empfohlen&lt;/u&gt;,&lt;br&gt;die Anpassungszeiten kürzer einzustellen, als das Laden/Entladen der Batterie von einem SOC-&lt;br&gt;Punkt der Tabelle zum nächsten dauert (z. B. sollte die Anpassungszeit für den Bereich von 0% bis 20%&lt;br&gt;nicht unter 1440 Sekunden liegen, da das Laden/Entladen der Batterie um 20% bei 0.5C&lt;br&gt;1440 Sekunden dauert).</translation>
    </message>
    <message>
        <source>Cell Voltage at</source>
        <translation>Zellspannung bei</translation>
    </message>
    <message>
        <source>SOC:  </source>
        <translation>SOC:  </translation>
    </message>
    <message>
        <source>Adjustment Period:</source>
        <translation>Anpassungszeit:</translation>
    </message>
    <message>
        <source>Reduce SOC at Under-Voltage</source>
        <translation>SOC bei Unterspannung senken</translation>
    </message>
    <message>
        <source>If this function is enabled, SOC is set to a value that can be configured below&lt;br&gt;if &quot;Under-Voltage&quot; power reduction occurs. Also, if &quot;Under-Voltage&quot; protection&lt;br&gt;occurs, SOC is set to 0%</source>
        <translation>Wenn diese Funktion aktiviert ist, wird der SOC auf einen unten einstellbaren Wert gesetzt,&lt;br&gt;wenn eine Leistungsreduzierung &quot;Unterspannung&quot; eintritt. Tritt eine Schutzauslösung &quot;Unterspannung&quot;&lt;br&gt;ein, wird der SOC auf 0% gesetzt</translation>
    </message>
    <message>
        <source>SOC at Low Volt. Warn.:</source>
        <translation>SOC bei Unterspannungswarnung:</translation>
    </message>
    <message>
        <source>SOC will be set equal to this value when minimum cell voltage reaches &quot;Low Voltage Warning&quot; threshold </source>
        <translation>Der SOC wird auf diesen Wert gesetzt, wenn die minimale Zellspannung die Schwelle &quot;Unterspannungswarnung&quot; erreicht </translation>
    </message>
    <message>
        <source>Adjust SOC by Cell Voltage:</source>
        <translation>SOC über Zellspannung anpassen:</translation>
    </message>
    <message>
        <source>Lower Temperature Threshold:</source>
        <translation>Untere Temperaturschwelle:</translation>
    </message>
    <message>
        <source>Upper Temperature Threshold:</source>
        <translation>Obere Temperaturschwelle:</translation>
    </message>
    <message>
        <source>Current Threhsold:</source>
        <translation>Stromschwelle:</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Use Analog Inputs:</source>
        <translation>Analogeingänge verwenden:</translation>
    </message>
    <message>
        <source>Sensor Type:</source>
        <translation>Sensortyp:</translation>
    </message>
    <message>
        <source>There are 2 types of current sensors:&lt;br&gt;&lt;br&gt;&lt;div align=&quot;center&quot; style=&quot;font-size: 12pt;&quot;&gt;Vosk BMS Gen1 Dual Range Current Sensor&lt;br&gt;&lt;img src=&quot;:/images/cs_gen1.png&quot;&gt;&lt;/div&gt;&lt;br&gt;&lt;div align=&quot;center&quot; style=&quot;font-size: 12pt;&quot;&gt;Vosk BMS Gen2 Dual Range Current Sensor&lt;br&gt;&lt;img src=&quot;:/images/cs_gen2.png&quot;&gt;&lt;/div&gt;</source>
        <translation>Es gibt 2 Typen von Stromsensoren:&lt;br&gt;&lt;br&gt;&lt;div align=&quot;center&quot; style=&quot;font-size: 12pt;&quot;&gt;Vosk BMS Gen1 Dual Range Current Sensor&lt;br&gt;&lt;img src=&quot;:/images/cs_gen1.png&quot;&gt;&lt;/div&gt;&lt;br&gt;&lt;div align=&quot;center&quot; style=&quot;font-size: 12pt;&quot;&gt;Vosk BMS Gen2 Dual Range Current Sensor&lt;br&gt;&lt;img src=&quot;:/images/cs_gen2.png&quot;&gt;&lt;/div&gt;</translation>
    </message>
    <message>
        <source>L Calibration Value:</source>
        <translation>L-Kalibrierwert:</translation>
    </message>
    <message>
        <source>L calibrations value of current sensor.&lt;br&gt;This value is written on back of current sensor.</source>
        <translation>L-Kalibrierwert des Stromsensors.&lt;br&gt;Dieser Wert steht auf der Rückseite des Stromsensors.</translation>
    </message>
    <message>
        <source>H  Calibration Value:</source>
        <translation>H-Kalibrierwert:</translation>
    </message>
    <message>
        <source>H calibrations value of current sensor.&lt;br&gt;This value is written on back of current sensor.</source>
        <translation>H-Kalibrierwert des Stromsensors.&lt;br&gt;Dieser Wert steht auf der Rückseite des Stromsensors.</translation>
    </message>
    <message>
        <source>Deadzone:</source>
        <translation>Totzone:</translation>
    </message>
    <message>
        <source>Dead zone of the sensor reading to improve 0 value stability.&lt;br&gt;Use small values in range up to ~10.</source>
        <translation>Totzone des Sensormesswerts für einen stabilen Nullwert.&lt;br&gt;Kleine Werte bis etwa 10 verwenden.</translation>
    </message>
    <message>
        <source>Reverse Direction:</source>
        <translation>Richtung umkehren:</translation>
    </message>
    <message>
        <source>Reverses the direction of current sensor.&lt;br&gt;Use this setting to ensure that positive current value is when charging&lt;br&gt;and negative current value is when discharging.</source>
        <translation>Kehrt die Richtung des Stromsensors um.&lt;br&gt;Damit ist der Strom beim Laden positiv&lt;br&gt;und beim Entladen negativ.</translation>
    </message>
    <message>
        <source>Min SoC Output:</source>
        <translation>Min. SOC-Ausgang:</translation>
    </message>
    <message>
        <source>Output PWM signal range corresponding to 0% SOC value.</source>
        <translation>PWM-Ausgangssignal für den SOC-Wert 0%.</translation>
    </message>
    <message>
        <source>Max SoC Output:</source>
        <translation>Max. SOC-Ausgang:</translation>
    </message>
    <message>
        <source>Output PWM signal range corresponding to 100% SOC value.</source>
        <translation>PWM-Ausgangssignal für den SOC-Wert 100%.</translation>
    </message>
    <message>
        <source>Energy In/Out Per Year:</source>
        <translation>Energie ein/aus pro Jahr:</translation>
    </message>
    <message>
        <source>kWh/&lt;br&gt;year</source>
        <translation>kWh/&lt;br&gt;Jahr</translation>
    </message>
    <message>
        <source>At Low Temperature:</source>
        <translation>Bei niedriger Temperatur:</translation>
    </message>
    <message>
        <source>At High Temperature:</source>
        <translation>Bei hoher Temperatur:</translation>
    </message>
    <message>
        <source>At Max Temperature:</source>
        <translation>Bei max. Temperatur:</translation>
    </message>
    <message>
        <source>Due to Energy Usage:</source>
        <translation>Durch Energiedurchsatz:</translation>
    </message>
    <message>
        <source>Due to Ageing:</source>
        <translation>Durch Alterung:</translation>
    </message>
    <message>
        <source>Low Temperature:</source>
        <translation>Niedrige Temperatur:</translation>
    </message>
    <message>
        <source>Max Temperature:</source>
        <translation>Max. Temperatur:</translation>
    </message>
    <message>
        <source>Enter login password</source>
        <translation>Anmeldepasswort eingeben</translation>
    </message>
    <message>
        <source>Level 1 password:</source>
        <translation>Passwort Ebene 1:</translation>
    </message>
    <message>
        <source>Level 2 password:</source>
        <translation>Passwort Ebene 2:</translation>
    </message>
    <message>
        <source>The password holds a comma or a control character, which cannot be sent. Nothing was sent.</source>
        <translation>Das Passwort enthält ein Komma oder ein Steuerzeichen, das nicht gesendet werden kann. Es wurde nichts gesendet.</translation>
    </message>
    <message>
        <source>Set new password</source>
        <translation>Neues Passwort festlegen</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>Password must be between 4 to 8 charcters.
Empty string disables password.</source>
        <translation>Das Passwort muss 4 bis 8 Zeichen lang sein.
Ein leeres Passwort schaltet den Schutz ab.</translation>
    </message>
    <message>
        <source>Password may hold only letters, digits, blanks and printable ASCII signs other than the comma.</source>
        <translation>Das Passwort darf nur Buchstaben, Ziffern, Leerzeichen und druckbare ASCII-Zeichen außer dem Komma enthalten.</translation>
    </message>
    <message>
        <source>Re-enter the password</source>
        <translation>Passwort erneut eingeben</translation>
    </message>
    <message>
        <source>Re-enter password:</source>
        <translation>Passwort wiederholen:</translation>
    </message>
    <message>
        <source>Passwords don&apos;t match. Enter again</source>
        <translation>Die Passwörter stimmen nicht überein. Bitte erneut eingeben</translation>
    </message>
    <message>
        <source>Login...</source>
        <translation>Anmelden...</translation>
    </message>
    <message>
        <source>Logout...</source>
        <translation>Abmelden...</translation>
    </message>
    <message>
        <source>Logout of access level 2</source>
        <translation>Von Zugriffsebene 2 abmelden</translation>
    </message>
    <message>
        <source>Loging to access level 2</source>
        <translation>An Zugriffsebene 2 anmelden</translation>
    </message>
    <message>
        <source>Log into configuration access mode. NOTE: 10 failed attempts&lt;br&gt;lock out the login access for 10 minutes</source>
        <translation>Anmeldung für den Konfigurationszugriff. HINWEIS: 10 Fehlversuche&lt;br&gt;sperren die Anmeldung für 10 Minuten</translation>
    </message>
    <message>
        <source>Logout of access level 1</source>
        <translation>Von Zugriffsebene 1 abmelden</translation>
    </message>
    <message>
        <source>Login with password to enable configuration parameters change.&lt;br&gt;NOTE: 10 failed attempts lock out the login access for 10 minutes</source>
        <translation>Mit Passwort anmelden, um Konfigurationsparameter ändern zu können.&lt;br&gt;HINWEIS: 10 Fehlversuche sperren die Anmeldung für 10 Minuten</translation>
    </message>
    <message>
        <source>Login to access level 1</source>
        <translation>Anmelden an Ebene 1</translation>
    </message>
    <message>
        <source>Login with password to see configuration parameter values and&lt;br&gt;allow firmware updating. NOTE: 10 failed attempts lock out the&lt;br&gt;login access for 10 minutes</source>
        <translation>Mit Passwort anmelden, um Konfigurationsparameter zu sehen und&lt;br&gt;Firmware-Updates zu erlauben. HINWEIS: 10 Fehlversuche sperren die&lt;br&gt;Anmeldung für 10 Minuten</translation>
    </message>
    <message>
        <source>WARNING!</source>
        <translation>ACHTUNG!</translation>
    </message>
    <message>
        <source>Charging is in progress, and the action 
you are trying to execute may cause 
undefined behavior. Please disconnect the 
charger before configuring any parameters.</source>
        <translation>Es wird gerade geladen, und die Aktion, 
die Sie ausführen möchten, kann undefiniertes 
Verhalten verursachen. Bitte trennen Sie das 
Ladegerät, bevor Sie Parameter konfigurieren.</translation>
    </message>
    <message>
        <source>Master/Slave</source>
        <translation>Master/Slave</translation>
    </message>
    <message>
        <source>Enter the calibration temperature to set</source>
        <translation>Kalibriertemperatur eingeben</translation>
    </message>
    <message>
        <source>Enter the SoC to set</source>
        <translation>SOC eingeben</translation>
    </message>
    <message>
        <source>State of Charge:</source>
        <translation>Ladezustand:</translation>
    </message>
    <message>
        <source>Do you really want to reset the BMS?</source>
        <translation>Möchten Sie das BMS wirklich zurücksetzen?</translation>
    </message>
    <message>
        <source>Do you really want to restore factory defaults?</source>
        <translation>Möchten Sie wirklich die Werkseinstellungen wiederherstellen?</translation>
    </message>
    <message>
        <source>CAN Devices</source>
        <translation>CAN-Geräte</translation>
    </message>
    <message>
        <source>Toshiba SCiB</source>
        <translation>Toshiba SCiB</translation>
    </message>
    <message>
        <source>Eltek Flatpack2 Recitifier</source>
        <translation>Eltek Flatpack2-Gleichrichter</translation>
    </message>
    <message>
        <source>Zivan Q9 charger</source>
        <translation>Zivan Q9-Ladegerät</translation>
    </message>
    <message>
        <source>Zivan RE charger</source>
        <translation>Zivan RE-Ladegerät</translation>
    </message>
    <message>
        <source>G-POWER EV33 Charger</source>
        <translation>G-POWER EV33-Ladegerät</translation>
    </message>
    <message>
        <source>EDN Charger</source>
        <translation>EDN-Ladegerät</translation>
    </message>
    <message>
        <source>Management</source>
        <translation>Verwaltung</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Battery Pack</source>
        <translation>Batteriepack</translation>
    </message>
    <message>
        <source>SOC</source>
        <translation>SOC</translation>
    </message>
    <message>
        <source>Pin Mapping</source>
        <translation>Pin-Belegung</translation>
    </message>
    <message>
        <source>%p% Completed</source>
        <translation>%p% abgeschlossen</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>Loading parameters from BMS...</source>
        <translation>Parameter werden vom BMS geladen...</translation>
    </message>
    <message>
        <source>Warning: Allowed Disbalance values smaller than 0.05V might cause long balancing cycle times</source>
        <translation>Warnung: Werte für die zulässige Abweichung unter 0.05V können lange Balancing-Zyklen verursachen</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Sicherheit</translation>
    </message>
    <message>
        <source>Login with password to enable configuration parameters change.</source>
        <translation>Mit Passwort anmelden, um Konfigurationsparameter ändern zu können.</translation>
    </message>
    <message>
        <source>Set password...</source>
        <translation>Passwort festlegen...</translation>
    </message>
    <message>
        <source>Sets the configuration protection password. Must be logged in first.&lt;br&gt;Password must be from 4 to 8 characters long.&lt;br&gt;Enter empty password to disable it.</source>
        <translation>Legt das Passwort zum Schutz der Konfiguration fest. Vorher ist eine Anmeldung nötig.&lt;br&gt;Das Passwort muss 4 bis 8 Zeichen lang sein.&lt;br&gt;Ein leeres Passwort schaltet den Schutz ab.</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Abmelden</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfiguration</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>Speichern...</translation>
    </message>
    <message>
        <source>Saves the active configuration to local file.</source>
        <translation>Speichert die aktive Konfiguration in einer lokalen Datei.</translation>
    </message>
    <message>
        <source>Load...</source>
        <translation>Laden...</translation>
    </message>
    <message>
        <source>Loads the active configuration to local file.</source>
        <translation>Lädt die aktive Konfiguration aus einer lokalen Datei.</translation>
    </message>
    <message>
        <source>Defaults...</source>
        <translation>Standardwerte...</translation>
    </message>
    <message>
        <source>Restores factory default configuration of BMS.</source>
        <translation>Stellt die Werkskonfiguration des BMS wieder her.</translation>
    </message>
    <message>
        <source>Reset BMS</source>
        <translation>BMS zurücksetzen</translation>
    </message>
    <message>
        <source>Resets the BMS Control Unit.</source>
        <translation>Setzt das BMS-Steuergerät zurück.</translation>
    </message>
    <message>
        <source>Pin Name</source>
        <translation>Pin-Name</translation>
    </message>
    <message>
        <source>Assigned Pin Function</source>
        <translation>Zugeordnete Pin-Funktion</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Invertieren</translation>
    </message>
    <message>
        <source>Another CAN operation is running. Try again when it has finished.</source>
        <translation>Ein anderer CAN-Vorgang läuft. Bitte nach dessen Ende erneut versuchen.</translation>
    </message>
    <message>
        <source>The control unit did not enter configuration mode.</source>
        <translation>Das Steuergerät ist nicht in den Konfigurationsmodus gewechselt.</translation>
    </message>
    <message>
        <source>The string table holds %1 modules with %2 cells; at most %3 modules with %4 cells can be configured.</source>
        <translation>Die Strangtabelle enthält %1 Module mit %2 Zellen; konfigurierbar sind höchstens %3 Module mit %4 Zellen.</translation>
    </message>
    <message>
        <source>Total cell count is greated that 512</source>
        <translation>Gesamtzahl der Zellen ist größer als 512</translation>
    </message>
    <message>
        <source>Configuration changed: commit new configuration</source>
        <translation>Konfiguration geändert: neue Konfiguration übernehmen</translation>
    </message>
    <message>
        <source>Commit CAN Device Discovery first</source>
        <translation>Zuerst die Erkennung der CAN-Geräte übernehmen</translation>
    </message>
    <message>
        <source>Reconfigure the devices on internal CAN bus.</source>
        <translation>Konfiguriert die Geräte am internen CAN-Bus neu.</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>... and %1 more.</source>
        <translation>... und %1 weitere.</translation>
    </message>
    <message>
        <source>Open Configuration File</source>
        <translation>Konfigurationsdatei öffnen</translation>
    </message>
    <message>
        <source>BMS Configuratation File (*.bcf)</source>
        <translation>BMS-Konfigurationsdatei (*.bcf)</translation>
    </message>
    <message>
        <source>Bad configuration file format!</source>
        <translation>Ungültiges Format der Konfigurationsdatei!</translation>
    </message>
    <message>
        <source>Nothing was sent to the unit.</source>
        <translation>Es wurde nichts an das Gerät gesendet.</translation>
    </message>
    <message>
        <source>This file logs in to the unit.</source>
        <translation>Diese Datei meldet sich am Gerät an.</translation>
    </message>
    <message>
        <source>Send its login password?</source>
        <translation>Das Anmeldepasswort aus der Datei senden?</translation>
    </message>
    <message>
        <source>This file removes the unit password.</source>
        <translation>Diese Datei entfernt das Gerätepasswort.</translation>
    </message>
    <message>
        <source>This file sets the unit password.</source>
        <translation>Diese Datei setzt das Gerätepasswort.</translation>
    </message>
    <message>
        <source>Send its password line?</source>
        <translation>Die Passwortzeile aus der Datei senden?</translation>
    </message>
    <message>
        <source>The password of this file will not be sent.</source>
        <translation>Das Passwort dieser Datei wird nicht gesendet.</translation>
    </message>
    <message>
        <source>Load the rest of the file without it?</source>
        <translation>Den Rest der Datei ohne das Passwort laden?</translation>
    </message>
    <message>
        <source>The unit confirmed these parameters with other values than the file holds:</source>
        <translation>Das Gerät hat diese Parameter mit anderen Werten bestätigt, als die Datei enthält:</translation>
    </message>
    <message>
        <source>The password in this file is for login level %1; you are logged in at level %2.</source>
        <translation>Das Passwort in dieser Datei gilt für Anmeldeebene %1; Sie sind auf Ebene %2 angemeldet.</translation>
    </message>
    <message>
        <source>Protected password</source>
        <translation>Geschütztes Passwort</translation>
    </message>
    <message>
        <source>Passphrase of the password in this file:</source>
        <translation>Passphrase des Passworts in dieser Datei:</translation>
    </message>
    <message>
        <source>The passphrase is wrong, or the password line was changed.</source>
        <translation>Die Passphrase ist falsch, oder die Passwortzeile wurde verändert.</translation>
    </message>
    <message>
        <source>The password line of this file cannot be used.</source>
        <translation>Die Passwortzeile dieser Datei ist nicht verwendbar.</translation>
    </message>
    <message>
        <source>Loading parameters to BMS...</source>
        <translation>Parameter werden in das BMS geladen...</translation>
    </message>
    <message>
        <source>Loading stopped at line %1: the unit did not confirm parameter 0x%2. The lines before it are in the unit; it was not restarted.</source>
        <translation>Laden in Zeile %1 abgebrochen: Das Gerät hat Parameter 0x%2 nicht bestätigt. Die Zeilen davor sind im Gerät; es wurde nicht neu gestartet.</translation>
    </message>
    <message>
        <source>Parameter 0x%1: file %2, unit %3</source>
        <translation>Parameter 0x%1: Datei %2, Gerät %3</translation>
    </message>
    <message>
        <source>The parameters have not been read from the unit completely.</source>
        <translation>Die Parameter wurden nicht vollständig aus dem Gerät gelesen.</translation>
    </message>
    <message>
        <source>Save Configuration File</source>
        <translation>Konfigurationsdatei speichern</translation>
    </message>
    <message>
        <source>BMS Configuration File (*.bcf)</source>
        <translation>BMS-Konfigurationsdatei (*.bcf)</translation>
    </message>
    <message>
        <source>Do you want to include the current sensor calibration parameters into configuration file?</source>
        <translation>Sollen die Kalibrierparameter des Stromsensors in die Konfigurationsdatei aufgenommen werden?</translation>
    </message>
    <message>
        <source>Do you want to include the State of Charge value into configuration file?</source>
        <translation>Soll der Ladezustand in die Konfigurationsdatei aufgenommen werden?</translation>
    </message>
    <message>
        <source>Enter the SoC to save</source>
        <translation>Zu speichernden SoC eingeben</translation>
    </message>
    <message>
        <source>State of Charge [%]:</source>
        <translation>Ladezustand [%]:</translation>
    </message>
    <message>
        <source>Do you want to include the password into configuration file?</source>
        <translation>Soll das Passwort in die Konfigurationsdatei aufgenommen werden?</translation>
    </message>
    <message>
        <source>Could not write the file!</source>
        <translation>Die Datei konnte nicht geschrieben werden!</translation>
    </message>
    <message>
        <source>Enter the password to save</source>
        <translation>Zu speicherndes Passwort eingeben</translation>
    </message>
    <message>
        <source>Password must be 4 to 8 printable ASCII characters without a comma.</source>
        <translation>Das Passwort muss aus 4 bis 8 druckbaren ASCII-Zeichen ohne Komma bestehen.</translation>
    </message>
    <message>
        <source>Protect the password</source>
        <translation>Passwort schützen</translation>
    </message>
    <message>
        <source>Passphrase that protects the password in the file (at least %1 characters):</source>
        <translation>Passphrase, die das Passwort in der Datei schützt (mindestens %1 Zeichen):</translation>
    </message>
    <message>
        <source>The passphrase must have at least %1 characters.</source>
        <translation>Die Passphrase muss mindestens %1 Zeichen haben.</translation>
    </message>
    <message>
        <source>Re-enter the passphrase:</source>
        <translation>Passphrase wiederholen:</translation>
    </message>
    <message>
        <source>Passphrases don&apos;t match. Enter again</source>
        <translation>Die Passphrasen stimmen nicht überein. Bitte erneut eingeben</translation>
    </message>
    <message>
        <source>The password could not be protected; the file is saved without it.</source>
        <translation>Das Passwort konnte nicht geschützt werden; die Datei wird ohne Passwort gespeichert.</translation>
    </message>
    <message>
        <source>The unit&apos;s serial number is not known.</source>
        <translation>Die Seriennummer des Geräts ist nicht bekannt.</translation>
    </message>
    <message>
        <source>The settings hold the configuration of unit %1, kept over its firmware update and not yet loaded back. Replace it by this unit&apos;s configuration?</source>
        <translation>Die Einstellungen enthalten die Konfiguration von Gerät %1, aufbewahrt über dessen Firmware-Update und noch nicht zurückgeladen. Durch die Konfiguration dieses Geräts ersetzen?</translation>
    </message>
    <message>
        <source>The configuration could not be stored in the settings.</source>
        <translation>Die Konfiguration konnte nicht in den Einstellungen gespeichert werden.</translation>
    </message>
    <message>
        <source>Parameter 0x%1: the stored value &quot;%2&quot; is unreadable and was not sent</source>
        <translation>Parameter 0x%1: Der gespeicherte Wert &quot;%2&quot; ist unlesbar und wurde nicht gesendet</translation>
    </message>
    <message>
        <source>Parameter 0x%1: stored %2, the unit did not answer</source>
        <translation>Parameter 0x%1: gespeichert %2, das Gerät hat nicht geantwortet</translation>
    </message>
    <message>
        <source>Parameter 0x%1: stored %2, the unit reported %3</source>
        <translation>Parameter 0x%1: gespeichert %2, das Gerät meldete %3</translation>
    </message>
    <message>
        <source>The configuration could not be loaded back into the unit.</source>
        <translation>Die Konfiguration konnte nicht in das Gerät zurückgeladen werden.</translation>
    </message>
    <message>
        <source>The stored configuration is kept and loaded again at the next connection (attempt %1 of %2).</source>
        <translation>Die gespeicherte Konfiguration bleibt erhalten und wird bei der nächsten Verbindung erneut geladen (Versuch %1 von %2).</translation>
    </message>
    <message>
        <source>This was attempt %1; the unit will not be reset for it again. Save the stored configuration as a configuration file, to load it by hand?</source>
        <translation>Dies war Versuch %1; das Gerät wird dafür nicht erneut zurückgesetzt. Die gespeicherte Konfiguration als Konfigurationsdatei speichern, um sie von Hand zu laden?</translation>
    </message>
    <message>
        <source>The configuration was loaded back into the unit. It confirmed these parameters with other values than were stored:</source>
        <translation>Die Konfiguration wurde in das Gerät zurückgeladen. Es hat diese Parameter mit anderen Werten bestätigt, als gespeichert waren:</translation>
    </message>
    <message>
        <source>Press &quot;Discover devices&quot; first</source>
        <translation>Zuerst &quot;Geräte suchen&quot; drücken</translation>
    </message>
    <message>
        <source>Heater And Fan Control</source>
        <translation>Heizungs- und Lüftersteuerung</translation>
    </message>
    <message>
        <source>Climate Control</source>
        <translation>Klimatisierung</translation>
    </message>
    <message>
        <source>Brenq Climate Control</source>
        <translation>Brenq-Klimaregelung</translation>
    </message>
    <message>
        <source>Battery Contactor Control</source>
        <translation>Batterieschütz-Steuerung</translation>
    </message>
    <message>
        <source>DC/DC Converter Control</source>
        <translation>DC/DC-Wandler-Steuerung</translation>
    </message>
    <message>
        <source>Protection</source>
        <translation>Schutzfunktionen</translation>
    </message>
    <message>
        <source>Reduction</source>
        <translation>Leistungsreduzierung</translation>
    </message>
    <message>
        <source>Individual Cell</source>
        <translation>Einzelzelle</translation>
    </message>
    <message>
        <source>Calibrate Cells Temperature ...</source>
        <translation>Zelltemperatur kalibrieren ...</translation>
    </message>
    <message>
        <source>Sends the calibration command to cell modules to set the temperature value&lt;br&gt;</source>
        <translation>Sendet den Kalibrierbefehl an die Zellmodule, um den Temperaturwert einzustellen&lt;br&gt;</translation>
    </message>
    <message>
        <source>Calibrate External Temperature ...</source>
        <translation>Externe Temperatur kalibrieren ...</translation>
    </message>
    <message>
        <source>Recalibrates temperature curve of external thermistor</source>
        <translation>Kalibriert die Temperaturkennlinie des externen Thermistors neu</translation>
    </message>
    <message>
        <source>Unconfigured List</source>
        <translation>Nicht konfigurierte Geräte</translation>
    </message>
    <message>
        <source>Runtime Error</source>
        <translation>Laufzeitfehler</translation>
    </message>
    <message>
        <source>Error: Could not load charge curve image</source>
        <translation>Fehler: Bild der Ladekurve konnte nicht geladen werden</translation>
    </message>
    <message>
        <source>Cell Charging Parameters</source>
        <translation>Zell-Ladeparameter</translation>
    </message>
    <message>
        <source>Charger Parameters</source>
        <translation>Ladegerät-Parameter</translation>
    </message>
    <message>
        <source>Margen Inverter Specific Parameters</source>
        <translation>Parameter Margen-Wechselrichter</translation>
    </message>
    <message>
        <source>Charging Stage Duration Parameters</source>
        <translation>Parameter der Ladephasendauer</translation>
    </message>
    <message>
        <source>Data Transmission to Display Period</source>
        <translation>Sendeintervall der Anzeigedaten</translation>
    </message>
    <message>
        <source>Cell Communication Parameters</source>
        <translation>Parameter der Zellkommunikation</translation>
    </message>
    <message>
        <source>BMS CAN Bus Parameters</source>
        <translation>Parameter des BMS-CAN-Busses</translation>
    </message>
    <message>
        <source>Distance Parameters</source>
        <translation>Streckenparameter</translation>
    </message>
    <message>
        <source>CAN Group Module Parameters</source>
        <translation>Parameter der CAN-Gruppenmodule</translation>
    </message>
    <message>
        <source>Master/Slave Parameters</source>
        <translation>Master/Slave-Parameter</translation>
    </message>
    <message>
        <source>CAN Splitter Parameters</source>
        <translation>Parameter des CAN-Splitters</translation>
    </message>
    <message>
        <source>Set Date and Time of BMS...</source>
        <translation>Datum und Uhrzeit des BMS einstellen...</translation>
    </message>
    <message>
        <source>Sets the date and time of BMS internal clock.</source>
        <translation>Stellt Datum und Uhrzeit der internen BMS-Uhr ein.</translation>
    </message>
    <message>
        <source>State of Charge (SoC) parameters</source>
        <translation>Parameter des Ladezustands (SoC)</translation>
    </message>
    <message>
        <source>Cell Voltage/SOC Table</source>
        <translation>Tabelle Zellspannung/SOC</translation>
    </message>
    <message>
        <source>Current Sensor</source>
        <translation>Stromsensor</translation>
    </message>
    <message>
        <source>SOC OUT Signal Parameters</source>
        <translation>Parameter des Signals SOC OUT</translation>
    </message>
    <message>
        <source>State of Health (SoH) parameters</source>
        <translation>Parameter des Gesundheitszustands (SoH)</translation>
    </message>
    <message>
        <source>Degradation Coeficients</source>
        <translation>Degradationskoeffizienten</translation>
    </message>
    <message>
        <source>Temperature Thresholds</source>
        <translation>Temperaturschwellen</translation>
    </message>
    <message>
        <source>Set State of Charge...</source>
        <translation>Ladezustand einstellen...</translation>
    </message>
    <message>
        <source>Sets the initial State of Charge of the pack.</source>
        <translation>Stellt den anfänglichen Ladezustand des Packs ein.</translation>
    </message>
    <message>
        <source>Reset Current to 0</source>
        <translation>Strom auf 0 setzen</translation>
    </message>
    <message>
        <source>Resets current sensor to zero which compensates for surrounding magnetic fields</source>
        <translation>Setzt den Stromsensor auf null und gleicht so umgebende Magnetfelder aus</translation>
    </message>
    <message>
        <source>Unconfigured Device List</source>
        <translation>Liste nicht konfigurierter Geräte</translation>
    </message>
    <message>
        <source>the protected password line has an unknown form</source>
        <translation>die geschützte Passwortzeile hat ein unbekanntes Format</translation>
    </message>
    <message>
        <source>the protected password line names no login level 1 or 2</source>
        <translation>die geschützte Passwortzeile nennt keine Anmeldeebene 1 oder 2</translation>
    </message>
    <message>
        <source>the protected password line asks for an unsupported key derivation</source>
        <translation>die geschützte Passwortzeile verlangt eine nicht unterstützte Schlüsselableitung</translation>
    </message>
    <message>
        <source>the protected password line is damaged</source>
        <translation>die geschützte Passwortzeile ist beschädigt</translation>
    </message>
    <message>
        <source>the parameter identifier is not four hexadecimal digits</source>
        <translation>die Parameterkennung besteht nicht aus vier Hexadezimalziffern</translation>
    </message>
    <message>
        <source>the parameter value is not a hexadecimal number of up to eight digits</source>
        <translation>der Parameterwert ist keine Hexadezimalzahl mit bis zu acht Ziffern</translation>
    </message>
    <message>
        <source>parameter %1 takes exactly %2 hexadecimal digits</source>
        <translation>Parameter %1 braucht genau %2 Hexadezimalziffern</translation>
    </message>
    <message>
        <source>the file is larger than 1 MiB</source>
        <translation>die Datei ist größer als 1 MiB</translation>
    </message>
    <message>
        <source>the file has fewer than two lines</source>
        <translation>die Datei hat weniger als zwei Zeilen</translation>
    </message>
    <message>
        <source>the file does not begin with &quot;BMSCFG&quot;</source>
        <translation>die Datei beginnt nicht mit &quot;BMSCFG&quot;</translation>
    </message>
    <message>
        <source>the file was not saved from a %1 unit</source>
        <translation>die Datei wurde nicht von einem %1 Gerät gespeichert</translation>
    </message>
    <message>
        <source>known</source>
        <translation>bekannten</translation>
    </message>
    <message>
        <source>the line is longer than %1 characters</source>
        <translation>die Zeile ist länger als %1 Zeichen</translation>
    </message>
    <message>
        <source>a second protected password line</source>
        <translation>eine zweite geschützte Passwortzeile</translation>
    </message>
    <message>
        <source>the line holds characters outside printable ASCII</source>
        <translation>die Zeile enthält Zeichen außerhalb von druckbarem ASCII</translation>
    </message>
    <message>
        <source>the state of charge is not two hexadecimal digits up to 64 (100 %)</source>
        <translation>der Ladezustand besteht nicht aus zwei Hexadezimalziffern bis 64 (100 %)</translation>
    </message>
    <message>
        <source>the login line holds no password that can be sent</source>
        <translation>die Anmeldezeile enthält kein sendbares Passwort</translation>
    </message>
    <message>
        <source>the password is not 4 to 8 printable ASCII characters without a comma</source>
        <translation>das Passwort besteht nicht aus 4 bis 8 druckbaren ASCII-Zeichen ohne Komma</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no configuration line: a file may only set parameters, the state of charge and the password</source>
        <translation>&quot;%1&quot; ist keine Konfigurationszeile: Eine Datei darf nur Parameter, den Ladezustand und das Passwort setzen</translation>
    </message>
    <message>
        <source>Discover devices</source>
        <translation>Geräte suchen</translation>
    </message>
    <message>
        <source>Discover devices on CAN bus.</source>
        <translation>Sucht Geräte am CAN-Bus.</translation>
    </message>
    <message>
        <source>Number of parallel strings:</source>
        <translation>Anzahl paralleler Stränge:</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Steuerung</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Kalibrieren</translation>
    </message>
    <message>
        <source>Sends new calibration values to specified module</source>
        <translation>Sendet neue Kalibrierwerte an das angegebene Modul</translation>
    </message>
    <message>
        <source>Reset calibration</source>
        <translation>Kalibrierung zurücksetzen</translation>
    </message>
    <message>
        <source>Restores calibration values to default ones</source>
        <translation>Setzt die Kalibrierwerte auf die Standardwerte zurück</translation>
    </message>
    <message>
        <source>Enter curve data</source>
        <translation>Kennliniendaten eingeben</translation>
    </message>
    <message>
        <source>This function lets you to import your own negative temperature coefficient (NTC) type thermistor values.&lt;br&gt;Insert resistance values under &apos;Resistance&apos; column corresponding to temperature and hit &apos;Confirm&apos; button.&lt;br&gt;After importing new curve values, you can calibrate its curve by dragging coefficient sliders or simply &lt;br&gt;putting values inside boxes near them.</source>
        <translation>Mit dieser Funktion können Sie die Werte Ihres eigenen NTC-Thermistors (negativer Temperaturkoeffizient) importieren.&lt;br&gt;Tragen Sie die Widerstandswerte zur jeweiligen Temperatur in die Spalte &apos;Widerstand&apos; ein und drücken Sie &apos;Übernehmen&apos;.&lt;br&gt;Nach dem Import der neuen Kennlinie können Sie sie durch Ziehen der Koeffizienten-Schieberegler oder einfach &lt;br&gt;durch Eingabe der Werte in die Felder daneben kalibrieren.</translation>
    </message>
    <message>
        <source>Module ID:</source>
        <translation>Modul-ID:</translation>
    </message>
    <message>
        <source>Specify ID value of desired module. &lt;br&gt;Calibration will be performed only on this module.</source>
        <translation>Geben Sie die ID des gewünschten Moduls an. &lt;br&gt;Die Kalibrierung erfolgt nur an diesem Modul.</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>Determines whether calibration should be performed on all modules or not.</source>
        <translation>Legt fest, ob die Kalibrierung an allen Modulen durchgeführt wird.</translation>
    </message>
    <message>
        <source>Coefficients</source>
        <translation>Koeffizienten</translation>
    </message>
    <message>
        <source>Temperature, °C</source>
        <translation>Temperatur, °C</translation>
    </message>
    <message>
        <source>Resistance, Ω</source>
        <translation>Widerstand, Ω</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>10-bit ADC</source>
        <translation>10-Bit-ADC</translation>
    </message>
    <message>
        <source>Original thermistor curve</source>
        <translation>Originale Thermistorkennlinie</translation>
    </message>
    <message>
        <source>New thermistor curve</source>
        <translation>Neue Thermistorkennlinie</translation>
    </message>
    <message>
        <source>Master/Slave Configuration</source>
        <translation>Master/Slave-Konfiguration</translation>
    </message>
    <message>
        <source>Current Deviation</source>
        <translation>Stromabweichung</translation>
    </message>
    <message>
        <source>CAN Splitter Configuration</source>
        <translation>CAN-Splitter-Konfiguration</translation>
    </message>
    <message>
        <source>Protections and Reductions</source>
        <translation>Schutzfunktionen und Reduzierungen</translation>
    </message>
    <message>
        <source>BMS List</source>
        <translation>BMS-Liste</translation>
    </message>
    <message>
        <source>Parallel:</source>
        <translation>Parallel:</translation>
    </message>
    <message>
        <source>Series:</source>
        <translation>In Reihe:</translation>
    </message>
    <message>
        <source>Commit configuration</source>
        <translation>Konfiguration übernehmen</translation>
    </message>
    <message>
        <source>Update CAN Splitter configuration.</source>
        <translation>CAN-Splitter-Konfiguration aktualisieren.</translation>
    </message>
    <message>
        <source>parameter %1 is unknown to this program</source>
        <translation>Parameter %1 ist diesem Programm unbekannt</translation>
    </message>
    <message>
        <source>%1, serial number %2</source>
        <translation>%1, Seriennummer %2</translation>
    </message>
    <message>
        <source>These CAN devices did not take the new CAN speed and may still run at the old one:
%1</source>
        <translation>Diese CAN-Geräte haben die neue CAN-Geschwindigkeit nicht übernommen und laufen womöglich noch mit der alten:
%1</translation>
    </message>
</context>
<context>
    <name>DateTimeEntryDlg</name>
    <message>
        <source>Sets the date and time of BMS.</source>
        <translation>Stellt Datum und Uhrzeit des BMS ein.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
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
        <translation>Die Einstellung &quot;%1&quot; muss genau 16 Latin-1-Zeichen enthalten. Bis sie korrigiert ist, kann kein Image geöffnet werden.</translation>
    </message>
    <message>
        <source>BMS Display Unit - Disconnected</source>
        <translation>BMS-Anzeigeeinheit - getrennt</translation>
    </message>
    <message>
        <source>Firmware version:</source>
        <translation>Firmware-Version:</translation>
    </message>
    <message>
        <source>Serial number:</source>
        <translation>Seriennummer:</translation>
    </message>
    <message>
        <source>Filename:</source>
        <translation>Dateiname:</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>Release date:</source>
        <translation>Release-Datum:</translation>
    </message>
    <message>
        <source>Upload image</source>
        <translation>Image laden</translation>
    </message>
    <message>
        <source>Start upgrade</source>
        <translation>Upgrade starten</translation>
    </message>
    <message>
        <source>Contrast:</source>
        <translation>Kontrast:</translation>
    </message>
    <message>
        <source>Sleep after:</source>
        <translation>Ruhe nach:</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Temperature units</source>
        <translation>Temperatureinheit</translation>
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
        <translation>Anzeigemodus</translation>
    </message>
    <message>
        <source>Electric vehicle</source>
        <translation>Elektrofahrzeug</translation>
    </message>
    <message>
        <source>Energy storage</source>
        <translation>Energiespeicher</translation>
    </message>
    <message>
        <source>BMS Display Unit - Connected</source>
        <translation>BMS-Anzeigeeinheit - verbunden</translation>
    </message>
    <message>
        <source>Open image</source>
        <translation>Image öffnen</translation>
    </message>
    <message>
        <source>Image files *.img</source>
        <translation>Image-Dateien *.img</translation>
    </message>
    <message>
        <source>Runtime error</source>
        <translation>Laufzeitfehler</translation>
    </message>
    <message>
        <source>Cannot open </source>
        <translation>Die Datei </translation>
    </message>
    <message>
        <source> file.</source>
        <translation> kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Incorrect firmware file</source>
        <translation>Ungültige Firmware-Datei</translation>
    </message>
    <message>
        <source>Provided firmware file is invalid.</source>
        <translation>Die angegebene Firmware-Datei ist ungültig.</translation>
    </message>
    <message>
        <source>Trying to boot device application... (%1/%2)</source>
        <translation>Anwendung des Geräts wird gestartet... (%1/%2)</translation>
    </message>
    <message>
        <source>Device flash memory is corrupted. Please upgrade firmware.</source>
        <translation>Der Flash-Speicher des Geräts ist beschädigt. Bitte die Firmware aktualisieren.</translation>
    </message>
    <message>
        <source>Firmware upgrade failed. The old firmware is still running.</source>
        <translation>Die Firmware-Aktualisierung ist fehlgeschlagen. Die alte Firmware läuft weiter.</translation>
    </message>
</context>
<context>
    <name>ExternalComponentsPage</name>
    <message>
        <source>Display Unit</source>
        <translation>Anzeigeeinheit</translation>
    </message>
    <message>
        <source>Bluetooth Module</source>
        <translation>Bluetooth-Modul</translation>
    </message>
    <message>
        <source>Back to list</source>
        <translation>Zurück zur Liste</translation>
    </message>
</context>
<context>
    <name>MyEventsView</name>
    <message>
        <source>Date / Time</source>
        <translation>Datum / Uhrzeit</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Ereignis</translation>
    </message>
    <message>
        <source>Additional info</source>
        <translation>Zusatzinfo</translation>
    </message>
    <message>
        <source>BMS Started</source>
        <translation>BMS gestartet</translation>
    </message>
    <message>
        <source>Lost communication to cells</source>
        <translation>Zellkommunikation verloren</translation>
    </message>
    <message>
        <source>Established communication to cells</source>
        <translation>Zellkommunikation hergestellt</translation>
    </message>
    <message>
        <source>Cells voltage critically low</source>
        <translation>Zellspannung kritisch niedrig</translation>
    </message>
    <message>
        <source>Critically low cell voltage recovered</source>
        <translation>Kritisch niedrige Zellspannung behoben</translation>
    </message>
    <message>
        <source>Cells voltage critically high</source>
        <translation>Zellspannung kritisch hoch</translation>
    </message>
    <message>
        <source>Critical high voltage recovered</source>
        <translation>Kritisch hohe Spannung behoben</translation>
    </message>
    <message>
        <source>Discharge current critically high</source>
        <translation>Entladestrom kritisch hoch</translation>
    </message>
    <message>
        <source>Discharge critical high current recovered</source>
        <translation>Kritisch hoher Entladestrom behoben</translation>
    </message>
    <message>
        <source>Charge current critically high</source>
        <translation>Ladestrom kritisch hoch</translation>
    </message>
    <message>
        <source>Charge critical high current recovered</source>
        <translation>Kritisch hoher Ladestrom behoben</translation>
    </message>
    <message>
        <source>Cells temperature critically high</source>
        <translation>Zelltemperatur kritisch hoch</translation>
    </message>
    <message>
        <source>Critical high temperature recovered</source>
        <translation>Kritisch hohe Temperatur behoben</translation>
    </message>
    <message>
        <source>Leakage detected</source>
        <translation>Isolationsfehler erkannt</translation>
    </message>
    <message>
        <source>Leakage recovered</source>
        <translation>Isolationsfehler behoben</translation>
    </message>
    <message>
        <source>Warning: Low voltage - reducing power</source>
        <translation>Warnung: Niedrige Spannung - Leistungsreduzierung</translation>
    </message>
    <message>
        <source>Power reduction due to low voltage recovered</source>
        <translation>Leistungsreduzierung wegen niedriger Spannung beendet</translation>
    </message>
    <message>
        <source>Warning: High current - reducing power</source>
        <translation>Warnung: Hoher Strom - Leistungsreduzierung</translation>
    </message>
    <message>
        <source>Power reduction due to high current recovered</source>
        <translation>Leistungsreduzierung wegen hohen Stroms beendet</translation>
    </message>
    <message>
        <source>Warning: High temperature - reducing power</source>
        <translation>Warnung: Hohe Temperatur - Leistungsreduzierung</translation>
    </message>
    <message>
        <source>Power reduction due to high temperature recovered</source>
        <translation>Leistungsreduzierung wegen hoher Temperatur beendet</translation>
    </message>
    <message>
        <source>Charger connected</source>
        <translation>Ladegerät angeschlossen</translation>
    </message>
    <message>
        <source>Charger disconnected</source>
        <translation>Ladegerät getrennt</translation>
    </message>
    <message>
        <source>Started pre-heating stage</source>
        <translation>Vorwärmphase gestartet</translation>
    </message>
    <message>
        <source>Started pre-charging stage</source>
        <translation>Vorladephase gestartet</translation>
    </message>
    <message>
        <source>Started main charging stage</source>
        <translation>Hauptladephase gestartet</translation>
    </message>
    <message>
        <source>Started balancing stage</source>
        <translation>Balancing-Phase gestartet</translation>
    </message>
    <message>
        <source>Charging finished</source>
        <translation>Laden beendet</translation>
    </message>
    <message>
        <source>Charging error occurred</source>
        <translation>Ladefehler aufgetreten</translation>
    </message>
    <message>
        <source>Retrying charging</source>
        <translation>Laden wird erneut versucht</translation>
    </message>
    <message>
        <source>Restarting charging</source>
        <translation>Laden wird neu gestartet</translation>
    </message>
    <message>
        <source>Master/Slave configuration mismatch detected</source>
        <translation>Master/Slave-Konfigurationsabweichung erkannt</translation>
    </message>
    <message>
        <source>Master/Slave configuration mismatch recovered</source>
        <translation>Master/Slave-Konfigurationsabweichung behoben</translation>
    </message>
    <message>
        <source>Master/Slave configuration error</source>
        <translation>Master/Slave-Konfigurationsfehler</translation>
    </message>
    <message>
        <source>Master/Slave configuration error recovered</source>
        <translation>Master/Slave-Konfigurationsfehler behoben</translation>
    </message>
    <message>
        <source>Master/Slave common CAN bus malfunction detected</source>
        <translation>Master/Slave: Störung gemeinsamer CAN-Bus erkannt</translation>
    </message>
    <message>
        <source>Master/Slave common CAN bus malfunction recovered</source>
        <translation>Master/Slave: Störung gemeinsamer CAN-Bus behoben</translation>
    </message>
    <message>
        <source>Master/Slave common CAN bus failure detected</source>
        <translation>Master/Slave: Ausfall gemeinsamer CAN-Bus erkannt</translation>
    </message>
    <message>
        <source>Master/Slave common CAN bus failure recovered</source>
        <translation>Master/Slave: Ausfall gemeinsamer CAN-Bus behoben</translation>
    </message>
    <message>
        <source>Master/Slave internal CAN bus failure detected</source>
        <translation>Master/Slave: Ausfall interner CAN-Bus erkannt</translation>
    </message>
    <message>
        <source>Master/Slave internal CAN bus failure recovered</source>
        <translation>Master/Slave: Ausfall interner CAN-Bus behoben</translation>
    </message>
    <message>
        <source>Cell temperature critically high</source>
        <translation>Zelltemperatur kritisch hoch</translation>
    </message>
    <message>
        <source>Critically high cell temperature recovered</source>
        <translation>Kritisch hohe Zelltemperatur behoben</translation>
    </message>
    <message>
        <source>Warning: High cell temperature - reducing power</source>
        <translation>Warnung: Hohe Zelltemperatur - Leistungsreduzierung</translation>
    </message>
    <message>
        <source>Power reduction due to high cell temperature recovered</source>
        <translation>Leistungsreduzierung wegen hoher Zelltemperatur beendet</translation>
    </message>
    <message>
        <source>No current sensor detected</source>
        <translation>Kein Stromsensor erkannt</translation>
    </message>
    <message>
        <source>Detected current sensor</source>
        <translation>Stromsensor erkannt</translation>
    </message>
    <message>
        <source>Pack voltage critically low</source>
        <translation>Packspannung kritisch niedrig</translation>
    </message>
    <message>
        <source>Critically low pack voltage recovered</source>
        <translation>Kritisch niedrige Packspannung behoben</translation>
    </message>
</context>
<context>
    <name>StatisticsPage</name>
    <message>
        <source>Critical!</source>
        <translation>Kritisch!</translation>
    </message>
    <message>
        <source>The saved statistic values in
%1
cannot be read.
Nothing was sent to the unit.</source>
        <translation>Die gespeicherten Statistikwerte in
%1
können nicht gelesen werden.
Es wurde nichts an das Gerät gesendet.</translation>
    </message>
    <message>
        <source>Importing saved statistic values failed.
Please try again manually from the
&quot;Options&quot; menu.</source>
        <translation>Import der gespeicherten Statistikwerte fehlgeschlagen.
Bitte erneut manuell über das Menü
&quot;Optionen&quot; versuchen.</translation>
    </message>
    <message>
        <source>Importing saved statistic values failed.
Please try again.</source>
        <translation>Import der gespeicherten Statistikwerte fehlgeschlagen.
Bitte erneut versuchen.</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Ereignisse</translation>
    </message>
    <message>
        <source>Statistics View</source>
        <translation>Statistikansicht</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>In Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Clear Statistics</source>
        <translation>Statistik löschen</translation>
    </message>
    <message>
        <source>* these statistics cannot be cleared</source>
        <translation>* diese Statistikwerte können nicht gelöscht werden</translation>
    </message>
    <message>
        <source>Event Log View</source>
        <translation>Ereignisprotokoll-Ansicht</translation>
    </message>
    <message>
        <source>Clear Events Log</source>
        <translation>Ereignisprotokoll löschen</translation>
    </message>
    <message>
        <source>Do you really want to clear all log events?</source>
        <translation>Möchten Sie wirklich alle Protokollereignisse löschen?</translation>
    </message>
    <message>
        <source>Do you really want to clear all statistics?</source>
        <translation>Möchten Sie wirklich alle Statistikwerte löschen?</translation>
    </message>
    <message>
        <source>Overheat protection count</source>
        <translation>Anz. Übertemperaturschutz</translation>
    </message>
    <message>
        <source>Cell module overheat protection count</source>
        <translation>Anz. Übertemp.-Schutz Zellmodul</translation>
    </message>
    <message>
        <source>High temperature power reduction count</source>
        <translation>Anz. Leistungsred. (hohe Temp.)</translation>
    </message>
    <message>
        <source>High cell module temperature
power reduction count</source>
        <translation>Anz. Leistungsreduzierung
(hohe Zellmodultemperatur)</translation>
    </message>
    <message>
        <source>Min Cell Temperature</source>
        <translation>Min. Zelltemperatur</translation>
    </message>
    <message>
        <source>Min cell module temperature</source>
        <translation>Min. Zellmodultemperatur</translation>
    </message>
    <message>
        <source>Max Cell Temperature</source>
        <translation>Max. Zelltemperatur</translation>
    </message>
    <message>
        <source>Max cell module temperature</source>
        <translation>Max. Zellmodultemperatur</translation>
    </message>
    <message>
        <source>Max Temperature Difference</source>
        <translation>Max. Temperaturdifferenz</translation>
    </message>
    <message>
        <source>Max cell module temperature difference</source>
        <translation>Max. Temp.-Differenz Zellmodule</translation>
    </message>
    <message>
        <source>Cells temperature critically high</source>
        <translation>Zelltemperatur kritisch hoch</translation>
    </message>
    <message>
        <source>Cell module temperature critically high</source>
        <translation>Zellmodultemperatur kritisch hoch</translation>
    </message>
    <message>
        <source>Critical high temperature recovered</source>
        <translation>Kritisch hohe Temperatur behoben</translation>
    </message>
    <message>
        <source>Critically high cell module temperature recovered</source>
        <translation>Kritisch hohe Zellmodultemperatur behoben</translation>
    </message>
    <message>
        <source>Warning: High temperature - reducing power</source>
        <translation>Warnung: Hohe Temperatur - Leistungsreduzierung</translation>
    </message>
    <message>
        <source>Warning: High cell module temperature - reducing power</source>
        <translation>Warnung: Hohe Zellmodultemperatur - Leistungsreduzierung</translation>
    </message>
    <message>
        <source>Power reduction due to high temperature recovered</source>
        <translation>Leistungsreduzierung wegen hoher Temperatur beendet</translation>
    </message>
    <message>
        <source>Power reduction due to high cell module temperature recovered</source>
        <translation>Leistungsreduz. wegen hoher Zellmodultemp. beendet</translation>
    </message>
    <message>
        <source>The statistic values could not be saved in
%1.</source>
        <translation>Die Statistikwerte konnten nicht gespeichert werden in
%1.</translation>
    </message>
</context>
<context>
    <name>StatisticsView</name>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Additional info</source>
        <translation>Zusatzinfo</translation>
    </message>
    <message>
        <source>On </source>
        <translation>Am </translation>
    </message>
    <message>
        <source> on </source>
        <translation> am </translation>
    </message>
    <message>
        <source> at </source>
        <translation> um </translation>
    </message>
    <message>
        <source>Total discharge *</source>
        <translation>Gesamte Entladung *</translation>
    </message>
    <message>
        <source>Total charge *</source>
        <translation>Gesamte Ladung *</translation>
    </message>
    <message>
        <source>Total discharge energy *</source>
        <translation>Gesamte Entladeenergie *</translation>
    </message>
    <message>
        <source>Total charge energy *</source>
        <translation>Gesamte Ladeenergie *</translation>
    </message>
    <message>
        <source>Total discharge time *</source>
        <translation>Gesamte Entladezeit *</translation>
    </message>
    <message>
        <source>Total charge time *</source>
        <translation>Gesamte Ladezeit *</translation>
    </message>
    <message>
        <source>Total distance *</source>
        <translation>Gesamtstrecke *</translation>
    </message>
    <message>
        <source>Master clear count *</source>
        <translation>Anz. Gesamtlöschungen *</translation>
    </message>
    <message>
        <source>Max Discharge Current</source>
        <translation>Max. Entladestrom</translation>
    </message>
    <message>
        <source>Max Charge Current</source>
        <translation>Max. Ladestrom</translation>
    </message>
    <message>
        <source>Min Cell Voltage</source>
        <translation>Min. Zellspannung</translation>
    </message>
    <message>
        <source>Max Cell Voltage</source>
        <translation>Max. Zellspannung</translation>
    </message>
    <message>
        <source>Max Cell Voltage Difference</source>
        <translation>Max. Zellspannungsdifferenz</translation>
    </message>
    <message>
        <source>Min Pack Voltage</source>
        <translation>Min. Packspannung</translation>
    </message>
    <message>
        <source>Max Pack Voltage</source>
        <translation>Max. Packspannung</translation>
    </message>
    <message>
        <source>Min Cell Temperature</source>
        <translation>Min. Zelltemperatur</translation>
    </message>
    <message>
        <source>Max Cell Temperature</source>
        <translation>Max. Zelltemperatur</translation>
    </message>
    <message>
        <source>Max Temperature Difference</source>
        <translation>Max. Temperaturdifferenz</translation>
    </message>
    <message>
        <source>BMS starts count</source>
        <translation>Anzahl BMS-Starts</translation>
    </message>
    <message>
        <source>Cell under-voltage protection count</source>
        <translation>Anz. Zell-Unterspannungsschutz</translation>
    </message>
    <message>
        <source>Cell over-voltage protection count</source>
        <translation>Anz. Zell-Überspannungsschutz</translation>
    </message>
    <message>
        <source>Discharge over-current protection count</source>
        <translation>Anz. Entlade-Überstromschutz</translation>
    </message>
    <message>
        <source>Charge over-current protection count</source>
        <translation>Anz. Lade-Überstromschutz</translation>
    </message>
    <message>
        <source>Overheat protection count</source>
        <translation>Anz. Übertemperaturschutz</translation>
    </message>
    <message>
        <source>Leakage protection count</source>
        <translation>Anz. Isolationsfehlerschutz</translation>
    </message>
    <message>
        <source>No cell comm. protection count</source>
        <translation>Anz. Schutz ohne Zellkomm.</translation>
    </message>
    <message>
        <source>Low voltage power reduction count</source>
        <translation>Anz. Leistungsred. (Unterspannung)</translation>
    </message>
    <message>
        <source>High current power reduction count</source>
        <translation>Anz. Leistungsred. (hoher Strom)</translation>
    </message>
    <message>
        <source>High temperature power reduction count</source>
        <translation>Anz. Leistungsred. (hohe Temp.)</translation>
    </message>
    <message>
        <source>Charger connect count</source>
        <translation>Anz. Ladegerät angeschlossen</translation>
    </message>
    <message>
        <source>Charger disconnect count</source>
        <translation>Anz. Ladegerät getrennt</translation>
    </message>
    <message>
        <source>Pre-heat stage count</source>
        <translation>Anz. Vorwärmphasen</translation>
    </message>
    <message>
        <source>Pre-charge stage count</source>
        <translation>Anz. Vorladephasen</translation>
    </message>
    <message>
        <source>Main charge stage count</source>
        <translation>Anz. Hauptladephasen</translation>
    </message>
    <message>
        <source>Balancing stage count</source>
        <translation>Anz. Balancing-Phasen</translation>
    </message>
    <message>
        <source>Charging finished count</source>
        <translation>Anz. beendeter Ladungen</translation>
    </message>
    <message>
        <source>Charging error occurred</source>
        <translation>Ladefehler aufgetreten</translation>
    </message>
    <message>
        <source>Charging retry count</source>
        <translation>Anz. Ladewiederholungen</translation>
    </message>
    <message>
        <source>Trips count</source>
        <translation>Anz. Fahrten</translation>
    </message>
    <message>
        <source>Charge restarts count</source>
        <translation>Anz. Ladeneustarts</translation>
    </message>
    <message>
        <source>Master/Slave configuration error count</source>
        <translation>Anz. Master/Slave-Konfig.-Fehler</translation>
    </message>
    <message>
        <source>Master/Slave common CAN Bus failure count</source>
        <translation>Anz. Master/Slave-Ausfall gem. Bus</translation>
    </message>
    <message>
        <source>Master/Slave internal CAN Bus failure count</source>
        <translation>Anz. Master/Slave-Ausfall int. Bus</translation>
    </message>
    <message>
        <source>Master/Slave configuration mismatch count</source>
        <translation>Anz. Master/Slave-Konfig.-Abweich.</translation>
    </message>
    <message>
        <source>Master/Slave common CAN Bus malfunction count</source>
        <translation>Anz. Master/Slave-Störung gem. Bus</translation>
    </message>
    <message>
        <source>Cell overheat protection count</source>
        <translation>Anz. Zell-Übertemperaturschutz</translation>
    </message>
    <message>
        <source>High cell temperature
power reduction count</source>
        <translation>Anz. Leistungsreduzierung
(hohe Zelltemperatur)</translation>
    </message>
    <message>
        <source>Max Cell Temperature Difference</source>
        <translation>Max. Zelltemperaturdifferenz</translation>
    </message>
</context>
<context>
    <name>StatusPage</name>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Cells</source>
        <translation>Zellen</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energie</translation>
    </message>
    <message>
        <source>CAN Devices</source>
        <translation>CAN-Geräte</translation>
    </message>
    <message>
        <source>Master/Slave</source>
        <translation>Master/Slave</translation>
    </message>
    <message>
        <source>Firware version of the connected Vosk BMS Control Unit is obsolete and no longer supported,and needs to be updated. Do you wish to put the connected Vosk BMS Control Unit into bootloader mode? (Pressing &quot;No&quot; will terminate Vosk BMS Control Panel)</source>
        <translation>Die Firmware-Version des angeschlossenen Vosk-BMS-Steuergeräts ist veraltet, wird nicht mehr unterstützt und muss aktualisiert werden. Soll das angeschlossene Vosk-BMS-Steuergerät in den Bootloader-Modus versetzt werden? (Mit &quot;Nein&quot; wird das Vosk BMS Control Panel beendet)</translation>
    </message>
    <message>
        <source>Unconfigured</source>
        <translation>Nicht konfiguriert</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cells response error</source>
        <translation>Zellantwortfehler</translation>
    </message>
    <message>
        <source>Not responding</source>
        <translation>Antwortet nicht</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Current Sensor</source>
        <translation>Stromsensor</translation>
    </message>
    <message>
        <source>Current Sensor:</source>
        <translation>Stromsensor:</translation>
    </message>
    <message>
        <source>Cells Group Modules</source>
        <translation>Zellgruppenmodule</translation>
    </message>
    <message>
        <source>Group Module </source>
        <translation>Gruppenmodul </translation>
    </message>
    <message>
        <source>Cells: </source>
        <translation>Zellen: </translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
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
        <translation>Mittel:</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Gesamt:</translation>
    </message>
    <message>
        <source>Internal Min:</source>
        <translation>Intern min:</translation>
    </message>
    <message>
        <source>Internal Max:</source>
        <translation>Intern max:</translation>
    </message>
    <message>
        <source>Internal Avg:</source>
        <translation>Intern mittel:</translation>
    </message>
    <message>
        <source>External Min:</source>
        <translation>Extern min:</translation>
    </message>
    <message>
        <source>External Max:</source>
        <translation>Extern max:</translation>
    </message>
    <message>
        <source>External Avg:</source>
        <translation>Extern mittel:</translation>
    </message>
    <message>
        <source>Min Rate:</source>
        <translation>Min. Rate:</translation>
    </message>
    <message>
        <source>Max Rate:</source>
        <translation>Max. Rate:</translation>
    </message>
    <message>
        <source>Avg Rate:</source>
        <translation>Mittl. Rate:</translation>
    </message>
    <message>
        <source>Threshold:</source>
        <translation>Schwelle:</translation>
    </message>
    <message>
        <source>Min Current:</source>
        <translation>Min. Strom:</translation>
    </message>
    <message>
        <source>Avg Current:</source>
        <translation>Mittl. Strom:</translation>
    </message>
    <message>
        <source>Max Current:</source>
        <translation>Max. Strom:</translation>
    </message>
    <message>
        <source>Voltages</source>
        <translation>Spannungen</translation>
    </message>
    <message>
        <source>Temperatures</source>
        <translation>Temperaturen</translation>
    </message>
    <message>
        <source>Internal </source>
        <translation>Intern </translation>
    </message>
    <message>
        <source>External </source>
        <translation>Extern </translation>
    </message>
    <message>
        <source>Balancing Currents</source>
        <translation>Balancing-Ströme</translation>
    </message>
    <message>
        <source>Voltage:</source>
        <translation>Spannung:</translation>
    </message>
    <message>
        <source>Current:</source>
        <translation>Strom:</translation>
    </message>
    <message>
        <source>Serial Number of BMS</source>
        <translation>Seriennummer des BMS</translation>
    </message>
    <message>
        <source>Status of BMS: Master or Slave</source>
        <translation>Status des BMS: Master oder Slave</translation>
    </message>
    <message>
        <source>BMS ID Base</source>
        <translation>BMS-ID-Basis</translation>
    </message>
    <message>
        <source>BMS String number</source>
        <translation>Strangnummer des BMS</translation>
    </message>
    <message>
        <source>BMS Contactor status</source>
        <translation>Schützstatus des BMS</translation>
    </message>
    <message>
        <source>Total voltage</source>
        <translation>Gesamtspannung</translation>
    </message>
    <message>
        <source>Minimum cell voltage</source>
        <translation>Minimale Zellspannung</translation>
    </message>
    <message>
        <source>Maximum cell voltage</source>
        <translation>Maximale Zellspannung</translation>
    </message>
    <message>
        <source>Average cell voltage</source>
        <translation>Mittlere Zellspannung</translation>
    </message>
    <message>
        <source>Minimum cell temperature</source>
        <translation>Minimale Zelltemperatur</translation>
    </message>
    <message>
        <source>Maximum cell temperature</source>
        <translation>Maximale Zelltemperatur</translation>
    </message>
    <message>
        <source>Average cell temperature</source>
        <translation>Mittlere Zelltemperatur</translation>
    </message>
    <message>
        <source>Maximum cell balancing rate</source>
        <translation>Maximale Balancing-Rate der Zellen</translation>
    </message>
    <message>
        <source>Minimum cell balancing rate</source>
        <translation>Minimale Balancing-Rate der Zellen</translation>
    </message>
    <message>
        <source>Average cell balancing rate</source>
        <translation>Mittlere Balancing-Rate der Zellen</translation>
    </message>
    <message>
        <source>Minimum external cell temperature</source>
        <translation>Minimale externe Zelltemperatur</translation>
    </message>
    <message>
        <source>Maximum external cell temperature</source>
        <translation>Maximale externe Zelltemperatur</translation>
    </message>
    <message>
        <source>Average external cell temperature</source>
        <translation>Mittlere externe Zelltemperatur</translation>
    </message>
    <message>
        <source>Maximum cell balancing current</source>
        <translation>Maximaler Balancing-Strom der Zellen</translation>
    </message>
    <message>
        <source>Minimum cell balancing current</source>
        <translation>Minimaler Balancing-Strom der Zellen</translation>
    </message>
    <message>
        <source>Average cell balancing current</source>
        <translation>Mittlerer Balancing-Strom der Zellen</translation>
    </message>
    <message>
        <source>Splitter Status:</source>
        <translation>Splitter-Status:</translation>
    </message>
    <message>
        <source>Error - no response</source>
        <translation>Fehler - keine Antwort</translation>
    </message>
    <message>
        <source>Partial data received</source>
        <translation>Teildaten empfangen</translation>
    </message>
    <message>
        <source>Error - incorrect number of cells</source>
        <translation>Fehler - falsche Zellenzahl</translation>
    </message>
    <message>
        <source>Under-Voltage</source>
        <translation>Unterspannung</translation>
    </message>
    <message>
        <source>Over-Current</source>
        <translation>Überstrom</translation>
    </message>
    <message>
        <source>Over-Heat</source>
        <translation>Übertemperatur</translation>
    </message>
    <message>
        <source>Master/Slave Configuration Mismatch</source>
        <translation>Master/Slave-Konfigurationsabweichung</translation>
    </message>
    <message>
        <source>Master/Slave Common CAN Bus Malfunction</source>
        <translation>Master/Slave-Störung gemeinsamer CAN-Bus</translation>
    </message>
    <message>
        <source>Cell Module Over-Heat</source>
        <translation>Zellmodul-Übertemperatur</translation>
    </message>
    <message>
        <source>Cell Over-Heat</source>
        <translation>Zell-Übertemperatur</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inaktiv</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Not mapped</source>
        <translation>Nicht zugeordnet</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>AUS</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>EIN</translation>
    </message>
    <message>
        <source>Charger Disconnected</source>
        <translation>Ladegerät getrennt</translation>
    </message>
    <message>
        <source>Pre-Heating Stage</source>
        <translation>Vorwärmphase</translation>
    </message>
    <message>
        <source>Pre-Charging Stage</source>
        <translation>Vorladephase</translation>
    </message>
    <message>
        <source>Main Charging Stage</source>
        <translation>Hauptladephase</translation>
    </message>
    <message>
        <source>Balancing Stage</source>
        <translation>Balancing-Phase</translation>
    </message>
    <message>
        <source>Charging Finished</source>
        <translation>Laden beendet</translation>
    </message>
    <message>
        <source>Charging Error</source>
        <translation>Ladefehler</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Getrennt</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <source>No error</source>
        <translation>Kein Fehler</translation>
    </message>
    <message>
        <source>Cells voltage is too low</source>
        <translation>Zellspannung zu niedrig</translation>
    </message>
    <message>
        <source>No comm. with cells with non-CAN charger</source>
        <translation>Keine Zellkomm. bei Ladegerät ohne CAN</translation>
    </message>
    <message>
        <source>Stage duration was too long</source>
        <translation>Phasendauer zu lang</translation>
    </message>
    <message>
        <source>Cannot balance when no comm. with cells</source>
        <translation>Kein Balancing ohne Zellkomm. möglich</translation>
    </message>
    <message>
        <source>Cannot set balancing voltage to cells</source>
        <translation>Balancing-Spannung der Zellen nicht einstellbar</translation>
    </message>
    <message>
        <source>Cells temperature is too high</source>
        <translation>Zelltemperatur zu hoch</translation>
    </message>
    <message>
        <source>Cannot determine cells temperature</source>
        <translation>Zelltemperatur nicht bestimmbar</translation>
    </message>
    <message>
        <source>Number of cells does not match pre-set</source>
        <translation>Zellenzahl entspricht nicht der Vorgabe</translation>
    </message>
    <message>
        <source>Cell overvoltage</source>
        <translation>Zell-Überspannung</translation>
    </message>
    <message>
        <source>Protection event occurred</source>
        <translation>Schutzauslösung aufgetreten</translation>
    </message>
    <message>
        <source>Cell or cell module temperature is too high</source>
        <translation>Zell- oder Zellmodultemperatur zu hoch</translation>
    </message>
    <message>
        <source>Protection event occured</source>
        <translation>Schutzauslösung aufgetreten</translation>
    </message>
    <message>
        <source>Charger Malfunction</source>
        <translation>Ladegerätstörung</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>k. A.</translation>
    </message>
    <message>
        <source>BMS protection of battery pack functions status.</source>
        <translation>Status der Schutzfunktionen des BMS für das Batteriepack.</translation>
    </message>
    <message>
        <source>BMS power reduction output functions status.</source>
        <translation>Status der Leistungsreduzierungsausgänge des BMS.</translation>
    </message>
    <message>
        <source>Last registered error during cells initialisation or charging.</source>
        <translation>Letzter registrierter Fehler bei der Zellinitialisierung oder beim Laden.</translation>
    </message>
    <message>
        <source>BMS Time:</source>
        <translation>BMS-Zeit:</translation>
    </message>
    <message>
        <source>BMS Uptime:</source>
        <translation>BMS-Laufzeit:</translation>
    </message>
    <message>
        <source>Time of BMS operation since last reset.</source>
        <translation>Betriebszeit des BMS seit dem letzten Reset.</translation>
    </message>
    <message>
        <source>Cells Communication:</source>
        <translation>Zellkommunikation:</translation>
    </message>
    <message>
        <source>Protection status:</source>
        <translation>Schutzstatus:</translation>
    </message>
    <message>
        <source>Power Reduction:</source>
        <translation>Leistungsreduzierung:</translation>
    </message>
    <message>
        <source>Ignition Key:</source>
        <translation>Zündschlüssel:</translation>
    </message>
    <message>
        <source>The state of ignition key switch.</source>
        <translation>Zustand des Zündschlüsselschalters.</translation>
    </message>
    <message>
        <source>Charger AC:</source>
        <translation>Ladegerät AC:</translation>
    </message>
    <message>
        <source>Fast Charge:</source>
        <translation>Schnellladen:</translation>
    </message>
    <message>
        <source>The state of Fast/Slow charging switch.&lt;br&gt;If CAN charger is used this switch selects what charging current&lt;br&gt;should be used during main charging stage.&lt;br&gt;The main porpose of this switch is to select lower charging speed&lt;br&gt;when car is connected to lower power AC socket (for example 10A)&lt;br&gt;than possible charger maximum.</source>
        <translation>Zustand des Schalters Schnell-/Langsamladen.&lt;br&gt;Bei einem CAN-Ladegerät wählt dieser Schalter, welcher Ladestrom&lt;br&gt;in der Hauptladephase verwendet wird.&lt;br&gt;Hauptzweck dieses Schalters ist, eine niedrigere Ladeleistung zu wählen,&lt;br&gt;wenn das Fahrzeug an einer schwächeren Steckdose hängt (z. B. 10A)&lt;br&gt;als das Maximum des Ladegeräts.</translation>
    </message>
    <message>
        <source>Mains Sense:</source>
        <translation>Netzerkennung:</translation>
    </message>
    <message>
        <source>Ignition:</source>
        <translation>Zündung:</translation>
    </message>
    <message>
        <source>Leakage:</source>
        <translation>Isolationsfehler:</translation>
    </message>
    <message>
        <source>Charger:</source>
        <translation>Ladegerät:</translation>
    </message>
    <message>
        <source>Charging Indicator:</source>
        <translation>Ladeanzeige:</translation>
    </message>
    <message>
        <source>This output should be connected to on-board indicator lamp which shows&lt;br&gt;the status of charging process.&lt;br&gt;Off state indicates that charging is not happening.&lt;br&gt;The number of pulses with long pause between show the charging stage:&lt;br&gt; 2 pulse - Pre-charging stage&lt;br&gt; 3 pulses - Main charging stage&lt;br&gt; 4 pulses - Balancing stage&lt;br&gt;Constantly on with short switch off indicates that charging is complete ok.&lt;br&gt;Rapid flashing indicates charging error.</source>
        <translation>Dieser Ausgang sollte mit einer Kontrollleuchte im Fahrzeug verbunden werden, die&lt;br&gt;den Zustand des Ladevorgangs anzeigt.&lt;br&gt;Aus bedeutet, dass nicht geladen wird.&lt;br&gt;Die Anzahl der Impulse mit langer Pause dazwischen zeigt die Ladephase:&lt;br&gt; 2 Impulse - Vorladephase&lt;br&gt; 3 Impulse - Hauptladephase&lt;br&gt; 4 Impulse - Balancing-Phase&lt;br&gt;Dauerlicht mit kurzer Unterbrechung bedeutet, dass das Laden erfolgreich beendet ist.&lt;br&gt;Schnelles Blinken zeigt einen Ladefehler an.</translation>
    </message>
    <message>
        <source>Low Battery Indicator:</source>
        <translation>Anzeige Batterie leer:</translation>
    </message>
    <message>
        <source>This output should be connected to on-board indicator lamp which indicates&lt;br&gt;the warning when battery voltage level is becoming low.</source>
        <translation>Dieser Ausgang sollte mit einer Kontrollleuchte im Fahrzeug verbunden werden, die&lt;br&gt;warnt, wenn die Batteriespannung niedrig wird.</translation>
    </message>
    <message>
        <source>Buzzer:</source>
        <translation>Summer:</translation>
    </message>
    <message>
        <source>This output should be connected to on-board audio buzzer which sounds an alarm&lt;br&gt;when there is a charging error or battery low condition.</source>
        <translation>Dieser Ausgang sollte mit einem Summer im Fahrzeug verbunden werden, der Alarm gibt,&lt;br&gt;wenn ein Ladefehler oder eine niedrige Batteriespannung vorliegt.</translation>
    </message>
    <message>
        <source>Heater:</source>
        <translation>Heizung:</translation>
    </message>
    <message>
        <source>This output should be connected to relay which is enabling the heater elements of battery cells&lt;br&gt;if the battery pack is equipped with it.&lt;br&gt;</source>
        <translation>Dieser Ausgang sollte mit einem Relais verbunden werden, das die Heizelemente der Batteriezellen einschaltet,&lt;br&gt;sofern das Batteriepack damit ausgestattet ist.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Charging Indication:</source>
        <translation>Ladeanzeige:</translation>
    </message>
    <message>
        <source>Charger Enable:</source>
        <translation>Ladegerätfreigabe:</translation>
    </message>
    <message>
        <source>Contactor:</source>
        <translation>Schütz:</translation>
    </message>
    <message>
        <source>Fan:</source>
        <translation>Lüfter:</translation>
    </message>
    <message>
        <source>Power Reduce:</source>
        <translation>Leistungsreduz.:</translation>
    </message>
    <message>
        <source>Charging Interlock:</source>
        <translation>Ladeverriegelung:</translation>
    </message>
    <message>
        <source>DCDC Control Output:</source>
        <translation>DCDC-Steuerausgang:</translation>
    </message>
    <message>
        <source>ZVU Boost Charge Output:</source>
        <translation>ZVU Boost-Ladeausgang:</translation>
    </message>
    <message>
        <source>ZVU Slow Charge Output:</source>
        <translation>ZVU Langsamladeausgang:</translation>
    </message>
    <message>
        <source>ZVU Buffer Moude Output:</source>
        <translation>ZVU Puffermodus-Ausgang:</translation>
    </message>
    <message>
        <source>BMS Failure Output:</source>
        <translation>BMS-Fehlerausgang:</translation>
    </message>
    <message>
        <source>Equalization Enable Output:</source>
        <translation>Ausgleichsfreigabe-Ausgang:</translation>
    </message>
    <message>
        <source>Eltek SP Rectifier Current Limit:</source>
        <translation>Eltek SP Gleichrichter-Strombegr.:</translation>
    </message>
    <message>
        <source>Contactor Pre-charge Output:</source>
        <translation>Schütz-Vorladeausgang:</translation>
    </message>
    <message>
        <source>Charging Stage:</source>
        <translation>Ladephase:</translation>
    </message>
    <message>
        <source>The stage of BMS charging operation</source>
        <translation>Phase des BMS-Ladebetriebs</translation>
    </message>
    <message>
        <source>Stage Duration:</source>
        <translation>Phasendauer:</translation>
    </message>
    <message>
        <source>Current BMS charging stage duration in seconds</source>
        <translation>Dauer der aktuellen BMS-Ladephase in Sekunden</translation>
    </message>
    <message>
        <source>Charger Connection:</source>
        <translation>Ladegerätverbindung:</translation>
    </message>
    <message>
        <source>Number of Connected Chargers:</source>
        <translation>Anzahl verbundener Ladegeräte:</translation>
    </message>
    <message>
        <source>Last Error:</source>
        <translation>Letzter Fehler:</translation>
    </message>
    <message>
        <source>Last Error Parameter:</source>
        <translation>Parameter letzter Fehler:</translation>
    </message>
    <message>
        <source>This is the parameter of last registered error.&lt;br&gt;For charging errors parameter shows the stage number in which the error occured.&lt;br&gt;For cells init error it shows the number of cells detected.</source>
        <translation>Dies ist der Parameter des letzten registrierten Fehlers.&lt;br&gt;Bei Ladefehlern zeigt er die Nummer der Phase, in der der Fehler auftrat.&lt;br&gt;Bei Fehlern der Zellinitialisierung zeigt er die Anzahl erkannter Zellen.</translation>
    </message>
    <message>
        <source>Charger Status:</source>
        <translation>Ladegerätstatus:</translation>
    </message>
    <message>
        <source>Set Voltage:</source>
        <translation>Sollspannung:</translation>
    </message>
    <message>
        <source>Set Current:</source>
        <translation>Sollstrom:</translation>
    </message>
    <message>
        <source>Actual Voltage:</source>
        <translation>Istspannung:</translation>
    </message>
    <message>
        <source>Actual Current:</source>
        <translation>Iststrom:</translation>
    </message>
    <message>
        <source>SoC:</source>
        <translation>SOC:</translation>
    </message>
    <message>
        <source>Max Voltage:</source>
        <translation>Max. Spannung:</translation>
    </message>
    <message>
        <source>Max Temperature:</source>
        <translation>Max. Temperatur:</translation>
    </message>
    <message>
        <source>Max Cell Module
Temperature:</source>
        <translation>Max. Zellmodul-
temperatur:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Geschwindigkeit:</translation>
    </message>
    <message>
        <source>Distance Since Charge:</source>
        <translation>Strecke seit Ladung:</translation>
    </message>
    <message>
        <source>Momentary Consumption:</source>
        <translation>Momentanverbrauch:</translation>
    </message>
    <message>
        <source>Estimated Distance Left:</source>
        <translation>Geschätzte Restreichweite:</translation>
    </message>
    <message>
        <source>Average Consumption:</source>
        <translation>Durchschnittsverbrauch:</translation>
    </message>
    <message>
        <source>Average consumption calculated from the driven distance and discharged energy&lt;br&gt;of the current trip, i.e. starting from the moment when charger was disconnected.</source>
        <translation>Durchschnittsverbrauch aus gefahrener Strecke und entladener Energie&lt;br&gt;der aktuellen Fahrt, d. h. ab dem Trennen des Ladegeräts.</translation>
    </message>
    <message>
        <source>Estimated Distance Left&lt;br&gt;Based On Avg. Consump.:</source>
        <translation>Geschätzte Restreichweite&lt;br&gt;nach Durchschnittsverbr.:</translation>
    </message>
    <message>
        <source>Last Trip Avg. Consump.:</source>
        <translation>Durchschnittsverbr. letzte Fahrt:</translation>
    </message>
    <message>
        <source>Average consumption calculated from the driven distance and discharged energy&lt;br&gt;of the last trip, i.e. starting from the moment when charger was disconnected,&lt;br&gt;until it was connected again.</source>
        <translation>Durchschnittsverbrauch aus gefahrener Strecke und entladener Energie&lt;br&gt;der letzten Fahrt, d. h. vom Trennen des Ladegeräts,&lt;br&gt;bis es wieder angeschlossen wurde.</translation>
    </message>
    <message>
        <source>Estimated Distance Left&lt;br&gt;Based On Last Trip:</source>
        <translation>Geschätzte Restreichweite&lt;br&gt;nach letzter Fahrt:</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Errors, Protections</source>
        <translation>Fehler, Schutzfunktionen</translation>
    </message>
    <message>
        <source>Input Pin Statuses</source>
        <translation>Status der Eingangspins</translation>
    </message>
    <message>
        <source>Output Pin Statuses</source>
        <translation>Status der Ausgangspins</translation>
    </message>
    <message>
        <source>Charging Process</source>
        <translation>Ladevorgang</translation>
    </message>
    <message>
        <source>CAN Charger</source>
        <translation>CAN-Ladegerät</translation>
    </message>
    <message>
        <source>Battery Pack</source>
        <translation>Batteriepack</translation>
    </message>
    <message>
        <source>Vehicle</source>
        <translation>Fahrzeug</translation>
    </message>
    <message>
        <source>Indicates if the onboard non-CAN charger is connected to AC mains.&lt;br&gt;When the charger is connected the BMS starts the charging process.&lt;br&gt;You may use optional sensing and charger control relay with this input&lt;br&gt;available from www.korvaliteron.com</source>
        <translation>Zeigt an, ob das bordeigene Ladegerät ohne CAN am AC-Netz angeschlossen ist.&lt;br&gt;Ist das Ladegerät angeschlossen, startet das BMS den Ladevorgang.&lt;br&gt;Für diesen Eingang ist ein optionales Erkennungs- und Ladegerätsteuerrelais&lt;br&gt;erhältlich unter www.korvaliteron.com</translation>
    </message>
    <message>
        <source>This output switches the power of on-board non-CAN charger.&lt;br&gt;Once BMS senses charger AC mains input it starts the charging process&lt;br&gt;and switches on the charger via a relay connected to this output.&lt;br&gt;You may use optional sensing and charger control relay with this input&lt;br&gt;available from www.korvaliteron.com</source>
        <translation>Dieser Ausgang schaltet die Versorgung des bordeigenen Ladegeräts ohne CAN.&lt;br&gt;Sobald das BMS die Netzspannung am Ladegerät erkennt, startet es den Ladevorgang&lt;br&gt;und schaltet das Ladegerät über ein an diesen Ausgang angeschlossenes Relais ein.&lt;br&gt;Für diesen Eingang ist ein optionales Erkennungs- und Ladegerätsteuerrelais&lt;br&gt;erhältlich unter www.korvaliteron.com</translation>
    </message>
</context>
<context>
    <name>Torvane</name>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfiguration</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>External
components</source>
        <translation>Externe
Komponenten</translation>
    </message>
    <message>
        <source>Choose Log File Directory</source>
        <translation>Verzeichnis für Logdateien wählen</translation>
    </message>
    <message>
        <source>Opens a dialog to choose the directory for log files.</source>
        <translation>Öffnet einen Dialog zur Auswahl des Verzeichnisses für Logdateien.</translation>
    </message>
    <message>
        <source>Write Log</source>
        <translation>Log schreiben</translation>
    </message>
    <message>
        <source>Enables or disables BMS communication log recording into local disk.</source>
        <translation>Schaltet die Aufzeichnung des BMS-Kommunikationslogs auf die lokale Festplatte ein oder aus.</translation>
    </message>
    <message>
        <source>Active Polling</source>
        <translation>Aktive Abfrage</translation>
    </message>
    <message>
        <source>Enables or disables active polling of BMS status from Control Panel.</source>
        <translation>Schaltet die aktive Abfrage des BMS-Status durch das Control Panel ein oder aus.</translation>
    </message>
    <message>
        <source>Export Statistics</source>
        <translation>Statistik exportieren</translation>
    </message>
    <message>
        <source>Stores the statistics values of the currently connected Vosk Control Unit internally
for transfer to another Control Unit. This is usefull when a Control Unit needs to 
be replaced.</source>
        <translation>Speichert die Statistikwerte des angeschlossenen Vosk-Steuergeräts intern
zur Übertragung auf ein anderes Steuergerät. Das ist nützlich, wenn ein Steuergerät
ersetzt werden muss.</translation>
    </message>
    <message>
        <source>Import Statistics</source>
        <translation>Statistik importieren</translation>
    </message>
    <message>
        <source>Sends the internally stored statistics values to currently connected Vosk Control Unit.</source>
        <translation>Sendet die intern gespeicherten Statistikwerte an das angeschlossene Vosk-Steuergerät.</translation>
    </message>
    <message>
        <source>Connected in bootloader mode</source>
        <translation>Verbunden im Bootloader-Modus</translation>
    </message>
    <message>
        <source>Connected to BMS </source>
        <translation>Verbunden mit BMS </translation>
    </message>
    <message>
        <source>Trying to connect </source>
        <translation>Verbindungsaufbau </translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Verzeichnis öffnen</translation>
    </message>
    <message>
        <source> - output held back by the unit (XOFF)</source>
        <translation> - Ausgabe vom Gerät angehalten (XOFF)</translation>
    </message>
</context>
<context>
    <name>UpdatePage</name>
    <message>
        <source>Wrong file specified!</source>
        <translation>Falsche Datei angegeben!</translation>
    </message>
    <message>
        <source>No &apos;:&apos; entry found, or too short entry, wrong file?</source>
        <translation>Kein &apos;:&apos;-Eintrag gefunden oder Eintrag zu kurz, falsche Datei?</translation>
    </message>
    <message>
        <source>The file holds no firmware records!</source>
        <translation>Die Datei enthält keine Firmware-Datensätze!</translation>
    </message>
    <message>
        <source>Damaged firmware record in the file: %1</source>
        <translation>Beschädigter Firmware-Datensatz in der Datei: %1</translation>
    </message>
    <message>
        <source>Any</source>
        <translation>Beliebig</translation>
    </message>
    <message>
        <source>The firmware is for different device!</source>
        <translation>Die Firmware ist für ein anderes Gerät!</translation>
    </message>
    <message>
        <source>Bad file format!</source>
        <translation>Ungültiges Dateiformat!</translation>
    </message>
    <message>
        <source>Starting firmware update</source>
        <translation>Firmware-Update wird gestartet</translation>
    </message>
    <message>
        <source>Entering Config Mode</source>
        <translation>Wechsel in den Konfigurationsmodus</translation>
    </message>
    <message>
        <source>Device is in Config Mode</source>
        <translation>Gerät ist im Konfigurationsmodus</translation>
    </message>
    <message>
        <source>Enter Config Mode timeout</source>
        <translation>Zeitüberschreitung beim Wechsel in den Konfigurationsmodus</translation>
    </message>
    <message>
        <source>Enter Config Mode failed</source>
        <translation>Wechsel in den Konfigurationsmodus fehlgeschlagen</translation>
    </message>
    <message>
        <source>Uploading firmware</source>
        <translation>Firmware wird hochgeladen</translation>
    </message>
    <message>
        <source>Firmware upload finished</source>
        <translation>Hochladen der Firmware beendet</translation>
    </message>
    <message>
        <source>Firmware packet upload timeout, retry</source>
        <translation>Zeitüberschreitung beim Firmware-Paket, neuer Versuch</translation>
    </message>
    <message>
        <source>Firmware upload failed: too many retries</source>
        <translation>Hochladen der Firmware fehlgeschlagen: zu viele Versuche</translation>
    </message>
    <message>
        <source>Firmware upload packet error, retry</source>
        <translation>Fehler im Firmware-Paket, neuer Versuch</translation>
    </message>
    <message>
        <source>Calculating application CRC</source>
        <translation>Anwendungs-CRC wird berechnet</translation>
    </message>
    <message>
        <source>Application CRC OK, device is working. Update was successful</source>
        <translation>Anwendungs-CRC OK, Gerät arbeitet. Update erfolgreich</translation>
    </message>
    <message>
        <source>Devices is not responding. Update failed</source>
        <translation>Gerät antwortet nicht. Update fehlgeschlagen</translation>
    </message>
    <message>
        <source>Application CRC is not correct. Update failed</source>
        <translation>Anwendungs-CRC falsch. Update fehlgeschlagen</translation>
    </message>
    <message>
        <source>Wrong device index. Please re-discover CAN Devices</source>
        <translation>Falscher Geräteindex. Bitte CAN-Geräte neu suchen</translation>
    </message>
    <message>
        <source>Update failed! Device not responding.</source>
        <translation>Update fehlgeschlagen! Gerät antwortet nicht.</translation>
    </message>
    <message>
        <source>CAN device list</source>
        <translation>Liste der CAN-Geräte</translation>
    </message>
    <message>
        <source>Discover devices</source>
        <translation>Geräte suchen</translation>
    </message>
    <message>
        <source>Discover devices on CAN bus.</source>
        <translation>Sucht Geräte am CAN-Bus.</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>Gerätetyp</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Firmware-Version</translation>
    </message>
    <message>
        <source>New firmware</source>
        <translation>Neue Firmware</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Datei:</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>Target device:</source>
        <translation>Zielgerät:</translation>
    </message>
    <message>
        <source>Fimrware update</source>
        <translation>Firmware-Update</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Progress:</source>
        <translation>Fortschritt:</translation>
    </message>
    <message>
        <source>File is empty</source>
        <translation>Die Datei ist leer</translation>
    </message>
    <message>
        <source>Could not open the file!</source>
        <translation>Die Datei konnte nicht geöffnet werden!</translation>
    </message>
    <message>
        <source>The file is too large for a firmware file!</source>
        <translation>Die Datei ist zu groß für eine Firmware-Datei!</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>Firmware-Version:</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>Seriennummer:</translation>
    </message>
    <message>
        <source>Customer ID:</source>
        <translation>Kunden-ID:</translation>
    </message>
    <message>
        <source>Feature Set ID:</source>
        <translation>Feature-Set-ID:</translation>
    </message>
    <message>
        <source>Device Information</source>
        <translation>Geräteinformationen</translation>
    </message>
    <message>
        <source>Sets the serial number if it was not set yet and shows -1.</source>
        <translation>Setzt die Seriennummer, wenn sie noch nicht gesetzt ist (Anzeige -1).</translation>
    </message>
    <message>
        <source>New Firmware</source>
        <translation>Neue Firmware</translation>
    </message>
    <message>
        <source>For device SN:</source>
        <translation>Für Gerät SN:</translation>
    </message>
    <message>
        <source>Open firmware file...</source>
        <translation>Firmware-Datei öffnen...</translation>
    </message>
    <message>
        <source>Start update</source>
        <translation>Update starten</translation>
    </message>
    <message>
        <source>%p% Completed</source>
        <translation>%p% abgeschlossen</translation>
    </message>
    <message>
        <source>Control Unit</source>
        <translation>Steuergerät</translation>
    </message>
    <message>
        <source>CAN Devices</source>
        <translation>CAN-Geräte</translation>
    </message>
    <message>
        <source>WARNING!</source>
        <translation>ACHTUNG!</translation>
    </message>
    <message>
        <source>Charging is in progress, and the action 
you are trying to execute may cause 
undefined behavior. Please disconnect the 
charger before and try again.</source>
        <translation>Es wird gerade geladen, und die Aktion, 
die Sie ausführen möchten, kann undefiniertes 
Verhalten verursachen. Bitte trennen Sie das 
Ladegerät und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Saving configuration complete.</source>
        <translation>Konfiguration gespeichert.</translation>
    </message>
    <message>
        <source>Saving configuration...</source>
        <translation>Konfiguration wird gespeichert...</translation>
    </message>
    <message>
        <source>Update failed! Bad file.</source>
        <translation>Update fehlgeschlagen! Ungültige Datei.</translation>
    </message>
    <message>
        <source>Update complete.</source>
        <translation>Update abgeschlossen.</translation>
    </message>
    <message>
        <source>Updating firmware...</source>
        <translation>Firmware wird aktualisiert...</translation>
    </message>
    <message>
        <source>Loading configuration complete.</source>
        <translation>Konfiguration geladen.</translation>
    </message>
    <message>
        <source>Loading configuration failed!</source>
        <translation>Laden der Konfiguration fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Formatting EEPROM...</source>
        <translation>EEPROM wird formatiert...</translation>
    </message>
    <message>
        <source>Loading configuration to BMS...</source>
        <translation>Konfiguration wird in das BMS geladen...</translation>
    </message>
    <message>
        <source>The unit did not report back after the update. Check it and connect again.</source>
        <translation>Das Gerät hat sich nach dem Update nicht zurückgemeldet. Bitte prüfen und erneut verbinden.</translation>
    </message>
    <message>
        <source>Please log in first</source>
        <translation>Bitte zuerst anmelden</translation>
    </message>
    <message>
        <source>Starting firmware update...</source>
        <translation>Firmware-Update wird gestartet...</translation>
    </message>
    <message>
        <source>Update failed! Could not save configuration.</source>
        <translation>Update fehlgeschlagen! Konfiguration konnte nicht gespeichert werden.</translation>
    </message>
</context>
</TS>

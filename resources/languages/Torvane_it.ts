<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>BluetoothCommunicator</name>
    <message>
        <source>The Bluetooth module did not answer in time.</source>
        <translation>Il modulo Bluetooth non ha risposto in tempo.</translation>
    </message>
    <message>
        <source>The Bluetooth dongle refused every data write to the module.</source>
        <translation>Il dongle Bluetooth ha rifiutato ogni invio di dati al modulo.</translation>
    </message>
    <message>
        <source>The Bluetooth dongle refused to connect to the module.</source>
        <translation>Il dongle Bluetooth ha rifiutato la connessione al modulo.</translation>
    </message>
</context>
<context>
    <name>BluetoothModule</name>
    <message>
        <source>Scan for Vosk BMS devices</source>
        <translation>Cerca dispositivi Vosk BMS</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connetti</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>BMS S/N</source>
        <translation>S/N BMS</translation>
    </message>
    <message>
        <source>Bluetooth module</source>
        <translation>Modulo Bluetooth</translation>
    </message>
    <message>
        <source>A firmware update is running.
Bluetooth can be turned on once it has finished.</source>
        <translation>È in corso un aggiornamento del firmware.
Il Bluetooth potrà essere attivato al termine.</translation>
    </message>
    <message>
        <source>Could not connect to the Bluetooth module.
%1</source>
        <translation>Impossibile connettersi al modulo Bluetooth.
%1</translation>
    </message>
    <message>
        <source>Check if Bluetooth Dongle is connected to USB port
and/or its drivers are properly installed.</source>
        <translation>Verificare che il dongle Bluetooth sia collegato alla porta USB
e/o che i suoi driver siano installati correttamente.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Device name:</source>
        <translation>Nome disp.:</translation>
    </message>
    <message>
        <source>Show PIN</source>
        <translation>Mostra PIN</translation>
    </message>
    <message>
        <source>PIN code:</source>
        <translation>Codice PIN:</translation>
    </message>
    <message>
        <source>Lock device</source>
        <translation>Blocca dispositivo</translation>
    </message>
    <message>
        <source>Reset device</source>
        <translation>Ripristina dispositivo</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Device security</source>
        <translation>Sicurezza dispositivo</translation>
    </message>
    <message>
        <source>Device is currently locked.
All configurations are disabled.
Unlocking procedure can be found in the reference manual.</source>
        <translation>Il dispositivo è attualmente bloccato.
Tutte le configurazioni sono disattivate.
La procedura di sblocco è descritta nel manuale di riferimento.</translation>
    </message>
    <message>
        <source>Voks BMS Bluetooth module will be set with the provided PIN code.
Press &apos;Ok&apos; to proceed.</source>
        <translation>Al modulo Bluetooth Vosk BMS verrà assegnato il codice PIN indicato.
Premere &apos;Ok&apos; per procedere.</translation>
    </message>
    <message>
        <source>PIN must be %1 digits long.</source>
        <translation>Il PIN deve essere di %1 cifre.</translation>
    </message>
    <message>
        <source>Bluetooth module passkey</source>
        <translation>Passkey del modulo Bluetooth</translation>
    </message>
    <message>
        <source>PIN must be %1 digits long</source>
        <translation>Il PIN deve essere di %1 cifre</translation>
    </message>
</context>
<context>
    <name>ConfigPage</name>
    <message>
        <source>Sets the temperature threshold above which BMS enables&lt;br&gt;fan output (if PF13 function enabled and assigned), regardless of battery climate control.</source>
        <translation>Imposta la soglia di temperatura oltre la quale il BMS attiva&lt;br&gt;l&apos;uscita ventola (se la funzione PF13 è abilitata e assegnata), indipendentemente dal controllo climatico della batteria.</translation>
    </message>
    <message>
        <source>Sets the minimum allowed charging temperature in degrees of Celcius of cell modules.  If the minimum cell temperature&lt;br&gt;is below this value and charger is connected then BMS starts with pre-heating stage which enables heater output pin&lt;br&gt;Pin Function 5 (PF5) (if enabled) that is controlling external heater which should be heating up the cells until they&lt;br&gt;reach this minimum temperature. As most of Lithium chemistry cells are sensitive to charging in low temperatures,&lt;br&gt;charging should be done in above-zero temperatures. To be on the safe side, set a value of, say, 2°C, to give it a little&lt;br&gt;margin of error. VOSK BMS will turn on the battery heater (if one exists and controlled via PF5) and wait until cell&lt;br&gt;temperatures reaches the value set, before charging the pack. To disable pre-heating and charge delay, enter a value of -100°C.</source>
        <translation>Imposta la temperatura minima di carica consentita dei moduli di cella, in gradi Celsius. Se la temperatura minima delle celle&lt;br&gt;è inferiore a questo valore e il caricabatterie è collegato, il BMS inizia con la fase di preriscaldamento, che attiva l&apos;uscita riscaldatore&lt;br&gt;Funzione pin 5 (PF5) (se abilitata) che comanda un riscaldatore esterno, il quale scalda le celle finché non&lt;br&gt;raggiungono questa temperatura minima. Poiché la maggior parte delle celle al litio è sensibile alla carica a basse temperature,&lt;br&gt;la carica va eseguita sopra lo zero. Per sicurezza impostare un valore di circa 2 °C, così da avere un piccolo&lt;br&gt;margine. Il VOSK BMS accende il riscaldatore della batteria (se presente e comandato tramite PF5) e attende che le temperature&lt;br&gt;delle celle raggiungano il valore impostato prima di caricare il pacco. Per disattivare preriscaldamento e ritardo di carica, inserire -100 °C.</translation>
    </message>
    <message>
        <source>Enable or disable battery climate control. If enabled, PF5 and PF13 pins will be&lt;br&gt; used to enable either heater or fan, depending on the average temperature of the cells.</source>
        <translation>Abilita o disabilita il controllo climatico della batteria. Se abilitato, i pin PF5 e PF13 vengono&lt;br&gt; usati per attivare il riscaldatore o la ventola, in base alla temperatura media delle celle.</translation>
    </message>
    <message>
        <source>Battery climate control temperature when not charging.</source>
        <translation>Temperatura del controllo climatico della batteria quando non è in carica.</translation>
    </message>
    <message>
        <source>Battery climate control temperature when charging.</source>
        <translation>Temperatura del controllo climatico della batteria durante la carica.</translation>
    </message>
    <message>
        <source>Minimum value of SOC, below which battery climate is no longer controlled to prevent deep discharge.</source>
        <translation>Valore minimo di SOC sotto il quale il clima della batteria non viene più controllato, per evitare la scarica profonda.</translation>
    </message>
    <message>
        <source>Lower temperature limit of the Brenq climate control algorithm.</source>
        <translation>Limite inferiore di temperatura dell&apos;algoritmo di controllo climatico Brenq.</translation>
    </message>
    <message>
        <source>Upper temperature limit of the Brenq climate control algorithm.</source>
        <translation>Limite superiore di temperatura dell&apos;algoritmo di controllo climatico Brenq.</translation>
    </message>
    <message>
        <source>Sets the current value drawn by heater, which is compensated as Brenq&lt;br&gt;climate control algorithm increases the amount of charger current by this&lt;br&gt;value.</source>
        <translation>Imposta la corrente assorbita dal riscaldatore, che l&apos;algoritmo di controllo&lt;br&gt;climatico Brenq compensa aumentando la corrente del caricabatterie di questo&lt;br&gt;valore.</translation>
    </message>
    <message>
        <source>If enabled, battery contactor can be disconnected over CAN message (see Vosk BMS CAN documentation)</source>
        <translation>Se abilitato, il contattore della batteria può essere aperto tramite messaggio CAN (vedere la documentazione CAN di Vosk BMS)</translation>
    </message>
    <message>
        <source>Enable or disable AC presence cutoff. If enabled, battery contactor (PF12 pin) will be&lt;br&gt;disconnected when charger is connected.</source>
        <translation>Abilita o disabilita il distacco per presenza rete AC. Se abilitato, il contattore della batteria (pin PF12) viene&lt;br&gt;aperto quando il caricabatterie è collegato.</translation>
    </message>
    <message>
        <source>If this function is enabled, when charger of any type is connected&lt;br&gt;and there is no cell communication due to deep cell discharge,&lt;br&gt;charging will be enabled to try to restore cell communication.&lt;br&gt;If CAN charger (or any other type of fully controlled charger) &lt;br&gt;is used, the current is set to Pre-charge Current.</source>
        <translation>Se questa funzione è abilitata, quando è collegato un caricabatterie di qualsiasi tipo&lt;br&gt;e non c&apos;è comunicazione con le celle a causa di una scarica profonda,&lt;br&gt;la carica viene abilitata per tentare di ripristinare la comunicazione.&lt;br&gt;Se si usa un caricabatterie CAN (o un altro caricabatterie completamente controllato)&lt;br&gt;la corrente è impostata alla corrente di precarica.</translation>
    </message>
    <message>
        <source>&quot;PF24 DC/DC Control Output&quot; pin is deactivated if minimum cell voltage falls below one of the thresholds,&lt;br&gt;and is activated again if the minimum cell voltage rises more than 0.10V above this threshold, but not&lt;br&gt;sooner than 10 seconds before it was deactivated. &quot;Active State Threshold&quot; is used when the Ignition input&lt;br&gt;is in logic high state or when charger is connected, otherwise &quot;Passive State Threshold&quot; is used. This&lt;br&gt;functionality is intended for controlling a DC/DC converter that powers the BMS from the same battery pack&lt;br&gt;that it monitors when an external power supply is not available.</source>
        <translation>Il pin &quot;PF24 Uscita controllo DC/DC&quot; viene disattivato se la tensione minima di cella scende sotto una delle soglie,&lt;br&gt;e riattivato se la tensione minima di cella sale di oltre 0,10 V sopra tale soglia, ma non&lt;br&gt;prima di 10 secondi dalla disattivazione. &quot;Soglia stato attivo&quot; si usa quando l&apos;ingresso di accensione&lt;br&gt;è a livello logico alto o il caricabatterie è collegato, altrimenti si usa &quot;Soglia stato passivo&quot;. Questa&lt;br&gt;funzione serve a comandare un convertitore DC/DC che alimenta il BMS dallo stesso pacco batteria&lt;br&gt;che esso controlla, quando non è disponibile un&apos;alimentazione esterna.</translation>
    </message>
    <message>
        <source>Number of Overall Cells:</source>
        <translation>Numero totale di celle:</translation>
    </message>
    <message>
        <source>Total number of cells in the battery pack (if the battery pack consists of several cell strings&lt;br&gt;connected in parallel using Vosk CAN Cell Group Modules, this parameter needs to be equal to the&lt;br&gt;sum of number of cells in each string). This setting allows BMS to verify if the detected number&lt;br&gt;of cells is correct.</source>
        <translation>Numero totale di celle del pacco batteria (se il pacco è composto da più stringhe di celle&lt;br&gt;collegate in parallelo tramite i moduli gruppo celle CAN Vosk, questo parametro deve essere uguale alla&lt;br&gt;somma delle celle di ciascuna stringa). Consente al BMS di verificare se il numero rilevato&lt;br&gt;di celle è corretto.</translation>
    </message>
    <message>
        <source>Number of Cells Strings:</source>
        <translation>Numero di stringhe di celle:</translation>
    </message>
    <message>
        <source>Number of parallel cell strings</source>
        <translation>Numero di stringhe di celle in parallelo</translation>
    </message>
    <message>
        <source>Maximum Balancing Current:</source>
        <translation>Corrente massima di bilanciamento:</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Sets the maximum balancing current of cell modules. If cell modules are heating too much during balancing cycle, this&lt;br&gt;parameter should be reduced</source>
        <translation>Imposta la corrente massima di bilanciamento dei moduli di cella. Se i moduli di cella si scaldano troppo durante il bilanciamento, questo&lt;br&gt;parametro va ridotto</translation>
    </message>
    <message>
        <source>Capacity:</source>
        <translation>Capacità:</translation>
    </message>
    <message>
        <source>Ah</source>
        <translation>Ah</translation>
    </message>
    <message>
        <source>Battery pack capacity in Ah. If the battery pack consists of several parallel strings of cells (using Vosk CAN Cell&lt;br&gt;Group Modules), capacity of a single string should be multiplied by the number of strings to obtain value of this&lt;br&gt;parameter.</source>
        <translation>Capacità del pacco batteria in Ah. Se il pacco è composto da più stringhe di celle in parallelo (tramite i moduli gruppo celle&lt;br&gt;CAN Vosk), la capacità di una singola stringa va moltiplicata per il numero di stringhe per ottenere il valore di questo&lt;br&gt;parametro.</translation>
    </message>
    <message>
        <source>Fan On Temperature:</source>
        <translation>Temperatura accensione ventola:</translation>
    </message>
    <message>
        <source>Minimum Charging Temperature:</source>
        <translation>Temperatura minima di carica:</translation>
    </message>
    <message>
        <source>Enable:</source>
        <translation>Abilita:</translation>
    </message>
    <message>
        <source> </source>
        <translation> </translation>
    </message>
    <message>
        <source>Normal Temperature:</source>
        <translation>Temperatura normale:</translation>
    </message>
    <message>
        <source>Charging Temperature:</source>
        <translation>Temperatura di carica:</translation>
    </message>
    <message>
        <source>Minimum SOC:</source>
        <translation>SOC minimo:</translation>
    </message>
    <message>
        <source>Max duration
when not charging:</source>
        <translation>Durata max
fuori carica:</translation>
    </message>
    <message>
        <source>h</source>
        <translation>h</translation>
    </message>
    <message>
        <source>If the charger is not connected, the climate will be no longer be controlled after this period of time.&lt;br&gt;This functionality can be disabled by setting this parameter to 0.</source>
        <translation>Se il caricabatterie non è collegato, il clima non viene più controllato dopo questo intervallo di tempo.&lt;br&gt;La funzione si disattiva impostando questo parametro a 0.</translation>
    </message>
    <message>
        <source>Lower Temperature:</source>
        <translation>Temperatura inferiore:</translation>
    </message>
    <message>
        <source>Upper Temperature:</source>
        <translation>Temperatura superiore:</translation>
    </message>
    <message>
        <source>Heater Compensation Current:</source>
        <translation>Corrente di compensazione riscaldatore:</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>External Contactor Deactivation:</source>
        <translation>Disattivazione esterna contattore:</translation>
    </message>
    <message>
        <source>Reset External Contactor &lt;br&gt;Deactivation On Protection:</source>
        <translation>Azzera disattivazione esterna &lt;br&gt;contattore su protezione:</translation>
    </message>
    <message>
        <source>If enabled, external contactor dectivation will be reset if a protection event occurs, meaning&lt;br&gt;that contactor will not be automatically closed after the protection clears, but instead the&lt;br&gt;Control Unit will wait for an external activation CAN message again. </source>
        <translation>Se abilitato, la disattivazione esterna del contattore viene azzerata quando si verifica una protezione, cioè&lt;br&gt;il contattore non si richiude automaticamente al termine della protezione, ma&lt;br&gt;l&apos;unità di controllo attende di nuovo un messaggio CAN esterno di attivazione. </translation>
    </message>
    <message>
        <source>Enable Contactor Pre-charge:</source>
        <translation>Abilita precarica contattore:</translation>
    </message>
    <message>
        <source>If enabled, everytime before closing the load contactor (enabling the&quot;BF12 Battery Contactor Output&quot; pin)&lt;br&gt;&quot;PF?? Contactor Pre-charge Output&quot; is enabled for a period of time specified as &quot;Contactor Pre-charge&lt;br&gt;Duration&quot; parameter. This function is usefull when the load had high input capacity. Please note that&lt;br&gt;&quot;Contactor Pre-charge Duration&quot; does not overlap with protection deactivation delay, which means that&lt;br&gt;contactor pre-charge duration counting is started after protection deactivation delay has passed.</source>
        <translation>Se abilitato, ogni volta prima di chiudere il contattore del carico (attivazione del pin &quot;BF12 Uscita contattore batteria&quot;)&lt;br&gt;viene attivato &quot;PF?? Uscita precarica contattore&quot; per il tempo indicato nel parametro &quot;Durata precarica&lt;br&gt;contattore&quot;. Utile quando il carico ha un&apos;elevata capacità d&apos;ingresso. Si noti che&lt;br&gt;&quot;Durata precarica contattore&quot; non si sovrappone al ritardo di disattivazione della protezione, cioè&lt;br&gt;il conteggio della precarica del contattore parte dopo che il ritardo di disattivazione della protezione è trascorso.</translation>
    </message>
    <message>
        <source>Contactor Pre-charge Duration:</source>
        <translation>Durata precarica contattore:</translation>
    </message>
    <message>
        <source>Active State Threshold:</source>
        <translation>Soglia stato attivo:</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>Passive State Threshold:</source>
        <translation>Soglia stato passivo:</translation>
    </message>
    <message>
        <source>Under-Voltage Cutoff:</source>
        <translation>Distacco per sottotensione:</translation>
    </message>
    <message>
        <source>Cutoff the battery contactor in case of under-voltage by using pin PF12 (if assigned).</source>
        <translation>Apre il contattore della batteria in caso di sottotensione tramite il pin PF12 (se assegnato).</translation>
    </message>
    <message>
        <source>Minimum Allowed Voltage:</source>
        <translation>Tensione minima consentita:</translation>
    </message>
    <message>
        <source>Minimum allowed voltage at which, if enabled, contactor is disconnected</source>
        <translation>Tensione minima consentita alla quale, se abilitato, il contattore viene aperto</translation>
    </message>
    <message>
        <source>Battery Climate Control:</source>
        <translation>Controllo climatico batteria:</translation>
    </message>
    <message>
        <source>AC Presence Cutoff:</source>
        <translation>Distacco per presenza rete AC:</translation>
    </message>
    <message>
        <source>Over-Voltage Cutoff:</source>
        <translation>Distacco per sovratensione:</translation>
    </message>
    <message>
        <source>Cutoff the battery contactor in case of over-voltage&lt;br&gt;by using pin PF12 (if assigned).</source>
        <translation>Apre il contattore della batteria in caso di sovratensione&lt;br&gt;tramite il pin PF12 (se assegnato).</translation>
    </message>
    <message>
        <source>Maximum Allowed Voltage:</source>
        <translation>Tensione massima consentita:</translation>
    </message>
    <message>
        <source>Maximum allowed voltage at which, if enabled, contactor is disconnected</source>
        <translation>Tensione massima consentita alla quale, se abilitato, il contattore viene aperto</translation>
    </message>
    <message>
        <source>Climate Control Normal Temperature:</source>
        <translation>Temperatura normale controllo climatico:</translation>
    </message>
    <message>
        <source>Brenq Climate Control Lower Temperature:</source>
        <translation>Temperatura inferiore clima Brenq:</translation>
    </message>
    <message>
        <source>Low Voltage Warning:</source>
        <translation>Avviso bassa tensione:</translation>
    </message>
    <message>
        <source>Sets the low voltage threshold reaching which causes Low Voltage indicator warning.&lt;br&gt;Blinking low voltage shows that some cell has reached this low voltage threshold.&lt;br&gt;When Low Voltage is constantly on then cells average voltage decreased beyond this setting.</source>
        <translation>Imposta la soglia di bassa tensione il cui raggiungimento attiva l&apos;indicatore di avviso Low Voltage.&lt;br&gt;Se lampeggia, qualche cella ha raggiunto questa soglia.&lt;br&gt;Se è acceso fisso, la tensione media delle celle è scesa sotto questo valore.</translation>
    </message>
    <message>
        <source>Low Voltage Reduction:</source>
        <translation>Riduzione per bassa tensione:</translation>
    </message>
    <message>
        <source>Activates power reduction output pin PF16 (if assigned) when minimum cell voltage drops below low voltage threshold.</source>
        <translation>Attiva l&apos;uscita di riduzione di potenza PF16 (se assegnata) quando la tensione minima di cella scende sotto la soglia di bassa tensione.</translation>
    </message>
    <message>
        <source>Climate Control Charging Temperature:</source>
        <translation>Temperatura di carica controllo climatico:</translation>
    </message>
    <message>
        <source>Brenq Climate Control Upper Temperature:</source>
        <translation>Temperatura superiore clima Brenq:</translation>
    </message>
    <message>
        <source>Warning Temperature:</source>
        <translation>Temperatura di avviso:</translation>
    </message>
    <message>
        <source>Sets the temperature threshold above which BMS indicates warning and&lt;br&gt;activates power reduction (if BF9 function is enabled and pin PF16 is assigned).&lt;br&gt;During charging balancing current is gradually reduced if it starts exceeding this&lt;br&gt;temperature threshold.</source>
        <translation>Imposta la soglia di temperatura oltre la quale il BMS segnala un avviso e&lt;br&gt;attiva la riduzione di potenza (se la funzione BF9 è abilitata e il pin PF16 è assegnato).&lt;br&gt;Durante la carica la corrente di bilanciamento viene ridotta gradualmente se inizia a superare questa&lt;br&gt;soglia di temperatura.</translation>
    </message>
    <message>
        <source>High Temp. Reduction:</source>
        <translation>Riduzione per alta temp.:</translation>
    </message>
    <message>
        <source>Activates power reduction output pin PF16 (if assigned) when maximum cell temperature exceeds warning level.</source>
        <translation>Attiva l&apos;uscita di riduzione di potenza PF16 (se assegnata) quando la temperatura massima di cella supera il livello di avviso.</translation>
    </message>
    <message>
        <source>Climate Control Minimum SOC:</source>
        <translation>SOC minimo controllo climatico:</translation>
    </message>
    <message>
        <source>Brenq Climate Control
Heater Compensation Current:</source>
        <translation>Clima Brenq
corrente compensazione riscaldatore:</translation>
    </message>
    <message>
        <source>Max Critical Temp.:</source>
        <translation>Temp. critica max:</translation>
    </message>
    <message>
        <source>Sets the maximum allowed temperature in degrees of Celcius of cell modules.&lt;br&gt;If this temperature is reached on some cell module then BMS switches of the&lt;br&gt;charging and indicates an error.</source>
        <translation>Imposta la temperatura massima consentita dei moduli di cella, in gradi Celsius.&lt;br&gt;Se un modulo di cella raggiunge questa temperatura, il BMS interrompe&lt;br&gt;la carica e segnala un errore.</translation>
    </message>
    <message>
        <source>Over-Heat Cutoff:</source>
        <translation>Distacco per sovratemperatura:</translation>
    </message>
    <message>
        <source>Cutoff the battery contactor in case of maximum cell temperature exceeding critical value of cells by using pin PF12 (if assigned).</source>
        <translation>Apre il contattore della batteria tramite il pin PF12 (se assegnato) se la temperatura massima di cella supera il valore critico.</translation>
    </message>
    <message>
        <source>Cell Comm Restore:</source>
        <translation>Ripristino comun.:</translation>
    </message>
    <message>
        <source>Current Warning:</source>
        <translation>Avviso corrente:</translation>
    </message>
    <message>
        <source>Sets the warning discharge current above which BMS enables buzzer warning and power reduction function pin (if enabled).</source>
        <translation>Imposta la corrente di scarica oltre la quale il BMS attiva il cicalino e il pin di riduzione di potenza (se abilitato).</translation>
    </message>
    <message>
        <source>High Current Reduction:</source>
        <translation>Riduzione per corrente elevata:</translation>
    </message>
    <message>
        <source>Activates power reduction output pin PF16 (if assigned) when discharge current exceeds warning level.</source>
        <translation>Attiva l&apos;uscita di riduzione di potenza PF16 (se assegnata) quando la corrente di scarica supera il livello di avviso.</translation>
    </message>
    <message>
        <source>Critical Discharge Current:</source>
        <translation>Corrente di scarica critica:</translation>
    </message>
    <message>
        <source>Sets the critical discharge current above which BMS engages protection function by disconnecting the contactor relay.</source>
        <translation>Imposta la corrente di scarica critica oltre la quale il BMS interviene con la protezione aprendo il contattore.</translation>
    </message>
    <message>
        <source>Discharge Over-Current Cutoff:</source>
        <translation>Distacco per sovracorrente di scarica:</translation>
    </message>
    <message>
        <source>Cutoff the battery contactor in case of discharge over-current by using pin PF12 (if assigned).</source>
        <translation>Apre il contattore della batteria in caso di sovracorrente di scarica tramite il pin PF12 (se assegnato).</translation>
    </message>
    <message>
        <source>Graceful Contactor Disconnection:</source>
        <translation>Apertura graduale contattore:</translation>
    </message>
    <message>
        <source>If this function is enabled, and undervolatge protection event occurs,&lt;br&gt;contactor will not be disconnected instantly if current is measured to be&lt;br&gt;more than 5 A, but delayed for some time or until current it less than orequal to 5 A</source>
        <translation>Se questa funzione è abilitata e interviene una protezione per sottotensione,&lt;br&gt;il contattore non viene aperto subito se la corrente misurata è&lt;br&gt;superiore a 5 A, ma con un ritardo o finché la corrente non è pari o inferiore a 5 A</translation>
    </message>
    <message>
        <source>Critical Charge Current:</source>
        <translation>Corrente di carica critica:</translation>
    </message>
    <message>
        <source>Sets the critical charge current above which BMS engages protection function by disconnecting the contactor relay.</source>
        <translation>Imposta la corrente di carica critica oltre la quale il BMS interviene con la protezione aprendo il contattore.</translation>
    </message>
    <message>
        <source>Charge Over-Current Cutoff:</source>
        <translation>Distacco per sovracorrente di carica:</translation>
    </message>
    <message>
        <source>Cutoff the battery contactor in case of charge over-current by using pin PF12 (if assigned).</source>
        <translation>Apre il contattore della batteria in caso di sovracorrente di carica tramite il pin PF12 (se assegnato).</translation>
    </message>
    <message>
        <source>No Cells Communication Cutoff:</source>
        <translation>Distacco senza comunicazione celle:</translation>
    </message>
    <message>
        <source>Enables the cutoff of contactor in event of loss of cells communication for over 10 seconds.</source>
        <translation>Apre il contattore se la comunicazione con le celle manca per oltre 10 secondi.</translation>
    </message>
    <message>
        <source>Use Generation 2 Cell Communication:</source>
        <translation>Usa comunicazione celle di 2ª generazione:</translation>
    </message>
    <message>
        <source>Use the generation 2 protocol to talk to the cell modules.</source>
        <translation>Comunica con i moduli di cella tramite il protocollo di 2ª generazione.</translation>
    </message>
    <message>
        <source>Non-CAN charger</source>
        <translation>Caricabatterie non CAN</translation>
    </message>
    <message>
        <source>Elcon charger with CAN</source>
        <translation>Caricabatterie Elcon con CAN</translation>
    </message>
    <message>
        <source>Eltek Valere EV Charger</source>
        <translation>Caricabatterie Eltek Valere EV</translation>
    </message>
    <message>
        <source>Analog Signal controlled charger</source>
        <translation>Caricabatterie a segnale analogico</translation>
    </message>
    <message>
        <source>ZVU</source>
        <translation>ZVU</translation>
    </message>
    <message>
        <source>Margen Inverter</source>
        <translation>Inverter Margen</translation>
    </message>
    <message>
        <source>EDN charger</source>
        <translation>Caricabatterie EDN</translation>
    </message>
    <message>
        <source>Eltek SmartPack Charger</source>
        <translation>Caricabatterie Eltek SmartPack</translation>
    </message>
    <message>
        <source>Eltek Flatpack2 Recifier</source>
        <translation>Raddrizzatore Eltek Flatpack2</translation>
    </message>
    <message>
        <source>Zivan RE Charger</source>
        <translation>Caricabatterie Zivan RE</translation>
    </message>
    <message>
        <source>Sunny Island Inverter</source>
        <translation>Inverter Sunny Island</translation>
    </message>
    <message>
        <source>Zivan Q9 Charger</source>
        <translation>Caricabatterie Zivan Q9</translation>
    </message>
    <message>
        <source>Powerfinn Charger</source>
        <translation>Caricabatterie Powerfinn</translation>
    </message>
    <message>
        <source>G-Power EV33 Charger</source>
        <translation>Caricabatterie G-Power EV33</translation>
    </message>
    <message>
        <source>Current value, at which charging is considered finished, as percentage from&lt;br&gt;nominal battery capacity (parameter &quot;Capacity&quot; in Battery Pack tab).&lt;br&gt;If Analog Signal Controlled Charger is used this is a percentage from maximum charging current.</source>
        <translation>Valore di corrente al quale la carica è considerata terminata, in percentuale della&lt;br&gt;capacità nominale della batteria (parametro &quot;Capacità&quot; nella scheda &quot;Pacco batteria&quot;).&lt;br&gt;Con un caricabatterie a segnale analogico è una percentuale della corrente massima di carica.</translation>
    </message>
    <message>
        <source>Current value, at which charging is considered finished, as percentage from&lt;br&gt;nominal battery capacity (parameter &quot;Capacity&quot; in Battery Pack tab).</source>
        <translation>Valore di corrente al quale la carica è considerata terminata, in percentuale della&lt;br&gt;capacità nominale della batteria (parametro &quot;Capacità&quot; nella scheda &quot;Pacco batteria&quot;).</translation>
    </message>
    <message>
        <source>Current value, at which charging is considered finished, as a percent of nominal charging current, &lt;br&gt;which can be chosen to be either Fast Charging Current or Slow Charging Current. This &lt;br&gt;parameter applies only when using a controlled charger</source>
        <translation>Valore di corrente al quale la carica è considerata terminata, in percentuale della corrente nominale di carica, &lt;br&gt;che può essere la corrente di carica rapida o quella di carica lenta. Questo &lt;br&gt;parametro vale solo con un caricabatterie controllato</translation>
    </message>
    <message>
        <source>Low current value for pre-charging (used when cell voltage is very low), as percentage from&lt;br&gt;nominal battery capacity (parameter &quot;Capacity&quot; in Battery Pack tab).&lt;br&gt;If Analog Signal Controlled Charger is used this is a percentage from maximum charging current.</source>
        <translation>Valore di corrente ridotto per la precarica (usato quando la tensione di cella è molto bassa), in percentuale della&lt;br&gt;capacità nominale della batteria (parametro &quot;Capacità&quot; nella scheda &quot;Pacco batteria&quot;).&lt;br&gt;Con un caricabatterie a segnale analogico è una percentuale della corrente massima di carica.</translation>
    </message>
    <message>
        <source>Low current value for pre-charging (used when cell voltage is very low), as percentage from&lt;br&gt;nominal battery capacity (parameter &quot;Capacity&quot; in Battery Pack tab).</source>
        <translation>Valore di corrente ridotto per la precarica (usato quando la tensione di cella è molto bassa), in percentuale della&lt;br&gt;capacità nominale della batteria (parametro &quot;Capacità&quot; nella scheda &quot;Pacco batteria&quot;).</translation>
    </message>
    <message>
        <source>Low current value for pre-charging (used when cell voltage is very low), as a percent of nominal charging current, &lt;br&gt;which can be chosen to be either Fast Charging Current or Slow Charging Current</source>
        <translation>Valore di corrente ridotto per la precarica (usato quando la tensione di cella è molto bassa), in percentuale della corrente nominale di carica, &lt;br&gt;che può essere la corrente di carica rapida o quella di carica lenta</translation>
    </message>
    <message>
        <source>Voltage value, at which charging is restarted if charger is connected</source>
        <translation>Valore di tensione al quale la carica riparte se il caricabatterie è collegato</translation>
    </message>
    <message>
        <source>Sets the number of chargers if multiple chargers are controlled by BMS.</source>
        <translation>Imposta il numero di caricabatterie se il BMS ne controlla più di uno.</translation>
    </message>
    <message>
        <source>Charge Finished Current</source>
        <translation>Corrente di fine carica</translation>
    </message>
    <message>
        <source>Pre-charge Current</source>
        <translation>Corrente di precarica</translation>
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
        <translation>Tensione massima consentita</translation>
    </message>
    <message>
        <source>Maximum Allowed Voltage at which, if enabled, contactor will be disconnected&lt;br&gt;This value must be at least 0.1V higher, than Fully Charged Voltage</source>
        <translation>Tensione massima consentita alla quale, se abilitato, il contattore viene aperto&lt;br&gt;Il valore deve essere almeno 0.1V superiore a &quot;Tensione di carica completa&quot;</translation>
    </message>
    <message>
        <source>Fully Charged Voltage</source>
        <translation>Tensione di carica completa</translation>
    </message>
    <message>
        <source>Voltage to which charging proceeds. When this voltage is reached charging goes into constant voltage phase&lt;br&gt;This value must be at least 0.1V higher than Early Balancng Threshold</source>
        <translation>Tensione fino alla quale si carica. Raggiunta questa tensione, la carica passa alla fase a tensione costante&lt;br&gt;Il valore deve essere almeno 0.1V superiore a &quot;Soglia bilanciamento anticipato&quot;</translation>
    </message>
    <message>
        <source>Allowed Disbalance</source>
        <translation>Squilibrio ammesso</translation>
    </message>
    <message>
        <source>Allowed voltage difference between cells when charging is finished.</source>
        <translation>Differenza di tensione ammessa tra le celle a fine carica.</translation>
    </message>
    <message>
        <source>Early Balancing Threshold</source>
        <translation>Soglia bilanciamento anticipato</translation>
    </message>
    <message>
        <source>Voltage at which early balancing starts to reduce the balancing stage duration&lt;br&gt;This value must be at least 0.1V higher than Empty voltage</source>
        <translation>Tensione alla quale inizia il bilanciamento anticipato, per ridurre la durata della fase di bilanciamento&lt;br&gt;Il valore deve essere almeno 0.1V superiore a &quot;Tensione di cella scarica&quot;</translation>
    </message>
    <message>
        <source>Balancing Range</source>
        <translation>Intervallo di bilanciamento</translation>
    </message>
    <message>
        <source>The range above minimum cell voltage in whitch the balancing is performed with non-CAN chargers. &lt;br&gt;Recommended setting is 0.03. Setting a higher value will result in more frequent charger ON/OFF switching and vice-versa</source>
        <translation>Intervallo sopra la tensione minima di cella in cui si esegue il bilanciamento con caricabatterie non CAN. &lt;br&gt;Valore consigliato 0.03. Un valore più alto provoca accensioni/spegnimenti più frequenti del caricabatterie e viceversa</translation>
    </message>
    <message>
        <source>Charge Restart Voltage</source>
        <translation>Tensione di riavvio carica</translation>
    </message>
    <message>
        <source>Pre-charge Threshold</source>
        <translation>Soglia di precarica</translation>
    </message>
    <message>
        <source>Voltage threshold below which a cell is considered deeply discharged&lt;br&gt;Below this threshold battery will be charged with pre-charge current, if CAN charger is used </source>
        <translation>Soglia di tensione sotto la quale una cella è considerata in scarica profonda&lt;br&gt;Sotto questa soglia la batteria viene caricata con la corrente di precarica, se si usa un caricabatterie CAN </translation>
    </message>
    <message>
        <source>Empty Voltage</source>
        <translation>Tensione di cella scarica</translation>
    </message>
    <message>
        <source>Voltage at which cell is considered empty&lt;br&gt;This value must be at least 0.1V higher than Minimal Allowed Voltage</source>
        <translation>Tensione alla quale la cella è considerata scarica&lt;br&gt;Il valore deve essere almeno 0.1V superiore a &quot;Tensione minima consentita&quot;</translation>
    </message>
    <message>
        <source>Minimal Allowed Voltage</source>
        <translation>Tensione minima consentita</translation>
    </message>
    <message>
        <source>Minimal allowed voltage at which, if enabled, contactor will be disconnected</source>
        <translation>Tensione minima consentita alla quale, se abilitato, il contattore viene aperto</translation>
    </message>
    <message>
        <source>A,</source>
        <translation>A,</translation>
    </message>
    <message>
        <source>Fast Charging Current</source>
        <translation>Corrente di carica rapida</translation>
    </message>
    <message>
        <source>Current value during constant current charging phase, using a controlled charger, for fast charging.</source>
        <translation>Corrente nella fase a corrente costante, con caricabatterie controllato, per la carica rapida.</translation>
    </message>
    <message>
        <source>Slow Charging Current</source>
        <translation>Corrente di carica lenta</translation>
    </message>
    <message>
        <source>Current value during constant current charging phase, using a controlled charger, for slow charging.</source>
        <translation>Corrente nella fase a corrente costante, con caricabatterie controllato, per la carica lenta.</translation>
    </message>
    <message>
        <source>Charger Type:</source>
        <translation>Tipo di caricabatterie:</translation>
    </message>
    <message>
        <source>Configure the type of charger used with BMS.&lt;br&gt;It allows to select either non-CAN type charger or some model of charger with CAN interface.</source>
        <translation>Configura il tipo di caricabatterie usato con il BMS.&lt;br&gt;Si può scegliere un caricabatterie non CAN o un modello con interfaccia CAN.</translation>
    </message>
    <message>
        <source>Number of Chargers:</source>
        <translation>Numero di caricabatterie:</translation>
    </message>
    <message>
        <source>Charger CAN Base ID:</source>
        <translation>ID base CAN caricabatterie:</translation>
    </message>
    <message>
        <source>Sets the Base ID for communication with chargers that have configurable CAN ID&lt;br&gt;(such as Eltek Valere EV Charger).</source>
        <translation>Imposta l&apos;ID base per la comunicazione con i caricabatterie con ID CAN configurabile&lt;br&gt;(come Eltek Valere EV Charger).</translation>
    </message>
    <message>
        <source>Min PWM Output:</source>
        <translation>Uscita PWM min:</translation>
    </message>
    <message>
        <source>Minimum PWM output voltage, when charging intesnity is 0%.</source>
        <translation>Tensione minima di uscita PWM, con intensità di carica 0%.</translation>
    </message>
    <message>
        <source>Max PWM Output:</source>
        <translation>Uscita PWM max:</translation>
    </message>
    <message>
        <source>Maximum PWM output voltage, when charging intesnity is 100%.</source>
        <translation>Tensione massima di uscita PWM, con intensità di carica 100%.</translation>
    </message>
    <message>
        <source>Enable String Voltage Equalization:</source>
        <translation>Abilita equalizzazione tensione stringhe:</translation>
    </message>
    <message>
        <source>If enabled, string voltage will be equalized with the rest of the strings&lt;br&gt;before closing string contactor. Equalization is performed by connecting&lt;br&gt;the string with equalization resistor in series using the Equalization&lt;br&gt;Enable Output pin. Do not use this feature if equalization circuitry between&lt;br&gt;string does not exist.</source>
        <translation>Se abilitato, la tensione della stringa viene equalizzata con quella delle altre stringhe&lt;br&gt;prima di chiudere il contattore di stringa. L&apos;equalizzazione avviene collegando&lt;br&gt;la stringa con una resistenza di equalizzazione in serie tramite il pin &quot;PF23 Uscita&lt;br&gt;abilitazione equalizzazione&quot;. Non usare questa funzione se non esiste un circuito di equalizzazione&lt;br&gt;tra le stringhe.</translation>
    </message>
    <message>
        <source>Equalization Voltage:</source>
        <translation>Tensione di equalizzazione:</translation>
    </message>
    <message>
        <source>Minimum voltage difference between string and the rest of the battery,&lt;br&gt;above which equalization is performed if enabled, before closing the&lt;br&gt;contactor</source>
        <translation>Differenza di tensione minima tra la stringa e il resto della batteria,&lt;br&gt;oltre la quale, se abilitata, si esegue l&apos;equalizzazione prima di chiudere&lt;br&gt;il contattore</translation>
    </message>
    <message>
        <source>Combine BMS Failure Signals:</source>
        <translation>Combina segnali guasto BMS:</translation>
    </message>
    <message>
        <source>If enabled, logical AND is used to combine BMS Failure signals from each string controller,&lt;br&gt;when sending BMS Failure status over CAN, which means that the sent status will be logical 1&lt;br&gt;only when there are active protection events in all strings. If not enabled, logical OR will&lt;br&gt;be used, meaning that the sent status will be logical 1 if there is a protection event in any&lt;br&gt;of the strings.</source>
        <translation>Se abilitato, i segnali di guasto BMS di ciascun controllore di stringa vengono combinati con AND logico&lt;br&gt;nell&apos;invio dello stato di guasto BMS via CAN, cioè lo stato inviato vale 1 logico&lt;br&gt;solo quando ci sono protezioni attive in tutte le stringhe. Se non abilitato, si usa l&apos;OR&lt;br&gt;logico, cioè lo stato inviato vale 1 logico se c&apos;è una protezione in una qualsiasi&lt;br&gt;delle stringhe.</translation>
    </message>
    <message>
        <source>Max Pre-charge Stage Duration:</source>
        <translation>Durata max fase di precarica:</translation>
    </message>
    <message>
        <source>Maximum allowed duration of pre-charging stage exceeding which&lt;br&gt;triggers charging error and stops the charging process.</source>
        <translation>Durata massima consentita della fase di precarica; se superata&lt;br&gt;genera un errore di carica e interrompe la carica.</translation>
    </message>
    <message>
        <source>Max Main Charge Stage Duration:</source>
        <translation>Durata max fase di carica principale:</translation>
    </message>
    <message>
        <source>Maximum allowed duration of main charging stage exceeding which&lt;br&gt;triggers charging error and stops the charging process.</source>
        <translation>Durata massima consentita della fase di carica principale; se superata&lt;br&gt;genera un errore di carica e interrompe la carica.</translation>
    </message>
    <message>
        <source>Max Balancing Stage Duration:</source>
        <translation>Durata max fase di bilanciamento:</translation>
    </message>
    <message>
        <source>Maximum allowed duration of balancing stage exceeding which&lt;br&gt;triggers charging error and stops the charging process.</source>
        <translation>Durata massima consentita della fase di bilanciamento; se superata&lt;br&gt;genera un errore di carica e interrompe la carica.</translation>
    </message>
    <message>
        <source>Act. delay:</source>
        <translation>Ritardo att.:</translation>
    </message>
    <message>
        <source>Deact. delay:</source>
        <translation>Ritardo disatt.:</translation>
    </message>
    <message>
        <source>Set number of BMS used in configuration.</source>
        <translation>Imposta il numero di BMS usati nella configurazione.</translation>
    </message>
    <message>
        <source>Bypass contactor:</source>
        <translation>Contattore di bypass:</translation>
    </message>
    <message>
        <source>Check if bypass contactor is used.</source>
        <translation>Selezionare se si usa un contattore di bypass.</translation>
    </message>
    <message>
        <source>Equalization Cancellation Current:</source>
        <translation>Corrente di annullamento equalizzazione:</translation>
    </message>
    <message>
        <source>Current value, that when reached on any string that is already connected&lt;br&gt;while others are equalizing, will cancel the equalization process to avoid&lt;br&gt;even deeper string voltage imbalance. This functionality can be turned off&lt;br&gt;by setting this parameter to 0.0.</source>
        <translation>Valore di corrente che, se raggiunto in una stringa già collegata&lt;br&gt;mentre le altre si stanno equalizzando, annulla l&apos;equalizzazione per evitare&lt;br&gt;uno squilibrio di tensione ancora maggiore tra le stringhe. La funzione si disattiva&lt;br&gt;impostando questo parametro a 0.0.</translation>
    </message>
    <message>
        <source>Equalization Max Duration:</source>
        <translation>Durata max equalizzazione:</translation>
    </message>
    <message>
        <source>Maximum string voltage equalization duration. Contactor is closed regardless of the voltage difference between strings&lt;br&gt;if this duration is exceeded.</source>
        <translation>Durata massima dell&apos;equalizzazione della tensione di stringa. Il contattore viene chiuso indipendentemente dalla differenza di tensione tra le stringhe&lt;br&gt;se questa durata viene superata.</translation>
    </message>
    <message>
        <source>Max Current Deviation:</source>
        <translation>Deviazione max di corrente:</translation>
    </message>
    <message>
        <source>The difference between maximum and minimum currents in parallel strings,&lt;br&gt;that sets the current deviation flag, if the difference persists longer&lt;br&gt;longer than Max Current Deviation Time. The current deviation flag status&lt;br&gt;is sent out to the external application in system status messages over CAN,&lt;br&gt;but has no direct effect on the system</source>
        <translation>Differenza tra corrente massima e minima nelle stringhe in parallelo&lt;br&gt;che imposta il flag di deviazione di corrente se persiste per più&lt;br&gt;di &quot;Tempo max deviazione corrente&quot;. Lo stato del flag di deviazione&lt;br&gt;viene inviato all&apos;applicazione esterna nei messaggi di stato del sistema via CAN,&lt;br&gt;ma non ha effetti diretti sul sistema</translation>
    </message>
    <message>
        <source>Max Current Deviation Time:</source>
        <translation>Tempo max deviazione corrente:</translation>
    </message>
    <message>
        <source>The duration of time, required for the difference between maximum and minimum&lt;br&gt;currents in parallel strings to be higher than Max Current Deviation, to set&lt;br&gt;the current deviation flag.</source>
        <translation>Tempo per cui la differenza tra corrente massima e minima&lt;br&gt;nelle stringhe in parallelo deve superare &quot;Deviazione max di corrente&quot; per impostare&lt;br&gt;il flag di deviazione di corrente.</translation>
    </message>
    <message>
        <source>Master/Slave Configuration Error Cutoff:</source>
        <translation>Distacco per errore configurazione Master/Slave:</translation>
    </message>
    <message>
        <source>If enabled, a protection will become active in case&lt;br&gt;Master/Slave topology is incorrectly specified, not all&lt;br&gt;devices specified in the Master/Slave configuration are&lt;br&gt;detected (applies to series topology without bypass contactor), or&lt;br&gt;an unspecified device is detected</source>
        <translation>Se abilitato, si attiva una protezione nel caso in cui&lt;br&gt;la topologia Master/Slave sia specificata in modo errato, non tutti&lt;br&gt;i dispositivi specificati nella configurazione Master/Slave siano&lt;br&gt;rilevati (vale per la topologia serie senza contattore di bypass), o&lt;br&gt;venga rilevato un dispositivo non specificato</translation>
    </message>
    <message>
        <source>Master/Slave Configuration Mismatch Reduction:</source>
        <translation>Riduzione per incongruenza configurazione Master/Slave:</translation>
    </message>
    <message>
        <source>If enabled, power reduction output pin PF16 (if assigned&lt;br&gt;will be activated in case not all devices specified in the&lt;br&gt;Master/Slave configuration are detected (applies to parallel&lt;br&gt;topology or series topology with bypass contactor)</source>
        <translation>Se abilitato, l&apos;uscita di riduzione di potenza PF16 (se assegnata&lt;br&gt;viene attivata nel caso in cui non tutti i dispositivi specificati nella&lt;br&gt;configurazione Master/Slave siano rilevati (vale per la topologia&lt;br&gt;parallela o serie con contattore di bypass)</translation>
    </message>
    <message>
        <source>Master/Slave Common Bus Failure Cutoff:</source>
        <translation>Distacco per guasto bus comune Master/Slave:</translation>
    </message>
    <message>
        <source>If enabled, a protection will become active in case&lt;br&gt;a fault is detected on the common CAN bus (one or more&lt;br&gt;CAN splitters are not transpitting/responding). Applies&lt;br&gt;to parallel topology and series topology with bypass&lt;br&gt;contactors only if the number of remaining active devices&lt;br&gt;is less than half of the number of specified devices, or if&lt;br&gt;the number of active devices is equal to half of the number&lt;br&gt;of specified devices, but the initial master device is not in&lt;br&gt;the active configuration (to achieve redundancy).</source>
        <translation>Se abilitato, si attiva una protezione nel caso in cui&lt;br&gt;venga rilevato un guasto sul bus CAN comune (uno o più&lt;br&gt;splitter CAN non trasmettono/rispondono). Vale&lt;br&gt;per la topologia parallela e serie con contattori di&lt;br&gt;bypass solo se il numero di dispositivi attivi rimasti&lt;br&gt;è inferiore alla metà dei dispositivi specificati, o se&lt;br&gt;il numero di dispositivi attivi è pari alla metà&lt;br&gt;dei dispositivi specificati ma il master iniziale non è&lt;br&gt;nella configurazione attiva (per la ridondanza).</translation>
    </message>
    <message>
        <source>Master/Slave Common Bus Malfunction Reduction:</source>
        <translation>Riduzione per malfunzionamento bus comune Master/Slave:</translation>
    </message>
    <message>
        <source>If enabled, power reduction output pin PF16 (if assigned&lt;br&gt;will be activated in case a fault is detected on the common CAN bus (one or more&lt;br&gt;CAN splitters are not transpitting/responding). Applies&lt;br&gt;only to parallel topology and series topology with bypass&lt;br&gt;contactors, and only if the number of remaining active devices&lt;br&gt;is more than half of the number of specified devices, or if&lt;br&gt;the number of active devices is equal to half of the number&lt;br&gt;of specified devices, but the initial master device is in the&lt;br&gt;active configuration.</source>
        <translation>Se abilitato, l&apos;uscita di riduzione di potenza PF16 (se assegnata&lt;br&gt;viene attivata nel caso in cui venga rilevato un guasto sul bus CAN comune (uno o più&lt;br&gt;splitter CAN non trasmettono/rispondono). Vale&lt;br&gt;solo per la topologia parallela e serie con contattori&lt;br&gt;di bypass, e solo se il numero di dispositivi attivi rimasti&lt;br&gt;è superiore alla metà dei dispositivi specificati, o se&lt;br&gt;il numero di dispositivi attivi è pari alla metà&lt;br&gt;dei dispositivi specificati e il master iniziale è nella&lt;br&gt;configurazione attiva.</translation>
    </message>
    <message>
        <source>Master/Slave Internal Bus Failure Cutoff:</source>
        <translation>Distacco per guasto bus interno Master/Slave:</translation>
    </message>
    <message>
        <source>If enabled, a protection will become active in case&lt;br&gt;connection with CAN splitter on the internal CAN bus&lt;br&gt;is lost.</source>
        <translation>Se abilitato, si attiva una protezione nel caso in cui&lt;br&gt;si perda la connessione con lo splitter CAN sul bus CAN&lt;br&gt;interno.</translation>
    </message>
    <message>
        <source>Number of BMS:</source>
        <translation>Numero di BMS:</translation>
    </message>
    <message>
        <source>BMS %u Serial:</source>
        <translation>Seriale BMS %u:</translation>
    </message>
    <message>
        <source>BMS %u Serial Number</source>
        <translation>Numero di serie BMS %u</translation>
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
        <translation>&lt;FONT COLOR=&apos;#000000&apos;&gt;&lt;nobr&gt;Configura il bit rate dell&apos;interfaccia CAN.&lt;/nobr&gt;&lt;br&gt;&lt;/br&gt;&lt;FONT COLOR=&apos;#ff0000&apos;&gt;&lt;nobr&gt;NOTA: richiede il riavvio del BMS per avere effetto.&lt;/nobr&gt;&lt;br&gt;&lt;/br&gt;&lt;FONT COLOR=&apos;#ff0000&apos;&gt;&lt;b&gt;&lt;nobr&gt;ATTENZIONE: prima di cambiare la velocità CAN, assicurarsi&lt;/nobr&gt;&lt;br&gt;&lt;/br&gt;&lt;nobr&gt;che tutti i dispositivi CAN Vosk siano collegati al bus CAN e&lt;/nobr&gt;&lt;br&gt;&lt;/br&gt;&lt;nobr&gt;configurati correttamente. La velocità CAN predefinita dei dispositivi&lt;/nobr&gt;&lt;br&gt;&lt;/br&gt;&lt;nobr&gt;CAN Vosk è 250 kbps&lt;/b&gt;&lt;/nobr&gt;</translation>
    </message>
    <message>
        <source>In Active State:</source>
        <translation>In stato attivo:</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Display update period which defines the frequency of broadcasting &lt;br&gt;the parameters via RS232/USB interface and/or CAN bus.&lt;br&gt;Active state is when either charger is connected or&lt;br&gt;ignition key on IGN input PF5 is in switched on.</source>
        <translation>Periodo di aggiornamento che definisce la frequenza di trasmissione &lt;br&gt;dei parametri tramite l&apos;interfaccia RS232/USB e/o il bus CAN.&lt;br&gt;Lo stato attivo si ha quando il caricabatterie è collegato o&lt;br&gt;la chiave di accensione sull&apos;ingresso IGN PF5 è inserita.</translation>
    </message>
    <message>
        <source>In Sleep State:</source>
        <translation>In stato di riposo:</translation>
    </message>
    <message>
        <source>Display update period which defines the frequency of broadcasting&lt;br&gt;the parameters via RS232/USB interface and/or CAN bus.&lt;br&gt;Sleep state is when charger is de-activated and&lt;br&gt;on IGN input is in switched off.</source>
        <translation>Periodo di aggiornamento che definisce la frequenza di trasmissione&lt;br&gt;dei parametri tramite l&apos;interfaccia RS232/USB e/o il bus CAN.&lt;br&gt;Lo stato di riposo si ha quando il caricabatterie è disattivato e&lt;br&gt;l&apos;ingresso IGN è spento.</translation>
    </message>
    <message>
        <source>Broadcast on RS232/USB:</source>
        <translation>Trasmissione su RS232/USB:</translation>
    </message>
    <message>
        <source>Check to enable periodic BMS data broadcast over RS232/USB interface.</source>
        <translation>Selezionare per abilitare la trasmissione periodica dei dati BMS tramite RS232/USB.</translation>
    </message>
    <message>
        <source>Enable CAN:</source>
        <translation>Abilita CAN:</translation>
    </message>
    <message>
        <source>Enables CAN interface for transmission and reception.&lt;br&gt;NOTE: Requires BMS restart to take effect.</source>
        <translation>Abilita l&apos;interfaccia CAN in trasmissione e ricezione.&lt;br&gt;NOTA: richiede il riavvio del BMS per avere effetto.</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Velocità:</translation>
    </message>
    <message>
        <source>Periodic Data Broadcast:</source>
        <translation>Trasmissione periodica:</translation>
    </message>
    <message>
        <source>Enables periodic broadcast of BMS status data over CAN bus.&lt;br&gt;It uses the data transmission to display periods.</source>
        <translation>Abilita la trasmissione periodica dei dati di stato BMS sul bus CAN.&lt;br&gt;Usa i periodi di trasmissione del display.</translation>
    </message>
    <message>
        <source>Broadcast Each Cell Value:</source>
        <translation>Trasmetti ogni valore di cella:</translation>
    </message>
    <message>
        <source>Broadcast TM4 NEURO Messages:</source>
        <translation>Trasmetti messaggi TM4 NEURO:</translation>
    </message>
    <message>
        <source>Use Extended 29bit ID:</source>
        <translation>Usa ID estesi a 29 bit:</translation>
    </message>
    <message>
        <source>Check to use extended 29 bit CAN id instead of basic 11 bits.</source>
        <translation>Selezionare per usare ID CAN estesi a 29 bit invece di quelli base a 11 bit.</translation>
    </message>
    <message>
        <source>Send to RS232/USB:</source>
        <translation>Invia a RS232/USB:</translation>
    </message>
    <message>
        <source>Enables the transmission of received CAN messages to corresponding serial interface sentences &quot;CN1...&quot; (see manual for format).</source>
        <translation>Inoltra i messaggi CAN ricevuti all&apos;interfaccia seriale come frasi &quot;CN1...&quot; (formato nel manuale).</translation>
    </message>
    <message>
        <source>CAN ID Base:</source>
        <translation>Base ID CAN:</translation>
    </message>
    <message>
        <source>CAN ID Base address in HEX.&lt;br&gt;For extended 29 bit ID it represents upper 13 bits of ID.&lt;br&gt;For basic 11 bit ID it this a base address number</source>
        <translation>Indirizzo base ID CAN in HEX.&lt;br&gt;Per gli ID estesi a 29 bit rappresenta i 13 bit superiori dell&apos;ID.&lt;br&gt;Per gli ID base a 11 bit è un indirizzo base</translation>
    </message>
    <message>
        <source>Pulses per Distance Unit:</source>
        <translation>Impulsi per unità di distanza:</translation>
    </message>
    <message>
        <source>Sets the pulses per distance unit for distance and speed calculations.</source>
        <translation>Imposta gli impulsi per unità di distanza per il calcolo di distanza e velocità.</translation>
    </message>
    <message>
        <source>Distance Unit Name:</source>
        <translation>Nome unità di distanza:</translation>
    </message>
    <message>
        <source>Sets the name of distance units for information purposes.&lt;br&gt;It does not affect any calculations.</source>
        <translation>Imposta il nome dell&apos;unità di distanza a scopo informativo.&lt;br&gt;Non influisce su alcun calcolo.</translation>
    </message>
    <message>
        <source>Estimate Safety Margin:</source>
        <translation>Margine di sicurezza stima:</translation>
    </message>
    <message>
        <source>Sets the left distance estimate safety margin in % of total range of fully charged pack.&lt;br&gt;This value is subtracted from estimated left distance.&lt;br&gt;Recommended value is 5-15%.</source>
        <translation>Imposta il margine di sicurezza della stima dell&apos;autonomia residua in % dell&apos;autonomia totale a pacco carico.&lt;br&gt;Questo valore viene sottratto dall&apos;autonomia residua stimata.&lt;br&gt;Valore consigliato 5-15%.</translation>
    </message>
    <message>
        <source>Device CAN ID Base:</source>
        <translation>Base ID CAN dispositivi:</translation>
    </message>
    <message>
        <source>CAN Identifier base, allocated for communication with Vosk BMS &lt;br&gt;internal peripherals. For extended 29 bit ID it represents upper &lt;br&gt;13 bits of ID. For basic 11 bit ID it this a base address number.</source>
        <translation>Base degli identificatori CAN riservati alla comunicazione con le periferiche &lt;br&gt;interne di Vosk BMS. Per gli ID estesi a 29 bit rappresenta i 13 bit &lt;br&gt;superiori dell&apos;ID. Per gli ID base a 11 bit è un indirizzo base.</translation>
    </message>
    <message>
        <source>Enable Master/Slave:</source>
        <translation>Abilita Master/Slave:</translation>
    </message>
    <message>
        <source>Enable Master/Slave configuration functionality.</source>
        <translation>Abilita la funzionalità di configurazione Master/Slave.</translation>
    </message>
    <message>
        <source>KeepAlive ID:</source>
        <translation>ID KeepAlive:</translation>
    </message>
    <message>
        <source>KeepAlive ID address in HEX.&lt;br&gt;For extended 29 bit ID it represents upper 13 bits of ID.&lt;br&gt;For basic 11 bit ID it this a base address number</source>
        <translation>Indirizzo ID KeepAlive in HEX.&lt;br&gt;Per gli ID estesi a 29 bit rappresenta i 13 bit superiori dell&apos;ID.&lt;br&gt;Per gli ID base a 11 bit è un indirizzo base</translation>
    </message>
    <message>
        <source>System Status ID 1:</source>
        <translation>ID stato sistema 1:</translation>
    </message>
    <message>
        <source>System Status ID 1 address in HEX.&lt;br&gt;For extended 29 bit ID it represents upper 13 bits of ID.&lt;br&gt;For basic 11 bit ID it this a base address number</source>
        <translation>Indirizzo ID stato sistema 1 in HEX.&lt;br&gt;Per gli ID estesi a 29 bit rappresenta i 13 bit superiori dell&apos;ID.&lt;br&gt;Per gli ID base a 11 bit è un indirizzo base</translation>
    </message>
    <message>
        <source>System Status ID 2:</source>
        <translation>ID stato sistema 2:</translation>
    </message>
    <message>
        <source>System Status ID 2 address in HEX.&lt;br&gt;For extended 29 bit ID it represents upper 13 bits of ID.&lt;br&gt;For basic 11 bit ID it this a base address number</source>
        <translation>Indirizzo ID stato sistema 2 in HEX.&lt;br&gt;Per gli ID estesi a 29 bit rappresenta i 13 bit superiori dell&apos;ID.&lt;br&gt;Per gli ID base a 11 bit è un indirizzo base</translation>
    </message>
    <message>
        <source>Check to use extended 29 bit CAN id instead of basic 11 bits.&lt;br&gt;If Master/Slave functionality is enabled, this parameter is also&lt;br&gt;used for CAN messages in battery parameters CAN protocol</source>
        <translation>Selezionare per usare ID CAN estesi a 29 bit invece di quelli base a 11 bit.&lt;br&gt;Se la funzionalità Master/Slave è abilitata, questo parametro vale anche&lt;br&gt;per i messaggi CAN del protocollo CAN dei parametri batteria</translation>
    </message>
    <message>
        <source>Common Bus Speed:</source>
        <translation>Velocità bus comune:</translation>
    </message>
    <message>
        <source>Configure the bit rate of CAN Splitter common bus interface.</source>
        <translation>Configura il bit rate dell&apos;interfaccia bus comune dello splitter CAN.</translation>
    </message>
    <message>
        <source>PF0 No Function</source>
        <translation>PF0 Nessuna funzione</translation>
    </message>
    <message>
        <source>PF1 Speed Sensor Input</source>
        <translation>PF1 Ingresso sensore velocità</translation>
    </message>
    <message>
        <source>PF2 Fast Charge Switch Input</source>
        <translation>PF2 Ingresso interruttore carica rapida</translation>
    </message>
    <message>
        <source>PF3 Charger Mains AC Sense Input</source>
        <translation>PF3 Ingresso rilevamento rete caricabatterie</translation>
    </message>
    <message>
        <source>PF4 Ignition Key Input</source>
        <translation>PF4 Ingresso chiave di accensione</translation>
    </message>
    <message>
        <source>PF5 Heater Enable Output</source>
        <translation>PF5 Uscita abilitazione riscaldatore</translation>
    </message>
    <message>
        <source>PF6 LED</source>
        <translation>PF6 LED</translation>
    </message>
    <message>
        <source>PF7 Sound Buzzer Output</source>
        <translation>PF7 Uscita cicalino</translation>
    </message>
    <message>
        <source>PF8 Battery Low Indication Output</source>
        <translation>PF8 Uscita indicazione batteria scarica</translation>
    </message>
    <message>
        <source>PF9 Charging Indication Output</source>
        <translation>PF9 Uscita indicazione carica</translation>
    </message>
    <message>
        <source>PF10 Charger Enable Output</source>
        <translation>PF10 Uscita abilitazione caricabatterie</translation>
    </message>
    <message>
        <source>PF11 State of Charge Output</source>
        <translation>PF11 Uscita stato di carica</translation>
    </message>
    <message>
        <source>PF12 Battery Contactor Output</source>
        <translation>PF12 Uscita contattore batteria</translation>
    </message>
    <message>
        <source>PF13 Battery Fan Output</source>
        <translation>PF13 Uscita ventola batteria</translation>
    </message>
    <message>
        <source>PF14 Current Sensor Input</source>
        <translation>PF14 Ingresso sensore di corrente</translation>
    </message>
    <message>
        <source>PF15 Leakage Sensor Input</source>
        <translation>PF15 Ingresso sensore di dispersione</translation>
    </message>
    <message>
        <source>PF16 Power Reduction Output</source>
        <translation>PF16 Uscita riduzione di potenza</translation>
    </message>
    <message>
        <source>PF17 Charging Interlock</source>
        <translation>PF17 Interblocco di carica</translation>
    </message>
    <message>
        <source>PF18 Analog Charger Control Output</source>
        <translation>PF18 Uscita controllo analogico caricabatterie</translation>
    </message>
    <message>
        <source>PF19 ZVU Boost Charge Output</source>
        <translation>PF19 Uscita ZVU carica boost</translation>
    </message>
    <message>
        <source>PF20 ZVU Slow Charge Output</source>
        <translation>PF20 Uscita ZVU carica lenta</translation>
    </message>
    <message>
        <source>PF21 ZVU Buffer Mode Output</source>
        <translation>PF21 Uscita ZVU modalità tampone</translation>
    </message>
    <message>
        <source>PF22 BMS Failure Output</source>
        <translation>PF22 Uscita guasto BMS</translation>
    </message>
    <message>
        <source>PF23 Equalization Enable Output</source>
        <translation>PF23 Uscita abilitazione equalizzazione</translation>
    </message>
    <message>
        <source>PF24 DC/DC Control Output</source>
        <translation>PF24 Uscita controllo DC/DC</translation>
    </message>
    <message>
        <source>PF25 Eltek SmartPack Recitfier Limit</source>
        <translation>PF25 Limite raddrizzatore Eltek SmartPack</translation>
    </message>
    <message>
        <source>PF26 Contactor Pre-charge Output</source>
        <translation>PF26 Uscita precarica contattore</translation>
    </message>
    <message>
        <source>PF27 Toshiba SCiB Module ICGT Control Output</source>
        <translation>PF27 Uscita controllo ICGT modulo Toshiba SCiB</translation>
    </message>
    <message>
        <source>Sets the mapped function of the pin.&lt;br&gt;The default function is on top of the list.</source>
        <translation>Imposta la funzione assegnata al pin.&lt;br&gt;La funzione predefinita è in cima all&apos;elenco.</translation>
    </message>
    <message>
        <source>Inverts the operation of the pin.</source>
        <translation>Inverte il funzionamento del pin.</translation>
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
        <translation>Attiva a:</translation>
    </message>
    <message>
        <source>Deactivate at:</source>
        <translation>Disattiva a:</translation>
    </message>
    <message>
        <source>Cell Under-Voltage:</source>
        <translation>Sottotensione di cella:</translation>
    </message>
    <message>
        <source>Open the battery contactor by using pin PF12 (if assigned) in case minimum cell voltage goes below &quot;Activate at&quot;&lt;br&gt;treshold. The contactor is closed again if minimum cell voltage goes above &quot;Deactivate at&quot; threshold. Both activation&lt;br&gt;and deactivation can be delayed using &quot;Activation delay&quot; and &quot;Dectivation delay&quot; parameters, meaning that the&lt;br&gt;activation/deactivation condition has to persist for as long as the specified delay.</source>
        <translation>Apre il contattore della batteria tramite il pin PF12 (se assegnato) se la tensione minima di cella scende sotto la soglia &quot;Attiva a&quot;.&lt;br&gt;Il contattore si richiude se la tensione minima di cella risale sopra la soglia &quot;Disattiva a&quot;. Attivazione&lt;br&gt;e disattivazione possono essere ritardate con i parametri &quot;Ritardo att.&quot; e &quot;Ritardo disatt.&quot;, cioè la&lt;br&gt;condizione di attivazione/disattivazione deve persistere per tutto il ritardo impostato.</translation>
    </message>
    <message>
        <source>Cell Over-Voltage:</source>
        <translation>Sovratensione di cella:</translation>
    </message>
    <message>
        <source>Open the battery contactor by using pin PF12 (if assigned) in case maximum cell voltage goes above &quot;Activate at&quot;&lt;br&gt;treshold. The contactor is closed again if maximum cell voltage goes below &quot;Deactivate at&quot; threshold. Both activation&lt;br&gt;and deactivation can be delayed using &quot;Activation delay&quot; and &quot;Dectivation delay&quot; parameters, meaning that the&lt;br&gt;activation/deactivation condition has to persist for as long as the specified delay.</source>
        <translation>Apre il contattore della batteria tramite il pin PF12 (se assegnato) se la tensione massima di cella supera la soglia &quot;Attiva a&quot;.&lt;br&gt;Il contattore si richiude se la tensione massima di cella scende sotto la soglia &quot;Disattiva a&quot;. Attivazione&lt;br&gt;e disattivazione possono essere ritardate con i parametri &quot;Ritardo att.&quot; e &quot;Ritardo disatt.&quot;, cioè la&lt;br&gt;condizione di attivazione/disattivazione deve persistere per tutto il ritardo impostato.</translation>
    </message>
    <message>
        <source>Discharge Over-Current:</source>
        <translation>Sovracorrente di scarica:</translation>
    </message>
    <message>
        <source>Open the battery contactor by using pin PF12 (if assigned) in case discharge current is above &quot;Activate at&quot;&lt;br&gt;treshold. Activation and deactivation can be delayed using &quot;Activation delay&quot; and &quot;Dectivation delay&quot; parameters.</source>
        <translation>Apre il contattore della batteria tramite il pin PF12 (se assegnato) se la corrente di scarica supera la soglia &quot;Attiva a&quot;.&lt;br&gt;Attivazione e disattivazione possono essere ritardate con i parametri &quot;Ritardo att.&quot; e &quot;Ritardo disatt.&quot;.</translation>
    </message>
    <message>
        <source>Charge Over-Current:</source>
        <translation>Sovracorrente di carica:</translation>
    </message>
    <message>
        <source>Open the battery contactor by using pin PF12 (if assigned) in case charge current is above &quot;Activate at&quot;&lt;br&gt;treshold. Activation and deactivation can be delayed using &quot;Activation delay&quot; and &quot;Dectivation delay&quot; parameters.</source>
        <translation>Apre il contattore della batteria tramite il pin PF12 (se assegnato) se la corrente di carica supera la soglia &quot;Attiva a&quot;.&lt;br&gt;Attivazione e disattivazione possono essere ritardate con i parametri &quot;Ritardo att.&quot; e &quot;Ritardo disatt.&quot;.</translation>
    </message>
    <message>
        <source>Cell Over-Heat:</source>
        <translation>Sovratemperatura di cella:</translation>
    </message>
    <message>
        <source>Open the battery contactor by using pin PF12 (if assigned) in case maximum cell module temperature goes above &quot;Activate at&quot;&lt;br&gt;treshold. The contactor is closed again if maximum cell module temperature goes below &quot;Deactivate at&quot; threshold. Both activation&lt;br&gt;and deactivation can be delayed using &quot;Activation delay&quot; and &quot;Dectivation delay&quot; parameters, meaning that the&lt;br&gt;activation/deactivation condition has to persist for as long as the specified delay.</source>
        <translation>Apre il contattore della batteria tramite il pin PF12 (se assegnato) se la temperatura massima dei moduli di cella supera la soglia &quot;Attiva a&quot;.&lt;br&gt;Il contattore si richiude se la temperatura massima dei moduli di cella scende sotto la soglia &quot;Disattiva a&quot;. Attivazione&lt;br&gt;e disattivazione possono essere ritardate con i parametri &quot;Ritardo att.&quot; e &quot;Ritardo disatt.&quot;, cioè la&lt;br&gt;condizione di attivazione/disattivazione deve persistere per tutto il ritardo impostato.</translation>
    </message>
    <message>
        <source>Cell Module Over-Heat:</source>
        <translation>Sovratemperatura modulo di cella:</translation>
    </message>
    <message>
        <source>No Cell Communication:</source>
        <translation>Nessuna comunicazione celle:</translation>
    </message>
    <message>
        <source>Open the battery contactor by using pin PF12 (if assigned) in case cell communication is lost.&lt;br&gt;Activation and deactivation can be delayed using &quot;Activation delay&quot; and &quot;Dectivation delay&quot; parameters.&lt;br&gt;</source>
        <translation>Apre il contattore della batteria tramite il pin PF12 (se assegnato) se si perde la comunicazione con le celle.&lt;br&gt;Attivazione e disattivazione possono essere ritardate con i parametri &quot;Ritardo att.&quot; e &quot;Ritardo disatt.&quot;.&lt;br&gt;</translation>
    </message>
    <message>
        <source>If this function is enabled, when charger of any type is connected&lt;br&gt;and there is no cell communication due to deep cell discharge,&lt;br&gt;the charging process will be initiated anyway to try to restore&lt;br&gt;cell communication. For safety, this will continue only for a number&lt;br&gt;of seconds that is equal to the &quot;Rest. duration&quot; parameter value,&lt;br&gt;after that a charging error will be registered.&lt;br&gt;If CAN charger (or any other type of fully controlled charger is &lt;br&gt;used, the current is set to Pre-charge Current.</source>
        <translation>Se questa funzione è abilitata, quando è collegato un caricabatterie di qualsiasi tipo&lt;br&gt;e non c&apos;è comunicazione con le celle a causa di una scarica profonda,&lt;br&gt;la carica viene avviata comunque per tentare di ripristinare&lt;br&gt;la comunicazione. Per sicurezza questo continua solo per un numero&lt;br&gt;di secondi pari al valore del parametro &quot;Durata ripristino&quot;,&lt;br&gt;dopodiché viene registrato un errore di carica.&lt;br&gt;Se si usa un caricabatterie CAN (o un altro caricabatterie completamente controllato &lt;br&gt;la corrente è impostata alla corrente di precarica.</translation>
    </message>
    <message>
        <source>Restore duration:</source>
        <translation>Durata ripristino:</translation>
    </message>
    <message>
        <source>Insulation Fault:</source>
        <translation>Guasto di isolamento:</translation>
    </message>
    <message>
        <source>Open the battery contactor by using pin PF12 (if assigned) in case a logic high signal is detected &lt;br&gt;on &quot;PF15 Leakage Sensor Input&quot; pin. This pin should be connected to an insulation fault detection&lt;br&gt;device. Activation and deactivation can be delayed using &quot;Activation delay&quot; and &quot;Dectivation delay&quot;&lt;br&gt;parameters.</source>
        <translation>Apre il contattore della batteria tramite il pin PF12 (se assegnato) se viene rilevato un livello logico alto &lt;br&gt;sul pin &quot;PF15 Ingresso sensore di dispersione&quot;. Questo pin va collegato a un dispositivo di rilevamento&lt;br&gt;dei guasti di isolamento. Attivazione e disattivazione possono essere ritardate con i parametri&lt;br&gt;&quot;Ritardo att.&quot; e &quot;Ritardo disatt.&quot;.</translation>
    </message>
    <message>
        <source>Open the battery contactor by using pin PF12 (if assigned) in case maximum cell temperature goes above &quot;Activate at&quot;&lt;br&gt;treshold. The contactor is closed again if maximum cell temperature goes below &quot;Deactivate at&quot; threshold. Both activation&lt;br&gt;and deactivation can be delayed using &quot;Activation delay&quot; and &quot;Dectivation delay&quot; parameters, meaning that the&lt;br&gt;activation/deactivation condition has to persist for as long as the specified delay.</source>
        <translation>Apre il contattore della batteria tramite il pin PF12 (se assegnato) se la temperatura massima di cella supera la soglia &quot;Attiva a&quot;.&lt;br&gt;Il contattore si richiude se la temperatura massima di cella scende sotto la soglia &quot;Disattiva a&quot;. Attivazione&lt;br&gt;e disattivazione possono essere ritardate con i parametri &quot;Ritardo att.&quot; e &quot;Ritardo disatt.&quot;, cioè la&lt;br&gt;condizione di attivazione/disattivazione deve persistere per tutto il ritardo impostato.</translation>
    </message>
    <message>
        <source>No Current Sensor:</source>
        <translation>Sensore di corrente assente:</translation>
    </message>
    <message>
        <source>Open the battery contactor by using pin PF12 (if assigned) in case the Control Unit detects that there &lt;br&gt;is no current sensor connected to it. Activation and deactivation can be delayed using &quot;Activation&lt;br&gt;delay&quot; and &quot;Dectivation delay&quot;parameters.</source>
        <translation>Apre il contattore della batteria tramite il pin PF12 (se assegnato) se l&apos;unità di controllo rileva che &lt;br&gt;non è collegato alcun sensore di corrente. Attivazione e disattivazione possono essere ritardate con i parametri &quot;Activation&lt;br&gt;delay&quot; e &quot;Ritardo disatt.&quot;.</translation>
    </message>
    <message>
        <source>AC Presence:</source>
        <translation>Presenza rete AC:</translation>
    </message>
    <message>
        <source>Charger Connected:</source>
        <translation>Caricabatterie collegato:</translation>
    </message>
    <message>
        <source>Enable or disable Charger Connected cutoff. If enabled, battery contactor (PF12 pin) will be&lt;br&gt;disconnected when charger is connected.</source>
        <translation>Abilita o disabilita il distacco con caricabatterie collegato. Se abilitato, il contattore della batteria (pin PF12) viene&lt;br&gt;aperto quando il caricabatterie è collegato.</translation>
    </message>
    <message>
        <source>Pack Under-Voltage:</source>
        <translation>Sottotensione del pacco:</translation>
    </message>
    <message>
        <source>Open the battery contactor by using pin PF12 (if assigned) in case pack voltage goes below &quot;Activate at&quot;&lt;br&gt;threshold. The contactor is closed again if pack voltage goes above &quot;Deactivate at&quot; threshold. Both activation&lt;br&gt;and deactivation can be delayed using &quot;Act. delay&quot; and &quot;Deact. delay&quot; parameters, meaning that the&lt;br&gt;activation/deactivation condition has to persist for as long as the specified delay.</source>
        <translation>Apre il contattore della batteria tramite il pin PF12 (se assegnato) se la tensione del pacco scende sotto la soglia &quot;Attiva a&quot;.&lt;br&gt;Il contattore si richiude se la tensione del pacco risale sopra la soglia &quot;Disattiva a&quot;. Attivazione&lt;br&gt;e disattivazione possono essere ritardate con i parametri &quot;Ritardo att.&quot; e &quot;Ritardo disatt.&quot;, cioè la&lt;br&gt;condizione di attivazione/disattivazione deve persistere per tutto il ritardo impostato.</translation>
    </message>
    <message>
        <source>Low Cell Voltage:</source>
        <translation>Bassa tensione di cella:</translation>
    </message>
    <message>
        <source>Activate power reduction output pin PF16 (if assigned) in case minimum cell voltage goes below &quot;Activate at&quot;&lt;br&gt;treshold. The pin is deactivated if minimum cell voltage goes above &quot;Deactivate at&quot; threshold. Both activation&lt;br&gt;and deactivation can be delayed using &quot;Activation delay&quot; and &quot;Dectivation delay&quot; parameters, meaning that the&lt;br&gt;activation/deactivation condition has to persist for as long as the specified delay.</source>
        <translation>Attiva l&apos;uscita di riduzione di potenza PF16 (se assegnata) se la tensione minima di cella scende sotto la soglia &quot;Attiva a&quot;.&lt;br&gt;Il pin si disattiva se la tensione minima di cella risale sopra la soglia &quot;Disattiva a&quot;. Attivazione&lt;br&gt;e disattivazione possono essere ritardate con i parametri &quot;Ritardo att.&quot; e &quot;Ritardo disatt.&quot;, cioè la&lt;br&gt;condizione di attivazione/disattivazione deve persistere per tutto il ritardo impostato.</translation>
    </message>
    <message>
        <source>High Discharge Current:</source>
        <translation>Corrente di scarica elevata:</translation>
    </message>
    <message>
        <source>Activate power reduction output pin PF16 (if assigned) in case discharge current is above &quot;Activate at&quot;&lt;br&gt;treshold. Activation and deactivation can be delayed using &quot;Activation delay&quot; and &quot;Dectivation delay&quot; parameters.</source>
        <translation>Attiva l&apos;uscita di riduzione di potenza PF16 (se assegnata) se la corrente di scarica supera la soglia &quot;Attiva a&quot;.&lt;br&gt;Attivazione e disattivazione possono essere ritardate con i parametri &quot;Ritardo att.&quot; e &quot;Ritardo disatt.&quot;.</translation>
    </message>
    <message>
        <source>High Cell Temperature:</source>
        <translation>Temperatura di cella elevata:</translation>
    </message>
    <message>
        <source>Activate power reduction output pin PF16 (if assigned) in case max cell module temperature goes above &quot;Activate at&quot;&lt;br&gt;treshold. The pin is deactivated if maximum cell module temperature goes below &quot;Deactivate at&quot; threshold. Both activation&lt;br&gt;and deactivation can be delayed using &quot;Activation delay&quot; and &quot;Dectivation delay&quot; parameters, meaning that the&lt;br&gt;activation/deactivation condition has to persist for as long as the specified delay.</source>
        <translation>Attiva l&apos;uscita di riduzione di potenza PF16 (se assegnata) se la temperatura max dei moduli di cella supera la soglia &quot;Attiva a&quot;.&lt;br&gt;Il pin si disattiva se la temperatura massima dei moduli di cella scende sotto la soglia &quot;Disattiva a&quot;. Attivazione&lt;br&gt;e disattivazione possono essere ritardate con i parametri &quot;Ritardo att.&quot; e &quot;Ritardo disatt.&quot;, cioè la&lt;br&gt;condizione di attivazione/disattivazione deve persistere per tutto il ritardo impostato.</translation>
    </message>
    <message>
        <source>High Cell Module
Temperature:</source>
        <translation>Temperatura elevata
modulo di cella:</translation>
    </message>
    <message>
        <source>Activate power reduction output pin PF16 (if assigned) in case max cell temperature goes above &quot;Activate at&quot;&lt;br&gt;treshold. The pin is deactivated if maximum cell temperature goes below &quot;Deactivate at&quot; threshold. Both activation&lt;br&gt;and deactivation can be delayed using &quot;Activation delay&quot; and &quot;Dectivation delay&quot; parameters, meaning that the&lt;br&gt;activation/deactivation condition has to persist for as long as the specified delay.</source>
        <translation>Attiva l&apos;uscita di riduzione di potenza PF16 (se assegnata) se la temperatura max di cella supera la soglia &quot;Attiva a&quot;.&lt;br&gt;Il pin si disattiva se la temperatura massima di cella scende sotto la soglia &quot;Disattiva a&quot;. Attivazione&lt;br&gt;e disattivazione possono essere ritardate con i parametri &quot;Ritardo att.&quot; e &quot;Ritardo disatt.&quot;, cioè la&lt;br&gt;condizione di attivazione/disattivazione deve persistere per tutto il ritardo impostato.</translation>
    </message>
    <message>
        <source>If this function is enabled, SOC is adjusted according to cell voltage/SOC table if&lt;br&gt;the battery has been idle for a while in a certain temperature, i.e. the current has&lt;br&gt;been lower than &quot;Current Threhsold&quot; (expressed in percentage from 1C current),&lt;br&gt;minimum cell (or cell module) temperature has been more than &quot;Lower Temperature Threshold&quot;,&lt;br&gt;and maximum cell (or cell module) temperature has been less than &quot;Upper Temperature&lt;br&gt;Threshold&quot; for a period of time that is configurable separately for each region of the&lt;br&gt;cell voltage/SOC table. This period also defines how often the SOC will be adjusted in&lt;br&gt;that region of cell voltage/SOC table - if set to 0, SOC will not be adjusted in that&lt;br&gt;region at all. When the adjusment conditions are met, new SOC value is determined using&lt;br&gt;linear interpolation.&lt;br&gt;This feature is very useful to compensate for the SOC drift in aplications where the&lt;br&gt;battery is not the primary source of energy and does not go through a full charge/discharge&lt;br&gt;cycle while in operation, e.g. high power systems used for peak shaving, solar/wind energy&lt;br&gt;storage systems, etc.&lt;br&gt;&lt;b&gt;NOTE!&lt;/b&gt; Default values Cell Voltage/SOC table values are for typical 100Ah LiFePO4 chemistry&lt;br&gt;cells. If this feature is to be used with any other type of cells, the table values should&lt;br&gt;be looked up from the &quot;Discharge curve at 0.5C&quot; graph, which is usually provided in the&lt;br&gt;official manufacturers documentation.&lt;br&gt;&lt;b&gt;NOTE!&lt;/b&gt; SOC adjustment by cell voltage is not intended to be the primary alorithm for&lt;br&gt;determining SOC, but rather for complementing the Coulomb counting algorithm and diminishing its&lt;br&gt;limitations, therefore it is by far less accurate on its own, and it is generaly &lt;u&gt;not recommended&lt;/u&gt;&lt;br&gt;to set the adjustment periods lower than it would take to charge/discharge the battery from one SOC&lt;br&gt;point in the table to another (e.g. the adjustment period for the range between 0% and 20% should&lt;br&gt;not be less than 1440 seconds, because it takes 1440 seconds to charge/discharge the battery 20%&lt;br&gt;at a rate of 0.5C).</source>
        <translation>Se questa funzione è abilitata, lo SOC viene corretto secondo la tabella tensione di cella/SOC se&lt;br&gt;la batteria è rimasta a riposo per un certo tempo a una data temperatura, cioè la corrente è&lt;br&gt;rimasta sotto &quot;Soglia di corrente&quot; (in percentuale della corrente 1C),&lt;br&gt;la temperatura minima di cella (o modulo di cella) è rimasta sopra &quot;Soglia temperatura inferiore&quot;,&lt;br&gt;e la temperatura massima di cella (o modulo di cella) è rimasta sotto &quot;Soglia temperatura&lt;br&gt;superiore&quot; per un periodo configurabile separatamente per ciascuna zona della&lt;br&gt;tabella tensione di cella/SOC. Questo periodo definisce anche ogni quanto lo SOC viene corretto in&lt;br&gt;quella zona della tabella - se impostato a 0, lo SOC non viene corretto in quella&lt;br&gt;zona. Quando le condizioni di correzione sono soddisfatte, il nuovo valore di SOC è determinato per&lt;br&gt;interpolazione lineare.&lt;br&gt;Questa funzione è molto utile per compensare la deriva dello SOC nelle applicazioni in cui la&lt;br&gt;batteria non è la fonte primaria di energia e non compie un ciclo completo di carica/scarica&lt;br&gt;durante il funzionamento, ad es. sistemi ad alta potenza per il peak shaving, accumuli di energia&lt;br&gt;solare/eolica, ecc.&lt;br&gt;&lt;b&gt;ATTENZIONE!&lt;/b&gt; I valori predefiniti della tabella tensione di cella/SOC sono per tipiche celle LiFePO4 da 100Ah&lt;br&gt;. Se la funzione si usa con altri tipi di celle, i valori della tabella vanno&lt;br&gt;ricavati dal grafico &quot;Curva di scarica a 0.5C&quot;, di solito presente nella&lt;br&gt;documentazione ufficiale del produttore.&lt;br&gt;&lt;b&gt;ATTENZIONE!&lt;/b&gt; La correzione dello SOC tramite la tensione di cella non è pensata come algoritmo primario per&lt;br&gt;determinare lo SOC, ma come complemento al conteggio di Coulomb per attenuarne i&lt;br&gt;limiti; da sola è molto meno precisa, e in generale &lt;u&gt;non è consigliato&lt;/u&gt;&lt;br&gt;impostare periodi di correzione inferiori al tempo necessario per caricare/scaricare la batteria da un punto&lt;br&gt;SOC della tabella al successivo (ad es. il periodo per l&apos;intervallo tra 0% e 20% non dovrebbe&lt;br&gt;essere inferiore a 1440 secondi, perché occorrono 1440 secondi per caricare/scaricare la batteria del 20%&lt;br&gt;a 0.5C).</translation>
    </message>
    <message>
        <source>If this function is enabled, SOC is adjusted according to cell voltage/SOC table if&lt;br&gt;the battery has been idle for a while in a certain temperature, i.e. the current has&lt;br&gt;been lower than 0.5C, minimum cell (or cell module) temperature has been more than&lt;br&gt;10°C, and maximum cell (or cell module) temperature has been less than 30°C for a period&lt;br&gt;of time that is configurable separately for each region of the cell voltage/SOC table.&lt;br&gt;This period also defines how often the SOC will be adjusted in that region of cell&lt;br&gt;voltage/SOC table - if set to 0, SOC will not be adjusted in that region at all.&lt;br&gt;When the adjusment conditions are met, new SOC value is determined using linear&lt;br&gt;interpolation.&lt;br&gt;This feature is very useful to compensate for the SOC drift in aplications where the&lt;br&gt;battery is not the primary source of energy and does not go through a full charge/discharge&lt;br&gt;cycle while in operation, e.g. high power systems used for peak shaving, solar/wind energy&lt;br&gt;storage systems, etc.&lt;br&gt;&lt;b&gt;NOTE!&lt;/b&gt; Default values Cell Voltage/SOC table values are for typical 100Ah LiFePO4 chemistry&lt;br&gt;cells. If this feature is to be used with any other type of cells, the table values should&lt;br&gt;be looked up from the &quot;Discharge curve at 0.5C&quot; graph, which is usually provided in the&lt;br&gt;official manufacturers documentation.&lt;br&gt;&lt;b&gt;NOTE!&lt;/b&gt; SOC adjustment by cell voltage is not intended to be the primary alorithm for&lt;br&gt;determining SOC, but rather for complementing the Coulomb counting algorithm and diminishing its&lt;br&gt;limitations, therefore it is by far less accurate on its own, and it is generaly &lt;u&gt;not recommended&lt;/u&gt;&lt;br&gt;to set the adjustment periods lower than it would take to charge/discharge the battery from one SOC&lt;br&gt;point in the table to another (e.g. the adjustment period for the range between 0% and 20% should&lt;br&gt;not be less than 1440 seconds, because it takes 1440 seconds to charge/discharge the battery 20%&lt;br&gt;at a rate of 0.5C).</source>
        <translation>Se questa funzione è abilitata, lo SOC viene corretto secondo la tabella tensione di cella/SOC se&lt;br&gt;la batteria è rimasta a riposo per un certo tempo a una data temperatura, cioè la corrente è&lt;br&gt;rimasta sotto 0.5C, la temperatura minima di cella (o modulo di cella) è rimasta sopra&lt;br&gt;10°C e la temperatura massima di cella (o modulo di cella) sotto 30°C per un periodo&lt;br&gt;configurabile separatamente per ciascuna zona della tabella tensione di cella/SOC.&lt;br&gt;Questo periodo definisce anche ogni quanto lo SOC viene corretto in quella zona della&lt;br&gt;tabella - se impostato a 0, lo SOC non viene corretto in quella zona.&lt;br&gt;Quando le condizioni di correzione sono soddisfatte, il nuovo valore di SOC è determinato per&lt;br&gt;interpolazione lineare.&lt;br&gt;Questa funzione è molto utile per compensare la deriva dello SOC nelle applicazioni in cui la&lt;br&gt;batteria non è la fonte primaria di energia e non compie un ciclo completo di carica/scarica&lt;br&gt;durante il funzionamento, ad es. sistemi ad alta potenza per il peak shaving, accumuli di energia&lt;br&gt;solare/eolica, ecc.&lt;br&gt;&lt;b&gt;ATTENZIONE!&lt;/b&gt; I valori predefiniti della tabella tensione di cella/SOC sono per tipiche celle LiFePO4 da 100Ah&lt;br&gt;. Se la funzione si usa con altri tipi di celle, i valori della tabella vanno&lt;br&gt;ricavati dal grafico &quot;Curva di scarica a 0.5C&quot;, di solito presente nella&lt;br&gt;documentazione ufficiale del produttore.&lt;br&gt;&lt;b&gt;ATTENZIONE!&lt;/b&gt; La correzione dello SOC tramite la tensione di cella non è pensata come algoritmo primario per&lt;br&gt;determinare lo SOC, ma come complemento al conteggio di Coulomb per attenuarne i&lt;br&gt;limiti; da sola è molto meno precisa, e in generale &lt;u&gt;non è consigliato&lt;/u&gt;&lt;br&gt;impostare periodi di correzione inferiori al tempo necessario per caricare/scaricare la batteria da un punto&lt;br&gt;SOC della tabella al successivo (ad es. il periodo per l&apos;intervallo tra 0% e 20% non dovrebbe&lt;br&gt;essere inferiore a 1440 secondi, perché occorrono 1440 secondi per caricare/scaricare la batteria del 20%&lt;br&gt;a 0.5C).</translation>
    </message>
    <message>
        <source>Cell Voltage at</source>
        <translation>Tensione di cella a</translation>
    </message>
    <message>
        <source>SOC:  </source>
        <translation>SOC:  </translation>
    </message>
    <message>
        <source>Adjustment Period:</source>
        <translation>Periodo di correzione:</translation>
    </message>
    <message>
        <source>Reduce SOC at Under-Voltage</source>
        <translation>Riduci SOC in sottotensione</translation>
    </message>
    <message>
        <source>If this function is enabled, SOC is set to a value that can be configured below&lt;br&gt;if &quot;Under-Voltage&quot; power reduction occurs. Also, if &quot;Under-Voltage&quot; protection&lt;br&gt;occurs, SOC is set to 0%</source>
        <translation>Se questa funzione è abilitata, lo SOC viene impostato a un valore configurabile qui sotto&lt;br&gt;quando interviene la riduzione di potenza &quot;Sottotensione&quot;. Se interviene la protezione &quot;Sottotensione&quot;&lt;br&gt;lo SOC viene impostato a 0%</translation>
    </message>
    <message>
        <source>SOC at Low Volt. Warn.:</source>
        <translation>SOC ad avviso bassa tensione:</translation>
    </message>
    <message>
        <source>SOC will be set equal to this value when minimum cell voltage reaches &quot;Low Voltage Warning&quot; threshold </source>
        <translation>Lo SOC viene impostato a questo valore quando la tensione minima di cella raggiunge la soglia &quot;Avviso bassa tensione&quot; </translation>
    </message>
    <message>
        <source>Adjust SOC by Cell Voltage:</source>
        <translation>Correggi SOC con tensione di cella:</translation>
    </message>
    <message>
        <source>Lower Temperature Threshold:</source>
        <translation>Soglia temperatura inferiore:</translation>
    </message>
    <message>
        <source>Upper Temperature Threshold:</source>
        <translation>Soglia temperatura superiore:</translation>
    </message>
    <message>
        <source>Current Threhsold:</source>
        <translation>Soglia di corrente:</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Use Analog Inputs:</source>
        <translation>Usa ingressi analogici:</translation>
    </message>
    <message>
        <source>Sensor Type:</source>
        <translation>Tipo di sensore:</translation>
    </message>
    <message>
        <source>There are 2 types of current sensors:&lt;br&gt;&lt;br&gt;&lt;div align=&quot;center&quot; style=&quot;font-size: 12pt;&quot;&gt;Vosk BMS Gen1 Dual Range Current Sensor&lt;br&gt;&lt;img src=&quot;:/images/cs_gen1.png&quot;&gt;&lt;/div&gt;&lt;br&gt;&lt;div align=&quot;center&quot; style=&quot;font-size: 12pt;&quot;&gt;Vosk BMS Gen2 Dual Range Current Sensor&lt;br&gt;&lt;img src=&quot;:/images/cs_gen2.png&quot;&gt;&lt;/div&gt;</source>
        <translation>Esistono 2 tipi di sensori di corrente:&lt;br&gt;&lt;br&gt;&lt;div align=&quot;center&quot; style=&quot;font-size: 12pt;&quot;&gt;Vosk BMS Gen1 Dual Range Current Sensor&lt;br&gt;&lt;img src=&quot;:/images/cs_gen1.png&quot;&gt;&lt;/div&gt;&lt;br&gt;&lt;div align=&quot;center&quot; style=&quot;font-size: 12pt;&quot;&gt;Vosk BMS Gen2 Dual Range Current Sensor&lt;br&gt;&lt;img src=&quot;:/images/cs_gen2.png&quot;&gt;&lt;/div&gt;</translation>
    </message>
    <message>
        <source>L Calibration Value:</source>
        <translation>Valore di calibrazione L:</translation>
    </message>
    <message>
        <source>L calibrations value of current sensor.&lt;br&gt;This value is written on back of current sensor.</source>
        <translation>Valore di calibrazione L del sensore di corrente.&lt;br&gt;Questo valore è riportato sul retro del sensore di corrente.</translation>
    </message>
    <message>
        <source>H  Calibration Value:</source>
        <translation>Valore di calibrazione H:</translation>
    </message>
    <message>
        <source>H calibrations value of current sensor.&lt;br&gt;This value is written on back of current sensor.</source>
        <translation>Valore di calibrazione H del sensore di corrente.&lt;br&gt;Questo valore è riportato sul retro del sensore di corrente.</translation>
    </message>
    <message>
        <source>Deadzone:</source>
        <translation>Zona morta:</translation>
    </message>
    <message>
        <source>Dead zone of the sensor reading to improve 0 value stability.&lt;br&gt;Use small values in range up to ~10.</source>
        <translation>Zona morta della lettura del sensore per migliorare la stabilità dello zero.&lt;br&gt;Usare valori piccoli, fino a circa 10.</translation>
    </message>
    <message>
        <source>Reverse Direction:</source>
        <translation>Inverti direzione:</translation>
    </message>
    <message>
        <source>Reverses the direction of current sensor.&lt;br&gt;Use this setting to ensure that positive current value is when charging&lt;br&gt;and negative current value is when discharging.</source>
        <translation>Inverte la direzione del sensore di corrente.&lt;br&gt;Usare questa impostazione affinché la corrente sia positiva in carica&lt;br&gt;e negativa in scarica.</translation>
    </message>
    <message>
        <source>Min SoC Output:</source>
        <translation>Uscita SOC min:</translation>
    </message>
    <message>
        <source>Output PWM signal range corresponding to 0% SOC value.</source>
        <translation>Valore del segnale PWM in uscita corrispondente a SOC 0%.</translation>
    </message>
    <message>
        <source>Max SoC Output:</source>
        <translation>Uscita SOC max:</translation>
    </message>
    <message>
        <source>Output PWM signal range corresponding to 100% SOC value.</source>
        <translation>Valore del segnale PWM in uscita corrispondente a SOC 100%.</translation>
    </message>
    <message>
        <source>Energy In/Out Per Year:</source>
        <translation>Energia in/out all&apos;anno:</translation>
    </message>
    <message>
        <source>kWh/&lt;br&gt;year</source>
        <translation>kWh/&lt;br&gt;anno</translation>
    </message>
    <message>
        <source>At Low Temperature:</source>
        <translation>A bassa temperatura:</translation>
    </message>
    <message>
        <source>At High Temperature:</source>
        <translation>Ad alta temperatura:</translation>
    </message>
    <message>
        <source>At Max Temperature:</source>
        <translation>A temperatura max:</translation>
    </message>
    <message>
        <source>Due to Energy Usage:</source>
        <translation>Per uso dell&apos;energia:</translation>
    </message>
    <message>
        <source>Due to Ageing:</source>
        <translation>Per invecchiamento:</translation>
    </message>
    <message>
        <source>Low Temperature:</source>
        <translation>Temperatura bassa:</translation>
    </message>
    <message>
        <source>Max Temperature:</source>
        <translation>Temperatura max:</translation>
    </message>
    <message>
        <source>Enter login password</source>
        <translation>Inserire la password di accesso</translation>
    </message>
    <message>
        <source>Level 1 password:</source>
        <translation>Password livello 1:</translation>
    </message>
    <message>
        <source>Level 2 password:</source>
        <translation>Password livello 2:</translation>
    </message>
    <message>
        <source>The password holds a comma or a control character, which cannot be sent. Nothing was sent.</source>
        <translation>La password contiene una virgola o un carattere di controllo, che non può essere inviato. Non è stato inviato nulla.</translation>
    </message>
    <message>
        <source>Set new password</source>
        <translation>Imposta nuova password</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Password must be between 4 to 8 charcters.
Empty string disables password.</source>
        <translation>La password deve avere da 4 a 8 caratteri.
Una password vuota disattiva la protezione.</translation>
    </message>
    <message>
        <source>Password may hold only letters, digits, blanks and printable ASCII signs other than the comma.</source>
        <translation>La password può contenere solo lettere, cifre, spazi e caratteri ASCII stampabili diversi dalla virgola.</translation>
    </message>
    <message>
        <source>Re-enter the password</source>
        <translation>Reinserire la password</translation>
    </message>
    <message>
        <source>Re-enter password:</source>
        <translation>Ripeti password:</translation>
    </message>
    <message>
        <source>Passwords don&apos;t match. Enter again</source>
        <translation>Le password non coincidono. Reinserire</translation>
    </message>
    <message>
        <source>Login...</source>
        <translation>Accedi...</translation>
    </message>
    <message>
        <source>Logout...</source>
        <translation>Esci...</translation>
    </message>
    <message>
        <source>Logout of access level 2</source>
        <translation>Esci dal livello di accesso 2</translation>
    </message>
    <message>
        <source>Loging to access level 2</source>
        <translation>Accedi al livello di accesso 2</translation>
    </message>
    <message>
        <source>Log into configuration access mode. NOTE: 10 failed attempts&lt;br&gt;lock out the login access for 10 minutes</source>
        <translation>Accesso alla modalità di configurazione. NOTA: 10 tentativi falliti&lt;br&gt;bloccano l&apos;accesso per 10 minuti</translation>
    </message>
    <message>
        <source>Logout of access level 1</source>
        <translation>Esci dal livello di accesso 1</translation>
    </message>
    <message>
        <source>Login with password to enable configuration parameters change.&lt;br&gt;NOTE: 10 failed attempts lock out the login access for 10 minutes</source>
        <translation>Accedere con password per poter modificare i parametri di configurazione.&lt;br&gt;NOTA: 10 tentativi falliti bloccano l&apos;accesso per 10 minuti</translation>
    </message>
    <message>
        <source>Login to access level 1</source>
        <translation>Accedi al livello 1</translation>
    </message>
    <message>
        <source>Login with password to see configuration parameter values and&lt;br&gt;allow firmware updating. NOTE: 10 failed attempts lock out the&lt;br&gt;login access for 10 minutes</source>
        <translation>Accedere con password per vedere i parametri di configurazione e&lt;br&gt;consentire l&apos;aggiornamento del firmware. NOTA: 10 tentativi falliti bloccano&lt;br&gt;l&apos;accesso per 10 minuti</translation>
    </message>
    <message>
        <source>WARNING!</source>
        <translation>ATTENZIONE!</translation>
    </message>
    <message>
        <source>Charging is in progress, and the action 
you are trying to execute may cause 
undefined behavior. Please disconnect the 
charger before configuring any parameters.</source>
        <translation>È in corso la carica e l&apos;azione 
che si sta eseguendo può causare 
un comportamento indefinito. Scollegare il 
caricabatterie prima di configurare i parametri.</translation>
    </message>
    <message>
        <source>Master/Slave</source>
        <translation>Master/Slave</translation>
    </message>
    <message>
        <source>Enter the calibration temperature to set</source>
        <translation>Inserire la temperatura di calibrazione</translation>
    </message>
    <message>
        <source>Enter the SoC to set</source>
        <translation>Inserire lo SOC da impostare</translation>
    </message>
    <message>
        <source>State of Charge:</source>
        <translation>Stato di carica:</translation>
    </message>
    <message>
        <source>Do you really want to reset the BMS?</source>
        <translation>Ripristinare davvero il BMS?</translation>
    </message>
    <message>
        <source>Do you really want to restore factory defaults?</source>
        <translation>Ripristinare davvero le impostazioni di fabbrica?</translation>
    </message>
    <message>
        <source>CAN Devices</source>
        <translation>Dispositivi CAN</translation>
    </message>
    <message>
        <source>Toshiba SCiB</source>
        <translation>Toshiba SCiB</translation>
    </message>
    <message>
        <source>Eltek Flatpack2 Recitifier</source>
        <translation>Raddrizzatore Eltek Flatpack2</translation>
    </message>
    <message>
        <source>Zivan Q9 charger</source>
        <translation>Caricabatterie Zivan Q9</translation>
    </message>
    <message>
        <source>Zivan RE charger</source>
        <translation>Caricabatterie Zivan RE</translation>
    </message>
    <message>
        <source>G-POWER EV33 Charger</source>
        <translation>Caricabatterie G-POWER EV33</translation>
    </message>
    <message>
        <source>EDN Charger</source>
        <translation>Caricabatterie EDN</translation>
    </message>
    <message>
        <source>Management</source>
        <translation>Gestione</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Carica</translation>
    </message>
    <message>
        <source>Battery Pack</source>
        <translation>Pacco batteria</translation>
    </message>
    <message>
        <source>SOC</source>
        <translation>SOC</translation>
    </message>
    <message>
        <source>Pin Mapping</source>
        <translation>Mappatura pin</translation>
    </message>
    <message>
        <source>%p% Completed</source>
        <translation>%p% completato</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Nascondi</translation>
    </message>
    <message>
        <source>Loading parameters from BMS...</source>
        <translation>Caricamento parametri dal BMS...</translation>
    </message>
    <message>
        <source>Warning: Allowed Disbalance values smaller than 0.05V might cause long balancing cycle times</source>
        <translation>Attenzione: valori di squilibrio ammesso inferiori a 0.05V possono causare cicli di bilanciamento lunghi</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Sicurezza</translation>
    </message>
    <message>
        <source>Login with password to enable configuration parameters change.</source>
        <translation>Accedere con password per poter modificare i parametri di configurazione.</translation>
    </message>
    <message>
        <source>Set password...</source>
        <translation>Imposta password...</translation>
    </message>
    <message>
        <source>Sets the configuration protection password. Must be logged in first.&lt;br&gt;Password must be from 4 to 8 characters long.&lt;br&gt;Enter empty password to disable it.</source>
        <translation>Imposta la password di protezione della configurazione. Occorre prima aver effettuato l&apos;accesso.&lt;br&gt;La password deve avere da 4 a 8 caratteri.&lt;br&gt;Una password vuota disattiva la protezione.</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configurazione</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>Salva...</translation>
    </message>
    <message>
        <source>Saves the active configuration to local file.</source>
        <translation>Salva la configurazione attiva in un file locale.</translation>
    </message>
    <message>
        <source>Load...</source>
        <translation>Carica...</translation>
    </message>
    <message>
        <source>Loads the active configuration to local file.</source>
        <translation>Carica la configurazione attiva da un file locale.</translation>
    </message>
    <message>
        <source>Defaults...</source>
        <translation>Predefiniti...</translation>
    </message>
    <message>
        <source>Restores factory default configuration of BMS.</source>
        <translation>Ripristina la configurazione di fabbrica del BMS.</translation>
    </message>
    <message>
        <source>Reset BMS</source>
        <translation>Riavvia BMS</translation>
    </message>
    <message>
        <source>Resets the BMS Control Unit.</source>
        <translation>Riavvia l&apos;unità di controllo BMS.</translation>
    </message>
    <message>
        <source>Pin Name</source>
        <translation>Nome pin</translation>
    </message>
    <message>
        <source>Assigned Pin Function</source>
        <translation>Funzione pin assegnata</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Inverti</translation>
    </message>
    <message>
        <source>Another CAN operation is running. Try again when it has finished.</source>
        <translation>È in corso un&apos;altra operazione CAN. Riprovare al suo termine.</translation>
    </message>
    <message>
        <source>The control unit did not enter configuration mode.</source>
        <translation>L&apos;unità di controllo non è entrata in modalità configurazione.</translation>
    </message>
    <message>
        <source>The string table holds %1 modules with %2 cells; at most %3 modules with %4 cells can be configured.</source>
        <translation>La tabella delle stringhe contiene %1 moduli con %2 celle; si possono configurare al massimo %3 moduli con %4 celle.</translation>
    </message>
    <message>
        <source>Total cell count is greated that 512</source>
        <translation>Il numero totale di celle è superiore a 512</translation>
    </message>
    <message>
        <source>Configuration changed: commit new configuration</source>
        <translation>Configurazione modificata: confermare la nuova configurazione</translation>
    </message>
    <message>
        <source>Commit CAN Device Discovery first</source>
        <translation>Confermare prima il rilevamento dei dispositivi CAN</translation>
    </message>
    <message>
        <source>Reconfigure the devices on internal CAN bus.</source>
        <translation>Riconfigura i dispositivi sul bus CAN interno.</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Riga %1: %2</translation>
    </message>
    <message>
        <source>... and %1 more.</source>
        <translation>... e altri %1.</translation>
    </message>
    <message>
        <source>Open Configuration File</source>
        <translation>Apri file di configurazione</translation>
    </message>
    <message>
        <source>BMS Configuratation File (*.bcf)</source>
        <translation>File di configurazione BMS (*.bcf)</translation>
    </message>
    <message>
        <source>Bad configuration file format!</source>
        <translation>Formato del file di configurazione errato!</translation>
    </message>
    <message>
        <source>Nothing was sent to the unit.</source>
        <translation>Non è stato inviato nulla all&apos;unità.</translation>
    </message>
    <message>
        <source>This file logs in to the unit.</source>
        <translation>Questo file effettua l&apos;accesso all&apos;unità.</translation>
    </message>
    <message>
        <source>Send its login password?</source>
        <translation>Inviare la password di accesso del file?</translation>
    </message>
    <message>
        <source>This file removes the unit password.</source>
        <translation>Questo file rimuove la password dell&apos;unità.</translation>
    </message>
    <message>
        <source>This file sets the unit password.</source>
        <translation>Questo file imposta la password dell&apos;unità.</translation>
    </message>
    <message>
        <source>Send its password line?</source>
        <translation>Inviare la riga della password del file?</translation>
    </message>
    <message>
        <source>The password of this file will not be sent.</source>
        <translation>La password di questo file non verrà inviata.</translation>
    </message>
    <message>
        <source>Load the rest of the file without it?</source>
        <translation>Caricare il resto del file senza la password?</translation>
    </message>
    <message>
        <source>The unit confirmed these parameters with other values than the file holds:</source>
        <translation>L&apos;unità ha confermato questi parametri con valori diversi da quelli del file:</translation>
    </message>
    <message>
        <source>The password in this file is for login level %1; you are logged in at level %2.</source>
        <translation>La password di questo file è per il livello di accesso %1; l&apos;accesso attuale è al livello %2.</translation>
    </message>
    <message>
        <source>Protected password</source>
        <translation>Password protetta</translation>
    </message>
    <message>
        <source>Passphrase of the password in this file:</source>
        <translation>Passphrase della password di questo file:</translation>
    </message>
    <message>
        <source>The passphrase is wrong, or the password line was changed.</source>
        <translation>La passphrase è errata, oppure la riga della password è stata modificata.</translation>
    </message>
    <message>
        <source>The password line of this file cannot be used.</source>
        <translation>La riga della password di questo file non è utilizzabile.</translation>
    </message>
    <message>
        <source>Loading parameters to BMS...</source>
        <translation>Caricamento parametri nel BMS...</translation>
    </message>
    <message>
        <source>Loading stopped at line %1: the unit did not confirm parameter 0x%2. The lines before it are in the unit; it was not restarted.</source>
        <translation>Caricamento interrotto alla riga %1: l&apos;unità non ha confermato il parametro 0x%2. Le righe precedenti sono nell&apos;unità; non è stata riavviata.</translation>
    </message>
    <message>
        <source>Parameter 0x%1: file %2, unit %3</source>
        <translation>Parametro 0x%1: file %2, unità %3</translation>
    </message>
    <message>
        <source>The parameters have not been read from the unit completely.</source>
        <translation>I parametri non sono stati letti completamente dall&apos;unità.</translation>
    </message>
    <message>
        <source>Save Configuration File</source>
        <translation>Salva file di configurazione</translation>
    </message>
    <message>
        <source>BMS Configuration File (*.bcf)</source>
        <translation>File di configurazione BMS (*.bcf)</translation>
    </message>
    <message>
        <source>Do you want to include the current sensor calibration parameters into configuration file?</source>
        <translation>Includere nel file di configurazione i parametri di calibrazione del sensore di corrente?</translation>
    </message>
    <message>
        <source>Do you want to include the State of Charge value into configuration file?</source>
        <translation>Includere nel file di configurazione il valore dello stato di carica?</translation>
    </message>
    <message>
        <source>Enter the SoC to save</source>
        <translation>Inserire il SoC da salvare</translation>
    </message>
    <message>
        <source>State of Charge [%]:</source>
        <translation>Stato di carica [%]:</translation>
    </message>
    <message>
        <source>Do you want to include the password into configuration file?</source>
        <translation>Includere la password nel file di configurazione?</translation>
    </message>
    <message>
        <source>Could not write the file!</source>
        <translation>Impossibile scrivere il file!</translation>
    </message>
    <message>
        <source>Enter the password to save</source>
        <translation>Inserire la password da salvare</translation>
    </message>
    <message>
        <source>Password must be 4 to 8 printable ASCII characters without a comma.</source>
        <translation>La password deve avere da 4 a 8 caratteri ASCII stampabili, senza virgole.</translation>
    </message>
    <message>
        <source>Protect the password</source>
        <translation>Proteggi la password</translation>
    </message>
    <message>
        <source>Passphrase that protects the password in the file (at least %1 characters):</source>
        <translation>Passphrase che protegge la password nel file (almeno %1 caratteri):</translation>
    </message>
    <message>
        <source>The passphrase must have at least %1 characters.</source>
        <translation>La passphrase deve avere almeno %1 caratteri.</translation>
    </message>
    <message>
        <source>Re-enter the passphrase:</source>
        <translation>Ripeti la passphrase:</translation>
    </message>
    <message>
        <source>Passphrases don&apos;t match. Enter again</source>
        <translation>Le passphrase non coincidono. Reinserire</translation>
    </message>
    <message>
        <source>The password could not be protected; the file is saved without it.</source>
        <translation>Impossibile proteggere la password; il file viene salvato senza password.</translation>
    </message>
    <message>
        <source>The unit&apos;s serial number is not known.</source>
        <translation>Il numero di serie dell&apos;unità non è noto.</translation>
    </message>
    <message>
        <source>The settings hold the configuration of unit %1, kept over its firmware update and not yet loaded back. Replace it by this unit&apos;s configuration?</source>
        <translation>Le impostazioni contengono la configurazione dell&apos;unità %1, conservata durante il suo aggiornamento firmware e non ancora ricaricata. Sostituirla con la configurazione di questa unità?</translation>
    </message>
    <message>
        <source>The configuration could not be stored in the settings.</source>
        <translation>Impossibile memorizzare la configurazione nelle impostazioni.</translation>
    </message>
    <message>
        <source>Parameter 0x%1: the stored value &quot;%2&quot; is unreadable and was not sent</source>
        <translation>Parametro 0x%1: il valore memorizzato &quot;%2&quot; è illeggibile e non è stato inviato</translation>
    </message>
    <message>
        <source>Parameter 0x%1: stored %2, the unit did not answer</source>
        <translation>Parametro 0x%1: memorizzato %2, l&apos;unità non ha risposto</translation>
    </message>
    <message>
        <source>Parameter 0x%1: stored %2, the unit reported %3</source>
        <translation>Parametro 0x%1: memorizzato %2, l&apos;unità ha riportato %3</translation>
    </message>
    <message>
        <source>The configuration could not be loaded back into the unit.</source>
        <translation>Impossibile ricaricare la configurazione nell&apos;unità.</translation>
    </message>
    <message>
        <source>The stored configuration is kept and loaded again at the next connection (attempt %1 of %2).</source>
        <translation>La configurazione memorizzata viene conservata e ricaricata alla prossima connessione (tentativo %1 di %2).</translation>
    </message>
    <message>
        <source>This was attempt %1; the unit will not be reset for it again. Save the stored configuration as a configuration file, to load it by hand?</source>
        <translation>Questo era il tentativo %1; l&apos;unità non verrà più resettata per questo. Salvare la configurazione memorizzata come file di configurazione, per caricarla a mano?</translation>
    </message>
    <message>
        <source>The configuration was loaded back into the unit. It confirmed these parameters with other values than were stored:</source>
        <translation>La configurazione è stata ricaricata nell&apos;unità. Ha confermato questi parametri con valori diversi da quelli memorizzati:</translation>
    </message>
    <message>
        <source>Press &quot;Discover devices&quot; first</source>
        <translation>Premere prima &quot;Rileva dispositivi&quot;</translation>
    </message>
    <message>
        <source>Heater And Fan Control</source>
        <translation>Controllo riscaldatore e ventola</translation>
    </message>
    <message>
        <source>Climate Control</source>
        <translation>Controllo climatico</translation>
    </message>
    <message>
        <source>Brenq Climate Control</source>
        <translation>Controllo climatico Brenq</translation>
    </message>
    <message>
        <source>Battery Contactor Control</source>
        <translation>Controllo contattore batteria</translation>
    </message>
    <message>
        <source>DC/DC Converter Control</source>
        <translation>Controllo convertitore DC/DC</translation>
    </message>
    <message>
        <source>Protection</source>
        <translation>Protezioni</translation>
    </message>
    <message>
        <source>Reduction</source>
        <translation>Riduzione di potenza</translation>
    </message>
    <message>
        <source>Individual Cell</source>
        <translation>Singola cella</translation>
    </message>
    <message>
        <source>Calibrate Cells Temperature ...</source>
        <translation>Calibra temperatura celle ...</translation>
    </message>
    <message>
        <source>Sends the calibration command to cell modules to set the temperature value&lt;br&gt;</source>
        <translation>Invia ai moduli di cella il comando di calibrazione per impostare il valore di temperatura&lt;br&gt;</translation>
    </message>
    <message>
        <source>Calibrate External Temperature ...</source>
        <translation>Calibra temperatura esterna ...</translation>
    </message>
    <message>
        <source>Recalibrates temperature curve of external thermistor</source>
        <translation>Ricalibra la curva di temperatura del termistore esterno</translation>
    </message>
    <message>
        <source>Unconfigured List</source>
        <translation>Dispositivi non configurati</translation>
    </message>
    <message>
        <source>Runtime Error</source>
        <translation>Errore di runtime</translation>
    </message>
    <message>
        <source>Error: Could not load charge curve image</source>
        <translation>Errore: impossibile caricare l&apos;immagine della curva di carica</translation>
    </message>
    <message>
        <source>Cell Charging Parameters</source>
        <translation>Parametri di carica delle celle</translation>
    </message>
    <message>
        <source>Charger Parameters</source>
        <translation>Parametri del caricabatterie</translation>
    </message>
    <message>
        <source>Margen Inverter Specific Parameters</source>
        <translation>Parametri specifici inverter Margen</translation>
    </message>
    <message>
        <source>Charging Stage Duration Parameters</source>
        <translation>Parametri di durata delle fasi di carica</translation>
    </message>
    <message>
        <source>Data Transmission to Display Period</source>
        <translation>Periodo di trasmissione dati al display</translation>
    </message>
    <message>
        <source>Cell Communication Parameters</source>
        <translation>Parametri di comunicazione celle</translation>
    </message>
    <message>
        <source>BMS CAN Bus Parameters</source>
        <translation>Parametri bus CAN del BMS</translation>
    </message>
    <message>
        <source>Distance Parameters</source>
        <translation>Parametri di distanza</translation>
    </message>
    <message>
        <source>CAN Group Module Parameters</source>
        <translation>Parametri moduli gruppo CAN</translation>
    </message>
    <message>
        <source>Master/Slave Parameters</source>
        <translation>Parametri Master/Slave</translation>
    </message>
    <message>
        <source>CAN Splitter Parameters</source>
        <translation>Parametri splitter CAN</translation>
    </message>
    <message>
        <source>Set Date and Time of BMS...</source>
        <translation>Imposta data e ora del BMS...</translation>
    </message>
    <message>
        <source>Sets the date and time of BMS internal clock.</source>
        <translation>Imposta data e ora dell&apos;orologio interno del BMS.</translation>
    </message>
    <message>
        <source>State of Charge (SoC) parameters</source>
        <translation>Parametri dello stato di carica (SoC)</translation>
    </message>
    <message>
        <source>Cell Voltage/SOC Table</source>
        <translation>Tabella tensione di cella/SOC</translation>
    </message>
    <message>
        <source>Current Sensor</source>
        <translation>Sensore di corrente</translation>
    </message>
    <message>
        <source>SOC OUT Signal Parameters</source>
        <translation>Parametri del segnale SOC OUT</translation>
    </message>
    <message>
        <source>State of Health (SoH) parameters</source>
        <translation>Parametri dello stato di salute (SoH)</translation>
    </message>
    <message>
        <source>Degradation Coeficients</source>
        <translation>Coefficienti di degrado</translation>
    </message>
    <message>
        <source>Temperature Thresholds</source>
        <translation>Soglie di temperatura</translation>
    </message>
    <message>
        <source>Set State of Charge...</source>
        <translation>Imposta stato di carica...</translation>
    </message>
    <message>
        <source>Sets the initial State of Charge of the pack.</source>
        <translation>Imposta lo stato di carica iniziale del pacco.</translation>
    </message>
    <message>
        <source>Reset Current to 0</source>
        <translation>Azzera corrente</translation>
    </message>
    <message>
        <source>Resets current sensor to zero which compensates for surrounding magnetic fields</source>
        <translation>Azzera il sensore di corrente compensando i campi magnetici circostanti</translation>
    </message>
    <message>
        <source>Unconfigured Device List</source>
        <translation>Elenco dispositivi non configurati</translation>
    </message>
    <message>
        <source>the protected password line has an unknown form</source>
        <translation>la riga della password protetta ha un formato sconosciuto</translation>
    </message>
    <message>
        <source>the protected password line names no login level 1 or 2</source>
        <translation>la riga della password protetta non indica il livello di accesso 1 o 2</translation>
    </message>
    <message>
        <source>the protected password line asks for an unsupported key derivation</source>
        <translation>la riga della password protetta richiede una derivazione della chiave non supportata</translation>
    </message>
    <message>
        <source>the protected password line is damaged</source>
        <translation>la riga della password protetta è danneggiata</translation>
    </message>
    <message>
        <source>the parameter identifier is not four hexadecimal digits</source>
        <translation>l&apos;identificatore del parametro non è di quattro cifre esadecimali</translation>
    </message>
    <message>
        <source>the parameter value is not a hexadecimal number of up to eight digits</source>
        <translation>il valore del parametro non è un numero esadecimale di al massimo otto cifre</translation>
    </message>
    <message>
        <source>parameter %1 takes exactly %2 hexadecimal digits</source>
        <translation>il parametro %1 richiede esattamente %2 cifre esadecimali</translation>
    </message>
    <message>
        <source>the file is larger than 1 MiB</source>
        <translation>il file è più grande di 1 MiB</translation>
    </message>
    <message>
        <source>the file has fewer than two lines</source>
        <translation>il file ha meno di due righe</translation>
    </message>
    <message>
        <source>the file does not begin with &quot;BMSCFG&quot;</source>
        <translation>il file non inizia con &quot;BMSCFG&quot;</translation>
    </message>
    <message>
        <source>the file was not saved from a %1 unit</source>
        <translation>il file non è stato salvato da un&apos;unità %1</translation>
    </message>
    <message>
        <source>known</source>
        <translation>nota</translation>
    </message>
    <message>
        <source>the line is longer than %1 characters</source>
        <translation>la riga supera %1 caratteri</translation>
    </message>
    <message>
        <source>a second protected password line</source>
        <translation>una seconda riga di password protetta</translation>
    </message>
    <message>
        <source>the line holds characters outside printable ASCII</source>
        <translation>la riga contiene caratteri al di fuori dell&apos;ASCII stampabile</translation>
    </message>
    <message>
        <source>the state of charge is not two hexadecimal digits up to 64 (100 %)</source>
        <translation>lo stato di carica non è di due cifre esadecimali fino a 64 (100 %)</translation>
    </message>
    <message>
        <source>the login line holds no password that can be sent</source>
        <translation>la riga di accesso non contiene una password inviabile</translation>
    </message>
    <message>
        <source>the password is not 4 to 8 printable ASCII characters without a comma</source>
        <translation>la password non è di 4-8 caratteri ASCII stampabili senza virgole</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no configuration line: a file may only set parameters, the state of charge and the password</source>
        <translation>&quot;%1&quot; non è una riga di configurazione: un file può impostare solo parametri, stato di carica e password</translation>
    </message>
    <message>
        <source>Discover devices</source>
        <translation>Rileva dispositivi</translation>
    </message>
    <message>
        <source>Discover devices on CAN bus.</source>
        <translation>Rileva i dispositivi sul bus CAN.</translation>
    </message>
    <message>
        <source>Number of parallel strings:</source>
        <translation>Numero di stringhe in parallelo:</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Controlli</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Calibra</translation>
    </message>
    <message>
        <source>Sends new calibration values to specified module</source>
        <translation>Invia i nuovi valori di calibrazione al modulo indicato</translation>
    </message>
    <message>
        <source>Reset calibration</source>
        <translation>Ripristina calibrazione</translation>
    </message>
    <message>
        <source>Restores calibration values to default ones</source>
        <translation>Ripristina i valori di calibrazione predefiniti</translation>
    </message>
    <message>
        <source>Enter curve data</source>
        <translation>Inserisci dati curva</translation>
    </message>
    <message>
        <source>This function lets you to import your own negative temperature coefficient (NTC) type thermistor values.&lt;br&gt;Insert resistance values under &apos;Resistance&apos; column corresponding to temperature and hit &apos;Confirm&apos; button.&lt;br&gt;After importing new curve values, you can calibrate its curve by dragging coefficient sliders or simply &lt;br&gt;putting values inside boxes near them.</source>
        <translation>Questa funzione permette di importare i valori del proprio termistore di tipo NTC (coefficiente di temperatura negativo).&lt;br&gt;Inserire i valori di resistenza nella colonna &apos;Resistenza&apos; in corrispondenza della temperatura e premere &apos;Conferma&apos;.&lt;br&gt;Dopo l&apos;importazione della nuova curva è possibile calibrarla trascinando i cursori dei coefficienti o semplicemente &lt;br&gt;inserendo i valori nelle caselle accanto.</translation>
    </message>
    <message>
        <source>Module ID:</source>
        <translation>ID modulo:</translation>
    </message>
    <message>
        <source>Specify ID value of desired module. &lt;br&gt;Calibration will be performed only on this module.</source>
        <translation>Indicare l&apos;ID del modulo desiderato. &lt;br&gt;La calibrazione verrà eseguita solo su questo modulo.</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Seleziona tutti</translation>
    </message>
    <message>
        <source>Determines whether calibration should be performed on all modules or not.</source>
        <translation>Determina se la calibrazione deve essere eseguita su tutti i moduli.</translation>
    </message>
    <message>
        <source>Coefficients</source>
        <translation>Coefficienti</translation>
    </message>
    <message>
        <source>Temperature, °C</source>
        <translation>Temperatura, °C</translation>
    </message>
    <message>
        <source>Resistance, Ω</source>
        <translation>Resistenza, Ω</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>10-bit ADC</source>
        <translation>ADC a 10 bit</translation>
    </message>
    <message>
        <source>Original thermistor curve</source>
        <translation>Curva originale del termistore</translation>
    </message>
    <message>
        <source>New thermistor curve</source>
        <translation>Nuova curva del termistore</translation>
    </message>
    <message>
        <source>Master/Slave Configuration</source>
        <translation>Configurazione Master/Slave</translation>
    </message>
    <message>
        <source>Current Deviation</source>
        <translation>Deviazione di corrente</translation>
    </message>
    <message>
        <source>CAN Splitter Configuration</source>
        <translation>Configurazione splitter CAN</translation>
    </message>
    <message>
        <source>Protections and Reductions</source>
        <translation>Protezioni e riduzioni</translation>
    </message>
    <message>
        <source>BMS List</source>
        <translation>Elenco BMS</translation>
    </message>
    <message>
        <source>Parallel:</source>
        <translation>Parallelo:</translation>
    </message>
    <message>
        <source>Series:</source>
        <translation>Serie:</translation>
    </message>
    <message>
        <source>Commit configuration</source>
        <translation>Applica configurazione</translation>
    </message>
    <message>
        <source>Update CAN Splitter configuration.</source>
        <translation>Aggiorna la configurazione dello splitter CAN.</translation>
    </message>
    <message>
        <source>parameter %1 is unknown to this program</source>
        <translation>il parametro %1 è sconosciuto a questo programma</translation>
    </message>
    <message>
        <source>%1, serial number %2</source>
        <translation>%1, numero di serie %2</translation>
    </message>
    <message>
        <source>These CAN devices did not take the new CAN speed and may still run at the old one:
%1</source>
        <translation>Questi dispositivi CAN non hanno accettato la nuova velocità CAN e potrebbero funzionare ancora con quella precedente:
%1</translation>
    </message>
</context>
<context>
    <name>DateTimeEntryDlg</name>
    <message>
        <source>Sets the date and time of BMS.</source>
        <translation>Imposta data e ora del BMS.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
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
        <translation>L&apos;impostazione &quot;%1&quot; deve contenere esattamente 16 caratteri Latin-1. Nessuna immagine può essere aperta finché non viene corretta.</translation>
    </message>
    <message>
        <source>BMS Display Unit - Disconnected</source>
        <translation>Unità display BMS - disconnessa</translation>
    </message>
    <message>
        <source>Firmware version:</source>
        <translation>Versione firmware:</translation>
    </message>
    <message>
        <source>Serial number:</source>
        <translation>Numero di serie:</translation>
    </message>
    <message>
        <source>Filename:</source>
        <translation>Nome file:</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versione:</translation>
    </message>
    <message>
        <source>Release date:</source>
        <translation>Data di rilascio:</translation>
    </message>
    <message>
        <source>Upload image</source>
        <translation>Carica immagine</translation>
    </message>
    <message>
        <source>Start upgrade</source>
        <translation>Avvia aggiornamento</translation>
    </message>
    <message>
        <source>Contrast:</source>
        <translation>Contrasto:</translation>
    </message>
    <message>
        <source>Sleep after:</source>
        <translation>Riposo dopo:</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Temperature units</source>
        <translation>Unità di temperatura</translation>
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
        <translation>Modalità display</translation>
    </message>
    <message>
        <source>Electric vehicle</source>
        <translation>Veicolo elettrico</translation>
    </message>
    <message>
        <source>Energy storage</source>
        <translation>Accumulo di energia</translation>
    </message>
    <message>
        <source>BMS Display Unit - Connected</source>
        <translation>Unità display BMS - connessa</translation>
    </message>
    <message>
        <source>Open image</source>
        <translation>Apri immagine</translation>
    </message>
    <message>
        <source>Image files *.img</source>
        <translation>File immagine *.img</translation>
    </message>
    <message>
        <source>Runtime error</source>
        <translation>Errore di esecuzione</translation>
    </message>
    <message>
        <source>Cannot open </source>
        <translation>Il file </translation>
    </message>
    <message>
        <source> file.</source>
        <translation> non può essere aperto.</translation>
    </message>
    <message>
        <source>Incorrect firmware file</source>
        <translation>File firmware non corretto</translation>
    </message>
    <message>
        <source>Provided firmware file is invalid.</source>
        <translation>Il file firmware indicato non è valido.</translation>
    </message>
    <message>
        <source>Trying to boot device application... (%1/%2)</source>
        <translation>Avvio dell&apos;applicazione del dispositivo... (%1/%2)</translation>
    </message>
    <message>
        <source>Device flash memory is corrupted. Please upgrade firmware.</source>
        <translation>La memoria flash del dispositivo è danneggiata. Aggiornare il firmware.</translation>
    </message>
    <message>
        <source>Firmware upgrade failed. The old firmware is still running.</source>
        <translation>Aggiornamento del firmware non riuscito. È ancora in esecuzione il firmware precedente.</translation>
    </message>
</context>
<context>
    <name>ExternalComponentsPage</name>
    <message>
        <source>Display Unit</source>
        <translation>Unità display</translation>
    </message>
    <message>
        <source>Bluetooth Module</source>
        <translation>Modulo Bluetooth</translation>
    </message>
    <message>
        <source>Back to list</source>
        <translation>Torna all&apos;elenco</translation>
    </message>
</context>
<context>
    <name>MyEventsView</name>
    <message>
        <source>Date / Time</source>
        <translation>Data / ora</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Evento</translation>
    </message>
    <message>
        <source>Additional info</source>
        <translation>Info aggiuntive</translation>
    </message>
    <message>
        <source>BMS Started</source>
        <translation>BMS avviato</translation>
    </message>
    <message>
        <source>Lost communication to cells</source>
        <translation>Persa la comunicazione con le celle</translation>
    </message>
    <message>
        <source>Established communication to cells</source>
        <translation>Stabilita la comunicazione con le celle</translation>
    </message>
    <message>
        <source>Cells voltage critically low</source>
        <translation>Tensione di cella criticamente bassa</translation>
    </message>
    <message>
        <source>Critically low cell voltage recovered</source>
        <translation>Tensione di cella criticamente bassa rientrata</translation>
    </message>
    <message>
        <source>Cells voltage critically high</source>
        <translation>Tensione di cella criticamente alta</translation>
    </message>
    <message>
        <source>Critical high voltage recovered</source>
        <translation>Tensione critica alta rientrata</translation>
    </message>
    <message>
        <source>Discharge current critically high</source>
        <translation>Corrente di scarica criticamente alta</translation>
    </message>
    <message>
        <source>Discharge critical high current recovered</source>
        <translation>Corrente di scarica critica rientrata</translation>
    </message>
    <message>
        <source>Charge current critically high</source>
        <translation>Corrente di carica criticamente alta</translation>
    </message>
    <message>
        <source>Charge critical high current recovered</source>
        <translation>Corrente di carica critica rientrata</translation>
    </message>
    <message>
        <source>Cells temperature critically high</source>
        <translation>Temperatura delle celle criticamente alta</translation>
    </message>
    <message>
        <source>Critical high temperature recovered</source>
        <translation>Temperatura critica alta rientrata</translation>
    </message>
    <message>
        <source>Leakage detected</source>
        <translation>Rilevata dispersione</translation>
    </message>
    <message>
        <source>Leakage recovered</source>
        <translation>Dispersione rientrata</translation>
    </message>
    <message>
        <source>Warning: Low voltage - reducing power</source>
        <translation>Avviso: tensione bassa - riduzione di potenza</translation>
    </message>
    <message>
        <source>Power reduction due to low voltage recovered</source>
        <translation>Riduzione di potenza per tensione bassa rientrata</translation>
    </message>
    <message>
        <source>Warning: High current - reducing power</source>
        <translation>Avviso: corrente elevata - riduzione di potenza</translation>
    </message>
    <message>
        <source>Power reduction due to high current recovered</source>
        <translation>Riduzione di potenza per corrente elevata rientrata</translation>
    </message>
    <message>
        <source>Warning: High temperature - reducing power</source>
        <translation>Avviso: temperatura elevata - riduzione di potenza</translation>
    </message>
    <message>
        <source>Power reduction due to high temperature recovered</source>
        <translation>Riduzione di potenza per temperatura elevata rientrata</translation>
    </message>
    <message>
        <source>Charger connected</source>
        <translation>Caricabatterie collegato</translation>
    </message>
    <message>
        <source>Charger disconnected</source>
        <translation>Caricabatterie scollegato</translation>
    </message>
    <message>
        <source>Started pre-heating stage</source>
        <translation>Avviata la fase di preriscaldamento</translation>
    </message>
    <message>
        <source>Started pre-charging stage</source>
        <translation>Avviata la fase di precarica</translation>
    </message>
    <message>
        <source>Started main charging stage</source>
        <translation>Avviata la fase di carica principale</translation>
    </message>
    <message>
        <source>Started balancing stage</source>
        <translation>Avviata la fase di bilanciamento</translation>
    </message>
    <message>
        <source>Charging finished</source>
        <translation>Carica terminata</translation>
    </message>
    <message>
        <source>Charging error occurred</source>
        <translation>Si è verificato un errore di carica</translation>
    </message>
    <message>
        <source>Retrying charging</source>
        <translation>Nuovo tentativo di carica</translation>
    </message>
    <message>
        <source>Restarting charging</source>
        <translation>Riavvio della carica</translation>
    </message>
    <message>
        <source>Master/Slave configuration mismatch detected</source>
        <translation>Rilevata incongruenza configurazione Master/Slave</translation>
    </message>
    <message>
        <source>Master/Slave configuration mismatch recovered</source>
        <translation>Incongruenza configurazione Master/Slave rientrata</translation>
    </message>
    <message>
        <source>Master/Slave configuration error</source>
        <translation>Errore configurazione Master/Slave</translation>
    </message>
    <message>
        <source>Master/Slave configuration error recovered</source>
        <translation>Errore configurazione Master/Slave rientrato</translation>
    </message>
    <message>
        <source>Master/Slave common CAN bus malfunction detected</source>
        <translation>Master/Slave: rilevato malfunzionamento bus CAN comune</translation>
    </message>
    <message>
        <source>Master/Slave common CAN bus malfunction recovered</source>
        <translation>Master/Slave: malfunzionamento bus CAN comune rientrato</translation>
    </message>
    <message>
        <source>Master/Slave common CAN bus failure detected</source>
        <translation>Master/Slave: rilevato guasto bus CAN comune</translation>
    </message>
    <message>
        <source>Master/Slave common CAN bus failure recovered</source>
        <translation>Master/Slave: guasto bus CAN comune rientrato</translation>
    </message>
    <message>
        <source>Master/Slave internal CAN bus failure detected</source>
        <translation>Master/Slave: rilevato guasto bus CAN interno</translation>
    </message>
    <message>
        <source>Master/Slave internal CAN bus failure recovered</source>
        <translation>Master/Slave: guasto bus CAN interno rientrato</translation>
    </message>
    <message>
        <source>Cell temperature critically high</source>
        <translation>Temperatura di cella criticamente alta</translation>
    </message>
    <message>
        <source>Critically high cell temperature recovered</source>
        <translation>Temperatura di cella criticamente alta rientrata</translation>
    </message>
    <message>
        <source>Warning: High cell temperature - reducing power</source>
        <translation>Avviso: temp. di cella elevata - riduzione di potenza</translation>
    </message>
    <message>
        <source>Power reduction due to high cell temperature recovered</source>
        <translation>Riduz. di potenza per temp. di cella elevata rientrata</translation>
    </message>
    <message>
        <source>No current sensor detected</source>
        <translation>Nessun sensore di corrente rilevato</translation>
    </message>
    <message>
        <source>Detected current sensor</source>
        <translation>Sensore di corrente rilevato</translation>
    </message>
    <message>
        <source>Pack voltage critically low</source>
        <translation>Tensione del pacco criticamente bassa</translation>
    </message>
    <message>
        <source>Critically low pack voltage recovered</source>
        <translation>Tensione del pacco criticamente bassa rientrata</translation>
    </message>
</context>
<context>
    <name>StatisticsPage</name>
    <message>
        <source>Critical!</source>
        <translation>Critico!</translation>
    </message>
    <message>
        <source>The saved statistic values in
%1
cannot be read.
Nothing was sent to the unit.</source>
        <translation>I valori statistici salvati in
%1
non possono essere letti.
Non è stato inviato nulla all&apos;unità.</translation>
    </message>
    <message>
        <source>Importing saved statistic values failed.
Please try again manually from the
&quot;Options&quot; menu.</source>
        <translation>Importazione dei valori statistici salvati non riuscita.
Riprovare manualmente dal menu
&quot;Opzioni&quot;.</translation>
    </message>
    <message>
        <source>Importing saved statistic values failed.
Please try again.</source>
        <translation>Importazione dei valori statistici salvati non riuscita.
Riprovare.</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Eventi</translation>
    </message>
    <message>
        <source>Statistics View</source>
        <translation>Vista statistiche</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Copia negli appunti</translation>
    </message>
    <message>
        <source>Clear Statistics</source>
        <translation>Cancella statistiche</translation>
    </message>
    <message>
        <source>* these statistics cannot be cleared</source>
        <translation>* queste statistiche non possono essere cancellate</translation>
    </message>
    <message>
        <source>Event Log View</source>
        <translation>Vista registro eventi</translation>
    </message>
    <message>
        <source>Clear Events Log</source>
        <translation>Cancella registro eventi</translation>
    </message>
    <message>
        <source>Do you really want to clear all log events?</source>
        <translation>Cancellare davvero tutti gli eventi del registro?</translation>
    </message>
    <message>
        <source>Do you really want to clear all statistics?</source>
        <translation>Cancellare davvero tutte le statistiche?</translation>
    </message>
    <message>
        <source>Overheat protection count</source>
        <translation>N. protezioni sovratemperatura</translation>
    </message>
    <message>
        <source>Cell module overheat protection count</source>
        <translation>N. protezioni sovratemp. moduli</translation>
    </message>
    <message>
        <source>High temperature power reduction count</source>
        <translation>N. riduzioni potenza temp. elevata</translation>
    </message>
    <message>
        <source>High cell module temperature
power reduction count</source>
        <translation>N. riduzioni di potenza per
temp. elevata moduli di cella</translation>
    </message>
    <message>
        <source>Min Cell Temperature</source>
        <translation>Temperatura di cella min</translation>
    </message>
    <message>
        <source>Min cell module temperature</source>
        <translation>Temp. min moduli di cella</translation>
    </message>
    <message>
        <source>Max Cell Temperature</source>
        <translation>Temperatura di cella max</translation>
    </message>
    <message>
        <source>Max cell module temperature</source>
        <translation>Temp. max moduli di cella</translation>
    </message>
    <message>
        <source>Max Temperature Difference</source>
        <translation>Differenza max di temperatura</translation>
    </message>
    <message>
        <source>Max cell module temperature difference</source>
        <translation>Diff. max temp. moduli di cella</translation>
    </message>
    <message>
        <source>Cells temperature critically high</source>
        <translation>Temperatura delle celle criticamente alta</translation>
    </message>
    <message>
        <source>Cell module temperature critically high</source>
        <translation>Temperatura moduli di cella criticamente alta</translation>
    </message>
    <message>
        <source>Critical high temperature recovered</source>
        <translation>Temperatura critica alta rientrata</translation>
    </message>
    <message>
        <source>Critically high cell module temperature recovered</source>
        <translation>Temperatura moduli di cella criticamente alta rientrata</translation>
    </message>
    <message>
        <source>Warning: High temperature - reducing power</source>
        <translation>Avviso: temperatura elevata - riduzione di potenza</translation>
    </message>
    <message>
        <source>Warning: High cell module temperature - reducing power</source>
        <translation>Avviso: temp. moduli di cella elevata - riduz. potenza</translation>
    </message>
    <message>
        <source>Power reduction due to high temperature recovered</source>
        <translation>Riduzione di potenza per temperatura elevata rientrata</translation>
    </message>
    <message>
        <source>Power reduction due to high cell module temperature recovered</source>
        <translation>Riduz. di potenza per temp. moduli elevata rientrata</translation>
    </message>
    <message>
        <source>The statistic values could not be saved in
%1.</source>
        <translation>Impossibile salvare i valori statistici in
%1.</translation>
    </message>
</context>
<context>
    <name>StatisticsView</name>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valore</translation>
    </message>
    <message>
        <source>Additional info</source>
        <translation>Info aggiuntive</translation>
    </message>
    <message>
        <source>On </source>
        <translation>Il </translation>
    </message>
    <message>
        <source> on </source>
        <translation> il </translation>
    </message>
    <message>
        <source> at </source>
        <translation> alle </translation>
    </message>
    <message>
        <source>Total discharge *</source>
        <translation>Scarica totale *</translation>
    </message>
    <message>
        <source>Total charge *</source>
        <translation>Carica totale *</translation>
    </message>
    <message>
        <source>Total discharge energy *</source>
        <translation>Energia di scarica totale *</translation>
    </message>
    <message>
        <source>Total charge energy *</source>
        <translation>Energia di carica totale *</translation>
    </message>
    <message>
        <source>Total discharge time *</source>
        <translation>Tempo di scarica totale *</translation>
    </message>
    <message>
        <source>Total charge time *</source>
        <translation>Tempo di carica totale *</translation>
    </message>
    <message>
        <source>Total distance *</source>
        <translation>Distanza totale *</translation>
    </message>
    <message>
        <source>Master clear count *</source>
        <translation>N. azzeramenti totali *</translation>
    </message>
    <message>
        <source>Max Discharge Current</source>
        <translation>Corrente di scarica max</translation>
    </message>
    <message>
        <source>Max Charge Current</source>
        <translation>Corrente di carica max</translation>
    </message>
    <message>
        <source>Min Cell Voltage</source>
        <translation>Tensione di cella min</translation>
    </message>
    <message>
        <source>Max Cell Voltage</source>
        <translation>Tensione di cella max</translation>
    </message>
    <message>
        <source>Max Cell Voltage Difference</source>
        <translation>Differenza max tensione di cella</translation>
    </message>
    <message>
        <source>Min Pack Voltage</source>
        <translation>Tensione del pacco min</translation>
    </message>
    <message>
        <source>Max Pack Voltage</source>
        <translation>Tensione del pacco max</translation>
    </message>
    <message>
        <source>Min Cell Temperature</source>
        <translation>Temperatura di cella min</translation>
    </message>
    <message>
        <source>Max Cell Temperature</source>
        <translation>Temperatura di cella max</translation>
    </message>
    <message>
        <source>Max Temperature Difference</source>
        <translation>Differenza max di temperatura</translation>
    </message>
    <message>
        <source>BMS starts count</source>
        <translation>N. avvii BMS</translation>
    </message>
    <message>
        <source>Cell under-voltage protection count</source>
        <translation>N. protezioni sottotensione cella</translation>
    </message>
    <message>
        <source>Cell over-voltage protection count</source>
        <translation>N. protezioni sovratensione cella</translation>
    </message>
    <message>
        <source>Discharge over-current protection count</source>
        <translation>N. protezioni sovracorr. scarica</translation>
    </message>
    <message>
        <source>Charge over-current protection count</source>
        <translation>N. protezioni sovracorr. carica</translation>
    </message>
    <message>
        <source>Overheat protection count</source>
        <translation>N. protezioni sovratemperatura</translation>
    </message>
    <message>
        <source>Leakage protection count</source>
        <translation>N. protezioni dispersione</translation>
    </message>
    <message>
        <source>No cell comm. protection count</source>
        <translation>N. protezioni senza comun. celle</translation>
    </message>
    <message>
        <source>Low voltage power reduction count</source>
        <translation>N. riduzioni potenza tens. bassa</translation>
    </message>
    <message>
        <source>High current power reduction count</source>
        <translation>N. riduzioni potenza corr. elevata</translation>
    </message>
    <message>
        <source>High temperature power reduction count</source>
        <translation>N. riduzioni potenza temp. elevata</translation>
    </message>
    <message>
        <source>Charger connect count</source>
        <translation>N. collegamenti caricabatterie</translation>
    </message>
    <message>
        <source>Charger disconnect count</source>
        <translation>N. scollegamenti caricabatterie</translation>
    </message>
    <message>
        <source>Pre-heat stage count</source>
        <translation>N. fasi di preriscaldamento</translation>
    </message>
    <message>
        <source>Pre-charge stage count</source>
        <translation>N. fasi di precarica</translation>
    </message>
    <message>
        <source>Main charge stage count</source>
        <translation>N. fasi di carica principale</translation>
    </message>
    <message>
        <source>Balancing stage count</source>
        <translation>N. fasi di bilanciamento</translation>
    </message>
    <message>
        <source>Charging finished count</source>
        <translation>N. cariche terminate</translation>
    </message>
    <message>
        <source>Charging error occurred</source>
        <translation>Si è verificato un errore di carica</translation>
    </message>
    <message>
        <source>Charging retry count</source>
        <translation>N. nuovi tentativi di carica</translation>
    </message>
    <message>
        <source>Trips count</source>
        <translation>N. viaggi</translation>
    </message>
    <message>
        <source>Charge restarts count</source>
        <translation>N. riavvii di carica</translation>
    </message>
    <message>
        <source>Master/Slave configuration error count</source>
        <translation>N. errori config. Master/Slave</translation>
    </message>
    <message>
        <source>Master/Slave common CAN Bus failure count</source>
        <translation>N. guasti bus comune Master/Slave</translation>
    </message>
    <message>
        <source>Master/Slave internal CAN Bus failure count</source>
        <translation>N. guasti bus interno Master/Slave</translation>
    </message>
    <message>
        <source>Master/Slave configuration mismatch count</source>
        <translation>N. incongr. config. Master/Slave</translation>
    </message>
    <message>
        <source>Master/Slave common CAN Bus malfunction count</source>
        <translation>N. malfunz. bus comune Master/Slave</translation>
    </message>
    <message>
        <source>Cell overheat protection count</source>
        <translation>N. protezioni sovratemp. cella</translation>
    </message>
    <message>
        <source>High cell temperature
power reduction count</source>
        <translation>N. riduzioni di potenza per
temperatura di cella elevata</translation>
    </message>
    <message>
        <source>Max Cell Temperature Difference</source>
        <translation>Diff. max temperatura di cella</translation>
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
        <translation>La versione firmware dell&apos;unità di controllo Vosk BMS collegata è obsoleta, non è più supportata e deve essere aggiornata. Portare l&apos;unità di controllo Vosk BMS collegata in modalità bootloader? (Premendo &quot;No&quot; il Vosk BMS Control Panel verrà chiuso)</translation>
    </message>
    <message>
        <source>Unconfigured</source>
        <translation>Non configurato</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cells response error</source>
        <translation>Errore risposta celle</translation>
    </message>
    <message>
        <source>Not responding</source>
        <translation>Non risponde</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Allarme</translation>
    </message>
    <message>
        <source>Current Sensor</source>
        <translation>Sensore di corrente</translation>
    </message>
    <message>
        <source>Current Sensor:</source>
        <translation>Sensore di corrente:</translation>
    </message>
    <message>
        <source>Cells Group Modules</source>
        <translation>Moduli gruppo celle</translation>
    </message>
    <message>
        <source>Group Module </source>
        <translation>Modulo gruppo </translation>
    </message>
    <message>
        <source>Cells: </source>
        <translation>Celle: </translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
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
        <translation>Media:</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Totale:</translation>
    </message>
    <message>
        <source>Internal Min:</source>
        <translation>Interna min:</translation>
    </message>
    <message>
        <source>Internal Max:</source>
        <translation>Interna max:</translation>
    </message>
    <message>
        <source>Internal Avg:</source>
        <translation>Interna media:</translation>
    </message>
    <message>
        <source>External Min:</source>
        <translation>Esterna min:</translation>
    </message>
    <message>
        <source>External Max:</source>
        <translation>Esterna max:</translation>
    </message>
    <message>
        <source>External Avg:</source>
        <translation>Esterna media:</translation>
    </message>
    <message>
        <source>Min Rate:</source>
        <translation>Tasso min:</translation>
    </message>
    <message>
        <source>Max Rate:</source>
        <translation>Tasso max:</translation>
    </message>
    <message>
        <source>Avg Rate:</source>
        <translation>Tasso medio:</translation>
    </message>
    <message>
        <source>Threshold:</source>
        <translation>Soglia:</translation>
    </message>
    <message>
        <source>Min Current:</source>
        <translation>Corrente min:</translation>
    </message>
    <message>
        <source>Avg Current:</source>
        <translation>Corrente media:</translation>
    </message>
    <message>
        <source>Max Current:</source>
        <translation>Corrente max:</translation>
    </message>
    <message>
        <source>Voltages</source>
        <translation>Tensioni</translation>
    </message>
    <message>
        <source>Temperatures</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>Internal </source>
        <translation>Interna </translation>
    </message>
    <message>
        <source>External </source>
        <translation>Esterna </translation>
    </message>
    <message>
        <source>Balancing Currents</source>
        <translation>Correnti di bilanciamento</translation>
    </message>
    <message>
        <source>Voltage:</source>
        <translation>Tensione:</translation>
    </message>
    <message>
        <source>Current:</source>
        <translation>Corrente:</translation>
    </message>
    <message>
        <source>Serial Number of BMS</source>
        <translation>Numero di serie del BMS</translation>
    </message>
    <message>
        <source>Status of BMS: Master or Slave</source>
        <translation>Stato del BMS: master o slave</translation>
    </message>
    <message>
        <source>BMS ID Base</source>
        <translation>Base ID BMS</translation>
    </message>
    <message>
        <source>BMS String number</source>
        <translation>Numero di stringa del BMS</translation>
    </message>
    <message>
        <source>BMS Contactor status</source>
        <translation>Stato del contattore del BMS</translation>
    </message>
    <message>
        <source>Total voltage</source>
        <translation>Tensione totale</translation>
    </message>
    <message>
        <source>Minimum cell voltage</source>
        <translation>Tensione minima di cella</translation>
    </message>
    <message>
        <source>Maximum cell voltage</source>
        <translation>Tensione massima di cella</translation>
    </message>
    <message>
        <source>Average cell voltage</source>
        <translation>Tensione media di cella</translation>
    </message>
    <message>
        <source>Minimum cell temperature</source>
        <translation>Temperatura minima di cella</translation>
    </message>
    <message>
        <source>Maximum cell temperature</source>
        <translation>Temperatura massima di cella</translation>
    </message>
    <message>
        <source>Average cell temperature</source>
        <translation>Temperatura media di cella</translation>
    </message>
    <message>
        <source>Maximum cell balancing rate</source>
        <translation>Tasso massimo di bilanciamento delle celle</translation>
    </message>
    <message>
        <source>Minimum cell balancing rate</source>
        <translation>Tasso minimo di bilanciamento delle celle</translation>
    </message>
    <message>
        <source>Average cell balancing rate</source>
        <translation>Tasso medio di bilanciamento delle celle</translation>
    </message>
    <message>
        <source>Minimum external cell temperature</source>
        <translation>Temperatura esterna minima di cella</translation>
    </message>
    <message>
        <source>Maximum external cell temperature</source>
        <translation>Temperatura esterna massima di cella</translation>
    </message>
    <message>
        <source>Average external cell temperature</source>
        <translation>Temperatura esterna media di cella</translation>
    </message>
    <message>
        <source>Maximum cell balancing current</source>
        <translation>Corrente massima di bilanciamento delle celle</translation>
    </message>
    <message>
        <source>Minimum cell balancing current</source>
        <translation>Corrente minima di bilanciamento delle celle</translation>
    </message>
    <message>
        <source>Average cell balancing current</source>
        <translation>Corrente media di bilanciamento delle celle</translation>
    </message>
    <message>
        <source>Splitter Status:</source>
        <translation>Stato splitter:</translation>
    </message>
    <message>
        <source>Error - no response</source>
        <translation>Errore - nessuna risposta</translation>
    </message>
    <message>
        <source>Partial data received</source>
        <translation>Dati parziali ricevuti</translation>
    </message>
    <message>
        <source>Error - incorrect number of cells</source>
        <translation>Errore - numero di celle errato</translation>
    </message>
    <message>
        <source>Under-Voltage</source>
        <translation>Sottotensione</translation>
    </message>
    <message>
        <source>Over-Current</source>
        <translation>Sovracorrente</translation>
    </message>
    <message>
        <source>Over-Heat</source>
        <translation>Sovratemperatura</translation>
    </message>
    <message>
        <source>Master/Slave Configuration Mismatch</source>
        <translation>Incongruenza configurazione Master/Slave</translation>
    </message>
    <message>
        <source>Master/Slave Common CAN Bus Malfunction</source>
        <translation>Malfunzionamento bus CAN comune Master/Slave</translation>
    </message>
    <message>
        <source>Cell Module Over-Heat</source>
        <translation>Sovratemperatura modulo di cella</translation>
    </message>
    <message>
        <source>Cell Over-Heat</source>
        <translation>Sovratemperatura di cella</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inattivo</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Attivo</translation>
    </message>
    <message>
        <source>Not mapped</source>
        <translation>Non assegnato</translation>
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
        <translation>Caricabatterie scollegato</translation>
    </message>
    <message>
        <source>Pre-Heating Stage</source>
        <translation>Fase di preriscaldamento</translation>
    </message>
    <message>
        <source>Pre-Charging Stage</source>
        <translation>Fase di precarica</translation>
    </message>
    <message>
        <source>Main Charging Stage</source>
        <translation>Fase di carica principale</translation>
    </message>
    <message>
        <source>Balancing Stage</source>
        <translation>Fase di bilanciamento</translation>
    </message>
    <message>
        <source>Charging Finished</source>
        <translation>Carica terminata</translation>
    </message>
    <message>
        <source>Charging Error</source>
        <translation>Errore di carica</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Scollegato</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Collegato</translation>
    </message>
    <message>
        <source>No error</source>
        <translation>Nessun errore</translation>
    </message>
    <message>
        <source>Cells voltage is too low</source>
        <translation>Tensione delle celle troppo bassa</translation>
    </message>
    <message>
        <source>No comm. with cells with non-CAN charger</source>
        <translation>Nessuna comun. celle con caricabatterie non CAN</translation>
    </message>
    <message>
        <source>Stage duration was too long</source>
        <translation>Durata della fase troppo lunga</translation>
    </message>
    <message>
        <source>Cannot balance when no comm. with cells</source>
        <translation>Impossibile bilanciare senza comun. celle</translation>
    </message>
    <message>
        <source>Cannot set balancing voltage to cells</source>
        <translation>Impossibile impostare la tensione di bilanciamento</translation>
    </message>
    <message>
        <source>Cells temperature is too high</source>
        <translation>Temperatura delle celle troppo alta</translation>
    </message>
    <message>
        <source>Cannot determine cells temperature</source>
        <translation>Impossibile determinare la temperatura delle celle</translation>
    </message>
    <message>
        <source>Number of cells does not match pre-set</source>
        <translation>Il numero di celle non corrisponde all&apos;impostazione</translation>
    </message>
    <message>
        <source>Cell overvoltage</source>
        <translation>Sovratensione di cella</translation>
    </message>
    <message>
        <source>Protection event occurred</source>
        <translation>Si è verificata una protezione</translation>
    </message>
    <message>
        <source>Cell or cell module temperature is too high</source>
        <translation>Temperatura di cella o modulo di cella troppo alta</translation>
    </message>
    <message>
        <source>Protection event occured</source>
        <translation>Si è verificata una protezione</translation>
    </message>
    <message>
        <source>Charger Malfunction</source>
        <translation>Guasto caricabatterie</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
    <message>
        <source>BMS protection of battery pack functions status.</source>
        <translation>Stato delle funzioni di protezione del pacco batteria del BMS.</translation>
    </message>
    <message>
        <source>BMS power reduction output functions status.</source>
        <translation>Stato delle funzioni di uscita di riduzione di potenza del BMS.</translation>
    </message>
    <message>
        <source>Last registered error during cells initialisation or charging.</source>
        <translation>Ultimo errore registrato durante l&apos;inizializzazione delle celle o la carica.</translation>
    </message>
    <message>
        <source>BMS Time:</source>
        <translation>Ora BMS:</translation>
    </message>
    <message>
        <source>BMS Uptime:</source>
        <translation>Tempo di funzionamento BMS:</translation>
    </message>
    <message>
        <source>Time of BMS operation since last reset.</source>
        <translation>Tempo di funzionamento del BMS dall&apos;ultimo reset.</translation>
    </message>
    <message>
        <source>Cells Communication:</source>
        <translation>Comunicazione celle:</translation>
    </message>
    <message>
        <source>Protection status:</source>
        <translation>Stato protezioni:</translation>
    </message>
    <message>
        <source>Power Reduction:</source>
        <translation>Riduzione di potenza:</translation>
    </message>
    <message>
        <source>Ignition Key:</source>
        <translation>Chiave di accensione:</translation>
    </message>
    <message>
        <source>The state of ignition key switch.</source>
        <translation>Stato dell&apos;interruttore della chiave di accensione.</translation>
    </message>
    <message>
        <source>Charger AC:</source>
        <translation>Caricabatterie AC:</translation>
    </message>
    <message>
        <source>Fast Charge:</source>
        <translation>Carica rapida:</translation>
    </message>
    <message>
        <source>The state of Fast/Slow charging switch.&lt;br&gt;If CAN charger is used this switch selects what charging current&lt;br&gt;should be used during main charging stage.&lt;br&gt;The main porpose of this switch is to select lower charging speed&lt;br&gt;when car is connected to lower power AC socket (for example 10A)&lt;br&gt;than possible charger maximum.</source>
        <translation>Stato dell&apos;interruttore di carica rapida/lenta.&lt;br&gt;Con un caricabatterie CAN questo interruttore sceglie quale corrente di carica&lt;br&gt;usare nella fase di carica principale.&lt;br&gt;Lo scopo principale è scegliere una velocità di carica più bassa&lt;br&gt;quando il veicolo è collegato a una presa AC di potenza inferiore (ad es. 10A)&lt;br&gt;rispetto al massimo del caricabatterie.</translation>
    </message>
    <message>
        <source>Mains Sense:</source>
        <translation>Rilevamento rete:</translation>
    </message>
    <message>
        <source>Ignition:</source>
        <translation>Accensione:</translation>
    </message>
    <message>
        <source>Leakage:</source>
        <translation>Dispersione:</translation>
    </message>
    <message>
        <source>Charger:</source>
        <translation>Caricabatterie:</translation>
    </message>
    <message>
        <source>Charging Indicator:</source>
        <translation>Indicatore di carica:</translation>
    </message>
    <message>
        <source>This output should be connected to on-board indicator lamp which shows&lt;br&gt;the status of charging process.&lt;br&gt;Off state indicates that charging is not happening.&lt;br&gt;The number of pulses with long pause between show the charging stage:&lt;br&gt; 2 pulse - Pre-charging stage&lt;br&gt; 3 pulses - Main charging stage&lt;br&gt; 4 pulses - Balancing stage&lt;br&gt;Constantly on with short switch off indicates that charging is complete ok.&lt;br&gt;Rapid flashing indicates charging error.</source>
        <translation>Questa uscita va collegata a una spia a bordo che mostra&lt;br&gt;lo stato del processo di carica.&lt;br&gt;Spenta indica che la carica non è in corso.&lt;br&gt;Il numero di impulsi separati da una pausa lunga indica la fase di carica:&lt;br&gt; 2 impulsi - fase di precarica&lt;br&gt; 3 impulsi - fase di carica principale&lt;br&gt; 4 impulsi - fase di bilanciamento&lt;br&gt;Accesa fissa con brevi spegnimenti indica che la carica è terminata correttamente.&lt;br&gt;Il lampeggio rapido indica un errore di carica.</translation>
    </message>
    <message>
        <source>Low Battery Indicator:</source>
        <translation>Indicatore batteria scarica:</translation>
    </message>
    <message>
        <source>This output should be connected to on-board indicator lamp which indicates&lt;br&gt;the warning when battery voltage level is becoming low.</source>
        <translation>Questa uscita va collegata a una spia a bordo che segnala&lt;br&gt;l&apos;avviso quando la tensione della batteria si sta abbassando.</translation>
    </message>
    <message>
        <source>Buzzer:</source>
        <translation>Cicalino:</translation>
    </message>
    <message>
        <source>This output should be connected to on-board audio buzzer which sounds an alarm&lt;br&gt;when there is a charging error or battery low condition.</source>
        <translation>Questa uscita va collegata a un cicalino a bordo che suona un allarme&lt;br&gt;in caso di errore di carica o di batteria scarica.</translation>
    </message>
    <message>
        <source>Heater:</source>
        <translation>Riscaldatore:</translation>
    </message>
    <message>
        <source>This output should be connected to relay which is enabling the heater elements of battery cells&lt;br&gt;if the battery pack is equipped with it.&lt;br&gt;</source>
        <translation>Questa uscita va collegata al relè che attiva gli elementi riscaldanti delle celle,&lt;br&gt;se il pacco batteria ne è dotato.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Charging Indication:</source>
        <translation>Indicazione di carica:</translation>
    </message>
    <message>
        <source>Charger Enable:</source>
        <translation>Abilitazione caricabatterie:</translation>
    </message>
    <message>
        <source>Contactor:</source>
        <translation>Contattore:</translation>
    </message>
    <message>
        <source>Fan:</source>
        <translation>Ventola:</translation>
    </message>
    <message>
        <source>Power Reduce:</source>
        <translation>Riduz. potenza:</translation>
    </message>
    <message>
        <source>Charging Interlock:</source>
        <translation>Interblocco di carica:</translation>
    </message>
    <message>
        <source>DCDC Control Output:</source>
        <translation>Uscita controllo DCDC:</translation>
    </message>
    <message>
        <source>ZVU Boost Charge Output:</source>
        <translation>Uscita ZVU carica boost:</translation>
    </message>
    <message>
        <source>ZVU Slow Charge Output:</source>
        <translation>Uscita ZVU carica lenta:</translation>
    </message>
    <message>
        <source>ZVU Buffer Moude Output:</source>
        <translation>Uscita ZVU modalità tampone:</translation>
    </message>
    <message>
        <source>BMS Failure Output:</source>
        <translation>Uscita guasto BMS:</translation>
    </message>
    <message>
        <source>Equalization Enable Output:</source>
        <translation>Uscita abilitazione equalizz.:</translation>
    </message>
    <message>
        <source>Eltek SP Rectifier Current Limit:</source>
        <translation>Limite corrente raddrizz. Eltek SP:</translation>
    </message>
    <message>
        <source>Contactor Pre-charge Output:</source>
        <translation>Uscita precarica contattore:</translation>
    </message>
    <message>
        <source>Charging Stage:</source>
        <translation>Fase di carica:</translation>
    </message>
    <message>
        <source>The stage of BMS charging operation</source>
        <translation>Fase del processo di carica del BMS</translation>
    </message>
    <message>
        <source>Stage Duration:</source>
        <translation>Durata fase:</translation>
    </message>
    <message>
        <source>Current BMS charging stage duration in seconds</source>
        <translation>Durata della fase di carica corrente del BMS in secondi</translation>
    </message>
    <message>
        <source>Charger Connection:</source>
        <translation>Collegamento caricabatterie:</translation>
    </message>
    <message>
        <source>Number of Connected Chargers:</source>
        <translation>Caricabatterie collegati:</translation>
    </message>
    <message>
        <source>Last Error:</source>
        <translation>Ultimo errore:</translation>
    </message>
    <message>
        <source>Last Error Parameter:</source>
        <translation>Parametro ultimo errore:</translation>
    </message>
    <message>
        <source>This is the parameter of last registered error.&lt;br&gt;For charging errors parameter shows the stage number in which the error occured.&lt;br&gt;For cells init error it shows the number of cells detected.</source>
        <translation>Questo è il parametro dell&apos;ultimo errore registrato.&lt;br&gt;Per gli errori di carica indica il numero della fase in cui si è verificato l&apos;errore.&lt;br&gt;Per gli errori di inizializzazione delle celle indica il numero di celle rilevate.</translation>
    </message>
    <message>
        <source>Charger Status:</source>
        <translation>Stato caricabatterie:</translation>
    </message>
    <message>
        <source>Set Voltage:</source>
        <translation>Tensione impostata:</translation>
    </message>
    <message>
        <source>Set Current:</source>
        <translation>Corrente impostata:</translation>
    </message>
    <message>
        <source>Actual Voltage:</source>
        <translation>Tensione effettiva:</translation>
    </message>
    <message>
        <source>Actual Current:</source>
        <translation>Corrente effettiva:</translation>
    </message>
    <message>
        <source>SoC:</source>
        <translation>SOC:</translation>
    </message>
    <message>
        <source>Max Voltage:</source>
        <translation>Tensione max:</translation>
    </message>
    <message>
        <source>Max Temperature:</source>
        <translation>Temperatura max:</translation>
    </message>
    <message>
        <source>Max Cell Module
Temperature:</source>
        <translation>Temperatura max
modulo di cella:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Velocità:</translation>
    </message>
    <message>
        <source>Distance Since Charge:</source>
        <translation>Distanza dalla carica:</translation>
    </message>
    <message>
        <source>Momentary Consumption:</source>
        <translation>Consumo istantaneo:</translation>
    </message>
    <message>
        <source>Estimated Distance Left:</source>
        <translation>Autonomia residua stimata:</translation>
    </message>
    <message>
        <source>Average Consumption:</source>
        <translation>Consumo medio:</translation>
    </message>
    <message>
        <source>Average consumption calculated from the driven distance and discharged energy&lt;br&gt;of the current trip, i.e. starting from the moment when charger was disconnected.</source>
        <translation>Consumo medio calcolato dalla distanza percorsa e dall&apos;energia scaricata&lt;br&gt;nel viaggio corrente, cioè dal momento in cui il caricabatterie è stato scollegato.</translation>
    </message>
    <message>
        <source>Estimated Distance Left&lt;br&gt;Based On Avg. Consump.:</source>
        <translation>Autonomia residua stimata&lt;br&gt;da consumo medio:</translation>
    </message>
    <message>
        <source>Last Trip Avg. Consump.:</source>
        <translation>Consumo medio ultimo viaggio:</translation>
    </message>
    <message>
        <source>Average consumption calculated from the driven distance and discharged energy&lt;br&gt;of the last trip, i.e. starting from the moment when charger was disconnected,&lt;br&gt;until it was connected again.</source>
        <translation>Consumo medio calcolato dalla distanza percorsa e dall&apos;energia scaricata&lt;br&gt;nell&apos;ultimo viaggio, cioè dal momento in cui il caricabatterie è stato scollegato&lt;br&gt;fino a quando è stato ricollegato.</translation>
    </message>
    <message>
        <source>Estimated Distance Left&lt;br&gt;Based On Last Trip:</source>
        <translation>Autonomia residua stimata&lt;br&gt;da ultimo viaggio:</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Errors, Protections</source>
        <translation>Errori, protezioni</translation>
    </message>
    <message>
        <source>Input Pin Statuses</source>
        <translation>Stato pin di ingresso</translation>
    </message>
    <message>
        <source>Output Pin Statuses</source>
        <translation>Stato pin di uscita</translation>
    </message>
    <message>
        <source>Charging Process</source>
        <translation>Processo di carica</translation>
    </message>
    <message>
        <source>CAN Charger</source>
        <translation>Caricabatterie CAN</translation>
    </message>
    <message>
        <source>Battery Pack</source>
        <translation>Pacco batteria</translation>
    </message>
    <message>
        <source>Vehicle</source>
        <translation>Veicolo</translation>
    </message>
    <message>
        <source>Indicates if the onboard non-CAN charger is connected to AC mains.&lt;br&gt;When the charger is connected the BMS starts the charging process.&lt;br&gt;You may use optional sensing and charger control relay with this input&lt;br&gt;available from www.korvaliteron.com</source>
        <translation>Indica se il caricabatterie di bordo non CAN è collegato alla rete AC.&lt;br&gt;Quando il caricabatterie è collegato, il BMS avvia il processo di carica.&lt;br&gt;Per questo ingresso è possibile usare il relè opzionale di rilevamento e controllo del caricabatterie&lt;br&gt;disponibile su www.korvaliteron.com</translation>
    </message>
    <message>
        <source>This output switches the power of on-board non-CAN charger.&lt;br&gt;Once BMS senses charger AC mains input it starts the charging process&lt;br&gt;and switches on the charger via a relay connected to this output.&lt;br&gt;You may use optional sensing and charger control relay with this input&lt;br&gt;available from www.korvaliteron.com</source>
        <translation>Questa uscita commuta l&apos;alimentazione del caricabatterie di bordo non CAN.&lt;br&gt;Quando il BMS rileva la rete AC del caricabatterie avvia il processo di carica&lt;br&gt;e accende il caricabatterie tramite un relè collegato a questa uscita.&lt;br&gt;Per questo ingresso è possibile usare il relè opzionale di rilevamento e controllo del caricabatterie&lt;br&gt;disponibile su www.korvaliteron.com</translation>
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
        <translation>Apre una finestra per scegliere la cartella dei file di log.</translation>
    </message>
    <message>
        <source>Write Log</source>
        <translation>Scrivi log</translation>
    </message>
    <message>
        <source>Enables or disables BMS communication log recording into local disk.</source>
        <translation>Abilita o disabilita la registrazione del log di comunicazione BMS su disco locale.</translation>
    </message>
    <message>
        <source>Active Polling</source>
        <translation>Interrogazione attiva</translation>
    </message>
    <message>
        <source>Enables or disables active polling of BMS status from Control Panel.</source>
        <translation>Abilita o disabilita l&apos;interrogazione attiva dello stato BMS da parte del Control Panel.</translation>
    </message>
    <message>
        <source>Export Statistics</source>
        <translation>Esporta statistiche</translation>
    </message>
    <message>
        <source>Stores the statistics values of the currently connected Vosk Control Unit internally
for transfer to another Control Unit. This is usefull when a Control Unit needs to 
be replaced.</source>
        <translation>Memorizza internamente i valori statistici dell&apos;unità di controllo Vosk collegata
per trasferirli a un&apos;altra unità di controllo. È utile quando un&apos;unità di controllo deve
essere sostituita.</translation>
    </message>
    <message>
        <source>Import Statistics</source>
        <translation>Importa statistiche</translation>
    </message>
    <message>
        <source>Sends the internally stored statistics values to currently connected Vosk Control Unit.</source>
        <translation>Invia i valori statistici memorizzati internamente all&apos;unità di controllo Vosk collegata.</translation>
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
        <translation>Apri cartella</translation>
    </message>
    <message>
        <source> - output held back by the unit (XOFF)</source>
        <translation> - uscita trattenuta dall&apos;unità (XOFF)</translation>
    </message>
</context>
<context>
    <name>UpdatePage</name>
    <message>
        <source>Wrong file specified!</source>
        <translation>File specificato errato!</translation>
    </message>
    <message>
        <source>No &apos;:&apos; entry found, or too short entry, wrong file?</source>
        <translation>Nessuna voce &apos;:&apos; trovata, o voce troppo corta: file errato?</translation>
    </message>
    <message>
        <source>The file holds no firmware records!</source>
        <translation>Il file non contiene record firmware!</translation>
    </message>
    <message>
        <source>Damaged firmware record in the file: %1</source>
        <translation>Record firmware danneggiato nel file: %1</translation>
    </message>
    <message>
        <source>Any</source>
        <translation>Qualsiasi</translation>
    </message>
    <message>
        <source>The firmware is for different device!</source>
        <translation>Il firmware è per un altro dispositivo!</translation>
    </message>
    <message>
        <source>Bad file format!</source>
        <translation>Formato file errato!</translation>
    </message>
    <message>
        <source>Starting firmware update</source>
        <translation>Avvio aggiornamento firmware</translation>
    </message>
    <message>
        <source>Entering Config Mode</source>
        <translation>Ingresso in modalità configurazione</translation>
    </message>
    <message>
        <source>Device is in Config Mode</source>
        <translation>Il dispositivo è in modalità configurazione</translation>
    </message>
    <message>
        <source>Enter Config Mode timeout</source>
        <translation>Timeout ingresso in modalità configurazione</translation>
    </message>
    <message>
        <source>Enter Config Mode failed</source>
        <translation>Ingresso in modalità configurazione non riuscito</translation>
    </message>
    <message>
        <source>Uploading firmware</source>
        <translation>Caricamento firmware</translation>
    </message>
    <message>
        <source>Firmware upload finished</source>
        <translation>Caricamento firmware terminato</translation>
    </message>
    <message>
        <source>Firmware packet upload timeout, retry</source>
        <translation>Timeout pacchetto firmware, nuovo tentativo</translation>
    </message>
    <message>
        <source>Firmware upload failed: too many retries</source>
        <translation>Caricamento firmware non riuscito: troppi tentativi</translation>
    </message>
    <message>
        <source>Firmware upload packet error, retry</source>
        <translation>Errore pacchetto firmware, nuovo tentativo</translation>
    </message>
    <message>
        <source>Calculating application CRC</source>
        <translation>Calcolo CRC dell&apos;applicazione</translation>
    </message>
    <message>
        <source>Application CRC OK, device is working. Update was successful</source>
        <translation>CRC dell&apos;applicazione OK, il dispositivo funziona. Aggiornamento riuscito</translation>
    </message>
    <message>
        <source>Devices is not responding. Update failed</source>
        <translation>Il dispositivo non risponde. Aggiornamento non riuscito</translation>
    </message>
    <message>
        <source>Application CRC is not correct. Update failed</source>
        <translation>CRC dell&apos;applicazione errato. Aggiornamento non riuscito</translation>
    </message>
    <message>
        <source>Wrong device index. Please re-discover CAN Devices</source>
        <translation>Indice dispositivo errato. Rilevare di nuovo i dispositivi CAN</translation>
    </message>
    <message>
        <source>Update failed! Device not responding.</source>
        <translation>Aggiornamento non riuscito! Il dispositivo non risponde.</translation>
    </message>
    <message>
        <source>CAN device list</source>
        <translation>Elenco dispositivi CAN</translation>
    </message>
    <message>
        <source>Discover devices</source>
        <translation>Rileva dispositivi</translation>
    </message>
    <message>
        <source>Discover devices on CAN bus.</source>
        <translation>Rileva i dispositivi sul bus CAN.</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>Tipo dispositivo</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Numero di serie</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Versione firmware</translation>
    </message>
    <message>
        <source>New firmware</source>
        <translation>Nuovo firmware</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>File:</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versione:</translation>
    </message>
    <message>
        <source>Target device:</source>
        <translation>Dispositivo di destinazione:</translation>
    </message>
    <message>
        <source>Fimrware update</source>
        <translation>Aggiornamento firmware</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Stato:</translation>
    </message>
    <message>
        <source>Progress:</source>
        <translation>Avanzamento:</translation>
    </message>
    <message>
        <source>File is empty</source>
        <translation>Il file è vuoto</translation>
    </message>
    <message>
        <source>Could not open the file!</source>
        <translation>Impossibile aprire il file!</translation>
    </message>
    <message>
        <source>The file is too large for a firmware file!</source>
        <translation>Il file è troppo grande per un file firmware!</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>Versione firmware:</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>Numero di serie:</translation>
    </message>
    <message>
        <source>Customer ID:</source>
        <translation>ID cliente:</translation>
    </message>
    <message>
        <source>Feature Set ID:</source>
        <translation>ID set di funzioni:</translation>
    </message>
    <message>
        <source>Device Information</source>
        <translation>Informazioni dispositivo</translation>
    </message>
    <message>
        <source>Sets the serial number if it was not set yet and shows -1.</source>
        <translation>Imposta il numero di serie se non è ancora impostato (mostra -1).</translation>
    </message>
    <message>
        <source>New Firmware</source>
        <translation>Nuovo firmware</translation>
    </message>
    <message>
        <source>For device SN:</source>
        <translation>Per dispositivo SN:</translation>
    </message>
    <message>
        <source>Open firmware file...</source>
        <translation>Apri file firmware...</translation>
    </message>
    <message>
        <source>Start update</source>
        <translation>Avvia aggiornamento</translation>
    </message>
    <message>
        <source>%p% Completed</source>
        <translation>%p% completato</translation>
    </message>
    <message>
        <source>Control Unit</source>
        <translation>Unità di controllo</translation>
    </message>
    <message>
        <source>CAN Devices</source>
        <translation>Dispositivi CAN</translation>
    </message>
    <message>
        <source>WARNING!</source>
        <translation>ATTENZIONE!</translation>
    </message>
    <message>
        <source>Charging is in progress, and the action 
you are trying to execute may cause 
undefined behavior. Please disconnect the 
charger before and try again.</source>
        <translation>È in corso la carica e l&apos;azione 
che si sta eseguendo può causare 
un comportamento indefinito. Scollegare il 
caricabatterie e riprovare.</translation>
    </message>
    <message>
        <source>Saving configuration complete.</source>
        <translation>Salvataggio configurazione completato.</translation>
    </message>
    <message>
        <source>Saving configuration...</source>
        <translation>Salvataggio configurazione...</translation>
    </message>
    <message>
        <source>Update failed! Bad file.</source>
        <translation>Aggiornamento non riuscito! File errato.</translation>
    </message>
    <message>
        <source>Update complete.</source>
        <translation>Aggiornamento completato.</translation>
    </message>
    <message>
        <source>Updating firmware...</source>
        <translation>Aggiornamento firmware...</translation>
    </message>
    <message>
        <source>Loading configuration complete.</source>
        <translation>Caricamento configurazione completato.</translation>
    </message>
    <message>
        <source>Loading configuration failed!</source>
        <translation>Caricamento configurazione non riuscito!</translation>
    </message>
    <message>
        <source>Formatting EEPROM...</source>
        <translation>Formattazione EEPROM...</translation>
    </message>
    <message>
        <source>Loading configuration to BMS...</source>
        <translation>Caricamento configurazione nel BMS...</translation>
    </message>
    <message>
        <source>The unit did not report back after the update. Check it and connect again.</source>
        <translation>L&apos;unità non ha risposto dopo l&apos;aggiornamento. Verificarla e riconnettersi.</translation>
    </message>
    <message>
        <source>Please log in first</source>
        <translation>Effettuare prima l&apos;accesso</translation>
    </message>
    <message>
        <source>Starting firmware update...</source>
        <translation>Avvio aggiornamento firmware...</translation>
    </message>
    <message>
        <source>Update failed! Could not save configuration.</source>
        <translation>Aggiornamento non riuscito! Impossibile salvare la configurazione.</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>ExternalComponentsPage</name>
    <message>
        <source>Display unit and Bluetooth module.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StatisticsPage</name>
    <message>
        <source>Statistics and the event log of the connected control unit.</source>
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
</context>
<context>
    <name>UpdatePage</name>
    <message>
        <source>Firmware of the control unit and of the CAN devices.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write Log</source>
        <translation>Write Log</translation>
    </message>
    <message>
        <source>Enables or disables BMS communication log recording into local disk.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active Polling</source>
        <translation>Active Polling</translation>
    </message>
    <message>
        <source>Enables or disables active polling of BMS status from Control Panel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Statistics</source>
        <translation>Export Statistics</translation>
    </message>
    <message>
        <source>Stores the statistics values of the currently connected Vosk Control Unit internally
for transfer to another Control Unit. This is usefull when a Control Unit needs to 
be replaced.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Statistics</source>
        <translation>Import Statistics</translation>
    </message>
    <message>
        <source>Sends the internally stored statistics values to currently connected Vosk Control Unit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please restart the Control Panel to activate new language.</source>
        <translation>Please restart the Control Panel to activate new language.</translation>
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
</context>
<context>
    <name>UpdatePage</name>
    <message>
        <source>Firmware of the control unit and of the CAN devices.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>

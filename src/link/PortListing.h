#pragma once

#include <QList>
#include <QString>

// One serial port as every port scan of the program sees it.
struct SerialPortEntry
{
    QString portName;    // device path, e.g. /dev/ttyACM0
    QString description; // USB description, empty when unknown
};

// The one port-listing function of the program: the system's serial ports followed by
// the ports named in VOSK_EXTRA_PORTS ("path[|description];path[|description]...").
// Extra entries are listed after the system's and never twice.
QList<SerialPortEntry> listSerialPorts();

// Parses the VOSK_EXTRA_PORTS syntax; empty entries and entries without a path are skipped.
QList<SerialPortEntry> parseExtraPorts(const QString& spec);

#include "link/PortListing.h"

#include <QSerialPortInfo>
#include <QSet>

QList<SerialPortEntry> parseExtraPorts(const QString& spec)
{
    QList<SerialPortEntry> ports;
    const QStringList entries = spec.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (const QString& entry : entries) {
        const int bar = entry.indexOf(QLatin1Char('|'));
        SerialPortEntry port;
        port.portName = (bar < 0 ? entry : entry.left(bar)).trimmed();
        if (bar >= 0)
            port.description = entry.mid(bar + 1).trimmed();
        if (!port.portName.isEmpty())
            ports.append(port);
    }
    return ports;
}

QList<SerialPortEntry> listSerialPorts()
{
    QList<SerialPortEntry> ports;
    QSet<QString> seen;
    const auto infos = QSerialPortInfo::availablePorts();
    for (const QSerialPortInfo& info : infos) {
        SerialPortEntry port{info.systemLocation(), info.description()};
        if (!seen.contains(port.portName)) {
            seen.insert(port.portName);
            ports.append(port);
        }
    }
    for (const SerialPortEntry& port : parseExtraPorts(qEnvironmentVariable("VOSK_EXTRA_PORTS"))) {
        if (!seen.contains(port.portName)) {
            seen.insert(port.portName);
            ports.append(port);
        }
    }
    return ports;
}

#include "external/usbport.h"

#include "external/DisplayLinkTiming.h"
#include "link/PortListing.h"

#include <QFileInfo>
#include <cstring>
#include <sys/stat.h>

namespace {

QStringList listPortNames()
{
    QStringList names;
    const auto ports = listSerialPorts();
    for (const SerialPortEntry& port : ports) {
        if (!isDonglePort(port)) // the Bluetooth transport's alone
            names << port.portName;
    }
    return names;
}

bool deviceNodeExists(const QString& name)
{
    struct stat info;
    return ::stat(QFile::encodeName(name).constData(), &info) == 0;
}

usbport::PortLister& defaultLister()
{
    static usbport::PortLister lister(listPortNames);
    return lister;
}

} // namespace

usbport::usbport() : m_lister(defaultLister())
{
    std::memset(m_readBuffer, 0, sizeof m_readBuffer);
    m_currentPort = QString();
    connect(&m_port, &QSerialPort::readyRead, this, &usbport::onReadyRead);
    connect(&m_port, &QSerialPort::errorOccurred, this, &usbport::onPortError);
    connect(&m_scanTimer, &QTimer::timeout, this, &usbport::onScanTick);
    m_scanTimer.start(DisplayLinkTiming::current().scanIntervalMs);
}

usbport::~usbport()
{
    m_scanTimer.stop();
    m_port.close();
    m_lock.unlock();
}

bool usbport::openPort(const QString& name)
{
    m_port.close();
    m_lock.unlock();
    // The control-unit transport and this link never share a port: one held elsewhere is
    // simply not opened here (and so not rejected either). Until a display unit answers,
    // the claim is a probe that the control-unit handshake may wait out.
    if (!m_lock.tryLock(name, true))
        return false;
    m_port.setPortName(name);
    // 57600 8N1 without flow control. Given before open(), the port applies them in one go
    // instead of one driver call per setting on every probe of every port.
    m_port.setBaudRate(QSerialPort::Baud57600, QSerialPort::AllDirections);
    m_port.setDataBits(QSerialPort::Data8);
    m_port.setStopBits(QSerialPort::OneStop);
    m_port.setParity(QSerialPort::NoParity);
    m_port.setFlowControl(QSerialPort::NoFlowControl);
    if (!m_port.open(QIODevice::ReadWrite)) {
        m_lock.unlock();
        return false;
    }
    m_currentPort = name;
    m_portFailed = false;
    m_connected = true;
    emit connStatus(portPresent());
    return true;
}

bool usbport::closePort()
{
    m_currentPort = QString();
    m_port.close();
    m_lock.unlock();
    m_connected = false;
    return true;
}

void usbport::rejectPort()
{
    if (!m_currentPort.isEmpty() && !m_rejectedPorts.contains(m_currentPort))
        m_rejectedPorts.append(m_currentPort);
    closePort();
}

void usbport::holdPort()
{
    m_lock.setProbing(false);
}

qint64 usbport::writeData(const char* data, qint64 length)
{
    // A port whose device has gone would swallow the bytes into its buffer; say so instead.
    if (!m_port.isOpen() || !portPresent())
        return -1;
    const qint64 written = m_port.write(data, length);
    if (written > 0)
        m_port.flush(); // hand the bytes to the driver now rather than on the next event turn
    return written;
}

bool usbport::isConnected() const
{
    return m_connected && portPresent();
}

bool usbport::portPresent() const
{
    return !m_currentPort.isEmpty() && !m_portFailed && m_port.isOpen() && deviceNodeExists(m_currentPort);
}

void usbport::scanPorts()
{
    // The program's port listing keeps the system's list between device changes, so a scan
    // every tick costs next to nothing while no port is open.
    const QStringList ports = m_lister();
    for (const QString& name : ports) {
        if (m_rejectedPorts.contains(name))
            continue;
        // A listed name without a device node (an extra port whose simulator is not running)
        // cannot open; skipping it saves a lock file and an open() per tick.
        if (!deviceNodeExists(name))
            continue;
        // The control-unit handshake is about to try this port: a hello there now would keep
        // it off (and put noise before its query); the port comes round again.
        if (PortLock::announcedByAnother(name, PortLock::Link::DisplayUnit))
            continue;
        if (openPort(name))
            return;
    }
    m_rejectedPorts.clear();
}

qint64 usbport::readPort(char* buffer, qint64 length)
{
    if (!m_connected || !portPresent())
        return 0;
    std::memset(buffer, 0, size_t(length));
    return qMax<qint64>(0, m_port.read(buffer, length));
}

void usbport::stopReading()
{
    m_reading = false;
    disconnect(&m_port, &QSerialPort::readyRead, this, &usbport::onReadyRead);
}

void usbport::setPortListerForTests(PortLister lister)
{
    m_lister = lister ? std::move(lister) : PortLister(listPortNames);
}

void usbport::setDefaultPortListerForTests(PortLister lister)
{
    defaultLister() = lister ? std::move(lister) : PortLister(listPortNames);
}

void usbport::onScanTick()
{
    if (!portPresent())
        scanPorts();
}

void usbport::onReadyRead()
{
    // Everything buffered goes out now, in chunks of at most 1024 bytes, in order.
    while (m_reading && m_port.isOpen() && m_port.bytesAvailable() > 0) {
        const qint64 count = readPort(m_readBuffer, sizeof m_readBuffer);
        if (count <= 0)
            break;
        emit dataReceived(QByteArray(m_readBuffer, int(count)));
    }
}

void usbport::onPortError(QSerialPort::SerialPortError error)
{
    switch (error) {
    case QSerialPort::ResourceError:
    case QSerialPort::ReadError:
    case QSerialPort::WriteError:
        // The device went away under the open port (unplugged, or the simulator stopped).
        // Closing stops the port's notifier, which would otherwise fire without end on the
        // dead descriptor; the next scan tick finds the port gone and scans again.
        if (m_port.isOpen()) {
            m_portFailed = true;
            m_port.close();
            m_lock.unlock();
        }
        break;
    default:
        break;
    }
}

#pragma once

#include "link/PortLock.h"

#include <QObject>
#include <QSerialPort>
#include <QStringList>
#include <QTimer>
#include <functional>

// The display unit's serial link. It tries the PC's serial ports one after the other, keeps
// one of them open at 57600 8N1 and hands every received chunk on as dataReceived. Whether
// the device on the port really is a display unit is decided above (the page rejects a
// port whose device does not answer the hello).
//
// It lives in the GUI thread and never polls: received bytes arrive through the port's
// readyRead, and an unplugged device is noticed by its vanished device node or by the port's
// own error signal. A scan takes the program's port listing, which keeps the system's list
// between device changes.
class usbport : public QObject
{
    Q_OBJECT

public:
    usbport();
    ~usbport() override;

    bool openPort(const QString& name);
    bool closePort();
    // Closes the port and keeps its name out of the following scans.
    void rejectPort();
    // A display unit answered on the open port: the port is this link's now, no longer a
    // probe that another link may wait out.
    void holdPort();
    // Writes the bytes unchanged; -1 when no port is open or its device has gone.
    qint64 writeData(const char* data, qint64 length);
    bool isConnected() const;
    // Whether the open port's device is still there.
    bool portPresent() const;
    void scanPorts();
    // Reads what the port has buffered, at most 'length' bytes; 0 without a present port.
    qint64 readPort(char* buffer, qint64 length);

    bool isRejected(const QString& name) const { return m_rejectedPorts.contains(name); }
    void clearRejected() { m_rejectedPorts.clear(); }
    void setConnected(bool connected) { m_connected = connected; }
    // Stops delivering received bytes (they stay buffered at the port).
    void stopReading();

    QString currentPort() const { return m_currentPort; }

    // Test-only seam: the port names a scan sees, in place of the program's port listing.
    // A null lister restores the program's port listing.
    using PortLister = std::function<QStringList()>;
    void setPortListerForTests(PortLister lister);
    // The same for every link created from now on (pages built inside a test).
    static void setDefaultPortListerForTests(PortLister lister);

signals:
    void connStatus(bool status);
    void dataReceived(QByteArray bytes);

private slots:
    void onScanTick();
    void onReadyRead();
    void onPortError(QSerialPort::SerialPortError error);

private:
    char m_readBuffer[1024];
    QSerialPort m_port;
    QTimer m_scanTimer;
    bool m_connected = false;
    QStringList m_rejectedPorts;
    QString m_currentPort;

    PortLock m_lock{PortLock::Link::DisplayUnit};
    bool m_portFailed = false; // the port reported that its device is gone
    bool m_reading = true;
    PortLister m_lister;
};

#pragma once

#include "link/PortLock.h"
#include "link/SerialTypes.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <mutex>

struct sp_port;

// The control unit's serial port on libserialport. Reads never block: they return what
// has arrived, 0 when nothing has, and a negative count when the port is gone (hang-up,
// USB cable pulled, the far end of a pseudo-terminal closed). The time-out callers set is
// kept for them to read back but never turns a read into a blocking one.
//
// Opening takes the port's PortLock first; a port another link holds does not open.
// libserialport only opens devices it finds in the system's device tree, which
// pseudo-terminals are not; those are opened as plain terminal devices with the same line
// settings, so a simulator on a pty is reached exactly like a USB port.
//
// Every operation is serialised inside, so a close in one thread never pulls the device
// from under a read or write in another.
class SerialPort
{
public:
    SerialPort();
    ~SerialPort();
    SerialPort(const SerialPort&) = delete;
    SerialPort& operator=(const SerialPort&) = delete;

    void setPortName(const QString& name) { m_name = name; }
    QString portName() const { return m_name; }

    bool open(QIODevice::OpenMode mode);
    void close();
    bool isOpen() const;

    void setBaudRate(BaudRateType rate);
    void setDataBits(DataBitsType bits);
    void setParity(ParityType parity);
    void setStopBits(StopBitsType bits);
    void setFlowControl(FlowType flow);
    void setTimeout(long ms) { m_timeoutMs = ms; }
    long timeout() const { return m_timeoutMs; }

    BaudRateType baudRate() const { return m_baud; }
    FlowType flowControl() const { return m_flow; }

    qint64 read(char* data, qint64 maxSize);
    // Takes what the port accepts without waiting: the count taken (0 while the output is
    // held back), negative when the port is gone.
    qint64 write(const char* data, qint64 size);
    QByteArray readAll();
    // Waits, for a bounded time, until the written bytes have left the output queue.
    void flush();
    // Waits up to ms for input on the open port (or for its loss), or until wake() is
    // called from any thread. True when the port has something to read or is gone; false
    // on the time-out, on a wake, and at once without an open port.
    bool waitForInput(int ms);
    // Ends the waitForInput() that runs, or else the next one.
    void wake();

private:
    bool applySettings();
    bool applyTermios();

    mutable std::recursive_mutex m_mutex;
    QString m_name;
    sp_port* m_sp = nullptr; // set when libserialport opened the port
    int m_fd = -1;           // the open device, either way
    int m_wakeFd = -1;       // an event counter that wake() raises; lives as long as the object
    PortLock m_lock{PortLock::Link::ControlUnit};
    BaudRateType m_baud = BAUD57600;
    DataBitsType m_dataBits = DATA_8;
    ParityType m_parity = PAR_NONE;
    StopBitsType m_stopBits = STOP_1;
    FlowType m_flow = FLOW_OFF;
    long m_timeoutMs = 1000;
};

#pragma once

#include "link/PortLock.h"

#include <QString>
#include <cstdint>

struct sp_port;
struct sp_event_set;

// The dongle's USB serial port on libserialport, claimed with a PortLock. Thread-agnostic:
// its caller serialises the calls (the Bluetooth transport holds its driver lock).
// libserialport only opens ports the system lists as serial devices; a pseudo-terminal
// (a simulated dongle) has no such entry and is opened as a plain terminal instead.
class DonglePort
{
public:
    DonglePort() = default;
    ~DonglePort();
    DonglePort(const DonglePort&) = delete;
    DonglePort& operator=(const DonglePort&) = delete;

    // Claims and opens the port for reading and writing; false when another link holds it
    // or it does not open. The line is set to what the dongle speaks, 57600 baud 8N1, raw,
    // without flow control, whatever the port held before (a former user may have left
    // XON/XOFF or canonical mode on, and either would eat or hold back BGAPI bytes).
    bool open(const QString& path);
    // After a failed open: true when the port was there but held by someone else (another
    // link of the program, or another program), false when it failed for another reason.
    bool lastOpenWasBusy() const { return m_lastOpenBusy; }
    void close();
    bool isOpen() const { return m_port != nullptr || m_fd >= 0; }
    const QString& name() const { return m_name; }

    // Reads what has arrived, without waiting: the byte count, 0 when nothing, -1 on error.
    int read(uint8_t* data, int maxSize);
    // Writes all bytes, waiting at most timeoutMs; the count written, -1 on error.
    int write(const uint8_t* data, int size, int timeoutMs);
    // Waits up to ms for input; true when some is there.
    bool waitReadable(int ms);

private:
    sp_port* m_port = nullptr;
    sp_event_set* m_events = nullptr;
    int m_fd = -1; // a plain terminal, when libserialport does not know the port
    PortLock m_lock{PortLock::Link::Bluetooth};
    QString m_name;
    bool m_lastOpenBusy = false;
};

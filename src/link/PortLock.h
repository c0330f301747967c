#pragma once

#include <QString>

// Exclusive claim on a serial device, shared by every link of the program (the
// control-unit transport, the dongle, the display unit) and by other processes, so two
// scans never open the same port. Root ignores TIOCEXCL, so the claim is an flock() on a
// lock file keyed by the device's canonical path rather than a tty flag. The kernel drops
// the claim with its descriptor, so a crashed program leaves nothing stale, and claiming
// costs no disk writes (the scans claim ports several times a second while they search).
class PortLock
{
public:
    PortLock();
    ~PortLock();
    PortLock(const PortLock&) = delete;
    PortLock& operator=(const PortLock&) = delete;

    // Claims the device; false when another link or process holds it.
    bool tryLock(const QString& devicePath);
    void unlock();
    bool isLocked() const;

    static QString lockFilePath(const QString& devicePath);

private:
    int m_fd = -1;
};

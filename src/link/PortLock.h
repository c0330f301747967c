#pragma once

#include <QString>
#include <memory>

class QLockFile;

// Exclusive claim on a serial device, shared by every link of the program (the
// control-unit transport, the dongle, the display unit) and by other processes, so two
// scans never open the same port. Root ignores TIOCEXCL, so the claim is a lock file
// keyed by the device's canonical path rather than a tty flag.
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
    std::unique_ptr<QLockFile> m_lock;
};

#pragma once

#include <QString>
#include <functional>

// Exclusive claim on a serial device, shared by every link of the program (the
// control-unit transport, the dongle, the display unit) and by other processes, so two
// scans never open the same port. Root ignores TIOCEXCL, so the claim is an flock() on a
// lock file keyed by the device's canonical path rather than a tty flag. The kernel drops
// the claim with its descriptor, so a crashed program leaves nothing stale, and claiming
// costs no disk writes (the scans claim ports several times a second while they search).
//
// Inside the program every claim is also noted, with the link that holds it, in a table
// that every thread may read. A port held by another program only says "busy"; one held by
// a link of this program says which link and whether that link is only probing the port
// (it sent its greeting and waits to learn whether its device is there). A link that finds
// a port probed by another link may wait for the probe to end instead of passing the port
// over, so one link's probe never keeps another off its device for a whole scan.
class PortLock
{
public:
    enum class Link { Other, ControlUnit, DisplayUnit, Bluetooth };

    explicit PortLock(Link link = Link::Other);
    ~PortLock();
    PortLock(const PortLock&) = delete;
    PortLock& operator=(const PortLock&) = delete;

    // Claims the device; false when another link or process holds it. With probing set the
    // claim counts as a probe until setProbing(false).
    bool tryLock(const QString& devicePath, bool probing = false);
    void unlock();
    bool isLocked() const;
    // The link found its device on the port (probing false) or starts probing it again.
    void setProbing(bool probing);

    // Who of this program holds a device, as far as the program's own claims tell.
    struct Holder
    {
        bool held = false; // false also for a port only another program holds
        Link link = Link::Other;
        bool probing = false;
    };
    static Holder holderOf(const QString& devicePath);
    // Waits up to ms for a probe of the device by another link of this program to end;
    // returns at once when the device is not under such a probe. `stop` is asked between
    // short waits and ends the wait early. True when no probe holds the device any more.
    static bool waitForProbeEnd(const QString& devicePath, Link waiter, int ms, const std::function<bool()>& stop = {});

    // The port a link is about to try (one per link; an empty path withdraws it). Another
    // link's scan leaves an announced port alone, so it does not start a probe there just
    // before the announcing link comes to it.
    static void announce(Link link, const QString& devicePath);
    static bool announcedByAnother(const QString& devicePath, Link asker);

    static QString lockFilePath(const QString& devicePath);

private:
    int m_fd = -1;
    Link m_link;
    QString m_key; // the device's canonical path while claimed
};

/*
 * Builds the serial port list from two parts: a system listing cached once for the whole process,
 * and entries parsed from an environment variable on each call. A call drains the pending folder
 * events first, then decides whether the cached listing still holds, and asks the system again
 * only if it does not. One mutex covers the watch, the timers and the list, and the portlisting
 * functions act on the same cache object.
 */
#include "link/PortListing.h"

#include "link/LinkTiming.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSerialPortInfo>
#include <QSet>
#include <cerrno>
#include <mutex>
#include <sys/inotify.h>
#include <unistd.h>

namespace {

const char kDeviceFolder[] = "/dev";

QList<SerialPortEntry> listMachinePorts()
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
    return ports;
}

// The system's part of the listing, kept between calls while the device folder stays still.
class SystemPortCache
{
public:
    QList<SerialPortEntry> ports()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // A failed inotify_init1() is not retried until the source is set again; a folder that
        // could not be watched is tried on the next call, because closeWatch() clears
        // m_watchTried.
        if (m_fd < 0 && !m_watchTried)
            openWatch();
        const LinkTiming& timing = LinkTiming::current();
        bool stale = !m_haveList || m_fd < 0;
        // Events are drained before listing, so a node that appears while the lister runs leaves
        // its event for the next call.
        if (takeChanges()) {
            stale = true;
            m_sinceChange.start();
        }
        // With the default 3000 ms, every call within 2999 ms of reading the change lists afresh;
        // the first later call stops the timer, and the kept list serves again.
        if (m_sinceChange.isValid()) {
            if (m_sinceChange.elapsed() < timing.portListSettleMs)
                stale = true;
            else
                m_sinceChange.invalidate();
        }
        if (m_sinceListing.isValid() && m_sinceListing.hasExpired(timing.portListRefreshMs))
            stale = true;
        if (stale) {
            // The lister runs with the mutex held: other threads wait for its result, and a lister
            // that called back into this cache would deadlock.
            m_ports = m_lister();
            m_haveList = true;
            m_sinceListing.start();
            ++m_listings;
        }
        return m_ports;
    }

    // Closing the watch makes the next call open one on the new folder; the listing count runs on
    // across the switch.
    void setSource(portlisting::SystemLister lister, const QString& folder)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        closeWatch();
        m_lister = lister ? std::move(lister) : portlisting::SystemLister(listMachinePorts);
        m_folder = folder;
        m_haveList = false;
        m_sinceChange.invalidate();
        m_sinceListing.invalidate();
    }

    int listings()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_listings;
    }

    bool watchActive()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_fd < 0 && !m_watchTried)
            openWatch();
        return m_fd >= 0;
    }

private:
    void openWatch()
    {
        m_watchTried = true;
        m_fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (m_fd < 0)
            return;
        // IN_ATTRIB also reports ownership and mode changes made after a node is created;
        // IN_ONLYDIR refuses a path that is not a folder.
        const uint32_t mask = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_ATTRIB | IN_DELETE_SELF |
                              IN_MOVE_SELF | IN_ONLYDIR;
        if (::inotify_add_watch(m_fd, QFile::encodeName(m_folder).constData(), mask) < 0)
            closeWatch();
        // Whatever came before the watch is covered by the listing that follows: the
        // first call after opening always lists.
        m_haveList = false;
    }

    void closeWatch()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
        m_watchTried = false;
    }

    // Reads every pending event without blocking; true when the folder changed since the
    // last call. A folder that went away drops the watch, so the next call tries anew.
    bool takeChanges()
    {
        if (m_fd < 0)
            return false;
        bool changed = false;
        // Aligned because the bytes are read in place as inotify_event records.
        alignas(struct inotify_event) char buffer[4096];
        for (;;) {
            const ssize_t count = ::read(m_fd, buffer, sizeof buffer);
            if (count < 0 && errno == EINTR)
                continue;
            if (count < 0 && errno == EAGAIN)
                break;
            if (count <= 0) {
                // The watch broke; list on this call and try to watch again on the next.
                closeWatch();
                return true;
            }
            changed = true;
            for (ssize_t at = 0; at + ssize_t(sizeof(struct inotify_event)) <= count;) {
                const auto* event = reinterpret_cast<const struct inotify_event*>(buffer + at);
                // The watch follows the folder itself, not its path, so after a move or removal it
                // has to be opened again by name.
                if (event->mask & (IN_IGNORED | IN_DELETE_SELF | IN_MOVE_SELF)) {
                    closeWatch();
                    return true;
                }
                // Records vary in length: a 16-byte header plus the padded name, so "ttyUSB0"
                // takes 16 + 16 = 32 bytes.
                at += ssize_t(sizeof(struct inotify_event)) + ssize_t(event->len);
            }
        }
        return changed;
    }

    std::mutex m_mutex;
    portlisting::SystemLister m_lister{listMachinePorts};
    QString m_folder = QString::fromLatin1(kDeviceFolder);
    int m_fd = -1;
    bool m_watchTried = false;
    bool m_haveList = false;
    QElapsedTimer m_sinceListing;
    QElapsedTimer m_sinceChange; // valid while the last change is recent
    QList<SerialPortEntry> m_ports;
    int m_listings = 0;
};

SystemPortCache& systemPorts()
{
    // Never destroyed: a worker thread may still list while the program exits.
    static SystemPortCache* cache = new SystemPortCache;
    return *cache;
}

} // namespace

// Only the first bar separates: "/dev/a|x|y; /dev/b" gives /dev/a with description "x|y" and
// /dev/b with none. Repeated paths stay in; listSerialPorts() drops them.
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
    QList<SerialPortEntry> ports = systemPorts().ports();
    QSet<QString> seen;
    for (const SerialPortEntry& port : qAsConst(ports))
        seen.insert(port.portName);
    // An extra entry whose path the system already lists is dropped with its description, so it
    // cannot rename a system port. Paths are compared as text.
    for (const SerialPortEntry& port : parseExtraPorts(qEnvironmentVariable("VOSK_EXTRA_PORTS"))) {
        if (!seen.contains(port.portName)) {
            seen.insert(port.portName);
            ports.append(port);
        }
    }
    return ports;
}

namespace portlisting {

int systemListings()
{
    return systemPorts().listings();
}

bool watchActive()
{
    return systemPorts().watchActive();
}

void setSystemSourceForTests(SystemLister lister, const QString& folder)
{
    systemPorts().setSource(std::move(lister), folder);
}

void restoreSystemSource()
{
    systemPorts().setSource(nullptr, QString::fromLatin1(kDeviceFolder));
}

} // namespace portlisting

QString dongleDescription()
{
    return QStringLiteral("Bluegiga Bluetooth Low Energy");
}

// A longer description that contains the text also matches, an empty one does not, and extra ports
// are judged the same way.
bool isDonglePort(const SerialPortEntry& port)
{
    return port.description.contains(dongleDescription(), Qt::CaseSensitive);
}

#include "link/PortLock.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <mutex>
#include <sys/file.h>
#include <unistd.h>

namespace {

QString canonicalPath(const QString& devicePath)
{
    QFileInfo info(devicePath);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}

// The program's own claims, by canonical device path. The links live in different
// threads (the control-unit worker, the GUI thread, the Bluetooth worker). A standard mutex,
// which ThreadSanitizer sees, unlike a QMutex.
struct Claims
{
    std::mutex mutex;
    std::condition_variable changed;
    QHash<QString, PortLock::Holder> byPath;
    QHash<int, QString> announced; // link -> canonical path
};

Claims& claims()
{
    // Never destroyed: a worker thread that still closes its port while the program exits
    // must not find the table gone.
    static Claims* table = new Claims;
    return *table;
}

// The longest single sleep of a wait, so a stop request is seen soon.
constexpr int kWaitSliceMs = 20;

} // namespace

PortLock::PortLock(Link link) : m_link(link) {}

PortLock::~PortLock()
{
    unlock();
}

QString PortLock::lockFilePath(const QString& devicePath)
{
    const QByteArray key =
        QCryptographicHash::hash(canonicalPath(devicePath).toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    return QDir::tempPath() + QStringLiteral("/vosk-port-") + QString::fromLatin1(key) + QStringLiteral(".lock");
}

bool PortLock::tryLock(const QString& devicePath, bool probing)
{
    unlock();
    // Read-only is enough for flock(), so a lock file left by another user still works; a
    // symbolic link planted at its path is not followed.
    const QByteArray path = QFile::encodeName(lockFilePath(devicePath));
    int fd = -1;
    do {
        fd = ::open(path.constData(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return false;
    int locked = -1;
    do {
        locked = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        ::close(fd);
        return false;
    }
    m_fd = fd;
    m_key = canonicalPath(devicePath);
    Claims& table = claims();
    std::lock_guard<std::mutex> lock(table.mutex);
    table.byPath.insert(m_key, Holder{true, m_link, probing});
    return true;
}

void PortLock::unlock()
{
    if (m_fd < 0)
        return;
    {
        // Out of the table before the flock goes, so nobody sees the port free in the
        // kernel and still held here.
        Claims& table = claims();
        std::lock_guard<std::mutex> lock(table.mutex);
        table.byPath.remove(m_key);
        table.changed.notify_all();
    }
    ::flock(m_fd, LOCK_UN);
    ::close(m_fd);
    m_fd = -1;
    m_key.clear();
}

bool PortLock::isLocked() const
{
    return m_fd >= 0;
}

void PortLock::setProbing(bool probing)
{
    if (m_fd < 0)
        return;
    Claims& table = claims();
    std::lock_guard<std::mutex> lock(table.mutex);
    auto it = table.byPath.find(m_key);
    if (it != table.byPath.end() && it->probing != probing) {
        it->probing = probing;
        table.changed.notify_all();
    }
}

PortLock::Holder PortLock::holderOf(const QString& devicePath)
{
    const QString key = canonicalPath(devicePath);
    Claims& table = claims();
    std::lock_guard<std::mutex> lock(table.mutex);
    return table.byPath.value(key);
}

bool PortLock::waitForProbeEnd(const QString& devicePath, Link waiter, int ms, const std::function<bool()>& stop)
{
    const QString key = canonicalPath(devicePath);
    QDeadlineTimer deadline(qMax(0, ms));
    Claims& table = claims();
    std::unique_lock<std::mutex> lock(table.mutex);
    for (;;) {
        const Holder holder = table.byPath.value(key);
        if (!holder.held || !holder.probing || holder.link == waiter)
            return true;
        if (deadline.hasExpired() || (stop && stop()))
            return false;
        table.changed.wait_for(
            lock, std::chrono::milliseconds(qMin<qint64>(kWaitSliceMs, qMax<qint64>(1, deadline.remainingTime()))));
    }
}

void PortLock::announce(Link link, const QString& devicePath)
{
    const QString key = devicePath.isEmpty() ? QString() : canonicalPath(devicePath);
    Claims& table = claims();
    std::lock_guard<std::mutex> lock(table.mutex);
    if (key.isEmpty())
        table.announced.remove(int(link));
    else
        table.announced.insert(int(link), key);
}

bool PortLock::announcedByAnother(const QString& devicePath, Link asker)
{
    const QString key = canonicalPath(devicePath);
    Claims& table = claims();
    std::lock_guard<std::mutex> lock(table.mutex);
    for (auto it = table.announced.cbegin(); it != table.announced.cend(); ++it) {
        if (it.key() != int(asker) && it.value() == key)
            return true;
    }
    return false;
}

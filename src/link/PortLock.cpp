#include "link/PortLock.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

PortLock::PortLock() = default;
PortLock::~PortLock()
{
    unlock();
}

QString PortLock::lockFilePath(const QString& devicePath)
{
    QFileInfo info(devicePath);
    const QString canonical = info.canonicalFilePath().isEmpty() ? info.absoluteFilePath() : info.canonicalFilePath();
    const QByteArray key = QCryptographicHash::hash(canonical.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    return QDir::tempPath() + QStringLiteral("/vosk-port-") + QString::fromLatin1(key) + QStringLiteral(".lock");
}

bool PortLock::tryLock(const QString& devicePath)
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
    return true;
}

void PortLock::unlock()
{
    if (m_fd < 0)
        return;
    ::flock(m_fd, LOCK_UN);
    ::close(m_fd);
    m_fd = -1;
}

bool PortLock::isLocked() const
{
    return m_fd >= 0;
}

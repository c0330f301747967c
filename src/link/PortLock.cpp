#include "link/PortLock.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>

PortLock::PortLock() = default;
PortLock::~PortLock() { unlock(); }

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
    auto lock = std::make_unique<QLockFile>(lockFilePath(devicePath));
    lock->setStaleLockTime(0); // a lock is stale only when its owner process is gone
    if (!lock->tryLock(0))
        return false;
    m_lock = std::move(lock);
    return true;
}

void PortLock::unlock()
{
    if (m_lock) {
        m_lock->unlock();
        m_lock.reset();
    }
}

bool PortLock::isLocked() const { return m_lock && m_lock->isLocked(); }

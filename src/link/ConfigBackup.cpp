#include "link/ConfigBackup.h"

#include <QSettings>
#include <QStringList>

namespace {

// Stored as a number; a serial above 0x7FFFFFFF may have been kept as a negative int.
bool keyHolds(const QSettings& store, const QString& key, uint32_t serial)
{
    if (!key.startsWith(QLatin1String("Serial Number")))
        return false;
    bool ok = false;
    const qlonglong value = store.value(key).toLongLong(&ok);
    return ok && static_cast<uint32_t>(value) == serial;
}

} // namespace

namespace ConfigBackup {

bool isPendingFor(uint32_t serial)
{
    QSettings store;
    const QStringList keys = store.allKeys();
    for (const QString& key : keys) {
        if (keyHolds(store, key, serial))
            return true;
    }
    return false;
}

void markRestored(uint32_t serial)
{
    QSettings store;
    const QStringList keys = store.allKeys();
    for (const QString& key : keys) {
        if (keyHolds(store, key, serial))
            store.remove(key);
    }
    store.sync();
}

} // namespace ConfigBackup

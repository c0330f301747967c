#include "config/ConfigPage.h"

#include "link/Communicator.h"
#include "link/ConfigBackup.h"

// Configuration files and the parameter backup around a firmware update.

void ConfigPage::slotLoadConfigPressed() {}

void ConfigPage::slotSaveConfigPressed() {}

// Until the parameter restore exists, end the restore at once so the worker reconnects
// instead of waiting for it.
void ConfigPage::slotLoadConfigurationFromHardDrive()
{
    Communicator* t = currentTransport();
    if (!t)
        return;
    // The backup counts as loaded back: the unit is not factory-reset again at its next
    // connection.
    bool ok = false;
    const uint32_t serial = t->versionSentence.section(QLatin1Char(','), 2, 2).toUInt(&ok, 16);
    if (ok)
        ConfigBackup::markRestored(serial);
    sendSentence(QStringLiteral("RS1,"), QString(), 20);
    t->configMode = false;
    t->restoreRunning = false;
    t->connected = false;
}

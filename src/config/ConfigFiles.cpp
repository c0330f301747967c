#include "config/ConfigPage.h"

#include "link/Communicator.h"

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
    sendSentence(QStringLiteral("RS1,"), QString(), 20);
    t->configMode = false;
    t->restoreRunning = false;
    t->connected = false;
}

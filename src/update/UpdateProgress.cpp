// The control-unit update's progress: the backup (stage 0), the transfer (stage 1) and the
// configuration reload after the unit restarts (stage 2).
#include "update/UpdatePage.h"

#include "update/UpdateTiming.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

void UpdatePage::slotUpdateProgress(int progress, int stage)
{
    // Every connection without a restore reports (100, 2); after a failed update that
    // connection is the unit back in its bootloader, and the failure stays in view.
    if (stage == 2 && progress == 100 && !updateRunning && failureShown)
        return;
    if (stage >= 0 && stage <= 2)
        failureShown = false;
    switch (stage) {
    case 0:
        statusLabel->setText(progress == 100 ? tr("Saving configuration complete.") : tr("Saving configuration..."));
        break;
    case 1:
        if (progress == -1 || progress == -2) {
            // The backup stays: the unit back in its bootloader is updated again, and the
            // restore follows that later success.
            statusLabel->setText(progress == -1 ? tr("Update failed! Bad file.")
                                                : tr("Update failed! Device not responding."));
            statusLabel->show();
            failureShown = true;
            endUpdate();
        } else if (progress == 100) {
            statusLabel->setText(tr("Update complete."));
            // A unit that never comes back must not hold the window for ever.
            if (updateRunning)
                armReconnectGuard();
        } else {
            statusLabel->setText(tr("Updating firmware..."));
        }
        break;
    case 2:
        if (progress == 100) {
            statusLabel->setText(tr("Loading configuration complete."));
            statusLabel->hide();
            progressBar->hide();
            endUpdate();
        } else if (progress == -2) {
            // The restore gave up for good (no more retries at later connections).
            statusLabel->setText(tr("Loading configuration failed!"));
            statusLabel->show();
            progressBar->show();
            failureShown = true;
            endUpdate();
        } else {
            statusLabel->setText(progress == -1 ? tr("Formatting EEPROM...") : tr("Loading configuration to BMS..."));
            statusLabel->show();
            progressBar->show();
            // A restore that is retried at the next connection reports nothing until then.
            if (updateRunning)
                armReconnectGuard();
        }
        break;
    default:
        return;
    }
    if (progress >= 0 && progress <= 100)
        progressBar->setValue(progress);
}

void UpdatePage::armReconnectGuard()
{
    reconnectGuard->start(UpdateTiming::current().reconnectWaitMs);
}

void UpdatePage::onReconnectGuardExpired()
{
    if (!updateRunning)
        return;
    statusLabel->setText(tr("The unit did not report back after the update. Check it and connect again."));
    statusLabel->show();
    failureShown = true;
    endUpdate();
}

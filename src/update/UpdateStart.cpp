// Starting a control-unit firmware update: the gates, saving what the new firmware would
// lose (statistics and configuration), and handing the image to the transport.
#include "update/UpdatePage.h"

#include "link/Communicator.h"
#include "link/FirmwareVersion.h"
#include "widgets/MessageBox.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

namespace {

// Firmware from this version on keeps statistics that the update would lose.
const char* const kStatisticsExportFrom = "2.0.19_RC12";

bool isSpecialFirmware(const QString& version)
{
    return version.startsWith(QLatin1String("CAN")) || version.startsWith(QLatin1String("LED"));
}

} // namespace

void UpdatePage::slotStartUpdateClicked(bool)
{
    if (isCharging()) {
        showChargingWarning();
        return;
    }
    if (updateRunning || firmwareImage.isEmpty())
        return;
    Communicator* t = currentTransport();
    const bool inBootloader = t && t->isInBootloader();
    const QString firmwareText = t ? QString(t->statusText) : QString();
    if (!loggedIn && !inBootloader && firmwareText != QLatin1String("version LED_TEST") &&
        firmwareText != QLatin1String("version CAN_RETRANSMITTER")) {
        MessageBox::information(this, tr("WARNING!"), tr("Please log in first"), QMessageBox::Ok);
        return;
    }
    // The file was checked against the unit connected when it was loaded; the unit may have
    // changed since (another unit, or the first one connected after the load).
    const QString family = t ? QString(t->hardwareId) : QString();
    if (firmwareDeviceId != family) {
        MessageBox::information(nullptr, QString(), tr("The firmware is for different device!"), QMessageBox::Ok);
        return;
    }

    configurationSaved = false;
    failureShown = false;
    if (!inBootloader) {
        const QString unitFirmware = t ? QString(t->versionSentence).section(QLatin1Char(','), 3, 3) : QString();
        if (!isSpecialFirmware(versionLabel->text()) && !isSpecialFirmware(unitFirmware) && !saveConfiguration())
            return;
    }

    if (shell.setStatisticsActionsEnabled)
        shell.setStatisticsActionsEnabled(false);
    updateRunning = true;
    startUpdateButton->setEnabled(false);

    // The transport sends a copy of its own, so loading another file never changes what the
    // unit is being sent.
    bool taken = false;
    t = currentTransport();
    if (t && t->isConnected() && !t->firmwareUpdateRequested && !t->firmwareUpdateRunning)
        taken = t->requestFirmwareUpdate(&firmwareImage);
    if (!taken) {
        failStart(tr("Update failed! Device not responding."), configurationSaved);
        return;
    }
    statusLabel->setText(tr("Starting firmware update..."));
    progressBar->setValue(0);
    statusLabel->show();
    progressBar->show();
}

bool UpdatePage::saveConfiguration()
{
    startUpdateButton->setEnabled(false);
    statusLabel->setText(tr("Saving configuration..."));
    progressBar->setValue(0);
    statusLabel->show();
    progressBar->show();

    // The gate reads the version the file carries: the statistics matter to the firmware
    // that comes, not to the one that goes.
    if (!isVersionUnsupported(QLatin1String(kStatisticsExportFrom), QString(), versionLabel->text())) {
        const bool exported = shell.exportStatistics && shell.exportStatistics();
        if (!exported) {
            failStart(tr("Update failed! Could not save configuration."), false);
            return false;
        }
        configurationSaved = true;
        // The export talks to the unit for a while; it may have gone meanwhile.
        Communicator* t = currentTransport();
        if (!linkUp || !t || !t->isConnected()) {
            failStart(tr("Update failed! Device not responding."), true);
            return false;
        }
    }

    bool stored = false;
    emit sigBackupConfiguration(&stored);
    configurationSaved = true;
    if (!stored) {
        failStart(tr("Update failed! Could not save configuration."), true);
        return false;
    }
    return true;
}

void UpdatePage::failStart(const QString& text, bool discardBackup)
{
    statusLabel->setText(text);
    failureShown = true;
    progressBar->setValue(0);
    statusLabel->show();
    progressBar->show();
    endUpdate();
    configurationSaved = false;
    if (discardBackup)
        emit sigDiscardConfigurationBackup();
}

void UpdatePage::endUpdate()
{
    updateRunning = false;
    reconnectGuard->stop();
    startUpdateButton->setEnabled(canStartUpdate());
}

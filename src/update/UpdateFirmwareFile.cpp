// Loading a control-unit firmware file into the "Control Unit" tab.
#include "update/UpdatePage.h"

#include "link/Communicator.h"
#include "update/ControlUnitFirmwareFile.h"
#include "update/FirmwareFileRead.h"
#include "widgets/FileDialog.h"
#include "widgets/MessageBox.h"

#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

void UpdatePage::slotOpenFirmwareFileClicked(bool)
{
    const QString path = FileDialog::getOpenFileName(this);
    if (path.isEmpty())
        return;

    // Every attempt starts from nothing, so a failed one never shows the last file's values.
    versionLabel->clear();
    serialLabel->clear();
    auto reject = [this](const QString& message) {
        MessageBox::information(nullptr, QString(), message, QMessageBox::Ok);
        fileLabel->clear();
        versionLabel->clear();
        serialLabel->clear();
        startUpdateButton->setEnabled(false);
        firmwareImage.clear();
        firmwareDeviceId.clear();
    };

    QFile file;
    ControlUnitFirmwareFile::Reader reader;
    FirmwareFileRead read = FirmwareFileRead::ReadFailed;
    if (openRegularFile(path, &file))
        read = readFirmwareFile(&file, &reader);
    if (read == FirmwareFileRead::ReadFailed) {
        reject(QStringLiteral("Could not open the file!"));
        return;
    }
    if (read == FirmwareFileRead::TooLarge) {
        reject(tr("The file is too large for a firmware file!"));
        return;
    }
    const ControlUnitFirmwareFile parsed = reader.finish();
    QString family;
    if (Communicator* t = currentTransport())
        family = t->hardwareId;
    const QString message = parsed.loadMessage(family);
    if (!message.isEmpty()) {
        reject(message);
        return;
    }

    // The image under transfer is a copy of its own, so this never changes what the unit
    // is being sent.
    firmwareImage = parsed.image;
    firmwareDeviceId = parsed.deviceId;
    fileLabel->setText(path);
    versionLabel->setText(parsed.version);
    serialLabel->setText(parsed.serialText());
    startUpdateButton->setEnabled(canStartUpdate());
    if (!updateRunning) {
        failureShown = false;
        statusLabel->hide();
        progressBar->hide();
    }
}

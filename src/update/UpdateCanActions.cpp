// The "CAN Devices" tab's actions: discovery, the start of a CAN device update, and what
// the transport and the CAN engine report back.
#include "update/UpdatePage.h"

#include "link/Communicator.h"
#include "update/canConfig.h"
#include "widgets/MessageBox.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

namespace {

// These values arrive as plain ints in slotCanDeviceOperationStatus, whose range check relies on
// Discovery being the lowest and SpeedChange the highest.
enum CanOperation { Discovery = 0, Configuration = 1, FirmwareUpdate = 2, SpeedChange = 3 };
enum CanStatus { Started = 0, Finished = 1, Failed = 2 };

struct StageText
{
    int stage;
    int status;
    // Kept untranslated: the table only marks the text for translation, and tr() looks it up when
    // it is shown, so the language in force at that moment applies.
    const char* text;
};

// Stage and status together form the key, so the same status means different things per stage: 2
// is a config mode timeout in stage 1 but an upload retry in stage 2. Keep the pairs unique,
// because the lookup stops at the first match.
const StageText kStageTexts[] = {
    {0, 1, QT_TRANSLATE_NOOP("UpdatePage", "Starting firmware update")},
    {1, 0, QT_TRANSLATE_NOOP("UpdatePage", "Entering Config Mode")},
    {1, 1, QT_TRANSLATE_NOOP("UpdatePage", "Device is in Config Mode")},
    {1, 2, QT_TRANSLATE_NOOP("UpdatePage", "Enter Config Mode timeout")},
    {1, 3, QT_TRANSLATE_NOOP("UpdatePage", "Enter Config Mode failed")},
    {2, 0, QT_TRANSLATE_NOOP("UpdatePage", "Uploading firmware")},
    {2, 1, QT_TRANSLATE_NOOP("UpdatePage", "Firmware upload finished")},
    {2, 2, QT_TRANSLATE_NOOP("UpdatePage", "Firmware packet upload timeout, retry")},
    {2, 3, QT_TRANSLATE_NOOP("UpdatePage", "Firmware upload failed: too many retries")},
    {2, 4, QT_TRANSLATE_NOOP("UpdatePage", "Firmware upload packet error, retry")},
    {3, 0, QT_TRANSLATE_NOOP("UpdatePage", "Calculating application CRC")},
    {3, 1, QT_TRANSLATE_NOOP("UpdatePage", "Application CRC OK, device is working. Update was successful")},
    {3, 2, QT_TRANSLATE_NOOP("UpdatePage", "Devices is not responding. Update failed")},
    {3, 4, QT_TRANSLATE_NOOP("UpdatePage", "Application CRC is not correct. Update failed")},
};

} // namespace

void UpdatePage::slotCanDevicesDiscover()
{
    if (isCharging()) {
        showChargingWarning();
        return;
    }
    if (!gCanConfig)
        return;
    // The engine is checked first, so the user is not asked for consent to a discovery that cannot
    // start.
    if (askConfigModeConsent())
        gCanConfig->startDiscovery();
}

void UpdatePage::slotCanDevicesStartUpdate()
{
    if (isCharging()) {
        showChargingWarning();
        return;
    }
    if (!askConfigModeConsent())
        return;
    canProgressBar->setEnabled(true);
    canStatusLabel->setText(QStringLiteral("Starting firmware update"));
    // Holds for the no-selection value 255 and for a row left over from a longer list; at() below
    // needs a valid index.
    if (selectedCanRow >= canDeviceEntries.size())
        return;

    // The list may be out of date: a discovery or reconfiguration elsewhere (the
    // configuration page) reorders the engine's devices.
    const CanDeviceEntry& entry = canDeviceEntries.at(selectedCanRow);
    uint16_t type = 0;
    uint32_t serial = 0;
    uint32_t version = 0;
    uint32_t identifier = 0;
    uint8_t cells = 0;
    // The list row doubles as the engine's index, so type and serial are compared to prove both
    // still mean the same device. If fillCanDeviceList skipped engine index 1, list row 1 holds
    // engine device 2 and the comparison fails. The loaded file must also be for this device type.
    const bool matches = gCanConfig &&
                         gCanConfig->getDevice(type, serial, version, identifier, cells, selectedCanRow) &&
                         entry.deviceType == type && entry.serial == serial && canFirmwareDeviceType == type;
    if (!matches) {
        MessageBox::information(nullptr, QString(), tr("Wrong device index. Please re-discover CAN Devices"),
                                QMessageBox::Ok);
        return;
    }

    // The transport sends a copy of its own, so loading another file never changes what the
    // device is being sent.
    Communicator* t = currentTransport();
    bool taken = false;
    // The page's own flag and the transport's two flags each block a second request, so one
    // transfer is asked for at a time.
    if (t && !canTransferPending && !t->canUpdateRequested && !t->canUpdateRunning)
        taken = t->requestCanDeviceUpdate(&canFirmwareData, type, serial);
    if (!taken) {
        canStatusLabel->setText(tr("Update failed! Device not responding."));
        return;
    }
    // Set only once the transport has accepted the request, so a refusal leaves the buttons as
    // they were. A finished firmware update clears it, and so does connectionStateChanged when the
    // link drops with no request waiting or running.
    canTransferPending = true;
    canProgressBar->show();
    discoverButton->setEnabled(false);
    canOpenButton->setEnabled(false);
    canUpdateButton->setEnabled(false);
}

void UpdatePage::slotCanDevicesProgress(int progress)
{
    // The bar keeps Qt's default range of 0 to 100, so the number is a percentage; Qt ignores
    // values outside that range.
    canProgressBar->setValue(progress);
}

void UpdatePage::slotCanDevicesStatusUpdate(int stage, int status)
{
    // A pair without a row, such as stage 3 with status 3, leaves the previous text on show.
    for (const StageText& s : kStageTexts) {
        if (s.stage == stage && s.status == status) {
            canStatusLabel->setText(tr(s.text));
            return;
        }
    }
}

void UpdatePage::slotCanDeviceOperationStatus(int status, int operation)
{
    // Unknown operations are dropped before the switch, so they cannot lock or release the
    // buttons.
    if (operation < Discovery || operation > SpeedChange)
        return;
    switch (status) {
    case Started:
        if (operation != SpeedChange)
            setCursor(Qt::BusyCursor);
        // Old rows go as soon as a discovery starts, so none can be picked while the engine's
        // devices are changing.
        if (operation == Discovery)
            clearCanDeviceList();
        discoverButton->setEnabled(false);
        canUpdateButton->setEnabled(false);
        canOpenButton->setEnabled(false);
        break;
    case Finished:
        if (operation != SpeedChange)
            setCursor(Qt::ArrowCursor);
        // Clearing again before filling keeps a repeated report from listing devices twice.
        if (operation == Discovery) {
            clearCanDeviceList();
            fillCanDeviceList();
        }
        if (operation == FirmwareUpdate)
            canTransferPending = false;
        // The update button is not released here, because it also depends on the file and the
        // selected device. fillCanDeviceList, a click on a row or opening a file decides that.
        discoverButton->setEnabled(true);
        canOpenButton->setEnabled(true);
        break;
    case Failed:
        // Unlike the other two cases, a failure resets the cursor for a speed change as well.
        setCursor(Qt::ArrowCursor);
        if (operation == Discovery) {
            clearCanDeviceList();
            discoverButton->setEnabled(true);
        } else if (operation == Configuration) {
            discoverButton->setEnabled(true);
            canOpenButton->setEnabled(true);
        }
        break;
    default:
        break;
    }
}

#include "update/UpdatePage.h"

#include "widgets/SignalWindowTab.h"
#include "widgets/myTabWidget.h"

#include <QLabel>
#include <QVBoxLayout>

UpdatePage::UpdatePage(CSntcMap* map, Communicator* transport, QWidget* parent) : BasePage(map, transport, parent)
{
    auto* firmware = new SignalWindowTab(nullptr);
    note = new QLabel(tr("Firmware of the control unit and of the CAN devices."), firmware);
    note->setAlignment(Qt::AlignCenter);
    auto* firmwareLayout = new QVBoxLayout(firmware);
    firmwareLayout->addWidget(note);
    tabWidget = new myTabWidget({firmware}, {tr("BMS Firmware")}, nullptr, this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabWidget);

    // The page hears the update progress of whichever transport is current.
    if (transport)
        connect(transport, &CommunicatorBase::sigFirmwareUpdateProgress, this, &UpdatePage::slotUpdateProgress,
                Qt::QueuedConnection);
    connect(&CommunicatorSelector::instance(), &CommunicatorSelector::CommunicatorChanged, this,
            &UpdatePage::followTransport, Qt::DirectConnection);
}

void UpdatePage::followTransport(CommunicatorSelector::Selection, AbstractCommunicator* transport)
{
    if (transport)
        connect(transport, &CommunicatorBase::sigFirmwareUpdateProgress, this, &UpdatePage::slotUpdateProgress,
                Qt::QueuedConnection);
}

void UpdatePage::processSentence(const QString&) {}

void UpdatePage::connectionStateChanged(bool up)
{
    linkUp = up;
    if (up)
        sendSentence(QStringLiteral("VR1,"), QStringLiteral("?"), 20);
}

void UpdatePage::setAccessEnabled(bool fullAccess)
{
    accessEnabled = fullAccess;
}

void UpdatePage::slotUpdateProgress(int progress, int stage)
{
    if (progress == 100 && stage == 2)
        updateRunning = false;
}

void UpdatePage::slotCanDevicesProgress(int) {}

void UpdatePage::slotCanDevicesStatusUpdate(int, int) {}

void UpdatePage::slotCanDeviceOperationStatus(int, int) {}

void UpdatePage::slotConfigParamUpdate(int, uint32_t) {}

#include "config/ConfigPage.h"

#include "config/ConfigTiming.h"
#include "update/CanDeviceTypes.h"
#include "update/canConfig.h"
#include "widgets/MessageBox.h"

#include <QMessageBox>
#include <QPointer>
#include <QTimer>

// A new CAN bus speed moves every CAN device to it: the technician is told that the unit
// enters configuration mode, the engine rediscovers the devices and switches each, then the
// unit restarts and the page reads every parameter again.

namespace {

// One notice for the whole program: a second announcement while it is open does nothing.
QPointer<QMessageBox> gSpeedChangeNotice;

} // namespace

void ConfigPage::announceCanSpeedChange(int code)
{
    if (gSpeedChangeNotice)
        return;
    auto* box = new QMessageBox(this);
    gSpeedChangeNotice = box;
    box->setWindowFlags(Qt::Dialog);
    box->setObjectName(QStringLiteral("canSpeedNotice"));
    box->setWindowModality(Qt::ApplicationModal);
    box->setText(QStringLiteral("WARNING!"));
    box->setInformativeText(QStringLiteral("This action requires entering configuration mode.\nWhile in configuration "
                                           "mode, normal operation of\ncontrol unit will be stopped."));
    box->setStandardButtons(QMessageBox::Ok);
    box->setDefaultButton(QMessageBox::Ok);
    MessageBox::widen(*box);
    // However it closes (OK, Escape, the window's close button), the change starts once.
    connect(box, &QMessageBox::finished, this, [this, box, code](int) {
        box->deleteLater();
        gSpeedChangeNotice = nullptr;
        canConfig* engine = canConfig::instance();
        if (!engine)
            return;
        const int started = canStartReports;
        const bool busy = canEnginesBusy();
        engine->startCanSpeedChange(uint8_t(code));
        if (canStartReports == started)
            showStartRefused(busy);
    });
    box->show();
}

// The unit restarts on the new speed; the read follows once it is back, on a timer so the
// window stays live meanwhile.
void ConfigPage::restartAfterCanSpeedChange()
{
    sendSentence(QStringLiteral("RS1,"), QString(), ConfigTiming::current().writePauseMs);
    QTimer::singleShot(ConfigTiming::current().canRestartWaitMs, this, [this] { connectionStateChanged(true); });
}

// The unit restarts whatever happened; a device left on the old bit rate is cut off from it
// afterwards, so the technician hears which ones, without holding up the restart.
void ConfigPage::reportSpeedChangeFailures()
{
    canConfig* engine = canConfig::instance();
    if (!engine || engine->speedChangeFailures().isEmpty())
        return;
    QStringList devices;
    for (const canConfig::DeviceKey& d : engine->speedChangeFailures())
        devices << tr("%1, serial number %2").arg(CanDeviceTypes::kindText(d.deviceType)).arg(d.serial);
    showDeviceNotice(QStringLiteral("canSpeedFailures"),
                     tr("These CAN devices did not take the new CAN speed and may still run at the old one:\n%1")
                         .arg(devices.join(QLatin1Char('\n'))));
}

#include "config/ConfigPage.h"

#include "widgets/SignalWindowTab.h"

#include <QMessageBox>

// Unit actions and the unit's own reports (charging state, version sentence).

void ConfigPage::processChargingState(const QString& sentence)
{
    const QStringList fields = sentence.split(QLatin1Char(','));
    const bool charging = fields.value(1) == QLatin1String("01");
    int bit = -1;
    if (sentence.startsWith(QLatin1String("CS1")))
        bit = 0;
    else if (sentence.startsWith(QLatin1String("CS2")))
        bit = 1;
    else if (sentence.startsWith(QLatin1String("CS3")))
        bit = 2;
    if (bit < 0)
        return;
    if (charging)
        chargingBits |= uint8_t(1u << bit);
    else
        chargingBits &= uint8_t(~(1u << bit));
}

// Raised from received values too, so the box is shown, not run: the page goes on while it
// is open, and a box already open is not stacked again.
void ConfigPage::showChargingWarning()
{
    if (QMessageBox* open = findChild<QMessageBox*>(QStringLiteral("chargingWarning"))) {
        if (open->isVisible())
            return;
        open->deleteLater();
    }
    auto* box = new QMessageBox(QMessageBox::Warning, tr("WARNING!"),
                                tr("Charging is in progress, and the action \nyou are trying to execute may cause "
                                   "\nundefined behavior. Please disconnect the \ncharger before configuring any "
                                   "parameters."),
                                QMessageBox::Ok, this);
    box->setObjectName(QStringLiteral("chargingWarning"));
    box->setDefaultButton(QMessageBox::Ok);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    box->show();
}

// The generation is decided once per connection: "BMS1", or any 2.0 firmware, is the first
// and has no "Master/Slave" tab; "BMS2" with later firmware is the second.
void ConfigPage::slotReceivedVersionString(QString qstr)
{
    if (!qstr.startsWith(QLatin1String("VR1")) || hardwareKnown)
        return;
    const QStringList fields = qstr.split(QLatin1Char(','));
    const QString family = fields.value(1);
    if (family == QLatin1String("BMS1") || fields.value(3).startsWith(QLatin1String("2.0"))) {
        hardwareFamily = 1;
        hardwareKnown = true;
        undockTab(masterSlaveTabPage);
    } else if (family == QLatin1String("BMS2")) {
        hardwareFamily = 2;
        hardwareKnown = true;
        dockTab(masterSlaveTabPage, tr("Master/Slave"));
        applyFlagTabRules();
    }
}

void ConfigPage::slotCalibratePressed() {}

void ConfigPage::slotSetSOCPressed() {}

void ConfigPage::slotResetZeroCurrentPressed() {}

void ConfigPage::slotRestoreDefaultsPressed() {}

void ConfigPage::slotResetBMSPressed() {}

void ConfigPage::slotSetDateTimePressed() {}

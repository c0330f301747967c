#include "config/ConfigPage.h"

#include "link/Communicator.h"
#include "update/canConfig.h"
#include "widgets/DateTimeEntryDlg.h"
#include "widgets/InputDialog.h"
#include "widgets/MessageBox.h"
#include "widgets/SignalWindowTab.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>

// Unit actions and the unit's own reports (charging state, version sentence). No action waits
// for an answer of the unit.

namespace {

constexpr int kCommandPauseMs = 20;
// After "RS1," the unit restarts; the page reads everything again a little later.
constexpr int kRereadAfterResetMs = 200;

} // namespace

// While the unit charges, actions that change it are refused, once the parameters are loaded.
bool ConfigPage::refusedWhileCharging()
{
    if (chargingBits == 0 || !parametersLoaded)
        return false;
    showChargingWarning();
    return true;
}

// The CAN current sensor sits at the peripherals' identifier base (0x0D03), with extended
// identifiers when BF12 is set; an analog sensor (BF18) gets nothing over CAN.
bool ConfigPage::canCurrentSensor(uint16_t* base, bool* extended)
{
    if (analogCurrentSensorWidget && analogCurrentSensorWidget->isChecked())
        return false;
    if (!gCanConfig)
        return false;
    uint32_t value = 0;
    if (ParamGroup* g = paramGroups.value(0x0D03)) {
        for (ConfigParam* p : qAsConst(g->params)) {
            if (auto* edit = qobject_cast<QLineEdit*>(p->widget); edit && p->widgetKind == kHexLineEdit) {
                value = QString(edit->text()).remove(QLatin1Char('x')).toUInt(nullptr, 16);
                break;
            }
        }
    }
    *base = uint16_t(value & 0xFFFFu);
    *extended = extendedCanIdsWidget && extendedCanIdsWidget->isChecked();
    return true;
}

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
    // A sentence without field 1 reports no charging.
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

void ConfigPage::slotCalibratePressed()
{
    if (refusedWhileCharging())
        return;
    bool ok = false;
    const int celsius = InputDialog::getInt(this, tr("Enter the calibration temperature to set"),
                                            QStringLiteral("Calibration Temperature [\u00B0C]:"), 20, -99, 154, 1, &ok);
    if (ok)
        sendSentence(QStringLiteral("TC1,"), QString::asprintf("%02X", unsigned(celsius + 100)), kCommandPauseMs);
}

void ConfigPage::slotSetSOCPressed()
{
    if (refusedWhileCharging())
        return;
    bool ok = false;
    const int soc = InputDialog::getInt(this, tr("Enter the SoC to set"), tr("State of Charge:"), 100, 0, 100, 1, &ok);
    if (!ok)
        return;
    sendSentence(QStringLiteral("SC1,"), QString::asprintf("%02X", unsigned(soc)), kCommandPauseMs);
    uint16_t base = 0;
    bool extended = false;
    if (canCurrentSensor(&base, &extended))
        gCanConfig->sendSetSoc(base, extended, uint32_t(soc));
}

void ConfigPage::slotResetZeroCurrentPressed()
{
    if (refusedWhileCharging())
        return;
    sendSentence(QStringLiteral("RC1,"), QString(), kCommandPauseMs);
    uint16_t base = 0;
    bool extended = false;
    if (canCurrentSensor(&base, &extended))
        gCanConfig->sendZeroCurrent(base, extended);
}

void ConfigPage::slotSetDateTimePressed()
{
    if (refusedWhileCharging())
        return;
    DateTimeEntryDlg dialog(nullptr);
    if (dialog.exec() != QDialog::Accepted || !dialog.dateTime.isValid())
        return;
    const QDate d = dialog.dateTime.date();
    const QTime t = dialog.dateTime.time();
    sendSentence(QStringLiteral("TD1,"),
                 QString::asprintf("%04i,%02i,%02i,%02i,%02i,%02i", d.year(), d.month(), d.day(), t.hour(), t.minute(),
                                   t.second()),
                 kCommandPauseMs);
}

void ConfigPage::slotResetBMSPressed()
{
    if (refusedWhileCharging())
        return;
    if (MessageBox::question(nullptr, QString(), tr("Do you really want to reset the BMS?"),
                             QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
        return;
    sendSentence(QStringLiteral("RS1,"), QString(), kCommandPauseMs);
    // The unit needs a moment before it listens again; the GUI thread does not sleep through it.
    QTimer::singleShot(kRereadAfterResetMs, this, [this] { connectionStateChanged(true); });
}

void ConfigPage::slotRestoreDefaultsPressed()
{
    if (refusedWhileCharging())
        return;
    if (MessageBox::question(nullptr, QString(), tr("Do you really want to restore factory defaults?"),
                             QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
        return;
    sendSentence(QStringLiteral("FD1,"), QString(), kCommandPauseMs);
    // The link counts as lost; the transport connects again and the page reads everything.
    if (Communicator* t = currentTransport())
        t->resetConnection();
}

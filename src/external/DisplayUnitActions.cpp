// The display-unit page's actions: settings writes, the connection check, the serial-number
// burn and its event filter.

#include "external/DisplayConfig.h"
#include "external/DisplayLinkTiming.h"
#include "external/DisplayPacketCodec.h"
#include "external/DisplayUnit.h"
#include "external/Parser.h"
#include "external/Proto.h"
#include "external/usbport.h"
#include "widgets/MessageBox.h"
#include "widgets/myRadioBox.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSlider>
#include <QTimer>

namespace {
// The slider's groove starts and ends this far inside the widget.
constexpr double kGrooveInset = 6.5;
// Sleep times the unit does not take; they become "never sleep".
constexpr int kShortestSleepSeconds = 5;
} // namespace

void DisplayUnit::setControlsEnabled(bool settings, bool upgrade)
{
    startUpgradeButton->setEnabled(upgrade);
    uploadImageButton->setEnabled(upgrade);
    settingsGroup->setEnabled(settings);
    if (!settings) {
        // Only what the window shows; the unit keeps its settings.
        serialNumberValue->clear();
        sleepTime->clear();
        m_resettingControls = true;
        contrast->setValue(0);
        m_resettingControls = false;
        temperatureUnits->setCurrentIndex(0);
        displayMode->setCurrentIndex(0);
        firmwareVersionValue->clear();
    }
    contrast->setEnabled(settings);
    sleepTime->setEnabled(settings);
}

void DisplayUnit::writeParam(int id)
{
    int32_t value = 0;
    if (params->paramValue(id, &value) != 0)
        return;
    proto->sendPacket(
        Packet(displaypacket::Parameter, displaypacket::parameterWritePayload(uint32_t(id), uint32_t(value))));
}

void DisplayUnit::openConfigPage()
{
    // During an upgrade the page is only shown: clearing appPresent would make the parser
    // ignore the erase and write replies that follow, and the watchdog would end the upgrade.
    if (!upgradeRequested) {
        appPresent = false;
        if (proto->isConnected())
            proto->sendPacket(Packet(displaypacket::Hello, {}));
    }
    show();
    raise();
}

void DisplayUnit::onSerialConnection(bool status)
{
    if (!status)
        return;
    appPresent = false;
    proto->sendPacket(Packet(displaypacket::Hello, {}));
    connectionCheck->start(DisplayLinkTiming::current().connectionCheckMs);
}

void DisplayUnit::onConnectionCheck()
{
    connectionCheck->stop();
    // A unit whose bootloader answered (0x81) is a display unit too: without an application
    // it answers nothing else, and the upgrade is what it needs.
    const bool answered = appPresent || m_parser->bootloaderAnswered();
    if (!answered || upgradeRequested) {
        setWindowTitle(tr("BMS Display Unit - Disconnected"));
        setControlsEnabled(false, false);
        proto->rejectPort();
    } else {
        setWindowTitle(tr("BMS Display Unit - Connected"));
        // A unit whose bootloader answered the hello is offered the upgrade only.
        m_parser->enableControls();
        proto->link()->holdPort();
    }
}

void DisplayUnit::onSleepTimeReturn()
{
    const int seconds = sleepTime->text().toInt();
    if (seconds >= 1 && seconds < kShortestSleepSeconds)
        sleepTime->setText(QStringLiteral("0"));
    writeParam(2);
}

void DisplayUnit::burnSerialNumber()
{
    if (!serialNumberEntry || serialNumberEntry->text().size() != 8)
        return;
    QMessageBox box(QMessageBox::Information, QStringLiteral("One-Time serial number programming"),
                    QStringLiteral("Are you sure this serial number is correct?"), QMessageBox::NoButton, this);
    box.addButton(QStringLiteral("Cancel"), QMessageBox::NoRole);
    QPushButton* apply = box.addButton(QStringLiteral("Apply"), QMessageBox::YesRole);
    MessageBox::exec(box);
    if (box.clickedButton() != apply)
        return;
    // Eight hexadecimal digits fill 32 bits: read unsigned, or "FFFFFFFF" would not parse
    // and 0 would be burnt into the one-time memory.
    bool ok = false;
    const uint32_t serial = serialNumberEntry->text().toUInt(&ok, 16);
    if (!ok)
        return;
    proto->sendPacket(Packet(displaypacket::Parameter, displaypacket::parameterWritePayload(0, serial)));
}

void DisplayUnit::moveSliderTo(int pointerX)
{
    const double groove = contrast->width() - 2 * kGrooveInset;
    if (groove <= 0)
        return;
    // A press beyond either end of the groove counts as its end, so both ends are reachable.
    const double x = qBound(kGrooveInset, double(pointerX), contrast->width() - kGrooveInset);
    const int span = contrast->maximum() - contrast->minimum();
    int value = contrast->minimum() + qRound(span * (x - kGrooveInset) / groove);
    if (contrast->invertedAppearance())
        value = contrast->maximum() - value;
    contrast->setValue(value);
}

bool DisplayUnit::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == this && event->type() == QEvent::Close) {
        upgradeRequested = false;
        appPresent = false;
        emit windowClosed();
        return false;
    }
    if (watched == contrast && event->type() == QEvent::MouseButtonPress && contrast->isEnabled()) {
        auto* press = static_cast<QMouseEvent*>(event);
        if (press->button() == Qt::LeftButton) {
            // Jump to the pointer; the slider then takes the press on its handle and drags.
            moveSliderTo(qRound(press->localPos().x()));
            event->accept();
        }
    }
    return QWidget::eventFilter(watched, event);
}

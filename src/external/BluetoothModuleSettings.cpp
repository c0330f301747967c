// The settings group of the Bluetooth module page (name, PIN, lock, reset) and the passkey
// entry asked for while connecting. The PIN and the passkey are secrets: they are shown only
// while "Show PIN" is held and never go to the debug output, the log or the settings store.
#include "external/BluetoothModule.h"
#include "widgets/MessageBox.h"
#include "widgets/Tip.h"

#include <QDebug>
#include <QDialog>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpressionValidator>

namespace {

// The scan skips names under 4 bytes, so a module given a shorter name would no longer appear in
// the table.
constexpr int kNameMin = 4;
constexpr int kNameMax = 20;
// Shared by the PIN field, the passkey dialog and the copy of a PIN reported by the module.
constexpr int kPinDigits = 6;
// A filler, not a PIN. Since '*' is no digit, toDigits refuses it, so pressing "Update" on the
// untouched field brings the length warning and sends nothing.
const QString kPinMask = QStringLiteral("******");
const QString kLabelStyle = QStringLiteral("QLabel {font-family: Ubuntu; font-size: 10pt;}");

QFrame* separator()
{
    auto* line = new QFrame;
    line->setObjectName(QStringLiteral("separator"));
    line->setFrameShape(QFrame::HLine);
    line->setLineWidth(1);
    return line;
}

QLabel* fieldLabel(const QString& text)
{
    auto* label = new QLabel(text);
    label->setStyleSheet(kLabelStyle);
    // 90 pixels hold the texts in the intended font; where another font stands in for it,
    // or a translation is longer, the label grows rather than cutting its text.
    label->ensurePolished();
    // A text that needs 112 pixels gets 112; one that needs 60 still gets 90, which keeps short
    // captions equally wide.
    label->setFixedWidth(qMax(90, label->sizeHint().width()));
    return label;
}

QPushButton* wideButton(const QString& text)
{
    auto* button = new QPushButton(text);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return button;
}

// Module names travel as Latin-1 and come back as UTF-8: only printable ASCII reads back
// the same.
bool printableAscii(const QString& text)
{
    // Empty text passes this loop, so the caller has to check the length itself. A letter such as
    // é (0xE9) is refused.
    for (const QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() > 0x7E)
            return false;
    }
    return true;
}

} // namespace

QWidget* BluetoothModule::buildSettingsGroup()
{
    auto* group = new QGroupBox;
    group->setObjectName(QStringLiteral("not_bold"));
    auto* grid = new QGridLayout(group);
    grid->setSpacing(10);

    auto* nameGrid = new QGridLayout;
    nameGrid->setSpacing(2);
    nameGrid->setHorizontalSpacing(8); // keeps a long caption off its field
    nameGrid->setContentsMargins(0, 0, 0, 0);
    nameEdit = new QLineEdit;
    nameEdit->setMaxLength(kNameMax);
    // The validator limits the characters only. The minimum length is checked when the name is
    // sent, since a name being typed is short at first.
    nameEdit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[\\x20-\\x7E]*")), nameEdit));
    nameUpdateButton = wideButton(tr("Update"));
    nameGrid->addWidget(fieldLabel(tr("Device name:")), 0, 0);
    nameGrid->addWidget(nameEdit, 0, 1);
    nameGrid->addWidget(nameUpdateButton, 1, 1, Qt::AlignTop);

    auto* pinGrid = new QGridLayout;
    pinGrid->setSpacing(5);
    pinGrid->setContentsMargins(0, 0, 0, 0);
    pinEdit = new QLineEdit;
    pinEdit->setMaxLength(kPinDigits);
    // The range lets shorter entries such as 12 through; toDigits enforces the exact length. The
    // PIN is handled as text throughout, so the leading zeros of 000123 survive.
    pinEdit->setValidator(new QIntValidator(0, 999999, pinEdit));
    pinEdit->setFixedWidth(130);
    pinEdit->setEchoMode(QLineEdit::Password);
    pinEdit->setText(kPinMask);
    showPinButton = wideButton(tr("Show PIN"));
    pinUpdateButton = wideButton(tr("Update"));
    pinGrid->addWidget(fieldLabel(tr("PIN code:")), 0, 0);
    pinGrid->addWidget(pinEdit, 0, 1, 1, 2);
    pinGrid->addWidget(showPinButton, 1, 1, Qt::AlignTop);
    pinGrid->addWidget(pinUpdateButton, 1, 2, Qt::AlignTop);

    lockButton = wideButton(tr("Lock device"));
    resetButton = new QPushButton(tr("Reset device"));

    grid->addLayout(nameGrid, 0, 0);
    grid->addWidget(separator(), 1, 0);
    grid->addLayout(pinGrid, 2, 0);
    grid->addWidget(separator(), 3, 0);
    grid->addWidget(lockButton, 4, 0);
    grid->addWidget(separator(), 5, 0);
    grid->addWidget(resetButton, 6, 0);

    new Tip(nameEdit,
            QStringLiteral("Bluetooth module name. To change its name, text inside adjacent field must be "
                           "overridden.<br>Name should consists of at least %1 and no more thant %2 symbols.")
                .arg(kNameMin)
                .arg(kNameMax),
            Tip::Top, 200, 10000, Tip::KeepWhenHidden);
    new Tip(pinEdit, QStringLiteral("PIN code must be 6 digits long. Used to secure connection to Vosk BMS."), Tip::Top,
            200, 10000, Tip::KeepWhenHidden);

    connect(nameEdit, &QLineEdit::returnPressed, this, &BluetoothModule::UpdateDeviceName);
    connect(nameUpdateButton, &QPushButton::released, this, &BluetoothModule::UpdateDeviceName);
    // QLineEdit emits returnPressed only for input its validator accepts. An empty field, which
    // removes the PIN, is therefore submitted with the button and not with Return.
    connect(pinEdit, &QLineEdit::returnPressed, this, &BluetoothModule::UpdateDevicePIN);
    connect(pinUpdateButton, &QPushButton::released, this, &BluetoothModule::UpdateDevicePIN);
    connect(showPinButton, &QPushButton::pressed, this, &BluetoothModule::showPin);
    connect(showPinButton, &QPushButton::released, this, &BluetoothModule::hidePin);
    connect(lockButton, &QPushButton::released, this, &BluetoothModule::LockDevice);
    // The lock is checked here because ResetBluetoothDevice does not check it.
    connect(resetButton, &QPushButton::released, this, [this] {
        if (!warnIfLocked())
            ResetBluetoothDevice();
    });
    return group;
}

void BluetoothModule::buildPasskeyDialog()
{
    passkeyDialog = new QDialog(nullptr);
    passkeyDialog->setWindowTitle(QString());
    passkeyDialog->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* grid = new QGridLayout(passkeyDialog);
    passkeyEdit = new QLineEdit;
    passkeyEdit->setMaxLength(kPinDigits);
    passkeyEdit->setPlaceholderText(QStringLiteral("Enter device PIN"));
    passkeyEdit->setValidator(new QIntValidator(0, 999999, passkeyEdit));
    passkeyEdit->setEchoMode(QLineEdit::Password);
    passkeyOkButton = new QPushButton(tr("Ok"));
    passkeyCancelButton = new QPushButton(tr("Cancel"));
    grid->addWidget(passkeyEdit, 0, 0, 1, 2, Qt::AlignCenter);
    grid->addWidget(passkeyOkButton, 1, 0);
    grid->addWidget(passkeyCancelButton, 1, 1);
    connect(passkeyOkButton, &QPushButton::clicked, this, &BluetoothModule::acceptPasskey);
    // Cancel, Escape and the window's close button all give the attempt up: a dialog closed
    // any other way would leave the module waiting for a passkey that never comes.
    connect(passkeyCancelButton, &QPushButton::clicked, passkeyDialog, &QDialog::reject);
    // rejected comes from reject(), not from a plain hide(). The places that merely hide the
    // dialog, such as acceptPasskey, therefore do not end the connection attempt.
    connect(passkeyDialog, &QDialog::rejected, this, &BluetoothModule::cancelPasskey);
}

// Enabling and disabling both go through this one list, so a new settings widget has to be added
// here to follow the lock state. The pointers are valid only after buildSettingsGroup has run.
QList<QWidget*> BluetoothModule::settingsSet() const
{
    return {nameEdit, nameUpdateButton, pinEdit, lockButton, resetButton, showPinButton, pinUpdateButton};
}

void BluetoothModule::enableSettings()
{
    for (QWidget* w : settingsSet())
        w->setEnabled(true);
}

void BluetoothModule::disableSettings()
{
    for (QWidget* w : settingsSet())
        w->setEnabled(false);
}

void BluetoothModule::maskPinField()
{
    pinEdit->setText(kPinMask);
}

void BluetoothModule::restoreNameField()
{
    // Only an emptied field is refilled; a name half typed is left alone.
    if (selectedDevice && nameEdit->text().isEmpty())
        nameEdit->setText(selectedDevice->name.text());
}

// Callers take an empty result as "not a valid PIN". For example, 012345 gives six bytes, while
// 12345 fails on its length and 12a456 on its letter.
QByteArray BluetoothModule::toDigits(const QString& text)
{
    if (text.size() != kPinDigits)
        return QByteArray();
    QByteArray digits;
    for (const QChar c : text) {
        // Comparing with '0' and '9' also refuses the digits of other scripts, which would not
        // survive the cast to char below.
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return QByteArray();
        digits.append(static_cast<char>(c.unicode()));
    }
    return digits;
}

// True means the caller must stop, and the user has already been told why. Each call on a locked
// module opens a message box, so ask once per action.
bool BluetoothModule::warnIfLocked()
{
    // No transport or no module counts as locked, as the transport itself answers then.
    if (communicator && !communicator->isDeviceLocked())
        return false;
    MessageBox::warning(nullptr, tr("Device security"),
                        tr("Device is currently locked.\nAll configurations are disabled.\nUnlocking procedure can "
                           "be found in the reference manual."));
    return true;
}

void BluetoothModule::UpdateDeviceName()
{
    // The lock is tested first, so a locked module brings the warning even when no row is chosen.
    if (warnIfLocked() || !selectedDevice)
        return;
    const QString name = nameEdit->text();
    if (name.size() < kNameMin || name.size() > kNameMax || !printableAscii(name))
        return; // the tip on the field states the rule
    if (communicator)
        communicator->setDeviceName(name);
}

void BluetoothModule::UpdateDevicePIN()
{
    if (warnIfLocked())
        return;
    QMessageBox question(
        QMessageBox::NoIcon, QStringLiteral("User PIN change"),
        tr("Voks BMS Bluetooth module will be set with the provided PIN code.\nPress 'Ok' to proceed."),
        QMessageBox::Ok | QMessageBox::Cancel);
    if (MessageBox::exec(question) != QMessageBox::Ok)
        return;
    // Read after the question is answered. The transport may have ended while the box was open,
    // which is why the guarded pointer is tested again before each use below.
    const QString text = pinEdit->text();
    const QByteArray digits = toDigits(text);
    // This case must come before the digit test: toDigits gives an empty result for empty text
    // too, and removing the PIN would end in the length warning.
    if (text.isEmpty()) {
        devicePin.clear();
        if (communicator)
            communicator->setDevicePin("", false);
    } else if (!digits.isEmpty()) {
        // Remembered as soon as it is sent, without waiting for an answer, so "Show PIN" shows
        // this value from now on.
        devicePin = text;
        if (communicator)
            communicator->setDevicePin(digits.constData(), true);
    } else {
        MessageBox::warning(nullptr, QStringLiteral("User PIN change"),
                            tr("PIN must be %1 digits long.").arg(kPinDigits));
    }
}

void BluetoothModule::showPin()
{
    // Keeps what the field held, be it typed digits or the mask, because the known PIN takes its
    // place while the button is down.
    typedPin = pinEdit->text();
    pinEdit->setEchoMode(QLineEdit::Normal);
    pinEdit->setText(devicePin);
}

void BluetoothModule::hidePin()
{
    // The mask replaces the PIN first, and the earlier text returns only after the field is back
    // in password mode. If the field was empty before, the mask stays.
    pinEdit->setText(kPinMask);
    pinEdit->setEchoMode(QLineEdit::Password);
    if (!typedPin.isEmpty())
        pinEdit->setText(typedPin);
}

void BluetoothModule::SetUserPasskeyFromDevice(BTDevPasskey passkey)
{
    if (!fromCurrentTransport())
        return;
    // The length is passed explicitly, so exactly six characters are taken and no closing zero
    // byte is needed.
    devicePin = QString::fromLatin1(passkey.digits, kPinDigits);
    maskPinField();
}

void BluetoothModule::LockDevice()
{
    // A result other than 0 means the request failed, and the page keeps its present state.
    if (!communicator || communicator->lockDevice() != 0)
        return;
    // The module now ignores every change: the page treats it as one found locked.
    showLockState();
}

void BluetoothModule::showLockState()
{
    if (warnIfLocked()) {
        // The order matters: disableSettings also covers "Show PIN", which is then enabled again
        // on its own.
        disableSettings();
        showPinButton->setEnabled(true);
    } else {
        enableSettings();
    }
}

void BluetoothModule::ResetBluetoothDevice()
{
    if (communicator)
        communicator->resetDevice();
}

// Serves both the first request and the report of a wrong passkey, so a wrong entry brings the
// dialog back with an empty field. The dialog is shown without blocking, which lets a disconnect
// arrive meanwhile and close it.
void BluetoothModule::providePasskey()
{
    if (!fromCurrentTransport() || !communicator)
        return;
    passkeyEdit->clear();
    passkeyDialog->show();
    passkeyDialog->raise();
    passkeyDialog->activateWindow();
}

void BluetoothModule::acceptPasskey()
{
    const QByteArray digits = toDigits(passkeyEdit->text());
    if (!digits.isEmpty()) {
        // Without a transport the result is 1, the same as a failure. Either way the dialog
        // closes.
        const int result = communicator ? communicator->providePasskey(digits.constData()) : 1;
        qDebug() << "passkey status" << result; // the result only, never the digits
        passkeyDialog->hide();
    } else {
        MessageBox::warning(nullptr, tr("Bluetooth module passkey"), tr("PIN must be %1 digits long").arg(kPinDigits));
    }
    // Runs on both paths, so no digits stay in the field. After a wrong length the dialog remains
    // open for another try.
    passkeyEdit->clear();
}

void BluetoothModule::cancelPasskey()
{
    // Besides ending the attempt, this clears the chosen row and turns the connect switch off, so
    // the user has to pick a module again.
    dropLink();
}

#include "config/ConfigPage.h"

#include "config/PasswordRules.h"
#include "link/Communicator.h"
#include "link/FirmwareVersion.h"
#include "widgets/InputDialog.h"
#include "widgets/MessageBox.h"
#include "widgets/Tip.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

// Login levels and passwords. The unit decides the level; the page asks for passwords, sends
// them ("PW1", "PW2"; the communication log leaves both out) and enables its widgets by the
// level the unit's "PW1" answer reports.

namespace {

const QString kLogin = QStringLiteral("PW1,");
const QString kNewPassword = QStringLiteral("PW2,");
constexpr int kCommandPauseMs = 20;

} // namespace

// From 2.0.21.0 on the unit has two levels and only level 2 may change the configuration;
// before, level 1 is everything.
bool ConfigPage::hasTwoLoginLevels()
{
    return !isVersionUnsupported(QStringLiteral("2.0.21.0"), QString(), firmwareText());
}

bool ConfigPage::hasFullAccess()
{
    return loginLevel >= (hasTwoLoginLevels() ? 2 : 1);
}

void ConfigPage::slotLoginPressed()
{
    if (loginLevel < 2) {
        bool ok = false;
        const QString password = InputDialog::getText(
            this, tr("Enter login password"), loginLevel == 0 ? tr("Level 1 password:") : tr("Level 2 password:"),
            QLineEdit::Password, QString(), &ok);
        if (ok && !password.isEmpty()) {
            if (passwordrules::isSendableLoginPassword(password))
                sendSentence(kLogin, password, kCommandPauseMs);
            else
                MessageBox::warning(nullptr, QString(),
                                    tr("The password holds a comma or a control character, which cannot be sent. "
                                       "Nothing was sent."));
        }
    }
    // The transport's login step waits for the prompt to be answered, whatever the answer.
    Communicator* t = currentTransport();
    if (t && t->loginAwaited)
        t->passwordEntered = true;
    if (t)
        t->passwordEntryOpen = false; // the entry has ended, however it ended
}

void ConfigPage::slotLogoutPressed()
{
    sendSentence(kLogin, QString(), kCommandPauseMs);
}

void ConfigPage::slotSetPasswordPressed()
{
    for (;;) {
        bool ok = false;
        const QString password =
            InputDialog::getText(nullptr, tr("Set new password"), tr("Password:"), QLineEdit::Password, QString(), &ok);
        if (!ok)
            return;
        switch (passwordrules::checkNewPassword(password)) {
        case passwordrules::NewPasswordCheck::Length:
            MessageBox::information(nullptr, QString(),
                                    tr("Password must be between 4 to 8 charcters.\nEmpty string disables password."));
            continue;
        case passwordrules::NewPasswordCheck::Characters:
            // The unit cuts a sentence field at a comma and stores bytes: such a password
            // could not be typed again.
            MessageBox::information(nullptr, QString(),
                                    tr("Password may hold only letters, digits, blanks and printable ASCII signs "
                                       "other than the comma."));
            continue;
        case passwordrules::NewPasswordCheck::Ok:
            break;
        }
        const QString again = InputDialog::getText(nullptr, tr("Re-enter the password"), tr("Re-enter password:"),
                                                   QLineEdit::Password, QString(), &ok);
        if (!ok)
            return;
        if (again == password) {
            sendSentence(kNewPassword, password, kCommandPauseMs);
            return;
        }
        MessageBox::information(nullptr, QString(), tr("Passwords don't match. Enter again"));
    }
}

void ConfigPage::processLoginReply(const QString& sentence)
{
    if (!sentence.startsWith(kLogin))
        return;
    const QChar digit = sentence.size() > 4 ? sentence.at(4) : QChar();
    const int level = digit.isDigit() && digit.unicode() < 0x80 ? std::min(digit.digitValue(), 2) : 0;
    const bool twoLevels = hasTwoLoginLevels();

    QString login = tr("Login...");
    QString tip;
    QString logout = tr("Logout...");
    QString setPassword = QStringLiteral("Set password...");
    uint8_t access = 0;
    if (level >= 2) {
        logout = tr("Logout of access level 2");
        setPassword = QStringLiteral("Set level 2 password");
        access = 2;
    } else if (level == 1 && !twoLevels) {
        access = 2;
    } else if (level == 1) {
        login = tr("Loging to access level 2");
        tip = tr("Log into configuration access mode. NOTE: 10 failed attempts<br>lock out the login access for 10 "
                 "minutes");
        logout = tr("Logout of access level 1");
        setPassword = QStringLiteral("Set level 1 password");
        access = 1;
    } else if (!twoLevels) {
        tip = tr("Login with password to enable configuration parameters change.<br>NOTE: 10 failed attempts lock "
                 "out the login access for 10 minutes");
    } else {
        login = tr("Login to access level 1");
        tip = tr("Login with password to see configuration parameter values and<br>allow firmware updating. NOTE: "
                 "10 failed attempts lock out the<br>login access for 10 minutes");
    }
    loginLevel = level;
    if (loginButton)
        loginButton->setText(login);
    if (loginTip)
        loginTip->setText(tip);
    if (logoutButton)
        logoutButton->setText(logout);
    if (setPasswordButton)
        setPasswordButton->setText(setPassword);
    if (loadButton)
        loadButton->setEnabled(level > 0);
    setAccessLevel(access);
    updateAccessState();
}

bool ConfigPage::accessAllows(const QWidget* widget)
{
    if (!widget || !linkUp)
        return false;
    const bool loggedIn = loginLevel != 0;
    const bool full = hasFullAccess();
    if (widget == loginButton)
        return !full;
    if (widget == setPasswordButton || widget == logoutButton || widget == loadButton)
        return loggedIn;
    if (widget == saveButton)
        return true;
    // Discovering Toshiba SCiB modules changes nothing in the unit.
    if (widget == scibDiscoverButton)
        return true;
    if (widget == canDiscoverButton || widget == canCommitButton || widget == scibCommitButton ||
        widget == parallelRadioButton || widget == seriesRadioButton)
        return full;
    if (restrictedWidgets.contains(const_cast<QWidget*>(widget)))
        return loggedIn;
    for (const ConfigParam* p : qAsConst(paramList)) {
        if (p->widget == widget)
            return full;
    }
    return false;
}

void ConfigPage::updateAccessState()
{
    for (QWidget* w :
         {static_cast<QWidget*>(loginButton), static_cast<QWidget*>(setPasswordButton),
          static_cast<QWidget*>(logoutButton), static_cast<QWidget*>(saveButton), static_cast<QWidget*>(loadButton)}) {
        if (w)
            w->setEnabled(accessAllows(w));
    }
    for (QWidget* w : qAsConst(restrictedWidgets)) {
        if (!w)
            continue;
        // The device tabs' buttons also follow their workflow (discovered, busy, limits).
        if (w == canDiscoverButton || w == canCommitButton || w == scibCommitButton)
            continue;
        w->setEnabled(accessAllows(w));
    }
    refreshDeviceButtons();
    const bool params = linkUp && hasFullAccess();
    for (ConfigParam* p : qAsConst(paramList)) {
        if (!p->widget || p->widgetKind == kValueLabel)
            continue;
        // A field shows nothing worth editing until its value was read.
        const bool editable = params && p->group && p->group->received;
        // An edit the user has not committed yet dies with the right to make it: disabling
        // the field moves the focus, and the commit that follows would write it to a unit
        // that has just withdrawn the access.
        if (!editable && p->editState == kChanged && p->widget->isEnabled() && p->group && p->group->received)
            dropEdit(p);
        p->widget->setEnabled(editable);
    }
    emit sigAccessChanged();
}

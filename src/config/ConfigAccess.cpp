#include "config/ConfigPage.h"

#include "link/Communicator.h"
#include "link/FirmwareVersion.h"
#include "widgets/InputDialog.h"

#include <QLineEdit>
#include <QPushButton>

// Login levels. For now the page keeps the login button of its first version and takes the
// level from the unit's "PW1" answers; the buttons of the Management tab come with the
// login work.

void ConfigPage::processLoginReply(const QString& sentence)
{
    const QChar digit = sentence.size() > 4 ? sentence.at(4) : QChar();
    const int level = digit.isDigit() ? std::min(digit.digitValue(), 2) : 0;
    // Below firmware 2.0.21.0 a level 1 login already grants full access.
    const bool newLogin = !isVersionUnsupported(QStringLiteral("2.0.21.0"), QString(), firmwareText());
    uint8_t access = uint8_t(level);
    if (level == 1 && !newLogin)
        access = 2;
    loginLevel = level;
    setAccessLevel(access);
    updateAccessState();
}

void ConfigPage::updateAccessState()
{
    const bool full = accessLevel.get && accessLevel.get() >= 2;
    if (loginButton)
        loginButton->setEnabled(linkUp && !full);
}

// The worker waits for the login dialog to be handled; whatever the user does, tell it so.
void ConfigPage::slotLoginPressed()
{
    const uint8_t level = accessLevel.get ? accessLevel.get() : 0;
    if (level < 2) {
        bool ok = false;
        const QString password = InputDialog::getText(nullptr, tr("Enter login password"),
                                                      level == 0 ? tr("Level 1 password:") : tr("Level 2 password:"),
                                                      QLineEdit::Password, QString(), &ok);
        if (ok && !password.isEmpty())
            sendSentence(QStringLiteral("PW1,"), password, 20);
    }
    Communicator* t = currentTransport();
    if (t && t->loginAwaited)
        t->passwordEntered = true;
}

void ConfigPage::slotLogoutPressed() {}

void ConfigPage::slotSetPasswordPressed() {}

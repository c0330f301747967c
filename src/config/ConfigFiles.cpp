/*
 * Builds the text of a configuration file from what the page holds and writes it in one go at the
 * end. slotSaveConfigPressed refuses unless parametersComplete holds, copies the version sentence,
 * group values and login level into locals, and then asks its questions, whose answers append
 * calibration lines, a charge value and a sealed password line. A question declined or cancelled
 * leaves out its lines while the save goes on. The configfilesupport helpers format the parameter
 * lines and keep an event loop running during the key derivation.
 */
#include "config/ConfigPage.h"

#include "config/ConfigFileCheck.h"
#include "config/ConfigFileCrypto.h"
#include "config/ConfigFileSupport.h"
#include "config/PasswordRules.h"
#include "link/Communicator.h"
#include "link/FirmwareVersion.h"
#include "widgets/FileDialog.h"
#include "widgets/InputDialog.h"
#include "widgets/MessageBox.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QSaveFile>
#include <QThread>

#include <cstdio>

// Saving a configuration file. The file holds what the unit reported on this connection,
// never a value left from an earlier unit, and is written whole or not at all.

namespace configfilesupport {

bool isCalibrationGroup(int identifier)
{
    switch (identifier) {
    case 0x1002:
    case 0x1007:
    case 0x1008:
    case 0x1009:
    case 0x1100:
    case 0x1103:
    case 0x1105:
        return true;
    default:
        return false;
    }
}

QByteArray parameterLine(int identifier, uint32_t value)
{
    // Bits 8 and 9 of the identifier choose 2, 4, 8 or 16 hex digits. For 0x1103 they are 01, so
    // the value 0x2A gives "CF2,1103,002A"; for 0x1002 they are 00 and the same value gives
    // "CF2,1002,2A". The width is a minimum: a larger value is written longer, not cut.
    const int digits = 2 * (1 << ((identifier >> 8) & 3));
    return QStringLiteral("CF2,%1,%2")
        .arg(identifier, 4, 16, QLatin1Char('0'))
        .arg(value, digits, 16, QLatin1Char('0'))
        .toUpper()
        .toLatin1();
}

void runAside(const std::function<void()>& work)
{
    QThread* thread = QThread::create(work);
    QEventLoop loop;
    // The signal is emitted in the worker thread and reaches the loop as a queued call, so a
    // thread that ends just before exec() still ends the loop.
    QObject::connect(thread, &QThread::finished, &loop, &QEventLoop::quit);
    thread->start();
    // Timers and other events are still handled here, so the page's state may change while the
    // caller waits; user input stays queued until later.
    while (!thread->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    // The work may hold references to the caller's locals, so it must have ended before this
    // returns, and a QThread must not be deleted while it runs.
    thread->wait();
    delete thread;
}

void console(const QString& line)
{
    // No line end is added; the caller's text must bring its own.
    std::fputs(line.toLocal8Bit().constData(), stdout);
    std::fflush(stdout);
}

} // namespace configfilesupport

using namespace configfilesupport;

namespace {

constexpr int kMinPassphraseLength = 8;

} // namespace

bool ConfigPage::isGroupAvailable(const ParamGroup* group, const QString& firmware)
{
    // One parameter that fits the firmware is enough to keep the whole group. A group without
    // parameters counts as unavailable.
    for (const ConfigParam* p : group->params) {
        if (!isVersionUnsupported(p->minFirmware, p->maxFirmware, firmware))
            return true;
    }
    return false;
}

bool ConfigPage::parametersComplete() const
{
    // A read in progress counts as incomplete even when an earlier one had finished.
    return linkUp && parametersLoaded && !loading;
}

void ConfigPage::slotSaveConfigPressed()
{
    if (!parametersComplete()) {
        MessageBox::warning(nullptr, QString(), tr("The parameters have not been read from the unit completely."));
        return;
    }
    const QString fileName =
        FileDialog::getSaveFileName(this, tr("Save Configuration File"), QCoreApplication::applicationDirPath(),
                                    tr("BMS Configuration File (*.bcf)"), nullptr, QFileDialog::ReadOnly);
    if (fileName.isEmpty())
        return;
    // QSaveFile writes to a temporary file and replaces the target on commit(), so an existing
    // file survives a failed save. Opening it before the questions reports an unusable path before
    // the user has answered them.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) {
        MessageBox::warning(nullptr, QString(), QStringLiteral("Could not open the file!"));
        return;
    }

    // Everything the file takes from the unit is taken now: the link may drop while the
    // questions below are open.
    Communicator* t = currentTransport();
    const QString firmware = firmwareText();
    // Without a transport the second line stays empty but is still written, so the parameter lines
    // start at the third line either way.
    QByteArray text = "BMSCFG\r\n" + (t ? QString(t->versionSentence) : QString()).toLatin1() + "\r\n";
    QByteArray calibration;
    for (const ParamGroup* g : qAsConst(paramGroups)) {
        if (!g->received || configparam::widthOf(g->identifier) > 4)
            continue;
        // Calibration lines are collected apart because the user has not yet decided on them; they
        // skip the firmware test that the other groups must pass.
        if (isCalibrationGroup(g->identifier))
            calibration += parameterLine(g->identifier, g->rawValue) + "\r\n";
        else if (isGroupAvailable(g, firmware))
            text += parameterLine(g->identifier, g->rawValue) + "\r\n";
    }
    // Read before the dialogs, like the values above, and raised to at least 1 for a page without
    // a login.
    const int level = std::max(1, loginLevel);

    if (MessageBox::question(nullptr, QString(),
                             tr("Do you want to include the current sensor calibration parameters into configuration "
                                "file?"),
                             QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes)
        text += calibration;

    if (MessageBox::question(nullptr, QString(),
                             tr("Do you want to include the State of Charge value into configuration file?"),
                             QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes) {
        bool ok = false;
        const int soc =
            InputDialog::getInt(nullptr, tr("Enter the SoC to save"), tr("State of Charge [%]:"), 100, 0, 100, 1, &ok);
        // Two hex digits hold the whole range: 75 % is written as "SC1,4B", 100 % as "SC1,64".
        // Cancelling the number leaves the line out.
        if (ok)
            text += QByteArray("SC1,") + QString::asprintf("%02X", unsigned(soc)).toLatin1() + "\r\n";
    }

    if (MessageBox::question(nullptr, QString(), tr("Do you want to include the password into configuration file?"),
                             QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes) {
        const QByteArray line = protectedPasswordLine(level);
        if (!line.isEmpty())
            text += line + "\r\n";
    }

    // A short write skips commit(), and the temporary file is then discarded with the QSaveFile
    // object.
    if (file.write(text) != text.size() || !file.commit())
        MessageBox::warning(nullptr, QString(), tr("Could not write the file!"));
}

// Asks for the unit password and a passphrase and seals the one with the other. Empty when
// the user gave up or the sealing failed (the file is then written without the line).
QByteArray ConfigPage::protectedPasswordLine(int level)
{
    QString password;
    // Asks until the password passes the rules; cancelling or leaving it empty gives up.
    for (;;) {
        bool ok = false;
        password = InputDialog::getText(nullptr, tr("Enter the password to save"), tr("Password:"), QLineEdit::Password,
                                        QString(), &ok);
        if (!ok || password.isEmpty())
            return QByteArray();
        if (passwordrules::checkNewPassword(password) == passwordrules::NewPasswordCheck::Ok)
            break;
        MessageBox::information(nullptr, QString(),
                                tr("Password must be 4 to 8 printable ASCII characters without a comma."));
    }

    QString passphrase;
    // A passphrase that is too short or doesn't match its repetition starts again at the first
    // entry, so both are typed anew. Cancelling either dialog gives up the password line.
    for (;;) {
        bool ok = false;
        passphrase = InputDialog::getText(nullptr, tr("Protect the password"),
                                          tr("Passphrase that protects the password in the file (at least %1 "
                                             "characters):")
                                              .arg(kMinPassphraseLength),
                                          QLineEdit::Password, QString(), &ok);
        if (!ok)
            return QByteArray();
        if (passphrase.size() < kMinPassphraseLength) {
            MessageBox::information(nullptr, QString(),
                                    tr("The passphrase must have at least %1 characters.").arg(kMinPassphraseLength));
            continue;
        }
        const QString again = InputDialog::getText(nullptr, tr("Protect the password"), tr("Re-enter the passphrase:"),
                                                   QLineEdit::Password, QString(), &ok);
        if (!ok)
            return QByteArray();
        if (again == passphrase)
            break;
        MessageBox::information(nullptr, QString(), tr("Passphrases don't match. Enter again"));
    }

    const QByteArray salt = configcrypto::randomBytes(configfile::kSaltBytes);
    const QByteArray nonce = configcrypto::randomBytes(configfile::kNonceBytes);
    QByteArray key;
    // The lambda writes key from the worker thread; no lock is needed because runAside returns
    // after that thread has ended. The same salt and iteration count must go to sealLine below.
    if (!salt.isEmpty() && !nonce.isEmpty())
        runAside([&] { key = configcrypto::deriveKey(passphrase, salt, configcrypto::kIterations); });
    // A missing salt, nonce or key and a failed sealing all end as an empty line, so one warning
    // covers them.
    const QByteArray line = key.isEmpty()
                                ? QByteArray()
                                : configcrypto::sealLine(password, level, key, salt, configcrypto::kIterations, nonce);
    if (line.isEmpty())
        MessageBox::warning(nullptr, QString(),
                            tr("The password could not be protected; the file is saved without it."));
    return line;
}

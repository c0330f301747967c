/*
 * Takes a file chosen by the user to the unit. slotLoadConfigPressed() reads it, has checkFile()
 * judge it, asks about each clear-text password line and puts an opened protected password back in
 * file order; sendFileLines() then sends the lines and the restart. The page can be deleted during
 * the waits, so a QPointer is tested before members are touched again. The last three functions
 * share restartTimer: after a load, the unit's banner or the timeout leads to
 * connectionStateChanged(true), while a new load cancels the wait first.
 */
#include "config/ConfigPage.h"

#include "config/ConfigFileCheck.h"
#include "config/ConfigFileCrypto.h"
#include "config/ConfigFileSupport.h"
#include "config/ConfigTiming.h"
#include "config/PasswordRules.h"
#include "link/Communicator.h"
#include "link/SentenceCodec.h"
#include "link/WriteLog.h"
#include "widgets/FileDialog.h"
#include "widgets/InputDialog.h"
#include "widgets/MessageBox.h"
#include "widgets/RegularFile.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

// Loading a configuration file into the unit. The file is checked whole before the first
// line goes out: a bad line refuses the file, a password line goes out only when the user
// agrees, and a protected one only when its passphrase opens it.

using namespace configfilesupport;

namespace {

// An upper limit for a parameter, which stops at the first confirmation, but a fixed number of
// sends for the other lines.
constexpr int kLineTries = 3;
constexpr int kCommandPauseMs = 20;
constexpr int kShownProblems = 5;

// With 12 problems this gives five lines and "... and 7 more.". As checkFile() keeps at most 50,
// the number there never exceeds 45.
QString problemList(const QList<configfile::Problem>& problems)
{
    QStringList shown;
    for (int i = 0; i < problems.size() && i < kShownProblems; ++i) {
        const configfile::Problem& p = problems.at(i);
        shown << (p.line > 0 ? QCoreApplication::translate("ConfigPage", "Line %1: %2").arg(p.line).arg(p.reason)
                             : p.reason);
    }
    if (problems.size() > kShownProblems)
        shown << QCoreApplication::translate("ConfigPage", "... and %1 more.").arg(problems.size() - kShownProblems);
    return shown.join(QLatin1Char('\n'));
}

// True for any answer but Yes, so closing the box also counts as a no and nothing is sent by
// accident.
bool askNo(const QString& text)
{
    return MessageBox::question(nullptr, QString(), text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) !=
           QMessageBox::Yes;
}

} // namespace

void ConfigPage::slotLoadConfigPressed()
{
    if (refusedWhileCharging())
        return;
    const QString fileName =
        FileDialog::getOpenFileName(this, tr("Open Configuration File"), QCoreApplication::applicationDirPath(),
                                    tr("BMS Configuratation File (*.bcf)"), nullptr, QFileDialog::ReadOnly);
    if (fileName.isEmpty())
        return;
    QFile file;
    if (!openRegularFile(fileName, &file)) {
        MessageBox::warning(nullptr, QString(), QStringLiteral("Could not open the file!"));
        return;
    }
    // One byte more than a file may have tells an oversized file without reading all of it.
    const QByteArray bytes = file.read(configfile::kMaxFileBytes + 1);
    file.close();

    Communicator* t = currentTransport();
    // The second field of the version sentence, "BMS2" in "VR1,BMS2,...". It is empty without a
    // transport, and checkFile() then refuses the file.
    const QString family = t ? QString(t->versionSentence).section(QLatin1Char(','), 1, 1) : QString();
    const QString firmware = firmwareText();
    configfile::Catalogue catalogue;
    // A group missing on this firmware goes in as false instead of being left out: false skips its
    // lines, while an absent identifier refuses the whole file.
    for (const ParamGroup* g : qAsConst(paramGroups))
        catalogue.insert(g->identifier, isGroupAvailable(g, firmware));
    const configfile::CheckResult check = configfile::checkFile(bytes, catalogue, family);
    if (!check.ok()) {
        MessageBox::warning(nullptr, QString(),
                            tr("Bad configuration file format!") + QStringLiteral("\n\n") +
                                problemList(check.problems) + QStringLiteral("\n\n") +
                                tr("Nothing was sent to the unit."));
        return;
    }

    // Password lines in clear text change who may use the unit: each one needs a yes.
    QList<configfile::Line> lines;
    // A no drops that one line and the load goes on with the others.
    for (const configfile::Line& line : check.lines) {
        if (line.kind == configfile::LineKind::Login) {
            if (askNo(tr("This file logs in to the unit.") + QLatin1Char('\n') + tr("Send its login password?")))
                continue;
        } else if (line.kind == configfile::LineKind::NewPassword) {
            const QString what = line.payload.isEmpty() ? tr("This file removes the unit password.")
                                                        : tr("This file sets the unit password.");
            if (askNo(what + QLatin1Char('\n') + tr("Send its password line?")))
                continue;
        }
        lines.append(line);
    }
    if (check.hasProtected) {
        QString password;
        if (openProtectedPassword(check.protectedLine, &password)) {
            configfile::Line line;
            // The line takes the number of the protected line it came from, which decides its
            // place below.
            line.number = check.protectedLine.number;
            line.kind = configfile::LineKind::NewPassword;
            line.head = QStringLiteral("PW2,");
            line.payload = password;
            const auto at = std::find_if(lines.begin(), lines.end(),
                                         [&line](const configfile::Line& l) { return l.number > line.number; });
            lines.insert(at, line);
        } else if (askNo(tr("The password of this file will not be sent.") + QLatin1Char('\n') +
                         tr("Load the rest of the file without it?"))) {
            // No sentence has gone out yet, so leaving here keeps the unit as it was.
            return;
        }
    }

    // Taken before the first line goes out, so it holds the value the page had before the load.
    if (ParamGroup* g = paramGroups.value(0x0C02))
        rememberedCanSpeed = g->rawValue;
    QPointer<ConfigPage> self(this);
    QStringList differences;
    // The result is tested first, but true alone is not enough: the page may be gone, and what
    // follows belongs to it.
    if (!sendFileLines(lines, check.lineCount, &differences) || !self)
        return;
    if (!differences.isEmpty()) {
        MessageBox::information(nullptr, QString(),
                                tr("The unit confirmed these parameters with other values than the file holds:") +
                                    QLatin1Char('\n') + differences.join(QLatin1Char('\n')));
    }
}

// Asks for the file's passphrase and opens its password line. False, after telling the user
// why, when the password cannot be used.
bool ConfigPage::openProtectedPassword(const configfile::ProtectedLine& line, QString* password)
{
    // Compared before the passphrase is asked for, so the user is spared the slow derivation for a
    // password that cannot be used at this level.
    if (line.level != loginLevel) {
        MessageBox::information(nullptr, QString(),
                                tr("The password in this file is for login level %1; you are logged in at level %2.")
                                    .arg(line.level)
                                    .arg(loginLevel));
        return false;
    }
    bool ok = false;
    QString passphrase =
        InputDialog::getText(nullptr, tr("Protected password"), tr("Passphrase of the password in this file:"),
                             QLineEdit::Password, QString(), &ok);
    if (!ok)
        return false;
    QByteArray key;
    // The lambda writes to a local by reference and the key is read right below, so this relies on
    // runAside() returning only when the derivation is finished.
    runAside([&] { key = configcrypto::deriveKey(passphrase, line.salt, line.iterations); });
    passphrase.fill(QLatin1Char(' '));
    QString opened;
    // A failed derivation leaves the key empty, which openLine() reports as Failed, so it needs no
    // test of its own.
    const configcrypto::OpenResult result = configcrypto::openLine(line, key, &opened);
    key.fill('\0');
    if (result == configcrypto::OpenResult::WrongPassphrase) {
        MessageBox::information(nullptr, QString(), tr("The passphrase is wrong, or the password line was changed."));
        return false;
    }
    // A matching tag proves the line unchanged, not that its content is a usable password. An
    // empty one is turned down because, sent as "PW2,", it would remove the unit's password.
    if (result != configcrypto::OpenResult::Ok || opened.isEmpty() ||
        passwordrules::checkNewPassword(opened) != passwordrules::NewPasswordCheck::Ok) {
        MessageBox::information(nullptr, QString(), tr("The password line of this file cannot be used."));
        return false;
    }
    *password = opened;
    return true;
}

// Sends the checked lines: each parameter until the unit confirms it, the other lines three
// times; then the rules, the writes they call for, and the restart. False when the load
// stopped (the page may be gone then).
bool ConfigPage::sendFileLines(const QList<configfile::Line>& lines, int lineCount, QStringList* differences)
{
    QPointer<ConfigPage> self(this);
    // A restart still awaited is not read in the middle of this load; its own restart is.
    endRestartWait();
    // Lives to the end of the function, so it covers every wait below and ends on each return
    // path.
    const ParamRepliesScope awaiting(this);
    const bool framed = hasTwoLoginLevels() && loginLevel <= 1;
    if (framed) {
        if (Communicator* t = currentTransport())
            t->enterConfigMode();
        if (!self)
            return false;
    }

    // A dialog of its own rather than QProgressDialog, whose modal form would run user input
    // inside each progress step. The waits below take no user input either; "Hide" only hides.
    QDialog dialog(nullptr, Qt::Dialog);
    // The dialog has no parent on purpose: as a child of the page it would be deleted with the
    // page during a wait, although it lives on the stack here.
    dialog.setWindowModality(Qt::WindowModal);
    dialog.setFixedHeight(100);
    dialog.setMinimumWidth(400);
    auto* label = new QLabel(tr("Loading parameters to BMS..."), &dialog);
    auto* bar = new QProgressBar(&dialog);
    bar->setObjectName(QStringLiteral("progressParameters"));
    bar->setFormat(tr("%p% Completed"));
    bar->setAlignment(Qt::AlignCenter);
    bar->setRange(0, 100);
    bar->setValue(0);
    auto* hide = new QPushButton(tr("Hide"), &dialog);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(label);
    layout->addWidget(bar);
    layout->addWidget(hide, 0, Qt::AlignRight);
    connect(hide, &QPushButton::clicked, &dialog, &QWidget::hide);
    dialog.show();

    // Edits still pending on the page lose their mark, so the write loop after the file's lines
    // finds only parameters that became kChanged since.
    for (ConfigParam* p : qAsConst(paramList))
        p->editState = kUnread;
    writeLog(QStringLiteral("Starting configuration log"), 0);

    // The two header lines do not count; the lower limit of 1 avoids a division by zero. Ignored,
    // skipped and declined lines do count here but not in "handled", so the bar can end early: 12
    // lines with 8 sent reach 8 * 100 / 10 = 80 %.
    const int denominator = std::max(1, lineCount - 2);
    int handled = 0;
    for (const configfile::Line& line : lines) {
        if (line.skipped)
            continue;
        if (line.kind != configfile::LineKind::Parameter) {
            // No reply is awaited for these lines; they are simply repeated.
            for (int i = 0; i < kLineTries; ++i)
                sendSentence(line.head, line.payload, 0);
        } else {
            bool confirmed = false;
            for (int attempt = 0; attempt < kLineTries && !confirmed; ++attempt) {
                sendSentence(line.head, line.payload, 0);
                confirmed = waitForParamReply(line.identifier);
                // Must come right after the wait, before console() or another member is used.
                if (!self)
                    return false;
                if (!confirmed)
                    console(QStringLiteral("not received param %1\n").arg(line.payload));
            }
            // Going on would leave a gap in the settings, so the load ends here without the "RS1"
            // that a complete one sends.
            if (!confirmed) {
                dialog.hide();
                if (Communicator* t = currentTransport())
                    t->resetConnection();
                MessageBox::warning(nullptr, QString(),
                                    tr("Loading stopped at line %1: the unit did not confirm parameter 0x%2. The lines "
                                       "before it are in the unit; it was not restarted.")
                                        .arg(line.number)
                                        .arg(QString::asprintf("%04X", unsigned(line.identifier))));
                return false;
            }
            bool ok = false;
            // The head is field 0 of the reply and the identifier field 1, so the value is field
            // 2. In the file's payload, which has no head, it is field 1.
            const uint32_t echoed = lastParamReply.section(QLatin1Char(','), 2, 2).toUInt(&ok, 16);
            // Compared as numbers, so "0a" and "0A" agree. A different value does not stop the
            // load; it is collected and shown at the end.
            if (!ok || echoed != line.value) {
                differences->append(tr("Parameter 0x%1: file %2, unit %3")
                                        .arg(QString::asprintf("%04X", unsigned(line.identifier)))
                                        .arg(line.payload.section(QLatin1Char(','), 1, 1))
                                        .arg(lastParamReply.section(QLatin1Char(','), 2)));
            }
        }
        ++handled;
        if (dialog.isVisible())
            bar->setValue(std::min(100, handled * 100 / denominator));
    }
    dialog.hide();

    // The rules run once, after the last line, so that they see the file's values together and not
    // a half-loaded set.
    for (int i = 0; i < paramList.size(); ++i)
        applyParamRules(i);
    for (ConfigParam* p : qAsConst(paramList)) {
        // A parameter whose echo is still awaited is left out, so it is not written a second time.
        if (p->editState == kChanged && !awaitsEchoOfSendNow(p))
            writeParam(p);
    }
    // Left only after the writes above, which belong to the same load, and before the restart.
    if (framed) {
        if (Communicator* t = currentTransport())
            t->leaveConfigMode();
        if (!self)
            return false;
    }
    // The restart goes last, when the file's lines and the writes the rules called for have been
    // sent.
    sendSentence(QStringLiteral("RS1"), QString(), kCommandPauseMs);
    awaitUnitRestart();
    return true;
}

void ConfigPage::awaitUnitRestart()
{
    // Created on first use and kept, so the timeout is connected only once. The page owns the
    // timer, and the connection ends with it.
    if (!restartTimer) {
        restartTimer = new QTimer(this);
        restartTimer->setSingleShot(true);
        // No banner came and the link held: the unit is read as it stands.
        connect(restartTimer, &QTimer::timeout, this, [this] {
            // Looked up when the time is over, not captured at the start, because the transport
            // may have changed or gone meanwhile.
            Communicator* t = currentTransport();
            if (t && t->isConnected())
                connectionStateChanged(true);
        });
    }
    // Starting a timer that already runs begins the full time again.
    restartTimer->start(ConfigTiming::current().restartBannerLimitMs);
}

void ConfigPage::endRestartWait()
{
    // Null until the first load has asked for a restart.
    if (restartTimer)
        restartTimer->stop();
}

// Only the banner tells that the unit started: every keep-alive answer is a "VR1" as well.
void ConfigPage::unitRestartSeen(const QString& sentence)
{
    // A banner counts only while a restart is awaited; before a load's restart, or after the time
    // is over, it changes nothing here.
    if (restartTimer && restartTimer->isActive() && SentenceCodec::isStartupBanner(sentence))
        connectionStateChanged(true);
}

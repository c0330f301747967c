#include "config/ConfigPage.h"

#include "config/ConfigTiming.h"
#include "link/Communicator.h"
#include "link/FirmwareVersion.h"
#include "link/WriteLog.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <cstdio>

// The read of all parameters is a state machine: one query is out at a time, the reply
// (through processSentence) or the reply timer moves it on. Nothing here waits, so the window
// stays responsive and no event loop runs inside the page.

void ConfigPage::prepareProgressDialog()
{
    if (progressDialog)
        return;
    // Parented to the page, so the window-modal dialog keeps the user out of the page's
    // window while the values come in.
    progressDialog = new QDialog(this, Qt::Dialog);
    progressDialog->setMinimumWidth(400);
    progressLabel = new QLabel(progressDialog);
    progressBar = new QProgressBar(progressDialog);
    progressBar->setObjectName(QStringLiteral("progressParameters"));
    progressBar->setFormat(tr("%p% Completed"));
    progressBar->setAlignment(Qt::AlignCenter);
    progressBar->setRange(0, 100);
    auto* hide = new QPushButton(progressDialog);
    hide->setObjectName(QStringLiteral("progressHide"));
    auto* layout = new QVBoxLayout(progressDialog);
    layout->addWidget(progressLabel);
    layout->addWidget(progressBar);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(hide);
    layout->addLayout(buttons);
    // "Hide" only hides the dialog; the read goes on.
    connect(hide, &QPushButton::clicked, this, [this] {
        progressHidden = true;
        progressDialog->hide();
    });
    connect(progressDialog, &QDialog::rejected, this, [this] { progressHidden = true; });
    progressDialog->findChild<QPushButton*>(QStringLiteral("progressHide"))->setText(tr("Hide"));
}

void ConfigPage::connectionStateChanged(bool connected)
{
    endRestartWait();
    prepareProgressDialog();
    Communicator* t = currentTransport();
    if (!t || !t->isConnected()) {
        hardwareFamily = 0;
        hardwareKnown = false;
    }
    const QString firmware = firmwareText();
    const bool inBootloader = t && t->isInBootloader();

    if (connected && !inBootloader && loading)
        return; // a read runs: this report starts no second one
    if (!connected || inBootloader) {
        abortRead();
        clearParams(connected);
        return;
    }
    startRead(firmware);
}

void ConfigPage::clearParams(bool connected)
{
    for (ParamGroup* g : qAsConst(paramGroups))
        g->received = false;
    for (ConfigParam* p : qAsConst(paramList)) {
        p->editState = kUnread;
        showParamValue(p);
    }
    linkUp = connected;
    setAccessLevel(0);
    updateAccessState();
    canDevicesDiscovered = false;
    scibModulesDiscovered = false;
    for (QPushButton* b : {canDiscoverButton, canCommitButton, scibDiscoverButton, scibCommitButton}) {
        if (b)
            b->setEnabled(false);
    }
    clearDeviceTables();
    hardwareFamily = 0;
    hardwareKnown = false;
    parametersLoaded = false;
}

void ConfigPage::startRead(const QString& firmware)
{
    sendSentence(QStringLiteral("PW1,"), QStringLiteral("?"), ConfigTiming::current().writePauseMs);
    adjustForFirmware(firmware);

    loading = true;
    beginParamReplies();
    readFirmware = firmware;
    progressHidden = false;
    progressDialog->setWindowModality(Qt::WindowModal);
    progressLabel->setText(tr("Loading parameters from BMS..."));
    progressBar->setValue(0);
    progressDialog->show();

    readQueue = paramGroups.values();
    readPosition = -1;
    queryNextGroup();
}

// The next group with at least one parameter the connected firmware offers; the groups in
// between get their firmware rewrites but are never queried.
void ConfigPage::queryNextGroup()
{
    while (++readPosition < readQueue.size()) {
        ParamGroup* g = readQueue.at(readPosition);
        int unavailable = 0;
        for (const ConfigParam* p : qAsConst(g->params))
            unavailable += isVersionUnsupported(p->minFirmware, p->maxFirmware, readFirmware);
        adjustGroupForFirmware(g, readFirmware);
        if (unavailable < g->params.size()) {
            readTries = 0;
            sendGroupQuery();
            return;
        }
    }
    finishRead();
}

void ConfigPage::sendGroupQuery()
{
    const int identifier = readQueue.at(readPosition)->identifier;
    expectedReplyPrefix = QString::asprintf("CF2,%04X,", unsigned(identifier));
    awaitingReply = true;
    readWaiting = true;
    startReplyWait(); // before the query: what went out ahead of it
    sendSentence(QString::asprintf("CF2,%04X,", unsigned(identifier)), QStringLiteral("?"), 0);
    replyTimer->start(replyWaitLeftMs());
}

void ConfigPage::groupReplied()
{
    readWaiting = false;
    replyTimer->stop();
    expectedReplyPrefix.clear();
    if (progressHidden)
        progressDialog->hide();
    else
        progressBar->setValue((readPosition + 1) * 100 / std::max(1, int(readQueue.size())));
    queryNextGroup();
}

void ConfigPage::groupReplyTimedOut()
{
    if (!readWaiting)
        return;
    // The unit kept talking while the timer ran: it gets the time that earned it.
    if (const int left = replyWaitLeftMs(); left > 0) {
        replyTimer->start(left);
        return;
    }
    const int identifier = readQueue.at(readPosition)->identifier;
    std::printf("not received param %04X\n", unsigned(identifier));
    std::fflush(stdout);
    if (++readTries < ConfigTiming::current().readTries) {
        sendGroupQuery();
        return;
    }
    // The unit does not answer: the values read so far stay, the link starts over, and its
    // next connection report reads the page again. The log says which parameter dropped the
    // link, since the read loops through it at every connection.
    QStringList names;
    for (const ConfigParam* p : qAsConst(readQueue.at(readPosition)->params)) {
        if (!p->name.isEmpty() && !names.contains(p->name))
            names << p->name;
    }
    writeLog(QStringLiteral("Parameter 0x%1%2 not answered by the BMS after %3 queries: the panel resets the link")
                 .arg(QString::asprintf("%04X", unsigned(identifier)),
                      names.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(names.join(QStringLiteral(", "))))
                 .arg(readTries),
             0);
    abortRead();
    if (Communicator* t = currentTransport())
        t->resetConnection();
}

void ConfigPage::finishRead()
{
    readWaiting = false;
    if (postUpdateRulesDue) {
        for (int i = 0; i < paramList.size(); ++i) {
            if (paramList.at(i)->group->identifier != 0x0C02)
                applyParamRules(i);
        }
        for (int i = 0; i < paramList.size(); ++i) {
            if (paramList.at(i)->editState == kChanged && !awaitsEchoOfSendNow(paramList.at(i)))
                writeParam(paramList.at(i));
        }
        postUpdateRulesDue = false;
    }
    closeProgressDialog();
    sendSentence(QStringLiteral("PW1,"), QStringLiteral("?"), ConfigTiming::current().writePauseMs);
    linkUp = true;
    updateAccessState();
    canDevicesDiscovered = false;
    scibModulesDiscovered = false;
    parametersLoaded = true;
    loading = false;
    readQueue.clear();
    endParamReplies();
    refreshDeviceTabsAfterRead();
}

// Ends a read where it stands, without touching the link.
void ConfigPage::abortRead()
{
    const bool reading = loading;
    replyTimer->stop();
    readWaiting = false;
    awaitingReply = false;
    expectedReplyPrefix.clear();
    loading = false;
    readQueue.clear();
    closeProgressDialog();
    if (reading)
        endParamReplies();
}

void ConfigPage::beginParamReplies()
{
    if (paramRepliesAwaited++ == 0)
        emit sigParamRepliesAwaited(true);
}

void ConfigPage::endParamReplies()
{
    if (paramRepliesAwaited > 0 && --paramRepliesAwaited == 0)
        emit sigParamRepliesAwaited(false);
}

void ConfigPage::closeProgressDialog()
{
    if (progressDialog)
        progressDialog->hide();
}

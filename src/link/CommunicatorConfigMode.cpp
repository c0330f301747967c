// Configuration mode, login and the configuration restore after a firmware update.
//
// The unit's answers are recognised by the main dialog in the GUI thread, which sets the
// shared flags (configMode, loginAwaited, loggedIn, unitRestarted); the code here sends,
// reads and polls those flags. Every wait is bounded (LinkTiming) and ends on a stop request.
#include "link/Communicator.h"

#include "link/CommunicatorSelector.h"
#include "link/ConfigBackup.h"
#include "link/GuiWait.h"
#include "link/LinkTiming.h"
#include "link/WriteLog.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QThread>
#include <algorithm>

namespace {

constexpr int kSendPauseMs = 20;
constexpr int kEventSliceMs = 100; // longest sleep between two event passes in the restart wait
const QString kConfigModeName = QStringLiteral("CM1,");
const QString kLoginName = QStringLiteral("PW1,");
const QString kVersionQueryName = QStringLiteral("VR1,");

// Sleeps up to ms in short slices; false when a stop was requested.
bool pauseUnlessStopped(const Communicator& c, int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (!c.stopRequested.load()) {
        const qint64 left = ms - clock.elapsed();
        if (left <= 0)
            return true;
        QThread::msleep(static_cast<unsigned long>(std::min<qint64>(left, 10)));
    }
    return false;
}

// Sends "CM1," with "1" or "0" up to the configured number of times and waits after each
// for configMode to follow. This is the worker's form: it reads the port itself, and
// processing events lets a GUI that shares the thread (tests) see the answers.
bool switchConfigModeInWorker(Communicator& c, bool on)
{
    const LinkTiming& timing = LinkTiming::current();
    if (!c.connected.load())
        return false;
    const int waitMs = on ? timing.configModeEnterWaitMs : timing.configModeLeaveWaitMs;
    for (int attempt = 0; attempt < timing.configModeTries; ++attempt) {
        c.sendSentence(kConfigModeName, on ? QStringLiteral("1") : QStringLiteral("0"), kSendPauseMs);
        if (!pauseUnlessStopped(c, timing.configModeSettleMs))
            return false;
        QCoreApplication::processEvents();
        if (!c.readSentences())
            return false;
        QElapsedTimer clock;
        clock.start();
        for (;;) {
            if (!c.readSentences())
                return false;
            if (c.configMode.load() == on)
                return true;
            if (c.stopRequested.load())
                return false;
            if (clock.elapsed() >= waitMs)
                break;
            QThread::msleep(1);
            QCoreApplication::processEvents();
        }
        QCoreApplication::processEvents();
    }
    return c.configMode.load() == on;
}

// The form for any other thread (the GUI's): the worker writes the command and reads the
// answers, the main dialog sets configMode from them, and this thread waits in an event loop
// that runs no user input. The transport is held through a guard and re-checked after every
// wake, and no transport change is carried out before the wait ends.
bool switchConfigModeFromOtherThread(Communicator& c, bool on)
{
    const LinkTiming& timing = LinkTiming::current();
    CommunicatorSelector::Hold hold;
    QPointer<Communicator> transport(&c);
    const int waitMs = timing.configModeSettleMs + (on ? timing.configModeEnterWaitMs : timing.configModeLeaveWaitMs);
    auto gone = [&transport] { return !transport || !transport->connected.load() || transport->stopRequested.load(); };
    for (int attempt = 0; attempt < timing.configModeTries; ++attempt) {
        if (gone())
            return false;
        transport->sendSentence(kConfigModeName, on ? QStringLiteral("1") : QStringLiteral("0"), kSendPauseMs);
        waitExcludingUserInput([&] { return gone() || transport->configMode.load() == on; }, waitMs);
        if (gone())
            return false;
        if (transport->configMode.load() == on)
            return true;
    }
    return false;
}

// Configuration mode belongs to a running firmware transfer: a switch from anyone else
// could swallow the bootloader's acknowledgement or end configuration mode mid-transfer.
bool refusedDuringTransfer(Communicator& c, bool on, bool fromWorker)
{
    if (fromWorker || !(c.firmwareUpdateRunning.load() || c.canUpdateRunning.load()))
        return false;
    writeLog(QStringLiteral("Configuration mode not %1: a firmware transfer is running")
                 .arg(on ? QLatin1String("entered") : QLatin1String("left")),
             0);
    return true;
}

bool switchConfigMode(Communicator& c, bool on, bool fromWorker)
{
    if (refusedDuringTransfer(c, on, fromWorker))
        return false;
    return fromWorker ? switchConfigModeInWorker(c, on) : switchConfigModeFromOtherThread(c, on);
}

enum class LoginWait { Answered, TimedOut, Stopped, PortLost };

// Waits for the main dialog to clear loginAwaited, which it does on the unit's "PW1" answer.
LoginWait awaitLoginAnswer(Communicator& c)
{
    const LinkTiming& timing = LinkTiming::current();
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        if (!pauseUnlessStopped(c, timing.loginPollMs))
            return LoginWait::Stopped;
        QCoreApplication::processEvents();
        if (!c.readSentences())
            return LoginWait::PortLost;
        if (!c.loginAwaited.load())
            return LoginWait::Answered;
        if (clock.elapsed() >= timing.loginAnswerWaitMs)
            return LoginWait::TimedOut;
    }
}

// The serial number of the connected unit: field 2 of its version reply, in hex.
bool unitSerialNumber(const QString& versionSentence, uint32_t* serial)
{
    bool ok = false;
    const uint32_t value = versionSentence.section(QLatin1Char(','), 2, 2).toUInt(&ok, 16);
    if (ok)
        *serial = value;
    return ok;
}

} // namespace

bool Communicator::enterConfigMode()
{
    return switchConfigMode(*this, true, onWorkerThread());
}

bool Communicator::leaveConfigMode()
{
    return switchConfigMode(*this, false, onWorkerThread());
}

bool Communicator::login()
{
    const LinkTiming& timing = LinkTiming::current();
    // However the login ends, no "PW1" answer is awaited any more: a late one must not be
    // taken as the answer of a login that has given up.
    struct ClearAwaited
    {
        Communicator& c;
        ~ClearAwaited() { c.loginAwaited = false; }
    } clearAwaited{*this};

    // Ask the unit for the current login level.
    sendSentence(kLoginName, QStringLiteral("?"), kSendPauseMs);
    loginAwaited = true;
    if (!pauseUnlessStopped(*this, timing.loginQueryWaitMs))
        return false;
    processPendingEvents();
    switch (awaitLoginAnswer(*this)) {
    case LoginWait::Answered:
        break;
    case LoginWait::Stopped:
        return false;
    case LoginWait::TimedOut:
    case LoginWait::PortLost:
        resetConnection();
        return false;
    }
    if (loggedIn)
        return true;

    // Not logged in: the configuration page asks the user and sends the password. Meanwhile
    // the unit is kept in configuration mode and the link alive, for a bounded time.
    loginAwaited = true;
    passwordEntered = false;
    // One password entry at a time: while the entry of an earlier login (one that gave up)
    // is still open, its answer serves this login too.
    if (!passwordEntryOpen.exchange(true))
        emit sigLogin();
    else
        writeLog(QStringLiteral("Login: waiting for the password entry already open"), 3);
    QElapsedTimer entry;
    entry.start();
    QElapsedTimer round;
    round.start();
    bool configModeKept = false;
    while (!passwordEntered) {
        if (stopRequested)
            return false;
        if (entry.elapsed() >= timing.passwordEntryLimitMs || !readSentences()) {
            resetConnection();
            return false;
        }
        QThread::msleep(1);
        if (!configModeKept && round.elapsed() >= timing.keepConfigModeMs) {
            sendSentence(kConfigModeName, QStringLiteral("1"), kSendPauseMs);
            configModeKept = true;
        }
        if (round.elapsed() >= timing.keepLinkAliveMs) {
            sendSentence(kVersionQueryName, QStringLiteral("?"), kSendPauseMs);
            round.restart();
            configModeKept = false;
        }
    }

    // The unit's answer to the password. A refused password clears loginAwaited with
    // loggedIn clear: that is a failure at once, not a wait for more answers. A cancelled
    // dialog sends nothing, so that wait runs out.
    switch (awaitLoginAnswer(*this)) {
    case LoginWait::Answered:
        if (loggedIn)
            return true;
        break;
    case LoginWait::Stopped:
        return false;
    case LoginWait::TimedOut:
    case LoginWait::PortLost:
        break;
    }
    resetConnection();
    return false;
}

bool Communicator::restoreConfigurationIfDue()
{
    const LinkTiming& timing = LinkTiming::current();
    uint32_t serial = 0;
    if (!unitSerialNumber(versionSentence, &serial) || !ConfigBackup::isPendingFor(serial))
        return false;

    // The update page shows that the unit's memory is being formatted.
    emit sigFirmwareUpdateProgress(-1, 2);
    enterConfigMode();
    // A failed login leaves the backup in place: the restore runs again at the next connection.
    if (!login())
        return true;

    sendSentence(QStringLiteral("FD1,"), QString(), kSendPauseMs);
    configMode = false;
    sendSentence(QStringLiteral("RS1,"), QString(), kSendPauseMs);
    unitRestarted = false;

    for (int poll = 0; poll < timing.restartPolls; ++poll) {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < timing.restartPollMs && !unitRestarted) {
            const int slice = static_cast<int>(std::min<qint64>(kEventSliceMs, timing.restartPollMs - clock.elapsed()));
            if (!pauseUnlessStopped(*this, slice))
                return true;
            processPendingEvents();
        }
        if (!readSentences())
            break;
        processPendingEvents();
        if (!unitRestarted)
            continue;
        if (!pauseUnlessStopped(*this, timing.restartSettleMs))
            return true;
        processPendingEvents();
        enterConfigMode();
        if (login()) {
            restoreRunning = true;
            emit sigLoadConfigurationFromHardDrive();
        }
        return true;
    }
    resetConnection();
    return true;
}

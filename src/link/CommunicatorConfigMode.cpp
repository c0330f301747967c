// Configuration mode, login and the configuration restore after a firmware update.
//
// The unit's answers are recognised by the main dialog in the GUI thread, which sets the
// shared flags (configMode, loginAwaited, loggedIn, unitRestarted); the code here sends,
// reads and polls those flags. Every wait is bounded (LinkTiming) and ends on a stop request.
#include "link/Communicator.h"

#include "link/LinkTiming.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSettings>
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
// for configMode to follow. Both threads call this; the read step is serialised by the
// port mutex, and processing events lets the GUI thread's own sentence handling run.
bool switchConfigMode(Communicator& c, bool on)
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

// True when the settings store holds a configuration backup ("Serial Number..." keys) of
// the unit with this serial number.
bool backupStoredFor(uint32_t serial)
{
    QSettings store;
    const QStringList keys = store.allKeys();
    for (const QString& key : keys) {
        if (!key.startsWith(QLatin1String("Serial Number")))
            continue;
        bool ok = false;
        // Stored as a number; a serial above 0x7FFFFFFF may have been kept as a negative int.
        const qlonglong value = store.value(key).toLongLong(&ok);
        if (ok && static_cast<uint32_t>(value) == serial)
            return true;
    }
    return false;
}

} // namespace

bool Communicator::enterConfigMode()
{
    return switchConfigMode(*this, true);
}

bool Communicator::leaveConfigMode()
{
    return switchConfigMode(*this, false);
}

bool Communicator::login()
{
    const LinkTiming& timing = LinkTiming::current();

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
    emit sigLogin();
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
    if (!unitSerialNumber(versionSentence, &serial) || !backupStoredFor(serial))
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

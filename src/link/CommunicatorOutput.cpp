// Outgoing sentences: a bounded queue that any thread fills and only the worker writes.
//
// A sender never waits on the port. The unit may hold our output back with XOFF (its own
// flow control, or noise on the line) for as long as it likes; a write that would block then
// simply leaves the rest of the sentence in the queue, the reader keeps reading, and a hold
// longer than LinkTiming::outputHeldLimitMs is logged and reported. A sentence is logged as
// sent only once the port has taken all of it.
#include "link/Communicator.h"
#include "link/DummyCommunicator.h"

#include "link/LinkTiming.h"
#include "link/SentenceCodec.h"
#include "link/SerialPort.h"
#include "link/WriteLog.h"

#include <QCoreApplication>
#include <QThread>
#include <algorithm>
#include <mutex>

namespace {

// Sentences kept out of the log: configuration-mode switches, statistics records and,
// above all, the passwords of the login levels.
bool isLoggedWhenSent(const QByteArray& text)
{
    static const char* const quiet[] = {"CM1", "SR1", "SR2", "SS2", "PW1", "PW2"};
    for (const char* prefix : quiet) {
        if (text.startsWith(prefix))
            return false;
    }
    return true;
}

// How a sentence that did not go out is named in the log: in full where it may be logged
// at all, else by its name alone.
QString describe(const QByteArray& text)
{
    if (isLoggedWhenSent(text))
        return QString::fromLatin1(text).trimmed();
    return QString::fromLatin1(text.left(3));
}

} // namespace

bool Communicator::onWorkerThread() const
{
    // A transport that was never given a worker thread of its own (the selector's
    // placeholder, a transport driven step by step) is written by whoever calls it.
    const QThread* home = thread();
    const QCoreApplication* app = QCoreApplication::instance();
    return QThread::currentThread() == home || (app && home == app->thread());
}

void Communicator::sendSentence(const QString& name, const QString& fields, int delayMs)
{
    const int pause = canUpdateRunning ? LinkTiming::current().canUpdateSendPauseMs : std::max(0, delayMs);
    const QByteArray text = SentenceCodec::frame(name, fields);
    const bool worker = onWorkerThread();
    // The idle transport has no unit to write to; it lives in the GUI thread, which must not
    // sleep through the pause of a sentence that goes nowhere.
    const bool idle = qobject_cast<const DummyCommunicator*>(this) != nullptr;
    if (!connected && (!worker || idle)) {
        writeLog(QStringLiteral("Not sent, no link to the BMS: ") + describe(text), 3);
        return;
    }
    // A query asks with "?" as its last field.
    const bool query = fields.endsWith(QLatin1Char('?'));
    if (!queueSentence(text, pause, query ? SentenceCodec::nameOf(name) : QString()))
        return;
    if (worker)
        writePendingSentences(true);
}

bool Communicator::queueSentence(const QByteArray& text, int pauseMs, const QString& queryName)
{
    bool queued = false;
    bool overflowNow = false;
    {
        std::lock_guard<std::mutex> lock(outputMutex);
        if (!outputClock.isValid())
            outputClock.start();
        if (outgoing.size() >= LinkTiming::current().outgoingQueueLimit) {
            overflowNow = !overflowReported;
            overflowReported = true;
        } else {
            outgoing.enqueue(OutgoingSentence{text, pauseMs, outputClock.nsecsElapsed() / 1000, 0});
            queued = true;
            if (!queryName.isEmpty())
                ledger->noteQuery(queryName);
        }
    }
    if (queued) {
        // The worker may be in its pause between two passes: it writes the sentence now.
        if (!onWorkerThread()) {
            std::lock_guard<std::mutex> lock(pauseMutex);
            pauseEnded.notify_all();
            port->wake();
        }
        return true;
    }
    // One report per episode: a unit that holds XOFF for minutes must not fill the log.
    if (overflowNow)
        reportLostSentence(text, QStringLiteral("the queue to the BMS is full"));
    return false;
}

void Communicator::reportLostSentence(const QByteArray& text, const QString& why)
{
    writeLog(QStringLiteral("Not sent, ") + why + QStringLiteral(": ") + describe(text), 0);
}

int Communicator::pendingSentenceCount() const
{
    std::lock_guard<std::mutex> lock(outputMutex);
    return outgoing.size();
}

void Communicator::dropPendingSentences(const char* reason)
{
    int dropped = 0;
    {
        std::lock_guard<std::mutex> lock(outputMutex);
        dropped = outgoing.size();
        outgoing.clear();
        heldSinceMs = -1;
        overflowReported = false;
    }
    if (outputHeldReported.exchange(false))
        emit sigOutputHeld(false);
    if (dropped > 0)
        writeLog(QStringLiteral("%1 queued sentence(s) not sent, %2").arg(dropped).arg(QLatin1String(reason)), 3);
}

int Communicator::writePendingSentences(bool waitForPacing)
{
    const LinkTiming& timing = LinkTiming::current();
    // One writer at a time: two would both take the head of the queue. Only a transport
    // without a worker thread of its own has several; one that waits for the pacing of its
    // own sentence waits for the other writer, anyone else leaves the queue to it.
    std::unique_lock<std::mutex> writer(writerMutex, std::defer_lock);
    if (waitForPacing)
        writer.lock();
    else if (!writer.try_lock())
        return -1;
    for (;;) {
        QByteArray rest;
        qint64 pauseLeftUs = 0;
        {
            std::lock_guard<std::mutex> lock(outputMutex);
            if (outgoing.isEmpty())
                return -1;
            const OutgoingSentence& next = outgoing.head();
            if (next.written == 0) {
                const qint64 from = std::max(next.queuedAtUs, lastWriteUs);
                pauseLeftUs =
                    std::max<qint64>(0, from + 1000 * qint64(next.pauseMs) - outputClock.nsecsElapsed() / 1000);
            }
            rest = next.text.mid(next.written);
        }
        if (pauseLeftUs > 0) {
            if (!waitForPacing || stopRequested)
                return static_cast<int>((pauseLeftUs + 999) / 1000);
            QThread::usleep(static_cast<unsigned long>(pauseLeftUs));
            continue;
        }

        qint64 taken;
        {
            std::lock_guard<std::mutex> lock(portMutex);
            taken = write(rest.constData(), rest.size());
        }

        QByteArray sent;
        QByteArray lost;
        bool heldNow = false;
        bool resumed = false;
        {
            std::lock_guard<std::mutex> lock(outputMutex);
            if (outgoing.isEmpty())
                return -1; // dropped meanwhile (the link was lost)
            OutgoingSentence& next = outgoing.head();
            const qint64 nowUs = outputClock.nsecsElapsed() / 1000;
            const qint64 now = nowUs / 1000;
            if (taken < 0) {
                lost = next.text;
                outgoing.dequeue();
            } else if (taken < rest.size()) {
                next.written += static_cast<int>(taken);
                if (heldSinceMs < 0)
                    heldSinceMs = now;
                heldNow = now - heldSinceMs > timing.outputHeldLimitMs && !outputHeldReported.load();
                if (heldNow)
                    outputHeldReported = true;
            } else {
                sent = next.text;
                outgoing.dequeue();
                lastWriteUs = nowUs;
                heldSinceMs = -1;
                overflowReported = false;
                resumed = outputHeldReported.exchange(false);
            }
        }
        if (!lost.isEmpty()) {
            reportLostSentence(lost, QStringLiteral("the port refused it"));
            continue;
        }
        if (heldNow) {
            writeLog(QStringLiteral("Output to the BMS held back by the unit (XOFF) for more than %1 ms")
                         .arg(timing.outputHeldLimitMs),
                     0);
            emit sigOutputHeld(true);
        }
        if (sent.isEmpty())
            return -1; // the port takes nothing more for now; the next pass tries again
        if (resumed) {
            writeLog(QStringLiteral("Output to the BMS flows again"), 0);
            emit sigOutputHeld(false);
        }
        if (isLoggedWhenSent(sent))
            writeLog(QStringLiteral("<-") + QString::fromLatin1(sent), 0);
    }
}

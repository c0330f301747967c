#pragma once

#include "link/Communicator.h"

#include <QByteArray>
#include <QList>
#include <QThread>

#include <cstddef>
#include <cstdint>
#include <mutex>

// A control-unit transport whose unit is the fuzzer's input. Its worker only waits for its
// stop, so nothing is read from or written to a port: the target hands the received
// sentences over itself, the way the worker's reader does (the version reply first, then
// the sentence, each announced by its signal). What the pages send is queued and never
// written, as to a unit that holds the line; every input starts from an empty queue.
class FuzzTransport : public Communicator
{
public:
    void run() override
    {
        while (!stopRequested.load())
            QThread::msleep(2);
        emit done();
    }

    // The handshake's answer, taken as the worker takes it (sets the version sentence, the
    // family, the status text and the bootloader flag, and announces the version).
    bool takeVersionReply(const QString& sentence)
    {
        bool special = false;
        return handleVersionReply(sentence, &special);
    }

    // One sentence from the unit, as the worker's reader hands it on.
    void receive(const QString& sentence)
    {
        {
            std::lock_guard<std::mutex> lock(queueMutex);
            if (sentence.startsWith(QLatin1String("VR1")) && connected)
                emit sigReceivedVersionString(sentence);
            receiveQueue.enqueue(sentence);
        }
        if (connected)
            emit sigReceivedSentence();
    }

    int receivedLeft()
    {
        std::lock_guard<std::mutex> lock(queueMutex);
        return receiveQueue.size();
    }

    // Back to a link that has seen nothing.
    void forget()
    {
        dropPendingSentences("the next input starts");
        {
            std::lock_guard<std::mutex> lock(queueMutex);
            receiveQueue.clear();
        }
        connected = false;
        configMode = false;
        inBootloader = false;
        unitRestarted = false;
        loginAwaited = false;
        passwordEntered = false;
        loggedIn = false;
        restoreRunning = false;
        passwordEntryOpen = false;
    }
};

namespace fuzzinput {

// The input's lines: split at CR or LF, empty ones dropped, each no longer than the
// transport's line buffer holds (the reader never hands on a longer one). Latin-1, as the
// reader reads the line.
inline QList<QString> sentences(const uint8_t* data, size_t size)
{
    QList<QString> lines;
    size_t start = 0;
    for (size_t i = 0; i <= size; ++i) {
        if (i < size && data[i] != '\r' && data[i] != '\n')
            continue;
        const size_t length = i - start;
        if (length > 0 && length <= size_t(Communicator::kLineBufferSize) - 3)
            lines << QString::fromLatin1(reinterpret_cast<const char*>(data + start), int(length));
        start = i + 1;
    }
    return lines;
}

} // namespace fuzzinput

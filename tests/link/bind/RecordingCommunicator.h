#pragma once

#include "link/Communicator.h"

#include <QElapsedTimer>
#include <QList>
#include <QStringList>

// A transport without a port: every framed sentence that reaches the write hook is kept
// with the time it arrived.
class RecordingCommunicator : public Communicator
{
public:
    RecordingCommunicator() { clock.start(); }
    qint64 write(const char* data, qint64 size) override
    {
        sentences << QString::fromLatin1(data, static_cast<int>(size));
        times << clock.elapsed();
        return size;
    }
    QStringList sentences;
    QList<qint64> times;
    QElapsedTimer clock;
};

#include "link/DummyCommunicator.h"

#include <QThread>

void DummyCommunicator::run()
{
    // A short sleep rather than a bare yield, so an idle transport does not keep a core busy.
    while (!stopRequested.load())
        QThread::msleep(2);
    emit done();
}

#include "link/DummyCommunicator.h"

#include <QThread>

void DummyCommunicator::run()
{
    while (!stopRequested.load())
        QThread::yieldCurrentThread();
    emit done();
}

#include "link/CommunicatorSelector.h"

#include "link/BluetoothCommunicator.h"

#include <QCoreApplication>
#include <QDebug>
#include <QMetaEnum>
#include <QThread>

CommunicatorSelector::CommunicatorSelector()
{
    factories[USB] = [] { return new Communicator; };
    factories[Bluetooth] = [] { return new BluetoothCommunicator; };
    factories[Dummy] = [] { return new DummyCommunicator; };
}

CommunicatorSelector::~CommunicatorSelector() = default;

CommunicatorSelector& CommunicatorSelector::instance()
{
    static CommunicatorSelector selector;
    return selector;
}

void CommunicatorSelector::setTransportFactory(Selection kind, TransportFactory factory)
{
    QMutexLocker lock(&mutex);
    if (kind >= USB && kind < NotSelected)
        factories[kind] = std::move(factory);
}

AbstractCommunicator* CommunicatorSelector::createTransport(Selection kind)
{
    if (kind < USB || kind >= NotSelected || !factories[kind])
        return nullptr;
    return factories[kind]();
}

void CommunicatorSelector::selectCommunicator(Selection kind)
{
    QMutexLocker lock(&mutex);
    if (kind == selection)
        return;
    AbstractCommunicator* created = createTransport(kind);
    if (!created) {
        if (kind == Bluetooth)
            qWarning() << "CommunicatorSelector: no Bluetooth transport available";
        return;
    }

    if (current) {
        AbstractCommunicator* old = current;
        old->resetConnection();
        old->requestStop();
        emit CommunicatorChanged(Dummy, &placeholder);
        if (thread && !thread->isRunning() && !thread->isFinished()) {
            // Its worker never started, so nothing will ever emit its done: retire it here.
            delete old;
            delete thread.data();
        } else {
            while (!selectionAllowed.load()) {
                QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
                QThread::msleep(1);
            }
        }
    }

    QThread* worker = new QThread;
    selection = kind;
    thread = worker;
    current = created;
    created->moveToThread(worker);

    connect(worker, &QThread::started, created, &Communicator::run, Qt::QueuedConnection);
    connect(created, &CommunicatorBase::done, worker, &QThread::quit, Qt::QueuedConnection);
    // Asked for directly in the worker: a queued request could still be waiting when the
    // thread's event loop quits, and the transport would never be deleted.
    connect(created, &CommunicatorBase::done, created, &QObject::deleteLater, Qt::DirectConnection);
    connect(worker, &QThread::finished, worker, &QObject::deleteLater, Qt::DirectConnection);
    connect(worker, &QThread::finished, this, &CommunicatorSelector::allowCommunicatorSelection, Qt::DirectConnection);

    qDebug().noquote().nospace() << "CommunicatorChanged signal " << QMetaEnum::fromType<Selection>().valueToKey(kind);
    emit CommunicatorChanged(kind, created);
}

void CommunicatorSelector::startWorker()
{
    QThread* worker = thread;
    if (worker && !worker->isRunning() && !worker->isFinished()) {
        selectionAllowed.store(false);
        worker->start(QThread::InheritPriority);
    }
}

void CommunicatorSelector::allowCommunicatorSelection()
{
    selectionAllowed.store(true);
}

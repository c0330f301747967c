#include "link/CommunicatorSelector.h"

#include "link/BluetoothCommunicator.h"
#include "link/GuiWait.h"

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

CommunicatorSelector::Hold::Hold()
{
    ++instance().holds;
}

CommunicatorSelector::Hold::~Hold()
{
    CommunicatorSelector& selector = instance();
    if (--selector.holds > 0)
        return;
    // Workers that ended during the hold may finish now, which deletes their transports.
    const QList<QPointer<QThread>> ended = std::move(selector.endedDuringHold);
    selector.endedDuringHold.clear();
    for (const QPointer<QThread>& worker : ended) {
        if (worker)
            worker->quit();
    }
    selector.scheduleQueuedSelection();
}

void CommunicatorSelector::selectCommunicator(Selection kind)
{
    if (QThread::currentThread() == QObject::thread() && isBusy()) {
        // Nested inside a selection or a wait on the transport: carrying it out now would
        // delete a transport someone below us on the stack still uses, or lock the mutex a
        // second time. It runs once they are done.
        queued = true;
        queuedKind = kind;
        qDebug().noquote().nospace() << "CommunicatorSelector: selection of "
                                     << QMetaEnum::fromType<Selection>().valueToKey(kind) << " queued";
        return;
    }
    {
        QMutexLocker lock(&mutex);
        selecting = true;
        switchTo(kind);
        selecting = false;
    }
    scheduleQueuedSelection();
}

void CommunicatorSelector::scheduleQueuedSelection()
{
    if (queued && !isBusy())
        QMetaObject::invokeMethod(this, &CommunicatorSelector::runQueuedSelection, Qt::QueuedConnection);
}

void CommunicatorSelector::runQueuedSelection()
{
    if (!queued || isBusy())
        return;
    queued = false;
    const Selection kind = queuedKind;
    selectCommunicator(kind);
    // Whoever asked has returned long ago; the worker is started here instead.
    if (kind != Dummy)
        startWorker();
}

void CommunicatorSelector::switchTo(Selection kind)
{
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
        }
    }
    // The previous worker (stopped above, or one that ended by itself) must have finished.
    // Queued signals of the old transport (its last status, its done) run meanwhile; user
    // input waits.
    if (!selectionAllowed.load())
        waitExcludingUserInput([this] { return selectionAllowed.load(); }, -1);

    QThread* worker = new QThread;
    selection = kind;
    thread = worker;
    current = created;
    created->moveToThread(worker);

    connect(worker, &QThread::started, created, &Communicator::run, Qt::QueuedConnection);
    // The end of the loop goes through the GUI thread first, so that a transport that ended
    // by itself is dropped by everyone before it is deleted. The transport is deleted when
    // its thread finishes (deferred deletions run as the thread ends).
    connect(
        created, &CommunicatorBase::done, this, [this, created, worker] { transportEnded(created, worker); },
        Qt::QueuedConnection);
    connect(worker, &QThread::finished, created, &QObject::deleteLater, Qt::DirectConnection);
    connect(worker, &QThread::finished, worker, &QObject::deleteLater, Qt::DirectConnection);
    // The next transport may come once this one is deleted, not merely once its thread
    // finished: the deletion runs after `finished`, and a transport's destructor still works
    // in that thread (the Bluetooth one closes the dongle and pauses for it).
    connect(created, &QObject::destroyed, this, &CommunicatorSelector::allowCommunicatorSelection,
            Qt::DirectConnection);

    qDebug().noquote().nospace() << "CommunicatorChanged signal " << QMetaEnum::fromType<Selection>().valueToKey(kind);
    emit CommunicatorChanged(kind, created);
}

void CommunicatorSelector::transportEnded(AbstractCommunicator* ended, QThread* worker)
{
    if (!selecting && current == ended) {
        current = nullptr;
        thread = nullptr;
        selection = NotSelected;
        emit CommunicatorChanged(Dummy, &placeholder);
    }
    if (holds > 0)
        endedDuringHold.append(worker); // someone still waits on it through a guard
    else
        worker->quit();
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

#pragma once

#include "link/DummyCommunicator.h"

#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QThread>
#include <atomic>
#include <functional>

using AbstractCommunicator = Communicator;

// Owns the choice of the one active transport and its worker thread.
class CommunicatorSelector : public QObject
{
    Q_OBJECT

public:
    enum Selection { USB = 0, Bluetooth = 1, Dummy = 2, NotSelected = 3 };
    Q_ENUM(Selection)

    static CommunicatorSelector& instance();

    // Switches to a transport of the kind. A selection asked for while another one is under
    // way (a receiver of CommunicatorChanged, or a slot run during the wait for the old
    // worker) or while a Hold is alive is not nested: it is queued and carried out from the
    // event loop once the current one has ended, and then starts its worker unless it is the
    // idle transport. Of several queued requests the last one wins.
    void selectCommunicator(Selection kind);

    // Keeps the current transport in place while it lives (GUI thread): code that waits on
    // the transport in a local event loop holds one, so no queued selection deletes the
    // transport under it.
    class Hold
    {
    public:
        Hold();
        ~Hold();
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;
    };
    // A selection is under way or held off.
    bool isBusy() const { return selecting || holds > 0; }
    bool hasQueuedSelection() const { return queued; }

    // Called by whoever starts the worker: clears selectionAllowed and starts the thread
    // when it exists and is not running yet.
    void startWorker();

    Selection getSelection() const { return selection; }
    AbstractCommunicator* getCommunicator() const { return current; }
    QThread* getThread() const { return thread; }

    // False from startWorker() until that worker's transport has been deleted.
    std::atomic<bool> selectionAllowed{true};

    // Creates the transport of one kind. USB and Dummy have built-in factories; the
    // Bluetooth transport registers its own. Tests may replace any of them. A kind
    // without a factory cannot be selected.
    using TransportFactory = std::function<AbstractCommunicator*()>;
    void setTransportFactory(Selection kind, TransportFactory factory);

signals:
    void CommunicatorChanged(CommunicatorSelector::Selection selection, AbstractCommunicator* new_communicator);

public slots:
    void allowCommunicatorSelection();

private:
    CommunicatorSelector();
    ~CommunicatorSelector() override;

    AbstractCommunicator* createTransport(Selection kind);
    void switchTo(Selection kind);
    void scheduleQueuedSelection();
    void runQueuedSelection();
    // The worker of a transport has ended: by a switch, or by itself (the user declined the
    // update of obsolete firmware). In the second case every holder is told to drop it
    // before its thread ends and the transport is deleted.
    void transportEnded(AbstractCommunicator* ended, QThread* worker);

    bool selecting = false;
    int holds = 0;
    bool queued = false;
    Selection queuedKind = NotSelected;
    QList<QPointer<QThread>> endedDuringHold;

    Selection selection = NotSelected;
    // Guarded pointers: a worker that ends by itself (the user declined an update of
    // obsolete firmware) deletes its transport and thread without asking the selector.
    QPointer<AbstractCommunicator> current;
    QMutex mutex;
    QPointer<QThread> thread;
    DummyCommunicator placeholder;
    TransportFactory factories[NotSelected];
};

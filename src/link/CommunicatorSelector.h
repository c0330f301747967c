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

    void selectCommunicator(Selection kind);

    // Called by whoever starts the worker: clears selectionAllowed and starts the thread
    // when it exists and is not running yet.
    void startWorker();

    Selection getSelection() const { return selection; }
    AbstractCommunicator* getCommunicator() const { return current; }
    QThread* getThread() const { return thread; }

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

    Selection selection = NotSelected;
    // Guarded pointers: a worker that ends by itself (the user declined an update of
    // obsolete firmware) deletes its transport and thread without asking the selector.
    QPointer<AbstractCommunicator> current;
    QMutex mutex;
    QPointer<QThread> thread;
    DummyCommunicator placeholder;
    TransportFactory factories[NotSelected];
};

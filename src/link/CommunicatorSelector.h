#pragma once

#include "link/DummyCommunicator.h"

#include <QMutex>
#include <QObject>
#include <atomic>

class QThread;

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

signals:
    void CommunicatorChanged(CommunicatorSelector::Selection selection, AbstractCommunicator* new_communicator);

public slots:
    void allowCommunicatorSelection();

private:
    CommunicatorSelector();
    ~CommunicatorSelector() override;

    Selection selection = NotSelected;
    AbstractCommunicator* current = nullptr;
    QMutex mutex;
    QThread* thread = nullptr;
    DummyCommunicator placeholder;
};

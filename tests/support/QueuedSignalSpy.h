#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QTest>
#include <QVariant>
#include <type_traits>

// Records a signal like QSignalSpy, but in the test thread whichever thread emits it.
// QSignalSpy appends in the emitting thread without a lock, so a test that reads it while a
// worker emits races with the worker; here an emission from another thread reaches the test
// thread as a queued call and is appended there (one from the test thread at once).
class QueuedSignalSpy : public QObject
{
public:
    template <typename Sender, typename Owner, typename... Args>
    QueuedSignalSpy(const Sender* sender, void (Owner::*signal)(Args...))
    {
        connect(
            sender, signal, this,
            [this](Args... args) { records.append(QList<QVariant>{QVariant::fromValue(std::decay_t<Args>(args))...}); },
            Qt::AutoConnection);
    }

    int count() const { return records.size(); }
    int size() const { return records.size(); }
    bool isEmpty() const { return records.isEmpty(); }
    const QList<QVariant>& first() const { return records.first(); }
    const QList<QVariant>& last() const { return records.last(); }
    const QList<QVariant>& at(int i) const { return records.at(i); }
    QList<QVariant> takeFirst() { return records.takeFirst(); }
    void clear() { records.clear(); }

    // True once a further emission has arrived, false after ms without one.
    bool wait(int ms)
    {
        const int before = records.size();
        QElapsedTimer clock;
        clock.start();
        while (records.size() == before && clock.elapsed() < ms)
            QTest::qWait(5);
        return records.size() > before;
    }

private:
    QList<QList<QVariant>> records;
};

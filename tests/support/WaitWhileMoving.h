#pragma once
// Waits for what comes late on a slow run but surely comes: the link up, a parameter read or
// a firmware transfer at its end. A fixed bound is what a loaded machine or a sanitizer build
// runs out of, so these waits go on for as long as the work moves and give up only when
// nothing moved for a long quiet time. The overall bound lies far beyond any slow run; only
// work that moves for good without ever getting there (a loop that keeps finding something
// new) reaches it.

#include "bms/BmsSimulator.h"

#include <QElapsedTimer>
#include <QHash>
#include <QtTest>

namespace testsupport {

// Nothing moved for this long: what the test waits for is not coming.
constexpr int kQuietLimitMs = 30000;
// The whole wait; well under the time CTest gives a test program (300 s).
constexpr int kMovingLimitMs = 150000;

// Waits until done() holds. progress() returns a value that changes while the awaited work
// moves on (compared with ==). False when done() still fails at the quiet limit or the
// overall limit; the warning says which one ended the wait.
template <typename Done, typename Progress>
bool waitWhileMoving(Done done, Progress progress, int quietMs = kQuietLimitMs, int limitMs = kMovingLimitMs)
{
    QElapsedTimer all;
    QElapsedTimer still;
    all.start();
    still.start();
    auto seen = progress();
    while (!QTest::qWaitFor(done, 50)) {
        auto now = progress();
        if (!(now == seen)) {
            seen = std::move(now);
            still.restart();
        } else if (still.hasExpired(quietMs)) {
            qWarning("waitWhileMoving: nothing moved for %d ms", quietMs);
            return done();
        }
        if (all.hasExpired(limitMs)) {
            qWarning("waitWhileMoving: still moving but not done after %d ms", limitMs);
            return done();
        }
    }
    return true;
}

// How many sentences a simulated unit has received that it had not received among the last
// kRecent before them, as progress for a wait on the panel's work with it. It grows while a
// handshake, a parameter read or a transfer goes on, also when a later connection asks the
// same again, and stands still while only the same few queries repeat: a steady poll, the
// keep-alive, a read that asks one parameter over and over, reconnects that never get
// further. When the test clears the records, those received after are taken from there on.
class UnitProgress
{
public:
    static constexpr int kRecent = 256;

    explicit UnitProgress(const BmsSimulator& unit) : m_unit(unit) {}

    qint64 operator()()
    {
        const QList<BmsSimulator::Record> records = m_unit.received();
        if (records.size() < m_next)
            m_next = 0;
        for (int i = m_next; i < records.size(); ++i, ++m_index) {
            const auto last = m_lastSeen.constFind(records.at(i).sentence);
            if (last == m_lastSeen.constEnd() || m_index - last.value() > kRecent)
                ++m_new;
            m_lastSeen.insert(records.at(i).sentence, m_index);
        }
        m_next = records.size();
        return m_new;
    }

private:
    const BmsSimulator& m_unit;
    QHash<QString, qint64> m_lastSeen; // sentence -> the count of records taken when it came
    qint64 m_index = 0;
    qint64 m_new = 0;
    int m_next = 0;
};

// Waits until done() holds for as long as the unit keeps getting sentences it had not got
// lately (see UnitProgress).
template <typename Done>
bool waitWhileUnitMoves(const BmsSimulator& unit, Done done)
{
    return waitWhileMoving(done, UnitProgress(unit));
}

} // namespace testsupport

/*
 * Records each query sent and pairs incoming sentences with them by name, so that callers can ask
 * how fresh the answers are, how long they took and how many are outstanding. A caller takes
 * mark() and later passes it back to limit a question to queries sent up to then. Entries stay in
 * sending order, which the early loop exits rely on, and one mutex guards them.
 */
#include "link/QueryLedger.h"

#include <QElapsedTimer>

#include <algorithm>

namespace {

qint64 steadyMs()
{
    static const QElapsedTimer clock = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return clock.elapsed();
}

} // namespace

QueryLedger::QueryLedger() : clock(steadyMs) {}

void QueryLedger::setClock(Clock c)
{
    std::lock_guard<std::mutex> lock(mutex);
    clock = c ? std::move(c) : Clock(steadyMs);
}

qint64 QueryLedger::now() const
{
    return clock();
}

// Called with the mutex held. Age counts from sending, so an answered entry is dropped as well.
void QueryLedger::expire(qint64 t)
{
    while (!entries.empty() && (int(entries.size()) > kCapacity || t - entries.front().sentMs > kKeepMs))
        entries.pop_front();
}

void QueryLedger::noteQuery(const QString& name)
{
    std::lock_guard<std::mutex> lock(mutex);
    const qint64 t = now();
    entries.push_back(Entry{++lastSeq, name, t, -1, -1, false, false});
    expire(t);
}

// Say A is sent at 0 and B at 10, and sentences arrive as B at 30, A at 50, B at 60. B is
// tentative at 30 because A is open; the second B moves its answeredMs to 60 while firstAnsweredMs
// stays 30. A counts as in order.
void QueryLedger::noteSentence(const QString& name)
{
    std::lock_guard<std::mutex> lock(mutex);
    const qint64 t = now();
    expire(t);
    const auto open = std::find_if(entries.begin(), entries.end(),
                                   [&name](const Entry& e) { return e.answeredMs < 0 && e.name == name; });
    if (open != entries.end()) {
        // Out of order: an earlier query is still open, so this may be a broadcast of the
        // name, and the unit's answer still to come. Only the latest such query of a name
        // waits for it.
        open->tentative = std::any_of(entries.begin(), open, [](const Entry& e) { return e.answeredMs < 0; });
        if (open->tentative) {
            for (auto e = entries.begin(); e != open; ++e)
                e->tentative = e->tentative && e->name != name;
        }
        open->inOrder = !open->tentative;
        open->answeredMs = t;
        open->firstAnsweredMs = t;
        return;
    }
    const auto early =
        std::find_if(entries.begin(), entries.end(), [&name](const Entry& e) { return e.tentative && e.name == name; });
    if (early != entries.end()) {
        early->tentative = false;
        early->answeredMs = t;
    }
}

// lastSeq is kept, so a mark taken earlier never covers queries noted afterwards.
void QueryLedger::clear()
{
    std::lock_guard<std::mutex> lock(mutex);
    entries.clear();
}

quint64 QueryLedger::mark() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return lastSeq;
}

// Gives -1 when none of those queries has an answer.
qint64 QueryLedger::sinceAnswerUpTo(quint64 mark, Takes takes) const
{
    std::lock_guard<std::mutex> lock(mutex);
    qint64 latest = -1;
    for (const Entry& e : entries) {
        if (e.seq > mark)
            break;
        latest = std::max(latest, takes == Takes::First ? e.firstAnsweredMs : e.answeredMs);
    }
    return latest < 0 ? -1 : now() - latest;
}

// Out-of-order answers are left out, since a broadcast would not measure the unit's delay; 0 means
// nothing qualified.
qint64 QueryLedger::longestWaitUpTo(quint64 mark, qint64 withinMs) const
{
    std::lock_guard<std::mutex> lock(mutex);
    const qint64 from = now() - withinMs;
    qint64 longest = 0;
    for (const Entry& e : entries) {
        if (e.seq > mark)
            break;
        if (e.inOrder && e.firstAnsweredMs >= from)
            longest = std::max(longest, e.firstAnsweredMs - e.sentMs);
    }
    return longest;
}

int QueryLedger::openUpTo(quint64 mark) const
{
    std::lock_guard<std::mutex> lock(mutex);
    const qint64 t = now();
    int count = 0;
    for (const Entry& e : entries) {
        if (e.seq > mark)
            break;
        // The age is tested here because a const method does not expire old entries.
        count += e.answeredMs < 0 && t - e.sentMs <= kKeepMs;
    }
    return count;
}

#pragma once

#include <QString>

#include <deque>
#include <functional>
#include <mutex>

// The queries the link has sent to the control unit and the sentences that answered them,
// kept so a wait can tell whether the unit is still working through what it was asked
// before: a unit answers in order, so a reply queues behind the answers to every query that
// went out ahead of it, and on a slow unit (400 ms per answer) those can take seconds.
//
// A query is open until a sentence of its name comes; the earliest open query of the name
// takes it. A sentence cannot be told from a broadcast of the name: one that takes a query
// while an earlier query is still open (out of order) may be a broadcast, so the next
// sentence of the name that finds no open query takes the latest such query of the name once
// more. A lost answer leaves its query open until a later answer of the name takes it. So
// the ledger errs towards seeing progress, never towards seeing none, and what it sees
// wrongly is bounded: a query is taken at most twice. Nothing grows with the length of the
// link: the ledger keeps the last kCapacity queries, none older than kKeepMs.
//
// Thread-safe: the link's worker notes queries and sentences, the pages read it.
class QueryLedger
{
public:
    using Clock = std::function<qint64()>; // milliseconds, steady

    static constexpr int kCapacity = 512;
    static constexpr qint64 kKeepMs = 30000;

    QueryLedger();
    void setClock(Clock clock);

    // A query of this name is on its way to the unit, after every query noted before it.
    void noteQuery(const QString& name);
    // The unit sent a sentence of this name.
    void noteSentence(const QString& name);
    // A new unit: nothing asked of it yet.
    void clear();

    // The place of the latest query noted so far: a wait that takes it just before its own
    // query goes out asks about the queries ahead of that one.
    quint64 mark() const;
    // How long ago a sentence last took one of the queries at or before `mark` (Takes::First:
    // a query's first take only, so the second take of a broadcast does not count); -1 when
    // none has been taken. A wait counts only what came after its own query.
    enum class Takes { Any, First };
    qint64 sinceAnswerUpTo(quint64 mark, Takes takes = Takes::Any) const;
    // The longest a query at or before `mark` waited for a sentence of its name that took it
    // in order (no query before it open then), among those taken in the last withinMs; 0 when
    // none: how far behind the unit is with what it was asked.
    qint64 longestWaitUpTo(quint64 mark, qint64 withinMs) const;
    // The queries at or before `mark` that are still open.
    int openUpTo(quint64 mark) const;

private:
    struct Entry
    {
        quint64 seq;
        QString name;
        qint64 sentMs;
        qint64 answeredMs;      // the latest take; -1 while open
        qint64 firstAnsweredMs; // the first take
        bool tentative;         // taken out of order: may be taken once more
        bool inOrder;           // its first take came with no query before it open
    };

    void expire(qint64 now);
    qint64 now() const;

    mutable std::mutex mutex;
    Clock clock;
    std::deque<Entry> entries;
    quint64 lastSeq = 0;
};

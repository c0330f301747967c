#include "link/bind/RoundPacer.h"

#include "link/QueryLedger.h"
#include "link/SentenceCodec.h"

#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <limits>

namespace {

PacingTiming& activeTiming()
{
    static PacingTiming timing;
    return timing;
}

// Every pacer alive, for the marks of outstanding rounds. All of them live in the GUI thread.
QList<RoundPacer*>& pacers()
{
    static QList<RoundPacer*> list;
    return list;
}

// Orders the rounds of all pacers by when they went out.
quint64 nextRoundOrder()
{
    static quint64 counter = 0;
    return ++counter;
}

qint64 steadyMs()
{
    static QElapsedTimer clock;
    if (!clock.isValid())
        clock.start();
    return clock.elapsed();
}

} // namespace

const PacingTiming& PacingTiming::current()
{
    return activeTiming();
}

void PacingTiming::overrideForTests(const PacingTiming& timing)
{
    activeTiming() = timing;
}

void PacingTiming::restoreDefaults()
{
    activeTiming() = PacingTiming();
}

RoundPacer::RoundPacer(Answer answer, QObject* parent) : QObject(parent), answer(answer), clock(steadyMs)
{
    timer = new QTimer(this);
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, this, &RoundPacer::checkTime);
    pacers().append(this);
}

RoundPacer::~RoundPacer()
{
    pacers().removeAll(this);
}

void RoundPacer::setClock(Clock c)
{
    clock = c ? std::move(c) : Clock(steadyMs);
}

qint64 RoundPacer::now() const
{
    return clock();
}

QString RoundPacer::closingName() const
{
    return outstanding && !queries.isEmpty() ? queries.constLast().name : QString();
}

bool RoundPacer::tick()
{
    if (outstanding || held) {
        owed = true;
        return false;
    }
    return true;
}

void RoundPacer::roundStarted(const QStringList& names, std::shared_ptr<QueryLedger> linkQueries)
{
    const qint64 t = now();
    ledger = std::move(linkQueries);
    aheadMark = ledger ? ledger->mark() : 0;
    outstanding = true;
    owed = false;
    ++serial;
    order = nextRoundOrder();
    queries.clear();
    queries.reserve(names.size());
    for (const QString& name : names)
        queries.append({name, State::Pending, 0});
    startMs = t;
    lastQueryMs = t;
    lastAnswerMs = t;
    lastStreamMs = -1;
    previousLagMs = lagMs;
    lagMs = 0;
    anyAnswer = false;
    if (queries.isEmpty())
        complete(Completion::Answer);
    else
        armTimer(t);
}

void RoundPacer::querySent(const QString& name)
{
    if (!outstanding)
        return;
    const auto it = std::find_if(queries.begin(), queries.end(),
                                 [&name](const Query& q) { return q.state == State::Pending && q.name == name; });
    if (it == queries.end())
        return;
    const qint64 t = now();
    it->state = State::Open;
    it->sentMs = t;
    lastQueryMs = t;
    armTimer(t);
}

void RoundPacer::sentenceReceived(const QString& sentence)
{
    if (!outstanding)
        return;
    const qint64 t = now();
    const QString name = SentenceCodec::nameOf(sentence);
    const PacingTiming& timing = PacingTiming::current();
    // The unit still answers what the link asked before the round: the round waits on.
    if (ledger) {
        // First takes only: a second is a late answer of a name whose broadcast took the query,
        // which this round has no need to wait for, or another broadcast of it.
        const qint64 age = ledger->sinceAnswerUpTo(aheadMark, QueryLedger::Takes::First);
        if (age >= 0 && t - age > lastAnswerMs) {
            lastAnswerMs = t - age;
            // As late as the unit answered those, it is behind with this round too.
            lagMs = std::max(lagMs, ledger->longestWaitUpTo(aheadMark, t - startMs));
            armTimer(t);
        }
    }
    // The earliest open query of the name: a name asked twice in a round is answered twice.
    int index = -1;
    bool inOrder = true; // every query before it has had its answer
    for (int i = 0; i < queries.size(); ++i) {
        if (queries.at(i).state != State::Open)
            continue;
        if (queries.at(i).name == name) {
            index = i;
            break;
        }
        inOrder = false;
    }
    if (index >= 0) {
        Query& query = queries[index];
        query.state = State::Answered;
        lastAnswerMs = t;
        // Taken early: a query before it is still open (in the link's first round, also one
        // the link sent before the round). That may be a broadcast of the name rather than
        // its answer: an answer of another page (the version the update page asked for at
        // link-up), or one of a slow unit that has not come to it yet.
        query.early = !inOrder || (firstOfLink && ledger && ledger->openUpTo(aheadMark) > 0);
        if (!query.early) {
            anyAnswer = true;
            lagMs = std::max(lagMs, t - query.sentMs);
        }
        if (answer == Answer::Stream)
            lastStreamMs = t;
        answeredAhead();
        if (answer == Answer::LastAnswer && index == queries.size() - 1) {
            complete(Completion::Answer);
            return;
        }
    } else if (answer == Answer::LastAnswer && !(firstOfLink && ledger && ledger->openUpTo(aheadMark) > 0) &&
               (index = lateAnswer(name)) >= 0) {
        // The answer of a query taken early, now in order: the unit is still answering the
        // round, however many of its names its broadcasts took before.
        Query& query = queries[index];
        query.early = false;
        lastAnswerMs = t;
        anyAnswer = true;
        lagMs = std::max(lagMs, t - query.sentMs);
        answeredAhead();
    } else if (answer == Answer::Stream && lastStreamMs >= 0 && t - lastStreamMs < timing.streamQuietMs &&
               t - startMs < timing.streamLimitMs &&
               std::any_of(queries.cbegin(), queries.cend(),
                           [&name](const Query& q) { return q.state == State::Answered && q.name == name; })) {
        // The next sentence of an answer still streaming in.
        lastStreamMs = t;
        lastAnswerMs = t;
        answeredAhead();
    } else {
        return; // a name not asked, or sent once more: nothing this round waits for
    }
    armTimer(t);
}

// The earliest query of the name taken early whose answer would now come in order (no query
// before it is still open); -1 when none.
int RoundPacer::lateAnswer(const QString& name) const
{
    for (int i = 0; i < queries.size(); ++i) {
        const Query& q = queries.at(i);
        if (q.state == State::Open)
            return -1;
        if (q.state == State::Answered && q.early && q.name == name)
            return i;
    }
    return -1;
}

// The unit answers in order: while it answers this round, the rounds of other pacers that
// went out after it are still to be answered, so they wait as this one does.
void RoundPacer::answeredAhead()
{
    const QList<RoundPacer*> all = pacers();
    for (RoundPacer* pacer : all) {
        if (pacer == this || !pacer->outstanding || pacer->order < order)
            continue;
        const qint64 t = pacer->now();
        pacer->lastAnswerMs = std::max(pacer->lastAnswerMs, t);
        pacer->armTimer(t);
    }
}

void RoundPacer::setHeld(bool on)
{
    held = on;
    if (!held && owed && !outstanding) {
        owed = false;
        emit roundDue();
    }
}

void RoundPacer::reset()
{
    timer->stop();
    outstanding = false;
    owed = false;
    queries.clear();
    lagMs = 0;
    previousLagMs = 0;
    firstOfLink = true;
    anyAnswer = false;
}

void RoundPacer::checkTime()
{
    if (!outstanding)
        return;
    const qint64 t = now();
    const PacingTiming& timing = PacingTiming::current();
    if (streamComplete() && t - lastStreamMs >= timing.streamQuietMs)
        complete(Completion::Quiet);
    else if (t >= silenceDeadline())
        complete(answer == Answer::Stream && t - startMs >= timing.streamLimitMs ? Completion::Limit
                                                                                 : Completion::Silence);
    else
        armTimer(t);
}

void RoundPacer::complete(Completion how)
{
    timer->stop();
    outstanding = false;
    firstOfLink = false;
    emit roundCompleted(how);
    if (owed && !held) {
        owed = false;
        emit roundDue();
    }
}

// Every query of a Stream round has gone out and had sentences.
bool RoundPacer::streamComplete() const
{
    return answer == Answer::Stream && lastStreamMs >= 0 &&
           std::all_of(queries.cbegin(), queries.cend(), [](const Query& q) { return q.state == State::Answered; });
}

qint64 RoundPacer::silenceDeadline() const
{
    const PacingTiming& timing = PacingTiming::current();
    const qint64 lag = std::clamp<qint64>(std::max(lagMs, previousLagMs), 0, timing.answerLagLimitMs);
    const qint64 silence =
        firstOfLink && !anyAnswer ? std::max(timing.silenceMs, timing.firstAnswerMs) : timing.silenceMs;
    return std::max(lastQueryMs, lastAnswerMs) + std::max<qint64>(silence, lag + timing.silenceMs / 2);
}

// The earliest moment a time rule completes the outstanding round.
qint64 RoundPacer::nextDeadline() const
{
    qint64 next = silenceDeadline();
    if (streamComplete())
        next = std::min(next, lastStreamMs + PacingTiming::current().streamQuietMs);
    return next;
}

// A timer that fires before the deadline only makes checkTime arm it again, so it is left
// running when it would: a flood of sentences does not restart it for each one.
void RoundPacer::armTimer(qint64 t)
{
    if (!outstanding)
        return;
    const int wait = int(std::clamp<qint64>(nextDeadline() - t, 1, std::numeric_limits<int>::max()));
    if (!timer->isActive() || timer->remainingTime() > wait)
        timer->start(wait);
}

RoundPacer::Mark RoundPacer::outstandingRounds()
{
    Mark mark;
    for (RoundPacer* pacer : qAsConst(pacers())) {
        if (pacer->outstanding)
            mark.append({QPointer<RoundPacer>(pacer), pacer->serial});
    }
    return mark;
}

bool RoundPacer::hasSettled(const Mark& mark)
{
    for (const auto& entry : mark) {
        const RoundPacer* pacer = entry.first.data();
        if (pacer && pacer->outstanding && pacer->serial == entry.second)
            return false;
    }
    return true;
}

#include "link/bind/RoundPacer.h"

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

qint64 steadyMs()
{
    static QElapsedTimer clock;
    if (!clock.isValid())
        clock.start();
    return clock.elapsed();
}

QString sentenceName(const QString& sentence)
{
    const int comma = sentence.indexOf(QLatin1Char(','));
    return comma < 0 ? sentence : sentence.left(comma);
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
    outstanding = false;
    releaseRoundsBehind();
}

void RoundPacer::setClock(Clock c)
{
    clock = c ? std::move(c) : Clock(steadyMs);
}

void RoundPacer::setFinalQuery(const QString& name)
{
    finalQuery = name;
}

qint64 RoundPacer::now() const
{
    return clock();
}

QString RoundPacer::closingName() const
{
    if (finalAnswered)
        return finalQuery;
    return unasked.contains(learnedClosing) ? QString() : learnedClosing;
}

bool RoundPacer::tick()
{
    if (outstanding || held) {
        owed = true;
        return false;
    }
    return true;
}

void RoundPacer::roundStarted(const QStringList& roundNames)
{
    const qint64 t = now();
    ahead.clear();
    for (const auto& entry : outstandingRounds()) {
        if (entry.first != this)
            ahead.append(entry);
    }
    aheadSettledMs = ahead.isEmpty() ? t : -1;
    roundFirstQuery = querySerial + 1;
    outstanding = true;
    owed = false;
    ++serial;
    names = roundNames;
    sent.clear();
    streamed.clear();
    answered.clear();
    startMs = t;
    lastQueryMs = t;
    armTimer(t);
}

void RoundPacer::querySent(const QString& name)
{
    if (!outstanding)
        return;
    const qint64 t = now();
    sent.insert(name);
    if (answer == Answer::LastAnswer) {
        unansweredQueries[name].append(++querySerial);
        queriedSinceSentence.insert(name);
    }
    lastQueryMs = t;
    armTimer(t);
}

void RoundPacer::sentenceReceived(const QString& sentence)
{
    const qint64 t = now();
    lastSentenceMs = t;
    const QString name = sentenceName(sentence);
    if (answer == Answer::Stream) {
        // Only a sentence whose query has gone out answers it.
        if (outstanding && sent.contains(name)) {
            streamed.insert(name);
            lastStreamMs = t;
        }
    } else if (names.contains(name)) {
        const auto last = answeredAt.constFind(name);
        const bool recent = last != answeredAt.constEnd() && t - last.value() < PacingTiming::current().streamQuietMs;
        QList<quint64>& queries = unansweredQueries[name];
        const bool queriedSince = queriedSinceSentence.remove(name);
        if (recent && name == previousName && !queriedSince) {
            answeredAt.insert(name, t); // the rest of an answer of several sentences
        } else if (!queries.isEmpty()) {
            // The first sentence of an answer, to the oldest query of the name not answered yet:
            // the unit answers in order, so behind a round that ran to its limit the answers of
            // that round come first (for a name the unit also broadcasts, perhaps the broadcast;
            // an extra one gives it away).
            const quint64 query = queries.takeFirst();
            lastAnswerMs = t;
            answered.insert(name);
            answeredAt.insert(name, t);
            if (outstanding && name == finalQuery)
                finalAnswered = true;
            if (outstanding && name == closingName()) {
                if (query >= roundFirstQuery) {
                    previousName = name;
                    forgetQueriesBefore(query);
                    complete(Completion::Answer);
                    return;
                }
                lateClosingAnswer = true; // an earlier round's, late
            }
        } else if (recent) {
            answeredAt.insert(name, t); // the rest of an answer, with another sentence between
        } else {
            unasked.insert(name); // sent with no query out for it
        }
    }
    previousName = name;
    if (outstanding)
        armTimer(t);
}

// The closing query still awaited is the latest; every other query before it has been
// answered, the last of them silenceMs ago, so the unit, which answers in order, will not
// answer it any more.
bool RoundPacer::closingAnswerLost() const
{
    const QList<quint64> closing = unansweredQueries.value(closingName());
    if (closing.isEmpty() || now() - lastAnswerMs < PacingTiming::current().silenceMs)
        return false;
    for (auto it = unansweredQueries.cbegin(); it != unansweredQueries.cend(); ++it) {
        if (it.key() != closingName() && !it.value().isEmpty() && it.value().first() < closing.last())
            return false;
    }
    return true;
}

// The unit has answered a query sent after these: their answers were lost.
void RoundPacer::forgetQueriesBefore(quint64 query)
{
    for (auto it = unansweredQueries.begin(); it != unansweredQueries.end(); ++it) {
        QList<quint64>& queries = it.value();
        while (!queries.isEmpty() && queries.first() < query)
            queries.removeFirst();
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
    const bool wasOutstanding = outstanding;
    outstanding = false;
    ahead.clear();
    owed = false;
    finalAnswered = false;
    learnedClosing.clear();
    unasked.clear();
    names.clear();
    sent.clear();
    streamed.clear();
    answered.clear();
    answeredAt.clear();
    unansweredQueries.clear();
    queriedSinceSentence.clear();
    lateClosingAnswer = false;
    previousName.clear();
    if (wasOutstanding)
        releaseRoundsBehind();
}

void RoundPacer::checkTime()
{
    if (!outstanding)
        return;
    const qint64 t = now();
    const PacingTiming& timing = PacingTiming::current();
    if (streamAnswered() && t - lastStreamMs >= timing.streamQuietMs)
        complete(Completion::Quiet);
    else if (t - silentFrom() >= timing.silenceMs)
        complete(Completion::Silence);
    else if (t - limitFrom() >= timing.roundLimitMs)
        complete(Completion::Limit);
    else
        armTimer(t);
}

void RoundPacer::complete(Completion how)
{
    timer->stop();
    outstanding = false;
    if (answer == Answer::LastAnswer) {
        // A unit gone quiet has nothing more to answer. One that answered an earlier round's
        // closing query within this round, and every query this round sent before its own
        // closing one a while ago, but not that one within the limit, lost an answer: the one
        // it gave was this round's. Either way no answer is still to come.
        if (how == Completion::Silence || (how == Completion::Limit && lateClosingAnswer && closingAnswerLost()))
            unansweredQueries.clear();
        lateClosingAnswer = false;
        learnedClosing.clear();
        for (auto it = names.crbegin(); it != names.crend() && learnedClosing.isEmpty(); ++it) {
            if (answered.contains(*it) && !unasked.contains(*it))
                learnedClosing = *it;
        }
    }
    releaseRoundsBehind();
    emit roundCompleted(how);
    if (owed && !held) {
        owed = false;
        emit roundDue();
    }
}

// Every name of a Stream round has had sentences.
bool RoundPacer::streamAnswered() const
{
    return answer == Answer::Stream && !names.isEmpty() &&
           std::all_of(names.cbegin(), names.cend(), [this](const QString& n) { return streamed.contains(n); });
}

void RoundPacer::releaseRoundsBehind()
{
    const QList<RoundPacer*> all = pacers();
    for (RoundPacer* pacer : all) {
        if (pacer == this || !pacer->outstanding || pacer->aheadSettledMs >= 0 || !hasSettled(pacer->ahead))
            continue;
        const qint64 t = pacer->now();
        pacer->aheadSettledMs = t;
        pacer->armTimer(t);
    }
}

// The limit counts from when the rounds ahead were answered (no later than aheadLimitMs after
// the round went out), and a streamed answer still arriving is still being answered: then
// from its last sentence.
qint64 RoundPacer::limitFrom() const
{
    const qint64 aheadCap = startMs + PacingTiming::current().aheadLimitMs;
    qint64 from = aheadSettledMs >= 0 ? std::min(aheadSettledMs, aheadCap) : aheadCap;
    from = std::max(from, startMs);
    if (answer == Answer::Stream && !streamed.isEmpty())
        from = std::max(from, lastStreamMs);
    return from;
}

// Since when the unit counts as silent: its last sentence or the round's last query.
qint64 RoundPacer::silentFrom() const
{
    return std::max(lastSentenceMs, lastQueryMs);
}

// The earliest moment a time rule completes the outstanding round.
qint64 RoundPacer::nextDeadline() const
{
    const PacingTiming& timing = PacingTiming::current();
    qint64 next = std::min(limitFrom() + timing.roundLimitMs, silentFrom() + timing.silenceMs);
    if (streamAnswered())
        next = std::min(next, lastStreamMs + timing.streamQuietMs);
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

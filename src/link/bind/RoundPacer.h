#pragma once

#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>
#include <memory>

class QueryLedger;

class QTimer;

// Time values of the pacing of the pages' periodic queries. Production runs the defaults;
// tests shorten them with overrideForTests() and put them back with restoreDefaults().
struct PacingTiming
{
    // A round whose answers have stopped coming is over this long after the later of its last
    // query and the unit's last answer to one of its open queries. A unit that needs 400 ms
    // per answer still answers well within it; a unit that has given all the answers it will
    // give is asked again soon after. Broadcasts of names already answered do not count.
    int silenceMs = 700;
    // A unit that answered a query in order this late (in this round or the one before) is
    // that far behind with the rest of the round: the silence above lasts at least that long
    // plus half of it, counting lags up to this bound.
    int answerLagLimitMs = 5000;
    // The link's first round, until its first answer comes, waits this long after its last
    // query instead: nothing is known of the unit yet, and at link-up a slow one is still
    // answering what the other pages asked first (its version, the login state, the first
    // parameter), which are no answers to this round's queries. A unit that needs 400 ms per
    // answer and has a few of those ahead starts answering the round well within it.
    int firstAnswerMs = 2000;
    // A streamed answer (the statistics records, the event log) is complete once its
    // sentences have stopped coming for this long. Measured with bench/query-pacing (gaps)
    // against the simulated unit with its broadcast and "Active Polling" on the same line:
    // the sentences of one event log came at most 115 ms apart at the panel's reader at
    // 57600 baud and 163 ms at 3000 bytes/s, and the GUI thread, which sees them, stalled
    // for up to 219 ms on a loaded machine.
    int streamQuietMs = 500;
    // A stream keeps its round open for at most this long after the round went out: a log of
    // thousands of entries on a slow line takes well under it, a name that the unit sends
    // without end more often than streamQuietMs does not hold the page's queries for good.
    int streamLimitMs = 120000;

    static const PacingTiming& current();
    static void overrideForTests(const PacingTiming& timing);
    static void restoreDefaults();
};

// One page's periodic queries, paced by the unit's answers. A round goes out on the page's
// timer tick unless the page's previous round is still being answered; then it is owed and
// goes out (roundDue) as soon as that round is over. So a unit slower than the timer never
// piles up queries, and one that keeps up is asked as often as the timer says.
//
// All the rule assumes of the unit: it answers a query with sentences of the queried name,
// in the order the queries came. It may leave names unanswered, lose answers, and send any
// name unasked at any time.
//
// A query is open from when it goes out until a sentence of its name arrives; that sentence
// is its answer (or a broadcast of the name, which cannot be told from it). A query taken
// while one before it was still open (early) may have been taken by a broadcast: in a poll
// round, the next sentence of its name that comes once nothing before it is open counts as
// its answer too, once. So a slow unit whose broadcasts took many of the round's names ahead
// of their answers is still seen working through the round. A round is over
// - LastAnswer rounds (a poll of many names): when its last query is answered; the unit
//   answers in order, so every query before it that is still open was skipped;
// - Stream rounds (queries answered by a run of sentences of the queried names): when every
//   query is answered and the sentences of the queried names have stopped for streamQuietMs;
// - either kind: when no answer to an open query (nor a sentence of a stream still running)
//   has come for silenceMs since the later of the last such answer and the round's last
//   query (later still for a unit that lags; see answerLagLimitMs). Answers to the open
//   round of another pacer that went out earlier count too, as do answers to any query the
//   link sent before the round (its ledger): the unit answers them first.
// Nothing of the rule outlives a round but the round's own queries, so a lost answer costs
// one slower round, never the pacing of the rounds after it.
//
// While held, ticks only owe their round; it goes out when the hold ends. Time comes from
// an injected clock (steady milliseconds by default) and is looked at by checkTime(), which
// the pacer's own timer calls at the next deadline; tests set a clock and call it themselves.
class RoundPacer : public QObject
{
    Q_OBJECT

public:
    enum class Answer { LastAnswer, Stream };
    // What completed a round: its last answer, the quiet after its streamed answer, the
    // silence after its last answer, a stream that ran past streamLimitMs.
    enum class Completion { Answer, Quiet, Silence, Limit };
    using Clock = std::function<qint64()>;

    explicit RoundPacer(Answer answer, QObject* parent = nullptr);
    ~RoundPacer() override;

    void setClock(Clock clock);

    // The page's timer tick: true when a round may go out now. Otherwise the round is owed.
    bool tick();
    // The page sends a round of these queries (in the order they go out). With the link's
    // ledger of queries, the round also waits while the unit answers what it was asked before
    // the round (at link-up: the handshake's version queries, the login state, the first
    // parameter), and its first answer counts as in order only once those are answered.
    void roundStarted(const QStringList& names, std::shared_ptr<QueryLedger> ledger = nullptr);
    // One query of the round has gone out on the wire.
    void querySent(const QString& name);
    // Every sentence the unit sends.
    void sentenceReceived(const QString& sentence);
    void setHeld(bool held);
    // The link came or went: nothing outstanding, nothing owed.
    void reset();
    // Re-evaluates the time rules.
    void checkTime();

    bool isOutstanding() const { return outstanding; }
    bool isOwed() const { return owed; }
    bool isHeld() const { return held; }
    // The name whose answer closes the outstanding round (its last query); empty when none.
    QString closingName() const;

    // The rounds of every pacer that are outstanding now; settled once each has completed.
    // A reply to a query sent now queues behind their answers.
    using Mark = QList<QPair<QPointer<RoundPacer>, quint64>>;
    static Mark outstandingRounds();
    static bool hasSettled(const Mark& mark);

signals:
    void roundCompleted(RoundPacer::Completion how);
    // A round owed by a tick may go out now.
    void roundDue();

private:
    enum class State { Pending, Open, Answered };
    struct Query
    {
        QString name;
        State state = State::Pending;
        qint64 sentMs = 0;
        bool early = false; // answered while a query before it was open (see sentenceReceived)
    };

    void complete(Completion how);
    // The unit is still answering rounds that went out before this pacer's round.
    void answeredAhead();
    int lateAnswer(const QString& name) const;
    bool streamComplete() const;
    qint64 silenceDeadline() const;
    qint64 nextDeadline() const;
    void armTimer(qint64 now);
    qint64 now() const;

    const Answer answer;
    Clock clock;
    QTimer* timer = nullptr;

    bool outstanding = false;
    bool owed = false;
    bool held = false;
    quint64 serial = 0; // counts this pacer's rounds
    quint64 order = 0;  // the round's place among the rounds of every pacer
    QVector<Query> queries;
    qint64 startMs = 0;
    qint64 lastQueryMs = 0;
    qint64 lastAnswerMs = 0; // the last answer to an open query, or a sentence of a running stream
    qint64 lastStreamMs = -1;
    // The longest a query waited for its answer, among the answers that came in order, in
    // this round and in the one before: a slow unit that also broadcasts the names it is asked
    // leaves some of its late answers looking like broadcasts, so the gaps between the ones
    // that count can be longer than its time per answer.
    qint64 lagMs = 0;
    qint64 previousLagMs = 0;
    std::shared_ptr<QueryLedger> ledger; // the link's queries, when the page gave them
    quint64 aheadMark = 0;               // the link's last query before the round
    bool firstOfLink = true;             // the round out now is the link's first
    bool anyAnswer = false;              // the round out now has had an answer to its first open query
};

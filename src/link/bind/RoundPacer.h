#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <functional>

class QTimer;

// Time values of the pacing of the pages' periodic queries. Production runs the defaults;
// tests shorten them with overrideForTests() and put them back with restoreDefaults().
struct PacingTiming
{
    // The unit sent no sentence at all for this long: the answer was lost on the line.
    int silenceMs = 1000;
    // A round counts as complete this long after it went out at the latest, so a page's
    // queries never stop for an answer that will not come. For a streamed answer it counts
    // from its last sentence: an answer still arriving is still being answered.
    int roundLimitMs = 10000;
    // A streamed answer (the statistics records, the event log) is complete once its
    // sentences have stopped coming for this long. Measured with bench/query-pacing (gaps)
    // against the simulated unit with its broadcast and "Active Polling" on the same line:
    // the sentences of one event log came at most 115 ms apart at the panel's reader at
    // 57600 baud and 163 ms at 3000 bytes/s, and the GUI thread, which sees them, stalled
    // for up to 219 ms on a loaded machine.
    int streamQuietMs = 500;
    // The unit answers in order: a round that went out while other pages' rounds were still
    // being answered (an event log, seconds long on a slow line) is answered after them, so
    // its roundLimitMs counts from when they completed, but from no later than this long
    // after the round went out.
    int aheadLimitMs = 20000;

    static const PacingTiming& current();
    static void overrideForTests(const PacingTiming& timing);
    static void restoreDefaults();
};

// One page's periodic queries, paced by the unit's answers. A round goes out on the page's
// timer tick unless the page's previous round is still being answered; then it is owed and
// goes out (roundDue) as soon as that round is complete. So a unit slower than the timer
// never piles up queries, and one that keeps up is asked as often as the timer says.
//
// A round is complete when
// - LastAnswer rounds (a poll of many names): the answer to its last query arrives: the
//   final name (setFinalQuery) once the unit has answered it on this link, otherwise the
//   last name of the round that the unit answered in its previous round (learned anew on
//   each link). The first sentence of a name after its query counts as its answer, the
//   ones right after it (streamQuietMs apart) as the rest of that answer; a name the unit
//   sends beyond that (its broadcast) cannot tell its answer from the broadcast and never
//   closes a round;
// - Stream rounds (queries answered by a run of sentences of the queried names): the
//   sentences of every queried name have come and then stopped for streamQuietMs;
// - either kind: the unit has sent no sentence at all for silenceMs since the later of its
//   last sentence and the round's last query, or the round reached roundLimitMs, counted
//   from when the other pacers' rounds outstanding as it went out had completed (at most
//   aheadLimitMs later): a round the unit answers late because it was busy with another
//   page's answer does not count as complete, or its late answer would close the round
//   after it and leave two rounds in the unit from then on. (A unit
//   that broadcasts is never silent: a poll round whose closing name is not known yet, the
//   first of a link without "RS2", lasts up to roundLimitMs. Its answers cannot be told from
//   the broadcast, which comes first while the unit is still working through the queries.)
//
// While held, ticks only owe their round; it goes out when the hold ends. Time comes from
// an injected clock (steady milliseconds by default) and is looked at by checkTime(), which
// the pacer's own timer calls at the next deadline; tests set a clock and call it themselves.
class RoundPacer : public QObject
{
    Q_OBJECT

public:
    enum class Answer { LastAnswer, Stream };
    // What completed a round: its closing answer, the quiet after its streamed answer, the
    // unit's silence, the time limit.
    enum class Completion { Answer, Quiet, Silence, Limit };
    using Clock = std::function<qint64()>;

    explicit RoundPacer(Answer answer, QObject* parent = nullptr);
    ~RoundPacer() override;

    void setClock(Clock clock);
    void setFinalQuery(const QString& name);

    // The page's timer tick: true when a round may go out now. Otherwise the round is owed.
    bool tick();
    // The page sends a round of these queries (in the order they go out).
    void roundStarted(const QStringList& names);
    // One query of the round has gone out on the wire.
    void querySent(const QString& name);
    // Every sentence the unit sends.
    void sentenceReceived(const QString& sentence);
    void setHeld(bool held);
    // The link came or went: nothing outstanding, nothing owed, nothing learned.
    void reset();
    // Re-evaluates the time rules.
    void checkTime();

    bool isOutstanding() const { return outstanding; }
    bool isOwed() const { return owed; }
    bool isHeld() const { return held; }
    // The name whose answer closes the next LastAnswer round; empty while not known.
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
    void complete(Completion how);
    // This pacer's round has ended one way or another: rounds of other pacers that were
    // waiting behind it start their time limit.
    void releaseRoundsBehind();
    void forgetQueriesBefore(quint64 query);
    bool closingAnswerLost() const;
    bool streamAnswered() const;
    qint64 limitFrom() const;
    qint64 silentFrom() const;
    qint64 nextDeadline() const;
    void armTimer(qint64 now);
    qint64 now() const;

    const Answer answer;
    Clock clock;
    QTimer* timer = nullptr;
    QString finalQuery;
    bool finalAnswered = false; // the unit answered the final query on this link
    QString learnedClosing;     // the last name the unit answered in the previous round
    QSet<QString> unasked;      // names the unit sent on this link without a query out for them

    bool outstanding = false;
    bool owed = false;
    bool held = false;
    quint64 serial = 0; // counts the rounds started
    QStringList names;
    QSet<QString> sent;
    QSet<QString> streamed;            // Stream: names whose sentences have come
    QSet<QString> answered;            // LastAnswer: names answered in this round
    QHash<QString, qint64> answeredAt; // LastAnswer: the last sentence of each name's answer
    // LastAnswer: the queries of each name whose answer has not come, oldest first, by their
    // number in the order they went out on this link. A round whose closing query is still
    // awaited from an earlier round, which ran to its limit, is not answered by that one's
    // late answer.
    QHash<QString, QList<quint64>> unansweredQueries;
    quint64 querySerial = 0;
    quint64 roundFirstQuery = 1;        // the number of the round's first query
    bool lateClosingAnswer = false;     // this round had an earlier round's closing answer
    qint64 lastAnswerMs = 0;            // the first sentence of the unit's last answer
    QString previousName;               // of the unit's last sentence
    QSet<QString> queriedSinceSentence; // names queried since the unit last sent them
    qint64 startMs = 0;
    qint64 lastQueryMs = 0;
    qint64 lastSentenceMs = 0;
    qint64 lastStreamMs = 0;
    // The other pacers' rounds outstanding when this round went out, and when they had all
    // completed (-1: not yet).
    QList<QPair<QPointer<RoundPacer>, quint64>> ahead;
    qint64 aheadSettledMs = -1;
};

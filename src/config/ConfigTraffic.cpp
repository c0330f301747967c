#include "config/ConfigPage.h"

#include "config/ConfigTiming.h"
#include "link/Communicator.h"
#include "widgets/myRadioBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSpinBox>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

constexpr qint64 kBmsEpochOffset = 946684800;

// Developer diagnostics go to the console, each line flushed.
void console(const QString& line)
{
    std::fputs(line.toLocal8Bit().constData(), stdout);
    std::fflush(stdout);
}

} // namespace

QString ConfigPage::firmwareText()
{
    Communicator* t = currentTransport();
    return t ? t->versionSentence.split(QLatin1Char(',')).value(3) : QString();
}

void ConfigPage::processSentence(const QString& sentence)
{
    // The link asks for the version ("VR1") only once the line has gone quiet; the answer
    // tells that the unit is there, not that it is busy, so it gives a reply wait no time.
    if (!sentence.startsWith(QLatin1String("VR1")))
        lastSentenceClock.start();
    if (sentence.startsWith(QLatin1String("CF2,"))) {
        parseConfigSentence(sentence);
        // The read on connection goes on once the group's reply has been shown.
        if (readWaiting && !awaitingReply)
            groupReplied();
    } else if (sentence.startsWith(QLatin1String("PW1,"))) {
        processLoginReply(sentence);
    } else if (sentence.startsWith(QLatin1String("CS"))) {
        processChargingState(sentence);
    } else if (sentence.startsWith(QLatin1String("DB1,"))) {
        unitRestartSeen(sentence);
    }
}

void ConfigPage::parseConfigSentence(const QString& sentence)
{
    // Even a reply that fails the tests below ends the wait for it.
    if (awaitingReply && sentence.startsWith(expectedReplyPrefix)) {
        awaitingReply = false;
        lastParamReply = sentence;
        replyNotifier->start(0); // wakes a waiting loop
    }
    const QStringList fields = sentence.split(QLatin1Char(','));
    if (fields.size() != 3)
        return;
    bool ok = false;
    const int identifier = fields.at(1).toInt(&ok, 16);
    if (!ok) {
        console(QStringLiteral("not OK1 %1\n").arg(sentence));
        return;
    }
    const uint32_t value = fields.at(2).toUInt(&ok, 16);
    if (!ok) {
        console(QStringLiteral("not OK2 %1\n").arg(sentence));
        return;
    }
    ParamGroup* g = paramGroups.value(identifier);
    if (!g) {
        console(QStringLiteral("paramNotContained %1\n").arg(identifier));
        return;
    }
    g->rawValue = value;
    g->received = true;
    // A reaction may open a modal box; the group's list stays as it is meanwhile.
    const QList<ConfigParam*> members = g->params;
    for (ConfigParam* p : members)
        showParamValue(p);
}

void ConfigPage::startReplyWait()
{
    replyWaitClock.start();
    replyQueuedBehind = RoundPacer::outstandingRounds();
    replyAheadAnswered.invalidate();
    Communicator* t = currentTransport();
    replyLedger = t ? t->queryLedger() : nullptr;
    replyLedgerMark = replyLedger ? replyLedger->mark() : 0;
}

// A unit on a busy line answers late: its reply queues behind everything it was asked before
// (an event log of a thousand lines takes seconds at 57600 baud; a unit that needs 400 ms per
// answer takes seconds over the version queries of the link's handshake and a round of the
// status poll). The try lasts replyWaitLimitMs from the later of the query and the unit's last
// answer to a query sent before it (at most queuedAnswersLimitMs from the query), and at
// least replySilenceMs beyond the moment the rounds ahead of the reply are complete; while it
// lasts, only a unit that has gone quiet fails it.
int ConfigPage::replyWaitLeftMs() const
{
    constexpr qint64 kQueueCheckMs = 50; // how often a reply still queued looks at the rounds ahead
    const ConfigTiming& timing = ConfigTiming::current();
    const qint64 waited = replyWaitClock.elapsed();
    if (!replyAheadAnswered.isValid()) {
        if (!RoundPacer::hasSettled(replyQueuedBehind) && waited < timing.queuedAnswersLimitMs)
            return int(std::min(kQueueCheckMs, timing.queuedAnswersLimitMs - waited));
        replyAheadAnswered.start();
    }
    // The unit's last answer to a query ahead of the reply, if it came since the query.
    qint64 sinceProgress = waited;
    if (replyLedger) {
        const qint64 age = replyLedger->sinceAnswerUpTo(replyLedgerMark);
        if (age >= 0 && age < waited && waited < timing.queuedAnswersLimitMs)
            sinceProgress = age;
    }
    const qint64 sinceAhead = std::min<qint64>(replyAheadAnswered.elapsed(), sinceProgress);
    qint64 quiet = sinceAhead;
    if (lastSentenceClock.isValid())
        quiet = std::min(quiet, lastSentenceClock.elapsed());
    const qint64 limit = std::max({timing.replyWaitLimitMs - waited, timing.replyWaitLimitMs - sinceProgress,
                                   timing.replySilenceMs - sinceAhead});
    return int(std::max<qint64>(0, std::min(timing.replySilenceMs - quiet, limit)));
}

// One plain try, with nothing known to queue ahead: replyWaitLimitMs from `since`, less once
// the unit has been quiet for replySilenceMs.
int ConfigPage::replyWaitLeftMs(const QElapsedTimer& since) const
{
    const ConfigTiming& timing = ConfigTiming::current();
    const qint64 waited = since.elapsed();
    qint64 quiet = waited;
    if (lastSentenceClock.isValid())
        quiet = std::min(quiet, lastSentenceClock.elapsed());
    const qint64 left = std::min(timing.replySilenceMs - quiet, timing.replyWaitLimitMs - waited);
    return int(std::max<qint64>(0, left));
}

// A local loop that takes no user input: callers that need the answer before they go on
// (files, backup) wait here; received sentences and timers keep running.
bool ConfigPage::waitForParamReply(int identifier)
{
    expectedReplyPrefix = QString::asprintf("CF2,%04X,", unsigned(identifier));
    awaitingReply = true;
    startReplyWait();
    QPointer<ConfigPage> self(this);
    QEventLoop loop;
    QTimer limit;
    limit.setSingleShot(true);
    connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    connect(replyNotifier, &QTimer::timeout, &loop, &QEventLoop::quit);
    // The limit timer is armed for the time the unit has now; when it runs out, the time is
    // looked at again, since sentences that came meanwhile give the unit more.
    // A wake-up left over from an earlier reply only runs the loop again.
    while (self && awaitingReply) {
        if (!limit.isActive()) {
            const int left = replyWaitLeftMs();
            if (left <= 0)
                break;
            limit.start(left);
        }
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    if (!self)
        return false;
    if (awaitingReply)
        return false;
    expectedReplyPrefix.clear();
    return true;
}

bool ConfigPage::readWidgetValue(ConfigParam* param, double* value) const
{
    bool ok = true;
    QWidget* w = param->widget;
    switch (param->widgetKind) {
    case kValueLabel: {
        const QString text = static_cast<QLabel*>(w)->text();
        if (param->valueType == kBmsTimeValue) {
            QDateTime at = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd  HH:mm:ss"));
            at.setTimeSpec(Qt::LocalTime);
            ok = at.isValid();
            *value = double(at.toSecsSinceEpoch() + at.offsetFromUtc() - kBmsEpochOffset);
        } else {
            *value = text.toDouble(&ok);
        }
        break;
    }
    case kLineEdit: {
        const QString text = static_cast<QLineEdit*>(w)->text();
        if (param->valueType == kTwoCharValue) {
            auto code = [&text](int i) {
                return i < text.size() && text.at(i).unicode() <= 255 ? text.at(i).unicode() : 0;
            };
            *value = code(0) * 256 + code(1);
        } else {
            *value = QString(text).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
        }
        break;
    }
    case kSpinBox:
        *value = static_cast<QSpinBox*>(w)->value();
        break;
    case kComboBox: {
        auto* combo = static_cast<QComboBox*>(w);
        *value = combo->currentIndex() < 0 ? 0 : combo->currentData().toInt();
        break;
    }
    case kCheckBox:
        *value = static_cast<QCheckBox*>(w)->isChecked() ? -1 : 0;
        break;
    case kInstantLineEdit:
        *value = static_cast<QLineEdit*>(w)->text().toUInt(&ok);
        break;
    case kHexLineEdit: {
        QString text = static_cast<QLineEdit*>(w)->text();
        text.remove(QLatin1Char('x')).remove(QLatin1Char('X'));
        *value = text.isEmpty() ? 0 : text.toUInt(&ok, 16);
        break;
    }
    case kRadioBox:
        *value = param->mask == 0x10000u && static_cast<myRadioBox*>(w)->isChecked(0) ? -1 : 0;
        break;
    default:
        *value = 0;
        break;
    }
    return ok;
}

bool ConfigPage::writeParam(ConfigParam* param)
{
    if (!param || !param->group)
        return false;
    ParamGroup* g = param->group;
    if (!g->received) {
        console(QStringLiteral("sorry, param is invalid\n"));
        return false;
    }
    if (!param->widget)
        return false;
    double b = 0;
    if (!readWidgetValue(param, &b))
        return false;
    if (b < param->minimum)
        b = param->minimum;
    if (b > param->maximum)
        b = param->maximum;
    const qint64 raw = static_cast<qint64>(std::round(b / param->step - param->offset));
    uint32_t merged = (uint32_t(raw) & param->mask) | (g->rawValue & ~param->mask);
    // Nothing wider than the identifier goes on the wire, whatever the range says.
    const uint32_t widest = configparam::widthMaximum(g->identifier);
    if (merged > widest)
        merged = widest;
    g->rawValue = merged;

    const int width = configparam::widthOf(g->identifier);
    if (width > 4)
        return false;
    const QString payload = QStringLiteral("%1").arg(merged, 2 * width, 16, QLatin1Char('0')).toUpper();
    sendSentence(QString::asprintf("CF2,%04X,", unsigned(g->identifier)), payload,
                 ConfigTiming::current().writePauseMs);
    return true;
}

void ConfigPage::sendParamNow(int index)
{
    if (index < 0 || index >= paramList.size())
        return;
    ConfigParam* param = paramList.at(index);
    // Only the unit's echo brings the parameter back in sync: a write whose echo is lost (or
    // that the unit never got) is written again by the commits of edits, or the unit would
    // keep another value than the page shows. A write refused here stays marked likewise.
    param->editState = kChanged;
    if (writeParam(param))
        param->sentNowClock.start();
    else
        param->sentNowClock.invalidate();
}

// The echo of a write by sendParamNow is normally on its way: a commit of edits that comes
// meanwhile (a focus change, the end of a file load) would send the same value a second time.
// Once a reply wait would have given up on the echo, every commit writes it again.
bool ConfigPage::awaitsEchoOfSendNow(const ConfigParam* param) const
{
    return param->sentNowClock.isValid() && replyWaitLeftMs(param->sentNowClock) > 0;
}

void ConfigPage::markEdited(ConfigParam* param)
{
    QWidget* w = param->widget;
    if (param->widgetKind == kCheckBox)
        w->setStyleSheet(QStringLiteral("QCheckBox::indicator {background-color: yellow;}"));
    else if (param->widgetKind == kRadioBox)
        w->setStyleSheet(QStringLiteral("QRadioButton::indicator {background-color: yellow;}"));
    else
        w->setStyleSheet(QStringLiteral("QLineEdit, QSpinBox, QComboBox{background-color: yellow;}"));
    chargingWarningShown = false;
    param->editState = kChanged;
    // The user's own value: the next commit writes it, whatever was sent before.
    param->sentNowClock.invalidate();
}

void ConfigPage::slotValueChanging(int iParamIndex)
{
    if (iParamIndex < 0 || iParamIndex >= paramList.size())
        return;
    ConfigParam* param = paramList.at(iParamIndex);
    if (param->group->identifier == 0x0C02)
        rememberedCanSpeed = param->group->rawValue;
    // Only edits the user makes in the focused widget count.
    QWidget* focus = QApplication::focusWidget();
    if (!param->widget || !focus || (focus != param->widget && !param->widget->isAncestorOf(focus)))
        return;
    markEdited(param);
}

void ConfigPage::slotValueChanged(int iParamIndex)
{
    if (parametersLoaded)
        sendParamNow(iParamIndex);
}

void ConfigPage::commitChangedParams(QWidget*, QWidget*)
{
    // The rules may mark later parameters changed; they go out in the same pass.
    for (int i = 0; i < paramList.size(); ++i) {
        ConfigParam* param = paramList.at(i);
        if (param->editState != kChanged || awaitsEchoOfSendNow(param))
            continue;
        if (param->group->identifier == 0x1600) {
            writeParam(param);
            applyParamRules(i);
        } else {
            applyParamRules(i);
            writeParam(param);
        }
    }
}

#pragma once
// Helpers of the configuration page tests: a page fed by the real serial transport from a
// simulated unit on a pseudo-terminal, the way the main dialog feeds it, and small readers of
// what a parameter widget shows.

#include "../link/LinkTestHelpers.h"
#include "WaitWhileMoving.h"
#include "config/ConfigPage.h"
#include "config/ConfigTiming.h"
#include "link/bind/CSntcMap.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QtTest>

#include <memory>

// What a parameter widget shows, as text: a label's or line edit's text, a spin box's value,
// a check box's "checked"/"unchecked", a combo box's current item data ("-" for none).
inline QString shownText(QWidget* w)
{
    if (auto* label = qobject_cast<QLabel*>(w))
        return label->text();
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        return edit->text();
    if (auto* spin = qobject_cast<QSpinBox*>(w))
        return QString::number(spin->value());
    if (auto* box = qobject_cast<QCheckBox*>(w))
        return box->isChecked() ? QStringLiteral("checked") : QStringLiteral("unchecked");
    if (auto* combo = qobject_cast<QComboBox*>(w))
        return combo->currentIndex() < 0 ? QStringLiteral("-") : combo->currentData().toString();
    return QString();
}

// Shortens the page's reply wait for one test (the silence that fails a try and, when given,
// the longest wait in all) and restores the production values after.
class ConfigTimingOverride
{
public:
    explicit ConfigTimingOverride(int replySilenceMs, int replyWaitLimitMs = ConfigTiming().replyWaitLimitMs)
    {
        ConfigTiming t;
        t.replySilenceMs = replySilenceMs;
        t.replyWaitLimitMs = replyWaitLimitMs;
        ConfigTiming::overrideForTests(t);
    }
    ~ConfigTimingOverride() { ConfigTiming::restoreDefaults(); }
};

// A simulated unit, the real transport in its worker thread, and a configuration page fed
// as the main dialog feeds it: received sentences to processSentence, link states to
// connectionStateChanged. addParams runs on the page and prepareUnit on the simulated unit
// before the link starts.
class LinkedPage
{
public:
    LinkedPage(const BmsSimConfig& config, const std::function<void(ConfigPage&)>& addParams = {},
               const std::function<void(BmsSimulator&)>& prepareUnit = {}, const LinkTiming& link = fastLink())
        : sim(config), timing(link)
    {
        if (prepareUnit)
            prepareUnit(sim);
        QVERIFY(sim.start());
        comm = new SimPortCommunicator({sim.slavePath()});
        page = std::make_unique<ConfigPage>(&map, comm, nullptr);
        if (addParams)
            addParams(*page);
        QObject::connect(comm, &CommunicatorBase::sigReceivedSentence, page.get(), [this] {
            QString sentence;
            while (comm->takeSentence(sentence))
                page->processSentence(sentence);
        });
        QObject::connect(comm, &CommunicatorBase::sigStatusChanged, page.get(), [this](int status) {
            if (status == 1)
                ++connects;
            page->connectionStateChanged(status == 1);
        });
        QObject::connect(comm, &CommunicatorBase::sigReceivedVersionString, page.get(),
                         [this](QString s) { page->slotReceivedVersionString(s); });
        harness = std::make_unique<WorkerHarness>(comm);
    }
    ~LinkedPage()
    {
        harness.reset(); // stops the worker and deletes the transport
        page.reset();
        sim.stop();
    }

    // Waits until the page has read its parameters; false once the unit got no new sentence
    // for ms (see testsupport::UnitProgress), however slow a loaded machine makes the read.
    bool waitLoaded(int ms = 10000)
    {
        return testsupport::waitWhileMoving([this] { return page->parametersLoaded; }, testsupport::UnitProgress(sim),
                                            ms);
    }
    int received(const QString& sentence) const { return sim.receivedCount(sentence); }

    static LinkTiming fastLink()
    {
        LinkTiming t;
        t.connectedPassMs = 2;
        t.handshakeReplyWaitMs = 50;
        t.reconnectPauseMs = 50;
        return t;
    }

    CSntcMap map;
    BmsSimulator sim;
    TimingOverride timing;
    Communicator* comm = nullptr;
    std::unique_ptr<ConfigPage> page;
    std::unique_ptr<WorkerHarness> harness;
    int connects = 0;
};

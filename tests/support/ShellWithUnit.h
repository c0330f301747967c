#pragma once
// The main dialog with the real serial transport, talking to a simulated control unit on a
// pseudo-terminal, as a user runs the panel. For tests that link the shell (vosk_app) and
// the simulated unit (vosk_sim_bms).

#include "DetachTab.h"
#include "WaitWhileMoving.h"
#include "app/Torvane.h"
#include "bms/BmsSimulator.h"
#include "link/Communicator.h"
#include "link/CommunicatorSelector.h"
#include "link/LinkTiming.h"

#include <QtTest>
#include <functional>
#include <memory>

namespace testsupport {

// Link timings for such tests: keep-alive queries every 200 ms, the link lost after
// keepAliveLossMs of silence, quick reconnects.
inline LinkTiming fastShellLink(int keepAliveLossMs = 800)
{
    LinkTiming fast;
    fast.keepAliveIntervalMs = 200;
    fast.keepAliveLossMs = keepAliveLossMs;
    fast.reconnectPauseMs = 100;
    fast.handshakeReplyWaitMs = 50;
    return fast;
}

// The names that key the program's settings store.
inline void useProgramNames()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Korvaliteron"));
    QCoreApplication::setApplicationName(QStringLiteral("Vosk BMS Control Panel"));
}

class ShellWithUnit
{
public:
    ~ShellWithUnit() { (void)stop(); }

    // Starts the unit (prepare runs on it first) and the main dialog, and waits until the
    // link is up with the unit's version and the status page's first poll of every
    // registered name has gone out (its last query is "RS2"). False when that stopped coming
    // (see waitWhileMoving).
    bool start(const BmsSimConfig& config, const std::function<void(BmsSimulator&)>& prepare = {})
    {
        if (!stop())
            return false;
        unit = std::make_unique<BmsSimulator>(config);
        if (prepare)
            prepare(*unit);
        if (!unit->start())
            return false;
        qputenv("VOSK_EXTRA_PORTS", unit->slavePath().toLocal8Bit());
        dialog = std::make_unique<Torvane>();
        const QString version = QLatin1Char(',') + config.firmware;
        return waitWhileUnitMoves([this, version] {
            Communicator* link = dialog->communicator;
            return link && link->isConnected() && link->versionSentence.endsWith(version) &&
                   unit->receivedCount(QStringLiteral("RS2,?")) > 0;
        });
    }

    // Waits until done() holds for as long as the unit keeps getting sentences it had not got
    // before: for the link, a read or a transfer, which a loaded machine slows down.
    bool waitWhileUnitMoves(const std::function<bool()>& done) const
    {
        return testsupport::waitWhileUnitMoves(*unit, done);
    }

    // Ends the worker the way closing the window does, without quitting the application (a
    // test goes on after it), then the dialog and the unit. False when the worker did not end.
    bool stop()
    {
        bool ended = true;
        if (dialog) {
            CommunicatorSelector::instance().selectCommunicator(CommunicatorSelector::Dummy);
            ended = QTest::qWaitFor([] { return CommunicatorSelector::instance().selectionAllowed.load(); }, 5000);
            dialog.reset();
        }
        if (unit)
            unit->stop();
        unit.reset();
        return ended;
    }

    // What the unit received from index from on that begins with prefix.
    QStringList receivedSince(int from, const char* prefix) const
    {
        QStringList list;
        const QList<BmsSimulator::Record> records = unit->received();
        for (int i = from; i < records.size(); ++i) {
            if (records.at(i).sentence.startsWith(QLatin1String(prefix)))
                list << records.at(i).sentence;
        }
        return list;
    }

    std::unique_ptr<BmsSimulator> unit;
    std::unique_ptr<Torvane> dialog;
};

} // namespace testsupport

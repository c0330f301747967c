#include "TestSupport.h"
#include "WaitWhileMoving.h"

#include "../link/LinkTestHelpers.h"
#include "link/bind/CSntcMap.h"
#include "update/UpdatePage.h"
#include "widgets/FileDialog.h"
#include "widgets/MessageBox.h"

#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <memory>

namespace {

// Plays the main dialog for the update page: link reports and received sentences go to the
// page, except while a transfer reads the queue itself.
class MainDialogRole : public QObject
{
public:
    MainDialogRole(Communicator* comm, UpdatePage* page, CSntcMap* map) : c(comm), p(page), m(map)
    {
        connect(c, &CommunicatorBase::sigStatusChanged, this,
                [this](int status) { p->connectionStateChanged(c->isConnected() && status != 0); });
        connect(c, &CommunicatorBase::sigReceivedSentence, this, [this] {
            if (c->firmwareUpdateRunning || c->canUpdateRunning)
                return;
            QString s;
            while (c->takeSentence(s)) {
                p->processSentence(s);
                m->dispatch(s);
            }
        });
    }
    Communicator* c;
    UpdatePage* p;
    CSntcMap* m;
};

// Every road starts here: a unit that runs 2.0.20 once updated, its serial link (not yet
// running), the page and the main dialog's part.
struct Road
{
    static BmsSimConfig unitConfig()
    {
        BmsSimConfig config;
        config.bootPromptMs = 1000;
        config.firmwareAfter = QStringLiteral("2.0.20");
        return config;
    }
    bool start()
    {
        if (!sim.start())
            return false;
        comm = new SimPortCommunicator({sim.slavePath()});
        page = std::make_unique<UpdatePage>(&map, comm);
        dialog = std::make_unique<MainDialogRole>(comm, page.get(), &map);
        // The main dialog stores every backup asked for.
        QObject::connect(page.get(), &UpdatePage::sigBackupConfiguration, page.get(), [this](bool* stored) {
            ++backups;
            *stored = true;
        });
        return true;
    }
    bool setFaults(const QString& text)
    {
        QList<BmsFault> faults;
        QString error;
        if (!BmsFault::parseList(text, &faults, &error))
            return false;
        sim.setFaults(faults);
        return true;
    }
    BmsSimulator sim{unitConfig()};
    CSntcMap map;
    Communicator* comm = nullptr; // the worker harness owns it
    std::unique_ptr<UpdatePage> page;
    std::unique_ptr<MainDialogRole> dialog;
    int backups = 0;
};

QByteArray hexRecord(const QByteArray& data)
{
    QByteArray bytes;
    bytes.append(static_cast<char>(data.size() >> 8));
    bytes.append(static_cast<char>(data.size() & 0xFF));
    return bytes + data;
}

} // namespace

// The update road end to end: the page, the real serial transport in its worker thread and
// the simulated unit, which restarts into its bootloader on the panel's answer to its prompt
// and runs the new firmware once the panel comes back after the records.
class TestUpdateRoad : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

    static LinkTiming quick()
    {
        LinkTiming t;
        t.reconnectPauseMs = 100;
        t.handshakeReplyWaitMs = 60;
        t.bootQueryWaitMs = 60;
        t.bootRestartWaitMs = 100;
        t.bootPromptWaitMs = 60;
        t.bootAckBudgetMs = 300;
        t.keepAliveIntervalMs = 150;
        t.keepAliveLossMs = 600;
        return t;
    }

    // A file for the simulated unit (family BMS2) and the image it carries.
    QString firmwareFile(const QByteArray& version, QByteArray* image)
    {
        QByteArray records = hexRecord("BMS2") + hexRecord(version) + hexRecord(QByteArray::fromHex("1234ABCD"));
        image->clear();
        for (int r = 0; r < 8; ++r) {
            QByteArray data;
            for (int i = 0; i < 37 + r; ++i)
                data.append(static_cast<char>((r * 31 + i * 7) & 0xFF));
            *image += hexRecord(data);
        }
        const QString path = dir.filePath(QStringLiteral("fw.txt"));
        QFile file(path);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write((records + *image).toHex());
        return path;
    }

private slots:
    void cleanup()
    {
        QVERIFY(!MessageBox::hasPendingAnswer());
        QVERIFY(!FileDialog::hasPendingAnswer());
        UpdatePage::shell = {};
    }

    // From the application: backup, restart into the bootloader, the records, and the new
    // firmware reporting back. The unit holds exactly the records of the file.
    void updateArrivesByteExact()
    {
        TimingOverride timing(quick());
        Road road;
        QVERIFY(road.start());
        BmsSimulator& sim = road.sim;
        Communicator* comm = road.comm;
        UpdatePage& page = *road.page;
        UpdatePage::shell = {[] { return true; }, [](bool) {}};
        WorkerHarness worker(comm);
        QVERIFY(testsupport::waitWhileUnitMoves(sim, [&] { return page.linkUp; }));

        QByteArray image;
        FileDialog::setNextFileName(firmwareFile("2.0.18", &image));
        page.slotOpenFirmwareFileClicked(false);
        QVERIFY(page.startUpdateButton->isEnabled());
        page.processSentence(QStringLiteral("PW1,2"));
        page.slotStartUpdateClicked(false);
        QVERIFY(page.updateRunning);
        QCOMPARE(road.backups, 1);

        QVERIFY(testsupport::waitWhileUnitMoves(sim, [&] { return !page.updateRunning; }));
        QCOMPARE(sim.unit().lastImage(), image);
        QCOMPARE(page.statusLabel->text(), QStringLiteral("Loading configuration complete."));
        QVERIFY(testsupport::waitWhileUnitMoves(sim, [&] { return page.linkUp; }));
        QCOMPARE(QString(comm->versionSentence).section(QLatin1Char(','), 3, 3), QStringLiteral("2.0.20"));
        QVERIFY(sim.receivedSentences().contains(QStringLiteral("#")));
        QVERIFY(worker.stop());
    }

    // The unit falls silent after three records: the page reports it and lets go. The unit
    // comes back in its bootloader and is updated to the end without login or backup.
    void silentUnitBackInItsBootloader()
    {
        TimingOverride timing(quick());
        Road road;
        QVERIFY(road.start());
        BmsSimulator& sim = road.sim;
        Communicator* comm = road.comm;
        UpdatePage& page = *road.page;
        int discards = 0;
        connect(&page, &UpdatePage::sigDiscardConfigurationBackup, this, [&] { ++discards; });
        UpdatePage::shell = {[] { return true; }, [](bool) {}};
        WorkerHarness worker(comm);
        QVERIFY(testsupport::waitWhileUnitMoves(sim, [&] { return page.linkUp; }));

        QByteArray image;
        FileDialog::setNextFileName(firmwareFile("2.0.18", &image));
        page.slotOpenFirmwareFileClicked(false);
        QVERIFY(road.setFaults(QStringLiteral("silent-records=3")));
        page.processSentence(QStringLiteral("PW1,2"));
        page.slotStartUpdateClicked(false);

        QVERIFY(testsupport::waitWhileUnitMoves(sim, [&] { return !page.updateRunning; }));
        QCOMPARE(page.statusLabel->text(), QStringLiteral("Update failed! Device not responding."));
        QCOMPARE(sim.unit().bootloader().recordsAccepted(), 3);
        // Silent, the unit loses the link; then it starts again in its bootloader.
        QTRY_VERIFY_WITH_TIMEOUT(!page.linkUp, 5000);
        sim.setFaults({});
        sim.unit().resetBootloader();
        QVERIFY(testsupport::waitWhileUnitMoves(sim, [&] { return page.linkUp; }));
        QVERIFY(comm->isInBootloader());
        QVERIFY(page.startUpdateButton->isEnabled());

        page.processSentence(QStringLiteral("PW1,0"));
        page.slotStartUpdateClicked(false);
        QVERIFY(page.updateRunning);
        QVERIFY(testsupport::waitWhileUnitMoves(sim, [&] { return !page.updateRunning; }));
        QCOMPARE(sim.unit().lastImage(), image);
        QCOMPARE(road.backups, 1);
        QCOMPARE(discards, 0);
        QVERIFY(worker.stop());
    }

    // The unit refuses a record until the transfer gives up: it stays in its bootloader, with
    // an image it cannot run, and keeps answering. The link must take it for what it now is,
    // so the next start goes straight to the transfer (no login, export or backup) instead of
    // trying to save the statistics of an application that no longer runs.
    void refusedTransferLeavesTheUnitInItsBootloader()
    {
        TimingOverride timing(quick());
        Road road;
        QVERIFY(road.start());
        BmsSimulator& sim = road.sim;
        Communicator* comm = road.comm;
        UpdatePage& page = *road.page;
        int exports = 0;
        UpdatePage::shell = {[&] {
                                 ++exports;
                                 return true;
                             },
                             [](bool) {}};
        WorkerHarness worker(comm);
        QVERIFY(testsupport::waitWhileUnitMoves(sim, [&] { return page.linkUp; }));

        QByteArray image;
        FileDialog::setNextFileName(firmwareFile("2.0.20", &image));
        page.slotOpenFirmwareFileClicked(false);
        QVERIFY(road.setFaults(QStringLiteral("refuse-record=4")));
        page.processSentence(QStringLiteral("PW1,2"));
        page.slotStartUpdateClicked(false);
        QVERIFY(testsupport::waitWhileUnitMoves(sim, [&] { return !page.updateRunning; }));
        QCOMPARE(page.statusLabel->text(), QStringLiteral("Update failed! Bad file."));
        QCOMPARE(exports, 1);
        QCOMPARE(road.backups, 1);

        // The unit answers from its bootloader; the failure stays in view.
        QVERIFY(testsupport::waitWhileUnitMoves(sim, [&] { return page.linkUp && comm->isInBootloader(); }));
        QCOMPARE(sim.config().firmware, QStringLiteral("boot"));
        QVERIFY(page.statusLabel->isVisibleTo(&page));
        QCOMPARE(page.statusLabel->text(), QStringLiteral("Update failed! Bad file."));

        sim.setFaults({});
        page.processSentence(QStringLiteral("PW1,0"));
        page.slotStartUpdateClicked(false);
        QVERIFY(page.updateRunning);
        QVERIFY(testsupport::waitWhileUnitMoves(sim, [&] { return !page.updateRunning; }));
        QCOMPARE(page.statusLabel->text(), QStringLiteral("Loading configuration complete."));
        QCOMPARE(sim.unit().lastImage(), image);
        QCOMPARE(exports, 1);
        QCOMPARE(road.backups, 1);
        QVERIFY(worker.stop());
    }
};

VOSK_TEST_MAIN(TestUpdateRoad)
#include "tst_updateroad.moc"

// The statistics export and import: the capture of received records, the reads of the
// unit's records, and the writing of a saved set back into the unit.
#include "statistics/StatisticsPage.h"

#include "link/Communicator.h"
#include "link/WriteLog.h"
#include "statistics/StatisticsTiming.h"
#include "widgets/MessageBox.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QEventLoop>
#include <QPointer>
#include <QSettings>
#include <QTimer>
#include <memory>

using namespace statstore;

namespace {

// Marks a read as running for its whole length, however it ends.
class ReadGuard
{
public:
    explicit ReadGuard(bool& flag) : flag(flag) { flag = true; }
    ~ReadGuard() { flag = false; }

private:
    bool& flag;
};

QSettings* openStore(bool automatic)
{
    if (automatic)
        return new QSettings;
    return new QSettings(QLatin1String(kManualOrganisation), QLatin1String(kManualApplication));
}

bool sameSerial(const QString& a, const QString& b)
{
    bool okA = false;
    bool okB = false;
    const uint x = a.toUInt(&okA, 16);
    const uint y = b.toUInt(&okB, 16);
    return okA && okB ? x == y : a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

// --- capture ----------------------------------------------------------------------------

void StatisticsPage::captureRecord(const QString& sentence)
{
    const bool ss1 = (exportFlags & 0x03) && sentence.startsWith(QLatin1String("SS1"));
    const bool ss2 = !ss1 && (exportFlags & 0x0C) && sentence.startsWith(QLatin1String("SS2"));
    if (!ss1 && !ss2)
        return;
    int kind = 0;
    int index = 0;
    // Only whole records are kept: a damaged one would make the saved set unusable.
    if (!parseRecord(sentence, &kind, &index) || kind != (ss1 ? 1 : 2))
        return;
    const bool manual = ss1 ? (exportFlags & 0x02) : (exportFlags & 0x08);
    const int last = ss1 ? lastSs1Index(connectedFirmware()) : kLastSs2Index;
    if (index > last)
        return;
    const bool leftOut = ss1 && !manual && (index == 0x12 || index == 0x1E);
    if (!leftOut)
        captured.insert(index, sentence); // a later record of an index replaces an earlier one
    if (index != last)
        return;
    // Seeing the last index is not enough: a capture that began in the middle of another
    // query's answer must still hold every index before the read counts as complete.
    for (int i = 0; i <= last; ++i) {
        const bool wanted = !(ss1 && !manual && (i == 0x12 || i == 0x1E));
        if (wanted && !captured.contains(i))
            return;
    }
    exportFlags = 0;
}

// --- reads --------------------------------------------------------------------------------

bool StatisticsPage::waitLocally(int ms, bool untilCaptured)
{
    QPointer<Communicator> link(currentTransport());
    // The timer only wakes the wait at its end; each pass sleeps until an event arrives.
    QTimer deadline;
    deadline.setSingleShot(true);
    deadline.setTimerType(Qt::PreciseTimer); // a coarse timer may end the wait 5 % early
    deadline.start(ms);
    waitCancelled = false;
    // The transport is looked at again after every wake: it may have gone meanwhile.
    while (deadline.isActive() && !waitCancelled && !(untilCaptured && exportFlags == 0) && link && link->isConnected())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents);
    return link && link == currentTransport() && link->isConnected();
}

bool StatisticsPage::collectRecords(const QString& prefix, QMap<int, QString>& records)
{
    const StatisticsTiming& timing = StatisticsTiming::current();
    const uint8_t flags = exportFlags;
    for (int attempt = 0; attempt < timing.readAttempts; ++attempt) {
        captured.clear();
        exportFlags = flags;
        sendSentence(prefix + QLatin1Char(','), QStringLiteral("?"), 0);
        const bool linked = waitLocally(timing.readWaitMs, true);
        if (exportFlags == 0) {
            records = captured;
            captured.clear();
            return true;
        }
        if (!linked)
            break;
    }
    exportFlags = 0;
    captured.clear();
    return false;
}

void StatisticsPage::sendPaced(const QString& head, const QString& field)
{
    // The pause between two sentences on the wire is waited out here, serving events but no
    // user input, rather than by sleeping in the send.
    waitLocally(StatisticsTiming::current().sendPauseMs, false);
    sendSentence(head, field, 0);
}

bool StatisticsPage::readCurrent(bool automatic, bool withSs2, RecordSet* current)
{
    *current = RecordSet();
    exportFlags = automatic ? 0x01 : 0x02;
    bool ok = collectRecords(QStringLiteral("SS1"), current->ss1);
    if (withSs2) {
        exportFlags = automatic ? 0x04 : 0x08;
        ok = collectRecords(QStringLiteral("SS2"), current->ss2) && ok;
    }
    return ok;
}

// --- export -------------------------------------------------------------------------------

bool StatisticsPage::exportStatistics(bool automatic)
{
    if (readRunning)
        return false;
    Communicator* link = currentTransport();
    if (!link || !link->isConnected())
        return false;
    const QString firmware = connectedFirmware();
    if (firmware.startsWith(QLatin1String("CAN")) || firmware.startsWith(QLatin1String("LED")) ||
        firmware.startsWith(QLatin1String("boot")))
        return false;
    const QString serial = connectedSerial();

    ReadGuard guard(readRunning);
    // The records are read into memory first; the store is written once, when all are in,
    // so a failed read leaves the earlier export as it was.
    RecordSet set;
    exportFlags = automatic ? 0x01 : 0x02;
    bool read = collectRecords(QStringLiteral("SS1"), set.ss1);
    if (read && !olderThan(firmware, "2.0.20_RC1")) {
        exportFlags = automatic ? 0x04 : 0x08;
        read = collectRecords(QStringLiteral("SS2"), set.ss2);
    }
    if (!read) {
        // Said as loudly as a store that cannot be written: the older export, still offered
        // for import, must not pass for this one.
        const std::unique_ptr<QSettings> store(openStore(automatic));
        reportFailedExport(automatic, *store, "the unit did not deliver all records for ");
        return false;
    }

    std::unique_ptr<QSettings> store(openStore(automatic));
    if (store->status() != QSettings::NoError) {
        // Never rewrite a store that could not be read: it may hold more than statistics.
        reportFailedExport(automatic, *store, "cannot read ");
        return false;
    }
    writeExport(*store, set, serial, QDateTime::currentDateTimeUtc().toString(Qt::ISODate));
    store->sync();
    if (store->status() != QSettings::NoError) {
        reportFailedExport(automatic, *store, "cannot write ");
        return false;
    }
    return true;
}

void StatisticsPage::reportFailedExport(bool automatic, const QSettings& store, const char* what)
{
    writeLog(QStringLiteral("Statistics export: ") + QLatin1String(what) + store.fileName(), 3);
    // The update that asked for the automatic export says itself that it could not save.
    if (!automatic)
        MessageBox::critical(this, tr("Critical!"),
                             tr("The statistic values could not be saved in\n%1.").arg(store.fileName()));
}

// --- import -------------------------------------------------------------------------------

void StatisticsPage::reportDamagedStore(const QSettings& store)
{
    MessageBox::critical(
        this, tr("Critical!"),
        tr("The saved statistic values in\n%1\ncannot be read.\nNothing was sent to the unit.").arg(store.fileName()));
}

bool StatisticsPage::checkSavedSet(const QSettings& store, RecordSet* saved)
{
    *saved = RecordSet();
    // A store file that cannot be read or parsed may well hold a saved set: say so rather
    // than take it for a store without one.
    if (store.status() != QSettings::NoError) {
        writeLog(QStringLiteral("Statistics import: cannot read ") + store.fileName(), 3);
        reportDamagedStore(store);
        return false;
    }
    if (!store.contains(QLatin1String(kMarkerKey)))
        return true;

    // Every saved key is checked before anything is sent: a set that is not whole is never
    // half written into a unit.
    QString offending;
    const SavedProblem problem = readSaved(store, saved, &offending);
    if (problem != SavedProblem::None) {
        writeLog(QStringLiteral("Statistics import: unusable store ") + store.fileName() +
                     (offending.isEmpty() ? QString() : QStringLiteral(" (") + offending + QLatin1Char(')')),
                 3);
        reportDamagedStore(store);
        return false;
    }
    return true;
}

bool StatisticsPage::checkSavedStatistics(bool automatic)
{
    const std::unique_ptr<QSettings> store(openStore(automatic));
    RecordSet saved;
    return checkSavedSet(*store, &saved);
}

bool StatisticsPage::importStatistics(bool automatic)
{
    if (readRunning)
        return false;
    std::unique_ptr<QSettings> store(openStore(automatic));
    RecordSet saved;
    if (!checkSavedSet(*store, &saved))
        return false;
    if (!store->contains(QLatin1String(kMarkerKey)))
        return true;

    // An automatic export belongs to the unit it was taken from; a set left over from an
    // update that never finished must not land in the next unit updated.
    const QString exportedFrom = store->value(QLatin1String(kSerialKey)).toString();
    if (automatic && !exportedFrom.isEmpty() && !sameSerial(exportedFrom, connectedSerial())) {
        writeLog(QStringLiteral("Statistics import: the saved statistics belong to unit ") + exportedFrom +
                     QStringLiteral(", not to this one; nothing sent"),
                 3);
        return true;
    }

    ReadGuard guard(readRunning);
    const QString firmware = connectedFirmware();
    const bool withSs2 = !saved.ss2.isEmpty() && !olderThan(firmware, "2.0.20_RC1");
    RecordSet current;
    if (!readCurrent(automatic, withSs2, &current))
        return importFailed(automatic, *store, saved);

    const int lastSs1 = lastSs1Index(firmware);
    const bool clearExtra = automatic && !olderThan(firmware, "2.0.19_RC13");
    const ImportPlan plan = planImport(saved, current, lastSs1, automatic, clearExtra);
    for (const QString& record : plan.restores)
        sendPaced(restoreSentence(record), QString());
    for (int index : plan.clears)
        sendPaced(clearSentenceHead(index), QStringLiteral("c"));

    // The saved set stays in the store until the unit has shown that it took it: read the
    // restored records back and send what differs once more.
    QStringList pending = plan.restores;
    for (int round = 0; round < 2 && !pending.isEmpty(); ++round) {
        if (round > 0) {
            for (const QString& record : qAsConst(pending))
                sendPaced(restoreSentence(record), QString());
        }
        if (!readCurrent(automatic, withSs2, &current))
            return importFailed(automatic, *store, saved);
        QStringList differing;
        for (const QString& record : qAsConst(pending)) {
            int kind = 0;
            int index = 0;
            parseRecord(record, &kind, &index);
            if ((kind == 1 ? current.ss1 : current.ss2).value(index) != record)
                differing << record;
        }
        pending = differing;
    }
    if (!pending.isEmpty()) {
        writeLog(QStringLiteral("Statistics import: the unit did not take ") + pending.join(QLatin1Char(' ')), 3);
        return importFailed(automatic, *store, saved);
    }

    removeExport(*store);
    store->sync();
    return true;
}

bool StatisticsPage::importFailed(bool automatic, QSettings& store, const RecordSet& saved)
{
    exportFlags = 0;
    if (automatic) {
        // The saved set moves to the manual-export store, from where the user can try again.
        QSettings manual{QLatin1String(kManualOrganisation), QLatin1String(kManualApplication)};
        writeExport(manual, saved, store.value(QLatin1String(kSerialKey)).toString(),
                    store.value(QLatin1String(kDateKey)).toString());
        manual.sync();
        if (manual.status() == QSettings::NoError) {
            removeExport(store);
            store.sync();
        }
        emit sigImportStatisticsAvailable();
        MessageBox::critical(this, tr("Critical!"),
                             tr("Importing saved statistic values failed.\nPlease try again manually from the\n"
                                "\"Options\" menu."));
    } else {
        // The manual-export store keeps the saved set as it was.
        MessageBox::critical(this, tr("Critical!"), tr("Importing saved statistic values failed.\nPlease try again."));
    }
    return false;
}

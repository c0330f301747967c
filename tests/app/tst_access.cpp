/*
 * Replays a row's steps against a fresh dialog and link, then compares the enabled state of the
 * export and import actions. Logins and status reports call the dialog directly, while sentences
 * go into the link's receive queue before the dialog's slot is called. Settings written for one
 * row are removed after it, so rows do not depend on each other.
 */
#include "TestSupport.h"

#include "app/FirmwareWebCheck.h"
#include "app/Torvane.h"
#include "link/Communicator.h"

#include <QAction>
#include <QSettings>
#include <memory>

// The Options menu's statistics entries as the login level and the unit's "CS" sentences
// move them. Each row is a sequence of steps: "level N" (a login answer), "down" (a status
// report with the link down) or a received sentence.
class TestAccess : public QObject
{
    Q_OBJECT

    std::unique_ptr<Communicator> link;
    std::unique_ptr<Torvane> dialog;

private slots:
    void initTestCase()
    {
        // Must come before the first default-constructed QSettings, which takes its store from
        // these two names.
        QCoreApplication::setOrganizationName(QStringLiteral("Korvaliteron"));
        QCoreApplication::setApplicationName(QStringLiteral("Vosk BMS Control Panel"));
        FirmwareWebCheck::setDefaultPageUrlForTest(QUrl(QStringLiteral("http://127.0.0.1:9/")));
    }

    void init()
    {
        QSettings().clear();
        link = std::make_unique<Communicator>();
        dialog = std::make_unique<Torvane>();
        dialog->setCommunicatorForTests(link.get());
    }

    void cleanup()
    {
        // The dialog holds a raw pointer to the link, so it gives that up first and is destroyed
        // before the link.
        dialog->setCommunicatorForTests(nullptr);
        dialog.reset();
        link.reset();
        // A row with manualExport fills this store; left behind, it could turn import on in a
        // later row that expects it off.
        QSettings(QStringLiteral("Korvaliteron"),
                  QStringLiteral("Vosk BMS Control Panel\\Manually Exported Statistics"))
            .clear();
        CommunicatorSelector::instance().selectCommunicator(CommunicatorSelector::Dummy);
    }

    void statisticsEntries_data()
    {
        QTest::addColumn<bool>("manualExport");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<bool>("exportOn");
        QTest::addColumn<bool>("importOn");

        QTest::newRow("level 2, not charging, manual export held")
            << true << QStringList{"level 2", "CS1,00"} << true << true;
        // Export does not need a stored manual export but import does, so the steps of the row
        // above leave only export on here.
        QTest::newRow("level 2, not charging, no manual export")
            << false << QStringList{"level 2", "CS1,00"} << true << false;
        QTest::newRow("a full-access login waits for the next CS")
            << true << QStringList{"level 2", "CS1,00", "level 2"} << false << false;
        // CS2,00 does not undo what CS2,01 switched off; the next row shows that CS1,00 does.
        QTest::newRow("CS2 charging then CS2 not: still off")
            << true << QStringList{"level 2", "CS1,00", "CS2,01", "CS2,00"} << false << false;
        QTest::newRow("CS1 not charging turns them on again")
            << true << QStringList{"level 2", "CS2,01", "CS2,00", "CS1,00"} << true << true;
        QTest::newRow("CS4 charging") << true << QStringList{"level 2", "CS1,00", "CS4,01"} << false << false;
        QTest::newRow("another CS name refreshes") << true << QStringList{"level 2", "CS5,01"} << true << true;
        // A missing field counts as not charging.
        QTest::newRow("CS without field 1") << true << QStringList{"level 2", "CS1"} << true << true;
        QTest::newRow("level 1: off at the next CS")
            << true << QStringList{"level 2", "CS1,00", "level 1", "CS1,00"} << false << false;
        QTest::newRow("level 0: off at the next CS") << true << QStringList{"level 0", "CS1,00"} << false << false;
        QTest::newRow("link down switches them off")
            << true << QStringList{"level 2", "CS1,00", "down"} << false << false;
    }

    void statisticsEntries()
    {
        QFETCH(bool, manualExport);
        QFETCH(QStringList, steps);
        QFETCH(bool, exportOn);
        QFETCH(bool, importOn);

        // Stored before the first step; a value of 0 is enough for the rows that expect import on.
        if (manualExport) {
            QSettings(QStringLiteral("Korvaliteron"),
                      QStringLiteral("Vosk BMS Control Panel\\Manually Exported Statistics"))
                .setValue(QStringLiteral("Statistics"), 0);
        }
        for (const QString& step : steps) {
            if (step.startsWith(QLatin1String("level "))) {
                dialog->setAccessLevel(uint8_t(step.mid(6).toUInt()));
            } else if (step == QLatin1String("down")) {
                dialog->slotUpdateStatus(0);
            } else {
                {
                    // The inner scope releases the mutex before the slot runs; std::mutex is not
                    // recursive, so a slot locking it on this thread would otherwise hang.
                    std::lock_guard<std::mutex> lock(link->queueMutex);
                    link->receiveQueue.enqueue(step);
                }
                dialog->slotReceivedSentence();
            }
        }
        QCOMPARE(dialog->exportStatisticsAction->isEnabled(), exportOn);
        QCOMPARE(dialog->importStatisticsAction->isEnabled(), importOn);
    }
};

VOSK_TEST_MAIN(TestAccess)
#include "tst_access.moc"

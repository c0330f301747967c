/*
 * Checks how the main dialog turns link state and received sentences into its title, page access,
 * menu entries and flags. Each test gets a new dialog and a bare transport from init(). It then
 * either sets the transport's fields and calls slotUpdateStatus, or queues sentences through
 * receive() and reads the result back. Message boxes take their answers from a queue filled
 * beforehand, and their record shows whether a question was asked at all. The transport has to be
 * attached before the dialog's slots are driven and detached before it is destroyed.
 */
#include "TestSupport.h"
#include "app/AppGlobals.h"
#include "app/Menu.h"
#include "app/Startup.h"
#include "app/Torvane.h"
#include "config/ConfigPage.h"
#include "link/Communicator.h"
#include "statistics/StatisticsPage.h"
#include "status/StatusPage.h"
#include "update/UpdatePage.h"
#include "widgets/MessageBox.h"

#include <QAction>
#include <QListWidget>
#include <QMenuBar>
#include <QSettings>
#include <QStackedWidget>
#include <memory>

namespace {

// QIcon does not scale a pixmap up, so a picture of up to 77 by 77 pixels comes back at its own
// size and can be compared with fileImage(). Both helpers convert to ARGB32 because QImage
// equality looks at the format as well as at the pixels.
QImage iconImage(const QIcon& icon)
{
    return icon.pixmap(77, 77).toImage().convertToFormat(QImage::Format_ARGB32);
}

QImage fileImage(const QString& path)
{
    return QImage(path).convertToFormat(QImage::Format_ARGB32);
}

} // namespace

// The main dialog on its own: the link is replaced by a transport object that the test
// fills by hand, so every rule of the sentence loop can be driven exactly.
class TestTorvane : public QObject
{
    Q_OBJECT

    std::unique_ptr<Torvane> dialog;
    // Owned by the test; the dialog gets only a bare pointer. Members are destroyed in reverse
    // order, which would take this one before the dialog, so cleanup() detaches it and resets both
    // explicitly.
    std::unique_ptr<Communicator> link;

    // Feeds sentences to the dialog as the transport would queue them.
    void receive(const QStringList& sentences)
    {
        {
            // The inner block releases the lock before the slot is called. The slot works on the
            // same queue in this thread, and a std::mutex still held here could not be locked
            // again there.
            std::lock_guard<std::mutex> lock(link->queueMutex);
            for (const QString& s : sentences)
                link->receiveQueue.enqueue(s);
        }
        // The transport signals once per sentence, and each call of the dialog works for a
        // bounded time only: on a slow run one call may leave sentences to the next.
        for (int i = 0; i < sentences.size(); ++i)
            dialog->slotReceivedSentence();
    }

private slots:
    void initTestCase()
    {
        // A QSettings made without arguments finds its store by these two names, so they must be
        // set before init() clears that store and builds the dialog.
        QCoreApplication::setOrganizationName(QStringLiteral("Korvaliteron"));
        QCoreApplication::setApplicationName(QStringLiteral("Vosk BMS Control Panel"));
        // VOSK_SHOT=<file.png> saves a picture of the dialog, styled as the program starts it.
        if (!qEnvironmentVariableIsEmpty("VOSK_SHOT")) {
            startup::applyFont();
            startup::applyStyleSheet(*qobject_cast<QApplication*>(QCoreApplication::instance()));
        }
    }

    void init()
    {
        MessageBox::clearAnswers();
        MessageBox::resetRecord();
        // Cleared before the dialog is built, so that it comes up with its defaults:
        // layoutAndTexts() relies on Write Log being checked and Active Polling unchecked.
        QSettings().clear();
        dialog = std::make_unique<Torvane>();
        link = std::make_unique<Communicator>();
        dialog->setCommunicatorForTests(link.get());
    }

    void cleanup()
    {
        // The order is detach, destroy the dialog, destroy the transport; no step leaves the
        // dialog holding a pointer to a deleted object.
        dialog->setCommunicatorForTests(nullptr);
        dialog.reset();
        link.reset();
        // The selector is a single instance that outlives the dialog, so its selection is put back
        // for the next test.
        CommunicatorSelector::instance().selectCommunicator(CommunicatorSelector::Dummy);
    }

    void everyConnectionByNameResolves()
    {
        // The dialog keeps a list of the connections it could not make; joined into the failure
        // text, it tells which ones are broken.
        QVERIFY2(dialog->failedConnections.isEmpty(), qPrintable(dialog->failedConnections.join("\n")));
        QCOMPARE(gMainWindow, dialog.get());
    }

    void layoutAndTexts()
    {
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Vosk BMS Control Panel v2.2.5.1"));
        QListWidget* list = dialog->pageList;
        QCOMPARE(list->count(), 5);
        const QStringList texts{"Status", "Statistics", "Configuration", "Update", "External\ncomponents"};
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(list->item(i)->text(), texts.at(i));
            // Enabled is the only flag expected. Without the selectable flag an entry can become
            // the current row but gets no selection highlight, and pageIconsFollowTheSelection()
            // checks the icon that marks it instead.
            QCOMPARE(list->item(i)->flags(), Qt::ItemFlags(Qt::ItemIsEnabled));
        }
        QCOMPARE(dialog->pageStack->count(), 5);
        QCOMPARE(dialog->pageStack->widget(0), static_cast<QWidget*>(dialog->statusPage));
        QCOMPARE(dialog->pageStack->widget(2), static_cast<QWidget*>(dialog->configPage));
        QCOMPARE(dialog->pageStack->currentIndex(), 0);

        const QList<QAction*> menus = dialog->menuBar->actions();
        QCOMPARE(menus.size(), 2);
        QCOMPARE(menus.at(0)->text(), QStringLiteral("Language"));
        QCOMPARE(menus.at(1)->text(), QStringLiteral("Options"));
        QStringList options;
        for (QAction* a : dialog->optionsMenu->actions())
            options << (a->isSeparator() ? QStringLiteral("-") : a->text());
        QCOMPARE(options, (QStringList{"Choose Log File Directory", "Write Log", "Active Polling", "-",
                                       "Export Statistics", "Import Statistics"}));
        QVERIFY(dialog->writeLogAction->isChecked());
        QVERIFY(!dialog->activePollingAction->isChecked());
        // Import starts out disabled: this test has set no access level and fed no charger count.
        QVERIFY(!dialog->importStatisticsAction->isEnabled());

        const QByteArray shot = qgetenv("VOSK_SHOT");
        if (!shot.isEmpty())
            dialog->grab().save(QString::fromLocal8Bit(shot));
    }

    void languageMenuOffersTheBuiltInLanguages()
    {
        QStringList codes;
        QStringList names;
        for (QAction* a : dialog->languageMenu->actions()) {
            codes << a->data().toString();
            names << a->text();
            QVERIFY(!a->icon().isNull());
        }
        // The order of the menu is not part of the check, so the codes are sorted before they are
        // compared.
        codes.sort();
        QCOMPARE(codes, (QStringList{"de", "en", "it", "ru"}));
        QVERIFY(names.contains(QStringLiteral("German")));
    }

    void choosingALanguageStoresItAndAsksForRestart()
    {
        QAction* german = nullptr;
        for (QAction* a : dialog->languageMenu->actions())
            if (a->data().toString() == QLatin1String("de"))
                german = a;
        QVERIFY(german);
        // Queued before trigger(), because the restart message is shown within that call.
        MessageBox::setNextAnswer(QMessageBox::Ok);
        german->trigger();
        QCOMPARE(QSettings().value("language").toString(), QStringLiteral("de"));
        QCOMPARE(MessageBox::lastText(), QStringLiteral("Please restart the Control Panel to activate new language."));
        // The default locale holds for the whole process; setting it to C keeps the language
        // chosen here from reaching later tests.
        QLocale::setDefault(QLocale::c());
    }

    void pageIconsFollowTheSelection()
    {
        QListWidget* list = dialog->pageList;
        // Page 0 is on show, yet its entry still has the plain icon. The selected picture comes
        // with a change of row, which is why the test goes to row 1 and back before it looks
        // again.
        QCOMPARE(iconImage(list->item(0)->icon()), fileImage(":/images/status.png"));
        QSignalSpy pages(dialog.get(), &Torvane::sigCurrentPageChanged);
        list->setCurrentRow(1);
        list->setCurrentRow(0);
        QCOMPARE(pages.size(), 2);
        QCOMPARE(pages.at(0).at(0).toInt(), 1);
        QCOMPARE(dialog->pageStack->currentIndex(), 0);
        QCOMPARE(iconImage(list->item(0)->icon()), fileImage(":/images/status_selected.png"));
        QCOMPARE(iconImage(list->item(1)->icon()), fileImage(":/images/stats.png"));
    }

    void escapeDoesNothing()
    {
        QTest::keyClick(dialog.get(), Qt::Key_Escape);
        QVERIFY(dialog->isVisible());
        QCOMPARE(MessageBox::callCount(), 0);
    }

    void closeAsksAndCancelKeepsTheWindow()
    {
        MessageBox::setNextAnswer(QMessageBox::Cancel);
        // QWidget::close() returns false when the close event was ignored, which is how a refused
        // close is told from an accepted one throughout these tests.
        QVERIFY(!dialog->close());
        QVERIFY(dialog->isVisible());
        QCOMPARE(MessageBox::callCount(), 1);
        QCOMPARE(MessageBox::lastTitle(), QStringLiteral("Quit"));
        QCOMPARE(MessageBox::lastText(), QStringLiteral("Are you sure to exit application?"));
    }

    void closeIsIgnoredWhileAnUpdateRuns()
    {
        // The refusal comes before any question, so no answer is queued and the call count stays
        // at 0. With the flag down, the same close asks and goes through on Ok.
        dialog->updatePage->updateRunning = true;
        QVERIFY(!dialog->close());
        QVERIFY(dialog->isVisible());
        QCOMPARE(MessageBox::callCount(), 0);
        dialog->updatePage->updateRunning = false;
        MessageBox::setNextAnswer(QMessageBox::Ok);
        QVERIFY(dialog->close());
        QVERIFY(!dialog->isVisible());
    }

    // The flags the worker's waits poll, as the sentence loop sets them.
    void linkStateFlags_data()
    {
        // The column "awaited" is an input, the start value of loginAwaited. The four after it are
        // the flags expected once the sentence has been handled.
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<bool>("awaited");
        QTest::addColumn<bool>("configMode");
        QTest::addColumn<bool>("loggedIn");
        QTest::addColumn<bool>("stillAwaited");
        QTest::addColumn<bool>("restarted");
        // Start state of each row: configuration mode on, logged in, no restart seen.
        QTest::newRow("CM1 01 sets config mode") << "CM1,01" << false << true << true << false << false;
        QTest::newRow("CM1 00 clears it") << "CM1,00" << false << false << true << false << false;
        // A value of 02 and a missing field both leave the mode as it was, which is on in these
        // two rows.
        QTest::newRow("CM1 02 leaves it") << "CM1,02" << false << true << true << false << false;
        QTest::newRow("CM1 too short") << "CM1" << false << true << true << false << false;
        // In the four awaited rows the wait ends whatever the answer holds. Level 2 logs in, while
        // level 0, a field that is no digit and a missing field all clear loggedIn.
        QTest::newRow("PW1 level 2 awaited") << "PW1,2" << true << true << true << false << false;
        QTest::newRow("PW1 level 0 awaited") << "PW1,0" << true << true << false << false << false;
        QTest::newRow("PW1 no digit awaited") << "PW1,X" << true << true << false << false << false;
        QTest::newRow("PW1 missing field") << "PW1" << true << true << false << false << false;
        // Nobody waits for this answer, so level 0 does not log out: loggedIn starts on and stays
        // on.
        QTest::newRow("PW1 not awaited") << "PW1,0" << false << true << true << false << false;
        // A restart is noted for the banner and for a version sentence, but not for another text
        // under DB1.
        QTest::newRow("banner") << "DB1,Korvaliteron BMS,2.0" << false << true << true << false << true;
        QTest::newRow("other DB1") << "DB1,Hello" << false << true << true << false << false;
        QTest::newRow("VR1") << "VR1,BMS1,0000ABCD,2.0.19_RC9" << false << true << true << false << true;
    }

    void linkStateFlags()
    {
        QFETCH(QString, sentence);
        QFETCH(bool, awaited);
        // Configuration mode starts off only for the row that must switch it on; otherwise the
        // expected value would already be there and the row would prove nothing.
        if (sentence == QLatin1String("CM1,01"))
            link->configMode = false;
        else
            link->configMode = true;
        // This is false only for the awaited PW1,2, which has to raise it. The other rows start
        // logged in, so an awaited PW1,0 has to clear the flag and one that is not awaited has to
        // leave it.
        link->loggedIn = !awaited || sentence != QLatin1String("PW1,2");
        link->loginAwaited = awaited;
        link->unitRestarted = false;
        receive({sentence});
        QTEST(link->configMode.load(), "configMode");
        QTEST(link->loggedIn.load(), "loggedIn");
        QTEST(link->loginAwaited.load(), "stillAwaited");
        QTEST(link->unitRestarted.load(), "restarted");
    }

    // "CS1" counts the connected chargers; any count above zero is charging.
    void chargingState_data()
    {
        QTest::addColumn<QStringList>("sentences");
        QTest::addColumn<bool>("charging");
        QTest::newRow("CS1 none") << QStringList{"CS1,00"} << false;
        QTest::newRow("CS1 one") << QStringList{"CS1,01"} << true;
        QTest::newRow("CS1 two chargers") << QStringList{"CS1,02"} << true;
        QTest::newRow("CS1 sixteen") << QStringList{"CS1,10"} << true;
        // The first sentence switches charging on, so the expected false shows that a CS1 without
        // a count clears the state instead of leaving it. The garbage row works the same way.
        QTest::newRow("CS1 missing field") << QStringList{"CS1,01", "CS1"} << false;
        QTest::newRow("CS1 garbage") << QStringList{"CS1,01", "CS1,zz"} << false;
        QTest::newRow("CS2 sets") << QStringList{"CS2,01"} << true;
        // CS2 can raise the state but not lower it: after 01, a 00 leaves it on. In the next row a
        // CS1,00 takes it back.
        QTest::newRow("CS2 cannot clear") << QStringList{"CS2,01", "CS2,00"} << true;
        QTest::newRow("CS1 clears CS2") << QStringList{"CS2,01", "CS1,00"} << false;
    }

    void chargingState()
    {
        QFETCH(QStringList, sentences);
        receive(sentences);
        QTEST(dialog->isCharging(), "charging");
    }

    void statisticsEntriesFollowLevelAndCharging()
    {
        QSettings manual(QStringLiteral("Korvaliteron"),
                         QStringLiteral("Vosk BMS Control Panel\\Manually Exported Statistics"));
        manual.setValue("Statistics", 0);
        manual.sync();
        dialog->setAccessLevel(2);
        // Level 2 alone does not open the entry; it stays off until CS1,00 reports that no charger
        // is connected.
        QVERIFY(!dialog->exportStatisticsAction->isEnabled());
        receive({"CS1,00"});
        QVERIFY(dialog->exportStatisticsAction->isEnabled());
        QVERIFY(dialog->importStatisticsAction->isEnabled());
        receive({"CS1,02"});
        QVERIFY(!dialog->exportStatisticsAction->isEnabled());
        QVERIFY(!dialog->importStatisticsAction->isEnabled());
        // The counterpart: no charger is connected, but level 1 is too low, so both conditions
        // have to hold.
        dialog->setAccessLevel(1);
        receive({"CS1,00"});
        QVERIFY(!dialog->exportStatisticsAction->isEnabled());
        // The key lies in a persistent settings store and would otherwise outlast the test.
        manual.remove("Statistics");
    }

    void titleShowsTheLinkState()
    {
        const QString base = QStringLiteral("Vosk BMS Control Panel v2.2.5.1 - ");
        QStringList titles;
        // Each call without a link adds one dot. Calls one to five give zero to four dots, and the
        // sixth starts over with none.
        for (int i = 0; i < 6; ++i) {
            dialog->slotUpdateStatus(0);
            titles << dialog->windowTitle();
        }
        QCOMPARE(titles, (QStringList{base + "Trying to connect ", base + "Trying to connect .",
                                      base + "Trying to connect ..", base + "Trying to connect ...",
                                      base + "Trying to connect ....", base + "Trying to connect "}));

        // The slot reads these fields from the transport, so they are filled before it is called;
        // "version 2.0.19_RC9" ends up in the title behind "Connected to BMS ".
        link->connected = true;
        link->statusText = QStringLiteral("version 2.0.19_RC9");
        link->versionSentence = QStringLiteral("VR1,BMS1,0000ABCD,2.0.19_RC9");
        dialog->slotUpdateStatus(1);
        QCOMPARE(dialog->windowTitle(), base + "Connected to BMS version 2.0.19_RC9");
        QVERIFY(dialog->statusPage->linkUp);
        QVERIFY(dialog->statisticsPage->linkUp);

        // The status text still holds the version, so the new title follows from this flag alone.
        link->inBootloader = true;
        dialog->slotUpdateStatus(1);
        QCOMPARE(dialog->windowTitle(), base + "Connected in bootloader mode");

        link->inBootloader = false;
        link->connected = false;
        dialog->slotUpdateStatus(0);
        // The connection has reset the dots. The sixth call above ended with none, so without a
        // reset this title would carry one.
        QCOMPARE(dialog->windowTitle(), base + "Trying to connect ");
        QVERIFY(!dialog->statusPage->linkUp);
    }

    // Test and CAN-retransmitter firmware: only the update page hears of the link.
    void testFirmwareOnlyReachesTheUpdatePage()
    {
        link->connected = true;
        // Only this text marks the firmware as a test version; the link itself counts as
        // connected.
        link->statusText = QStringLiteral("version LED_TEST");
        dialog->slotUpdateStatus(1);
        QVERIFY(dialog->updatePage->linkUp);
        QVERIFY(!dialog->statusPage->linkUp);
        QVERIFY(!dialog->configPage->linkUp);
    }

    // Below login level 1 the Update page is out of reach while a unit runs its application.
    void levelZeroLocksTheUpdatePage()
    {
        link->connected = true;
        link->statusText = QStringLiteral("version 2.0.19_RC9");
        // Starts from the page that is about to be locked, so that the lock has to leave it as
        // well as grey out its entry.
        dialog->pageList->setCurrentRow(3);
        QCOMPARE(dialog->pageStack->currentIndex(), 3);
        // Created after the move to page 3, so its single entry can only be the jump back to page
        // 0.
        QSignalSpy pages(dialog.get(), &Torvane::sigCurrentPageChanged);
        dialog->setAccessLevel(0);
        QCOMPARE(dialog->pageList->item(3)->flags(), Qt::ItemFlags(Qt::NoItemFlags));
        QCOMPARE(dialog->pageStack->currentIndex(), 0);
        QCOMPARE(pages.size(), 1);
        QCOMPARE(pages.at(0).at(0).toInt(), 0);
        // The list follows the page shown, so the item can be clicked again after a login.
        QCOMPARE(dialog->pageList->currentRow(), 0);
        dialog->setAccessLevel(2);
        QCOMPARE(dialog->pageList->item(3)->flags(), Qt::ItemFlags(Qt::ItemIsEnabled));
        QVERIFY(dialog->statisticsPage->accessEnabled);
        QVERIFY(dialog->updatePage->accessEnabled);
        // visualItemRect gives viewport coordinates, so the click goes to the viewport and not to
        // the list widget itself.
        const QRect item = dialog->pageList->visualItemRect(dialog->pageList->item(3));
        QTest::mouseClick(dialog->pageList->viewport(), Qt::LeftButton, {}, item.center());
        QCOMPARE(dialog->pageStack->currentIndex(), 3);
    }

    // A unit that cannot run its application (bootloader, test firmware) reaches the Update
    // page even after an application unit greyed it out without a login.
    void unitThatCannotRunReachesTheUpdatePage_data()
    {
        QTest::addColumn<bool>("bootloader");
        QTest::addColumn<QString>("statusText");
        QTest::newRow("bootloader") << true << "in bootloader mode";
        QTest::newRow("test firmware") << false << "version LED_TEST";
        QTest::newRow("CAN retransmitter") << false << "version CAN_RETRANSMITTER";
    }
    void unitThatCannotRunReachesTheUpdatePage()
    {
        QFETCH(bool, bootloader);
        QFETCH(QString, statusText);
        link->connected = true;
        // The first unit runs its application, and level 0 greys the entry out. That is the state
        // the second unit has to undo.
        link->statusText = QStringLiteral("version 2.0.19_RC9");
        link->versionSentence = QStringLiteral("VR1,BMS2,0000ABCD,2.0.19_RC9");
        dialog->slotUpdateStatus(1);
        dialog->setAccessLevel(0);
        QCOMPARE(dialog->pageList->item(3)->flags(), Qt::ItemFlags(Qt::NoItemFlags));
        link->connected = false;
        dialog->slotUpdateStatus(0);

        link->connected = true;
        link->inBootloader = bootloader;
        link->statusText = statusText;
        // No access level is set after the second unit connects: this status update alone has to
        // enable the entry while the level is still 0.
        dialog->slotUpdateStatus(1);
        QCOMPARE(dialog->pageList->item(3)->flags(), Qt::ItemFlags(Qt::ItemIsEnabled));
        dialog->pageList->setCurrentRow(3);
        QCOMPARE(dialog->pageStack->currentIndex(), 3);
    }

    // A CAN-device transfer runs to its end; closing would freeze the window until then.
    void closeIgnoredDuringACanTransfer()
    {
        // This flag sits on the transport, while closeIsIgnoredWhileAnUpdateRuns() uses one on the
        // update page; either of them makes close() refuse without asking.
        link->canUpdateRunning = true;
        MessageBox::resetRecord();
        QVERIFY(!dialog->close());
        QCOMPARE(MessageBox::callCount(), 0);
        QVERIFY(dialog->isVisible());
        link->canUpdateRunning = false;
    }

    // The login answer reaches the configuration page, which sets the access level.
    void loginAnswerSetsTheAccessLevel()
    {
        link->connected = true;
        link->statusText = QStringLiteral("version 2.0.19_RC9");
        receive({"PW1,2"});
        QCOMPARE(dialog->getAccessLevel(), uint8_t(2));
        QCOMPARE(dialog->pageList->item(3)->flags(), Qt::ItemFlags(Qt::ItemIsEnabled));
        // A later answer can lower the level again, and the Update entry is greyed out with it.
        receive({"PW1,0"});
        QCOMPARE(dialog->getAccessLevel(), uint8_t(0));
        QCOMPARE(dialog->pageList->item(3)->flags(), Qt::ItemFlags(Qt::NoItemFlags));
    }

    void levelZeroInTheBootloaderKeepsTheUpdatePage()
    {
        link->connected = true;
        link->inBootloader = true;
        dialog->pageList->setCurrentRow(3);
        // Level and page are the same as in levelZeroLocksTheUpdatePage(), but with a unit in the
        // bootloader the entry stays enabled and the page stays on show.
        dialog->setAccessLevel(0);
        QCOMPARE(dialog->pageList->item(3)->flags(), Qt::ItemFlags(Qt::ItemIsEnabled));
        QCOMPARE(dialog->pageStack->currentIndex(), 3);
    }

    // The worker waits for the answer and closing waits for the worker: the answer must be
    // given before the window asks whether to quit.
    void obsoleteFirmwareNoAnswersBeforeClosing()
    {
        // The answers are used in order: No goes to the obsolete-firmware question, Cancel to the
        // quit question that follows it, so the window stays open.
        MessageBox::setNextAnswer(QMessageBox::No);
        MessageBox::setNextAnswer(QMessageBox::Cancel);
        // Starts as true, so that the false expected below must come from the No answer.
        link->obsoleteUpdateAccepted = true;
        dialog->statusPage->slotObsoleteVersionDialog();
        QVERIFY(link->obsoleteAnswered);
        QVERIFY(!link->obsoleteUpdateAccepted);
        QCOMPARE(MessageBox::callCount(), 2);
        QCOMPARE(MessageBox::lastText(), QStringLiteral("Are you sure to exit application?"));
        QVERIFY(dialog->isVisible());
    }

    void obsoleteFirmwareYesAcceptsTheUpdate()
    {
        // One answer is enough, since Yes leads to no quit question; the call count of 1 confirms
        // it.
        MessageBox::setNextAnswer(QMessageBox::Yes);
        dialog->statusPage->slotObsoleteVersionDialog();
        QVERIFY(link->obsoleteUpdateAccepted);
        QVERIFY(link->obsoleteAnswered);
        QCOMPARE(MessageBox::callCount(), 1);
        QVERIFY(dialog->isVisible());
    }

    void serialNumberIsTakenOncePerConnection()
    {
        // The third field is read as hexadecimal, so 0000ABCD becomes 0xABCD. The second sentence,
        // with 00001234, belongs to the same connection and does not replace it.
        dialog->slotReceivedVersionString(QStringLiteral("VR1,BMS2,0000ABCD,2.1.0"));
        dialog->slotReceivedVersionString(QStringLiteral("VR1,BMS2,00001234,2.1.0"));
        QCOMPARE(dialog->getSerialNumber(), uint32_t(0xABCD));
    }

    void noSentenceIsTakenDuringATransfer()
    {
        link->canUpdateRunning = true;
        // The slot is called once here but takes nothing, so the sentence waits in the queue. The
        // call after the flag has dropped handles it and empties the queue.
        receive({"CM1,01"});
        QVERIFY(!link->configMode);
        QCOMPARE(link->receiveQueue.size(), 1);
        link->canUpdateRunning = false;
        dialog->slotReceivedSentence();
        QVERIFY(link->configMode);
        QVERIFY(link->receiveQueue.isEmpty());
    }

    // The capture keeps the records of a running read in memory (nothing reaches a store
    // before the read is whole) and ends only once every index up to the firmware's last
    // one is held.
    void statisticsCapture_data()
    {
        QTest::addColumn<QString>("firmware");
        // The start value of exportFlags. In these rows 1 is an automatic and 2 a manual read of
        // SS1, while 4 and 8 are the same pair for SS2.
        QTest::addColumn<int>("bits");
        QTest::addColumn<QStringList>("sentences");
        QTest::addColumn<bool>("ends");
        // Builds one sentence for each index from 0 to last, leaving out those listed in without.
        // The index is written as two hexadecimal digits: 18 under SS1 gives SS1,12,00,00,00, and
        // toUpper() makes 1e into 1E.
        auto stream = [](const char* name, int last, QList<int> without) {
            QStringList list;
            for (int i = 0; i <= last; ++i) {
                if (!without.contains(i))
                    list << QStringLiteral("%1,%2,00,00,00")
                                .arg(QLatin1String(name))
                                .arg(i, 2, 16, QLatin1Char('0'))
                                .toUpper();
            }
            return list;
        };
        // Indexes 0 to 0x35 are 54 records. An automatic read is complete with 52 of them, lacking
        // 0x12 and 0x1E; the next row shows that the same stream leaves a manual read open.
        QTest::newRow("auto ends without 0x12 and 0x1E")
            << "2.0.21.2" << 1 << stream("SS1", 0x35, {0x12, 0x1E}) << true;
        QTest::newRow("manual needs 0x12 and 0x1E") << "2.0.21.2" << 2 << stream("SS1", 0x35, {0x12, 0x1E}) << false;
        QTest::newRow("manual whole set ends") << "2.0.21.2" << 2 << stream("SS1", 0x35, {}) << true;
        // Index 0x35 does arrive, but 0x10 is missing, so the read stays open: a capture may not
        // end on the last record alone.
        QTest::newRow("last index alone does not end") << "2.0.21.2" << 1 << stream("SS1", 0x35, {0x10}) << false;
        QTest::newRow("0x34 ends on 2.0.20_RC3") << "2.0.20_RC3" << 1 << stream("SS1", 0x34, {}) << true;
        QTest::newRow("0x34 does not end 2.0.21.2") << "2.0.21.2" << 1 << stream("SS1", 0x34, {}) << false;
        QTest::newRow("0x31 ends on 2.0.19_RC9") << "2.0.19_RC9" << 1 << stream("SS1", 0x31, {}) << true;
        QTest::newRow("SS2 0 to 7 ends") << "2.0.21.2" << 4 << stream("SS2", 7, {}) << true;
        QTest::newRow("SS2 manual") << "2.0.21.2" << 8 << stream("SS2", 7, {3}) << false;
        // A complete SS1 set does not end a read that waits for SS2 records.
        QTest::newRow("SS1 ignored while SS2 runs") << "2.0.21.2" << 4 << stream("SS1", 0x35, {}) << false;
        // Takes the set that ends the read two rows of SS1 above and cuts index 5 to four fields
        // instead of five. That index then counts as missing, and the read stays open.
        QStringList damaged = stream("SS1", 0x31, {});
        damaged[5] = QStringLiteral("SS1,05,00,00");
        QTest::newRow("a damaged record does not count") << "2.0.19_RC9" << 1 << damaged << false;
    }

    void statisticsCapture()
    {
        QFETCH(QString, firmware);
        QFETCH(int, bits);
        QFETCH(QStringList, sentences);
        QFETCH(bool, ends);
        link->versionSentence = QStringLiteral("VR1,BMS1,0000ABCD,") + firmware;
        // The page reads the firmware from its own transport, which follows the dialog's.
        dialog->statisticsPage->slotCommunicatorChanged(CommunicatorSelector::USB, link.get());
        // Setting the bits by hand puts the page into a running read without any request to a
        // unit.
        dialog->statisticsPage->exportFlags = uint8_t(bits);
        QSettings own;
        QSettings manualStore(QStringLiteral("Korvaliteron"),
                              QStringLiteral("Vosk BMS Control Panel\\Manually Exported Statistics"));
        // Emptied first, so that a record from an earlier run cannot be taken for one written by
        // this read.
        manualStore.clear();
        receive(sentences);
        own.sync();
        manualStore.sync();
        // The flags fall back to zero when the read ends, so zero here stands for a finished
        // capture.
        QCOMPARE(dialog->statisticsPage->exportFlags == 0, ends);
        // Each sentence is looked up as a key in both stores and must be absent from them, whether
        // or not the read has ended.
        for (const QString& sentence : sentences)
            QVERIFY(!own.contains(sentence) && !manualStore.contains(sentence));
        // Rows whose read stays open still have their bits set at this point.
        dialog->statisticsPage->exportFlags = 0;
        manualStore.clear();
    }
};

VOSK_TEST_MAIN(TestTorvane)
#include "tst_torvane.moc"

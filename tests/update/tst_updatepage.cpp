/*
 * Drives an update page through its slots and sentence parser against a fake link, checking which
 * firmware files it accepts, what must happen before an update may start, and how progress reports
 * change its state. Each data row gets a fresh link, map and page from init(), already connected
 * and logged in, and cleanup() fails the test if a message box or file name it armed was not used.
 * The usual path is to write a hex file, load it, press start, then feed progress pairs by hand,
 * since no worker exists to send them. Effects outside the page are counted through the page's
 * shell callbacks and signals.
 */
#include "TestSupport.h"

#include "HangGuard.h"

#include "link/Communicator.h"
#include "link/bind/CSntcMap.h"
#include "link/bind/Param.h"
#include "update/UpdatePage.h"
#include "update/UpdateTiming.h"
#include "widgets/FileDialog.h"
#include "widgets/ManufacturingMode.h"
#include "widgets/MessageBox.h"
#include "widgets/myTabWidget.h"

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>

#include <cerrno>
#include <sys/stat.h>

namespace {

// A transport without a port or worker: it records what it is asked to write, and a test
// sets its link state by hand.
class RecordingCommunicator : public Communicator
{
public:
    // Starts as a connected unit of family BMS1 running 2.0.19, the same family that
    // firmwareFile() writes by default, so a default file fits without further setup.
    RecordingCommunicator()
    {
        connected = true;
        hardwareId = QStringLiteral("BMS1");
        versionSentence = QStringLiteral("VR1,BMS1,00000001,2.0.19");
        statusText = QStringLiteral("version 2.0.19");
    }
    // Reports the full size as written, so a caller sees every write succeed. Bytes pile up until
    // a test clears them.
    qint64 write(const char* data, qint64 size) override
    {
        written.append(data, static_cast<int>(size));
        return size;
    }
    // The sentences written, without their CRC and CR.
    QStringList sentences() const
    {
        QStringList out;
        // Splitting at CR leaves an empty piece after the last sentence. The size test drops it,
        // along with any piece that would have nothing left once its last three characters are
        // cut.
        for (const QByteArray& line : written.split('\r')) {
            if (line.size() > 3)
                out << QString::fromLatin1(line.left(line.size() - 3));
        }
        return out;
    }
    // Changes only the link's own fields. The page is not told, so a test that needs a reaction
    // must send the page a sentence or call one of its slots afterwards.
    void setFirmware(const QString& firmware)
    {
        inBootloader = firmware == QLatin1String("boot");
        // The two-argument form of arg() replaces both places in one pass, so a percent sign in
        // the first text could not be taken for a place marker.
        versionSentence = QStringLiteral("VR1,%1,00000001,%2").arg(QString(hardwareId), firmware);
        statusText = inBootloader ? QStringLiteral("in bootloader mode") : QStringLiteral("version ") + firmware;
    }
    // Raw bytes in the order written, including those of the connection made in init(). Tests that
    // compare sentences clear this first.
    QByteArray written;
};

// One record in file form: 2-byte big-endian length, then the data, as hex text.
QByteArray rec(const QByteArray& data)
{
    QByteArray bytes;
    // The length has two bytes, so data may hold at most 65535 bytes. For "BMS1" the size 4 gives
    // 00 04, and the record becomes 0004424D5331.
    bytes.append(static_cast<char>(data.size() >> 8));
    bytes.append(static_cast<char>(data.size() & 0xFF));
    return (bytes + data).toHex().toUpper();
}

// Builds a whole file of four records: family, version, a four-byte serial number and three bytes
// of image data. With the defaults this is 25 bytes, or 50 characters of text. The page takes
// everything from the fourth record on as the image, length bytes included, which is why tests
// expect 0003AABBCC and not AABBCC.
QByteArray firmwareFile(const QByteArray& family = "BMS1", const QByteArray& version = "2.0.19")
{
    return rec(family) + rec(version) + rec(QByteArray::fromHex("00000001")) + rec(QByteArray::fromHex("AABBCC"));
}

} // namespace

// Holds the fixture and the tests. Qt Test runs a _data function before init(), so those functions
// may use the directory, which lives as long as this object, but not the page, map or link.
class TestUpdatePage : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    // These three are created in init() and deleted in cleanup(), so no state of the page carries
    // over from one row to the next.
    CSntcMap* map = nullptr;
    RecordingCommunicator* comm = nullptr;
    UpdatePage* page = nullptr;
    // Counts calls of the shell's export callback. The callback answers with exportResult, which a
    // test may set to false to make the export fail.
    int exports = 0;
    bool exportResult = true;
    int backups = 0;
    // Counts the page's requests to throw away a stored configuration backup.
    int discards = 0;
    // Counts only the calls that switch statistics off; a call that switches them on adds nothing.
    int statisticsOff = 0;

    // Overwrites the file of the same name, so a second load in one test replaces the first file's
    // content. The local QFile closes on return, which puts the bytes on disk before the page
    // opens the path.
    QString writeFile(const QByteArray& bytes, const QString& name = QStringLiteral("fw.txt"))
    {
        const QString path = dir.filePath(name);
        QFile file(path);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(bytes);
        return path;
    }

    // Arms the file dialog and then presses the open button. A message box answer is armed only
    // when a refusal is expected, because cleanup() fails on an answer left over.
    void load(const QByteArray& bytes, bool expectMessage = false)
    {
        FileDialog::setNextFileName(writeFile(bytes));
        if (expectMessage)
            MessageBox::setNextAnswer(QMessageBox::Ok);
        page->slotOpenFirmwareFileClicked(false);
    }

    // Backs the configuration up as the configuration page would (stored or not).
    void backupAnswers(bool stored)
    {
        // The page reads the result once the signal has returned, so the slot must write it during
        // the emit. Without this connection nobody sets the result, which is the "nobody backs up"
        // case. Using the page as context ends the connection with the page.
        QObject::connect(page, &UpdatePage::sigBackupConfiguration, page, [this, stored](bool* result) {
            ++backups;
            *result = stored;
        });
    }

private slots:
    void init()
    {
        exports = backups = discards = statisticsOff = 0;
        exportResult = true;
        // The shell is static and shared by all pages, so it is set anew for each row and emptied
        // in cleanup(). Both callbacks capture this test object.
        UpdatePage::shell = {[this] {
                                 ++exports;
                                 return exportResult;
                             },
                             [this](bool on) { statisticsOff += on ? 0 : 1; }};
        comm = new RecordingCommunicator;
        map = new CSntcMap;
        page = new UpdatePage(map, comm);
        QObject::connect(page, &UpdatePage::sigDiscardConfigurationBackup, page, [this] { ++discards; });
        // Connects first and then logs in at level 2. Tests therefore start logged in and not
        // charging, and a row that needs another state must send its own PW1 or CS sentence.
        page->connectionStateChanged(true);
        page->processSentence(QStringLiteral("PW1,2"));
    }

    void cleanup()
    {
        QVERIFY2(!MessageBox::hasPendingAnswer(), "an armed message box answer was not used");
        QVERIFY2(!FileDialog::hasPendingAnswer(), "an armed file name was not used");
        MessageBox::clearAnswers();
        FileDialog::clearAnswers();
        // The page was built on the map and the link, so it goes before them.
        delete page;
        delete map;
        delete comm;
        UpdatePage::shell = {};
        // Undoes the shortened reconnect wait that one test sets, so later tests run with the
        // normal times.
        UpdateTiming::restoreDefaults();
    }

    void load_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("family"); // the connected unit's
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("serial");

        // An empty message means the load succeeds. The serial record 00000001 is shown as the
        // decimal number 1.
        QTest::newRow("fits the unit") << firmwareFile() << "BMS1" << QString() << "2.0.19"
                                       << "1";
        // The version comes from the file, so markup in it must reach the label as plain
        // characters and not be rendered.
        QTest::newRow("version text with markup is shown as text")
            << firmwareFile("BMS1", "<img src=x>2.0.19") << "BMS1" << QString() << "<img src=x>2.0.19"
            << "1";
        QTest::newRow("other family") << firmwareFile("BMS2") << "BMS1"
                                      << "The firmware is for different device!" << QString() << QString();
        QTest::newRow("family unknown (no unit yet)")
            << firmwareFile() << ""
            << "The firmware is for different device!" << QString() << QString();
        QByteArray halfPair = firmwareFile();
        // In the 50-character default file this is index 46, the first digit of BB. The pair
        // becomes "xB", which tests that one bad digit is refused and not skipped over, as
        // QByteArray::fromHex would do.
        halfPair[halfPair.size() - 4] = 'x';
        QTest::newRow("pair with one hex digit") << halfPair << "BMS1"
                                                 << "Bad file format!" << QString() << QString();
        QTest::newRow("odd character count") << firmwareFile() + "A"
                                             << "BMS1"
                                             << "Bad file format!" << QString() << QString();
        QTest::newRow("empty file") << QByteArray() << "BMS1"
                                    << "Bad file format!" << QString() << QString();
        QTest::newRow("ends before record 3") << rec("BMS1") + rec("2.0.19") << "BMS1"
                                              << "Bad file format!" << QString() << QString();
        // Cuts the final CC. The last record still announces three bytes but holds two, so the
        // lengths inside the image are checked too.
        QTest::newRow("one byte short") << firmwareFile().left(firmwareFile().size() - 2) << "BMS1"
                                        << "Bad file format!" << QString() << QString();
    }

    // Each load starts from empty labels: a refused file never shows the previous one's.
    void load()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, family);
        QFETCH(QString, message);
        QFETCH(QString, version);
        QFETCH(QString, serial);
        // Loads a good file while the unit is still BMS1, so the labels hold 1.9.9 before the
        // row's own file comes. Only then is the family changed and the message record reset, so
        // the count below covers the second load alone.
        load(firmwareFile("BMS1", "1.9.9"));
        comm->hardwareId = family;
        MessageBox::resetRecord();
        load(bytes, !message.isEmpty());
        QCOMPARE(MessageBox::callCount(), message.isEmpty() ? 0 : 1);
        if (!message.isEmpty())
            QCOMPARE(MessageBox::lastText(), message);
        QCOMPARE(page->versionLabel->text(), version);
        QCOMPARE(page->versionLabel->textFormat(), Qt::PlainText);
        QCOMPARE(page->serialLabel->text(), serial);
        QCOMPARE(page->fileLabel->text().isEmpty(), message.isEmpty() ? false : true);
        QCOMPARE(page->startUpdateButton->isEnabled(), message.isEmpty());
        // After a refusal the image must be empty, not the one from the 1.9.9 file, or a later
        // start could send firmware that the labels no longer name.
        QCOMPARE(page->controlUnitImage(), message.isEmpty() ? QByteArray::fromHex("0003AABBCC") : QByteArray());
    }

    // Neither a device that never ends nor a FIFO that waits for a writer is opened: today's
    // mistake would exhaust memory or hold the window.
    void notRegularFileIsRefused_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("endless device") << QStringLiteral("/dev/zero");
        const QString fifo = dir.filePath(QStringLiteral("fifo"));
        // A FIFO that is already there will do as well, so EEXIST is accepted. It must be made
        // here, before the row is added, since the test only opens the path.
        QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0 || errno == EEXIST);
        QTest::newRow("FIFO") << fifo;
        QTest::newRow("directory") << dir.path();
    }
    void notRegularFileIsRefused()
    {
        QFETCH(QString, path);
        load(firmwareFile()); // a good file first: the refusal must take its values away
        QVERIFY(!page->controlUnitImage().isEmpty());
        MessageBox::resetRecord();
        FileDialog::setNextFileName(path);
        MessageBox::setNextAnswer(QMessageBox::Ok);
        {
            // Opening a FIFO for reading blocks until a writer comes, and /dev/zero has no end, so
            // a wrong open would hang the test run. The inner block ends the guard right after the
            // load.
            HangGuard guard("loading a control-unit firmware file", std::chrono::seconds(20));
            page->slotOpenFirmwareFileClicked(false);
        }
        QCOMPARE(MessageBox::callCount(), 1);
        QCOMPARE(MessageBox::lastText(), QStringLiteral("Could not open the file!"));
        QVERIFY(page->fileLabel->text().isEmpty());
        QVERIFY(page->controlUnitImage().isEmpty());
        QVERIFY(!page->startUpdateButton->isEnabled());
    }

    // A file is read in pieces, so a large one loads whole: this one holds a 12 MiB image in
    // 24 MiB of text.
    void largeFileLoads()
    {
        QByteArray image;
        // Makes 192 records of 65534 data bytes plus 2 length bytes, 64 KiB each and 12 MiB in
        // all. Each record is filled with its own byte value, so a piece lost, doubled or put in
        // the wrong place changes the image.
        for (int i = 0; i < 12 * 16; ++i) {
            const QByteArray data(64 * 1024 - 2, static_cast<char>(i));
            image += QByteArray::fromHex(rec(data));
        }
        const QByteArray head = rec("BMS1") + rec("2.0.19") + rec(QByteArray::fromHex("00000001"));
        // toHex() gives lower-case digits while rec() gives upper-case ones, so this file also
        // shows that both are read.
        const QString path = writeFile(head + image.toHex(), QStringLiteral("large.txt"));
        // The image alone makes exactly 24 MiB of text; the three records before it take the size
        // over that.
        QVERIFY(QFileInfo(path).size() > 24 * 1024 * 1024);
        FileDialog::setNextFileName(path);
        page->slotOpenFirmwareFileClicked(false);
        QCOMPARE(page->controlUnitImage().size(), image.size());
        QVERIFY(page->controlUnitImage() == image);
        QVERIFY(page->startUpdateButton->isEnabled());
    }

    // Each row sets the state at the moment start is pressed and lists what may happen. The order
    // of the gates shows in the counts: charger, login and family refuse with a message before
    // anything is saved, then comes the export, then the backup, and last the request to the link.
    void startGates_data()
    {
        QTest::addColumn<bool>("charging");
        QTest::addColumn<bool>("loggedIn");
        QTest::addColumn<QString>("unitFirmware"); // "boot" for the bootloader
        QTest::addColumn<QByteArray>("fileVersion");
        QTest::addColumn<bool>("exportOk");
        QTest::addColumn<int>("backup"); // -1 nobody answers, 0 not stored, 1 stored
        QTest::addColumn<bool>("connected");
        QTest::addColumn<QString>("familyNow");
        QTest::addColumn<QString>("message"); // message box text, if any
        QTest::addColumn<int>("expectedExports");
        QTest::addColumn<int>("expectedBackups");
        QTest::addColumn<bool>("requested");
        QTest::addColumn<QString>("status");

        const QString started = QStringLiteral("Starting firmware update...");
        const QString couldNotSave = QStringLiteral("Update failed! Could not save configuration.");
        const QString noDevice = QStringLiteral("Update failed! Device not responding.");
        QTest::newRow("charging") << true << true << "2.0.19" << QByteArray("2.0.20") << true << 1 << true << "BMS1"
                                  << "Charging is in progress, and the action \nyou are trying to execute may cause "
                                     "\nundefined behavior. Please disconnect the \ncharger before and try again."
                                  << 0 << 0 << false << QString();
        QTest::newRow("no login") << false << false << "2.0.19" << QByteArray("2.0.20") << true << 1 << true << "BMS1"
                                  << "Please log in first" << 0 << 0 << false << QString();
        // A unit running LED_TEST needs no login and has nothing saved, although a 2.0.20 file
        // would otherwise call for both an export and a backup. The bootloader row below behaves
        // the same.
        QTest::newRow("LED_TEST without login") << false << false << "LED_TEST" << QByteArray("2.0.20") << true << 1
                                                << true << "BMS1" << QString() << 0 << 0 << true << started;
        QTest::newRow("bootloader without login") << false << false << "boot" << QByteArray("2.0.20") << true << 1
                                                  << true << "BMS1" << QString() << 0 << 0 << true << started;
        // Together with the next two rows this marks where the export begins: 2.0.18 gets a backup
        // only, while 2.0.19_RC12 and 2.0.20 get both.
        QTest::newRow("file 2.0.18: backup only") << false << true << "2.0.19" << QByteArray("2.0.18") << true << 1
                                                  << true << "BMS1" << QString() << 0 << 1 << true << started;
        QTest::newRow("file 2.0.19_RC12: export, backup")
            << false << true << "2.0.19" << QByteArray("2.0.19_RC12") << true << 1 << true << "BMS1" << QString() << 1
            << 1 << true << started;
        QTest::newRow("file 2.0.20: export, backup") << false << true << "2.0.19" << QByteArray("2.0.20") << true << 1
                                                     << true << "BMS1" << QString() << 1 << 1 << true << started;
        QTest::newRow("LED file: neither") << false << true << "2.0.19" << QByteArray("LED_2.1") << true << 1 << true
                                           << "BMS1" << QString() << 0 << 0 << true << started;
        QTest::newRow("CAN unit: neither") << false << true << "CAN_RETRANSMITTER" << QByteArray("2.0.20") << true << 1
                                           << true << "BMS1" << QString() << 0 << 0 << true << started;
        // The export runs first, so its failure stops the start before a backup is asked for.
        QTest::newRow("export fails") << false << true << "2.0.19" << QByteArray("2.0.20") << false << 1 << true
                                      << "BMS1" << QString() << 1 << 0 << false << couldNotSave;
        QTest::newRow("backup not stored") << false << true << "2.0.19" << QByteArray("2.0.18") << true << 0 << true
                                           << "BMS1" << QString() << 0 << 1 << false << couldNotSave;
        // With no receiver for the signal the result stays false, so the start is refused just as
        // when the backup could not be stored.
        QTest::newRow("nobody backs up") << false << true << "2.0.19" << QByteArray("2.0.18") << true << -1 << true
                                         << "BMS1" << QString() << 0 << 0 << false << couldNotSave;
        // The backup has already succeeded here. The start fails only at the last step, when the
        // link does not take the request.
        QTest::newRow("link lost: request not taken") << false << true << "2.0.19" << QByteArray("2.0.18") << true << 1
                                                      << false << "BMS1" << QString() << 0 << 1 << false << noDevice;
        // The family was right when the file was loaded, so only a second check at the start can
        // catch the change. It comes before any saving.
        QTest::newRow("family changed since the load")
            << false << true << "2.0.19" << QByteArray("2.0.20") << true << 1 << true << "BMS2"
            << "The firmware is for different device!" << 0 << 0 << false << QString();
    }

    void startGates()
    {
        QFETCH(bool, charging);
        QFETCH(bool, loggedIn);
        QFETCH(QString, unitFirmware);
        QFETCH(QByteArray, fileVersion);
        QFETCH(bool, exportOk);
        QFETCH(int, backup);
        QFETCH(bool, connected);
        QFETCH(QString, familyNow);
        QFETCH(QString, message);
        QFETCH(int, expectedExports);
        QFETCH(int, expectedBackups);
        QFETCH(bool, requested);
        QFETCH(QString, status);

        // The file is loaded while the unit is still BMS1 and the link is up, so the load always
        // succeeds. The row's firmware, family and link state are set only afterwards and are met
        // by the start alone.
        load(firmwareFile("BMS1", fileVersion));
        QVERIFY(page->startUpdateButton->isEnabled());
        comm->setFirmware(unitFirmware);
        comm->hardwareId = familyNow;
        exportResult = exportOk;
        if (backup >= 0)
            backupAnswers(backup == 1);
        // Both sentences are sent for every row, so the row decides the state and not the login
        // left by init().
        page->processSentence(charging ? QStringLiteral("CS2,01") : QStringLiteral("CS2,00"));
        page->processSentence(loggedIn ? QStringLiteral("PW1,2") : QStringLiteral("PW1,0"));
        // Exports and backups talk to the unit for a while; the link may go meanwhile.
        comm->connected = connected;

        MessageBox::resetRecord();
        if (!message.isEmpty())
            MessageBox::setNextAnswer(QMessageBox::Ok);
        page->slotStartUpdateClicked(false);

        QCOMPARE(MessageBox::callCount(), message.isEmpty() ? 0 : 1);
        if (!message.isEmpty())
            QCOMPARE(MessageBox::lastText(), message);
        QCOMPARE(exports, expectedExports);
        QCOMPARE(backups, expectedBackups);
        // A request taken by the link and a page that counts itself as running must agree;
        // otherwise the page would wait for an update nobody performs, or allow a second start.
        QCOMPARE(comm->firmwareUpdateRequested.load(), requested);
        QCOMPARE(page->updateRunning, requested);
        QCOMPARE(page->statusLabel->text(), status);
        if (requested) {
            QCOMPARE(statisticsOff, 1);
            QCOMPARE(comm->firmwareImage.get(), QByteArray::fromHex("0003AABBCC"));
            QVERIFY(!page->startUpdateButton->isEnabled());
        } else if (!status.isEmpty()) {
            // A start that failed after saving began gives the button back and leaves no
            // backup behind that the next connection would restore into an untouched unit.
            QVERIFY(page->startUpdateButton->isEnabled());
            // An export failure comes before the backup, so there is nothing to discard. In the
            // other failed rows the discard is asked for once, even when no backup was stored.
            QCOMPARE(discards, exportOk ? 1 : 0);
            QCOMPARE(page->progressBar->value(), 0);
        }
    }

    // The image handed over stays as it was while another file is loaded.
    void imageUnderTransferIsACopy()
    {
        load(firmwareFile());
        backupAnswers(true);
        page->slotStartUpdateClicked(false);
        QVERIFY(comm->firmwareUpdateRequested);
        // Loading stays possible during an update. The empty third record shows that a file
        // without a serial number is accepted too.
        load(rec("BMS1") + rec("2.0.21") + rec("") + rec("\x01\x02\x03\x04"));
        QCOMPARE(comm->firmwareImage.get(), QByteArray::fromHex("0003AABBCC"));
        // The page now holds the new file's image, 0004 and its four bytes, while the link keeps
        // the one it was given.
        QCOMPARE(page->controlUnitImage(), QByteArray::fromHex("000401020304"));
    }

    // Reports are pairs, and a negative progress means different things by stage. In stage 1, -1
    // is a bad file and -2 a lost unit. In stage 2, -1 shows the formatting text and the update
    // keeps running, while -2 gives up. Negative values leave the bar where it was.
    void progressSequences_data()
    {
        QTest::addColumn<QList<int>>("reports"); // progress, stage, progress, stage, ...
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("running");
        QTest::addColumn<bool>("statusVisible");
        QTest::addColumn<int>("bar");

        // The last pair decides the result: 40 in stage 1 leaves the bar at 40 and the transfer
        // text in view.
        QTest::newRow("transfer") << QList<int>{0, 0, 100, 0, 0, 1, 40, 1} << "Updating firmware..." << true << true
                                  << 40;
        QTest::newRow("bad file") << QList<int>{0, 1, 30, 1, -1, 1} << "Update failed! Bad file." << false << true
                                  << 30;
        QTest::newRow("unit lost mid-transfer")
            << QList<int>{0, 1, 30, 1, -2, 1} << "Update failed! Device not responding." << false << true << 30;
        // 100 in stage 1 does not end the update, since a restore may follow. Only 100 in stage 2
        // ends it and hides the status text.
        QTest::newRow("complete, no restore")
            << QList<int>{100, 1, 100, 2} << "Loading configuration complete." << false << false << 100;
        QTest::newRow("complete, restored") << QList<int>{100, 1, -1, 2, 0, 2, 50, 2, 100, 2}
                                            << "Loading configuration complete." << false << false << 100;
        QTest::newRow("restore retried later")
            << QList<int>{100, 1, -1, 2, 0, 2, 20, 2, -1, 2} << "Formatting EEPROM..." << true << true << 20;
        QTest::newRow("restore given up") << QList<int>{100, 1, -1, 2, 0, 2, 20, 2, -1, 2, -2, 2}
                                          << "Loading configuration failed!" << false << true << 20;
        // Stages 3 and -1 must change neither text nor bar, so everything stays as 100 in stage 1
        // left it.
        QTest::newRow("other stages ignored")
            << QList<int>{100, 1, 5, 3, 7, -1} << "Update complete." << true << true << 100;
    }

    void progressSequences()
    {
        QFETCH(QList<int>, reports);
        QFETCH(QString, status);
        QFETCH(bool, running);
        QFETCH(bool, statusVisible);
        QFETCH(int, bar);
        load(firmwareFile());
        backupAnswers(true);
        page->slotStartUpdateClicked(false);
        QVERIFY(page->updateRunning);
        // Takes two entries per step; the bound keeps the second index inside the list.
        for (int i = 0; i + 1 < reports.size(); i += 2)
            page->slotUpdateProgress(reports.at(i), reports.at(i + 1));
        QCOMPARE(page->statusLabel->text(), status);
        QCOMPARE(page->updateRunning, running);
        QCOMPARE(page->statusLabel->isVisibleTo(page), statusVisible);
        QCOMPARE(page->progressBar->value(), bar);
        QCOMPARE(page->startUpdateButton->isEnabled(), !running);
        // The backup stays for the later success; only a start that never began drops it.
        QCOMPARE(discards, 0);
    }

    // After a failure the link goes and comes back (the unit restarts in its bootloader):
    // the failure text stays in view through it, also through the connection's report that
    // there is nothing to restore, and the unit is updated again without saving.
    void failureThenLinkDownAndUp()
    {
        load(firmwareFile());
        backupAnswers(true);
        page->slotStartUpdateClicked(false);
        page->slotUpdateProgress(-2, 1);
        QVERIFY(!page->updateRunning);
        comm->connected = false;
        page->connectionStateChanged(false);
        QVERIFY(!page->startUpdateButton->isEnabled());
        // No worker takes the request here, so the test clears the flag itself. Otherwise the
        // check after the second start would pass on the first start's request.
        comm->firmwareUpdateRequested = false;
        comm->connected = true;
        comm->setFirmware(QStringLiteral("boot"));
        // This report arrives while no update is running and before the page learns of the new
        // link. Shown as usual, it would replace the failure text with a success.
        page->slotUpdateProgress(100, 2);
        page->connectionStateChanged(true);
        QVERIFY(page->statusLabel->isVisibleTo(page));
        QCOMPARE(page->statusLabel->text(), QStringLiteral("Update failed! Device not responding."));
        QVERIFY(page->startUpdateButton->isEnabled());
        page->slotStartUpdateClicked(false);
        // Still 1 from the first start: a unit in its bootloader is updated without another
        // backup.
        QCOMPARE(backups, 1);
        QVERIFY(comm->firmwareUpdateRequested);
        QVERIFY(page->updateRunning);
        QCOMPARE(page->statusLabel->text(), QStringLiteral("Starting firmware update..."));

        // Once an update went well, link changes hide the texts again.
        page->slotUpdateProgress(100, 1);
        // This second report ends the update as a success, so the link change that follows may
        // hide the text.
        page->slotUpdateProgress(100, 2);
        page->connectionStateChanged(false);
        QVERIFY(!page->statusLabel->isVisibleTo(page));
    }

    void unitThatNeverReturnsFreesTheWindow_data()
    {
        QTest::addColumn<QList<int>>("reports");
        // Both rows stop where the page still counts as running and waits for the unit, once after
        // the transfer and once after a restore broke off at 10.
        QTest::newRow("after Update complete.") << QList<int>{100, 1};
        QTest::newRow("after a restore to be retried") << QList<int>{100, 1, -1, 2, 10, 2, -1, 2};
    }

    void unitThatNeverReturnsFreesTheWindow()
    {
        QFETCH(QList<int>, reports);
        UpdateTiming timing;
        // Shortened before the update starts, so the wait runs out after 50 ms. The limit of 2000
        // ms below leaves room for a slow machine.
        timing.reconnectWaitMs = 50;
        UpdateTiming::overrideForTests(timing);
        load(firmwareFile());
        backupAnswers(true);
        page->slotStartUpdateClicked(false);
        for (int i = 0; i + 1 < reports.size(); i += 2)
            page->slotUpdateProgress(reports.at(i), reports.at(i + 1));
        QVERIFY(page->updateRunning);
        // Keeps the event loop running while it waits, which the page's timeout needs in order to
        // fire. A plain check would see the page still running.
        QTRY_VERIFY_WITH_TIMEOUT(!page->updateRunning, 2000);
        QVERIFY(page->statusLabel->text().contains(QLatin1String("did not report back")));
    }

    // Rows start from the state init() leaves, logged in and not charging, so rows with only CS
    // sentences still expect a login.
    void processSentence_data()
    {
        QTest::addColumn<QStringList>("sentences");
        QTest::addColumn<bool>("loggedIn");
        QTest::addColumn<bool>("charging");
        QTest::newRow("level 1") << QStringList{"PW1,1"} << true << false;
        QTest::newRow("level 2") << QStringList{"PW1,2"} << true << false;
        QTest::newRow("level 0") << QStringList{"PW1,0"} << false << false;
        // A letter or an empty field counts as no login, so a damaged sentence takes the login
        // away and does not keep the old one.
        QTest::newRow("letter") << QStringList{"PW1,A"} << false << false;
        QTest::newRow("nothing after") << QStringList{"PW1,"} << false << false;
        QTest::newRow("CS2 on") << QStringList{"CS2,01"} << true << true;
        QTest::newRow("CS2 on, off") << QStringList{"CS2,01", "CS2,00"} << true << false;
        // The CS sentences are kept apart: CS3 going off does not cancel CS1, so the unit still
        // counts as charging.
        QTest::newRow("CS1 on, CS3 off") << QStringList{"CS1,01", "CS3,00"} << true << true;
        // A CS sentence without its field counts as off. CS9 in the next row is not one of the
        // charger sentences and changes nothing.
        QTest::newRow("CS4 on, CS4 without field") << QStringList{"CS4,01", "CS4"} << true << false;
        QTest::newRow("other CS sentence") << QStringList{"CS1,01", "CS9,00"} << true << true;
    }

    void processSentence()
    {
        QFETCH(QStringList, sentences);
        QFETCH(bool, loggedIn);
        QFETCH(bool, charging);
        for (const QString& s : sentences)
            page->processSentence(s);
        QCOMPARE(page->isLoggedIn(), loggedIn);
        QCOMPARE(page->isCharging(), charging);
    }

    // A "VR1" sentence names the unit's family for the next file check.
    void versionSentenceSetsFamily()
    {
        page->processSentence(QStringLiteral("VR1,BMS2,00000001,2.0.19"));
        QCOMPARE(QString(comm->hardwareId), QStringLiteral("BMS2"));
        load(firmwareFile("BMS2"));
        QCOMPARE(page->versionLabel->text(), QStringLiteral("2.0.19"));
        // An empty family field must not erase the known family, or the next file would be
        // refused.
        page->processSentence(QStringLiteral("VR1,"));
        QCOMPARE(QString(comm->hardwareId), QStringLiteral("BMS2"));
    }

    void canTabFollowsFlags_data()
    {
        QTest::addColumn<int>("parameter");
        QTest::addColumn<uint>("value");
        QTest::addColumn<bool>("enabled");
        // 0x4200 is 0x4000 and 0x0200 together, and the tab needs both bits. The last row sends 0
        // for another parameter, which must leave the tab as it was.
        QTest::newRow("both flags") << 0x1600 << 0x4200u << true;
        QTest::newRow("0x0200 alone") << 0x1600 << 0x0200u << false;
        QTest::newRow("0x4000 alone") << 0x1600 << 0x4000u << false;
        QTest::newRow("other parameter") << 0x1604 << 0x0u << true;
    }

    void canTabFollowsFlags()
    {
        QFETCH(int, parameter);
        QFETCH(uint, value);
        QFETCH(bool, enabled);
        QVERIFY(!page->getTabWidget()->isTabEnabled(1));
        // Sets all bits first so that the tab is enabled. The rows with one bit then have to
        // switch it off, and the row for the other parameter has to leave it on.
        page->slotConfigParamUpdate(0x1600, 0xFFFFFFFFu);
        page->slotConfigParamUpdate(parameter, value);
        QCOMPARE(page->getTabWidget()->isTabEnabled(1), enabled);
    }

    // The "VR1" bindings: numbers shown in decimal, FFFFFFFF as -1, all emptied when the
    // link goes.
    void deviceInformation()
    {
        // Goes through the map and not the page's own parser. The labels do not follow the field
        // order: the first shows the third field after VR1, the second shows FFFFFFFF as a signed
        // number, and the third turns 0000000A into 10.
        map->dispatch(QStringLiteral("VR1,BMS1,FFFFFFFF,2.0.19_RC9,0000000A"));
        QCOMPARE(page->bindings().size(), 4);
        auto text = [this](int i) { return qobject_cast<QLabel*>(page->bindings().at(i)->widget)->text(); };
        QCOMPARE(text(0), QStringLiteral("2.0.19_RC9"));
        QCOMPARE(text(1), QStringLiteral("-1"));
        QCOMPARE(text(2), QStringLiteral("10"));
        page->connectionStateChanged(false);
        for (int i = 0; i < 4; ++i) {
            QVERIFY(text(i).isEmpty());
            QVERIFY(!page->bindings().at(i)->widget->isEnabled());
        }
        QVERIFY(!page->discoverButton->isEnabled());
        // Drops what earlier connections wrote, so the comparison below shows that a new link asks
        // for the version exactly once.
        comm->written.clear();
        page->connectionStateChanged(true);
        QVERIFY(page->bindings().at(0)->widget->isEnabled());
        QCOMPARE(comm->sentences(), QStringList{"VR1,?"});
    }

    void manufacturingRows_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QStringList>("sent");
        // 305419896 is 12345678 in hex. Each press sends a version query first, even when the
        // entry is then refused.
        QTest::newRow("serial") << "serial" << QStringList{"305419896"} << QStringList{"VR1,?", "SN1,12345678"};
        // 4294967296 is one more than eight hex digits can hold. The customer row below uses
        // 4294967295, the largest value that fits, sent as FFFFFFFF.
        QTest::newRow("serial too large") << "serial" << QStringList{"4294967296"} << QStringList{"VR1,?"};
        QTest::newRow("serial negative") << "serial" << QStringList{"-1"} << QStringList{"VR1,?"};
        QTest::newRow("customer and feature set")
            << "customer" << QStringList{"1", "4294967295"} << QStringList{"VR1,?", "CI1,00000001,FFFFFFFF"};
        // The 5 is valid by itself, but both numbers go out in one sentence, so one bad entry
        // holds back both.
        QTest::newRow("letters as customer id") << "customer" << QStringList{"abc", "5"} << QStringList{"VR1,?"};
    }

    void manufacturingRows()
    {
        QFETCH(QString, button);
        QFETCH(QStringList, entries);
        QFETCH(QStringList, sent);
        // The flag is global and is set only while this second page is built, so it cannot leak
        // into other tests. The page lives on the stack and is gone before cleanup() deletes the
        // map and link it uses.
        gManufacturingMode = true;
        UpdatePage mPage(map, comm);
        gManufacturingMode = false;
        mPage.connectionStateChanged(true);
        comm->setFirmware(QStringLiteral("2.0.19"));
        // A changed firmware shows only when the page handles its next sentence; this one is sent
        // just for that. The rows stay hidden for 2.0.19 and appear when LED_TEST stands anywhere
        // in the version text.
        mPage.processSentence(QStringLiteral("DB1,x"));
        QVERIFY(!mPage.serialNumberButton->isVisibleTo(&mPage));
        comm->setFirmware(QStringLiteral("v1_LED_TEST_b"));
        mPage.processSentence(QStringLiteral("DB1,x"));
        QVERIFY(mPage.serialNumberButton->isVisibleTo(&mPage));
        QVERIFY(mPage.featureSetIdEdit->isVisibleTo(&mPage));

        // Removes the query written on connecting, so the sentences compared below come from the
        // button alone.
        comm->written.clear();
        if (button == QLatin1String("serial")) {
            mPage.serialNumberEdit->setText(entries.at(0));
            mPage.slotSerialNumberPressed();
        } else {
            mPage.customerIdEdit->setText(entries.at(0));
            mPage.featureSetIdEdit->setText(entries.at(1));
            mPage.slotSetCustomerIDPressed();
        }
        QCOMPARE(comm->sentences(), sent);
        // A value sent clears its entry; a refused one stays for correction.
        const QLineEdit* edit = button == QLatin1String("serial") ? mPage.serialNumberEdit : mPage.customerIdEdit;
        // The version query is always there, so more than one sentence means that the value itself
        // went out.
        QCOMPARE(edit->text().isEmpty(), sent.size() > 1);
    }
};

// The class has Q_OBJECT inside a source file, so the moc output must be included at the end,
// after the class is complete.
VOSK_TEST_MAIN(TestUpdatePage)
#include "tst_updatepage.moc"

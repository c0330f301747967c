#include "TestSupport.h"

#include "app/CommLogWriter.h"
#include "app/FirmwareWebCheck.h"
#include "app/Torvane.h"
#include "link/Communicator.h"
#include "link/WriteLog.h"
#include "widgets/FileDialog.h"

#include <QAction>
#include <QDir>
#include <QSettings>
#include <memory>

// The communication log as the main dialog runs it: the writeLog entry point, the unit's
// serial number from its version answer, the link state from the status report and the
// three Options entries.
class TestCommLogDialog : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> root;
    std::unique_ptr<Torvane> dialog;
    std::unique_ptr<Communicator> link;

    QString logDir(const QString& name = QStringLiteral("logs")) const { return root->path() + "/" + name; }

    static QString todaysFile(uint32_t serial) { return CommLogWriter::fileName(serial, QDate::currentDate(), 0); }

    // The lines of a log file without their time stamps. The selector's own serial transport
    // runs beside the dialog and logs its attempts on this machine's ports; its lines are left
    // out.
    static QStringList linesOf(const QString& path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return {QStringLiteral("<missing ") + path + QStringLiteral(">")};
        const QByteArray all = file.readAll();
        QStringList lines;
        for (const QByteArray& line : all.split('\n')) {
            if (line.isEmpty())
                continue;
            if (!line.endsWith('\r'))
                lines << QStringLiteral("<no CR>");
            const QString text = QString::fromLatin1(line.mid(13).chopped(1)); // after "hh:mm:ss.zzz,"
            const bool otherPort = text.contains(QLatin1String(" on port ")) && !text.endsWith(QLatin1String("ACM0"));
            if (otherPort || text.startsWith(QLatin1String("0,<-")) || text.startsWith(QLatin1String("0,x>")))
                continue;
            lines << text;
        }
        return lines;
    }

    void makeDialog()
    {
        dialog = std::make_unique<Torvane>();
        // The selector's own transport reports its link down when its worker starts; only the
        // reports made here may reach the dialog.
        QObject::disconnect(CommunicatorSelector::instance().getCommunicator(), nullptr, dialog.get(), nullptr);
        QCoreApplication::sendPostedEvents(dialog.get(), QEvent::MetaCall);
        link = std::make_unique<Communicator>();
        dialog->setCommunicatorForTests(link.get());
    }

    void connectUnit(const QString& serialHex)
    {
        link->connected = true;
        link->statusText = QStringLiteral("version 2.0.19_RC9");
        link->versionSentence = QStringLiteral("VR1,BMS2,") + serialHex + QStringLiteral(",2.0.19_RC9");
        dialog->slotReceivedVersionString(link->versionSentence);
    }

private slots:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("Korvaliteron"));
        QCoreApplication::setApplicationName(QStringLiteral("Vosk BMS Control Panel"));
        // No test reaches out to the real support page.
        FirmwareWebCheck::setDefaultPageUrlForTest(QUrl(QStringLiteral("http://127.0.0.1:9/")));
    }

    void init()
    {
        root = std::make_unique<QTemporaryDir>();
        QVERIFY(QDir(root->path()).mkpath(QStringLiteral("logs")));
        QSettings().clear();
        QSettings().setValue(QStringLiteral("LogFileDir"), logDir());
        FileDialog::clearAnswers();
        FileDialog::resetRecord();
    }

    void cleanup()
    {
        if (dialog)
            dialog->setCommunicatorForTests(nullptr);
        dialog.reset();
        link.reset();
        CommunicatorSelector::instance().selectCommunicator(CommunicatorSelector::Dummy);
        root.reset();
    }

    // The start-up lines wait for the first unit and open its file, followed by the lines
    // logged since, in order.
    void startupLinesOpenTheFirstUnitsFile()
    {
        makeDialog();
        writeLog(QStringLiteral("Trying to connect on port /dev/ttyACM0"), 3);
        link->connected = true;
        writeLog(QStringLiteral("Connected to BMS on port /dev/ttyACM0"), 0);
        dialog->slotReceivedVersionString(QStringLiteral("VR1,BMS2,0000ABCD,2.0.19_RC9"));
        writeLog(QStringLiteral("<-PW1,secret,4A\r"), 0);
        writeLog(QStringLiteral("VR1,BMS2,0000ABCD,2.0.19_RC9"), 0);
        QCOMPARE(dialog->getSerialNumber(), uint32_t(0xABCD));
        QCOMPARE(linesOf(logDir() + "/" + todaysFile(0xABCD)),
                 (QStringList{"0,Vosk BMS Control Panel started", "0,Vosk BMS Control Panel v2.2.5.1",
                              "3,Trying to connect on port /dev/ttyACM0", "0,Connected to BMS on port /dev/ttyACM0",
                              "0,VR1,BMS2,0000ABCD,2.0.19_RC9"}));
    }

    // "Write Log" off: nothing reaches a file; the unit's number is still forgotten when the
    // status report tells of the link loss, so the next unit logs under its own number.
    void writeLogOffAndALinkLoss()
    {
        makeDialog();
        QVERIFY(dialog->writeLogAction->isChecked());
        dialog->writeLogAction->trigger();
        QCOMPARE(QSettings().value(QStringLiteral("WriteLog")).toBool(), false);

        connectUnit(QStringLiteral("00000001"));
        writeLog(QStringLiteral("not written"), 0);
        link->connected = false;
        dialog->slotUpdateStatus(0);
        connectUnit(QStringLiteral("00000002"));
        QCOMPARE(dialog->getSerialNumber(), uint32_t(2));

        dialog->writeLogAction->trigger();
        QCOMPARE(QSettings().value(QStringLiteral("WriteLog")).toBool(), true);
        writeLog(QStringLiteral("written"), 0);
        QCOMPARE(QDir(logDir()).entryList(QDir::Files), QStringList{todaysFile(2)});
        QCOMPARE(linesOf(logDir() + "/" + todaysFile(2)),
                 (QStringList{"0,Vosk BMS Control Panel started", "0,Vosk BMS Control Panel v2.2.5.1", "0,written"}));
    }

    // The stored "WriteLog" off already holds back the start-up lines.
    void storedWriteLogOffHoldsNothing()
    {
        QSettings().setValue(QStringLiteral("WriteLog"), false);
        makeDialog();
        QVERIFY(!dialog->writeLogAction->isChecked());
        dialog->writeLogAction->trigger();
        connectUnit(QStringLiteral("00000003"));
        writeLog(QStringLiteral("first"), 0);
        QCOMPARE(linesOf(logDir() + "/" + todaysFile(3)), QStringList{"0,first"});
    }

    // Choosing a directory stores it and moves the next line there; cancelling changes nothing.
    void chooseLogDirectory()
    {
        makeDialog();
        connectUnit(QStringLiteral("00000007"));
        writeLog(QStringLiteral("before"), 0);

        FileDialog::setNextDirectory(QString());
        dialog->chooseLogDirAction->trigger();
        QCOMPARE(FileDialog::lastCaption(), QStringLiteral("Open Directory"));
        QCOMPARE(FileDialog::lastDir(), logDir());
        QCOMPARE(QSettings().value(QStringLiteral("LogFileDir")).toString(), logDir());

        QVERIFY(QDir(root->path()).mkpath(QStringLiteral("other")));
        FileDialog::setNextDirectory(logDir(QStringLiteral("other")));
        dialog->chooseLogDirAction->trigger();
        QCOMPARE(QSettings().value(QStringLiteral("LogFileDir")).toString(), logDir(QStringLiteral("other")));
        writeLog(QStringLiteral("after"), 0);

        QCOMPARE(linesOf(logDir() + "/" + todaysFile(7)).mid(2), QStringList{"0,before"});
        QCOMPARE(linesOf(logDir(QStringLiteral("other")) + "/" + todaysFile(7)), QStringList{"0,after"});
    }

    void activePollingIsStored()
    {
        makeDialog();
        QVERIFY(!dialog->activePollingAction->isChecked());
        dialog->activePollingAction->trigger();
        QCOMPARE(QSettings().value(QStringLiteral("ActivePolling")).toBool(), true);
        dialog.reset();
        makeDialog();
        QVERIFY(dialog->activePollingAction->isChecked());
    }

    // After the dialog is gone the entry point does nothing.
    void noWriterAfterTheDialog()
    {
        makeDialog();
        connectUnit(QStringLiteral("00000009"));
        writeLog(QStringLiteral("kept"), 0);
        dialog->setCommunicatorForTests(nullptr);
        dialog.reset();
        writeLog(QStringLiteral("dropped"), 0);
        QCOMPARE(linesOf(logDir() + "/" + todaysFile(9)).mid(2), QStringList{"0,kept"});
    }
};

VOSK_TEST_MAIN(TestCommLogDialog)
#include "tst_commlogdialog.moc"

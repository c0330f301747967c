/*
 * Drives a CommLogWriter inside a private temporary directory and compares the files it leaves
 * there byte for byte. The clock and the link state are plain members of the test which the writer
 * reads through callbacks, so a test can move the time or drop the link between two lines without
 * telling the writer. Each row of scenario_data is a script that runScript plays, after which
 * filesOnDisk and expectedFiles turn the real and the wanted outcome into maps of the same shape.
 * Cases that need planted files, permissions, a rename or threads have methods of their own on top
 * of makeWriter. In every test the link goes up before a serial number is handed over.
 */
#include "TestSupport.h"

#include "app/CommLogWriter.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

// Each scenario is a script of steps run against one writer in a private directory:
//   "at 2026-12-14 14:03:27.512"  the clock shows that moment from now on
//   "up" / "down"                 the transport reports connected / not connected
//   "sn ABCD"                     the main dialog takes the unit's serial number (hex)
//   "lost"                        the main dialog's status report saw the link go down
//   "on" / "off"                  "Write Log" checked / unchecked
//   "dir NAME"                    the user chooses the directory NAME
//   "rm NAME"                     the directory NAME disappears
//   "log L TEXT"                  writeLine(TEXT, L); "\r" and "\n" in TEXT stand for CR and LF
// The expected files are listed as "relative/path|line" entries, in order per file; no other
// file may exist.
class TestCommLogWriter : public QObject
{
    Q_OBJECT

private:
    // Owned by hand: init() creates it and cleanup() deletes it, so it is valid only while a test
    // function or one of its data rows runs.
    QTemporaryDir* root = nullptr;
    // What the writer takes for the current time. It stands still until a step or init() changes
    // it, which is why the expected time stamps can be exact to the millisecond.
    QDateTime clockNow;
    // The answer of the link probe. Changing it does not notify the writer, which finds out only
    // when it next asks.
    bool linkUp = false;

    QString path(const QString& relative) const { return root->path() + QLatin1Char('/') + relative; }

    // The callbacks capture this test object and read its members at call time, so later changes
    // to clockNow and linkUp reach a writer that already exists. A null or empty dir stands for no
    // directory chosen. Tests about rollover pass a limit of a few dozen bytes to reach it with
    // one or two lines.
    std::unique_ptr<CommLogWriter> makeWriter(const QString& dir, qint64 limit = CommLogWriter::kDefaultMaxFileSize)
    {
        auto writer = std::make_unique<CommLogWriter>(
            dir, [this] { return clockNow; }, limit);
        writer->setLinkProbe([this] { return linkUp; });
        return writer;
    }

    // Splits each step at its first space into an operation and the rest, so a directory name or a
    // log text may contain further spaces. A failed check in here returns from this method only;
    // the caller has to ask QTest whether the test has failed before it goes on.
    void runScript(CommLogWriter& writer, const QStringList& script)
    {
        for (const QString& step : script) {
            const QString op = step.section(QLatin1Char(' '), 0, 0);
            const QString arg = step.section(QLatin1Char(' '), 1);
            if (op == QLatin1String("at")) {
                // The format requires the milliseconds. A moment that does not parse gives an
                // invalid QDateTime, and the next line stops the script there instead of logging
                // with a meaningless clock.
                clockNow = QDateTime::fromString(arg, QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
                QVERIFY2(clockNow.isValid(), qPrintable(step));
            } else if (op == QLatin1String("up")) {
                linkUp = true;
            } else if (op == QLatin1String("down")) {
                linkUp = false;
            } else if (op == QLatin1String("sn")) {
                // The number is hexadecimal in the script but decimal in the file name: "sn ABCD"
                // becomes 43981 and leads to BMS_SN43981. Text that is not hexadecimal would turn
                // into 0 without an error, as the conversion result is not checked.
                writer.takeSerialNumber(arg.toUInt(nullptr, 16));
            } else if (op == QLatin1String("lost")) {
                writer.linkLost();
            } else if (op == QLatin1String("on")) {
                writer.setEnabled(true);
            } else if (op == QLatin1String("off")) {
                writer.setEnabled(false);
            } else if (op == QLatin1String("dir")) {
                QDir().mkpath(path(arg));
                writer.setLogDirectory(path(arg));
            } else if (op == QLatin1String("rm")) {
                QDir(path(arg)).removeRecursively();
            } else if (op == QLatin1String("log")) {
                // The rest of "log 3 Trying to connect" is "3 Trying to connect": its first word
                // is the level, everything after that space the text. The table writes a backslash
                // and a letter for control characters, and they become real CR and LF only here,
                // just before the writer gets the text.
                QString text = arg.section(QLatin1Char(' '), 1);
                text.replace(QLatin1String("\\r"), QLatin1String("\r"))
                    .replace(QLatin1String("\\n"), QLatin1String("\n"));
                writer.writeLine(text, arg.section(QLatin1Char(' '), 0, 0).toInt());
            } else {
                // A misspelt step must fail the test; skipping it would let a row pass without
                // having tried what it describes.
                QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
            }
        }
    }

    // Every file under the root, relative path -> content.
    QMap<QString, QByteArray> filesOnDisk() const
    {
        // System and Hidden widen the search to entries such as FIFOs, broken links and dot files,
        // so a stray one shows up as an extra key. Directories are not listed, so the empty "logs"
        // and "cwd" made by init() do not disturb the comparison.
        QMap<QString, QByteArray> files;
        QDirIterator it(root->path(), QDir::Files | QDir::System | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            QFile f(file);
            if (f.open(QIODevice::ReadOnly))
                files.insert(QDir(root->path()).relativeFilePath(file), f.readAll());
            else
                files.insert(QDir(root->path()).relativeFilePath(file), QByteArray());
        }
        return files;
    }

    // Cuts each entry at its first bar and appends the line with CR LF to that file's content, so
    // entries for one file add up in list order. "logs/BMS_SN1_20261214.log|14:03:27.512,0,one"
    // gives that path the content "14:03:27.512,0,one" plus CR LF. A later bar would stay part of
    // the line.
    static QMap<QString, QByteArray> expectedFiles(const QStringList& entries)
    {
        QMap<QString, QByteArray> files;
        for (const QString& entry : entries) {
            const int bar = entry.indexOf(QLatin1Char('|'));
            files[entry.left(bar)] += entry.mid(bar + 1).toLatin1() + "\r\n";
        }
        return files;
    }

private slots:
    // QtTest calls this before every data row as well as before every plain test, so each starts
    // with an empty tree, the same clock and the link down.
    void init()
    {
        root = new QTemporaryDir();
        QVERIFY(root->isValid());
        QDir(root->path()).mkpath(QStringLiteral("logs"));
        QDir(root->path()).mkpath(QStringLiteral("cwd"));
        // The writer falls back to the working directory when it has no usable log directory.
        // Pointing that inside root keeps such files within reach of filesOnDisk() and out of the
        // place the test was started from.
        QVERIFY(QDir::setCurrent(path(QStringLiteral("cwd"))));
        clockNow = QDateTime(QDate(2026, 12, 14), QTime(14, 3, 27, 512));
        linkUp = false;
    }

    // The working directory lies inside root, so the process has to leave it before the tree is
    // deleted.
    void cleanup()
    {
        QDir::setCurrent(QDir::tempPath());
        delete root;
        root = nullptr;
    }

    // Each row gives the log directory relative to root (empty for none), the size limit, the
    // script and the complete set of expected lines. A file that a row does not list makes it
    // fail, so rows also prove what must not be written.
    void scenario_data()
    {
        QTest::addColumn<QString>("directory");
        QTest::addColumn<qint64>("limit");
        QTest::addColumn<QStringList>("script");
        QTest::addColumn<QStringList>("expected");

        const qint64 big = CommLogWriter::kDefaultMaxFileSize;
        // Ends with the bar, so a row only adds the line to it. 43981 is 0xABCD in decimal. It
        // fits unsuffixed files of the starting day alone; other units, days, directories and
        // suffixes are spelled out.
        const QString f1 = QStringLiteral("logs/BMS_SN43981_20261214.log|");
        // The starting clock of init() as the writer prints it. Rows that move the clock spell out
        // their own time stamps.
        const QString t = QStringLiteral("14:03:27.512,");

        QTest::newRow("name and line for 0xABCD")
            << "logs" << big << QStringList{"up", "sn ABCD", "log 3 Trying to connect on port X"}
            << QStringList{f1 + "14:03:27.512,3,Trying to connect on port X"};

        // Held lines keep the time at which they were logged, not the time at which they reach the
        // file: the first two show 27.512 although the serial number came at 28.001. The last line
        // is logged after the number is known and follows them.
        QTest::newRow("held lines first, in order")
            << "logs" << big
            << QStringList{"log 0 Vosk BMS Control Panel started",
                           "log 0 Vosk BMS Control Panel v2.2.5.1",
                           "at 2026-12-14 14:03:28.001",
                           "up",
                           "log 0 Connected to BMS on port X",
                           "log 0 VR1,BMS2,ABCD,2.0.19_RC9",
                           "sn ABCD",
                           "at 2026-12-14 14:03:29.000",
                           "log 0 next"}
            << QStringList{f1 + t + "0,Vosk BMS Control Panel started", f1 + t + "0,Vosk BMS Control Panel v2.2.5.1",
                           f1 + "14:03:28.001,0,Connected to BMS on port X",
                           f1 + "14:03:28.001,0,VR1,BMS2,ABCD,2.0.19_RC9", f1 + "14:03:29.000,0,next"};

        // The first level 11 line comes while the unit is still unknown, the second afterwards.
        // Both must vanish, so the level has to be checked before a line is held and not only when
        // it is written.
        QTest::newRow("levels: 3 and 10 written, 11 neither written nor held")
            << "logs" << big << QStringList{"up",         "log 11 held eleven", "sn ABCD",   "log 3 three",
                                            "log 10 ten", "log 11 eleven",      "log 0 zero"}
            << QStringList{f1 + t + "3,three", f1 + t + "10,ten", f1 + t + "0,zero"};

        QTest::newRow("CR LF inside a text joins the parts")
            << "logs" << big << QStringList{"up", "sn ABCD", "log 0 first\\r\\nsecond\\n", "log 0 x\\ry"}
            << QStringList{f1 + t + "0,firstsecond", f1 + t + "0,xy"};

        // A line takes 13 characters of time stamp, 2 of level, its text and CR LF. The first is
        // above 40 bytes on its own, so "b" opens _1. "b" and "c" take 18 bytes each, 36 together,
        // which is not above 40, so the long "d" line still goes to _1. It passes the limit, and
        // "e" opens _2. A line is thus never split or moved to fit; the limit only decides where
        // the next one goes.
        QTest::newRow("rollover to _1 and _2 with a small limit")
            << "logs" << qint64(40) << QStringList{"up",      "sn ABCD", "log 0 aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                                                   "log 0 b", "log 0 c", "log 0 dddddddddddddddddddddddddddd",
                                                   "log 0 e"}
            << QStringList{f1 + t + "0,aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", "logs/BMS_SN43981_20261214_1.log|" + t + "0,b",
                           "logs/BMS_SN43981_20261214_1.log|" + t + "0,c",
                           "logs/BMS_SN43981_20261214_1.log|" + t + "0,dddddddddddddddddddddddddddd",
                           "logs/BMS_SN43981_20261214_2.log|" + t + "0,e"};

        // The suffix belongs to the day. Line "b" had already moved to _1, yet the first line
        // after midnight starts again with a plain name instead of carrying the suffix over.
        QTest::newRow("midnight opens the new day's file without suffix")
            << "logs" << qint64(40)
            << QStringList{"up",
                           "sn ABCD",
                           "at 2026-12-14 23:59:59.999",
                           "log 0 aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                           "log 0 b",
                           "at 2026-12-15 00:00:00.001",
                           "log 0 c"}
            << QStringList{f1 + "23:59:59.999,0,aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                           "logs/BMS_SN43981_20261214_1.log|23:59:59.999,0,b",
                           "logs/BMS_SN43981_20261215.log|00:00:00.001,0,c"};

        // "started" is logged before the unit is known and "hidden" after it; neither comes back
        // when logging is switched on. The serial number given while logging is off still counts,
        // as "shown" goes to that unit's file.
        QTest::newRow("Write Log off writes and holds nothing")
            << "logs" << big
            << QStringList{"off", "log 0 started", "up", "sn ABCD", "log 0 hidden", "on", "log 0 shown"}
            << QStringList{f1 + t + "0,shown"};

        // Switching off stops new lines from being held but does not empty what is held already:
        // "a" survives, "b" is lost.
        QTest::newRow("lines held before Write Log went off stay held")
            << "logs" << big << QStringList{"log 0 a", "off", "log 0 b", "on", "up", "sn ABCD", "log 0 c"}
            << QStringList{f1 + t + "0,a", f1 + t + "0,c"};

        // The match ignores case and the decoration around the command, and applies to held lines
        // as well as written ones. The split entry shows that it has to look at the text after CR
        // and LF are taken out: with the CR in place "PW1" would not be found, but the joined line
        // would contain it.
        QTest::newRow("no PW1 or PW2 line from any path") << "logs" << big
                                                          << QStringList{"up",
                                                                         "log 0 <-PW1,heldsecret,4A",
                                                                         "sn ABCD",
                                                                         "log 0 <-PW1,secret,4A\\r",
                                                                         "log 0 PW1,2",
                                                                         "log 0 x>PW2,old,new,00<x",
                                                                         "log 0 <-pw1,lower,00",
                                                                         "log 0 P\\rW1,split",
                                                                         "log 0 VR1,?"}
                                                          << QStringList{f1 + t + "0,VR1,?"};

        // The second number comes without a link loss in between and is ignored, so one connection
        // cannot spread over the files of two units.
        QTest::newRow("the serial is taken once per connection")
            << "logs" << big << QStringList{"up", "sn ABCD", "sn 1234", "log 0 a"} << QStringList{f1 + t + "0,a"};

        // When the loss line arrives the link probe already answers false. That line still goes to
        // the file of unit 1, and only then is the number forgotten: "Trying" is held and opens
        // the file of unit 2.
        QTest::newRow("a unit's Lost connection line stays in its own file")
            << "logs" << big
            << QStringList{"up",
                           "sn 1",
                           "log 0 one",
                           "down",
                           "log 0 Lost connection to BMS due to keep-alive expiry",
                           "log 3 Trying to connect on port Y",
                           "up",
                           "log 0 Connected to BMS on port Y",
                           "sn 2",
                           "log 0 two"}
            << QStringList{"logs/BMS_SN1_20261214.log|" + t + "0,one",
                           "logs/BMS_SN1_20261214.log|" + t + "0,Lost connection to BMS due to keep-alive expiry",
                           "logs/BMS_SN2_20261214.log|" + t + "3,Trying to connect on port Y",
                           "logs/BMS_SN2_20261214.log|" + t + "0,Connected to BMS on port Y",
                           "logs/BMS_SN2_20261214.log|" + t + "0,two"};

        // The same loss with the opposite order: the probe still answers true when the line is
        // logged. The result must not depend on which of the two comes first.
        QTest::newRow("Lost connection logged before the flag clears")
            << "logs" << big << QStringList{"up",        "sn 1",
                                            "log 0 one", "log 0 Lost connection to BMS due to error receiving data",
                                            "down",      "log 3 Trying to connect on port Y",
                                            "up",        "sn 2",
                                            "log 0 two"}
            << QStringList{"logs/BMS_SN1_20261214.log|" + t + "0,one",
                           "logs/BMS_SN1_20261214.log|" + t + "0,Lost connection to BMS due to error receiving data",
                           "logs/BMS_SN2_20261214.log|" + t + "3,Trying to connect on port Y",
                           "logs/BMS_SN2_20261214.log|" + t + "0,two"};

        // Without a number there is no file for the lines of unit A. They are discarded at the
        // loss so that they cannot end up in the file of unit 2, while "Trying", logged after the
        // loss, belongs to the next connection and is kept.
        QTest::newRow("unknown unit, loss logged before the flag clears")
            << "logs" << big
            << QStringList{"up",   "log 0 Connected A", "log 0 Lost connection to BMS A", "down", "log 3 Trying", "up",
                           "sn 2", "log 0 two"}
            << QStringList{"logs/BMS_SN2_20261214.log|" + t + "3,Trying", "logs/BMS_SN2_20261214.log|" + t + "0,two"};

        QTest::newRow("lines of a unit whose number never came are dropped")
            << "logs" << big << QStringList{"up",
                                            "log 0 Connected A",
                                            "down",
                                            "log 0 Lost connection to BMS A",
                                            "log 3 Trying",
                                            "up",
                                            "log 0 Connected B",
                                            "sn 2",
                                            "log 0 two"}
            << QStringList{"logs/BMS_SN2_20261214.log|" + t + "3,Trying",
                           "logs/BMS_SN2_20261214.log|" + t + "0,Connected B",
                           "logs/BMS_SN2_20261214.log|" + t + "0,two"};

        // The loss line itself is not written because logging is off, but it must still end the
        // connection. Otherwise "sn 2" would count as a second number for the same connection and
        // "two" would go to the file of unit 1.
        QTest::newRow("serial forgotten at link loss with Write Log off")
            << "logs" << big
            << QStringList{"up", "sn 1", "log 0 one", "off",      "down", "log 0 Lost connection to BMS due to error",
                           "up", "sn 2", "on",        "log 0 two"}
            << QStringList{"logs/BMS_SN1_20261214.log|" + t + "0,one", "logs/BMS_SN2_20261214.log|" + t + "0,two"};

        // Here the probe answers true throughout and no line is logged between the loss and the
        // new number, so linkLost() alone has to clear the old one.
        QTest::newRow("serial forgotten on the status report alone")
            << "logs" << big << QStringList{"up", "sn 1", "log 0 one", "off", "lost", "sn 2", "on", "log 0 two"}
            << QStringList{"logs/BMS_SN1_20261214.log|" + t + "0,one", "logs/BMS_SN2_20261214.log|" + t + "0,two"};

        QTest::newRow("another directory opens a new file there")
            << "logs" << big << QStringList{"up", "sn ABCD", "log 0 a", "dir other", "log 0 b"}
            << QStringList{f1 + t + "0,a", "other/BMS_SN43981_20261214.log|" + t + "0,b"};

        QTest::newRow("no directory chosen: the working directory")
            << "" << big << QStringList{"up", "sn ABCD", "log 0 a"}
            << QStringList{"cwd/BMS_SN43981_20261214.log|" + t + "0,a"};

        // The step to the next day matters: "b" needs a new file name, so the writer has to open a
        // file and finds the directory gone. Line "a" disappeared together with "logs" and is
        // therefore not expected.
        QTest::newRow("a removed directory falls back to the working directory")
            << "logs" << big
            << QStringList{"up", "sn ABCD", "log 0 a", "rm logs", "at 2026-12-15 08:00:00.000", "log 0 b"}
            << QStringList{"cwd/BMS_SN43981_20261215.log|08:00:00.000,0,b"};

        // The suffix is carried over to another unit on the same day: unit 1 passes the limit with
        // its first line, and unit 2 starts at _1 although it has no plain file of its own.
        QTest::newRow("a second unit the same day keeps the suffix")
            << "logs" << qint64(40)
            << QStringList{"up", "sn 1", "log 0 aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", "lost", "up", "sn 2", "log 0 b"}
            << QStringList{"logs/BMS_SN1_20261214.log|" + t + "0,aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                           "logs/BMS_SN2_20261214_1.log|" + t + "0,b"};
    }

    void scenario()
    {
        QFETCH(QString, directory);
        QFETCH(qint64, limit);
        QFETCH(QStringList, script);
        QFETCH(QStringList, expected);

        {
            // The inner block ends the writer's life before the directory is read, so the
            // comparison sees what remains after its destructor has run.
            auto writer = makeWriter(directory.isEmpty() ? QString() : path(directory), limit);
            runScript(*writer, script);
            // A failed check in runScript() does not end this function. Leaving here keeps the
            // first error from being buried under a comparison of half-finished files.
            if (QTest::currentTestFailed())
                return;
        }
        const QMap<QString, QByteArray> actual = filesOnDisk();
        const QMap<QString, QByteArray> wanted = expectedFiles(expected);
        // The names are compared first, so a missing or extra file is reported as such. Looking up
        // a missing key would give empty content and a less telling message.
        QCOMPARE(actual.keys(), wanted.keys());
        for (const QString& key : wanted.keys())
            QCOMPARE(actual.value(key), wanted.value(key));
    }

    // The 1000th line since the last reopen closes the file and opens it again by name: a file
    // moved away after 999 lines gets the 1000th line, the 1001st goes to the name again.
    void reopensAfterThousandLines()
    {
        auto writer = makeWriter(path(QStringLiteral("logs")));
        linkUp = true;
        writer->takeSerialNumber(7);
        const QString name = path(QStringLiteral("logs/BMS_SN7_20261214.log"));
        for (int i = 1; i <= 999; ++i)
            writer->writeLine(QString::number(i), 0);
        // An open file on a POSIX system follows its rename, so the writer goes on writing to the
        // moved file until it opens the old name again.
        QVERIFY(QFile::rename(name, name + QStringLiteral(".moved")));
        writer->writeLine(QStringLiteral("1000"), 0);
        writer->writeLine(QStringLiteral("1001"), 0);
        writer.reset();

        QFile moved(name + QStringLiteral(".moved"));
        QVERIFY(moved.open(QIODevice::ReadOnly));
        const QList<QByteArray> movedLines = moved.readAll().split('\n');
        QCOMPARE(movedLines.size(), 1001); // 1000 lines and the empty tail
        // Index 999 is the 1000th line. The split removes only the LF, so the CR is still there.
        QCOMPARE(movedLines.at(999), QByteArray("14:03:27.512,0,1000\r"));
        QFile fresh(name);
        QVERIFY(fresh.open(QIODevice::ReadOnly));
        QCOMPARE(fresh.readAll(), QByteArray("14:03:27.512,0,1001\r\n"));
    }

    // A day's file already above the limit when a unit connects: with held lines the writer
    // moves on to the first suffix not above the limit; without, one line goes to the big file.
    void existingBigFile_data()
    {
        QTest::addColumn<bool>("withHeldLines");
        QTest::addColumn<QString>("firstFile");
        QTest::newRow("held lines") << true << "BMS_SN7_20261214_2.log";
        QTest::newRow("no held lines") << false << "BMS_SN7_20261214.log";
    }

    // Both the plain file and _1 hold 100 bytes against a limit of 50. With a held line, _2 is the
    // first name left: "held" and "first" take 21 and 22 bytes, 43 together, so "second" still
    // fits the rule and stays there. Without one, "first" goes to the plain file and "second" to
    // _1, which is too big as well: the writer then moves one suffix per line.
    void existingBigFile()
    {
        QFETCH(bool, withHeldLines);
        QFETCH(QString, firstFile);
        for (const QString& name : {QStringLiteral("BMS_SN7_20261214.log"), QStringLiteral("BMS_SN7_20261214_1.log")}) {
            QFile f(path(QStringLiteral("logs/") + name));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray(100, 'x'));
        }
        auto writer = makeWriter(path(QStringLiteral("logs")), 50);
        if (withHeldLines)
            writer->writeLine(QStringLiteral("held"), 0);
        linkUp = true;
        writer->takeSerialNumber(7);
        writer->writeLine(QStringLiteral("first"), 0);
        QCOMPARE(QFileInfo(writer->currentFilePath()).fileName(), firstFile);
        writer->writeLine(QStringLiteral("second"), 0);
        QCOMPARE(QFileInfo(writer->currentFilePath()).fileName(),
                 withHeldLines ? QStringLiteral("BMS_SN7_20261214_2.log") : QStringLiteral("BMS_SN7_20261214_1.log"));
    }

    // A symbolic link or a FIFO planted under the log file's name is never written through and
    // never blocks; the lines stay held until a regular file can be opened.
    void refusesPlantedFiles_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("symlink to a file") << "symlink";
        QTest::newRow("dangling symlink") << "dangling";
        QTest::newRow("fifo") << "fifo";
    }

    // The test ends only if opening the FIFO does not wait, since nothing ever reads from it.
    void refusesPlantedFiles()
    {
        QFETCH(QString, kind);
        const QString name = path(QStringLiteral("logs/BMS_SN7_20261214.log"));
        const QString target = path(QStringLiteral("victim"));
        if (kind == QLatin1String("symlink")) {
            QFile victim(target);
            QVERIFY(victim.open(QIODevice::WriteOnly));
            victim.write("precious\n");
            victim.close();
        }
        // The else branch serves both link kinds; they differ only in whether the target was
        // created above.
        if (kind == QLatin1String("fifo"))
            QCOMPARE(::mkfifo(QFile::encodeName(name).constData(), 0600), 0);
        else
            QVERIFY(QFile::link(target, name));

        auto writer = makeWriter(path(QStringLiteral("logs")));
        linkUp = true;
        writer->takeSerialNumber(7);
        writer->writeLine(QStringLiteral("one"), 0);
        // An empty path means that no file is open: the writer refused the name, and "one" has to
        // be held.
        QVERIFY(writer->currentFilePath().isEmpty());
        if (kind == QLatin1String("symlink")) {
            QFile victim(target);
            QVERIFY(victim.open(QIODevice::ReadOnly));
            QCOMPARE(victim.readAll(), QByteArray("precious\n"));
        } else {
            // Opening a dangling link for writing would normally create its target, so the target
            // must still be absent.
            QVERIFY(!QFile::exists(target));
        }

        // Removes the link or the FIFO itself, not the link's target. The next line then finds the
        // name free, and "one" must come out ahead of "two".
        QVERIFY(QFile::remove(name));
        writer->writeLine(QStringLiteral("two"), 0);
        writer.reset();
        QFile log(name);
        QVERIFY(log.open(QIODevice::ReadOnly));
        QCOMPARE(log.readAll(), QByteArray("14:03:27.512,0,one\r\n14:03:27.512,0,two\r\n"));
    }

    // The writer appends to an existing file and leaves its permissions as they are.
    void keepsPermissions()
    {
        const QString name = path(QStringLiteral("logs/BMS_SN7_20261214.log"));
        QFile f(name);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("old\r\n");
        f.close();
        QCOMPARE(::chmod(QFile::encodeName(name).constData(), 0640), 0);

        auto writer = makeWriter(path(QStringLiteral("logs")));
        linkUp = true;
        writer->takeSerialNumber(7);
        writer->writeLine(QStringLiteral("new"), 0);
        writer.reset();

        struct stat st;
        QCOMPARE(::stat(QFile::encodeName(name).constData(), &st), 0);
        // The mask drops the file type bits from st_mode and leaves the permission bits, including
        // set-user-ID, set-group-ID and sticky.
        QCOMPARE(st.st_mode & 07777, mode_t(0640));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("old\r\n14:03:27.512,0,new\r\n"));
    }

    // Two threads logging at once: every line arrives whole.
    void concurrentCallers()
    {
        auto writer = makeWriter(path(QStringLiteral("logs")));
        linkUp = true;
        writer->takeSerialNumber(7);
        // Two times 600 lines pass the 1000 after which the writer closes and reopens its file, so
        // that switch happens while both threads are logging.
        const int perThread = 600;
        auto worker = [&](char tag) {
            for (int i = 0; i < perThread; ++i)
                writer->writeLine(QString(40, QLatin1Char(tag)), 0);
        };
        QThread* a = QThread::create(worker, 'a');
        QThread* b = QThread::create(worker, 'b');
        a->start();
        b->start();
        // The time limit turns a deadlock in the writer into a failed check instead of an endless
        // wait.
        QVERIFY(a->wait(30000));
        QVERIFY(b->wait(30000));
        delete a;
        delete b;
        writer.reset();

        QFile log(path(QStringLiteral("logs/BMS_SN7_20261214.log")));
        QVERIFY(log.open(QIODevice::ReadOnly));
        QList<QByteArray> all = log.readAll().split('\n');
        // The file ends with LF, so the last part of the split must be empty; anything else would
        // be an unfinished line.
        QCOMPARE(all.takeLast(), QByteArray());
        QCOMPARE(all.size(), 2 * perThread);
        // The order of the two threads' lines is left open. Mixed letters, a missing CR or two
        // lines run together match neither pattern.
        for (const QByteArray& line : all) {
            QVERIFY2(line == "14:03:27.512,0," + QByteArray(40, 'a') + "\r" ||
                         line == "14:03:27.512,0," + QByteArray(40, 'b') + "\r",
                     line.constData());
        }
    }
};

VOSK_TEST_MAIN(TestCommLogWriter)
#include "tst_commlogwriter.moc"

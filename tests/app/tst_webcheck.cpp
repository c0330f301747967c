/*
 * Exercises the firmware web check from end to end: link status reports start or stop it, a local
 * HTTP server supplies the support page, and signal spies show whether a tray balloon follows. The
 * server lives in the test's own thread, so a request is answered only while a test waits and the
 * event loop runs. The default page address is shared by the whole program, so a test that changes
 * it puts the closed local port back. Most tests avoid that by giving their own check an address
 * through Rig.
 */
#include "TestSupport.h"

#include "app/FirmwareWebCheck.h"
#include "app/Torvane.h"
#include "app/TrayNotifier.h"
#include "link/Communicator.h"

#include <QDesktopServices>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

// A tiny HTTP server on 127.0.0.1: answers every GET of a path from its table and counts
// the requests.
class PageServer : public QObject
{
    Q_OBJECT

public:
    struct Page
    {
        int status = 200;
        // Raw header lines, each ending in "\r\n", because serve() pastes them unchanged between
        // the status line and Content-Type.
        QByteArray headers;
        QByteArray body;
    };

    QMap<QByteArray, Page> pages;
    // Paths in order of arrival, unknown ones included; a followed redirect adds two entries.
    QList<QByteArray> requests;

    // No port is given, so the system picks a free one. url() is meaningful only between start()
    // and stop(), since a closed server reports port 0.
    bool start() { return server.listen(QHostAddress::LocalHost); }
    QUrl url(const QString& path = QStringLiteral("/support")) const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(server.serverPort()).arg(path));
    }
    void stop() { server.close(); }

    PageServer()
    {
        connect(&server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = server.nextPendingConnection()) {
                // The socket is also the context object, so the connection ends with it. serve()
                // may run several times for one request, once for each piece that arrives.
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { serve(socket); });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }

private:
    QTcpServer server;
    // The part of each request received so far, kept per socket until its header is complete.
    QHash<QTcpSocket*, QByteArray> buffers;

    void serve(QTcpSocket* socket)
    {
        QByteArray& buffer = buffers[socket];
        buffer += socket->readAll();
        // A header can arrive in pieces. Until the blank line that ends it is there, the bytes
        // stay in the buffer for the next readyRead.
        if (!buffer.contains("\r\n\r\n"))
            return;
        // "GET /support HTTP/1.1" splits at its spaces, so index 1 is "/support". The path is a
        // copy of its own and is taken before the buffer entry, to which the reference points, is
        // removed.
        const QByteArray path = buffer.split(' ').value(1);
        buffers.remove(socket);
        requests.append(path);
        const Page page = pages.value(path, Page{404, QByteArray(), QByteArray("not here")});
        // Content-Length is computed from the body, so a table entry must not bring its own. "X"
        // merely fills the place of the reason phrase.
        QByteArray answer =
            "HTTP/1.1 " + QByteArray::number(page.status) + " X\r\n" + page.headers +
            "Content-Type: text/html\r\nConnection: close\r\nContent-Length: " + QByteArray::number(page.body.size()) +
            "\r\n\r\n" + page.body;
        socket->write(answer);
        // Closes only after the pending bytes are written; the disconnected signal then deletes
        // the socket.
        socket->disconnectFromHost();
    }
};

// Receives the pages QDesktopServices is asked to open.
class UrlSink : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    // Has to stay a slot with this name and parameter, because QDesktopServices finds it through
    // the string "open".
    void open(const QUrl& url) { opened.append(url); }
};

// Lets a test see the production address; the harness points every other one at a closed
// local port.
struct ProductionAddress
{
    // An empty address selects the built-in production one. Both users declare this object ahead
    // of their check, so the address is in place before the check exists.
    ProductionAddress() { FirmwareWebCheck::setDefaultPageUrlForTest(QUrl()); }
    // Being a destructor, this also runs when a failed comparison returns early from the test.
    ~ProductionAddress()
    {
        FirmwareWebCheck::setDefaultPageUrlForTest(QUrl(QStringLiteral("http://127.0.0.1:9/support")));
    }
};

class TestWebCheck : public QObject
{
    Q_OBJECT

private:
    // Puts the version where the check looks for it: right after the marker text and up to the
    // closing quote of the title attribute.
    static QByteArray pageAnnouncing(const QByteArray& version)
    {
        return "<html><body><ul><li><a href=\"/files/fw.zip\" title=\"Vosk BMS Control Unit firmware v" + version +
               "\">download</a></li></ul></body></html>";
    }

    // A check wired to a notifier and to spies. The member order matters: the check takes the
    // notifier's address and the spies take both, so each must be declared after what it observes.
    // The lambdas capture this, so a Rig has to stay where it was built.
    struct Rig
    {
        TrayNotifier notifier{false};
        FirmwareWebCheck check{&notifier};
        // Read through the lambda at the time the check asks for it, so a test may fill it in
        // after construction but before linkStatus().
        QString versionSentence;
        // A QPointer turns null when its reply is destroyed, which lets check() observe the
        // deletion.
        QList<QPointer<QNetworkReply>> replies;
        QSignalSpy shown{&notifier, &TrayNotifier::messageShown};
        QSignalSpy finished{&check, &FirmwareWebCheck::checkFinished};

        explicit Rig(const QUrl& url)
        {
            check.setPageUrlForTest(url);
            check.setVersionSentenceSource([this] { return versionSentence; });
            QObject::connect(check.manager(), &QNetworkAccessManager::finished,
                             [this](QNetworkReply* r) { replies.append(r); });
        }
    };

private slots:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("Korvaliteron"));
        QCoreApplication::setApplicationName(QStringLiteral("Vosk BMS Control Panel"));
    }

    // These two only look at the address and never send a request, so they may see the
    // production one; every other test keeps the closed local port of the test harness.
    void productionAddressIsHttps()
    {
        ProductionAddress production;
        TrayNotifier notifier(false);
        FirmwareWebCheck check(&notifier);
        QCOMPARE(check.pageUrl(), QUrl(QStringLiteral("https://www.korvaliteron.com/support/vosk-bms")));
    }

    void announcedVersion_data()
    {
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<QString>("version");
        QTest::newRow("after the marker") << pageAnnouncing("2.0.21.3") << "2.0.21.3";
        QTest::newRow("quotes before the marker are skipped")
            << QByteArray("<a class=\"vv\">Vosk BMS Control Unit firmware v2.0.21.2\"") << "2.0.21.2";
        // The marker is there, but without a closing quote the end of the version is unknown, so
        // the result is a null string.
        QTest::newRow("no closing quote") << QByteArray("Vosk BMS Control Unit firmware v2.0.21.2 latest") << QString();
        QTest::newRow("no marker: read from the start") << QByteArray("<p class=\"x\">v9.9.9\"") << QString();
        // The zero byte is added with an explicit size, as a plain literal would stop there. The
        // valid marker behind it must not be found.
        QTest::newRow("zero byte ends the text")
            << QByteArray("<p>", 3) + QByteArray(1, '\0') + pageAnnouncing("2.0.21.2") << QString();
        QTest::newRow("empty page") << QByteArray() << QString();
    }

    void announcedVersion()
    {
        QFETCH(QByteArray, page);
        QFETCH(QString, version);
        const QString announced = FirmwareWebCheck::announcedVersion(page);
        // QString treats null and empty as equal, so the comparison below could not tell "no
        // version" from an empty one.
        QCOMPARE(announced.isNull(), version.isNull());
        QCOMPARE(announced, version);
    }

    // One check against a page served on 127.0.0.1.
    void check_data()
    {
        QTest::addColumn<QString>("unitFirmware");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<bool>("balloon");

        QTest::newRow("older unit") << "2.0.19_RC9" << 200 << pageAnnouncing("2.0.21.2") << false << true;
        QTest::newRow("equal unit") << "2.0.21.2" << 200 << pageAnnouncing("2.0.21.2") << false << false;
        QTest::newRow("newer unit") << "2.0.22.0" << 200 << pageAnnouncing("2.0.21.2") << false << false;
        QTest::newRow("same release candidate")
            << "2.0.19_RC9" << 200 << pageAnnouncing("2.0.19_RC9") << false << false;
        QTest::newRow("no closing quote")
            << "2.0.19_RC9" << 200 << QByteArray("<p>Vosk BMS Control Unit firmware v2.0.21.2</p>") << false << false;
        // The body alone would raise a balloon; the status must prevent it.
        QTest::newRow("error page with a newer version")
            << "2.0.19_RC9" << 404 << pageAnnouncing("2.0.21.2") << false << false;
        QTest::newRow("server error page") << "2.0.19_RC9" << 500 << pageAnnouncing("9.0.0") << false << false;
        // Status and body match the "older unit" row, so the closed port is the only reason for no
        // balloon.
        QTest::newRow("refused connection") << "2.0.19_RC9" << 200 << pageAnnouncing("2.0.21.2") << true << false;
        // The body column is unused here: check() builds both the redirect and its target page
        // itself.
        QTest::newRow("redirect is followed") << "2.0.19_RC9" << 302 << QByteArray() << false << true;
    }

    void check()
    {
        QFETCH(QString, unitFirmware);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(bool, refused);
        QFETCH(bool, balloon);

        PageServer server;
        QVERIFY(server.start());
        if (status == 302) {
            server.pages.insert("/support", {302, "Location: /moved\r\n", QByteArray()});
            server.pages.insert("/moved", {200, QByteArray(), pageAnnouncing("2.0.21.2")});
        } else {
            server.pages.insert("/support", {status, QByteArray(), body});
        }
        // Taken before the server may be stopped, because the port number is lost once it closes.
        const QUrl url = server.url();
        if (refused)
            server.stop();

        Rig rig(url);
        rig.versionSentence = QStringLiteral("VR1,BMS2,ABCD,") + unitFirmware;
        rig.check.linkStatus(true, false, QStringLiteral("version ") + unitFirmware);
        QVERIFY(rig.check.isRunning());
        // 3600000 ms is one hour.
        QCOMPARE(rig.check.checkInterval(), 3600000);
        // Runs the event loop in which the server answers. The wait needs a new signal, so it also
        // shows that linkStatus() returned before the check was finished.
        QVERIFY(rig.finished.wait(10000));
        QCOMPARE(rig.finished.size(), 1);
        // The signal's argument tells whether the check led to a balloon. A refused connection or
        // an error page still finishes, with false.
        QCOMPARE(rig.finished.at(0).at(0).toBool(), balloon);

        QCOMPARE(rig.shown.size(), balloon ? 1 : 0);
        QCOMPARE(rig.notifier.isVisible(), balloon);
        if (balloon) {
            QCOMPARE(rig.shown.at(0).at(0).toString(), QStringLiteral("Newer firmware version available"));
            QCOMPARE(rig.shown.at(0).at(1).toString(),
                     QStringLiteral("A newer version of Vosk BMS Control Unit firmware is available. Click here to "
                                    "open download page."));
            QCOMPARE(rig.shown.at(0).at(2).toInt(), 3600000);
        }
        // With the port closed nothing can be counted. A redirect costs two requests, /support and
        // then /moved.
        if (!refused)
            QCOMPARE(server.requests.size(), status == 302 ? 2 : 1);

        // Every reply is deleted once evaluated.
        QCOMPARE(rig.replies.size(), 1);
        // Deletion may come only with a later pass of the event loop, hence the retrying check.
        QTRY_VERIFY(rig.replies.at(0).isNull());
    }

    // No request at all for a unit in its bootloader, with the test or CAN-retransmitter
    // firmware, or with the link down.
    void noCheck_data()
    {
        QTest::addColumn<bool>("up");
        QTest::addColumn<bool>("bootloader");
        QTest::addColumn<QString>("statusText");
        QTest::newRow("bootloader") << true << true << "in bootloader mode";
        QTest::newRow("LED test firmware") << true << false << "version LED_TEST";
        QTest::newRow("CAN retransmitter") << true << false << "version CAN_RETRANSMITTER";
        QTest::newRow("link down") << false << false << "version 2.0.19_RC9";
    }

    void noCheck()
    {
        QFETCH(bool, up);
        QFETCH(bool, bootloader);
        QFETCH(QString, statusText);

        PageServer server;
        QVERIFY(server.start());
        server.pages.insert("/support", {200, QByteArray(), pageAnnouncing("2.0.21.2")});
        Rig rig(server.url());
        rig.versionSentence = QStringLiteral("VR1,BMS2,ABCD,2.0.19_RC9");
        rig.check.linkStatus(up, bootloader, statusText);
        QVERIFY(!rig.check.isRunning());
        // There is no signal for something that does not happen, so the event loop gets 200 ms in
        // which a wrongly sent request would reach the server.
        QTest::qWait(200);
        QVERIFY(server.requests.isEmpty());
        QVERIFY(rig.shown.isEmpty());
    }

    // Link loss stops the hourly checks and a reply still on its way is ignored; the next
    // link-up hides the icon and checks at once.
    void linkLossAndReturn()
    {
        PageServer server;
        QVERIFY(server.start());
        server.pages.insert("/support", {200, QByteArray(), pageAnnouncing("2.0.21.2")});
        Rig rig(server.url());
        rig.versionSentence = QStringLiteral("VR1,BMS2,ABCD,2.0.19_RC9");
        const QString status = QStringLiteral("version 2.0.19_RC9");

        rig.check.linkStatus(true, false, status);
        // No event loop runs between the two reports, so the first request is still unanswered
        // when the link drops.
        rig.check.linkStatus(false, false, status);
        QVERIFY(!rig.check.isRunning());
        // The late reply still ends in checkFinished; only its balloon is suppressed.
        QVERIFY(rig.finished.wait(10000));
        QVERIFY(rig.shown.isEmpty());

        rig.check.linkStatus(true, false, status);
        QVERIFY(rig.check.isRunning());
        QVERIFY(rig.finished.wait(10000));
        QCOMPARE(rig.shown.size(), 1);
        // One request for each link-up so far: the ignored one and the one that raised the
        // balloon.
        QCOMPARE(server.requests.size(), 2);

        // A second link-up without a loss in between also starts afresh: the icon is hidden before
        // the call returns, and the new reply brings a second balloon.
        rig.check.linkStatus(true, false, status);
        QVERIFY(!rig.notifier.isVisible());
        QVERIFY(rig.finished.wait(10000));
        QCOMPARE(rig.shown.size(), 2);
    }

    // The main dialog's status report starts the check for a unit in its application firmware
    // only, and its link-loss report stops it.
    void dialogStatusReport_data()
    {
        QTest::addColumn<QString>("statusText");
        QTest::addColumn<bool>("bootloader");
        QTest::addColumn<bool>("checks");
        QTest::newRow("application firmware") << "version 2.0.19_RC9" << false << true;
        QTest::newRow("bootloader") << "in bootloader mode" << true << false;
        QTest::newRow("LED test firmware") << "version LED_TEST" << false << false;
        QTest::newRow("CAN retransmitter") << "version CAN_RETRANSMITTER" << false << false;
    }

    void dialogStatusReport()
    {
        QFETCH(QString, statusText);
        QFETCH(bool, bootloader);
        QFETCH(bool, checks);

        PageServer server;
        QVERIFY(server.start());
        server.pages.insert("/support", {200, QByteArray(), pageAnnouncing("2.0.21.2")});
        // The dialog creates its check itself, so the server's address has to reach it as the
        // default, set before the dialog is built.
        FirmwareWebCheck::setDefaultPageUrlForTest(server.url());
        {
            // Declared before the dialog so that it outlives it.
            Communicator link;
            Torvane dialog;
            // The selector's own transport reports its link down when its worker starts; only
            // the reports made here may reach the dialog.
            QObject::disconnect(CommunicatorSelector::instance().getCommunicator(), nullptr, &dialog, nullptr);
            // Disconnecting does not withdraw queued calls already posted to the dialog. They are
            // delivered here, before the test link is in place, so that they cannot disturb the
            // reports below.
            QCoreApplication::sendPostedEvents(&dialog, QEvent::MetaCall);
            dialog.setCommunicatorForTests(&link);
            QSignalSpy shown(dialog.trayIcon, &TrayNotifier::messageShown);

            // The dialog takes the unit's state from these fields, so they are set before
            // slotUpdateStatus() is called.
            link.connected = true;
            link.inBootloader = bootloader;
            link.statusText = statusText;
            link.versionSentence = QStringLiteral("VR1,BMS2,0000ABCD,2.0.19_RC9");
            dialog.slotUpdateStatus(1);
            QCOMPARE(dialog.firmwareCheckTimer->isActive(), checks);
            if (checks) {
                QCOMPARE(dialog.firmwareCheckTimer->interval(), 3600000);
                QTRY_COMPARE(shown.size(), 1);
                QCOMPARE(shown.at(0).at(0).toString(), FirmwareWebCheck::kBalloonTitle);
                QCOMPARE(server.requests.size(), 1);
            } else {
                QTest::qWait(200);
                QVERIFY(server.requests.isEmpty());
            }

            link.connected = false;
            dialog.slotUpdateStatus(0);
            QVERIFY(!dialog.firmwareCheckTimer->isActive());
            // Takes the dialog off the local link before both are destroyed at the end of the
            // block.
            dialog.setCommunicatorForTests(nullptr);
        }
        FirmwareWebCheck::setDefaultPageUrlForTest(QUrl(QStringLiteral("http://127.0.0.1:9/support")));
        CommunicatorSelector::instance().selectCommunicator(CommunicatorSelector::Dummy);
    }

    // Clicking the balloon hides the icon and opens the page through QDesktopServices.
    void clickOpensPage()
    {
        ProductionAddress production;
        UrlSink sink;
        // Catches addresses of this scheme, so no browser starts. The production address is needed
        // here because the local ones use http.
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &sink, "open");
        TrayNotifier notifier(false);
        FirmwareWebCheck check(&notifier);
        notifier.showMessage(FirmwareWebCheck::kBalloonTitle, FirmwareWebCheck::kBalloonText,
                             QSystemTrayIcon::Information, FirmwareWebCheck::kBalloonMs);
        // Emitting the signal by hand stands in for the user's click.
        emit notifier.messageClicked();
        // Removed before the comparisons, which return on failure, so the handler cannot stay
        // registered for a sink that is gone.
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QCOMPARE(sink.opened, QList<QUrl>{QUrl(QStringLiteral("https://www.korvaliteron.com/support/vosk-bms"))});
        QVERIFY(!notifier.isVisible());
    }
};

// The moc include that follows is required because classes with Q_OBJECT are defined in this
// source file and not in a header.
VOSK_TEST_MAIN(TestWebCheck)
#include "tst_webcheck.moc"

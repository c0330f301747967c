/*
 * Checks how the configuration page reacts to the unit's PW1 answers and what it sends when a user
 * logs in or sets a password. Two tests feed sentences straight into a page without a link and
 * compare texts, access and enabled states. The other two run a page against a simulated unit,
 * with the dialog answers queued beforehand, and compare the sentences that unit recorded. Queued
 * answers, the log writer and the access level hooks are shared by the whole process, so
 * cleanup(), a guard and the fixture's destructor put them back.
 */
#include "ConfigTestHelpers.h"
#include "TestSupport.h"

#include "link/WriteLog.h"
#include "widgets/InputDialog.h"
#include "widgets/MessageBox.h"
#include "widgets/Tip.h"

#include <QPushButton>
#include <QRadioButton>

#include <cstdio>
#include <unistd.h>

// Login levels and passwords: what the unit's answer changes on the page, and what the page
// sends (and never shows or logs) for a login or a new password.
class TestConfigAccess : public QObject
{
    Q_OBJECT

    // A page whose transport reports the firmware; the page counts as connected with its
    // parameters read.
    struct OfflinePage
    {
        // Ties the page to this fixture through the static accessLevel hooks, so the level the
        // page stores after a login answer lands in the level member, where a test can read it.
        // Both lambdas capture this, so the fixture must stay in place while the hooks are set.
        explicit OfflinePage(const QString& firmware)
        {
            // Filled in before the page is built, so the firmware is there whenever the page asks.
            // With firmware 2.0.20 the sentence reads VR1,BMS2,1234ABCD,2.0.20.
            comm.versionSentence = QStringLiteral("VR1,BMS2,1234ABCD,") + firmware;
            page = std::make_unique<ConfigPage>(&map, &comm, nullptr);
            ConfigPage::accessLevel = {[this] { return level; }, [this](uint8_t l) { level = l; }};
            for (ConfigParam* p : page->params())
                p->group->received = true;
            // The unit uses CAN devices, so their tab is not disabled by the unit's flags.
            page->group(0x1600)->rawValue = 0x4200;
            page->linkUp = true;
            page->parametersLoaded = true;
        }
        // The hooks are static and would outlive the fixture, calling lambdas that point at a
        // destroyed object.
        ~OfflinePage() { ConfigPage::accessLevel = {}; }
        // The order of these members matters: they are destroyed from the bottom up, so the page
        // goes before the communicator and the map whose addresses it holds.
        CSntcMap map;
        Communicator comm;
        std::unique_ptr<ConfigPage> page;
        uint8_t level = 0;
    };

    // The first parameter widget that is not a plain label.
    static QWidget* someParamWidget(ConfigPage& page)
    {
        for (ConfigParam* p : page.params()) {
            if (p->widget && p->widgetKind != kValueLabel)
                return p->widget;
        }
        // loginReply() skips a null entry, so a page without such a widget drops the "param" check
        // instead of crashing on it.
        return nullptr;
    }

private slots:
    // Qt Test calls this after each test row, also after a failed one, so an answer nobody took
    // can't slip into the next row's dialog.
    void cleanup()
    {
        InputDialog::clearAnswers();
        MessageBox::clearAnswers();
    }

    // The "enabled" column uses the short names that loginReply() gives its widgets. Their order
    // here doesn't matter, because that test rebuilds the list in its own order.
    void loginReply_data()
    {
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<QString>("reply");
        QTest::addColumn<QStringList>("texts"); // login, logout, set password
        QTest::addColumn<int>("access");
        QTest::addColumn<QString>("tip");
        QTest::addColumn<QStringList>("enabled");
        const QStringList loggedInOld{"logout", "set", "save", "load", "reset", "discover", "radio", "param"};
        QTest::newRow("2.0.20 level 1 is full access")
            << "2.0.20"
            << "PW1,1" << QStringList{"Login...", "Logout...", "Set password..."} << 2 << "" << loggedInOld;
        // At level 1 the login button stays enabled because level 2 can still be reached, while
        // "discover", "radio" and "param" stay locked.
        QTest::newRow("2.0.21.0 level 1")
            << "2.0.21.0"
            << "PW1,1" << QStringList{"Loging to access level 2", "Logout of access level 1", "Set level 1 password"}
            << 1
            << "Log into configuration access mode. NOTE: 10 failed attempts<br>lock out the login access for 10 "
               "minutes"
            << QStringList{"login", "logout", "set", "save", "load", "reset"};
        QTest::newRow("2.0.21.0 level 2")
            << "2.0.21.0"
            << "PW1,2" << QStringList{"Login...", "Logout of access level 2", "Set level 2 password"} << 2 << ""
            << loggedInOld;
        // The digit is capped: 7 leads to the same texts, access and widgets as 2 in the row
        // above.
        QTest::newRow("a digit above 2 counts as 2")
            << "2.0.21.0"
            << "PW1,7" << QStringList{"Login...", "Logout of access level 2", "Set level 2 password"} << 2 << ""
            << loggedInOld;
        // Saving remains possible when logged out, so "save" stays enabled beside "login".
        QTest::newRow("2.0.20 logged out")
            << "2.0.20"
            << "PW1,0" << QStringList{"Login...", "Logout...", "Set password..."} << 0
            << "Login with password to enable configuration parameters change.<br>NOTE: 10 failed attempts lock out "
               "the login access for 10 minutes"
            << QStringList{"login", "save"};
        const QString tip21 = "Login with password to see configuration parameter values and<br>allow firmware "
                              "updating. NOTE: 10 failed attempts lock out the<br>login access for 10 minutes";
        // Nothing follows the comma, which counts as level 0, the same as being logged out. The
        // letter X in the next row ends the same way.
        QTest::newRow("2.0.21.0 no level character")
            << "2.0.21.0"
            << "PW1," << QStringList{"Login to access level 1", "Logout...", "Set password..."} << 0 << tip21
            << QStringList{"login", "save"};
        QTest::newRow("2.0.21.0 a letter for the level")
            << "2.0.21.0"
            << "PW1,X" << QStringList{"Login to access level 1", "Logout...", "Set password..."} << 0 << tip21
            << QStringList{"login", "save"};
    }

    // Runs one answer through processSentence() and checks the widgets in two ways, by their
    // enabled flag and by accessAllows(), so the state shown and the rule behind it must agree.
    void loginReply()
    {
        QFETCH(QString, firmware);
        QFETCH(QString, reply);
        QFETCH(QStringList, texts);
        QFETCH(int, access);
        QFETCH(QString, tip);
        QFETCH(QStringList, enabled);
        OfflinePage fixture(firmware);
        ConfigPage& page = *fixture.page;
        page.processSentence(reply);
        // The extra parentheses keep the commas of the braced list from splitting it into several
        // macro arguments.
        QCOMPARE((QStringList{page.loginButton->text(), page.logoutButton->text(), page.setPasswordButton->text()}),
                 texts);
        QCOMPARE(int(fixture.level), access);
        QCOMPARE(page.loginTip->text(), tip);
        QList<QPair<QString, QWidget*>> widgets;
        auto add = [&widgets](const char* name, QWidget* w) { widgets.append({QString::fromLatin1(name), w}); };
        add("login", page.loginButton);
        add("logout", page.logoutButton);
        add("set", page.setPasswordButton);
        add("save", page.saveButton);
        add("load", page.loadButton);
        add("reset", page.resetButton);
        add("discover", page.canDiscoverButton);
        add("radio", static_cast<QWidget*>(page.parallelRadioButton));
        add("param", someParamWidget(page));
        // Widgets a tab of this build does not make are left out.
        QStringList got;
        // Both lists follow the order of the add() calls, so they can be compared directly. A
        // missing widget is left out of both.
        QStringList expected;
        for (const auto& w : widgets) {
            if (w.second && w.second->isEnabled())
                got << w.first;
            if (w.second && enabled.contains(w.first))
                expected << w.first;
        }
        QCOMPARE(got, expected);
        for (const auto& w : widgets) {
            if (w.second)
                QCOMPARE(page.accessAllows(w.second), enabled.contains(w.first));
        }
    }

    // The device tabs' "Commit configuration" waits for a discovery as well: a login answer
    // never switches it on, it only switches it off.
    void commitButtonIsOnlyTakenAway()
    {
        OfflinePage fixture(QStringLiteral("2.0.21.0"));
        ConfigPage& page = *fixture.page;
        if (!page.canCommitButton) { // a build whose CAN Devices tab makes none
            // The page is the parent and deletes the button. The entry in restrictedWidgets puts
            // it under the login rules.
            page.canCommitButton = new QPushButton(&page);
            page.restrictedWidgets << page.canCommitButton;
        }
        page.canCommitButton->setEnabled(false);
        page.processSentence(QStringLiteral("PW1,2"));
        // The first answer raises the level from 0 to 2 and the second repeats it. Neither may
        // enable the button, although accessAllows() permits it at this level.
        page.processSentence(QStringLiteral("PW1,2"));
        QVERIFY(!page.canCommitButton->isEnabled());
        QVERIFY(page.accessAllows(page.canCommitButton));
        page.canCommitButton->setEnabled(true); // the device code, after a discovery
        page.processSentence(QStringLiteral("PW1,1"));
        QVERIFY(!page.canCommitButton->isEnabled());
        QVERIFY(!page.accessAllows(page.canCommitButton));
    }

    // Against the simulated unit: the page changes only as the unit's answer says; nothing
    // typed reaches the log, the console or a message.
    void loginAgainstUnit_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("sent");
        QTest::addColumn<QString>("logout");
        // This is the second of the two passwords the simulated unit is given below, hence level 2
        // in the logout text.
        QTest::newRow("right") << "s3cr3t!x"
                               << "PW1,s3cr3t!x"
                               << "Logout of access level 2";
        QTest::newRow("wrong") << "guess123"
                               << "PW1,guess123"
                               << "Logout...";
        QTest::newRow("cancel") << ""
                                << ""
                                << "Logout...";
        // A comma separates the fields of a sentence, so this password is turned down with a
        // message before anything is sent.
        QTest::newRow("comma refused") << "s3c,r3t"
                                       << ""
                                       << "Logout...";
    }

    void loginAgainstUnit()
    {
        QFETCH(QString, typed);
        QFETCH(QString, sent);
        QFETCH(QString, logout);
        QStringList logged;
        // The lambda refers to the local list, so the writer must be cleared before the list goes
        // away. The guard does this on an early return too. As linked is declared later and
        // destroyed first, its last messages still find the list alive.
        setLogWriter([&logged](const QString& text, int32_t) { logged << text; });
        struct WriterGuard
        {
            ~WriterGuard() { clearLogWriter(); }
        } writerGuard;
        BmsSimConfig config;
        config.firmware = QStringLiteral("2.0.21.0");
        config.passwords = QStringList{"0000", "s3cr3t!x"};
        LinkedPage linked(config);
        QVERIFY(linked.waitLoaded(30000));
        ConfigPage& page = *linked.page;
        // The page's own level query has to be out before the prompt opens, so it can be told
        // apart from the login sentence.
        QTRY_VERIFY(linked.received("PW1,?") >= 1);

        linked.comm->loginAwaited = true; // the transport's login step waits for the prompt
        linked.comm->passwordEntered = false;
        MessageBox::resetRecord();
        if (typed.isEmpty())
            InputDialog::setNextCancel();
        else
            InputDialog::setNextText(typed);
        if (typed.contains(','))
            MessageBox::setNextAnswer(QMessageBox::Ok);

        // Everything the process writes to its console goes to a file while the login runs;
        // nothing is checked before the console is back.
        QTemporaryFile console;
        QVERIFY(console.open());
        // Text buffered earlier must reach the real console first, or it would end up in the
        // captured file.
        std::fflush(stdout);
        std::fflush(stderr);
        // These copies are the way back to the console. A failed QVERIFY returns from the
        // function, and between here and the restore that would leave the process writing to the
        // file.
        const int savedOut = dup(1);
        const int savedErr = dup(2);
        dup2(console.handle(), 1);
        dup2(console.handle(), 2);
        // Wired as the main dialog wires it.
        connect(linked.comm, &CommunicatorBase::sigLogin, &page, &ConfigPage::slotLoginPressed, Qt::QueuedConnection);
        // The connection is queued, so this only posts the call; slotLoginPressed() runs when
        // qWait() below processes events.
        emit linked.comm->sigLogin();
        QElapsedTimer clock;
        clock.start();
        // Stops once the prompt is answered and, if a password goes out, the logout text is as
        // expected, or after about 3 seconds. For the wrong password the expected "Logout..." may
        // be there from the start, so the 200 ms after the loop give the unit's answer time to
        // arrive.
        while (clock.elapsed() < 3000 &&
               (!linked.comm->passwordEntered.load() || (!sent.isEmpty() && page.logoutButton->text() != logout)))
            QTest::qWait(10);
        QTest::qWait(200);
        // Output still buffered from the login has to be written while the descriptors lead to the
        // file, otherwise the search below would miss it.
        std::fflush(stdout);
        std::fflush(stderr);
        dup2(savedOut, 1);
        dup2(savedErr, 2);
        ::close(savedOut);
        ::close(savedErr);

        QVERIFY(linked.comm->passwordEntered.load());
        QCOMPARE(InputDialog::lastEchoMode(), QLineEdit::Password);
        QCOMPARE(page.logoutButton->text(), logout);
        QCOMPARE(linked.received(sent), sent.isEmpty() ? 0 : 1);
        if (sent.isEmpty()) {
            // After a cancelled or refused entry the page's query is the one PW1 sentence the unit
            // may have seen.
            for (const QString& s : linked.sim.receivedSentences())
                QVERIFY2(!s.startsWith("PW1,") || s == "PW1,?", qPrintable(s));
        }
        if (typed.contains(',')) {
            QCOMPARE(MessageBox::callCount(), 1);
            QVERIFY(!MessageBox::lastText().contains(typed));
        }
        // An empty string is contained in every text, so the cancel row would fail this search
        // without reason.
        if (!typed.isEmpty()) {
            // The writes through descriptors 1 and 2 moved the file offset they share with this
            // file, so reading has to start over from the beginning.
            console.seek(0);
            QVERIFY(!console.readAll().contains(typed.toLatin1()));
            for (const QString& line : logged)
                QVERIFY2(!line.contains(typed), qPrintable(line));
        }
    }

    // A new password: 4 to 8 printable ASCII characters without a comma, or empty; typed twice.
    void setPassword_data()
    {
        QTest::addColumn<QStringList>("answers"); // typed texts in order; "<cancel>" cancels
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QString>("sent");
        const QString length = "Password must be between 4 to 8 charcters.\nEmpty string disables password.";
        const QString mismatch = "Passwords don't match. Enter again";
        const QString characters =
            "Password may hold only letters, digits, blanks and printable ASCII signs other than the comma.";
        QTest::newRow("3 then cancel") << QStringList{"abc", "<cancel>"} << QStringList{length} << "";
        QTest::newRow("4") << QStringList{"abcd", "abcd"} << QStringList{} << "PW2,abcd";
        QTest::newRow("8") << QStringList{"abcdefgh", "abcdefgh"} << QStringList{} << "PW2,abcdefgh";
        // The nine characters are refused before a second entry is asked for, so "wxyz" answers
        // the new first prompt and the re-entry.
        QTest::newRow("9, then 4") << QStringList{"abcdefghi", "wxyz", "wxyz"} << QStringList{length} << "PW2,wxyz";
        QTest::newRow("empty") << QStringList{"", ""} << QStringList{} << "PW2,";
        // The third answer shows that a mismatch leads to another prompt and doesn't end the
        // action.
        QTest::newRow("mismatch, then cancel")
            << QStringList{"abcd", "abce", "<cancel>"} << QStringList{mismatch} << "";
        // Five characters pass the length rule, so the message must come from the check of the
        // characters.
        QTest::newRow("comma, then cancel") << QStringList{"ab,cd", "<cancel>"} << QStringList{characters} << "";
        QTest::newRow("cancel at the re-entry") << QStringList{"abcd", "<cancel>"} << QStringList{} << "";
    }

    void setPassword()
    {
        QFETCH(QStringList, answers);
        QFETCH(QStringList, messages);
        QFETCH(QString, sent);
        BmsSimConfig config;
        config.firmware = QStringLiteral("2.0.21.0");
        config.loginLevel = 2;
        LinkedPage linked(config);
        QVERIFY(linked.waitLoaded(30000));
        for (const QString& a : answers) {
            if (a == QLatin1String("<cancel>"))
                InputDialog::setNextCancel();
            else
                InputDialog::setNextText(a);
        }
        MessageBox::resetRecord();
        for (int i = 0; i < messages.size(); ++i)
            MessageBox::setNextAnswer(QMessageBox::Ok);
        // Drops the sentences from loading the page, so the PW2 search below sees those of this
        // action.
        linked.sim.clearRecords();
        linked.page->slotSetPasswordPressed();
        // No answer left over means the page opened at least as many prompts as the row expects.
        QVERIFY(!InputDialog::hasPendingAnswer());
        QCOMPARE(MessageBox::callCount(), messages.size());
        if (!messages.isEmpty())
            QCOMPARE(MessageBox::lastText(), messages.last());
        QCOMPARE(InputDialog::lastEchoMode(), QLineEdit::Password);
        QTest::qWait(100);
        const QStringList received = linked.sim.receivedSentences();
        QStringList pw2;
        for (const QString& s : received) {
            if (s.startsWith("PW2"))
                pw2 << s;
        }
        QCOMPARE(pw2, sent.isEmpty() ? QStringList() : QStringList{sent});
        // An empty password disables the password, and a row that sent nothing set none, so there
        // is nothing to log in with.
        if (sent.isEmpty() || sent == QLatin1String("PW2,"))
            return;
        // The new password logs in.
        linked.page->processSentence(QStringLiteral("PW1,0"));
        // Cuts off the four characters "PW2,", so "PW2,abcd" types "abcd".
        InputDialog::setNextText(sent.mid(4));
        linked.page->slotLoginPressed();
        // The unit started at level 2, so the PW1,0 above is needed: without it this comparison
        // could pass before the new password was tried.
        QTRY_COMPARE(linked.page->loginLevel, 2);
    }
};

VOSK_TEST_MAIN(TestConfigAccess)
#include "tst_configaccess.moc"

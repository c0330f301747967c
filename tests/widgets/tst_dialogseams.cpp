/*
 * Checks the wrappers around message, input and file dialogs in three situations: an armed answer
 * is returned without showing anything, an unarmed call opens the real dialog, and an unattended
 * run answers as if the dialog were closed and logs a warning. Armed answers and the record of the
 * last call are static, so they outlive a single test and are cleared before each one. Tests that
 * open a real dialog queue a timer first, since the call blocks until something closes the dialog.
 */
#include "TestSupport.h"

#include "widgets/FileDialog.h"
#include "widgets/InputDialog.h"
#include "widgets/MessageBox.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>

class TestDialogSeams : public QObject
{
    Q_OBJECT

private slots:
    // The unarmed cases below play the user against real dialogs, so they run attended.
    void initTestCase() { qunsetenv("VOSK_UNATTENDED_DIALOGS"); }

    // Qt Test runs this before each test function and each data row. Without it, an answer left
    // over from one test would be taken by the next, and the exact call counts checked below would
    // include earlier calls.
    void init()
    {
        MessageBox::clearAnswers();
        MessageBox::resetRecord();
        InputDialog::clearAnswers();
        InputDialog::resetRecord();
        FileDialog::clearAnswers();
        FileDialog::resetRecord();
    }

    // Answers are used up first in, first out, whichever kind of box asks: the question takes No
    // and the warning then takes Yes. Armed calls are recorded and counted like real ones.
    void messageBoxArmedAnswersInOrder()
    {
        MessageBox::setNextAnswer(QMessageBox::No);
        MessageBox::setNextAnswer(QMessageBox::Yes);
        QCOMPARE(MessageBox::question(nullptr, "Restart", "Restart the unit?"), QMessageBox::No);
        QCOMPARE(MessageBox::lastKind(), MessageBox::Kind::Question);
        QCOMPARE(MessageBox::warning(nullptr, "Careful", "Really?"), QMessageBox::Yes);
        QCOMPARE(MessageBox::lastTitle(), QString("Careful"));
        QCOMPARE(MessageBox::lastText(), QString("Really?"));
        QCOMPARE(MessageBox::lastKind(), MessageBox::Kind::Warning);
        QVERIFY(!MessageBox::hasPendingAnswer());
        QCOMPARE(MessageBox::callCount(), 2);
    }

    // An unarmed call must really show the box (and so block until the user answers);
    // the timer plays the user and presses the box's No button.
    void messageBoxUnarmedShowsRealDialog()
    {
        bool shown = false;
        // The timer has to be queued before the call, because question() returns only after the
        // box closes. It fires inside the box's own event loop, where the box can be found as the
        // active modal widget.
        QTimer::singleShot(0, this, [&shown] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            shown = box->text() == "Keep going?";
            box->button(QMessageBox::No)->click();
        });
        const auto answer = MessageBox::question(nullptr, "Title", "Keep going?");
        // The answer alone would not prove that a box appeared; the flag is set only when the
        // timer found one with the expected text.
        QVERIFY(shown);
        QCOMPARE(answer, QMessageBox::No);
        QCOMPARE(MessageBox::lastText(), QString("Keep going?"));
    }

    // A hand-built box (informative text, own buttons) answered by a standard button or a role.
    void builtBoxAnsweredWithoutShowing_data()
    {
        QTest::addColumn<bool>("byRole");
        // Holds either a standard button or a button role as a plain number; byRole tells which.
        // An empty clicked text marks the row where no button should match.
        QTest::addColumn<int>("armed");
        QTest::addColumn<QString>("clicked");
        QTest::newRow("standard Ok") << false << int(QMessageBox::Ok) << "OK";
        QTest::newRow("standard Cancel") << false << int(QMessageBox::Cancel) << "Cancel";
        QTest::newRow("own Apply by role") << true << int(QMessageBox::YesRole) << "Apply";
        // The box offers OK, Cancel and its own Apply. Apply has the Yes role but is not the
        // standard Yes button, so arming Yes finds nothing.
        QTest::newRow("missing button") << false << int(QMessageBox::Yes) << QString();
    }

    void builtBoxAnsweredWithoutShowing()
    {
        QFETCH(bool, byRole);
        QFETCH(int, armed);
        QFETCH(QString, clicked);
        QMessageBox box;
        box.setText("WARNING!");
        box.setInformativeText("This action requires entering configuration mode.");
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        QAbstractButton* apply = box.addButton("Apply", QMessageBox::YesRole);
        if (byRole)
            MessageBox::setNextRole(QMessageBox::ButtonRole(armed));
        else
            MessageBox::setNextAnswer(QMessageBox::StandardButton(armed));
        // The expected warning must be announced before exec() logs it. Qt Test also fails the row
        // if the warning never comes.
        if (clicked.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("matches no button"));
        const int result = MessageBox::exec(box);
        QVERIFY(!box.isVisible());
        QCOMPARE(MessageBox::lastText(), QString("WARNING!"));
        QCOMPARE(MessageBox::lastInformativeText(), QString("This action requires entering configuration mode."));
        QCOMPARE(MessageBox::lastKind(), MessageBox::Kind::Custom);
        // When nothing matches, no button is clicked and the result is -1, which tells this case
        // apart from a real answer.
        if (clicked.isEmpty()) {
            QVERIFY(!box.clickedButton());
            QCOMPARE(result, -1);
            return;
        }
        QVERIFY(box.clickedButton());
        // Button texts may carry an ampersand that marks the shortcut key, so it is removed before
        // comparing.
        QCOMPARE(box.clickedButton()->text().remove('&'), clicked);
        // For a standard button the result is the button's own value. For an added button Qt
        // defines no useful number, so the clicked button itself is compared.
        if (!byRole)
            QCOMPARE(result, armed);
        else
            QCOMPARE(box.clickedButton(), apply);
    }

    void builtBoxUnarmedShowsRealDialog()
    {
        QMessageBox box;
        box.setText("Cells sorting!");
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        // Using the box as the timer's context drops the callback if the box is destroyed first.
        // The box is built here, so there is no need to search for the active modal widget.
        QTimer::singleShot(0, &box, [&box] {
            if (box.isVisible())
                box.button(QMessageBox::Cancel)->click();
        });
        QCOMPARE(MessageBox::exec(box), int(QMessageBox::Cancel));
    }

    void inputDialogTextAndEchoMode()
    {
        InputDialog::setNextText("secret");
        // Starts as the opposite of the expected outcome, so the check below passes only if the
        // call really writes it.
        bool ok = false;
        QCOMPARE(InputDialog::getText(nullptr, "Login", "Password:", QLineEdit::Password, QString(), &ok),
                 QString("secret"));
        QVERIFY(ok);
        QCOMPARE(InputDialog::lastTitle(), QString("Login"));
        QCOMPARE(InputDialog::lastLabel(), QString("Password:"));
        QCOMPARE(InputDialog::lastEchoMode(), QLineEdit::Password);
    }

    void inputDialogCancelAndIntRange()
    {
        bool ok = true;
        // A cancelled text dialog returns an empty string, not the prefilled text, while a
        // cancelled number dialog returns its initial value, here 7. Callers need the ok flag to
        // tell a cancel from an answer.
        InputDialog::setNextCancel();
        QCOMPARE(InputDialog::getText(nullptr, "T", "L", QLineEdit::Normal, "prefill", &ok), QString());
        QVERIFY(!ok);

        InputDialog::setNextCancel();
        QCOMPARE(InputDialog::getInt(nullptr, "T", "L", 7, 0, 10, 1, &ok), 7);
        QVERIFY(!ok);

        // An armed number is held to the dialog's range, as a real spin box would do: 99 with
        // limits 0 to 10 comes back as 10, and still counts as confirmed.
        InputDialog::setNextInt(99);
        QCOMPARE(InputDialog::getInt(nullptr, "T", "Count", 7, 0, 10, 1, &ok), 10);
        QVERIFY(ok);
        QCOMPARE(InputDialog::lastLabel(), QString("Count"));
    }

    void inputDialogUnarmedShowsRealDialog()
    {
        // The dialog is created inside getText(), so the timer has to look it up. Rejecting it
        // acts as the user's cancel and must turn ok to false.
        QTimer::singleShot(0, this, [] {
            if (auto* dlg = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                dlg->reject();
        });
        bool ok = true;
        InputDialog::getText(nullptr, "T", "L", QLineEdit::Normal, QString(), &ok);
        QVERIFY(!ok);
    }

    // In an unattended run an unarmed dialog never waits: it answers as closed, and says so.
    void unattendedDialogsAnswerAsClosed()
    {
        qputenv("VOSK_UNATTENDED_DIALOGS", "1");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Unattended run: message box \"Keep going\\?\""));
        // What closing means depends on the buttons: No for this question, Ok for the plain
        // warning, and Cancel where it is offered beside Save.
        QCOMPARE(MessageBox::question(nullptr, "T", "Keep going?"), QMessageBox::No);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Unattended run"));
        QCOMPARE(MessageBox::warning(nullptr, "T", "Careful"), QMessageBox::Ok);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Unattended run"));
        QCOMPARE(MessageBox::information(nullptr, "T", "Save?", QMessageBox::Save | QMessageBox::Cancel),
                 QMessageBox::Cancel);

        QMessageBox box(QMessageBox::NoIcon, "T", "Own buttons");
        box.addButton("Go", QMessageBox::AcceptRole);
        // With no standard buttons to go by, the button with the reject role stands for closing
        // the box.
        QAbstractButton* stop = box.addButton("Stop", QMessageBox::RejectRole);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Unattended run"));
        MessageBox::exec(box);
        QCOMPARE(box.clickedButton(), stop);

        bool ok = true;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Unattended run: input dialog"));
        InputDialog::getText(nullptr, "T", "L", QLineEdit::Normal, "x", &ok);
        QVERIFY(!ok);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Unattended run: file dialog"));
        QVERIFY(FileDialog::getOpenFileName(nullptr, "Open", "/tmp", "*.hex").isEmpty());
        // init() does not touch this variable, so it is removed here to keep later tests attended.
        qunsetenv("VOSK_UNATTENDED_DIALOGS");
    }

    void fileDialogAnswersAndRecord()
    {
        FileDialog::setNextFileName("/tmp/a.hex");
        FileDialog::setNextFileName(QString()); // the user cancels the second one
        FileDialog::setNextDirectory("/tmp/out");
        QCOMPARE(FileDialog::getOpenFileName(nullptr, "Open firmware", "/home", "Hex (*.hex)"), QString("/tmp/a.hex"));
        QCOMPARE(FileDialog::lastCaption(), QString("Open firmware"));
        QCOMPARE(FileDialog::lastDir(), QString("/home"));
        QCOMPARE(FileDialog::lastFilter(), QString("Hex (*.hex)"));
        QVERIFY(FileDialog::getSaveFileName(nullptr, "Save", "/x", "*.cfg").isEmpty());
        QCOMPARE(FileDialog::getExistingDirectory(nullptr, "Pick folder", "/y"), QString("/tmp/out"));
        // A folder dialog has no filter, so the record is emptied rather than keeping the one from
        // the save call before it.
        QCOMPARE(FileDialog::lastFilter(), QString());
        // The cancelled save counts as a call too.
        QCOMPARE(FileDialog::callCount(), 3);
        QVERIFY(!FileDialog::hasPendingAnswer());
    }
};

VOSK_TEST_MAIN(TestDialogSeams)
#include "tst_dialogseams.moc"

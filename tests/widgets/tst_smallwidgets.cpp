/*
 * Drives unrelated small widgets with synthesized clicks and keys: a radio box keyed by
 * identifiers, a group box that cannot be toggled by its title, a date and time dialog and a
 * clickable label. Cases that play the user in the dialog queue the action before exec(), because
 * the modal call blocks until the dialog closes. The last dialog case uses a static pending answer
 * instead, which has to be set before exec() and is used up by it.
 */
#include "TestSupport.h"

#include "widgets/ClickableLabel.h"
#include "widgets/DateTimeEntryDlg.h"
#include "widgets/MyGroupBox.h"
#include "widgets/Tip.h"
#include "widgets/myRadioBox.h"

#include <QDateTimeEdit>
#include <QGridLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTimer>

class TestSmallWidgets : public QObject
{
    Q_OBJECT

private slots:
    // The date dialog cases play the user against the real dialog, so they run attended.
    void initTestCase() { qunsetenv("VOSK_UNATTENDED_DIALOGS"); }

    void radioBoxStacksAutoPlacedButtons()
    {
        myRadioBox box;
        box.addButton("Serial", 0);
        // A negative row or column sends the button to the next row of column 0 and the other
        // coordinate is ignored, so column 3 here and row 5 below have no effect.
        box.addButton("CAN", 1, -1, 3);
        box.addButton("Both", 7, 5, -1);
        box.addButton("Fixed", 9, 1, 2);
        auto* grid = qobject_cast<QGridLayout*>(box.layout());
        QVERIFY(grid);
        int row, col, rs, cs;
        const QList<QPair<int, QPoint>> expected{{0, {0, 0}}, {1, {1, 0}}, {7, {2, 0}}, {9, {1, 2}}};
        for (const auto& e : expected) {
            grid->getItemPosition(grid->indexOf(box.button(e.first)), &row, &col, &rs, &cs);
            QCOMPARE(QPoint(row, col), e.second);
        }
        QCOMPARE(grid->spacing(), 2);
        QCOMPARE(box.focusPolicy(), Qt::StrongFocus);
    }

    void radioBoxClicksReportTheIdentifierEveryTime()
    {
        myRadioBox box;
        box.addButton("Serial", 10);
        box.addButton("CAN", 20);
        box.show();
        QSignalSpy changed(&box, &myRadioBox::indexChanged);
        QTest::mouseClick(box.button(20), Qt::LeftButton);
        // The button is already checked, so its state does not change; the second signal shows
        // that clicks are reported, not toggles.
        QTest::mouseClick(box.button(20), Qt::LeftButton);
        QCOMPARE(changed.count(), 2);
        QCOMPARE(changed.at(0).at(0).toInt(), 20);
        QCOMPARE(changed.at(1).at(0).toInt(), 20);
        QCOMPARE(box.currentIndex(), 20);
        QVERIFY(box.isChecked(20));
        QVERIFY(!box.isChecked(10));
        QVERIFY(!box.isChecked(99));
    }

    void radioBoxSetCurrentIndexIsSilentAndIgnoresUnknownIds()
    {
        myRadioBox box;
        box.addButton("Serial", 0);
        box.addButton("CAN", 1);
        // With no button checked the index is -1, and adding buttons does not select one.
        QCOMPARE(box.currentIndex(), -1);
        QSignalSpy changed(&box, &myRadioBox::indexChanged);
        box.setCurrentIndex(1);
        QVERIFY(box.isChecked(1));
        QCOMPARE(box.currentIndex(), 1);
        box.setCurrentIndex(5);
        QVERIFY(box.isChecked(1));
        QCOMPARE(box.currentIndex(), 1);
        box.setCurrentIndex(0);
        QVERIFY(box.isChecked(0));
        QVERIFY(!box.isChecked(1));
        QCOMPARE(changed.count(), 0);
    }

    void checkableGroupBoxIgnoresClicksOnItsTitle()
    {
        QWidget host;
        auto* box = new MyGroupBox("Security", &host);
        box->setCheckable(true);
        box->setChecked(true);
        box->setGeometry(0, 0, 200, 100);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(12, 8));
        QVERIFY(box->isChecked());

        // A plain QGroupBox does flip there, so the click did hit the check box.
        auto* plain = new QGroupBox("Plain", &host);
        plain->setCheckable(true);
        plain->setChecked(true);
        plain->setGeometry(0, 110, 200, 100);
        // The host is already visible, and a child added after that stays hidden until it is
        // shown.
        plain->show();
        QTest::mouseClick(plain, Qt::LeftButton, Qt::NoModifier, QPoint(12, 8));
        QVERIFY(!plain->isChecked());
    }

    void dateTimeDialogLayout()
    {
        // Taken before the dialog reads the clock; the two seconds of tolerance below absorb the
        // time needed to build it.
        const QDateTime before = QDateTime::currentDateTime();
        DateTimeEntryDlg dlg;
        QCOMPARE(dlg.windowTitle(), QString("VOSK BMS"));
        QDateTimeEdit* editor = dlg.dateTimeEditor();
        QVERIFY(qAbs(editor->dateTime().secsTo(before)) <= 2);
        QCOMPARE(editor->displayFormat(), QString("yyyy-MM-dd  hh:mm:ss"));
        QCOMPARE(editor->text(), editor->dateTime().toString("yyyy-MM-dd  hh:mm:ss"));
        QVERIFY(editor->calendarPopup());
        QCOMPARE(dlg.okPushButton()->text(), QString("OK"));
        QCOMPARE(dlg.cancelPushButton()->text(), QString("Cancel"));
        QCOMPARE(dlg.layout()->sizeConstraint(), QLayout::SetFixedSize);
        Tip* tip = editor->findChild<Tip*>();
        QVERIFY(tip);
        QCOMPARE(tip->text(), QString("Sets the date and time of BMS."));
        QVERIFY(dlg.dateTime.isNull());

        // The editor's minimum is 2000-01-01, so an earlier date is raised to it instead of being
        // taken over.
        editor->setDate(QDate(1999, 12, 31));
        QCOMPARE(editor->date(), QDate(2000, 1, 1));
    }

    void dateTimeDialogOkKeepsTheEnteredValue()
    {
        DateTimeEntryDlg dlg;
        const QDateTime wanted(QDate(2024, 2, 29), QTime(23, 59, 58));
        // exec() runs its own event loop and returns only when the dialog closes, so the user's
        // part is queued beforehand; the zero timer fires once that loop is running.
        QTimer::singleShot(0, &dlg, [&dlg, wanted] {
            dlg.dateTimeEditor()->setDateTime(wanted);
            dlg.okPushButton()->click();
        });
        QCOMPARE(dlg.exec(), int(QDialog::Accepted));
        QCOMPARE(dlg.dateTime, wanted);
    }

    void dateTimeDialogCancelLeavesNull_data()
    {
        QTest::addColumn<int>("how");
        QTest::newRow("Cancel button") << 0;
        QTest::newRow("Escape key") << 1;
        QTest::newRow("window closed") << 2;
    }

    void dateTimeDialogCancelLeavesNull()
    {
        QFETCH(int, how);
        DateTimeEntryDlg dlg;
        QTimer::singleShot(0, &dlg, [&dlg, how] {
            // The edit comes first so that a null result proves the changed value was dropped, not
            // that nothing was entered.
            dlg.dateTimeEditor()->setDate(QDate(2030, 1, 1));
            if (how == 0)
                dlg.cancelPushButton()->click();
            else if (how == 1)
                QTest::keyClick(&dlg, Qt::Key_Escape);
            else
                dlg.close();
        });
        // Button, Escape and window close all have to end in Rejected, so a caller can tell a
        // cancel from the result code as well as from the null dateTime.
        QCOMPARE(dlg.exec(), int(QDialog::Rejected));
        QVERIFY(dlg.dateTime.isNull());
    }

    void dateTimeDialogTestHook()
    {
        const QDateTime wanted(QDate(2025, 6, 1), QTime(8, 30, 0));
        // The static answer stands in for the user: exec() returns without input and takes it as
        // the entered value.
        DateTimeEntryDlg::setNextAnswer(wanted);
        DateTimeEntryDlg accepted;
        QCOMPARE(accepted.exec(), int(QDialog::Accepted));
        QCOMPARE(accepted.dateTime, wanted);
        QVERIFY(!DateTimeEntryDlg::hasPendingAnswer());

        // A null answer means Cancel but still counts as pending; treated as no answer, it would
        // leave exec() waiting for a user.
        DateTimeEntryDlg::setNextAnswer(QDateTime());
        DateTimeEntryDlg cancelled;
        QCOMPARE(cancelled.exec(), int(QDialog::Rejected));
        QVERIFY(cancelled.dateTime.isNull());
    }

    void clickableLabelSignalOrder_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<QPoint>("releaseAt");
        QTest::newRow("left, inside") << int(Qt::LeftButton) << QPoint(10, 5);
        QTest::newRow("right, inside") << int(Qt::RightButton) << QPoint(10, 5);
        // The label is 100 x 30, so (500, 300) lies well outside. Unlike a QPushButton, it still
        // reports clicked there, and it does so for the right button too.
        QTest::newRow("left, released outside") << int(Qt::LeftButton) << QPoint(500, 300);
    }

    void clickableLabelSignalOrder()
    {
        QFETCH(int, button);
        QFETCH(QPoint, releaseAt);
        ClickableLabel label("picture");
        label.resize(100, 30);
        label.show();
        QStringList order;
        // The connections are direct, so the list records the order in which the signals are
        // emitted.
        connect(&label, &ClickableLabel::pressed, this, [&] { order << "pressed"; });
        connect(&label, &ClickableLabel::released, this, [&] { order << "released"; });
        connect(&label, &ClickableLabel::clicked, this, [&] { order << "clicked"; });
        QTest::mousePress(&label, Qt::MouseButton(button), Qt::NoModifier, QPoint(10, 5));
        QTest::mouseRelease(&label, Qt::MouseButton(button), Qt::NoModifier, releaseAt);
        QCOMPARE(order, QStringList({"pressed", "released", "clicked"}));
    }

    void clickableLabelConstructors()
    {
        ClickableLabel plain;
        QVERIFY(plain.hasMouseTracking());
        QWidget parent;
        // Declared after parent, the labels are destroyed first and detach themselves, so parent
        // never deletes an object on the stack.
        ClickableLabel child(&parent, Qt::WindowFlags());
        QCOMPARE(child.parentWidget(), &parent);
        ClickableLabel text("BMS", &parent);
        QCOMPARE(text.text(), QString("BMS"));
    }
};

VOSK_TEST_MAIN(TestSmallWidgets)
#include "tst_smallwidgets.moc"

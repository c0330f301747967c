/*
 * Exercises the tooltip through showText(), tipPosition() and the label held in the static
 * MyTipLabel::currentTip. The placement cases are pure arithmetic on a screen rectangle passed in,
 * while the others show a real label and follow it by QPointer. The static label outlives a test
 * function, so cleanup() has to hide and destroy it before the next one starts. Empty text closes
 * the label at once but leaves its deletion pending, which is why hidden and destroyed are checked
 * separately.
 */
#include "TestSupport.h"
#include "widgets/MyToolTip.h"

#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QWidget>

class TestMyToolTip : public QObject
{
    Q_OBJECT

private:
    // currentTip can still point to a closed label that waits for deletion, so a non-null pointer
    // alone does not mean a tip is on screen.
    static QPointer<MyTipLabel> visibleTip()
    {
        MyTipLabel* tip = MyTipLabel::currentTip;
        return tip && tip->isVisible() ? tip : nullptr;
    }

    // Test functions do not return to an event loop that would carry out deleteLater(), so pending
    // deletions are delivered by hand; the null receiver covers the objects of this thread.
    static void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

private slots:
    void cleanup()
    {
        MyToolTip::showText(QPoint(0, 0), QString());
        flushDeletes();
        delete MyTipLabel::currentTip;
    }

    void tipPosition_data()
    {
        QTest::addColumn<QPoint>("pointer");
        QTest::addColumn<QPoint>("expected");
        // Screen 800 x 600 at the origin, tips 100 x 20.
        QTest::newRow("below right of the pointer") << QPoint(100, 100) << QPoint(102, 116);
        // The usual offset is (+2, +16). Here 795 + 2 + 100 = 897 passes the right edge at 800, so
        // x drops by 4 plus the tip width, giving 693.
        QTest::newRow("5 px from the right edge opens left") << QPoint(795, 100) << QPoint(795 + 2 - 4 - 100, 116);
        // The tip would end at 590 + 16 + 20 = 626, beyond 600, so y drops by 24 plus the tip
        // height to 562.
        QTest::newRow("near the bottom opens above") << QPoint(100, 590) << QPoint(102, 590 + 16 - 24 - 20);
        QTest::newRow("bottom right corner") << QPoint(799, 599) << QPoint(799 + 2 - 104, 599 + 16 - 44);
        QTest::newRow("left of the screen is pulled in") << QPoint(-50, 100) << QPoint(0, 116);
    }

    void tipPosition()
    {
        QFETCH(QPoint, pointer);
        QFETCH(QPoint, expected);
        QCOMPARE(MyToolTip::tipPosition(pointer, QSize(100, 20), QRect(0, 0, 800, 600)), expected);
    }

    void tipPositionOnOffsetScreen()
    {
        // A second screen to the right: the tip stays inside it.
        const QRect screen(1920, 0, 1280, 1024);
        // The right edge lies at 1920 + 1280 = 3200. The tip would end at 3195 + 2 + 100 = 3297,
        // so it flips left to 3195 + 2 - 104 = 3093.
        QCOMPARE(MyToolTip::tipPosition(QPoint(1920 + 1275, 10), QSize(100, 20), screen),
                 QPoint(1920 + 1275 - 102, 26));
        QCOMPARE(MyToolTip::tipPosition(QPoint(1000, 10), QSize(100, 20), screen), QPoint(1920, 26));
    }

    void emptyTextWithoutTipDoesNothing()
    {
        MyToolTip::showText(QPoint(10, 10), QString());
        QVERIFY(MyTipLabel::currentTip == nullptr);
    }

    void showUpdateAndHide()
    {
        MyToolTip::showText(QPoint(10, 10), QStringLiteral("[1] 3.31 V"));
        QPointer<MyTipLabel> tip = visibleTip();
        QVERIFY(tip);
        QCOMPARE(tip->objectName(), QStringLiteral("MyToolTip_label"));
        QCOMPARE(tip->text(), QStringLiteral("[1] 3.31 V"));
        QVERIFY(tip->windowFlags() & Qt::ToolTip);
        QCOMPARE(tip->pos(), MyToolTip::tipPosition(QPoint(10, 10), tip->size(),
                                                    MyToolTip::tipScreen(QPoint(10, 10), nullptr)->geometry()));

        // Same text again, then a new one: the same window is updated and moved.
        MyToolTip::showText(QPoint(10, 10), QStringLiteral("[1] 3.31 V"));
        QCOMPARE(visibleTip().data(), tip.data());
        MyToolTip::showText(QPoint(40, 50), QStringLiteral("[2] Invalid"));
        QCOMPARE(visibleTip().data(), tip.data());
        QCOMPARE(tip->text(), QStringLiteral("[2] Invalid"));
        QCOMPARE(tip->pos(), QPoint(42, 66));

        MyToolTip::showText(QPoint(0, 0), QString());
        // The QPointer is still set because closing only schedules the deletion; the flush below
        // completes it.
        QVERIFY(tip);
        QVERIFY(!tip->isVisible());
        flushDeletes();
        QVERIFY(!tip);
        QVERIFY(MyTipLabel::currentTip == nullptr);
    }

    void newTextAfterCloseReplacesOldLabelAtOnce()
    {
        MyToolTip::showText(QPoint(10, 10), QStringLiteral("a"));
        QPointer<MyTipLabel> first = MyTipLabel::currentTip;
        MyToolTip::showText(QPoint(0, 0), QString());
        QVERIFY(first); // closed, deletion still pending
        MyToolTip::showText(QPoint(10, 10), QStringLiteral("b"));
        // No flush has run here, so showText() itself must have destroyed the closed label instead
        // of reusing it.
        QVERIFY(!first);
        QVERIFY(visibleTip());
        QCOMPARE(MyTipLabel::currentTip->text(), QStringLiteral("b"));
    }

    void hidingEvents_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("press") << int(QEvent::MouseButtonPress);
        QTest::newRow("release") << int(QEvent::MouseButtonRelease);
        QTest::newRow("leave") << int(QEvent::Leave);
        QTest::newRow("focus out") << int(QEvent::FocusOut);
        QTest::newRow("wheel") << int(QEvent::Wheel);
        QTest::newRow("deactivate") << int(QEvent::WindowDeactivate);
    }

    void hidingEvents()
    {
        QFETCH(int, type);
        // The events go to an unrelated widget, so the tip has to react to input outside itself.
        QWidget elsewhere;
        MyToolTip::showText(QPoint(10, 10), QStringLiteral("tip"));
        QVERIFY(visibleTip());
        // Widget handlers cast an event to the class its type implies, so mouse, wheel and focus
        // events need their real classes; Leave and WindowDeactivate get by with a plain QEvent.
        if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease) {
            QMouseEvent e(QEvent::Type(type), QPointF(1, 1), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(&elsewhere, &e);
        } else if (type == QEvent::Wheel) {
            QWheelEvent e(QPointF(1, 1), QPointF(1, 1), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
            QApplication::sendEvent(&elsewhere, &e);
        } else if (type == QEvent::FocusOut) {
            QFocusEvent e(QEvent::FocusOut);
            QApplication::sendEvent(&elsewhere, &e);
        } else {
            QEvent e{QEvent::Type(type)};
            QApplication::sendEvent(&elsewhere, &e);
        }
        QVERIFY(!visibleTip());
    }

    void mouseMoveKeepsTip()
    {
        QWidget elsewhere;
        MyToolTip::showText(QPoint(10, 10), QStringLiteral("tip"));
        QMouseEvent e(QEvent::MouseMove, QPointF(3, 3), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&elsewhere, &e);
        QVERIFY(visibleTip());
    }

    void tipBelongsToItsWidget()
    {
        auto* owner = new QWidget;
        MyToolTip::showText(QPoint(10, 10), QStringLiteral("tip"), owner);
        QPointer<MyTipLabel> tip = visibleTip();
        QVERIFY(tip);
        QCOMPARE(tip->tipWidget(), owner);
        delete owner; // the label goes with the widget it belongs to
        // Checked without flushDeletes(): the label has to die together with its owner and reset
        // currentTip on the way, or that pointer would dangle.
        QVERIFY(!tip);
        QVERIFY(MyTipLabel::currentTip == nullptr);
    }
};

VOSK_TEST_MAIN(TestMyToolTip)
#include "tst_mytooltip.moc"

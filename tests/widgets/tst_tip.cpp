/*
 * A tip lies over a target button and shows a help text in a separate bubble window; the tests
 * check when that bubble appears, when it goes and on which side of the target it lands. The
 * fixture drives two inputs separately, the real cursor position and the Enter and Leave events,
 * because the tip reacts to both. The usual course is to move the pointer inside, send Enter and
 * then poll until the bubble is visible. Timing rests on the wait before showing and the life
 * after it, both given per fixture.
 */
#include "TestSupport.h"

#include "widgets/Tip.h"

#include <QGuiApplication>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>

namespace {

// A top-level target at a given place on the screen with a tip on it.
struct TipFixture
{
    // The short default wait keeps the tests quick, while the life of 10 seconds outlasts their
    // polling limits, so a bubble that vanishes did so for another reason.
    TipFixture(const QRect& geometry, const QString& text, Tip::Position position, int waitMs = 10, int lifeMs = 10000)
    {
        target = new QPushButton("target");
        target->setGeometry(geometry);
        target->show();
        exposed = QTest::qWaitForWindowExposed(target);
        tip = new Tip(target, text, position, waitMs, lifeMs, Tip::KeepWhenHidden);
        tip->resizeWidgetMask(); // as the first tick of its resize timer would
    }
    ~TipFixture() { delete target; }

    // This moves the cursor without relying on the window system to deliver an Enter event, so
    // tests send one themselves afterwards.
    void pointerInside() { QCursor::setPos(target->mapToGlobal(target->rect().center())); }
    // For a target at (300, 300) this is (250, 250). It needs a target at least 50 pixels from the
    // top and left screen edges to get truly outside.
    void pointerOutside() { QCursor::setPos(target->mapToGlobal(QPoint(-50, -50))); }
    void enter()
    {
        // Goes to the tip and not to the target, because the tip covers the button and is the
        // widget under the pointer.
        QEvent e(QEvent::Enter);
        QApplication::sendEvent(tip, &e);
    }
    void leave()
    {
        QEvent e(QEvent::Leave);
        QApplication::sendEvent(tip, &e);
    }
    QWidget* bubble() const { return tip->bubbleWindow(); }

    // Where the bubble belongs for a side, by the placement table.
    QPoint expectedAt(Tip::Position side) const
    {
        // Bubble and tip are 3 pixels apart and centred on each other along the shared side. For a
        // tip of 80 x 24 at (400, 300) and a bubble of 100 x 30, Left gives x = 400 - 100 - 3 =
        // 297 and y = 300 + 12 - 15 = 297.
        const QPoint p = tip->mapToGlobal(QPoint(0, 0));
        const int bw = bubble()->width(), bh = bubble()->height(), w = tip->width(), h = tip->height();
        switch (side) {
        case Tip::Left:
            return {p.x() - bw - 3, p.y() + h / 2 - bh / 2};
        case Tip::Top:
            return {p.x() + w / 2 - bw / 2, p.y() - bh - 3};
        case Tip::Right:
            return {p.x() + w + 3, p.y() + h / 2 - bh / 2};
        case Tip::Bottom:
            return {p.x() + w / 2 - bw / 2, p.y() + h + 3};
        default:
            // Floating puts the bubble's corner at the cursor, so this holds only while the cursor
            // has not moved since the bubble was shown.
            return QCursor::pos();
        }
    }

    bool exposed = false;
    QPushButton* target = nullptr;
    Tip* tip = nullptr;
};

QRect screenRect()
{
    return QGuiApplication::primaryScreen()->geometry();
}

} // namespace

class TestTip : public QObject
{
    Q_OBJECT

private slots:
    void arrowsAreSizedFromTheUnshownBubble()
    {
        TipFixture f(QRect(300, 300, 80, 24), "text", Tip::Left);
        f.bubble(); // built on first use
        QCOMPARE(f.tip->arrowSize(), QSize(20, 10));
        // The tip must match the target's size exactly, or parts of the button would not react to
        // hovering.
        QCOMPARE(f.tip->size(), f.target->size());
    }

    void emptyTipNeverShows()
    {
        TipFixture f(QRect(300, 300, 80, 24), QString(), Tip::Left);
        f.pointerInside();
        f.enter();
        // Eight times the wait of 10 ms, long enough for a bubble to have appeared if the empty
        // text did not prevent it.
        QTest::qWait(80);
        QVERIFY(!f.bubble()->isVisible());

        f.tip->setText("Now there is something to say.");
        // The pointer is still inside, but setting a text does not start the wait here; a new
        // Enter event does.
        f.enter();
        QTRY_VERIFY_WITH_TIMEOUT(f.bubble()->isVisible(), 1000);

        // Emptying the text takes a shown bubble away too.
        f.tip->setText(QString());
        QVERIFY(!f.bubble()->isVisible());
    }

    void pointerLeavingBeforeTheWaitShowsNothing()
    {
        TipFixture f(QRect(300, 300, 80, 24), "text", Tip::Left, 200);
        f.pointerInside();
        f.enter();
        QTest::qWait(50);
        f.leave();
        f.pointerOutside();
        // Together with the 50 ms above this makes 300 ms, past the wait of 200, so a wait that
        // was not cancelled would show by now.
        QTest::qWait(250);
        QVERIFY(!f.bubble()->isVisible());
    }

    void bubbleGoesAfterItsLifeAndStaysGone()
    {
        TipFixture f(QRect(300, 300, 80, 24), "text", Tip::Left, 10, 100);
        f.pointerInside();
        f.enter();
        QTRY_VERIFY_WITH_TIMEOUT(f.bubble()->isVisible(), 1000);
        QTRY_VERIFY_WITH_TIMEOUT(!f.bubble()->isVisible(), 1000);
        // The pointer has not left, so this checks that an expired bubble does not come back by
        // itself. Only the leave and enter below start a new round.
        QTest::qWait(200);
        QVERIFY(!f.bubble()->isVisible());
        f.leave();
        f.enter();
        QTRY_VERIFY_WITH_TIMEOUT(f.bubble()->isVisible(), 1000);
    }

    void lostLeaveEventDoesNotStrandTheBubble()
    {
        TipFixture f(QRect(300, 300, 80, 24), "text", Tip::Left);
        f.pointerInside();
        f.enter();
        QTRY_VERIFY_WITH_TIMEOUT(f.bubble()->isVisible(), 1000);
        f.pointerOutside(); // no leave event
        // The life is 10 seconds, so a bubble gone within 1.5 must have been hidden because the
        // tip looked at the cursor position itself.
        QTRY_VERIFY_WITH_TIMEOUT(!f.bubble()->isVisible(), 1500);
    }

    // The side rotates Left, Top, Right (Bottom only as the first try) until the bubble fits
    // on the desktop; when none fits it floats at the pointer.
    void placementRotatesAwayFromScreenEdges_data()
    {
        const QRect s = screenRect();
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("placed");
        QTest::newRow("room on the left") << QRect(400, 300, 80, 24) << int(Tip::Left) << int(Tip::Left);
        QTest::newRow("left edge") << QRect(0, 300, 300, 24) << int(Tip::Left) << int(Tip::Top);
        // Left needs a negative x and Top a negative y. Right fits, starting at x = 303 and
        // centred on y = 50.
        QTest::newRow("top-left corner") << QRect(0, 0, 300, 100) << int(Tip::Left) << int(Tip::Right);
        QTest::newRow("top edge, asked for top") << QRect(300, 0, 80, 100) << int(Tip::Top) << int(Tip::Right);
        QTest::newRow("bottom edge, asked for bottom")
            << QRect(300, s.height() - 24, 80, 24) << int(Tip::Bottom) << int(Tip::Top);
        QTest::newRow("right edge, asked for right")
            << QRect(s.width() - 80, 300, 80, 24) << int(Tip::Right) << int(Tip::Left);
        // Right fails too this time: the bubble is centred on y = 5, so one 12 or more pixels high
        // starts above the screen. No side is left and it floats.
        QTest::newRow("top-left corner, short target") << QRect(0, 0, 300, 10) << int(Tip::Left) << int(Tip::Floating);
        QTest::newRow("fills the screen") << QRect(0, 0, s.width(), s.height()) << int(Tip::Left) << int(Tip::Floating);
    }

    void placementRotatesAwayFromScreenEdges()
    {
        QFETCH(QRect, geometry);
        QFETCH(int, start);
        QFETCH(int, placed);
        TipFixture f(geometry, "A help text of a usual length", Tip::Position(start));
        // The sides travel through the data table as int, so Tip::Position needs no registration
        // as a metatype.
        f.pointerInside();
        f.enter();
        QTRY_VERIFY_WITH_TIMEOUT(f.bubble()->isVisible(), 1000);
        QCOMPARE(int(f.tip->currentPosition()), placed);
        QCOMPARE(f.bubble()->pos(), f.expectedAt(Tip::Position(placed)));
        // A floating bubble is left out of this check, since it starts at the pointer whether or
        // not it fits there.
        const QRect desk(0, 0, screenRect().width(), screenRect().height());
        if (placed != Tip::Floating)
            QVERIFY(desk.contains(f.bubble()->geometry()));
    }

    void changedSideIsKeptForTheNextShowing()
    {
        TipFixture f(QRect(0, 300, 300, 24), "A help text", Tip::Left);
        f.pointerInside();
        f.enter();
        QTRY_VERIFY_WITH_TIMEOUT(f.bubble()->isVisible(), 1000);
        QCOMPARE(f.tip->currentPosition(), Tip::Top);
        f.leave();
        // Checked without polling: a Leave event must hide the bubble at once, even though the
        // real cursor is still over the target.
        QVERIFY(!f.bubble()->isVisible());

        f.target->move(400, 300); // Left would fit now; the tip stays on top
        QTest::qWait(20);
        // The target has moved away from under the cursor, which therefore has to be placed again
        // before Enter.
        f.pointerInside();
        f.enter();
        QTRY_VERIFY_WITH_TIMEOUT(f.bubble()->isVisible(), 1000);
        QCOMPARE(f.tip->currentPosition(), Tip::Top);
        QCOMPARE(f.bubble()->pos(), f.expectedAt(Tip::Top));
    }

    void clickReachesTheButtonAndHidesTheBubble()
    {
        TipFixture f(QRect(300, 300, 80, 24), "text", Tip::Left);
        QSignalSpy clicked(f.target, &QPushButton::clicked);
        f.pointerInside();
        f.enter();
        QTRY_VERIFY_WITH_TIMEOUT(f.bubble()->isVisible(), 1000);
        // The click goes to the native window, so Qt chooses the receiving widget as it would for
        // a user. Sent straight to the button it would bypass the tip lying on top.
        QTest::mouseClick(f.target->window()->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                          f.target->rect().center());
        QCOMPARE(clicked.count(), 1);
        QVERIFY(!f.bubble()->isVisible());
        // The overlay steps aside for a moment and covers the target again.
        QVERIFY(f.tip->isHidden());
        QTRY_VERIFY_WITH_TIMEOUT(f.tip->isVisible(), 1000);
    }

    void destroyingTheTargetRemovesTheBubble()
    {
        // On the heap so that it can be deleted in the middle of the test, with the bubble still
        // on screen.
        auto* f = new TipFixture(QRect(300, 300, 80, 24), "text", Tip::Left);
        f->pointerInside();
        f->enter();
        QTRY_VERIFY_WITH_TIMEOUT(f->bubble()->isVisible(), 1000);
        QPointer<QWidget> bubble = f->bubble();
        delete f;
        QVERIFY(bubble.isNull());
    }
};

VOSK_TEST_MAIN(TestTip)
#include "tst_tip.moc"

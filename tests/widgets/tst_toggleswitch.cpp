/*
 * A switch with a sliding thumb, and the same switch with a label, are checked for their signals,
 * their painted colours and the path of the thumb. State and thumb position are separate: a click
 * or setState changes the state at once, and the thumb follows one pixel per timer step. Most
 * tests run that slide by hand to get exact counts, and one leaves it to the real timer. Colours
 * are read from single pixels of an offscreen rendering, so they depend on the fixed size of the
 * switch.
 */
#include "TestSupport.h"

#include "widgets/LabelToggleSwitch.h"
#include "widgets/ToggleSwitch.h"

#include <QLabel>
#include <QSignalSpy>

namespace {
// Runs the slide to its end by hand; returns the number of one-pixel steps.
int finishSlide(ToggleSwitch& s)
{
    // Counts only calls that moved the thumb, so a final call that merely ends the slide does not
    // add to the result. From 9 to 28 it returns 19.
    int steps = 0;
    while (s.isSliding() && steps < 200) {
        const int before = s.thumbPosition();
        s.timercall();
        if (s.thumbPosition() != before)
            ++steps;
    }
    return steps;
}

QImage render(ToggleSwitch& s)
{
    QImage image(s.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    // Empty render flags leave out the window background that render() draws by default. Pixels
    // the switch does not paint thus stay transparent.
    s.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    return image;
}
} // namespace

class TestToggleSwitch : public QObject
{
    Q_OBJECT

private slots:
    void geometry()
    {
        ToggleSwitch s;
        QCOMPARE(s.sizeHint(), QSize(42, 24));
        QCOMPARE(s.minimumSizeHint(), QSize(42, 24));
        // The real size is 4 pixels wider than the hint, and equal minimum and maximum sizes keep
        // layouts from stretching it.
        QCOMPARE(s.size(), QSize(46, 24));
        QCOMPARE(s.minimumSize(), s.maximumSize());
    }

    void leftClickEmitsOnceAndSlidesRight()
    {
        ToggleSwitch s;
        s.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        QCOMPARE(s.thumbPosition(), 9);
        QSignalSpy toggled(&s, &ToggleSwitch::toggled);
        QTest::mouseClick(&s, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        QCOMPARE(toggled.count(), 1);
        QCOMPARE(toggled.at(0).at(0).toBool(), true);
        // The new state holds before the thumb has moved at all.
        QVERIFY(s.state());
        // Has to follow the click without an event loop in between: steps taken by the switch's
        // own timer would be missing from the 19.
        QCOMPARE(finishSlide(s), 19);
        QCOMPARE(s.thumbPosition(), 28);

        QTest::mouseClick(&s, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        QCOMPARE(toggled.count(), 2);
        QCOMPARE(toggled.at(1).at(0).toBool(), false);
        QCOMPARE(finishSlide(s), 19);
        QCOMPARE(s.thumbPosition(), 9);
    }

    void slideRunsOnItsTimer()
    {
        ToggleSwitch s;
        s.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        QTest::mouseClick(&s, Qt::LeftButton);
        // Here the event loop runs and timercall is not called by hand, so the thumb arrives only
        // if the click really started the timer.
        QTRY_COMPARE_WITH_TIMEOUT(s.thumbPosition(), 28, 3000);
        QTRY_VERIFY(!s.isSliding());
    }

    void otherButtonsAndInactiveSwitchChangeNothing()
    {
        ToggleSwitch s;
        s.show();
        QSignalSpy toggled(&s, &ToggleSwitch::toggled);
        QTest::mouseClick(&s, Qt::RightButton);
        QTest::mouseClick(&s, Qt::MiddleButton);
        QCOMPARE(toggled.count(), 0);
        QVERIFY(!s.state());

        s.setInactive(true);
        QTest::mouseClick(&s, Qt::LeftButton);
        QCOMPARE(toggled.count(), 0);
        QVERIFY(!s.state());
        // An inactive switch also paints nothing: all 46 x 24 pixels must keep the alpha of 0 they
        // were filled with.
        const QImage blank = render(s);
        for (int y = 0; y < blank.height(); ++y)
            for (int x = 0; x < blank.width(); ++x)
                QCOMPARE(qAlpha(blank.pixel(x, y)), 0);
    }

    void setStateIsSilent()
    {
        ToggleSwitch s;
        s.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        QSignalSpy toggled(&s, &ToggleSwitch::toggled);
        // Moves the thumb just as a click does but emits nothing, so code can set the switch
        // without triggering its own handlers.
        s.setState(true);
        QVERIFY(s.state());
        QCOMPARE(finishSlide(s), 19);
        QCOMPARE(toggled.count(), 0);
    }

    void trackColourFollowsThePosition()
    {
        ToggleSwitch s;
        s.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        // Track right of the thumb while off, left of it while on.
        QCOMPARE(QColor(render(s).pixel(38, 12)), QColor("#C1C1C1"));
        s.setState(true);
        finishSlide(s);
        const QImage on = render(s);
        // Row 12 is half the height. With the thumb at 28, x = 8 lies on the track to its left and
        // x = 33 on the thumb.
        QCOMPARE(QColor(on.pixel(8, 12)), QColor("#6ecff7"));
        QCOMPARE(QColor(on.pixel(33, 12)), QColor("#FFFFFF")); // the thumb, now on the right
    }

    void customOnBrush()
    {
        ToggleSwitch s(QBrush(Qt::red));
        s.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        s.setState(true);
        finishSlide(s);
        QCOMPARE(QColor(render(s).pixel(8, 12)), QColor(Qt::red));
    }

    void resizeParksTheThumbOnTheLeft()
    {
        ToggleSwitch s;
        s.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        s.setState(true);
        finishSlide(s);
        // The switch has a fixed size and would not be resized by itself, so the event is sent by
        // hand with old and new size equal.
        QResizeEvent e(s.size(), s.size());
        QApplication::sendEvent(&s, &e);
        // After a resize position and state disagree: the thumb is back at the off position while
        // the switch remains on.
        QCOMPARE(s.thumbPosition(), 9);
        QVERIFY(s.state());
    }

    void labelledSwitchSignals()
    {
        LabelToggleSwitch ls("Scan");
        ls.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ls));
        QSignalSpy changed(&ls, &LabelToggleSwitch::stateChanged);

        ls.setState(LabelToggleSwitch::On);
        QCOMPARE(ls.state(), LabelToggleSwitch::On);
        // Both setters change the state silently; only changeState and a user's click are
        // announced.
        ls.moveSlider(LabelToggleSwitch::Off);
        QCOMPARE(ls.state(), LabelToggleSwitch::Off);
        QCOMPARE(changed.count(), 0);

        ls.changeState(LabelToggleSwitch::Off); // emits even without a change
        QCOMPARE(changed.count(), 1);
        // takeFirst empties the spy, so the count after the click starts from 0 again.
        QCOMPARE(changed.takeFirst().at(0).value<LabelToggleSwitch::SwitchState>(), LabelToggleSwitch::Off);

        QTest::mouseClick(ls.toggleSwitch(), Qt::LeftButton);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.takeFirst().at(0).value<LabelToggleSwitch::SwitchState>(), LabelToggleSwitch::On);
        QCOMPARE(ls.state(), LabelToggleSwitch::On);
    }

    void labelledSwitchText()
    {
        LabelToggleSwitch ls("Scan", QFont("DejaVu Sans", 11));
        QCOMPARE(ls.text(), QString("Scan"));
        // Family and point size of the font end up in the label's style sheet, so the exact string
        // matters here.
        QCOMPARE(ls.textLabel()->styleSheet(), QString("QLabel {font-size: 11pt; font-family: 'DejaVu Sans';}"));
        QSignalSpy text(&ls, &LabelToggleSwitch::textChanged);
        ls.setText("Connect");
        QCOMPARE(text.count(), 1);
        // The signal carries the old text first and the new one second.
        QCOMPARE(text.at(0).at(0).toString(), QString("Scan"));
        QCOMPARE(text.at(0).at(1).toString(), QString("Connect"));
    }

    void installedFilterFlipsOnPress()
    {
        LabelToggleSwitch ls("Scan");
        // With the labelled switch as event filter, the press itself flips the state and the inner
        // switch does not get to handle the click. That is why toggled stays at 0 while
        // stateChanged is emitted once.
        ls.toggleSwitch()->installEventFilter(&ls);
        ls.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ls));
        QSignalSpy changed(&ls, &LabelToggleSwitch::stateChanged);
        QSignalSpy toggled(ls.toggleSwitch(), &ToggleSwitch::toggled);
        QTest::mousePress(ls.toggleSwitch(), Qt::LeftButton);
        QCOMPARE(changed.count(), 1);
        QTest::mouseRelease(ls.toggleSwitch(), Qt::LeftButton); // swallowed
        QCOMPARE(changed.count(), 1);
        QCOMPARE(toggled.count(), 0);
        QCOMPARE(ls.state(), LabelToggleSwitch::On);
    }
};

VOSK_TEST_MAIN(TestToggleSwitch)
#include "tst_toggleswitch.moc"

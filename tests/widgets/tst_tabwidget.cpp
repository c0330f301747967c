/*
 * These tests drag tabs off a tab bar with hand-made mouse events and check when a page turns into
 * a window of its own, which window follows the pointer, and where the page lands when it docks
 * again. Two numberings run through them: the logical index, a page's fixed place in the list
 * given at construction, and the bar index, which shrinks as pages in front of it float.
 * isTabDocked, closePage, insertTabAt and the tabDocked signal use the first; setCurrentIndex,
 * removeTab and tabRect use the second. A drag needs a press, at least one move and a release, in
 * that order.
 */
#include "TestSupport.h"

#include "widgets/SignalWindowTab.h"
#include "widgets/myTabWidget.h"

#include <QLineEdit>
#include <QPointer>
#include <QShortcut>
#include <QSignalSpy>
#include <QTabBar>

namespace {

// Builds a shown tab widget with one page per name. Tests reach pages through pageList by logical
// index and tabs through the bar by bar index, so the two must not be mixed once a page floats.
struct TabFixture
{
    explicit TabFixture(const QStringList& names)
    {
        QList<QWidget*> pages;
        for (const QString& n : names) {
            auto* page = new SignalWindowTab;
            page->setObjectName(n);
            page->setMinimumSize(120, 80);
            pages << page;
        }
        // Pages and names run in parallel, so page i gets title i. No shortcuts and no parent are
        // passed, which is why the destructor has to delete the widget itself.
        tabs = new myTabWidget(pages, names, nullptr, nullptr);
        tabs->resize(600, 300);
        tabs->show();
        pageList = pages;
    }
    ~TabFixture() { delete tabs; }

    QTabBar* bar() const { return tabs->tabBar(); }

    void send(QEvent::Type type, const QPoint& local, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        // The second position is meant to be relative to the window, but the bar's local point is
        // given for both; only the global position is mapped properly.
        QMouseEvent e(type, local, local, bar()->mapToGlobal(local), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(bar(), &e);
    }
    QPoint tabCentre(int barIndex) const { return bar()->tabRect(barIndex).center(); }
    void press(const QPoint& p) { send(QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton); }
    // Qt reports a move with NoButton as the cause and the held buttons in the mask. Without
    // LeftButton in the mask this would be plain hovering, not a drag.
    void move(const QPoint& p) { send(QEvent::MouseMove, p, Qt::NoButton, Qt::LeftButton); }
    void release(const QPoint& p) { send(QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton); }

    // Presses on a tab, drags it `distance` pixels down and releases.
    void dragTab(int barIndex, int distance)
    {
        // Selecting the tab first makes it the current one before the press. The argument is a bar
        // index: with page 0 floating, logical page 3 is reached as 2.
        tabs->setCurrentIndex(barIndex);
        const QPoint start = tabCentre(barIndex);
        press(start);
        move(start + QPoint(0, distance));
        release(start + QPoint(0, distance));
    }

    QStringList barOrder() const
    {
        QStringList order;
        for (int i = 0; i < tabs->count(); ++i)
            order << tabs->tabText(i);
        return order;
    }

    myTabWidget* tabs = nullptr;
    QList<QWidget*> pageList;
};

} // namespace

// QtTest runs the private slots as tests, and a slot ending in _data supplies the rows for its
// namesake. Each test builds its own widgets, so no docking state carries over.
class TestTabWidget : public QObject
{
    Q_OBJECT

private slots:
    void detachNeedsMoreThanTwentyPixels_data()
    {
        QTest::addColumn<int>("dx");
        QTest::addColumn<int>("dy");
        QTest::addColumn<bool>("detached");
        QTest::newRow("20 down") << 0 << 20 << false;
        QTest::newRow("21 down") << 0 << 21 << true;
        // This row moves 40 pixels in Manhattan length and about 28 in a straight line, yet must
        // not detach: each axis is held against the limit of 20 separately.
        QTest::newRow("20 left, 20 up") << -20 << -20 << false;
        // One axis past the limit is enough; the 3 pixels down add nothing.
        QTest::newRow("21 right") << 21 << 3 << true;
    }

    void detachNeedsMoreThanTwentyPixels()
    {
        QFETCH(int, dx);
        QFETCH(int, dy);
        QFETCH(bool, detached);
        TabFixture f({"General", "Cells", "Energy"});
        // tabDocked also fires when a page leaves the bar, so a successful detach is expected to
        // give one signal carrying logical index 1.
        QSignalSpy docked(f.tabs, &myTabWidget::tabDocked);
        f.tabs->setCurrentIndex(1);
        const QPoint start = f.tabCentre(1);
        f.press(start);
        f.move(start + QPoint(dx, dy));
        // Checked before the release: detaching happens during the move, not when the button comes
        // up.
        QCOMPARE(f.tabs->isTabDocked(1), !detached);
        QCOMPARE(f.tabs->count(), detached ? 2 : 3);
        QCOMPARE(docked.count(), detached ? 1 : 0);
        if (detached) {
            QWidget* page = f.pageList.at(1);
            QVERIFY(page->isWindow());
            QVERIFY(page->isVisible());
            QCOMPARE(page->windowTitle(), QString("Cells"));
            QCOMPARE(docked.at(0).at(0).toInt(), 1);
            QCOMPARE(f.tabs->floatingWindow(), page);
        }
        f.release(start + QPoint(dx, dy));
    }

    void floatingWindowFollowsThePointerUntilRelease()
    {
        TabFixture f({"A", "B", "C"});
        f.tabs->setCurrentIndex(0);
        const QPoint start = f.tabCentre(0);
        f.press(start);
        f.move(start + QPoint(0, 30));
        QWidget* page = f.pageList.at(0);
        QVERIFY(page->isWindow());
        const QPoint to = start + QPoint(40, 90);
        f.move(to);
        const QPoint g = f.bar()->mapToGlobal(to);
        // The window hangs centred under the pointer, 20 pixels below its top edge. A page 120
        // wide would have its left edge 60 pixels left of the pointer.
        QCOMPARE(page->pos(), QPoint(g.x() - page->width() / 2, g.y() - 20));

        // Further moves with the button held only move the window: B must stay docked.
        QCOMPARE(f.tabs->count(), 2);
        f.move(to + QPoint(0, 50));
        QCOMPARE(f.tabs->count(), 2);
        f.release(to);
        // After the release a new drag detaches the next current tab.
        f.dragTab(0, 25);
        QCOMPARE(f.tabs->count(), 1);
    }

    void lastDockedTabNeverDetaches()
    {
        TabFixture f({"A", "B"});
        f.dragTab(1, 40);
        QCOMPARE(f.tabs->count(), 1);
        // B floats already, so A is the sole tab left. A drag of 40 pixels is well past the limit,
        // yet the bar must never become empty.
        f.dragTab(0, 40);
        QCOMPARE(f.tabs->count(), 1);
        QVERIFY(f.tabs->isTabDocked(0));
        QVERIFY(!f.pageList.at(0)->isWindow());
    }

    void disabledDetachOnlySwitchesTabs()
    {
        TabFixture f({"A", "B", "C"});
        f.tabs->setDetachDisabled(true);
        f.dragTab(2, 60);
        QCOMPARE(f.tabs->count(), 3);
        QCOMPARE(f.tabs->currentIndex(), 2);
        f.tabs->setDetachDisabled(false);
        // Repeating the very same drag shows that the flag alone held the tab back, and that the
        // refused drag left nothing behind to block a later one.
        f.dragTab(2, 60);
        QCOMPARE(f.tabs->count(), 2);
    }

    // Windows closed in any order come back between their former neighbours.
    void closingDocksBackInPlace_data()
    {
        QTest::addColumn<QList<int>>("detach"); // logical indexes, detached in this order
        QTest::addColumn<QList<int>>("close");  // logical indexes, closed in this order
        QTest::newRow("middle") << QList<int>{2} << QList<int>{2};
        QTest::newRow("first") << QList<int>{0} << QList<int>{0};
        QTest::newRow("last") << QList<int>{4} << QList<int>{4};
        QTest::newRow("two, closed in order") << QList<int>{1, 3} << QList<int>{1, 3};
        QTest::newRow("two, closed reversed") << QList<int>{1, 3} << QList<int>{3, 1};
        // Detaching 2, 3 and 1 leaves P0 P4. Closing 3 gives P0 P3 P4, closing 1 gives P0 P1 P3
        // P4, and closing 2 fills the last gap between P1 and P3.
        QTest::newRow("neighbours") << QList<int>{2, 3, 1} << QList<int>{3, 1, 2};
    }

    void closingDocksBackInPlace()
    {
        QFETCH(QList<int>, detach);
        QFETCH(QList<int>, close);
        const QStringList names{"P0", "P1", "P2", "P3", "P4"};
        TabFixture f(names);
        for (int logical : detach) {
            // The bar index is looked up afresh for each drag because earlier detaches shift it:
            // with {1, 3}, P3 sits at bar index 2 once P1 is gone.
            const int barIndex = f.tabs->indexOf(f.pageList.at(logical));
            f.dragTab(barIndex, 30);
            QVERIFY(!f.tabs->isTabDocked(logical));
        }
        // Created only after the drags, since detaching emits the same signal and would put extra
        // entries in front of the ones read below.
        QSignalSpy docked(f.tabs, &myTabWidget::tabDocked);
        f.tabs->setCurrentIndex(0);
        // Kept as a widget, not an index: in the row "first", P1 is current at bar index 0 and
        // moves to 1 when P0 returns, but must stay the selected page.
        QWidget* current = f.tabs->currentWidget();
        for (int logical : close) {
            f.tabs->closePage(logical);
            QVERIFY(f.tabs->isTabDocked(logical));
            QCOMPARE(docked.takeFirst().at(0).toInt(), logical);
            QStringList expected;
            // Walking the logical indexes upwards yields the wanted order whatever the order of
            // closing: the docked pages, sorted by their original place.
            for (int k = 0; k < names.size(); ++k)
                if (f.tabs->isTabDocked(k))
                    expected << names.at(k);
            QCOMPARE(f.barOrder(), expected);
            QVERIFY(!f.pageList.at(logical)->isWindow());
        }
        QCOMPARE(f.tabs->currentWidget(), current);
        QCOMPARE(f.tabs->dockedTabCount(), names.size());
    }

    void hidingAndShowingAVersionTabKeepsOrder()
    {
        TabFixture f({"A", "B", "C", "D"});
        f.tabs->removeTab(2);
        QCOMPARE(f.barOrder(), QStringList({"A", "B", "D"}));
        // A tab taken out with removeTab still counts as docked; only a page floating in its own
        // window does not.
        QVERIFY(f.tabs->isTabDocked(2));
        f.tabs->insertTabAt(2, f.pageList.at(2), "C");
        QCOMPARE(f.barOrder(), QStringList({"A", "B", "C", "D"}));
        QVERIFY(f.tabs->isTabDocked(2));

        // With an earlier page floating, the logical index is shifted onto the bar.
        f.dragTab(0, 30);
        // With A floating, D is at bar index 2 but keeps logical index 3. Inserting at 3 must
        // therefore put it at 2 on the bar, behind B and C.
        f.tabs->removeTab(f.tabs->indexOf(f.pageList.at(3)));
        f.tabs->insertTabAt(3, f.pageList.at(3), "D");
        QCOMPARE(f.barOrder(), QStringList({"B", "C", "D"}));

        // An unknown page or a wrong title changes nothing.
        const int before = f.tabs->dockedTabCount();
        QWidget stranger;
        f.tabs->insertTabAt(1, &stranger, "B");
        // "b" differs from the page's title "B" only in case, so the title check has to be
        // case-sensitive.
        f.tabs->insertTabAt(1, f.pageList.at(1), "b");
        QCOMPARE(f.tabs->dockedTabCount(), before);
        QCOMPARE(f.tabs->count(), 3);
    }

    // Only floating pages dock back: a close event of a docked page (or a stray closePage)
    // must neither duplicate its tab nor blank it.
    void dockedPagesIgnoreClosing()
    {
        TabFixture f({"A", "B", "C"});
        f.dragTab(1, 30); // a page that has floated once carries its title as window title
        f.tabs->closePage(1);
        QCOMPARE(f.pageList.at(1)->windowTitle(), QString("B"));
        // Starts after the page has docked back, so a count of 0 covers just the two stray closes
        // that follow.
        QSignalSpy docked(f.tabs, &myTabWidget::tabDocked);
        f.tabs->closePage(1);
        f.pageList.at(1)->close();
        QCOMPARE(f.barOrder(), QStringList({"A", "B", "C"}));
        QCOMPARE(f.tabs->dockedTabCount(), 3);
        QCOMPARE(docked.count(), 0);
        // An intact order on the bar is not enough: close() could have left the page hidden behind
        // its tab, so it is selected and must show.
        f.tabs->setCurrentIndex(1);
        QVERIFY(f.pageList.at(1)->isVisible());
    }

    void shortcutsSelectByPosition()
    {
        QWidget host;
        QList<QShortcut*> shortcuts{new QShortcut(&host), new QShortcut(&host)};
        // The tab widget is a child of host and both live on the stack. Declared later, it is
        // destroyed first and drops out of host's children; the other order would make host delete
        // it a second time.
        myTabWidget tabs({new SignalWindowTab, new SignalWindowTab}, {"A", "B"}, &shortcuts, &host);
        // Emitting the signal directly needs neither a key sequence nor an active window. Position
        // 1 comes first so that the selection really has to change.
        emit shortcuts.at(1)->activated();
        QCOMPARE(tabs.currentIndex(), 1);
        emit shortcuts.at(0)->activated();
        QCOMPARE(tabs.currentIndex(), 0);
    }

    void floatingPagesGoWithTheTabWidget()
    {
        // A QPointer turns null when its object dies, so the page can be checked after the fixture
        // has gone out of scope.
        QPointer<QWidget> page;
        {
            TabFixture f({"A", "B"});
            page = f.pageList.at(1);
            f.dragTab(1, 30);
            QVERIFY(page->isWindow());
        }
        QVERIFY(page.isNull());
    }

    void clickOnEmptyPageAreaTakesFocus()
    {
        SignalWindowTab page;
        auto* edit = new QLineEdit(&page);
        page.show();
        // A widget has keyboard focus only while its window is active, so hasFocus() below would
        // fail without this wait.
        QVERIFY(QTest::qWaitForWindowActive(&page));
        edit->setFocus();
        QVERIFY(edit->hasFocus());
        // The point must lie on the page itself. The line edit has no layout and stays in the
        // top-left corner, clear of (150, 150).
        QTest::mouseClick(&page, Qt::LeftButton, Qt::NoModifier, QPoint(150, 150));
        QVERIFY(!edit->hasFocus());
    }
};

VOSK_TEST_MAIN(TestTabWidget)
#include "tst_tabwidget.moc"

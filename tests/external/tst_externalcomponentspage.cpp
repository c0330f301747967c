/*
 * Tests a page that shows a gallery of clickable pictures and swaps in a component's own page when
 * one is clicked. The tests send synthetic mouse and hover events to the real widgets, then read
 * the stack, the back button and the pictures' opacity. A page brings a serial link with it, so
 * the shared default port lister is replaced before a page is built.
 */
#include "TestSupport.h"
#include "external/BluetoothModule.h"
#include "external/ExternalComponentsPage.h"
#include "external/usbport.h"
#include "link/CommunicatorSelector.h"
#include "widgets/ClickableLabel.h"

#include <QGraphicsOpacityEffect>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// Returns -1.0 when the label has no opacity effect, since qobject_cast gives null both for a
// missing effect and for one of another kind. No real opacity is negative, so a comparison with
// 0.7 or 1.0 then fails instead of dereferencing null.
double opacityOf(ClickableLabel* label)
{
    auto* effect = qobject_cast<QGraphicsOpacityEffect*>(label->graphicsEffect());
    return effect ? effect->opacity() : -1.0;
}

// Records the stack's current index when the watched page is first shown.
class ShowWatcher : public QObject
{
public:
    ShowWatcher(QStackedWidget* stack) : stack(stack) {}
    // -100 stands for "not shown yet". A stacked widget reports -1 when empty and 0 or more
    // otherwise, so the marker can't be mistaken for a real index.
    int indexAtShow = -100;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Show && indexAtShow == -100)
            indexAtShow = stack->currentIndex();
        return false;
    }

private:
    QStackedWidget* stack;
};

} // namespace

class TestExternalComponentsPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The display unit's page comes with this page; its link must not open the machine's ports.
        usbport::setDefaultPortListerForTests([] { return QStringList(); });
    }

    void init() { CommunicatorSelector::instance().selectCommunicator(CommunicatorSelector::Dummy); }

    void galleryAfterConstruction()
    {
        ExternalComponentsPage page;
        page.show();
        // The window has to be up first: in a hidden one the back button would count as invisible
        // whatever its own state, and the pictures' positions are only meaningful once the layout
        // has run.
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QCOMPARE(page.stack->count(), 3);
        QCOMPARE(page.stack->currentWidget(), page.galleryPage);
        QVERIFY(page.bluetoothModulePage());
        QVERIFY(page.displayUnitPage());
        QVERIFY(!page.backButton->isVisible());
        QCOMPARE(page.backButton->text(), QString("Back to list"));
        const QList<ClickableLabel*>& pictures = page.gallery.images();
        QCOMPARE(pictures.size(), 2);
        // Display unit above the Bluetooth module.
        QCOMPARE(page.galleryLayout->indexOf(pictures[0]), 0);
        QCOMPARE(page.galleryLayout->indexOf(pictures[1]), 1);
        QVERIFY(pictures[0]->y() < pictures[1]->y());
        for (ClickableLabel* picture : pictures) {
            QCOMPARE(picture->width(), 480);
            QVERIFY(!picture->pixmap(Qt::ReturnByValue).isNull()); // the picture resource exists
            QCOMPARE(picture->styleSheet(), QString("QLabel { border: 1px solid lightgrey; }"));
            QCOMPARE(opacityOf(picture), 0.7);
        }
    }

    void hoverShowsThePictureOpaque()
    {
        ExternalComponentsPage page;
        ClickableLabel* picture = page.gallery.images().at(1);
        // sendEvent delivers synchronously, so the opacity can be read right after it, without a
        // shown window or a real pointer.
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(picture, &enter);
        QCOMPARE(opacityOf(picture), 1.0);
        QCOMPARE(opacityOf(page.gallery.images().at(0)), 0.7);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(picture, &leave);
        QCOMPARE(opacityOf(picture), 0.7);
    }

    // A click runs the component page's own opening first, then switches to it; "Back to
    // list" returns to the gallery with the same page objects, which go on running.
    void clickOpensTheComponentAndBackReturns()
    {
        ExternalComponentsPage page;
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        BluetoothModule* bluetooth = page.bluetoothModulePage();
        ShowWatcher watcher(page.stack);
        bluetooth->installEventFilter(&watcher);
        QTest::mouseClick(page.gallery.images().at(1), Qt::LeftButton);
        QCOMPARE(watcher.indexAtShow, int(ExternalComponentsPage::GalleryPage)); // opened before the switch
        QCOMPARE(page.stack->currentWidget(), bluetooth);
        QVERIFY(page.backButton->isVisible());

        QTest::mouseClick(page.backButton, Qt::LeftButton);
        QCOMPARE(page.stack->currentWidget(), page.galleryPage);
        QVERIFY(!page.backButton->isVisible());

        // The display unit's link keeps looking for its unit while another page is shown.
        int listings = 0;
        usbport::setDefaultPortListerForTests([&listings] {
            ++listings;
            return QStringList();
        });
        ExternalComponentsPage withLink;
        withLink.show();
        QTest::mouseClick(withLink.gallery.images().at(1), Qt::LeftButton);
        QTest::mouseClick(withLink.backButton, Qt::LeftButton);
        // Taken after the return to the gallery, so listings made earlier, while the page was
        // built or its Bluetooth page opened, don't count. With 4 here, a fifth within 3 seconds
        // is needed to pass.
        const int before = listings;
        QTRY_VERIFY_WITH_TIMEOUT(listings > before, 3000);
        // The lister writes to the local counter, so it has to be replaced before this function
        // returns.
        usbport::setDefaultPortListerForTests(nullptr);

        QWidget* display = page.displayUnitPage();
        QTest::mouseClick(page.gallery.images().at(0), Qt::LeftButton);
        QCOMPARE(page.stack->currentWidget(), display);
        QTest::mouseClick(page.backButton, Qt::LeftButton);
        QTest::mouseClick(page.gallery.images().at(1), Qt::LeftButton);
        QCOMPARE(page.stack->currentWidget(), bluetooth);
        QCOMPARE(page.stack->count(), 3);
        QCOMPARE(page.displayUnitPage(), display);
    }
};

VOSK_TEST_MAIN(TestExternalComponentsPage)
#include "tst_externalcomponentspage.moc"

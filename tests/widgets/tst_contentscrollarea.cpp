#include "TestSupport.h"

#include "widgets/ContentScrollArea.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSpinBox>
#include <QSpontaneKeyEvent>
#include <QVBoxLayout>
#include <memory>

namespace {

void settle()
{
    for (int pass = 0; pass < 3; ++pass) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
    }
}

// A page of `rows` caption and field rows in a grid, as the pages build their tabs.
QWidget* gridPage(int rows)
{
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    for (int row = 0; row < rows; ++row) {
        grid->addWidget(new QLabel(QStringLiteral("Caption of row %1:").arg(row)), row, 0);
        grid->addWidget(new QLineEdit, row, 1);
    }
    return page;
}

// A window whose only content is `page`, as a page sits in the main window.
struct Window
{
    explicit Window(QWidget* page)
    {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(page);
    }
    QWidget window;
};

} // namespace

class TestContentScrollArea : public QObject
{
    Q_OBJECT

private slots:
    // The wrapped page asks for what it needed before, so a window with room shows it as it
    // was, but lets a window be much smaller, and scrolls to its last row there.
    void asksForTheWholePageButScrollsInLess()
    {
        QWidget* page = gridPage(40);
        auto* overlay = new QLabel(QStringLiteral("placed by hand"), page);
        QLineEdit* last = static_cast<QLineEdit*>(page->layout()->itemAt(page->layout()->count() - 1)->widget());
        Window small(page);
        const QSize needed = page->minimumSizeHint();

        ContentScrollArea* area = ContentScrollArea::wrapLayoutOf(page);
        QVERIFY(area);
        QCOMPARE(page->sizeHint(), needed);
        QVERIFY(page->minimumSizeHint().width() <= ContentScrollArea::kMinimumWidth);
        QVERIFY(page->minimumSizeHint().height() <= ContentScrollArea::kMinimumHeight);
        // Nothing of the page stays behind the area.
        QVERIFY(area->widget()->isAncestorOf(overlay));

        small.window.resize(needed.width() / 2, needed.height() / 3);
        small.window.show();
        settle();
        QVERIFY(area->verticalScrollBar()->isVisible());
        QVERIFY(!area->viewport()->rect().contains(last->mapTo(area->viewport(), last->rect().bottomLeft())));
        area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
        settle();
        QVERIFY(area->viewport()->rect().contains(last->mapTo(area->viewport(), last->rect().bottomLeft())));
    }

    // A page that gains rows asks its window for the room at once.
    void growingPageReachesTheWindow()
    {
        QWidget* page = gridPage(5);
        ContentScrollArea::wrapLayoutOf(page);
        Window window(page);
        window.window.show();
        settle();
        const int before = window.window.sizeHint().height();
        auto* grid = static_cast<QGridLayout*>(page->findChild<ContentScrollArea*>()->widget()->layout());
        for (int row = 5; row < 25; ++row)
            grid->addWidget(new QLabel(QStringLiteral("Added row %1:").arg(row)), row, 0);
        settle();
        QVERIFY2(window.window.sizeHint().height() > before + 200,
                 qPrintable(QStringLiteral("%1 -> %2").arg(before).arg(window.window.sizeHint().height())));
    }

    void wheelOverAFieldScrollsThePage_data()
    {
        QTest::addColumn<bool>("spinBox");
        QTest::newRow("combo box") << false;
        QTest::newRow("spin box") << true;
    }

    // Scrolling with the wheel over a field the user is not editing moves the page and leaves
    // the value; a field being edited takes the wheel as before.
    void wheelOverAFieldScrollsThePage()
    {
        QFETCH(bool, spinBox);
        QWidget* page = gridPage(40);
        QWidget* field = nullptr;
        if (spinBox) {
            auto* spin = new QSpinBox;
            spin->setRange(0, 100);
            spin->setValue(50);
            field = spin;
        } else {
            auto* combo = new QComboBox;
            combo->addItems({QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three")});
            combo->setCurrentIndex(1);
            field = combo;
        }
        static_cast<QGridLayout*>(page->layout())->addWidget(field, 0, 2);
        auto value = [field, spinBox] {
            return spinBox ? static_cast<QSpinBox*>(field)->value() : static_cast<QComboBox*>(field)->currentIndex();
        };
        const int start = value();
        ContentScrollArea* area = ContentScrollArea::wrapLayoutOf(page);
        Window window(page);
        window.window.resize(500, 200);
        window.window.show();
        window.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window.window));
        settle();

        // A turn of the wheel towards the user, as the mouse reports it.
        auto turnWheel = [field] {
            const QPointF at(field->width() / 2.0, field->height() / 2.0);
            QWheelEvent wheel(at, QPointF(field->mapToGlobal(at.toPoint())), QPoint(), QPoint(0, -120), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QSpontaneKeyEvent::setSpontaneous(&wheel);
            QApplication::sendEvent(field, &wheel);
        };
        turnWheel();
        QCOMPARE(value(), start);
        QVERIFY(!field->hasFocus());
        QVERIFY(area->verticalScrollBar()->value() > 0);

        field->setFocus();
        area->ensureWidgetVisible(field);
        turnWheel();
        QVERIFY(value() != start);
    }
};

VOSK_TEST_MAIN(TestContentScrollArea)
#include "tst_contentscrollarea.moc"

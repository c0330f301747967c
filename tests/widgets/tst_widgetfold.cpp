/*
 * A group box is folded to its title row and opened again, and the tests follow its height through
 * each step of the animation. A click on the title or on the arrow button starts a slide,
 * updateSliding performs one step, and isSliding tells when it has ended. Most tests make the
 * steps by hand, which gives an exact list of heights.
 */
#include "TestSupport.h"

#include "widgets/WidgetFold.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
QImage iconImage(const QPushButton* button)
{
    // Both sides of a comparison are brought to the same pixel format, since QImage treats images
    // of different formats as unequal.
    return button->icon().pixmap(QSize(10, 8)).toImage().convertToFormat(QImage::Format_ARGB32);
}

// The arrow as the button shows it (the icon pipeline may pick a scaled variant).
QImage arrowIcon(const QString& name)
{
    return QIcon(QString(":/WidgetFold/%1.png").arg(name))
        .pixmap(QSize(10, 8))
        .toImage()
        .convertToFormat(QImage::Format_ARGB32);
}

QImage resourceImage(const QString& name)
{
    // Reads the picture directly, without an icon in between, so its size and alpha channel are
    // those of the resource itself.
    return QImage(QString(":/WidgetFold/%1.png").arg(name)).convertToFormat(QImage::Format_ARGB32);
}

// Runs the animation to its end by hand and returns the heights it went through.
QList<int> slide(WidgetFold& fold)
{
    QList<int> heights;
    // The limit of 100 ends the loop if a slide never finishes; the heights compared afterwards
    // then show the failure.
    for (int step = 0; step < 100 && fold.isSliding(); ++step) {
        fold.updateSliding();
        heights << fold.box()->height();
    }
    return heights;
}
} // namespace

class TestWidgetFold : public QObject
{
    Q_OBJECT

private slots:
    void arrowImagesAreInTheResources()
    {
        for (const QString name : {"arrow_up", "arrow_down"}) {
            const QImage image = resourceImage(name);
            QVERIFY2(!image.isNull(), qPrintable(name));
            QCOMPARE(image.size(), QSize(10, 8));
            QVERIFY(image.hasAlphaChannel());
        }
        QVERIFY(resourceImage("arrow_up") != resourceImage("arrow_down"));
    }

    void foldsInStepsAndSettlesAtTheTitleRow()
    {
        auto* box = new QGroupBox("Battery Pack");
        box->setFixedHeight(100);
        WidgetFold fold(box);
        fold.show();
        QCOMPARE(iconImage(fold.foldButton()), arrowIcon("arrow_down"));

        fold.titleButton()->click();
        QVERIFY(fold.isFolded());
        // Each step takes off 32: 100, 68, 36, 4. The last one overshoots the title row, so the
        // slide settles by going back up to 20.
        QCOMPARE(slide(fold), QList<int>({68, 36, 4, 20}));
        QVERIFY(!fold.isSliding());
        QCOMPARE(iconImage(fold.foldButton()), arrowIcon("arrow_up"));
        QVERIFY(fold.foldButton()->styleSheet().contains("margin-top: 13px"));

        fold.foldButton()->click();
        QVERIFY(!fold.isFolded());
        // The same in reverse: 20 + 32 = 52, then 84 and 116, which is past the old height and is
        // corrected to 100.
        QCOMPARE(slide(fold), QList<int>({52, 84, 116, 100}));
        QCOMPARE(iconImage(fold.foldButton()), arrowIcon("arrow_down"));
        QVERIFY(fold.foldButton()->styleSheet().contains("margin-top: 6px"));
    }

    void clicksWhileSlidingAreIgnored()
    {
        auto* box = new QGroupBox("Box");
        box->setFixedHeight(100);
        WidgetFold fold(box);
        fold.show();
        fold.foldButton()->click();
        // One step brings the height to 68. The two clicks must neither turn the slide round nor
        // restart it, so the rest is 36, 4, 20.
        fold.updateSliding();
        fold.foldButton()->click();
        fold.titleButton()->click();
        QVERIFY(fold.isFolded());
        QCOMPARE(slide(fold), QList<int>({36, 4, 20}));
    }

    void unfoldReturnsToTheHeightAtFoldTime()
    {
        auto* box = new QGroupBox("Box");
        auto* inner = new QVBoxLayout(box);
        inner->addWidget(new QLabel("line"));
        box->setFixedHeight(150);
        WidgetFold fold(box);
        fold.show();
        fold.foldButton()->click();
        slide(fold);
        inner->addWidget(new QLabel("another line")); // contents change while folded
        fold.foldButton()->click();
        slide(fold);
        // The height to return to is the one from the moment of folding; the label added since
        // does not enlarge the box.
        QCOMPARE(box->height(), 150);
    }

    void animationRunsOnItsTimer()
    {
        auto* box = new QGroupBox("Box");
        box->setFixedHeight(90);
        WidgetFold fold(box);
        fold.show();
        fold.foldButton()->click();
        // No step is made by hand, so the click itself must have started the timer. The end height
        // is 20 again, though the box began at 90.
        QTRY_VERIFY_WITH_TIMEOUT(!fold.isSliding(), 2000);
        QCOMPARE(box->height(), 20);
    }
};

VOSK_TEST_MAIN(TestWidgetFold)
#include "tst_widgetfold.moc"

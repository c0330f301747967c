#include "TestSupport.h"
#include "status/CellBarRaster.h"

namespace {
const QColor kGrey(0x69, 0x69, 0x69);
const std::array<QColor, 3> kRedToBlue{QColor(255, 0, 0), QColor(0, 0, 255), QColor(0, 0, 255)};
const std::array<float, 3> kStops{0.0f, 1.0f, 1.0f};
} // namespace

class TestCellBarRaster : public QObject
{
    Q_OBJECT

private slots:
    void barColumnsAndEdges()
    {
        CellBarRaster raster(QSize(20, 10), kGrey);
        raster.setGradient(kRedToBlue, kStops, 2, 4.0);
        raster.addBar(10.5, 10.5, 14.5, 4); // gradient and bar both start half-way into column 10
        const QImage& img = raster.image();

        QCOMPARE(img.pixelColor(12, 3), kGrey); // above the bar
        QCOMPARE(img.pixelColor(9, 9), kGrey);
        QCOMPARE(img.pixelColor(15, 9), kGrey);
        // Whole columns: the gradient at the column's centre, red on the left, blue on the right.
        const QColor left = img.pixelColor(11, 4);
        const QColor right = img.pixelColor(13, 9);
        QVERIFY2(left.red() > 150 && left.blue() < 110, qPrintable(left.name()));
        QVERIFY2(right.blue() > 150 && right.red() < 110, qPrintable(right.name()));
        QCOMPARE(img.pixelColor(11, 4), img.pixelColor(11, 9)); // one colour per column
        // Half-covered edge columns are half-way between the bar and the background.
        const QColor edge = img.pixelColor(10, 6);
        QVERIFY2(qAbs(edge.green() - 0x69 / 2) <= 2, qPrintable(edge.name()));
        QVERIFY(edge.red() > 0x69);
    }

    // The image kept from the last paint is drawn into again, cleared of its old bars; a
    // graph that changed size gets an image of its new size.
    void reusedImageStartsClean()
    {
        CellBarRaster first(QSize(20, 10), kGrey);
        first.setGradient(kRedToBlue, kStops, 2, 4.0);
        first.addBar(2.0, 2.0, 18.0, 0);
        QImage kept = first.takeImage();
        const uchar* bits = kept.constBits();

        CellBarRaster second(std::move(kept), QSize(20, 10), kGrey);
        QCOMPARE(second.image().constBits(), bits);
        QCOMPARE(second.image().pixelColor(10, 5), kGrey);
        QImage again = second.takeImage();

        CellBarRaster resized(std::move(again), QSize(30, 12), kGrey);
        QCOMPARE(resized.image().size(), QSize(30, 12));
        QCOMPARE(resized.image().pixelColor(29, 11), kGrey);
    }

    void neighboursSharingAColumnBlend()
    {
        CellBarRaster raster(QSize(10, 4), kGrey);
        const std::array<QColor, 3> white{QColor(Qt::white), QColor(), QColor()};
        raster.setGradient(white, kStops, 1, 2.0);
        raster.addBar(2.0, 2.0, 4.5, 0);
        const int oneHalf = raster.image().pixelColor(4, 2).red(); // half white over grey
        QVERIFY(qAbs(oneHalf - (255 + 0x69) / 2) <= 1);
        raster.addBar(4.5, 4.5, 7.0, 0);
        // The second half goes over the first, as antialiased edges do; nothing is overwritten.
        const int both = raster.image().pixelColor(4, 2).red();
        QVERIFY2(qAbs(both - (255 + oneHalf) / 2) <= 1, qPrintable(QString::number(both)));
    }

    void hatchedBar()
    {
        CellBarRaster raster(QSize(16, 16), kGrey);
        raster.addHatchedBar(0.0, 16.0, 0);
        const QImage& img = raster.image();
        int black = 0;
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 16; ++x) {
                const QColor c = img.pixelColor(x, y);
                QVERIFY(c == Qt::black || c == kGrey);
                if (c == Qt::black) {
                    ++black;
                    // Lines run up to the right: the pixel diagonally up-right is black as well.
                    if (x + 1 < 16 && y > 0)
                        QCOMPARE(img.pixelColor(x + 1, y - 1), QColor(Qt::black));
                }
            }
        }
        QCOMPARE(black, 16 * 16 / 8);
    }

    void outsideTheImageIsIgnored()
    {
        CellBarRaster raster(QSize(8, 8), kGrey);
        raster.setGradient(kRedToBlue, kStops, 2, 4.0);
        raster.addBar(-20.0, -20.0, -10.0, 0);
        raster.addBar(30.0, 30.0, 40.0, 0);
        raster.addBar(2.0, 2.0, 4.0, 100);
        raster.addHatchedBar(6.0, 5.0, 0);
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 8; ++x)
                QCOMPARE(raster.image().pixelColor(x, y), kGrey);
        }
    }
};

VOSK_TEST_MAIN(TestCellBarRaster)
#include "tst_cellbarraster.moc"

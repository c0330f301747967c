#include "TestSupport.h"

#include "config/ThermistorCurve.h"
#include "config/ThermistorWindow.h"
#include "widgets/CustomPlot.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTableWidget>
#include <QtTest>

// The thermistor calibration window: the curve it computes from the resistance table, what
// "Calibrate" sends, and what a bad table or module number leaves.
class TestThermistorWindow : public QObject
{
    Q_OBJECT

    struct Fixture
    {
        explicit Fixture(uint32_t cells = 12)
            : window([this](const QString& head, const QString& payload, int) { sent << head + payload; },
                     [cells] { return cells; })
        {
        }
        QStringList sent;
        ThermistorWindow window;
    };

private slots:
    // The default table reads the standard curve; at the neutral coefficients each inner
    // point's temperature is the straight line between its neighbours at its own reading.
    void defaultTableInterpolates()
    {
        Fixture f;
        f.window.curveWindow->show();
        f.window.confirmButton->click();
        QCOMPARE(f.window.plot->graphCount(), 2);
        QCPGraph* curve = f.window.plot->graph(1);
        QCOMPARE(curve->dataCount(), 37);
        QVERIFY(!f.window.curveWindow->isVisible());
        QCOMPARE(curve->name(), QStringLiteral("New thermistor curve"));
        // The graph keeps its points by ascending reading, the reverse of the rows.
        for (int i = 0; i < 37; ++i) {
            const int row = 37 - i;
            const double x0 = thermistorcurve::adcOf(thermistorcurve::defaultResistance(row - 1));
            const double x1 = thermistorcurve::adcOf(thermistorcurve::defaultResistance(row));
            const double x2 = thermistorcurve::adcOf(thermistorcurve::defaultResistance(row + 1));
            const double t0 = thermistorcurve::temperature(row - 1);
            const double t2 = thermistorcurve::temperature(row + 1);
            QCOMPARE(curve->data()->at(i)->key, x1);
            QVERIFY(qAbs(curve->data()->at(i)->value - (t0 + (t2 - t0) * (x1 - x0) / (x2 - x0))) < 1e-9);
        }
        // The reference readings are the floors of the divider readings.
        for (int row = 0; row < thermistorcurve::kRows; ++row)
            QCOMPARE(thermistorcurve::referenceAdc(row),
                     int(std::floor(thermistorcurve::adcOf(thermistorcurve::defaultResistance(row)))));
        // A second Confirm replaces the curve: one legend entry, still 37 points.
        f.window.deltaSlider->setValue(5);
        QCOMPARE(f.window.plot->graphCount(), 2);
        QCOMPARE(f.window.plot->legend->itemCount(), 2);
        QVERIFY(qAbs(curve->data()->at(36)->value - 5 -
                     (-40 + 10 *
                                (thermistorcurve::adcOf(thermistorcurve::defaultResistance(1)) -
                                 thermistorcurve::adcOf(thermistorcurve::defaultResistance(0))) /
                                (thermistorcurve::adcOf(thermistorcurve::defaultResistance(2)) -
                                 thermistorcurve::adcOf(thermistorcurve::defaultResistance(0))))) < 1e-9);
    }

    // A missing, non-numeric or non-positive resistance, or two rows two apart that read the
    // same, tint their cell and draw nothing; the entry window stays open.
    void badTableDrawsNothing_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("tinted");
        QTest::newRow("empty") << 7 << "" << 7;
        QTest::newRow("not a number") << 7 << "abc" << 7;
        QTest::newRow("negative") << 0 << "-5" << 0;
        // Row 10 takes row 12's resistance: the point between them has no slope.
        QTest::newRow("zero denominator") << 12 << "126100" << 12;
    }
    void badTableDrawsNothing()
    {
        QFETCH(int, row);
        QFETCH(QString, text);
        QFETCH(int, tinted);
        Fixture f;
        f.window.curveWindow->show();
        if (QByteArray(QTest::currentDataTag()) == "zero denominator")
            f.window.table->item(row - 2, 1)->setText(text);
        else
            f.window.table->item(row, 1)->setText(text);
        f.window.confirmButton->click();
        QCOMPARE(f.window.plot->graphCount(), 1);
        QVERIFY(f.window.curveWindow->isVisible());
        for (int r = 0; r < thermistorcurve::kRows; ++r) {
            const QColor c = f.window.table->item(r, 1)->background().color();
            QCOMPARE(c == QColor(255, 153, 153, 50), r == tinted);
        }
        // "Reset" brings the defaults back and the curve draws.
        f.window.resetTableButton->click();
        f.window.confirmButton->click();
        QCOMPARE(f.window.plot->graphCount(), 2);
    }

    void calibrate_data()
    {
        QTest::addColumn<bool>("all");
        QTest::addColumn<QString>("module");
        QTest::addColumn<int>("beta");
        QTest::addColumn<int>("gamma");
        QTest::addColumn<int>("delta");
        QTest::addColumn<QString>("sent"); // empty: nothing, red border
        QTest::newRow("all, defaults") << true << "" << 1000 << 1000 << 0 << "TC2,0000,00,00,00";
        QTest::newRow("module 12, extremes") << false << "12" << 1150 << 1001 << -128 << "TC2,000C,96,01,80";
        QTest::newRow("module 1, delta -1") << false << "1" << 1000 << 1000 << -1 << "TC2,0001,00,00,FF";
        QTest::newRow("module 0") << false << "0" << 1000 << 1000 << 0 << "";
        QTest::newRow("above the cells") << false << "13" << 1000 << 1000 << 0 << "";
        QTest::newRow("not a number") << false << "1a" << 1000 << 1000 << 0 << "";
        QTest::newRow("hex is not read") << false << "0x5" << 1000 << 1000 << 0 << "";
    }
    void calibrate()
    {
        QFETCH(bool, all);
        QFETCH(QString, module);
        QFETCH(int, beta);
        QFETCH(int, gamma);
        QFETCH(int, delta);
        QFETCH(QString, sent);
        Fixture f(12);
        f.window.selectAll->setChecked(all);
        QCOMPARE(f.window.moduleField->isEnabled(), !all);
        f.window.moduleField->setText(module);
        f.window.betaSlider->setValue(beta);
        f.window.gammaSlider->setValue(gamma);
        f.window.deltaSlider->setValue(delta);
        f.window.calibrateButton->click();
        QCOMPARE(f.sent, sent.isEmpty() ? QStringList() : QStringList{sent});
        QCOMPARE(f.window.moduleField->styleSheet(), sent.isEmpty()
                                                         ? QStringLiteral("QLineEdit {border: 1px solid red;}")
                                                         : QStringLiteral("QLineEdit {border: 1px solid "
                                                                          "lightgray;}"));
    }

    // The fields follow the sliders and the sliders the fields; the Delta field keeps a
    // lone minus sign while it is typed.
    void fieldsAndSliders()
    {
        Fixture f;
        f.window.betaSlider->setValue(1125);
        QCOMPARE(f.window.betaField->text(), QStringLiteral("1.125"));
        f.window.gammaField->setText(QStringLiteral("1.051"));
        emit f.window.gammaField->editingFinished();
        QCOMPARE(f.window.gammaSlider->value(), 1051);
        f.window.gammaField->setText(QStringLiteral("9"));
        emit f.window.gammaField->editingFinished();
        QCOMPARE(f.window.gammaSlider->value(), 1150);
        f.window.deltaSlider->setValue(7);
        f.window.deltaField->setFocus();
        f.window.deltaField->selectAll();
        QTest::keyClicks(f.window.deltaField, QStringLiteral("-"));
        QCOMPARE(f.window.deltaField->text(), QStringLiteral("-"));
        QCOMPARE(f.window.deltaSlider->value(), 0);
        QTest::keyClicks(f.window.deltaField, QStringLiteral("12"));
        QCOMPARE(f.window.deltaSlider->value(), -12);
        f.window.resetCalibrationButton->click();
        QCOMPARE(
            (QList<int>{f.window.betaSlider->value(), f.window.gammaSlider->value(), f.window.deltaSlider->value()}),
            (QList<int>{1000, 1000, 0}));
        QCOMPARE((QStringList{f.window.betaField->text(), f.window.gammaField->text(), f.window.deltaField->text()}),
                 (QStringList{"1", "1", "0"}));
    }
};

VOSK_TEST_MAIN(TestThermistorWindow)
#include "tst_thermistorwindow.moc"

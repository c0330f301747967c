/*
 * Sends help and mouse events straight to a CustomPlot and checks which graph or item it picks,
 * which tooltip follows and what its plotPoint signal carries. The fixture holds the plot and the
 * outcome of the last help event. Tests that aim at a pixel lay the plot out first, because
 * converting a coordinate needs the axis rectangle's final size.
 */
#include "TestSupport.h"

#include "widgets/CustomPlot.h"

#include <QSignalSpy>
#include <QToolTip>

namespace {

// A 400 x 300 plot over 0..10 on both axes with graphs along given lines.
struct PlotFixture
{
    PlotFixture()
    {
        plot.resize(400, 300);
        plot.xAxis->setRange(0, 10);
        plot.yAxis->setRange(0, 10);
    }
    // The graph has just two points, at x 0 and x 10, so a hit anywhere between them must be
    // measured against the line, not a data point. The plot owns the graph, so the returned
    // pointer lives as long as the fixture.
    QCPGraph* addLine(double y0, double y1, const QString& tip)
    {
        QCPGraph* g = plot.addGraph();
        g->setData(QVector<double>{0, 10}, QVector<double>{y0, y1});
        CustomPlot::setToolTipText(g, tip);
        return g;
    }
    // The immediate replot computes the layout before it returns. Call it after adding or moving
    // anything and before pixel().
    void layout() { plot.replot(QCustomPlot::rpImmediateRefresh); }
    QPoint pixel(double x, double y) const
    {
        return QPoint(qRound(plot.xAxis->coordToPixel(x)), qRound(plot.yAxis->coordToPixel(y)));
    }
    bool toolTipEvent(const QPoint& p)
    {
        QHelpEvent e(QEvent::ToolTip, p, plot.mapToGlobal(p));
        const bool handled = QApplication::sendEvent(&plot, &e);
        // A new event starts out accepted, so false here means the plot ignored it on purpose. The
        // return value is separate: an event can be handled and still ignored.
        accepted = e.isAccepted();
        return handled;
    }
    CustomPlot plot;
    bool accepted = false;
};

} // namespace

class TestCustomPlot : public QObject
{
    Q_OBJECT

private slots:
    void graphIndexAtPrefersTheLaterGraph()
    {
        PlotFixture f;
        f.addLine(5, 5, "first");
        f.addLine(5, 5.01, "second"); // overlaps within the tolerance
        f.addLine(0, 0, "far away");
        f.layout();
        // At x 5 the second line is at y 5.005, a small fraction of a pixel from the first. Both
        // are hit, and the higher index is returned.
        QCOMPARE(f.plot.graphIndexAt(f.pixel(5, 5), false), 1);
        QCOMPARE(f.plot.graphIndexAt(f.pixel(5, 0.05), false), 2);
        QCOMPARE(f.plot.graphIndexAt(f.pixel(5, 8), false), -1);
        QCOMPARE(f.plot.graphIndexAt(QPoint(2, 2), false), -1); // outside the axis rectangle
        // With true as second argument, graphs that cannot be selected are passed over, so the hit
        // falls through to graph 0. With false they still count.
        f.plot.graph(1)->setSelectable(QCP::stNone);
        QCOMPARE(f.plot.graphIndexAt(f.pixel(5, 5), true), 0);
        QCOMPARE(f.plot.graphIndexAt(f.pixel(5, 5), false), 1);
    }

    void toolTipShowsTheGraphText()
    {
        PlotFixture f;
        f.addLine(5, 5, "Cell 3 voltage");
        f.layout();
        QVERIFY(f.toolTipEvent(f.pixel(4, 5)));
        QVERIFY(f.accepted);
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), QString("Cell 3 voltage"));

        // Over an empty part: the tip goes and the event is left ignored, yet handled.
        QVERIFY(f.toolTipEvent(f.pixel(4, 9)));
        QVERIFY(!f.accepted);
        // QToolTip hides with a short delay, so the check polls instead of looking once.
        QTRY_VERIFY(!QToolTip::isVisible());
    }

    void unselectableGraphGivesNoToolTip()
    {
        PlotFixture f;
        f.addLine(5, 5, "hidden")->setSelectable(QCP::stNone);
        f.layout();
        QVERIFY(f.toolTipEvent(f.pixel(4, 5)));
        QVERIFY(!f.accepted);
        // The tooltip is shared by the whole application, so one from an earlier test may still be
        // visible. Only this graph's text would be wrong.
        QVERIFY(!QToolTip::isVisible() || QToolTip::text() != "hidden");
    }

    void itemToolTipYieldsToAGraph()
    {
        PlotFixture f;
        auto* marker = new QCPItemLine(&f.plot);
        marker->start->setCoords(0, 2);
        marker->end->setCoords(10, 2);
        CustomPlot::setToolTipText(marker, "Limit");
        f.addLine(5, 5, "Curve");
        f.layout();
        f.toolTipEvent(f.pixel(3, 2));
        QVERIFY(f.accepted);
        QTRY_COMPARE(QToolTip::text(), QString("Limit"));

        // Where both are hit the graph's text wins.
        marker->start->setCoords(0, 5);
        // The marker now lies exactly on the curve at y 5, so both are candidates for the next
        // event.
        marker->end->setCoords(10, 5);
        f.layout();
        f.toolTipEvent(f.pixel(3, 5));
        QTRY_COMPARE(QToolTip::text(), QString("Curve"));
    }

    void tipTextsStartEmpty()
    {
        PlotFixture f;
        QCOMPARE(CustomPlot::toolTipText(f.plot.addGraph()), QString());
        QCOMPARE(CustomPlot::toolTipText(nullptr), QString());
    }

    void everyMouseMoveReportsThePlotPoint()
    {
        PlotFixture f;
        // The title takes a new row above the axis rectangle and pushes it down, so the layout
        // must run before the pixel is computed.
        auto* title = new QCPTextElement(&f.plot, "Thermistor");
        f.plot.plotLayout()->insertRow(0);
        f.plot.plotLayout()->addElement(0, 0, title);
        f.layout();
        QSignalSpy points(&f.plot, &CustomPlot::plotPoint);
        const QPoint p = f.pixel(2.5, 7.5);
        QMouseEvent move(QEvent::MouseMove, p, f.plot.mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&f.plot, &move);
        QCOMPARE(points.count(), 1);
        QCOMPARE(points.at(0).at(0).value<QCPTextElement*>(), title);
        // Rounding to whole pixels moves the point by up to half a pixel. On an axis 250 pixels
        // long that is 0.02 units, within the 0.05 allowed.
        QVERIFY(qAbs(points.at(0).at(1).toDouble() - 2.5) < 0.05); // bottom axis first
        QVERIFY(qAbs(points.at(0).at(2).toDouble() - 7.5) < 0.05);
    }

    void withoutATitleThePointCarriesNone()
    {
        PlotFixture f;
        f.layout();
        QSignalSpy points(&f.plot, &CustomPlot::plotPoint);
        const QPoint p = f.pixel(1, 1);
        QMouseEvent move(QEvent::MouseMove, p, f.plot.mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&f.plot, &move);
        QCOMPARE(points.count(), 1);
        QCOMPARE(points.at(0).at(0).value<QCPTextElement*>(), static_cast<QCPTextElement*>(nullptr));
    }
};

VOSK_TEST_MAIN(TestCustomPlot)
#include "tst_customplot.moc"

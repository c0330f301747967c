/*
 * Adds hover texts and pointer coordinates to QCustomPlot. The texts live as a dynamic property on
 * each graph or item, and a tool-tip event looks up what lies under the pointer and shows the
 * stored text. Mouse moves take a separate path: the base class's mouseMove signal leads to
 * showPointToolTip, which converts pixels to axis values and emits plotPoint.
 */
#include "widgets/CustomPlot.h"

#include <QHelpEvent>
#include <QToolTip>
#include <limits>

namespace {
const char* const kToolTipProperty = "voskToolTipText";
}

CustomPlot::CustomPlot(QWidget* parent) : QCustomPlot(parent)
{
    connect(this, &QCustomPlot::mouseMove, this, &CustomPlot::showPointToolTip);
}

void CustomPlot::setToolTipText(QCPLayerable* graphOrItem, const QString& text)
{
    if (graphOrItem)
        graphOrItem->setProperty(kToolTipProperty, text);
}

QString CustomPlot::toolTipText(const QCPLayerable* graphOrItem)
{
    return graphOrItem ? graphOrItem->property(kToolTipProperty).toString() : QString();
}

int CustomPlot::graphIndexAt(const QPoint& p, bool onlySelectable) const
{
    int result = -1;
    for (int i = 0; i < graphCount(); ++i) {
        QCPGraph* g = graph(i);
        if (onlySelectable && g->selectable() == QCP::stNone)
            continue;
        // Where the graph is drawn: the rectangle both of its axes share.
        QCPAxis* key = g->keyAxis();
        QCPAxis* value = g->valueAxis();
        if (!key || !value || !(key->axisRect()->rect() & value->axisRect()->rect()).contains(p))
            continue;
        const double distance = g->selectTest(QPointF(p), false);
        // A negative distance means no hit. Later hits overwrite earlier ones: if graph 0 is 1
        // pixel away and graph 2 is 5, both within the tolerance, the result is 2.
        if (distance >= 0 && distance < selectionTolerance())
            result = i;
    }
    return result;
}

QCPAbstractItem* CustomPlot::toolTipItemAt(const QPoint& p) const
{
    QCPAbstractItem* found = nullptr;
    double best = std::numeric_limits<double>::max();
    for (int i = 0; i < itemCount(); ++i) {
        QCPAbstractItem* candidate = item(i);
        if (!candidate->selectable())
            continue;
        // A clipped item is invisible outside its axis rectangle, so it must not be hit there.
        if (candidate->clipToAxisRect() && candidate->clipAxisRect() && !candidate->clipAxisRect()->rect().contains(p))
            continue;
        const double distance = candidate->selectTest(QPointF(p), false);
        // Unlike the graph search, this keeps the nearest hit; at equal distances the earlier item
        // stays.
        if (distance >= 0 && distance < selectionTolerance() && distance < best) {
            best = distance;
            found = candidate;
        }
    }
    return found;
}

bool CustomPlot::event(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QCustomPlot::event(event);

    auto* help = static_cast<QHelpEvent*>(event);
    const QPoint p = help->pos();
    const QPoint g = help->globalPos();
    QCPAbstractItem* hitItem = toolTipItemAt(p);
    if (hitItem)
        QToolTip::showText(g, toolTipText(hitItem));
    // The graph is looked up after the item, so where both are hit the graph's text replaces the
    // item's.
    const int graphIndex = graphIndexAt(p, true);
    if (graphIndex >= 0)
        QToolTip::showText(g, toolTipText(graph(graphIndex)));
    if (!hitItem && graphIndex < 0) {
        // An empty text hides a tip that is still showing.
        QToolTip::showText(g, QString());
        event->ignore();
    }
    // Handled in every case: the widget's own tool-tip property is never shown.
    return true;
}

void CustomPlot::showPointToolTip(QMouseEvent* event)
{
    const double x = xAxis->pixelToCoord(event->localPos().x());
    const double y = yAxis->pixelToCoord(event->localPos().y());
    QCPTextElement* title = nullptr;
    // The cast yields null when the first element is something other than a text element.
    if (plotLayout() && plotLayout()->elementCount() > 0)
        title = qobject_cast<QCPTextElement*>(plotLayout()->elementAt(0));
    emit plotPoint(title, x, y);
}

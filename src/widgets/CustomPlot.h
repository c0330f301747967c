#pragma once

#include <qcustomplot.h>

// The panel's plot widget: QCustomPlot with hover tool tips taken from a text each graph
// and item may carry, a query for the graph under a point, and plotPoint, which reports the
// plot coordinates of the pointer on every mouse move.
class CustomPlot : public QCustomPlot
{
    Q_OBJECT

public:
    explicit CustomPlot(QWidget* parent = nullptr);

    // The tool-tip texts, empty until set. They are kept on the graph or item itself, so
    // they go when it goes.
    static void setToolTipText(QCPLayerable* graphOrItem, const QString& text);
    static QString toolTipText(const QCPLayerable* graphOrItem);

    // Index in the graph list of the last graph (in list order, not the nearest) whose hit
    // test puts p within the selection tolerance, or -1.
    int graphIndexAt(const QPoint& p, bool onlySelectable) const;

signals:
    // The argument order is historical: `y` carries the bottom-axis value and `x` the left.
    // `title` is the plot's title when one sits in the first cell of the layout, else null.
    void plotPoint(QCPTextElement* title, double y, double x);

public slots:
    void showPointToolTip(QMouseEvent* event);

protected:
    bool event(QEvent* event) override;

private:
    QCPAbstractItem* toolTipItemAt(const QPoint& p) const;
};

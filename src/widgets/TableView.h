#pragma once

#include "widgets/ITableView.h"

#include <QBrush>
#include <QTableView>

// A table whose rows light up while the pointer is over them and stay lit once clicked;
// every press on the body reports the row under the pointer (-1 below the last row). The
// highlight is the items' background, so it needs a QStandardItemModel.
class TableView : public QTableView, public ITableView
{
    Q_OBJECT

public:
    explicit TableView(QWidget* parent = nullptr);

    void setHoveredRow(int row) override;
    void clearHoveredRow();
    void clearSelectedRow();

    int hoveredRowIndex() const { return hoverShown ? hoveredRow : -1; }
    int clickedRow() const { return selectionShown ? selectedRowIndex : -1; }

    static QBrush highlightBrush();

signals:
    void selectedRow(int row);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void colourRow(int row, const QBrush& brush);

    bool hoverTracking = false;
    bool hoverShown = false;
    int hoveredRow = -1;
    bool selectionShown = false;
    int selectedRowIndex = -1;
};

/*
 * Lights table rows by writing a background brush into the model's items, for two separate marks:
 * the row under the pointer and the row last pressed. Each mark has an index and a shown flag, and
 * the flag decides whether the index counts. Mouse moves and presses turn a y position into a row,
 * while the event filter switches hover tracking as the pointer enters and leaves. Both marks
 * share one brush, so the hover code must leave the pressed row's colour alone.
 */
#include "widgets/TableView.h"

#include "widgets/ItemDelegate.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QStandardItemModel>

TableView::TableView(QWidget* parent) : QTableView(parent)
{
    setItemDelegate(new ItemDelegate(this, this));
    setMouseTracking(true);
    installEventFilter(this);
    horizontalHeader()->installEventFilter(this);
    setStyleSheet(QStringLiteral("QTableView { border: 1px solid lightgrey; }"));
}

QBrush TableView::highlightBrush()
{
    return QBrush(QColor(165, 219, 255, 100), Qt::SolidPattern);
}

void TableView::colourRow(int row, const QBrush& brush)
{
    auto* standard = qobject_cast<QStandardItemModel*>(model());
    // A -1 or an index past the last row ends here, so callers pass their stored rows unchecked.
    if (!standard || row < 0 || row >= standard->rowCount())
        return;
    for (int column = 0; column < standard->columnCount(); ++column) {
        if (QStandardItem* item = standard->item(row, column))
            item->setData(brush, Qt::BackgroundRole);
    }
}

void TableView::setHoveredRow(int row)
{
    const QBrush clear(Qt::transparent, Qt::SolidPattern);
    if (row != -1 && hoverTracking) {
        if (hoverShown) {
            if (row == hoveredRow)
                return;
            // With row 2 pressed, moving from 2 to 3 lights 3 and keeps 2 lit; moving on to 4
            // clears 3.
            if (!(selectionShown && hoveredRow == selectedRowIndex))
                colourRow(hoveredRow, clear);
        }
        colourRow(row, highlightBrush());
        hoveredRow = row;
        hoverShown = true;
    } else {
        if (hoverShown && !(selectionShown && hoveredRow == selectedRowIndex))
            colourRow(hoveredRow, clear);
        hoverShown = false;
    }
}

void TableView::clearHoveredRow()
{
    if (!(selectionShown && hoveredRow == selectedRowIndex))
        colourRow(hoveredRow, QBrush(Qt::transparent, Qt::SolidPattern));
    hoverShown = false;
}

void TableView::clearSelectedRow()
{
    colourRow(selectedRowIndex, QBrush(Qt::transparent, Qt::SolidPattern));
    selectionShown = false;
}

void TableView::mouseMoveEvent(QMouseEvent* event)
{
    setHoveredRow(rowAt(qRound(event->localPos().y())));
    QTableView::mouseMoveEvent(event);
}

void TableView::mousePressEvent(QMouseEvent* event)
{
    const int row = rowAt(qRound(event->localPos().y()));
    // The old row is cleared before the new one is lit, so pressing the same row twice leaves it
    // lit.
    if (selectionShown)
        colourRow(selectedRowIndex, QBrush(Qt::transparent, Qt::SolidPattern));
    selectedRowIndex = row;
    emit selectedRow(row);
    if (row != -1) {
        colourRow(row, highlightBrush());
        selectionShown = true;
    } else {
        selectionShown = false;
    }
    QTableView::mousePressEvent(event);
}

bool TableView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != this && watched != horizontalHeader())
        return QTableView::eventFilter(watched, event);
    if (watched == this) {
        if (event->type() == QEvent::Enter) {
            hoverTracking = true;
        } else if (event->type() == QEvent::Leave) {
            hoverTracking = false;
            setHoveredRow(-1);
        }
    } else if (watched == horizontalHeader()) {
        if (event->type() == QEvent::HoverEnter) {
            hoverTracking = false;
            setHoveredRow(-1);
        } else if (event->type() == QEvent::HoverLeave) {
            // Nothing is lit yet; the next mouse move over the body does that.
            hoverTracking = true;
        }
    }
    return false;
}

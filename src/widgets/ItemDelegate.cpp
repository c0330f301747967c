/*
 * While painting a cell under the mouse, reports its row to the view, then draws the cell without
 * the hover flag.
 */
#include "widgets/ItemDelegate.h"

#include "widgets/ITableView.h"

ItemDelegate::ItemDelegate(ITableView* tableView, QObject* parent) : QStyledItemDelegate(parent), view(tableView) {}

void ItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    if ((opt.state & QStyle::State_MouseOver) && view)
        view->setHoveredRow(index.row());
    // Must follow the test above, which still needs the flag.
    opt.state &= ~QStyle::State_MouseOver;
    QStyledItemDelegate::paint(painter, opt, index);
}

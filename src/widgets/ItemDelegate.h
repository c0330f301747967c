#pragma once

#include <QStyledItemDelegate>

class ITableView;

// Tells the view which row the style considers hovered, and keeps the style from drawing a
// hover effect of its own (the view lights the whole row instead).
class ItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit ItemDelegate(ITableView* view, QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    ITableView* view = nullptr;
};

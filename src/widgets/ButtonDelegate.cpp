/*
 * Sorts cells by the value in their display role: a value convertible to ButtonItem marks a button
 * cell. Painting and both directions of editor data transfer stop early for such a cell, while
 * every other cell goes on to QStyledItemDelegate. The size hint and the creation of an editor
 * take the base class's path for both kinds.
 */
#include "widgets/ButtonDelegate.h"

#include "widgets/ButtonItem.h"

namespace {
int buttonItemType()
{
    // The static keeps the id, so the type is registered once, on first use.
    static const int type = qRegisterMetaType<ButtonItem>("ButtonItem");
    return type;
}
} // namespace

ButtonDelegate::ButtonDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

bool ButtonDelegate::holdsButton(const QModelIndex& index)
{
    return index.data(Qt::DisplayRole).canConvert(buttonItemType());
}

void ButtonDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // Nothing is drawn here, not even the selection background.
    if (holdsButton(index))
        return;
    QStyledItemDelegate::paint(painter, option, index);
}

QSize ButtonDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    return QStyledItemDelegate::sizeHint(option, index);
}

QWidget* ButtonDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                      const QModelIndex& index) const
{
    return QStyledItemDelegate::createEditor(parent, option, index);
}

void ButtonDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    if (holdsButton(index))
        return;
    QStyledItemDelegate::setEditorData(editor, index);
}

void ButtonDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    if (holdsButton(index))
        return;
    QStyledItemDelegate::setModelData(editor, model, index);
}

void ButtonDelegate::acceptAndCloseEditor() {}

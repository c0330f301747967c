#pragma once

#include <QStyledItemDelegate>

// An item delegate that leaves cells holding a ButtonItem to the button handling (it draws
// and edits nothing there) and treats every other cell exactly like QStyledItemDelegate.
class ButtonDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit ButtonDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

public slots:
    void acceptAndCloseEditor();

private:
    static bool holdsButton(const QModelIndex& index);
};

/*
 * Draws a push button through the application's style without creating a widget; it looks enabled
 * and raised whatever state the view cell is in.
 */
#include "widgets/ButtonItem.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

void ButtonItem::paint(QPainter* painter, const QRect& rect, const QPalette& palette) const
{
    QStyleOptionButton option;
    option.rect = rect;
    option.palette = palette;
    option.text = text;
    option.state = QStyle::State_Enabled | QStyle::State_Raised;
    QApplication::style()->drawControl(QStyle::CE_PushButton, &option, painter);
}

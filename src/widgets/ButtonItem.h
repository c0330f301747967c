#pragma once

#include <QMetaType>
#include <QSize>
#include <QString>

class QPainter;
class QPalette;
class QRect;

// A push-button value a view cell may hold (meta type "ButtonItem").
struct ButtonItem
{
    QString text;

    QSize sizeHint() const { return QSize(60, 20); }
    void paint(QPainter* painter, const QRect& rect, const QPalette& palette) const;
};

Q_DECLARE_METATYPE(ButtonItem)

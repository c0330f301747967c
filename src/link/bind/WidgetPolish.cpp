/*
 * Settles a widget tree bottom-up, so a parent's layout is recomputed only after its children have
 * refreshed theirs.
 */
#include "link/bind/WidgetPolish.h"

#include <QLayout>
#include <QWidget>

void polishWidgets(QWidget* widget)
{
    if (!widget)
        return;
    for (QObject* child : widget->children())
        if (child->isWidgetType())
            polishWidgets(static_cast<QWidget*>(child));
    if (QLayout* layout = widget->layout())
        refreshLayout(layout);
    widget->updateGeometry();
}

void refreshLayout(QLayout* layout)
{
    if (!layout)
        return;
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (!item)
            continue;
        // Recursion is needed to reach the items inside a nested layout, since invalidating the
        // outer item alone would leave them stale.
        if (QLayout* sub = item->layout())
            refreshLayout(sub);
        else
            item->invalidate();
    }
    layout->invalidate();
    layout->activate();
}

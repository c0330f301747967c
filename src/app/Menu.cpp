/*
 * Shows the active entry's tip on tool-tip events, hides it on others, and passes all to QMenu.
 */
#include "app/Menu.h"

#include <QHelpEvent>
#include <QToolTip>

bool Menu::event(QEvent* e)
{
    if (e->type() == QEvent::ToolTip && activeAction()) {
        const auto* help = static_cast<QHelpEvent*>(e);
        QToolTip::showText(help->globalPos(), activeAction()->toolTip());
    } else {
        QToolTip::hideText();
    }
    return QMenu::event(e);
}

/*
 * Reports mouse presses as unhandled, which makes Qt offer them to the parent, and leaves other
 * events to QGroupBox.
 */
#include "widgets/MyGroupBox.h"

#include <QEvent>

MyGroupBox::MyGroupBox(const QString& title, QWidget* parent) : QGroupBox(title, parent) {}

bool MyGroupBox::event(QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress)
        return false;
    return QGroupBox::event(event);
}

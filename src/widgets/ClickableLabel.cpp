/*
 * Turns mouse presses and releases into signals without calling QLabel's own handlers, so links
 * and text selection in the label do not receive them.
 */
#include "widgets/ClickableLabel.h"

ClickableLabel::ClickableLabel() : QLabel()
{
    setMouseTracking(true);
}

ClickableLabel::ClickableLabel(QWidget* parent, Qt::WindowFlags f) : QLabel(parent, f) {}

ClickableLabel::ClickableLabel(const QString& text, QWidget* parent, Qt::WindowFlags f) : QLabel(text, parent, f) {}

void ClickableLabel::mousePressEvent(QMouseEvent*)
{
    emit pressed();
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent*)
{
    emit released();
    emit clicked();
}

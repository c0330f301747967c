#include "widgets/SignalWindowTab.h"

#include <QCloseEvent>
#include <QMouseEvent>

SignalWindowTab::SignalWindowTab(QWidget* parent) : QWidget(parent) {}

void SignalWindowTab::mousePressEvent(QMouseEvent* event)
{
    // A click on an empty area of the page takes the focus away from the field being edited,
    // so that field commits its value the way it does on leaving it.
    event->accept();
    setFocus(Qt::OtherFocusReason);
}

void SignalWindowTab::focusInEvent(QFocusEvent*)
{
    // No repaint of the whole page on focus changes.
}

void SignalWindowTab::focusOutEvent(QFocusEvent*) {}

void SignalWindowTab::closeEvent(QCloseEvent* event)
{
    emit attachTab(true, windowTitle());
    event->accept();
}

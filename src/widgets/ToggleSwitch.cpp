/*
 * Keeps the logical state apart from the picture: a flip changes the state at once, and a
 * repeating timer then walks the thumb one pixel per tick to the matching end. A left button
 * release flips and emits the signal, while setState() starts the same slide silently. An inactive
 * switch ignores the mouse and paints nothing, though it keeps its state.
 */
#include "widgets/ToggleSwitch.h"

#include <QMouseEvent>
#include <QPainter>

ToggleSwitch::ToggleSwitch(QWidget* parent) : QWidget(parent)
{
    const QSize hint = sizeHint();
    // The hint is 42 by 24, so the fixed size becomes 46 by 24.
    setFixedSize(int(hint.width() * 1.1), hint.height());
    connect(&animationTimer, &QTimer::timeout, this, &ToggleSwitch::timercall);
    update();
}

ToggleSwitch::ToggleSwitch(const QBrush& brush, QWidget* parent) : ToggleSwitch(parent)
{
    onBrush = brush;
}

void ToggleSwitch::setState(bool set)
{
    switchedOn = set;
    // If the thumb is already at the right end, the first tick just stops the timer.
    animationTimer.start(kStepIntervalMs);
}

bool ToggleSwitch::state() const
{
    return switchedOn;
}

void ToggleSwitch::setInactive(bool value)
{
    inactive = value;
    update();
}

bool ToggleSwitch::isInactive() const
{
    return inactive;
}

QSize ToggleSwitch::sizeHint() const
{
    return QSize(2 * (switchMargin + thumbDiameter), thumbDiameter + 2 * switchMargin);
}

QSize ToggleSwitch::minimumSizeHint() const
{
    return sizeHint();
}

void ToggleSwitch::timercall()
{
    if (switchedOn) {
        // At a width of 46 the thumb runs from 9 to 28, which takes 19 steps.
        if (thumbX < width() - thumbDiameter) {
            ++thumbX;
            repaint();
        } else {
            animationTimer.stop();
        }
    } else {
        if (thumbX > thumbDiameter / 2) {
            --thumbX;
            repaint();
        } else {
            animationTimer.stop();
        }
    }
}

void ToggleSwitch::mousePressEvent(QMouseEvent* event)
{
    if (inactive) {
        event->ignore();
        return;
    }
    if (event->buttons() & Qt::LeftButton)
        event->accept();
    else
        event->ignore();
}

void ToggleSwitch::mouseReleaseEvent(QMouseEvent* event)
{
    // The released button is no longer in buttons(), so button() is asked here.
    if (inactive || event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    event->accept();
    // Flipped before the signal, so a slot that calls state() reads the new value.
    switchedOn = !switchedOn;
    animationTimer.start(kStepIntervalMs);
    emit toggled(switchedOn);
}

void ToggleSwitch::enterEvent(QEvent*)
{
    setCursor(Qt::PointingHandCursor);
}

void ToggleSwitch::paintEvent(QPaintEvent*)
{
    if (inactive)
        return;
    QPainter painter(this);
    painter.setPen(Qt::NoPen);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setOpacity(1.0);
    painter.setBrush(switchedOn ? onBrush : offBrush);
    painter.drawRoundedRect(
        QRectF(switchMargin + 1, switchMargin - 1, width() - 1 - 2 * switchMargin, height() + 2 - 2 * switchMargin),
        trackRadius, trackRadius, Qt::AbsoluteSize);
    painter.setBrush(thumbBrush);
    // At rest the thumb spans x 5 to 23 when off and 24 to 42 when on, one pixel inside the track,
    // which runs from 4 to 43.
    painter.drawEllipse(QRectF(switchMargin + thumbX - thumbDiameter / 2 + 2, switchMargin + thumbY - thumbDiameter / 2,
                               thumbDiameter, thumbDiameter));
}

void ToggleSwitch::resizeEvent(QResizeEvent*)
{
    thumbX = thumbDiameter / 2;
    thumbY = thumbDiameter / 2;
    update();
}

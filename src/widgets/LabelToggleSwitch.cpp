/*
 * Joins a label and a switch in a one-row grid and translates the switch's bool into On or Off.
 * The switch holds the position; no copy is kept here, so state() asks it each time. User changes
 * arrive through the toggled signal, while changeState() and the event filter emit stateChanged
 * themselves.
 */
#include "widgets/LabelToggleSwitch.h"

#include "widgets/ToggleSwitch.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>

LabelToggleSwitch::LabelToggleSwitch(QWidget* parent) : QWidget(parent)
{
    // Registered so stateChanged can also travel through queued connections.
    qRegisterMetaType<LabelToggleSwitch::SwitchState>("LabelToggleSwitch::SwitchState");
    // Read only by eventFilter(): the input events the switch must not see once the filter is
    // installed.
    blockedEvents = {QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick, QEvent::MouseMove,
                     QEvent::KeyPress,           QEvent::KeyRelease,          QEvent::Wheel};
    grid = new QGridLayout(this);
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);
    label = new QLabel(this);
    toggle = new ToggleSwitch(this);
    grid->addWidget(label, 0, 0, Qt::AlignLeft | Qt::AlignVCenter);
    grid->addWidget(toggle, 0, 1, Qt::AlignRight | Qt::AlignVCenter);
    connect(toggle, &ToggleSwitch::toggled, this, [this](bool set) { emit stateChanged(set ? On : Off); });
}

// The cast selects the widget constructor, which must run first because setText() needs the label.
LabelToggleSwitch::LabelToggleSwitch(const QString& text) : LabelToggleSwitch(static_cast<QWidget*>(nullptr))
{
    setText(text);
}

LabelToggleSwitch::LabelToggleSwitch(const QString& text, const QFont& font) : LabelToggleSwitch(text)
{
    setFont(font);
}

void LabelToggleSwitch::setState(SwitchState state)
{
    toggle->setState(state == On);
}

void LabelToggleSwitch::changeState(SwitchState state)
{
    toggle->setState(state == On);
    emit stateChanged(state);
}

LabelToggleSwitch::SwitchState LabelToggleSwitch::state() const
{
    return toggle->state() ? On : Off;
}

void LabelToggleSwitch::moveSlider(SwitchState state)
{
    toggle->setState(state == On);
}

// Emits textChanged even when the text stays the same.
void LabelToggleSwitch::setText(const QString& text)
{
    const QString previous = label->text();
    label->setText(text);
    emit textChanged(previous, text);
}

QString LabelToggleSwitch::text() const
{
    return label->text();
}

QFont LabelToggleSwitch::font() const
{
    return label->font();
}

// Carries over only point size and family; weight and italics are not passed on.
void LabelToggleSwitch::setFont(const QFont& font)
{
    label->setStyleSheet(
        QStringLiteral("QLabel {font-size: %1pt; font-family: '%2';}").arg(font.pointSize()).arg(font.family()));
}

void LabelToggleSwitch::setLabelAlignment(Qt::Alignment alignment)
{
    grid->setAlignment(label, alignment);
}

void LabelToggleSwitch::setSwitchAlignment(Qt::Alignment alignment)
{
    grid->setAlignment(toggle, alignment);
}

bool LabelToggleSwitch::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != toggle)
        return QWidget::eventFilter(watched, event);
    // Swallowing the release keeps the switch from acting on it after the press has flipped it.
    // The second press of a double click arrives as MouseButtonDblClick, so a double click flips
    // once.
    if (blockedEvents.contains(event->type()))
        return true;
    if (event->type() == QEvent::MouseButtonPress) {
        const bool set = !toggle->state();
        toggle->setState(set);
        emit stateChanged(set ? On : Off);
        return true;
    }
    // Other events, such as painting and resizing, go on to the switch.
    return false;
}

/*
 * Lays out auto-exclusive radio buttons in a grid and maps caller-chosen ids to them; a user's
 * click emits indexChanged, while setCurrentIndex changes the selection silently because
 * setChecked does not fire clicked.
 */
#include "widgets/myRadioBox.h"

#include <QGridLayout>
#include <QRadioButton>

myRadioBox::myRadioBox(QWidget* parent) : QWidget(parent)
{
    gridLayout = new QGridLayout(this);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    gridLayout->setSpacing(2);
    setFocusPolicy(Qt::StrongFocus);
}

void myRadioBox::addButton(const QString& text, int id, int row, int column)
{
    auto* radio = new QRadioButton(text, this);
    radio->setChecked(false);
    radio->setAutoExclusive(true);
    radio->setFocusPolicy(Qt::StrongFocus);
    radio->setAutoFillBackground(false);
    radio->setBackgroundRole(QPalette::Window);
    connect(radio, &QRadioButton::clicked, this, [this, id] { buttonClicked(id); });
    // One negative coordinate discards both: row 3 with column -1 puts the first automatic button
    // at row 0, column 0. Explicit placements leave nextRow alone.
    if (row < 0 || column < 0) {
        gridLayout->addWidget(radio, nextRow, autoColumn);
        ++nextRow;
    } else {
        gridLayout->addWidget(radio, row, column);
    }
    buttons.insert(id, radio);
}

void myRadioBox::setCurrentIndex(int id)
{
    // An id without a button yields null, and then both the checked button and current stay as
    // they were.
    if (QRadioButton* radio = buttons.value(id)) {
        radio->setChecked(true);
        current = id;
    }
}

int myRadioBox::currentIndex() const
{
    return current;
}

bool myRadioBox::isChecked(int id) const
{
    const QRadioButton* radio = buttons.value(id);
    return radio && radio->isChecked();
}

void myRadioBox::buttonClicked(int id)
{
    // Taking the focus makes the field edited before lose it and commit its value first.
    setFocus(Qt::OtherFocusReason);
    current = id;
    emit indexChanged(id);
}

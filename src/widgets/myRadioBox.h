#pragma once

#include <QHash>
#include <QWidget>

class QGridLayout;
class QRadioButton;

// A grid of radio buttons, each keyed by an identifier the caller chooses; a click reports
// that identifier through indexChanged.
class myRadioBox : public QWidget
{
    Q_OBJECT

public:
    explicit myRadioBox(QWidget* parent = nullptr);

    // A negative row or column places the button in the next free row of column 0.
    void addButton(const QString& text, int id, int row = -1, int column = -1);
    void setCurrentIndex(int id);
    int currentIndex() const;
    bool isChecked(int id) const;
    QRadioButton* button(int id) const { return buttons.value(id); }

signals:
    void indexChanged(int index);

private:
    void buttonClicked(int id);

    int nextRow = 0;
    int autoColumn = 0;
    QHash<int, QRadioButton*> buttons;
    QGridLayout* gridLayout = nullptr;
    // No button chosen yet.
    int current = -1;
};

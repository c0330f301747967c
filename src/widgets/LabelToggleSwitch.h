#pragma once

#include <QFont>
#include <QList>
#include <QWidget>

class QGridLayout;
class QLabel;
class ToggleSwitch;

// A text label with a toggle switch to its right, reporting the position as a SwitchState.
class LabelToggleSwitch : public QWidget
{
    Q_OBJECT

public:
    enum SwitchState { Off = 0, On = 1 };
    Q_ENUM(SwitchState)

    explicit LabelToggleSwitch(QWidget* parent = nullptr);
    explicit LabelToggleSwitch(const QString& text);
    LabelToggleSwitch(const QString& text, const QFont& font);

    // Moves the switch without stateChanged.
    void setState(SwitchState state);
    // Moves the switch and always emits stateChanged with the state.
    void changeState(SwitchState state);
    SwitchState state() const;

    void setText(const QString& text);
    QString text() const;
    QFont font() const;
    void setFont(const QFont& font);
    void setLabelAlignment(Qt::Alignment alignment);
    void setSwitchAlignment(Qt::Alignment alignment);

    ToggleSwitch* toggleSwitch() const { return toggle; }
    QLabel* textLabel() const { return label; }

signals:
    void stateChanged(LabelToggleSwitch::SwitchState state);
    void textChanged(QString previous, QString current);

public slots:
    void moveSlider(LabelToggleSwitch::SwitchState state);

protected:
    // Works only where it is installed on the inner switch (the constructor does not): then
    // the switch reacts to presses alone, flipping on the press instead of the release.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QGridLayout* grid = nullptr;
    ToggleSwitch* toggle = nullptr;
    QLabel* label = nullptr;
    QList<int> blockedEvents;
};

Q_DECLARE_METATYPE(LabelToggleSwitch::SwitchState)

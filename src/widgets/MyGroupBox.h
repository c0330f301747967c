#pragma once

#include <QGroupBox>

// A group box that leaves mouse presses to its parent: it never starts a press of its own,
// so clicking the title of a checkable box does not flip it.
class MyGroupBox : public QGroupBox
{
    Q_OBJECT

public:
    explicit MyGroupBox(const QString& title = QString(), QWidget* parent = nullptr);

protected:
    bool event(QEvent* event) override;
};

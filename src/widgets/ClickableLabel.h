#pragma once

#include <QLabel>

// A label that acts as a button: any mouse button's press emits pressed, its release
// emits released and then clicked (also when released outside the label).
class ClickableLabel : public QLabel
{
    Q_OBJECT

public:
    ClickableLabel();
    explicit ClickableLabel(QWidget* parent, Qt::WindowFlags f = Qt::WindowFlags());
    explicit ClickableLabel(const QString& text, QWidget* parent = nullptr, Qt::WindowFlags f = Qt::WindowFlags());

signals:
    void clicked();
    void pressed();
    void released();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

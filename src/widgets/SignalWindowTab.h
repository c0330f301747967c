#pragma once

#include <QWidget>

// The content of one detachable tab. While it floats as a window of its own, closing that
// window asks the tab widget (through attachTab) to take it back into the tab bar.
class SignalWindowTab : public QWidget
{
    Q_OBJECT

public:
    explicit SignalWindowTab(QWidget* parent = nullptr);

signals:
    void attachTab(bool show, QString title);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
};

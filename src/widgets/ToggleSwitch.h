#pragma once

#include <QBrush>
#include <QTimer>
#include <QWidget>
#include <cstdint>

// An on/off switch: a rounded track with a round white thumb that slides across when the
// user flips it. A user flip emits toggled once; setState moves it without a signal.
class ToggleSwitch : public QWidget
{
    Q_OBJECT

public:
    explicit ToggleSwitch(QWidget* parent = nullptr);
    ToggleSwitch(const QBrush& brush, QWidget* parent = nullptr);

    void setState(bool set);
    bool state() const;
    void setInactive(bool inactive);
    bool isInactive() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The thumb's centre as the painter uses it, and whether it is still sliding.
    int thumbPosition() const { return thumbX; }
    bool isSliding() const { return animationTimer.isActive(); }

signals:
    void toggled(bool set);

public slots:
    void timercall();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    static constexpr int kStepIntervalMs = 10;

    bool inactive = false;
    bool switchedOn = false;
    QBrush onBrush{QColor(QStringLiteral("#6ecff7")), Qt::SolidPattern};
    QBrush offBrush{QColor(QStringLiteral("#C1C1C1")), Qt::SolidPattern};
    QBrush thumbBrush{QColor(QStringLiteral("#FFFFFF")), Qt::SolidPattern};
    double trackRadius = 9.0;
    int16_t thumbX = 0;
    int16_t thumbY = 0;
    int16_t thumbDiameter = 18;
    int16_t switchMargin = 3;
    QTimer animationTimer;
};

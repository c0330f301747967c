#pragma once

#include <QWidget>

class QGridLayout;
class QGroupBox;
class QPushButton;
class QTimer;

// Wraps a group box so the user can fold it up to its title row and unfold it again, with a
// short sliding animation and a small arrow at the right end of the title row. The whole
// title row is a (invisible) button, so a click anywhere on it folds.
class WidgetFold : public QWidget
{
    Q_OBJECT

public:
    explicit WidgetFold(QWidget* widget);
    ~WidgetFold() override;

    QGroupBox* box() const { return groupBox; }
    QPushButton* foldButton() const { return arrowButton; }
    QPushButton* titleButton() const { return headerButton; }
    bool isFolded() const { return folded; }
    bool isSliding() const { return !ready; }

public slots:
    void processWidgetFolding();
    void updateSliding();

private:
    // Each animation step moves the box by this many pixels, every kSlideIntervalMs.
    static constexpr int kSlideStep = 32;
    static constexpr int kSlideIntervalMs = 2;
    // A folded box keeps just its title row.
    static constexpr int kFoldedHeight = 20;

    void setArrow(int direction);
    void setArrowMarginTop(int marginTop);

    QTimer* slideTimer = nullptr;
    QGroupBox* groupBox = nullptr;
    QWidget* content = nullptr;
    QPushButton* arrowButton = nullptr;
    QPushButton* headerButton = nullptr;
    QGridLayout* gridLayout = nullptr;
    bool folded = false;
    int fullHeight = 0;
    bool ready = true;
};

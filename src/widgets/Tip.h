#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

class QFrame;
class QGraphicsDropShadowEffect;
class QLabel;
class QTimer;

// The help bubble of an input field or a button. The tip is a transparent overlay over its
// target (its parent): when the pointer rests on it for waitMs, a white speech bubble with
// the text opens beside the target, with an arrow pointing at it, and goes again when the
// pointer leaves, on a click, or after lifeMs. When the bubble does not fit on the desktop
// at the requested side, the next side is tried and kept for later showings.
class Tip : public QWidget
{
    Q_OBJECT

public:
    enum Position { Left = 0, Top = 1, Right = 2, Bottom = 3, Floating = 4, PositionCount = 5 };
    Q_ENUM(Position)
    enum DeletionPolicy { KeepWhenHidden = 0, DeleteWhenHidden = 1 };
    Q_ENUM(DeletionPolicy)

    Tip(QWidget* target, const QString& text, Position position = Left, int waitMs = 200, int lifeMs = 10000,
        DeletionPolicy deletionPolicy = KeepWhenHidden);
    ~Tip() override;

    void setText(const QString& text);
    QString text() const;

    Position currentPosition() const { return position; }
    // The bubble window (built on first use), for tests; it lives and dies with the tip.
    QWidget* bubbleWindow();
    QSize arrowSize() const { return QSize(arrowBase, arrowDepth); }

public slots:
    void resizeWidgetMask();
    void stopTipWaitTimer();
    void stopTipLifeTimer();
    void stopShowAgainTimer();
    void stopUnstuckTimer();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // How often the overlay catches up with the target's size, and how often a shown bubble
    // checks that the pointer is still there (a lost leave event must not strand it).
    static constexpr int kResizeIntervalMs = 400;
    static constexpr int kUnstuckIntervalMs = 400;
    // The overlay steps aside this long after a release, so double clicks reach the target.
    static constexpr int kShowAgainMs = 50;

    void buildBubble();
    void drawArrows(const QColor& color);
    void applyFrameStyle();
    void placeBubble();
    QPoint bubblePositionFor(Position side, const QPoint& pointer) const;
    QRect targetArea() const;
    bool pointerInside() const;
    void hideBubble();

    QWidget* target = nullptr;
    QWidget* bubble = nullptr;
    QFrame* frame = nullptr;
    QLabel* label = nullptr;
    QWidget* corners[4] = {};
    Position position = Left;
    int margin = 3;
    int radius = 5;
    bool rounded = true;
    bool arrowsShown = true;
    QString colorName = QStringLiteral("#ffffffff");
    QGraphicsDropShadowEffect* shadow = nullptr;
    QString tipText;
    bool textEmpty = true;
    bool cornersSized = false;
    DeletionPolicy deletionPolicy = KeepWhenHidden;
    QTimer* waitTimer = nullptr;
    QTimer* lifeTimer = nullptr;
    QTimer* resizeTimer = nullptr;
    QTimer* showAgainTimer = nullptr;
    QTimer* unstuckTimer = nullptr;
    int waitMs = 200;
    int lifeMs = 10000;
    QLabel* arrows[4] = {}; // up, down, right, left
    QLabel* currentArrow = nullptr;
    QColor arrowColor = Qt::white;
    int arrowDepth = 10;
    int arrowBase = 16;
};

#pragma once

#include <QLabel>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>

class QScreen;

// The window of MyToolTip. Only one exists at a time: a new label deletes the previous one.
class MyTipLabel : public QLabel
{
    Q_OBJECT

public:
    MyTipLabel(const QString& text, QWidget* parent);
    ~MyTipLabel() override;

    // The one label in existence, or null.
    static MyTipLabel* currentTip;

    void updateText(const QString& text);
    void setTipWidget(QWidget* widget);
    QWidget* tipWidget() const { return tipWidget_; }
    // Moves the label next to the global position pos, kept on one screen.
    void placeTip(const QPoint& pos, QWidget* widget);
    // Closes the label now and deletes it at the next turn of the event loop.
    void hideTipImmediately();

    bool eventFilter(QObject* watched, QEvent* event) override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QPointer<QWidget> tipWidget_;
};

// A tool tip that follows the pointer: shown and replaced only on request, never hidden by a
// timer, and hidden at once. Used by widgets whose tip text changes while the pointer moves.
class MyToolTip
{
public:
    // Shows, replaces or (with an empty text) hides the tip at the global position pos.
    static void showText(const QPoint& pos, const QString& text, QWidget* widget = nullptr);

    // The palette every new tip label takes; the application's default palette until changed.
    static QPalette& palette();

    // Where a tip of the given size goes for the pointer at pos, kept inside screen: below and
    // right of the pointer, flipped left or above when it would stick out.
    static QPoint tipPosition(const QPoint& pos, const QSize& size, const QRect& screen);

    // The screen a tip at pos belongs to: the screen under pos on one virtual desktop, else the
    // widget's screen (the primary screen without a widget).
    static QScreen* tipScreen(const QPoint& pos, QWidget* widget);
};

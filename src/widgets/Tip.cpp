/*
 * Lays an invisible child widget over the target and filters that widget's own events to drive a
 * separate bubble window. Entering starts the wait timer, whose slot builds the bubble if needed,
 * places it, shows it and starts the life timer; leaving, a click or the end of its life hides it
 * again. The timers repeat by default, so their slots stop them by hand. The bubble and its parts
 * are null until the first showing, which is why code that can run earlier checks for them.
 */
#include "widgets/Tip.h"

#include <QCursor>
#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QScreen>
#include <QTimer>

namespace {
// Indexes into arrows, named by the way the arrow points: a bubble above the target uses
// ArrowDown.
enum ArrowIndex { ArrowUp = 0, ArrowDown = 1, ArrowRight = 2, ArrowLeft = 3 };

QLabel* makeArrow(QWidget* parent)
{
    auto* arrow = new QLabel(parent);
    arrow->setAttribute(Qt::WA_TranslucentBackground);
    arrow->setAutoFillBackground(true);
    arrow->hide();
    return arrow;
}

QPixmap triangle(int width, int height, const QPolygon& points, const QColor& color)
{
    QPixmap pixmap(width, height);
    // A new pixmap holds undefined pixels, so the area around the triangle has to be cleared
    // first.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QBrush(color, Qt::SolidPattern));
    painter.drawPolygon(points);
    return pixmap;
}
} // namespace

Tip::Tip(QWidget* targetWidget, const QString& text, Position startPosition, int wait, int life, DeletionPolicy policy)
    : QWidget(targetWidget), target(targetWidget), deletionPolicy(policy), waitMs(wait), lifeMs(life)
{
    setAttribute(Qt::WA_TranslucentBackground);
    tipText = text;
    textEmpty = text.isEmpty();

    // Runs while the tip is on screen (see the Show and Hide events): the tips of the pages
    // not shown would otherwise wake the idle program over a hundred times a second.
    resizeTimer = new QTimer(this);
    connect(resizeTimer, &QTimer::timeout, this, &Tip::resizeWidgetMask);
    waitTimer = new QTimer(this);
    connect(waitTimer, &QTimer::timeout, this, &Tip::stopTipWaitTimer);
    lifeTimer = new QTimer(this);
    connect(lifeTimer, &QTimer::timeout, this, &Tip::stopTipLifeTimer);
    showAgainTimer = new QTimer(this);
    connect(showAgainTimer, &QTimer::timeout, this, &Tip::stopShowAgainTimer);
    unstuckTimer = new QTimer(this);
    connect(unstuckTimer, &QTimer::timeout, this, &Tip::stopUnstuckTimer);

    setMouseTracking(true);
    // The filter must be in place before show() below, because the Show event sizes the overlay
    // and starts its timer.
    installEventFilter(this);

    rounded = true;
    arrowsShown = true;
    colorName = QStringLiteral("#ffffffff");
    position = startPosition;
    radius = 5;
    margin = 3;
    // The bubble itself is built when it is first shown: pages carry hundreds of tips, and
    // building every bubble up front made opening a page noticeably slow.
    // A tip put on a target that is already on screen must cover it right away; on a target
    // not shown yet this only marks the overlay to appear with it.
    show();
    // Under a hidden parent isVisible() is still false, and the Show event starts the timer later.
    if (isVisible())
        resizeTimer->start(kResizeIntervalMs);
}

void Tip::buildBubble()
{
    if (bubble)
        return;
    // Having no parent makes the bubble a window of its own, not clipped to the target, but it
    // also means that the destructor has to delete it.
    bubble = new QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint);
    bubble->setAttribute(Qt::WA_TranslucentBackground);
    bubble->setAttribute(Qt::WA_NoSystemBackground);
    bubble->setStyleSheet(QStringLiteral("background: transparent;"));
    shadow = new QGraphicsDropShadowEffect(bubble);
    shadow->setBlurRadius(4.0);
    shadow->setColor(Qt::darkGray);
    shadow->setOffset(0, 0);
    bubble->setGraphicsEffect(shadow);

    auto* grid = new QGridLayout(bubble);
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);

    // The bubble is a 3 by 3 grid: the text frame in the middle, an arrow in each edge cell and
    // empty spacers in the corners.
    for (QWidget*& corner : corners) {
        corner = new QWidget(bubble, Qt::FramelessWindowHint);
        corner->setAttribute(Qt::WA_TranslucentBackground);
    }
    grid->addWidget(corners[0], 0, 0);
    grid->addWidget(corners[1], 0, 2);
    grid->addWidget(corners[2], 2, 0);
    grid->addWidget(corners[3], 2, 2);

    for (QLabel*& arrow : arrows)
        arrow = makeArrow(bubble);
    grid->addWidget(arrows[ArrowUp], 0, 1, Qt::AlignHCenter);
    grid->addWidget(arrows[ArrowLeft], 1, 0, Qt::AlignVCenter);
    grid->addWidget(arrows[ArrowRight], 1, 2, Qt::AlignVCenter);
    grid->addWidget(arrows[ArrowDown], 2, 1, Qt::AlignHCenter);

    frame = new QFrame(bubble);
    frame->setFrameShape(QFrame::Box);
    auto* frameGrid = new QGridLayout(frame);
    frameGrid->setSpacing(0);
    frameGrid->setContentsMargins(0, 0, 0, 0);
    label = new QLabel(tipText, frame);
    label->setTextFormat(Qt::RichText);
    frameGrid->addWidget(label, 0, 0);
    grid->addWidget(frame, 1, 1);

    // The overlay usually gets its size before the bubble exists, so resizeWidgetMask had no
    // corners to size then and left this flag instead.
    if (cornersSized) {
        for (QWidget* corner : corners)
            corner->setFixedSize(arrowDepth, arrowDepth);
    }
    // The arrows take their size from the window's, so they are drawn before adjustSize() shrinks
    // it. At 640 by 480 the depth is int(10.64) = 10 and the base int(20.8) = 20.
    drawArrows(arrowColor);
    applyFrameStyle();
    bubble->adjustSize();
}

QWidget* Tip::bubbleWindow()
{
    buildBubble();
    return bubble;
}

Tip::~Tip()
{
    delete bubble;
}

void Tip::setText(const QString& text)
{
    tipText = text;
    // Before the first showing there is no label; buildBubble() then takes the text from tipText.
    if (label)
        label->setText(text);
    textEmpty = text.isEmpty();
    if (textEmpty)
        hideBubble();
}

QString Tip::text() const
{
    return tipText;
}

void Tip::drawArrows(const QColor& color)
{
    // The bubble is not laid out yet at this point and has a new window's size, which makes
    // the arrows 20 pixels wide at the base and 10 deep.
    arrowDepth = int(bubble->width() * 0.001 + 10);
    arrowBase = int(bubble->height() * 0.01 + 16);
    QColor used = Qt::transparent;
    if (arrowsShown) {
        arrowColor = color;
        used = color;
    }
    const int b = arrowBase;
    const int d = arrowDepth;
    // With b = 20 and d = 10 this one has its corners at (20, 0), (0, 0) and (10, 10). The left
    // and right arrows swap width and height.
    arrows[ArrowDown]->setPixmap(triangle(b, d, QPolygon({QPoint(b, 0), QPoint(0, 0), QPoint(b / 2, d)}), used));
    arrows[ArrowUp]->setPixmap(triangle(b, d, QPolygon({QPoint(b / 2, 0), QPoint(0, d), QPoint(b, d)}), used));
    arrows[ArrowLeft]->setPixmap(triangle(d, b, QPolygon({QPoint(d, 0), QPoint(0, b / 2), QPoint(d, b)}), used));
    arrows[ArrowRight]->setPixmap(triangle(d, b, QPolygon({QPoint(0, 0), QPoint(d, b / 2), QPoint(0, b)}), used));
}

void Tip::applyFrameStyle()
{
    // The radius also serves as the padding, so turning rounding off squares the corners but keeps
    // the space around the text.
    frame->setStyleSheet(QStringLiteral("border: 0; border-radius: %1px; background-color: %2; padding: %3")
                             .arg(rounded ? radius : 0)
                             .arg(colorName)
                             .arg(radius));
}

QRect Tip::targetArea() const
{
    // One pixel larger on the right and bottom, so the pointer on the last column counts.
    return QRect(mapToGlobal(QPoint(0, 0)), target->size() + QSize(1, 1));
}

bool Tip::pointerInside() const
{
    return targetArea().contains(QCursor::pos());
}

// Leaves the timers alone; a caller that wants to prevent a later showing must stop waitTimer
// itself.
void Tip::hideBubble()
{
    if (!bubble)
        return;
    if (currentArrow)
        currentArrow->hide();
    bubble->hide();
}

bool Tip::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != this)
        return QWidget::eventFilter(watched, event);

    switch (event->type()) {
    case QEvent::Enter:
        if (!textEmpty) {
            waitTimer->start(waitMs);
            // Polling starts on entry, before the bubble is up, and ends itself once the pointer
            // is found outside, so Leave need not stop it.
            unstuckTimer->start(kUnstuckIntervalMs);
        }
        break;
    case QEvent::Leave:
        hideBubble();
        // Stopping the wait keeps a pointer that only passes over the target from opening a
        // bubble.
        waitTimer->stop();
        lifeTimer->stop();
        break;
    case QEvent::MouseButtonPress:
        // The press belongs to the target underneath: hide the bubble and let it through.
        hideBubble();
        event->ignore();
        return false;
    case QEvent::MouseButtonRelease: {
        // Step aside for a moment so a double click reaches the target directly.
        const bool inside = pointerInside();
        // This sends a Hide event through this same filter, so with DeleteWhenHidden a release
        // also queues the tip for deletion.
        hide();
        showAgainTimer->start(kShowAgainMs);
        if (inside) {
            event->ignore();
            return false;
        }
        // A release away from the target ends here and is not passed on to it.
        return true;
    }
    case QEvent::Show:
        resizeWidgetMask();
        resizeTimer->start(kResizeIntervalMs);
        break;
    case QEvent::Hide:
        resizeTimer->stop();
        // Hiding the page sends this event too. Deletion waits for the event loop, so the handlers
        // still running can finish with the object.
        if (deletionPolicy == DeleteWhenHidden)
            deleteLater();
        break;
    default:
        break;
    }
    return false;
}

void Tip::resizeWidgetMask()
{
    // Called on every timer tick, so it does nothing while the sizes agree.
    if (size() != target->size()) {
        resize(target->size());
        cornersSized = true;
        if (bubble) {
            for (QWidget* corner : corners)
                corner->setFixedSize(arrowDepth, arrowDepth);
        }
    }
}

void Tip::stopTipWaitTimer()
{
    waitTimer->stop();
    // The text may have been emptied, or the pointer gone without a leave event, during the wait.
    if (textEmpty || !pointerInside()) {
        hideBubble();
        return;
    }
    buildBubble();
    lifeTimer->start(lifeMs);
    // Placing picks currentArrow, so it has to come before the arrows are switched below.
    placeBubble();
    bubble->show();
    // The side may differ from the last showing, so the arrow used then must not stay visible
    // beside the new one.
    for (QLabel* arrow : arrows)
        arrow->hide();
    if (currentArrow)
        currentArrow->show();
}

void Tip::stopTipLifeTimer()
{
    lifeTimer->stop();
    hideBubble();
}

void Tip::stopShowAgainTimer()
{
    showAgainTimer->stop();
    show();
}

void Tip::stopUnstuckTimer()
{
    if (!pointerInside()) {
        hideBubble();
        unstuckTimer->stop();
    }
}

// Gives the bubble's top left corner in global coordinates, centred along the chosen side. For a
// 100 by 20 target at (300, 200), an 80 by 40 bubble and a margin of 3, Left gives (217, 190), Top
// (310, 157) and Right (403, 190).
QPoint Tip::bubblePositionFor(Position side, const QPoint& pointer) const
{
    const QPoint p = mapToGlobal(QPoint(0, 0));
    const int bw = bubble->width();
    const int bh = bubble->height();
    switch (side) {
    case Left:
        return QPoint(p.x() - bw - margin, p.y() + height() / 2 - bh / 2);
    case Top:
        return QPoint(p.x() + width() / 2 - bw / 2, p.y() - bh - margin);
    case Right:
        return QPoint(p.x() + width() + margin, p.y() + height() / 2 - bh / 2);
    case Bottom:
        return QPoint(p.x() + width() / 2 - bw / 2, p.y() + height() + margin);
    case Floating:
    case PositionCount:
        break;
    }
    return pointer;
}

void Tip::placeBubble()
{
    const QPoint pointer = QCursor::pos();
    // The tests below use the bubble's size, so it must fit the current text first.
    bubble->adjustSize();

    // The desktop as the screens lie side by side: all widths, the last screen's height.
    int desktopWidth = 0;
    int desktopHeight = 0;
    for (QScreen* screen : QGuiApplication::screens()) {
        desktopWidth += screen->geometry().width();
        desktopHeight = screen->geometry().height();
    }
    const QRect desktop(0, 0, desktopWidth, desktopHeight);

    // Each side that fails is replaced by the next in the circle Left, Top, Right. Bottom moves on
    // to Top, as (3 + 1) % 3 = 1, and is tried only when it is already the current position.
    for (int attempt = 0; attempt < 3; ++attempt) {
        const QPoint at = bubblePositionFor(position, pointer);
        if (desktop.contains(QRect(at, bubble->size() + QSize(1, 1)))) {
            bubble->move(at);
            switch (position) {
            case Left:
                currentArrow = arrows[ArrowRight];
                break;
            case Top:
                currentArrow = arrows[ArrowDown];
                break;
            case Right:
                currentArrow = arrows[ArrowLeft];
                break;
            case Bottom:
                currentArrow = arrows[ArrowUp];
                break;
            default:
                currentArrow = nullptr;
                break;
            }
            return;
        }
        position = Position((position + 1) % 3);
    }
    // No side fitted. The bubble opens at the pointer without an arrow, and since position is
    // stored, the next showing tries the pointer first.
    position = Floating;
    currentArrow = nullptr;
    bubble->move(pointer);
}

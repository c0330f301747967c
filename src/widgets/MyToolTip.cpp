/*
 * Shows one tip window that is moved and refilled while visible, and built anew otherwise.
 * showText() decides between the two, and in both cases the text is set before the tip is placed,
 * because placing needs the final size. currentTip links the calls: the label's constructor and
 * destructor maintain it. An application-wide event filter closes the tip on clicks, wheel, focus
 * changes and the like, but not on mouse moves, so the tip can follow the pointer.
 */
#include "widgets/MyToolTip.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QStyleOption>
#include <QStylePainter>
#include <QTextDocument>

MyTipLabel* MyTipLabel::currentTip = nullptr;

MyTipLabel::MyTipLabel(const QString& text, QWidget* parent)
    : QLabel(parent, Qt::ToolTip | Qt::BypassGraphicsProxyWidget)
{
    // The old label's destructor clears currentTip, so the deletion has to come before the
    // assignment.
    delete currentTip;
    currentTip = this;

    setForegroundRole(QPalette::ToolTipText);
    setBackgroundRole(QPalette::ToolTipBase);
    setPalette(MyToolTip::palette());
    ensurePolished();
    setMargin(1 + style()->pixelMetric(QStyle::PM_ToolTipLabelFrameWidth, nullptr, this));
    setFrameStyle(QFrame::NoFrame);
    setAlignment(Qt::AlignLeft);
    setIndent(1);
    qApp->installEventFilter(this);
    // The style gives 0 to 255: 255 becomes 1.0 and 128 about 0.5. An integer division would turn
    // everything below 255 into 0.
    setWindowOpacity(style()->styleHint(QStyle::SH_ToolTipLabel_Opacity, nullptr, this) / 255.0);
    setMouseTracking(true);
    // Comes last because the size depends on the margin, indent and font set above.
    updateText(text);
}

MyTipLabel::~MyTipLabel()
{
    // Also covers a label deleted along with its parent widget, which would otherwise leave a
    // dangling pointer.
    if (currentTip == this)
        currentTip = nullptr;
}

void MyTipLabel::updateText(const QString& text)
{
    setWordWrap(Qt::mightBeRichText(text));
    setText(text);
    const QFontMetrics fm(font());
    QSize extra(1, 0);
    // Some fonts draw their descent one pixel below the label's size hint.
    if (fm.descent() == 2 && fm.ascent() >= 11)
        extra.setHeight(1);
    // A hint of 120 by 18 becomes 121 by 18, or 121 by 19 with a descent of 2 and an ascent of at
    // least 11.
    resize(sizeHint() + extra);
}

void MyTipLabel::setTipWidget(QWidget* widget)
{
    tipWidget_ = widget;
}

void MyTipLabel::placeTip(const QPoint& pos, QWidget* widget)
{
    const QScreen* screen = MyToolTip::tipScreen(pos, widget);
    // Without a screen the area is just the tip's own size at pos, and the clamping then puts the
    // tip exactly at pos.
    const QRect area = screen ? screen->geometry() : QRect(pos, size());
    move(MyToolTip::tipPosition(pos, size(), area));
}

// Deletion is deferred because eventFilter() calls this while the label is still in use. Until
// then currentTip points to a hidden label, hence the isVisible() test in showText().
void MyTipLabel::hideTipImmediately()
{
    close();
    deleteLater();
}

bool MyTipLabel::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::FocusIn:
    case QEvent::FocusOut:
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
    case QEvent::Wheel:
    case QEvent::Leave:
        hideTipImmediately();
        break;
    default:
        break;
    }
    // The event is not consumed, so the click that hides the tip still reaches its target.
    return QLabel::eventFilter(watched, event);
}

void MyTipLabel::paintEvent(QPaintEvent* event)
{
    QStylePainter painter(this);
    QStyleOptionFrame option;
    option.initFrom(this);
    painter.drawPrimitive(QStyle::PE_PanelTipLabel, option);
    // QLabel opens its own painter on this widget, so this one must be finished first.
    painter.end();
    QLabel::paintEvent(event);
}

void MyTipLabel::resizeEvent(QResizeEvent* event)
{
    QStyleHintReturnMask frameMask;
    QStyleOption option;
    option.initFrom(this);
    // The mask follows the size, so it is set again on each resize.
    if (style()->styleHint(QStyle::SH_ToolTip_Mask, &option, this, &frameMask))
        setMask(frameMask.region);
    QLabel::resizeEvent(event);
}

void MyToolTip::showText(const QPoint& pos, const QString& text, QWidget* widget)
{
    MyTipLabel* tip = MyTipLabel::currentTip;
    if (tip && tip->isVisible()) {
        if (text.isEmpty()) {
            tip->hideTipImmediately();
            return;
        }
        tip->updateText(text);
        tip->setTipWidget(widget);
        tip->placeTip(pos, widget);
        return;
    }
    if (text.isEmpty())
        return;
    tip = new MyTipLabel(text, widget);
    tip->setTipWidget(widget);
    tip->placeTip(pos, widget);
    tip->setObjectName(QStringLiteral("MyToolTip_label"));
    tip->show();
}

// Returned by reference so callers can change it; a tip already showing keeps the palette it was
// built with.
QPalette& MyToolTip::palette()
{
    static QPalette tipPalette;
    return tipPalette;
}

QPoint MyToolTip::tipPosition(const QPoint& pos, const QSize& size, const QRect& screen)
{
    const int w = size.width();
    const int h = size.height();
    // One past the last column, unlike QRect::right(), so a tip may end exactly at the edge.
    const int right = screen.x() + screen.width();
    const int bottom = screen.y() + screen.height();
    // On a 1920 by 1080 screen at the origin, a 100 by 20 tip for (1900, 1070) starts at (1902,
    // 1086), sticks out both ways and flips to (1798, 1042).
    QPoint p = pos + QPoint(2, 16);
    if (p.x() + w > right)
        p.rx() -= 4 + w;
    if (p.y() + h > bottom)
        p.ry() -= 24 + h;
    if (p.y() < screen.y())
        p.setY(screen.y());
    if (p.x() + w > right)
        p.setX(right - w);
    // After the right-hand clamp, so a tip wider than the screen keeps its left edge visible.
    if (p.x() < screen.x())
        p.setX(screen.x());
    if (p.y() + h > bottom)
        p.setY(bottom - h);
    return p;
}

QScreen* MyToolTip::tipScreen(const QPoint& pos, QWidget* widget)
{
    QScreen* primary = QGuiApplication::primaryScreen();
    if (!primary)
        return nullptr;
    // Only when all screens share one desktop does a global position identify a screen; a gap
    // between screens falls back to the primary one.
    const bool oneVirtualDesktop = primary->virtualSiblings().size() == QGuiApplication::screens().size();
    if (oneVirtualDesktop) {
        if (QScreen* under = QGuiApplication::screenAt(pos))
            return under;
        return primary;
    }
    if (widget && widget->screen())
        return widget->screen();
    return primary;
}

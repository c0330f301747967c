/*
 * Folds a widget by stepping its fixed height on a timer. A click flips the target state, clears
 * ready and starts the timer; each tick moves the height one step until it reaches or passes its
 * goal, and the last tick sets the exact height, turns the arrow and sets ready again. Clicks in
 * between are dropped, so a slide always runs to its end.
 */
#include "widgets/WidgetFold.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QIcon>
#include <QPushButton>
#include <QTimer>

WidgetFold::WidgetFold(QWidget* widget) : QWidget(nullptr)
{
    // It has no parent, so the destructor deletes it.
    slideTimer = new QTimer;
    groupBox = qobject_cast<QGroupBox*>(widget);
    // The pages always wrap a group box; any other widget still folds, only without a title row.
    content = widget;
    arrowButton = new QPushButton;
    headerButton = new QPushButton;
    fullHeight = content ? content->frameGeometry().height() : 0;

    setContentsMargins(0, 0, 0, 0);
    gridLayout = new QGridLayout(this);
    gridLayout->setSpacing(0);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    if (content)
        gridLayout->addWidget(content, 0, 0, 1, 2, Qt::AlignTop);

    headerButton->setContentsMargins(0, 0, 0, 0);
    headerButton->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    headerButton->setStyleSheet(QStringLiteral("background: none; border: 0;"));
    // Content, title button and arrow overlap in the same grid row. Later children lie on top, so
    // this order keeps the title button above the content and the arrow above both.
    gridLayout->addWidget(headerButton, 0, 0, 1, 2, Qt::AlignTop);

    setArrowMarginTop(6);
    setArrow(0);
    gridLayout->addWidget(arrowButton, 0, 1, Qt::AlignRight | Qt::AlignTop);

    connect(arrowButton, &QPushButton::clicked, this, &WidgetFold::processWidgetFolding);
    connect(headerButton, &QPushButton::clicked, this, &WidgetFold::processWidgetFolding);
    connect(slideTimer, &QTimer::timeout, this, &WidgetFold::updateSliding);
}

WidgetFold::~WidgetFold()
{
    delete slideTimer;
}

void WidgetFold::setArrow(int direction)
{
    const QString name = direction == 1 ? QStringLiteral("arrow_up") : QStringLiteral("arrow_down");
    arrowButton->setIcon(QIcon(QStringLiteral(":/WidgetFold/%1.png").arg(name)));
    arrowButton->setIconSize(QSize(10, 8));
}

void WidgetFold::setArrowMarginTop(int marginTop)
{
    arrowButton->setStyleSheet(QStringLiteral("QPushButton {min-width: ") + QString::number(10) +
                               QStringLiteral("px; max-width: ") + QString::number(10) +
                               QStringLiteral("px; min-height: ") + QString::number(8) +
                               QStringLiteral("px; max-height: ") + QString::number(8) +
                               QStringLiteral("px; border-radius: 0px; background: none; margin-left: 4px; "
                                              "margin-top: ") +
                               QString::number(marginTop) + QStringLiteral("px; border: 0;}"));
}

void WidgetFold::processWidgetFolding()
{
    if (!ready || !content)
        return;
    folded = !folded;
    // Measured before the first step shrinks the content, because this is the height that
    // unfolding returns to.
    if (folded)
        fullHeight = content->frameGeometry().height();
    ready = false;
    slideTimer->start(kSlideIntervalMs);
}

void WidgetFold::updateSliding()
{
    if (!content)
        return;
    const int h = content->height();
    if (folded) {
        if (h > kFoldedHeight) {
            // From 100 the steps give 68, 36 and 4, and the next tick sets 20. The lower bound
            // matters for small boxes: 25 - 32 would be negative.
            content->setFixedHeight(std::max(h - kSlideStep, 0));
        } else {
            slideTimer->stop();
            ready = true;
            setArrow(1);
            setArrowMarginTop(13);
            content->setFixedHeight(kFoldedHeight);
        }
    } else {
        if (fullHeight > h) {
            // This may overshoot: from 20 towards 100 it gives 52, 84 and 116, and the next tick
            // brings it back to 100.
            content->setFixedHeight(h + kSlideStep);
        } else {
            slideTimer->stop();
            ready = true;
            setArrow(0);
            setArrowMarginTop(6);
            content->setFixedHeight(fullHeight);
        }
    }
}

#include "widgets/ContentScrollArea.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QEvent>
#include <QLayout>
#include <QVBoxLayout>
#include <QWheelEvent>

ContentScrollArea::ContentScrollArea(QWidget* parent) : QScrollArea(parent)
{
    // Unscrolled, the page looks as it did without the area: no frame, no background of its own.
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    viewport()->setAutoFillBackground(false);
}

ContentScrollArea* ContentScrollArea::wrapLayoutOf(QWidget* host)
{
    QLayout* layout = host ? host->layout() : nullptr;
    if (!layout)
        return nullptr;

    auto* content = new QWidget;
    // Taking the layout takes the widgets it manages along. Widgets of the host outside its
    // layout that would show (overlays placed by hand) follow as well, so that none stays
    // behind the area; those kept hidden stay where their page put them.
    content->setLayout(layout);
    for (QWidget* child : host->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        const bool keptHidden = child->isHidden() && child->testAttribute(Qt::WA_WState_ExplicitShowHide);
        if (child != content && !child->isWindow() && !keptHidden)
            child->setParent(content);
    }

    auto* area = new ContentScrollArea;
    // The area grows where the content did, so the host keeps its place among its neighbours.
    const Qt::Orientations grows = layout->expandingDirections();
    area->setSizePolicy(grows & Qt::Horizontal ? QSizePolicy::Expanding : QSizePolicy::Preferred,
                        grows & Qt::Vertical ? QSizePolicy::Expanding : QSizePolicy::Preferred);
    area->setWidget(content);
    content->setAutoFillBackground(false);
    content->installEventFilter(area);
    for (QWidget* field : content->findChildren<QWidget*>())
        if (area->isGuardedField(field))
            area->guardWheel(field);

    auto* frame = new QVBoxLayout(host);
    frame->setContentsMargins(0, 0, 0, 0);
    frame->addWidget(area);
    return area;
}

QSize ContentScrollArea::contentMinimum() const
{
    const QWidget* content = widget();
    if (!content)
        return QSize(0, 0);
    // What a layout would give the content: its own minimum where one is set, else its hint.
    QSize size = content->minimumSizeHint().expandedTo(QSize(0, 0));
    const QSize set = content->minimumSize();
    if (set.width() > 0)
        size.setWidth(set.width());
    if (set.height() > 0)
        size.setHeight(set.height());
    return size;
}

QSize ContentScrollArea::sizeHint() const
{
    const int frame = 2 * frameWidth();
    return contentMinimum() + QSize(frame, frame);
}

QSize ContentScrollArea::minimumSizeHint() const
{
    const int frame = 2 * frameWidth();
    return contentMinimum().boundedTo(QSize(kMinimumWidth, kMinimumHeight)) + QSize(frame, frame);
}

bool ContentScrollArea::isGuardedField(const QObject* object) const
{
    // The area also watches its own scroll bars; only the fields of its content are guarded.
    return (qobject_cast<const QComboBox*>(object) || qobject_cast<const QAbstractSpinBox*>(object)) && widget() &&
           widget()->isAncestorOf(static_cast<const QWidget*>(object));
}

void ContentScrollArea::guardWheel(QWidget* field)
{
    // Without this, the wheel would first give the field the focus and then turn its value.
    if (field->focusPolicy() == Qt::WheelFocus)
        field->setFocusPolicy(Qt::StrongFocus);
    field->installEventFilter(this);
}

bool ContentScrollArea::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == widget()) {
        // The content asks for another size: the area's own hint follows it up to the window.
        if (event->type() == QEvent::LayoutRequest)
            updateGeometry();
        return QScrollArea::eventFilter(watched, event);
    }
    if (event->type() == QEvent::Wheel && isGuardedField(watched) && !static_cast<QWidget*>(watched)->hasFocus()) {
        // The page scrolls with a copy of its own: the mouse's event would travel on from the
        // scroll bar like the original and come back here.
        const auto* wheel = static_cast<QWheelEvent*>(event);
        QWheelEvent own(wheel->position(), wheel->globalPosition(), wheel->pixelDelta(), wheel->angleDelta(),
                        wheel->buttons(), wheel->modifiers(), wheel->phase(), wheel->inverted(), wheel->source());
        wheelEvent(&own);
        return true;
    }
    return QScrollArea::eventFilter(watched, event);
}

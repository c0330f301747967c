/*
 * Makes the picture buttons of the component gallery and changes their opacity on hover. addImage
 * gives each picture an opacity effect and installs the gallery as its event filter; on Enter and
 * Leave the filter finds that effect again through the label. A picture added without an action
 * stays off the list, so hovering does not change it.
 */
#include "external/Gallery.h"

#include "widgets/ClickableLabel.h"

#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QPixmap>

template <typename Label>
Label* Gallery<Label>::addImage(const QString& path, const QString& text, const std::function<void()>& action)
{
    // The text is set first; the picture then takes its place on the screen.
    auto* label = new Label(text);
    label->setPixmap(QPixmap(path));
    label->setScaledContents(true);
    label->setFixedWidth(480);
    label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    label->setStyleSheet(QStringLiteral("QLabel { border: 1px solid lightgrey; }"));
    label->installEventFilter(this);
    auto* effect = new QGraphicsOpacityEffect(label);
    effect->setOpacity(ButtonImageGallery::kRestingOpacity);
    label->setGraphicsEffect(effect);
    if (action) {
        QObject::connect(label, &Label::clicked, this, action);
        if (!labels.contains(label))
            labels.append(label);
    }
    return label;
}

// addImage is defined in this source file, so a gallery of another label type needs its own
// instantiation here to link.
template class Gallery<ClickableLabel>;

bool ButtonImageGallery::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::Enter && type != QEvent::Leave)
        return false;
    for (ClickableLabel* label : labels) {
        if (label != watched)
            continue;
        if (auto* effect = qobject_cast<QGraphicsOpacityEffect*>(label->graphicsEffect()))
            effect->setOpacity(type == QEvent::Enter ? kHoverOpacity : kRestingOpacity);
        break;
    }
    return false;
}

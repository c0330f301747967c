#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <functional>

class ClickableLabel;

// A gallery of picture buttons: the ordered list of its pictures, in the order they were
// added. It owns neither the pictures nor anything else. A template, so it has no signals or
// slots of its own (moc does not take templates).
template <typename Label> class Gallery : public QObject
{
public:
    // Makes one picture button from an image resource and a text, and appends it to the list
    // when an action is given; the action runs on every click of the picture.
    Label* addImage(const QString& path, const QString& text, const std::function<void()>& action);

    const QList<Label*>& images() const { return labels; }

protected:
    QList<Label*> labels;
};

// The gallery of the external components page: pictures shown at 70 % opacity, fully opaque
// while the pointer is over them.
class ButtonImageGallery : public Gallery<ClickableLabel>
{
public:
    static constexpr double kRestingOpacity = 0.7;
    static constexpr double kHoverOpacity = 1.0;

    bool eventFilter(QObject* watched, QEvent* event) override;
};

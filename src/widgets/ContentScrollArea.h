#pragma once

#include <QScrollArea>

// The scrolled frame of a page's content. It asks for the whole content (its preferred size
// is the content's minimum size), so a window with room shows the page exactly as it was laid
// out, but it lets the window become smaller than that: what does not fit then scrolls.
//
// Combo boxes and spin boxes in the content take the mouse wheel only while they have the
// focus, so that scrolling the page over them never changes a value.
class ContentScrollArea : public QScrollArea
{
    Q_OBJECT

public:
    explicit ContentScrollArea(QWidget* parent = nullptr);

    // Moves the layout of `host`, with every widget in it, into a content widget in a new
    // scroll area, which becomes the only thing `host` holds. Returns that area, or nullptr
    // (and changes nothing) when `host` has no layout.
    static ContentScrollArea* wrapLayoutOf(QWidget* host);

    // The smallest size the area asks for: the content's own minimum when it is smaller.
    static constexpr int kMinimumWidth = 240;
    static constexpr int kMinimumHeight = 160;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QSize contentMinimum() const;
    bool isGuardedField(const QObject* object) const;
    void guardWheel(QWidget* field);
};

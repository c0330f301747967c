#pragma once

#include <QList>
#include <QPoint>
#include <QStringList>
#include <QTabWidget>

class QShortcut;
class QTabBar;

// The pages' tab widget. A tab dragged more than 20 pixels off the tab bar becomes a window
// of its own; closing that window puts the tab back among its former neighbours. Pages are
// addressed by their logical index (their place in the list given to the constructor), which
// equals the tab-bar position only while no earlier page is detached.
class myTabWidget : public QTabWidget
{
    Q_OBJECT

public:
    myTabWidget(const QList<QWidget*>& pages, const QStringList& titles, QList<QShortcut*>* shortcuts = nullptr,
                QWidget* parent = nullptr);
    ~myTabWidget() override;

    bool isTabDocked(int index) const;
    // Hides the tab at this tab-bar position (a version-dependent tab); the page stays known.
    void removeTab(int index);
    // Puts a known page back into the tab bar at its logical index.
    void insertTabAt(int index, QWidget* page, const QString& title);
    // Closes a page; a floating page docks back through its attachTab signal.
    void closePage(int index);
    void setDetachDisabled(bool disabled);
    int pageCount() const;

    // The page moved last by a drag, or none. Exposed for tests and the main dialog.
    QWidget* floatingWindow() const { return floatingPage; }
    int dockedTabCount() const { return dockedCount; }

signals:
    void tabDocked(int index);

public slots:
    void showTab(bool show, QString title);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A detach needs a drag of more than this many pixels from the press.
    static constexpr int kDetachDistance = 20;
    // The floating window's top edge sits this far above the pointer while it is dragged.
    static constexpr int kDragTitleOffset = 20;

    void detachCurrentTab(int distance);

    int totalPages = 0;
    int dockedCount = 0;
    QTabBar* bar = nullptr;
    bool dragging = false;
    QPoint pressPos;
    QList<QWidget*> pages;
    QStringList titles;
    QList<bool> docked;
    QWidget* floatingPage = nullptr;
    bool detachArmed = true;
    bool detachEnabled = true;
};

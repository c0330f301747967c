#include "widgets/myTabWidget.h"

#include "widgets/ContentScrollArea.h"

#include <QMouseEvent>
#include <QShortcut>
#include <QTabBar>
#include <cstdlib>

myTabWidget::myTabWidget(const QList<QWidget*>& pageList, const QStringList& titleList, QList<QShortcut*>* shortcuts,
                         QWidget* parent)
    : QTabWidget(parent)
{
    // Every page's tabs look alike: rounded, never elided, scrolled when they do not fit.
    setFocusPolicy(Qt::WheelFocus);
    setTabShape(QTabWidget::Rounded);
    setElideMode(Qt::ElideNone);
    setUsesScrollButtons(true);
    tabBar()->setAutoFillBackground(true);
    for (int i = 0; i < pageList.size(); ++i) {
        QWidget* page = pageList.at(i);
        const QString title = titleList.value(i);
        // A page taller or wider than the window scrolls, docked or floating, instead of
        // pushing the window past the screen.
        ContentScrollArea::wrapLayoutOf(page);
        addTab(page, title);
        // Pages that are not SignalWindowTab simply cannot dock back by closing.
        if (page->metaObject()->indexOfSignal("attachTab(bool,QString)") >= 0)
            connect(page, SIGNAL(attachTab(bool, QString)), this, SLOT(showTab(bool, QString)));
        pages.append(page);
        titles.append(title);
        docked.append(true);
        if (shortcuts && i < shortcuts->size() && shortcuts->at(i))
            connect(shortcuts->at(i), &QShortcut::activated, this, [this, i] { setCurrentIndex(i); });
    }
    dockedCount = pages.size();
    totalPages = pages.size();
    bar = tabBar();
    bar->installEventFilter(this);
    bar->setAutoFillBackground(true);
}

myTabWidget::~myTabWidget()
{
    // A floating page is a top-level window nobody owns; without this it would outlive its
    // page and keep the program from ending when the main window closes.
    for (int i = 0; i < pages.size(); ++i) {
        QWidget* page = pages.at(i);
        if (!docked.at(i) && page && !page->parent()) {
            page->disconnect(this);
            delete page;
        }
    }
}

bool myTabWidget::isTabDocked(int index) const
{
    return docked.value(index, false);
}

void myTabWidget::removeTab(int index)
{
    --dockedCount;
    QTabWidget::removeTab(index);
}

void myTabWidget::insertTabAt(int index, QWidget* page, const QString& title)
{
    int found = -1;
    for (int k = 0; k < pages.size(); ++k) {
        if (pages.at(k) == page && titles.at(k) == title) {
            found = k;
            break;
        }
    }
    if (found < 0)
        return;
    ++dockedCount;
    int position = index;
    for (int k = 0; k < index && k < docked.size(); ++k) {
        if (!docked.at(k))
            --position;
    }
    QTabWidget::insertTab(position, page, title);
}

void myTabWidget::closePage(int index)
{
    // Only a floating page has a window to close; closing a docked one would blank its tab.
    QWidget* page = pages.value(index);
    if (page && !docked.at(index))
        page->close();
}

void myTabWidget::setDetachDisabled(bool disabled)
{
    detachEnabled = !disabled;
}

int myTabWidget::pageCount() const
{
    return pages.size();
}

void myTabWidget::showTab(bool show, QString title)
{
    const int i = titles.indexOf(title);
    // A page that is already in the tab bar (or hidden by version) must not be inserted twice.
    if (i < 0 || !show || docked.at(i))
        return;
    insertTabAt(i, pages.at(i), title);
    docked[i] = true;
    emit tabDocked(i);
}

bool myTabWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != bar)
        return QTabWidget::eventFilter(watched, event);

    switch (event->type()) {
    case QEvent::MouseButtonPress:
        pressPos = static_cast<QMouseEvent*>(event)->localPos().toPoint();
        break;
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const QPoint pos = mouse->localPos().toPoint();
        if (detachArmed)
            detachCurrentTab(std::max(std::abs(pos.x() - pressPos.x()), std::abs(pos.y() - pressPos.y())));
        if (dragging && floatingPage) {
            detachArmed = false;
            const QPoint global = mouse->globalPos();
            floatingPage->move(global.x() - floatingPage->width() / 2, global.y() - kDragTitleOffset);
        }
        break;
    }
    case QEvent::MouseButtonRelease:
        dragging = false;
        detachArmed = true;
        break;
    default:
        break;
    }
    return false;
}

void myTabWidget::detachCurrentTab(int distance)
{
    if (distance <= kDetachDistance || dockedCount < 2 || dragging || !detachEnabled)
        return;
    QWidget* page = currentWidget();
    const int i = pages.indexOf(page);
    if (!page || i < 0)
        return;

    page->setParent(nullptr);
    page->setWindowTitle(titles.at(i));
    page->show();
    page->adjustSize();

    --dockedCount;
    dragging = true;
    docked[i] = false;
    floatingPage = page;
    emit tabDocked(i);
}

#include "statistics/StatisticsPage.h"

#include "link/Communicator.h"
#include "link/bind/CSntcMap.h"
#include "link/bind/Param.h"
#include "link/bind/RoundPacer.h"
#include "statistics/MyEventsView.h"
#include "statistics/StatisticsTiming.h"
#include "statistics/StatisticsView.h"
#include "statistics/StatisticsWording.h"
#include "widgets/MessageBox.h"
#include "widgets/SignalWindowTab.h"
#include "widgets/myTabWidget.h"

#include <QApplication>
#include <QClipboard>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QTabBar>
#include <QTimer>

namespace {

// Both views: alternating rows, no focus, no selection, animated expanding, no margins.
void styleView(QTreeView* view)
{
    view->setAlternatingRowColors(true);
    view->setFocusPolicy(Qt::NoFocus);
    view->setAnimated(true);
    view->setSelectionMode(QAbstractItemView::NoSelection);
    view->setContentsMargins(0, 0, 0, 0);
    view->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    // A palette built from one colour gives a disabled view that colour as its whole background,
    // so an empty view without a link would read as one selected block; it keeps the rows'
    // white and alternating backgrounds instead.
    QPalette palette(QColor(170, 223, 255));
    for (const auto role : {QPalette::Base, QPalette::AlternateBase})
        palette.setBrush(QPalette::Disabled, role, palette.brush(QPalette::Active, role));
    view->setPalette(palette);
}

} // namespace

StatisticsPage::StatisticsPage(CSntcMap* map, Communicator* transport, QWidget* parent)
    : BasePage(map, transport, parent)
{
    exportFlags = 0;
    accessEnabled = false;

    QList<QWidget*> pages{createStatisticsTab(), createEventsTab()};
    const QStringList titles{tr("Statistics"), tr("Events")};
    QList<QShortcut*> shortcuts;
    for (int i = 0; i < pages.size(); ++i)
        shortcuts << new QShortcut(QKeySequence(QStringLiteral("Ctrl+%1").arg(i)), this, nullptr, nullptr,
                                   Qt::WindowShortcut);
    tabWidget = new myTabWidget(pages, titles, &shortcuts, this);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(tabWidget);

    eventsTimer = new QTimer;
    connect(eventsTimer, &QTimer::timeout, this, &StatisticsPage::slotEventsTimerTimerTimeoutEvent);
    statisticsTimer = new QTimer;
    connect(statisticsTimer, &QTimer::timeout, this, &StatisticsPage::slotStatisticsTimerTimeoutEvent);

    connect(tabWidget, &QTabWidget::currentChanged, this, &StatisticsPage::slotCurrentTabChanged);
    connect(tabWidget, &myTabWidget::tabDocked, this, &StatisticsPage::slotCurrentTabChanged);

    queryPacer = new RoundPacer(RoundPacer::Answer::Stream, this);
    connect(queryPacer, &RoundPacer::roundDue, this, &StatisticsPage::sendDueQueries);
}

StatisticsPage::~StatisticsPage()
{
    delete statisticsTimer;
    delete eventsTimer;
}

QWidget* StatisticsPage::createParamWidget(const QString& label, const QString& sentenceName, int fieldIndex,
                                           int valueType, int offset, double scale, int decimals, int widgetKind,
                                           Param** store)
{
    QWidget* widget = nullptr;
    if (widgetKind == Param::EventsViewKind)
        widget = new MyEventsView;
    else
        widget = new StatisticsView;
    Param* param = bindWidget(widget, label, sentenceName, fieldIndex, valueType, offset, scale, decimals, widgetKind);
    if (store)
        *store = param;
    return widget;
}

SignalWindowTab* StatisticsPage::createStatisticsTab()
{
    Param* binding = nullptr;
    statisticsView = static_cast<StatisticsView*>(createParamWidget(tr("Statistics View"), QStringLiteral("SS1"), -1, 0,
                                                                    0, 1, 0, Param::StatisticsViewKind, &binding));
    statisticsView->setFirmwareSource([this] { return connectedFirmware(); });
    SignalWindowTab* tab = createTab(statisticsView, &copyStatisticsButton, &clearStatisticsButton,
                                     tr("Clear Statistics"), &StatisticsPage::slotClearStatisticsPressed);
    auto* note = new QLabel(tr("* these statistics cannot be cleared"));
    note->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    static_cast<QGridLayout*>(tab->layout())->addWidget(note, 1, 3);
    return tab;
}

SignalWindowTab* StatisticsPage::createEventsTab()
{
    Param* binding = nullptr;
    eventsView = static_cast<MyEventsView*>(createParamWidget(tr("Event Log View"), QStringLiteral("LG1"), -1, 0, 0, 1,
                                                              0, Param::EventsViewKind, &binding));
    return createTab(eventsView, &copyEventsButton, &clearEventsButton, tr("Clear Events Log"),
                     &StatisticsPage::slotClearEventsLogPressed);
}

// Each tab: its view over five columns, below it "Copy to Clipboard" and the tab's clear
// button.
SignalWindowTab* StatisticsPage::createTab(QTreeView* view, QPushButton** copyButton, QPushButton** clearButton,
                                           const QString& clearText, void (StatisticsPage::*clearSlot)())
{
    auto* tab = new SignalWindowTab;
    auto* grid = new QGridLayout(tab);
    styleView(view);
    grid->addWidget(view, 0, 0, 1, 5);
    grid->setRowStretch(0, 100);

    *copyButton = new QPushButton(tr("Copy to Clipboard"));
    connect(*copyButton, &QPushButton::clicked, this, &StatisticsPage::slotCopyToClipboardPressed);
    grid->addWidget(*copyButton, 1, 0);
    *clearButton = new QPushButton(clearText);
    connect(*clearButton, &QPushButton::clicked, this, clearSlot);
    grid->addWidget(*clearButton, 1, 1);
    return tab;
}

// --- timers ---------------------------------------------------------------------------

void StatisticsPage::slotCurrentPageChanged(int index)
{
    shownPage = index;
    decideTimers(index, false);
}

void StatisticsPage::slotCurrentTabChanged(int)
{
    // A tab change or a tab docking back or detaching: re-decide for the page in view. A
    // detached tab counts as on screen whatever page is shown.
    decideTimers(shownPage, false);
}

// A timer runs while its tab is on screen: this page is shown and the tab is current, or
// the tab is detached into a window of its own. keepRunning leaves a running timer's
// interval alone (the link returning), otherwise a start begins the interval afresh.
void StatisticsPage::decideTimers(int pageIndex, bool keepRunning)
{
    const int interval = StatisticsTiming::current().queryIntervalMs;
    auto start = [interval, keepRunning](QTimer* timer) {
        if (!keepRunning || !timer->isActive())
            timer->start(interval);
    };
    const bool statisticsDocked = tabWidget->isTabDocked(0);
    const int current = tabWidget->currentIndex();
    if (pageIndex == 1 && current == 0 && statisticsDocked)
        start(statisticsTimer);
    else if (statisticsDocked)
        statisticsTimer->stop();
    else
        start(statisticsTimer);

    // While the Statistics tab is detached the Events tab is the only one in the bar.
    const bool eventsCurrent = statisticsDocked ? current == 1 : current == 0;
    if (pageIndex == 1 && eventsCurrent && tabWidget->isTabDocked(1))
        start(eventsTimer);
    else if (tabWidget->isTabDocked(1))
        eventsTimer->stop();
    else
        start(eventsTimer);
}

void StatisticsPage::slotStatisticsTimerTimeoutEvent()
{
    if (!linkUp)
        return;
    statisticsDue = true;
    sendDueQueries();
}

void StatisticsPage::slotEventsTimerTimerTimeoutEvent()
{
    if (!linkUp)
        return;
    eventsDue = true;
    sendDueQueries();
}

// The queries the timers asked for go out together as one round, once the unit has answered
// the page's previous round: at 57600 baud the event log of a full unit takes seconds, and a
// query every second would queue logs in the unit faster than the line carries them. A query
// whose tab left the screen meanwhile is not sent.
void StatisticsPage::sendDueQueries()
{
    statisticsDue = statisticsDue && statisticsTimer->isActive();
    eventsDue = eventsDue && eventsTimer->isActive();
    if (!linkUp || !(statisticsDue || eventsDue) || !queryPacer->tick())
        return;
    QStringList names;
    if (statisticsDue)
        names << QStringLiteral("SS1");
    if (eventsDue)
        names << QStringLiteral("LG1");
    statisticsDue = false;
    eventsDue = false;
    Communicator* link = currentTransport();
    queryPacer->roundStarted(names, link ? link->queryLedger() : nullptr);
    for (const QString& name : qAsConst(names)) {
        sendSentence(name + QLatin1Char(','), QStringLiteral("?"), 0);
        queryPacer->querySent(name);
    }
}

// --- link and access ------------------------------------------------------------------

void StatisticsPage::connectionStateChanged(bool connected)
{
    const bool wasUp = linkUp;
    Communicator* link = currentTransport();
    linkUp = connected && !(link && link->isInBootloader());
    eventsView->setEnabled(linkUp);
    statisticsView->setEnabled(linkUp);
    updateActionWidgets();
    if (!linkUp) {
        statisticsView->clearValues();
        eventsView->clear();
    }
    if (linkUp != wasUp) {
        // The answers of the last link tell nothing about this one.
        queryPacer->reset();
        statisticsDue = false;
        eventsDue = false;
    }
    if (!connected) {
        hardwareFamily = 0;
        hardwareKnown = false;
        eventsTimer->stop();
        statisticsTimer->stop();
        timersAfterHold = false;
        waitCancelled = true; // a read waiting for the unit gives up at once
    } else if (linkUp && !wasUp && shownPage >= 0) {
        // Queries run while their tab is on screen and the link is up: a link that returns
        // with a tab on screen brings its timer back, but only once the configuration page
        // has read the unit, which a log arriving meanwhile would hold up.
        if (queryPacer->isHeld())
            timersAfterHold = true;
        else
            decideTimers(shownPage, true);
    }
}

void StatisticsPage::processSentence(const QString& sentence)
{
    queryPacer->sentenceReceived(sentence);
}

void StatisticsPage::holdQueries(bool held)
{
    queryPacer->setHeld(held);
    if (!held && timersAfterHold) {
        timersAfterHold = false;
        if (linkUp && shownPage >= 0)
            decideTimers(shownPage, true);
    }
}

void StatisticsPage::setAccessEnabled(bool fullAccess)
{
    accessEnabled = fullAccess;
    updateActionWidgets();
}

void StatisticsPage::updateActionWidgets()
{
    const bool on = accessEnabled && linkUp;
    clearEventsButton->setEnabled(on);
    clearStatisticsButton->setEnabled(on);
}

// --- clearing and copying -------------------------------------------------------------

void StatisticsPage::slotGetEventsLogPressed()
{
    eventsView->clear();
    sendSentence(QStringLiteral("LG1,"), QStringLiteral("?"), 0);
}

// Clearing is refused while an export or import reads the unit, and asked first (No is
// the default answer).
bool StatisticsPage::confirmClearing(const QString& question)
{
    if (readRunning)
        return false;
    return MessageBox::question(nullptr, QString(), question, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) ==
           QMessageBox::Yes;
}

void StatisticsPage::slotClearEventsLogPressed()
{
    if (!confirmClearing(tr("Do you really want to clear all log events?")))
        return;
    eventsView->clear();
    sendSentence(QStringLiteral("LG1,"), QStringLiteral("c"), 0);
}

void StatisticsPage::slotClearStatisticsPressed()
{
    if (confirmClearing(tr("Do you really want to clear all statistics?")))
        sendSentence(QStringLiteral("SS1,"), QStringLiteral("c"), 0);
}

QString StatisticsPage::clipboardText() const
{
    QString text = QStringLiteral("Statistics:\n");
    const QStringList& lines = statisticsView->copyLines();
    for (int n = 0; n < lines.size(); ++n) {
        if (statisticsView->isRowHidden(n, QModelIndex()))
            continue;
        text += statisticsView->rowName(n) + QStringLiteral(": ") + lines.at(n);
    }
    text += QStringLiteral("\nEvents:\n");
    text += eventsView->copyText();
    return text;
}

void StatisticsPage::slotCopyToClipboardPressed()
{
    QClipboard* clipboard = QApplication::clipboard();
    clipboard->clear(QClipboard::Clipboard);
    clipboard->setText(clipboardText(), QClipboard::Clipboard);
}

// --- the unit ---------------------------------------------------------------------------

QString StatisticsPage::connectedFirmware()
{
    Communicator* link = currentTransport();
    return link ? link->versionSentence.split(QLatin1Char(',')).value(3) : QString();
}

QString StatisticsPage::connectedSerial()
{
    Communicator* link = currentTransport();
    return link ? link->versionSentence.split(QLatin1Char(',')).value(2) : QString();
}

void StatisticsPage::slotReceivedVersionString(QString text)
{
    if (!text.startsWith(QLatin1String("VR1")) || hardwareKnown)
        return;
    takeHardwareFamily(text);
    if (!hardwareKnown)
        return; // an unknown family: the next version sentence is examined again
    applyStatisticsWording(*statisticsView, *eventsView, hardwareFamily, connectedFirmware());
}

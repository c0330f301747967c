#include "status/StatusPage.h"

#include "link/Communicator.h"
#include "link/CommunicatorSelector.h"
#include "link/FirmwareVersion.h"
#include "link/bind/CSntcMap.h"
#include "link/bind/Param.h"
#include "link/bind/RoundPacer.h"
#include "status/CCellsGraph.h"
#include "status/GroupedCellsGraph.h"
#include "status/StatusTiming.h"
#include "widgets/MessageBox.h"
#include "widgets/SignalWindowTab.h"
#include "widgets/myTabWidget.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QShortcut>
#include <QSpinBox>
#include <QTableWidget>
#include <QTextEdit>
#include <QTimer>

StatusPage::ShellHooks StatusPage::shell;

StatusPage::StatusPage(CSntcMap* map, Communicator* transport, QWidget* parent) : BasePage(map, transport, parent)
{
    cellsPeriod = 500;

    QList<QWidget*> pages;
    QStringList titles;
    pages << buildGeneralTab();
    titles << tr("General");
    pages << buildCellsTab();
    titles << tr("Cells");
    pages << buildEnergyTab();
    titles << tr("Energy");
    pages << buildCanDevicesStatusTab();
    titles << tr("CAN Devices");
    canStatusPrefix = QStringLiteral("CN1,19B4FFFF");
    networkStatusTicks = 0;
    networkStatusCleared = false;
    masterSlaveTab = buildMasterSlaveStatusTab();
    pages << masterSlaveTab;
    titles << tr("Master/Slave");

    // The shortcuts belong to the page, not to its tabs: a hidden tab's shortcut never fires,
    // and all but one tab are hidden at any time. They work wherever the focus is within the
    // status page.
    QList<QShortcut*> shortcuts;
    for (int i = 0; i < pages.size(); ++i)
        shortcuts << new QShortcut(QKeySequence(QStringLiteral("Ctrl+%1").arg(i)), this, nullptr, nullptr,
                                   Qt::WidgetWithChildrenShortcut);

    tabWidget = new myTabWidget(pages, titles, &shortcuts, this);
    auto* layout = new QHBoxLayout;
    layout->addWidget(tabWidget);
    setLayout(layout);

    connect(tabWidget, &myTabWidget::tabDocked, this, &StatusPage::slotCurrentTabChanged);
    pollTimer = new QTimer;
    connect(pollTimer, &QTimer::timeout, this, &StatusPage::slotPollSentencesTimerTimeoutEvent);
    pollPacer = new RoundPacer(RoundPacer::Answer::LastAnswer, this);
    connect(pollPacer, &RoundPacer::roundDue, this, [this] {
        if (pollWanted())
            startPollRound();
    });
    connect(this, &BasePage::pollQuerySent, pollPacer, &RoundPacer::querySent);
    connect(this, &BasePage::pollFinished, this, [this] {
        if (pollRoundWaiting)
            startPollRound();
    });
    cellsTimer = new QTimer;
    connect(cellsTimer, &QTimer::timeout, this, &StatusPage::slotCellsTimerTimeoutEvent);
    cellsStep = 0;
    masterSlaveTimer = new QTimer;
    connect(masterSlaveTimer, &QTimer::timeout, this, &StatusPage::slotMasterSlaveTimerTimeoutEvent);
    connect(tabWidget, &QTabWidget::currentChanged, this, &StatusPage::slotCurrentTabChanged);

    perCellCurrents = false;
    masterSlaveActive = false;
    showMasterSlaveTab(false);
}

StatusPage::~StatusPage()
{
    delete pollTimer;
    delete cellsTimer;
    delete masterSlaveTimer;
}

QString StatusPage::firmwareText()
{
    Communicator* t = currentTransport();
    if (!t)
        return QString();
    const QStringList fields = t->versionSentence.split(QLatin1Char(','));
    return fields.size() > 3 ? fields.at(3) : QString();
}

void StatusPage::setActivePolling(bool on)
{
    activePolling = on;
}

// --- widget factory and display modes -------------------------------------------------------

QWidget* StatusPage::createParamWidget(const QString& name, const QString& sentenceName, int fieldIndex, int valueType,
                                       int offset, double scale, int decimals, int widgetKind, Param** store)
{
    QWidget* widget = nullptr;
    switch (widgetKind) {
    case 0: {
        // Bound labels show what the unit sends: never as markup.
        auto* label = new QLabel;
        label->setTextFormat(Qt::PlainText);
        widget = label;
        break;
    }
    case 1:
        widget = new QLineEdit;
        break;
    case 2:
        widget = new QSpinBox;
        break;
    case 3:
        widget = new QComboBox;
        break;
    case 5:
        widget = new CCellsGraph;
        break;
    case 6:
        widget = new GroupedCellsGraph;
        break;
    case 7:
        widget = new QTextEdit;
        break;
    default:
        // The status tabs never ask for other kinds; a plain label keeps a binding usable.
        widget = new QLabel;
        break;
    }
    Param* param = bindWidget(widget, name, sentenceName, fieldIndex, valueType, offset, scale, decimals, widgetKind);
    if (store)
        *store = param;
    return widget;
}

QWidget* StatusPage::createParamForWidget(const QString& name, const QString& sentenceName, int fieldIndex,
                                          int valueType, int offset, double scale, int decimals, int widgetKind,
                                          Param** store, QWidget* existing)
{
    Param* param = nullptr;
    QWidget* made =
        createParamWidget(name, sentenceName, fieldIndex, valueType, offset, scale, decimals, widgetKind, &param);
    if (store)
        *store = param;
    if (!existing)
        return made;
    delete made;
    param->widget = existing;
    return existing;
}

QWidget* StatusPage::registerModeWidget(QWidget* widget, int key)
{
    QList<QWidget*>& list = modeWidgets[key];
    if (widget && !list.contains(widget))
        list.append(widget);
    return widget;
}

void StatusPage::showModeWidgets(int key, bool show)
{
    const auto it = modeWidgets.constFind(key);
    if (it == modeWidgets.constEnd())
        return;
    for (QWidget* w : it.value())
        w->setVisible(show);
}

bool StatusPage::isModeShown(int key) const
{
    const auto it = modeWidgets.constFind(key);
    if (it == modeWidgets.constEnd() || it.value().isEmpty())
        return false;
    return it.value().first()->isVisible();
}

// --- timers -------------------------------------------------------------------------------

// The timer's round waits for the unit to have answered the previous one: on a line slower
// than the poll the answers would otherwise pile up in the unit without end, and every other
// query (the configuration read, a write) would wait behind them.
void StatusPage::slotPollSentencesTimerTimeoutEvent()
{
    if (pollWanted() && pollPacer->tick())
        startPollRound();
}

// While the configuration page waits for the unit's parameter replies, the poll waits: the
// unit answers in order, so every poll round would put its answers ahead of the next reply,
// and a slow unit would take minutes over the read. The round owed meanwhile goes out when
// the wait ends.
void StatusPage::holdPoll(bool held)
{
    pollPacer->setHeld(held);
}

bool StatusPage::pollWanted() const
{
    return activePolling && isVisible() && linkUp;
}

// A round starts once the previous poll has gone out completely, so its queries, and the
// answers the pacer sees to them, belong to one round.
void StatusPage::startPollRound()
{
    if (isPolling()) {
        pollRoundWaiting = true;
        return;
    }
    pollRoundWaiting = false;
    pollSentences();
    Communicator* t = currentTransport();
    pollPacer->roundStarted(pollNames(), t ? t->queryLedger() : nullptr);
}

void StatusPage::slotCellsTimerTimeoutEvent()
{
    if (!linkUp)
        return;
    const int step = cellsStep++;
    switch (step) {
    case 0:
        sendSentence(QStringLiteral("BV2,"), QStringLiteral("?"), 20);
        break;
    case 1:
        sendSentence(QStringLiteral("BT2,"), QStringLiteral("?"), 20);
        break;
    case 2:
        sendSentence(QStringLiteral("BB2,"), QStringLiteral("?"), 20);
        if (isVersionUnsupported(QStringLiteral("2.0.19_RC9"), QString(), firmwareText()))
            cellsStep = 0;
        break;
    case 3:
        sendSentence(QStringLiteral("BT4,"), QStringLiteral("?"), 20);
        if (!perCellCurrents)
            cellsStep = 0;
        break;
    case 4:
        sendSentence(QStringLiteral("BB4,"), QStringLiteral("?"), 20);
        cellsStep = 0;
        break;
    default:
        cellsStep = 0;
        break;
    }
}

// The cells queries are worth their traffic only while someone can see the Cells tab: as the
// current tab of the status page while that page is the main dialog's current one, or as a
// window of its own that is open on screen.
void StatusPage::applyCellsTimerRule(int pageIndex)
{
    const int cellsCurrent = tabWidget->isTabDocked(0) ? 1 : 0;
    const bool cellsDocked = tabWidget->isTabDocked(1);
    const bool inView = pageIndex == 0 && cellsDocked && tabWidget->currentIndex() == cellsCurrent;
    const bool ownWindow = !cellsDocked && cellsTab && cellsTab->isVisible() && !cellsTab->isMinimized();
    if (inView || ownWindow)
        cellsTimer->start(int(cellsPeriod) * 100);
    else if (cellsTimer->isActive())
        cellsTimer->stop();
}

void StatusPage::slotCurrentPageChanged(int index)
{
    currentPageIndex = index;
    applyCellsTimerRule(index);
}

// A tab change on a page that is not in view must not start the cells queries.
void StatusPage::slotCurrentTabChanged(int)
{
    applyCellsTimerRule(currentPageIndex);
}

void StatusPage::slotMasterSlaveTimerTimeoutEvent()
{
    const uint16_t threshold = uint16_t(masterSlaveTimeout + 5);
    if (!masterSlaveCleared && ++masterSlaveTicks >= threshold)
        clearMasterSlaveTable();
    if (!networkStatusCleared && ++networkStatusTicks >= threshold)
        clearNetworkStatus();
}

// --- parameters and version ------------------------------------------------------------------

void StatusPage::slotConfigParamUpdate(int parameter, uint32_t value)
{
    switch (parameter) {
    case 0x10: {
        const uint16_t period = uint16_t(value & 0xFFFF);
        cellsPeriod = period < 5 ? 5 : period;
        break;
    }
    case 0x111:
        masterSlaveTimeout = uint16_t(value & 0xFFFF);
        break;
    case 0x1600: {
        perCellCurrents = hardwareKnown && hardwareFamily == 2 && (value & 0x4000000) &&
                          !isVersionUnsupported(QStringLiteral("2.1.0_Test11"), QString(), firmwareText());
        if (masterSlaveTable) {
            for (int col = 20; col >= 15; --col)
                masterSlaveTable->setColumnHidden(col, !perCellCurrents);
        }
        QTabBar* bar = tabWidget->tabBar();
        if (hardwareFamily == 2 && (value & 0x804200) == 0x804200) {
            masterSlaveActive = true;
            if (bar->count() > 4 && !bar->isTabEnabled(4))
                bar->setTabEnabled(4, true);
            masterSlaveTimer->start(500);
        } else if (hardwareFamily == 2) {
            masterSlaveActive = false;
            if (bar->count() > 4 && bar->isTabEnabled(4))
                bar->setTabEnabled(4, false);
            masterSlaveTimer->stop();
        } else {
            masterSlaveActive = false;
            masterSlaveTimer->stop();
        }
        break;
    }
    case 0x1800:
        if (!isVersionUnsupported(QStringLiteral("2.0.17_RC1"), QString(), firmwareText())) {
            showModeWidgets(0, value == 5);
            showModeWidgets(1, value == 6);
            showModeWidgets(7, value == 8);
        }
        break;
    case 0x1E00:
        canStatusPrefix = QStringLiteral("CN1,%1").arg(value, 8, 16, QLatin1Char('0')).toUpper();
        break;
    default:
        break;
    }
}

void StatusPage::showMasterSlaveTab(bool show)
{
    const int position = tabWidget->indexOf(masterSlaveTab);
    if (!show && position >= 0)
        tabWidget->removeTab(position);
    else if (show && position < 0)
        tabWidget->insertTabAt(4, masterSlaveTab, tr("Master/Slave"));
}

void StatusPage::slotReceivedVersionString(QString sentence)
{
    if (!sentence.startsWith(QLatin1String("VR1")) || hardwareKnown)
        return;
    takeHardwareFamily(sentence);
    if (hardwareFamily == 1)
        showMasterSlaveTab(false);
    else if (hardwareFamily == 2)
        showMasterSlaveTab(true);
}

// --- link ------------------------------------------------------------------------------------

void StatusPage::processSentence(const QString& sentence)
{
    pollPacer->sentenceReceived(sentence);
    if (masterSlaveActive) {
        if (sentence.startsWith(QLatin1String("MS2,")) && sentence.count(QLatin1Char(',')) > 1)
            updateMasterSlaveTable(sentence);
        if (sentence.startsWith(canStatusPrefix))
            updateNetworkStatus(sentence);
    }
    if (sentence.startsWith(QLatin1String("VR1"))) {
        // Cell voltages come as hundredths of a volt above 2.00 V, or above 1.00 V on SCiB
        // units, which name themselves in their version sentence.
        const bool scib = sentence.contains(QLatin1String("SCiB"));
        for (Param* p : bindings()) {
            if (p->scale != 0.01)
                continue;
            if (scib && p->offset == 200)
                p->offset = 100;
            else if (!scib && p->offset == 100)
                p->offset = 200;
        }
    }
}

void StatusPage::connectionStateChanged(bool up)
{
    // What the pacer learned of the unit's answers holds for this link only.
    pollPacer->reset();
    pollRoundWaiting = false;
    if (up) {
        startPollRound();
        if (!pollTimer->isActive())
            pollTimer->start(StatusTiming::current().pollPeriodMs);
        linkUp = true;
        for (Param* p : bindings())
            updateParamState(p);
    } else {
        if (pollTimer->isActive())
            pollTimer->stop();
        linkUp = false;
        for (Param* p : bindings())
            updateParamState(p);
        // The grouped graphs keep their values when disabled; stale temperatures must not
        // look live while every other value is blank.
        for (GroupedCellsGraph* graph : {temperatureGraph, groupedBalancingGraph}) {
            if (graph)
                graph->clearValues();
        }
        // The watch would blank the Master/Slave tab only after its time-out, which the unit
        // may have set to minutes: a network that is gone must not read as live meanwhile.
        clearMasterSlaveTable();
        clearNetworkStatus();
        hardwareFamily = 0;
        hardwareKnown = false;
    }
}

void StatusPage::updateParamState(Param* param)
{
    if (!param || !param->widget)
        return;
    if (linkUp) {
        Communicator* t = currentTransport();
        if (!(t && t->isInBootloader()))
            param->widget->setEnabled(true);
    } else {
        if (param->widgetKind == 0)
            static_cast<QLabel*>(param->widget)->setText(QString());
        param->widget->setEnabled(false);
    }
}

// --- obsolete firmware -------------------------------------------------------------------------

void StatusPage::slotObsoleteVersionDialog()
{
    QPointer<Communicator> asked = currentTransport();
    // Taken now: once the declined transport has ended, the selector no longer holds it.
    const CommunicatorSelector::Selection kind = CommunicatorSelector::instance().getSelection();
    const auto answer = MessageBox::information(
        nullptr, QString(),
        tr("Firware version of the connected Vosk BMS Control Unit is obsolete and no longer supported,and needs to "
           "be updated. Do you wish to put the connected Vosk BMS Control Unit into bootloader mode? (Pressing \"No\" "
           "will terminate Vosk BMS Control Panel)"),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    Communicator* t = shell.transport ? shell.transport() : asked.data();
    if (answer == QMessageBox::Yes) {
        if (t) {
            t->obsoleteUpdateAccepted = true;
            t->obsoleteAnswered = true;
        }
        return;
    }
    // The worker waits for this answer; it must have it before the window closes, because
    // closing waits for the worker in turn.
    if (t) {
        t->obsoleteUpdateAccepted = false;
        t->obsoleteAnswered = true;
    }
    if (!shell.closeWindow || shell.closeWindow())
        return;
    // The user kept the panel open. The declined transport ends its run, so start the link
    // afresh instead of leaving everyone holding a transport that is about to go away.
    CommunicatorSelector& selector = CommunicatorSelector::instance();
    if (kind == CommunicatorSelector::Dummy || kind == CommunicatorSelector::NotSelected)
        return;
    selector.selectCommunicator(CommunicatorSelector::Dummy);
    selector.selectCommunicator(kind);
    selector.startWorker();
}

#include "app/Torvane.h"

#include "app/AppGlobals.h"
#include "app/CommLogWriter.h"
#include "app/FirmwareWebCheck.h"
#include "app/Menu.h"
#include "app/TrayNotifier.h"
#include "config/ConfigPage.h"
#include "external/ExternalComponentsPage.h"
#include "link/Communicator.h"
#include "link/FirmwareVersion.h"
#include "link/LinkTiming.h"
#include "link/SentenceCodec.h"
#include "link/WriteLog.h"
#include "link/bind/BasePage.h"
#include "link/bind/Param.h"
#include "link/bind/WidgetPolish.h"
#include "statistics/StatisticsPage.h"
#include "statistics/StatisticsStore.h"
#include "status/StatusPage.h"
#include "update/CanTransport.h"
#include "update/ToshibaSCiBModuleConfig.h"
#include "update/UpdatePage.h"
#include "update/canConfig.h"
#include "widgets/FileDialog.h"
#include "widgets/MessageBox.h"
#include "widgets/myTabWidget.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QListWidget>
#include <QMenuBar>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QScreen>
#include <QSettings>
#include <QStackedWidget>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

Torvane* gMainWindow = nullptr;
const QString pageNames[5] = {QStringLiteral("status"), QStringLiteral("stats"), QStringLiteral("config"),
                              QStringLiteral("update"), QStringLiteral("ext_devs")};

const QString Torvane::kVersionText = QStringLiteral("Vosk BMS Control Panel v2.2.5.1");
const QString Torvane::kStartupBanner = QLatin1String(SentenceCodec::kStartupBanner);

namespace {

constexpr int kSentenceBudgetMs = 20; // longest run of the received-sentence loop per call
const char* const kManualExportApplication = "Vosk BMS Control Panel\\Manually Exported Statistics";

// The dialog's message boxes are shown in English whatever the language: the new language only
// applies after the restart this one asks for.
QString restartForLanguageText()
{
    return QStringLiteral("Please restart the Control Panel to activate new language.");
}

// Field `index` of a sentence split at commas (field 0 is the name); empty when missing.
QString field(const QString& sentence, int index)
{
    const QStringList parts = sentence.split(QLatin1Char(','));
    return index < parts.size() ? parts.at(index) : QString();
}

QRect screenAreaOverride;

} // namespace

Torvane::Torvane(QWidget* parent) : QDialog(parent)
{
    CommunicatorSelector& selector = CommunicatorSelector::instance();
    selector.selectCommunicator(CommunicatorSelector::USB);
    communicator = selector.getCommunicator();

    QSettings settings;
    logWriter = std::make_shared<CommLogWriter>(settings.value(QStringLiteral("LogFileDir")).toString());
    logWriter->setEnabled(settings.value(QStringLiteral("WriteLog"), true).toBool());
    logWriter->setLinkProbe([this] {
        std::lock_guard<std::mutex> lock(communicatorMutex);
        return communicator && communicator->isConnected();
    });

    gMainWindow = this;
    ConfigPage::accessLevel = {[this] { return getAccessLevel(); }, [this](uint8_t level) { setAccessLevel(level); }};
    // The statistics saved before a firmware update: loaded back after the restore, dropped
    // with the backup when the update does not take place.
    ConfigPage::savedStatistics = {[this] { return statisticsPage && statisticsPage->importStatistics(true); },
                                   [] {
                                       QSettings store;
                                       statstore::removeExport(store);
                                   }};
    StatusPage::shell = {[this] { return communicator; }, [this] { return close(); }};
    gDistanceUnit = QString();
    std::shared_ptr<CommLogWriter> writer = logWriter;
    setLogWriter([writer](const QString& text, int32_t level) { writer->writeLine(text, level); });

    writeLogLine(QStringLiteral("Vosk BMS Control Panel started"), 0);
    writeLogLine(kVersionText, 0);

    pageList = new QListWidget;
    pageList->setObjectName(QStringLiteral("pageList"));
    pageList->setViewMode(QListView::IconMode);
    pageList->setIconSize(QSize(77, 77));
    pageList->setMovement(QListView::Static);
    pageList->setFixedWidth(111);
    pageList->setSpacing(11);
    pageList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    pageList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    pageList->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    pageList->setFocusPolicy(Qt::NoFocus);
    pageList->setContentsMargins(0, 0, 0, 0);
    pageList->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::MinimumExpanding);

    pageStack = new QStackedWidget;
    statusPage = new StatusPage(&sentenceMap, communicator, nullptr);
    pageStack->addWidget(statusPage);
    statisticsPage = new StatisticsPage(&sentenceMap, communicator, nullptr);
    pageStack->addWidget(statisticsPage);
    configPage = new ConfigPage(&sentenceMap, communicator, nullptr);
    pageStack->addWidget(configPage);
    updatePage = new UpdatePage(&sentenceMap, communicator, nullptr);
    pageStack->addWidget(updatePage);
    UpdatePage::shell = {[this] { return statisticsPage->exportStatistics(true); },
                         [this](bool on) { setStatisticsActionsEnabled(on); }};
    externalComponentsPage = new ExternalComponentsPage;
    pageStack->addWidget(externalComponentsPage);

    canEngine = new canConfig();
    scibEngine = new ToshibaSCiBModuleConfig();
    // The engines send through whichever transport is current when they send.
    CanTransport::setCommunicatorSource([this] { return communicator; });

    createPageList();
    pageList->setCurrentRow(0);

    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    auto* right = new QVBoxLayout;
    right->addWidget(pageStack);
    right->addLayout(bottom);

    QPalette menuPalette;
    menuPalette.setColor(QPalette::All, QPalette::Window, QColor(QStringLiteral("#f0f0f0")));
    menuBar = new QMenuBar;
    languageMenu = new Menu(tr("Language"), menuBar); // the bar does not own the menus it shows
    languageMenu->setPalette(menuPalette);
    createLanguageMenu();
    menuBar->addMenu(languageMenu);
    optionsMenu = new Menu(tr("Options"), menuBar);
    optionsMenu->setPalette(menuPalette);
    createOptionsMenu();
    menuBar->addMenu(optionsMenu);

    auto* grid = new QGridLayout;
    grid->setMenuBar(menuBar);
    grid->addWidget(pageList, 0, 0, 2, 1);
    grid->addLayout(right, 0, 1);
    setLayout(grid);
    setWindowTitle(kVersionText);

    // The pages and engines meet by signal and slot names; a name that does not resolve is
    // a programming error, so it is reported loudly and kept for the start-up test.
    auto byName = [this](QObject* sender, const char* signal, QObject* receiver, const char* slot) {
        if (!connect(sender, signal, receiver, slot)) {
            const QString what = QStringLiteral("%1::%2 -> %3::%4")
                                     .arg(QLatin1String(sender->metaObject()->className()), QLatin1String(signal + 1),
                                          QLatin1String(receiver->metaObject()->className()), QLatin1String(slot + 1));
            failedConnections << what;
            qWarning("Torvane: cannot connect %s", qPrintable(what));
        }
    };
    byName(this, SIGNAL(sigCurrentPageChanged(int)), statusPage, SLOT(slotCurrentPageChanged(int)));
    byName(this, SIGNAL(sigCurrentPageChanged(int)), statisticsPage, SLOT(slotCurrentPageChanged(int)));
    connect(statisticsPage, &StatisticsPage::sigImportStatisticsAvailable, this,
            [this] { importStatisticsAction->setEnabled(true); });
    // The statistics page's queries and the status poll stand back while the configuration
    // page waits for the unit's parameter replies.
    connect(configPage, &ConfigPage::sigParamRepliesAwaited, statisticsPage, &StatisticsPage::holdQueries);
    connect(configPage, &ConfigPage::sigParamRepliesAwaited, statusPage, &StatusPage::holdPoll);
    // The configuration page keeps the parameters across a firmware update.
    byName(updatePage, SIGNAL(sigBackupConfiguration(bool*)), configPage, SLOT(slotBackupConfiguration(bool*)));
    byName(updatePage, SIGNAL(sigDiscardConfigurationBackup()), configPage, SLOT(slotDiscardConfigurationBackup()));
    byName(canEngine, SIGNAL(sigCanDeviceUploadProgress(int)), updatePage, SLOT(slotCanDevicesProgress(int)));
    byName(canEngine, SIGNAL(sigCanDeviceUploadStatus(int, int)), updatePage,
           SLOT(slotCanDevicesStatusUpdate(int, int)));
    byName(canEngine, SIGNAL(sigCanDeviceOperationStatus(int, int)), configPage,
           SLOT(slotCanDeviceOperationStatus(int, int)));
    byName(canEngine, SIGNAL(sigCanDeviceOperationStatus(int, int)), updatePage,
           SLOT(slotCanDeviceOperationStatus(int, int)));
    byName(scibEngine, SIGNAL(sigToshibSCiBModuleOperationStatus(int, int)), configPage,
           SLOT(slotToshibaSCiBOperationStatus(int, int)));
    byName(configPage, SIGNAL(sigConfigParamUpdate(int, uint32_t)), statusPage,
           SLOT(slotConfigParamUpdate(int, uint32_t)));
    byName(configPage, SIGNAL(sigConfigParamUpdate(int, uint32_t)), updatePage,
           SLOT(slotConfigParamUpdate(int, uint32_t)));
    byName(configPage, SIGNAL(sigFirmwareUpdateProgress(int, int)), updatePage, SLOT(slotUpdateProgress(int, int)));
    byName(canEngine, SIGNAL(sigCanSplitterConfigFinish(int)), configPage, SLOT(slotCanSplitterConfigFinish(int)));
    byName(canEngine, SIGNAL(sigCanDeviceSortingRequest(uint8_t)), configPage,
           SLOT(slotCanDeviceSortingRequest(uint8_t)));
    byName(canEngine, SIGNAL(sigCGMGen2StatusUpdate(uint32_t, uint32_t, uint32_t, uint32_t)), configPage,
           SLOT(slotCGMGen2StatusUpdate(uint32_t, uint32_t, uint32_t, uint32_t)));

    connectCommunicatorSignals();
    connect(&selector, &CommunicatorSelector::CommunicatorChanged, this, &Torvane::onCommunicatorChanged,
            Qt::DirectConnection);

    selector.startWorker();

    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    show();

    // The web check owns its network access and its hourly timer; a desktop without a system
    // tray gets a notifier that never shows anything.
    trayIcon = new TrayNotifier(QSystemTrayIcon::isSystemTrayAvailable());
    webCheck = new FirmwareWebCheck(trayIcon, this);
    webCheck->setVersionSentenceSource([this] { return communicator ? communicator->versionSentence : QString(); });
    networkManager = webCheck->manager();
    firmwareCheckTimer = webCheck->timer();
}

Torvane::~Torvane()
{
    // Deleting the children below moves the focus, and the application would report it to
    // this dialog when it is half gone.
    disconnect(qApp, &QApplication::focusChanged, this, nullptr);
    if (gMainWindow == this) {
        // Waits for a line in progress; lines still arriving are held and dropped.
        logWriter->setLinkProbe(CommLogWriter::LinkProbe());
        clearLogWriter();
        ConfigPage::accessLevel = {};
        ConfigPage::savedStatistics = {};
        StatusPage::shell = {};
        UpdatePage::shell = {};
        CanTransport::setCommunicatorSource({});
        gMainWindow = nullptr;
    }
    // The sentence map is a member and goes before the pages, which are children.
    for (BasePage* page : std::initializer_list<BasePage*>{statusPage, statisticsPage, configPage, updatePage})
        if (page)
            page->detachSentenceMap();
    delete webCheck;
    delete trayIcon;
    delete canEngine;
    delete scibEngine;
}

// --- page list and menus ----------------------------------------------------------------

void Torvane::createPageList()
{
    const QString texts[5] = {tr("Status"), tr("Statistics"), tr("Configuration"), tr("Update"),
                              tr("External\ncomponents")};
    for (int i = 0; i < 5; ++i) {
        auto* item = new QListWidgetItem(pageList);
        item->setIcon(QIcon(QStringLiteral(":/images/%1.png").arg(pageNames[i])));
        item->setText(texts[i]);
        item->setTextAlignment(Qt::AlignHCenter);
        item->setFlags(Qt::ItemIsEnabled);
    }
    connect(pageList, &QListWidget::currentItemChanged, this, &Torvane::changePage);

    // Keep every page reachable: the list never gets shorter than its five items.
    int height = 2 * pageList->frameWidth() + pageList->spacing();
    for (int i = 0; i < pageList->count(); ++i)
        height += pageList->sizeHintForRow(i) + pageList->spacing();
    pageList->setMinimumHeight(height);
}

void Torvane::changePage(QListWidgetItem* current, QListWidgetItem* previous)
{
    if (!current)
        current = previous;
    if (!current)
        return;
    pageStack->setCurrentIndex(pageList->row(current));
    emit sigCurrentPageChanged(pageStack->currentIndex());

    const int now = pageList->row(current);
    const int before = previous ? pageList->row(previous) : -1;
    if (now >= 0 && before >= 0 && now < 5 && before < 5) {
        current->setIcon(QIcon(QStringLiteral(":/images/%1_selected.png").arg(pageNames[now])));
        previous->setIcon(QIcon(QStringLiteral(":/images/%1.png").arg(pageNames[before])));
    }
}

void Torvane::createLanguageMenu()
{
    auto* group = new QActionGroup(languageMenu);
    group->setExclusive(true);
    connect(group, &QActionGroup::triggered, this, &Torvane::slotLanguageChanged);

    languageDir = QStringLiteral(":/languages");
    const QStringList files =
        QDir(languageDir).entryList(QStringList{QStringLiteral("Torvane_*.qm")}, QDir::NoFilter, QDir::Unsorted);
    for (const QString& name : files) {
        QString code = name.left(name.lastIndexOf(QLatin1Char('.')));
        code = code.mid(code.lastIndexOf(QLatin1Char('_')) + 1);
        const QString text = QLocale::languageToString(QLocale(code).language());
        auto* action = new QAction(QIcon(QStringLiteral("%1/%2.png").arg(languageDir, code)), text, this);
        action->setCheckable(true);
        action->setData(code);
        languageMenu->addAction(action);
        group->addAction(action);
        if (code == gLanguage)
            action->setChecked(true);
    }
}

void Torvane::createOptionsMenu()
{
    QSettings settings;
    chooseLogDirAction = optionsMenu->addAction(tr("Choose Log File Directory"), this, &Torvane::slotChooseLogDir);
    chooseLogDirAction->setToolTip(tr("Opens a dialog to choose the directory for log files."));

    writeLogAction = optionsMenu->addAction(tr("Write Log"), this, &Torvane::slotWriteLogAction);
    writeLogAction->setToolTip(tr("Enables or disables BMS communication log recording into local disk."));
    writeLogAction->setCheckable(true);
    writeLogAction->setChecked(settings.value(QStringLiteral("WriteLog"), true).toBool());

    activePollingAction = optionsMenu->addAction(tr("Active Polling"), this, &Torvane::slotActivePollingAction);
    activePollingAction->setToolTip(tr("Enables or disables active polling of BMS status from Control Panel."));
    activePollingAction->setCheckable(true);
    const bool polling = settings.value(QStringLiteral("ActivePolling"), false).toBool();
    activePollingAction->setChecked(polling);
    statusPage->setActivePolling(polling);

    optionsMenu->addSeparator();

    exportStatisticsAction = optionsMenu->addAction(tr("Export Statistics"), this, &Torvane::slotExportStatistics);
    exportStatisticsAction->setToolTip(
        tr("Stores the statistics values of the currently connected Vosk Control Unit internally\nfor transfer to "
           "another Control Unit. This is usefull when a Control Unit needs to \nbe replaced."));
    importStatisticsAction = optionsMenu->addAction(tr("Import Statistics"), this, &Torvane::slotImportStatistics);
    importStatisticsAction->setToolTip(
        tr("Sends the internally stored statistics values to currently connected Vosk Control Unit."));
    importStatisticsAction->setEnabled(settings.contains(QStringLiteral("Statistics")));
}

void Torvane::slotLanguageChanged(QAction* action)
{
    if (action)
        applyLanguage(action->data().toString());
}

void Torvane::applyLanguage(const QString& code)
{
    QLocale::setDefault(QLocale(code));
    QSettings().setValue(QStringLiteral("language"), code);
    MessageBox::information(nullptr, QString(), restartForLanguageText());
}

void Torvane::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LocaleChange) {
        const QString name = QLocale::system().name();
        const int cut = name.lastIndexOf(QLatin1Char('_'));
        applyLanguage(cut < 0 ? QString() : name.left(cut));
    } else if (event->type() == QEvent::LanguageChange) {
        MessageBox::information(nullptr, QString(), restartForLanguageText());
    }
    QDialog::changeEvent(event);
}

// --- closing -----------------------------------------------------------------------------

void Torvane::closeEvent(QCloseEvent* event)
{
    if (updatePage && updatePage->updateRunning) {
        event->ignore();
        return;
    }
    // A CAN-device transfer runs to its end (stopping after the erase would leave the device
    // erased), and closing would wait for it with the window frozen: ignored, as during a
    // control-unit update.
    if (communicator && communicator->canUpdateRunning) {
        event->ignore();
        return;
    }
    if (!closeConfirmed) {
        const auto answer =
            MessageBox::question(this, QStringLiteral("Quit"), QStringLiteral("Are you sure to exit application?"),
                                 QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::NoButton);
        if (answer != QMessageBox::Ok) {
            event->ignore();
            return;
        }
    }
    CommunicatorSelector& selector = CommunicatorSelector::instance();
    if (selector.isBusy()) {
        // Someone waits on the transport (a configuration-mode wait, a switch in progress):
        // stopping it now would pull it from under them. Close once they are done.
        closeConfirmed = true;
        event->ignore();
        QTimer::singleShot(LinkTiming::current().guiWaitPollMs, this, [this] { close(); });
        return;
    }
    // Stops the worker and waits for its thread, so no transport outlives the window.
    selector.selectCommunicator(CommunicatorSelector::Dummy);
    event->accept();
    QApplication::closeAllWindows();
    QCoreApplication::quit();
}

void Torvane::reject()
{
    // Escape must not close the panel.
}

void Torvane::focusChanged(QWidget* old, QWidget* now)
{
    if (configPage)
        static_cast<BasePage*>(configPage)->commitChangedParams(old, now);
}

// --- transport wiring --------------------------------------------------------------------

void Torvane::connectCommunicatorSignals()
{
    Communicator* c = communicator;
    if (!c)
        return;
    // Unique: the placeholder of a switch is announced again at every switch.
    const auto q = Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection);
    connect(c, &CommunicatorBase::sigCanProcess, canEngine, &canConfig::slotCanProcess, q);
    connect(c, &CommunicatorBase::sigToshibaSCiBProcess, scibEngine, &ToshibaSCiBModuleConfig::slotCanProcess, q);
    connect(c, &CommunicatorBase::sigCanUpdateProgress, updatePage, &UpdatePage::slotCanDevicesProgress, q);
    connect(c, &CommunicatorBase::sigCanUpdateStatus, updatePage, &UpdatePage::slotCanDevicesStatusUpdate, q);
    connect(c, &CommunicatorBase::sigCanDeviceOperationStatus, updatePage, &UpdatePage::slotCanDeviceOperationStatus,
            q);
    connect(c, &CommunicatorBase::sigCanDeviceOperationStatus, configPage, &ConfigPage::slotCanDeviceOperationStatus,
            q);
    connect(c, &CommunicatorBase::sigStatusChanged, this, &Torvane::slotUpdateStatus, q);
    connect(c, &CommunicatorBase::sigReceivedSentence, this, &Torvane::slotReceivedSentence, q);
    connect(c, &CommunicatorBase::sigReceivedVersionString, this, &Torvane::slotReceivedVersionString, q);
    connect(c, &CommunicatorBase::sigReceivedVersionString, statusPage, &StatusPage::slotReceivedVersionString, q);
    connect(c, &CommunicatorBase::sigReceivedVersionString, configPage, &ConfigPage::slotReceivedVersionString, q);
    connect(c, &CommunicatorBase::sigReceivedVersionString, statisticsPage, &StatisticsPage::slotReceivedVersionString,
            q);
    connect(c, &CommunicatorBase::sigLoadConfigurationFromHardDrive, configPage,
            &ConfigPage::slotLoadConfigurationFromHardDrive, q);
    connect(c, &CommunicatorBase::sigLogin, configPage, &ConfigPage::slotLoginPressed, q);
    connect(c, &CommunicatorBase::sigObsoleteFirmwareVersion, statusPage, &StatusPage::slotObsoleteVersionDialog, q);
    connect(c, &CommunicatorBase::sigOutputHeld, this, &Torvane::setOutputHeld, q);
}

void Torvane::onCommunicatorChanged(CommunicatorSelector::Selection, AbstractCommunicator* newCommunicator)
{
    {
        std::lock_guard<std::mutex> lock(communicatorMutex);
        communicator = newCommunicator;
    }
    connectCommunicatorSignals();
    setOutputHeld(newCommunicator && newCommunicator->isOutputHeld());
}

void Torvane::setCommunicatorForTests(Communicator* newCommunicator)
{
    std::lock_guard<std::mutex> lock(communicatorMutex);
    communicator = newCommunicator;
}

void Torvane::setOutputHeld(bool held)
{
    if (outputHeld == held)
        return;
    outputHeld = held;
    const QString note = tr(" - output held back by the unit (XOFF)");
    QString title = windowTitle();
    if (held)
        title += note;
    else
        title.remove(note);
    setWindowTitle(title);
}

void Torvane::slotReceivedSentence()
{
    if (!communicator || communicator->firmwareUpdateRunning || communicator->canUpdateRunning)
        return;
    // A unit that floods the link must not hold the window: one call works for a bounded
    // time and leaves the rest to the next (the transport signals once per sentence, so a
    // call always follows).
    QElapsedTimer budget;
    budget.start();
    QString sentence;
    while (budget.elapsed() < kSentenceBudgetMs && communicator && communicator->takeSentence(sentence)) {
        Communicator* c = communicator;
        // The statistics capture comes first: a running export keeps the records it waits for.
        if (statisticsPage)
            statisticsPage->captureRecord(sentence);

        if (c->loginAwaited && sentence.startsWith(QLatin1String("PW1"))) {
            const QChar level = sentence.size() > 4 ? sentence.at(4) : QChar();
            c->loggedIn = level.isDigit() && level > QLatin1Char('0');
            c->loginAwaited = false;
        }

        if (SentenceCodec::isStartupBanner(sentence) || sentence.startsWith(QLatin1String("VR1")))
            c->unitRestarted = true;

        if (sentence.startsWith(QLatin1String("CM1")) && sentence.size() > 5) {
            if (sentence.at(5) == QLatin1Char('1'))
                c->configMode = true;
            else if (sentence.at(5) == QLatin1Char('0'))
                c->configMode = false;
        }

        if (sentence.startsWith(QLatin1String("CS")))
            updateChargingState(sentence);

        static_cast<BasePage*>(configPage)->processSentence(sentence);
        static_cast<BasePage*>(statusPage)->processSentence(sentence);
        static_cast<BasePage*>(updatePage)->processSentence(sentence);
        // The statistics page paces its queries by the unit's answers.
        static_cast<BasePage*>(statisticsPage)->processSentence(sentence);

        if (canEngine->isBusy())
            canEngine->processSentence(sentence);
        if (scibEngine->isBusy())
            scibEngine->processSentence(sentence);

        sentenceMap.dispatch(sentence);
    }
}

void Torvane::slotUpdateStatus(int iStatus)
{
    Communicator* c = communicator;
    if (!c)
        return;
    const bool up = c->isConnected() && iStatus != 0;
    const bool boot = c->isInBootloader();
    // The unit's number goes with the link, whether or not a line is logged meanwhile, so the
    // next unit's log and backup never run under it.
    if (!up)
        logWriter->linkLost();
    QString status;
    if (up && boot) {
        status = tr("Connected in bootloader mode");
        connectDots = 0;
    } else if (up) {
        status = tr("Connected to BMS ") + c->statusText;
        c->sendSentence(QStringLiteral("VR1,"), QStringLiteral("?"), 20);
        connectDots = 0;
    } else {
        status = tr("Trying to connect ") + QString(connectDots, QLatin1Char('.'));
        if (++connectDots > 4)
            connectDots = 0;
    }
    setWindowTitle(kVersionText + QStringLiteral(" - ") + status +
                   (outputHeld ? tr(" - output held back by the unit (XOFF)") : QString()));
    // A unit that cannot run its application (bootloader, test firmware) must always reach
    // the Update page, whatever an earlier unit's login level greyed out.
    if (up && !runsApplication(c))
        pageList->item(3)->setFlags(Qt::ItemIsEnabled);

    // Telling the pages again that the link is down changes nothing in them, but each time
    // it re-laid out the whole window: most of what the program cost while it searched.
    const bool alreadyDown = reportedDown && !up && !firstReport;
    reportedDown = !up;
    if (alreadyDown)
        return;

    const QString statusText = c->statusText;
    if (statusText == QLatin1String("version LED_TEST") || statusText == QLatin1String("version CAN_RETRANSMITTER")) {
        static_cast<BasePage*>(updatePage)->connectionStateChanged(up);
        setStatisticsActionsEnabled(false);
        firmwareCheckTimer->stop();
    } else {
        if (up && !boot) {
            const QString firmware = field(c->versionSentence, 3);
            statusPage->updateVersionVisibility(firmware);
            configPage->updateVersionVisibility(firmware);
            trayIcon->hide();
            slotGetLatestFirmwareVersion();
            firmwareCheckTimer->start(3600000);
        } else {
            statusPage->updateVersionVisibility(QStringLiteral("2.0.0"));
            configPage->updateVersionVisibility(QStringLiteral("2.0.0"));
            setStatisticsActionsEnabled(false);
            firmwareCheckTimer->stop();
        }
        static_cast<BasePage*>(configPage)->connectionStateChanged(up);
        static_cast<BasePage*>(statusPage)->connectionStateChanged(up);
        static_cast<BasePage*>(updatePage)->connectionStateChanged(up);
        static_cast<BasePage*>(statisticsPage)->connectionStateChanged(up);
    }

    if (firstReport) {
        firstReport = false;
        polishWidgets(this);
        // The pages scroll rather than set the window's minimum, so the window takes the size
        // they ask for: where the screen has room, every page shows whole, as laid out.
        lastPreferred = preferredSize();
        if (!isMaximized() && !isFullScreen())
            resizeOnScreen(lastPreferred.boundedTo(screenRoom()));
    }
}

// --- size and screen ---------------------------------------------------------------------

QSize Torvane::preferredSize() const
{
    return layout() ? layout()->totalSizeHint() : sizeHint();
}

void Torvane::setScreenAreaForTests(const QRect& area)
{
    screenAreaOverride = area;
}

QRect Torvane::screenArea() const
{
    if (!screenAreaOverride.isEmpty())
        return screenAreaOverride;
    const QScreen* s = screen();
    return s ? s->availableGeometry() : QRect();
}

QSize Torvane::screenRoom() const
{
    const QRect area = screenArea();
    if (area.isEmpty())
        return QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // The frame is known once the window manager has decorated the window; nothing before.
    return area.size() - (frameGeometry().size() - geometry().size());
}

void Torvane::resizeOnScreen(const QSize& target)
{
    if (target != size())
        resize(target);
    const QRect area = screenArea();
    if (area.isEmpty())
        return;
    // A window that grew past the screen's edge moves back onto it.
    const QRect frame = frameGeometry();
    QRect placed(frame.topLeft(), size() + frame.size() - geometry().size());
    if (placed.right() > area.right())
        placed.moveRight(area.right());
    if (placed.bottom() > area.bottom())
        placed.moveBottom(area.bottom());
    if (placed.left() < area.left())
        placed.moveLeft(area.left());
    if (placed.top() < area.top())
        placed.moveTop(area.top());
    if (placed.topLeft() != frame.topLeft())
        move(placed.topLeft());
}

void Torvane::growToContent()
{
    // Grows the way a window grows to its minimum: only where the pages ask for more than they
    // did, and never smaller, so a size the user chose stays until the content needs more.
    const QSize preferred = preferredSize();
    QSize target = size();
    if (preferred.width() > lastPreferred.width())
        target.setWidth(std::max(target.width(), preferred.width()));
    if (preferred.height() > lastPreferred.height())
        target.setHeight(std::max(target.height(), preferred.height()));
    lastPreferred = preferred;
    if (target == size() || isMaximized() || isFullScreen())
        return;
    // Up to the screen's edge; a window the user made larger than the screen stays so.
    target = target.boundedTo(screenRoom()).expandedTo(size());
    if (target != size())
        resizeOnScreen(target);
}

bool Torvane::event(QEvent* event)
{
    const bool handled = QDialog::event(event);
    // The layout has taken the new sizes by now.
    if (event->type() == QEvent::LayoutRequest && !firstReport)
        growToContent();
    return handled;
}

void Torvane::slotReceivedVersionString(QString sentence)
{
    if (!sentence.startsWith(QLatin1String("VR1")))
        return;
    logWriter->takeVersionSentence(sentence);
}

uint32_t Torvane::getSerialNumber()
{
    return logWriter->serialNumber();
}

// --- access level, charging state, statistics actions -------------------------------------

void Torvane::setStatisticsActionsEnabled(bool on)
{
    if (!on) {
        exportStatisticsAction->setEnabled(false);
        importStatisticsAction->setEnabled(false);
        return;
    }
    exportStatisticsAction->setEnabled(true);
    QSettings store(QStringLiteral("Korvaliteron"), QLatin1String(kManualExportApplication));
    importStatisticsAction->setEnabled(store.contains(QStringLiteral("Statistics")));
}

void Torvane::updateChargingState(const QString& sentence)
{
    const QString value = field(sentence, 1);
    auto refresh = [this] {
        if (charging)
            setStatisticsActionsEnabled(false);
        else
            setStatisticsActionsEnabled(accessLevel > 1);
    };
    if (sentence.startsWith(QLatin1String("CS1"))) {
        // Field 1 of "CS1" counts the chargers connected (0 to 16), so any count above zero
        // means charging, not only a single charger.
        bool ok = false;
        const uint chargers = value.toUInt(&ok, 16);
        charging = ok && chargers > 0;
        refresh();
    } else if (sentence.startsWith(QLatin1String("CS2")) || sentence.startsWith(QLatin1String("CS3")) ||
               sentence.startsWith(QLatin1String("CS4"))) {
        if (value == QLatin1String("01")) {
            charging = true;
            setStatisticsActionsEnabled(false);
        } else {
            refresh();
        }
    } else {
        refresh();
    }
}

bool Torvane::runsApplication(Communicator* c)
{
    if (c->isInBootloader())
        return false;
    const QString status = c->statusText;
    return status != QLatin1String("version LED_TEST") && status != QLatin1String("version CAN_RETRANSMITTER");
}

void Torvane::setAccessLevel(uint8_t level)
{
    const bool full = level > 1;
    statisticsPage->setAccessEnabled(full);
    updatePage->setAccessEnabled(full);
    QListWidgetItem* updateItem = pageList->item(3);
    if (level > 1) {
        setStatisticsActionsEnabled(false);
        accessLevel = level;
    } else if (level == 1) {
        accessLevel = 1;
    } else {
        accessLevel = 0;
        for (myTabWidget* tabs : {configPage->getTabWidget(), updatePage->getTabWidget()}) {
            if (!tabs)
                continue;
            for (int i = 0; i < tabs->pageCount(); ++i) {
                if (!tabs->isTabDocked(i))
                    tabs->closePage(i);
            }
        }
        if (configPage->getTabWidget())
            configPage->getTabWidget()->setDetachDisabled(true);
        Communicator* c = communicator;
        if (c && c->isConnected() && runsApplication(c)) {
            updateItem->setFlags(Qt::NoItemFlags);
            if (pageList->currentRow() == 3) {
                // The list follows the page actually shown, so that the item, once enabled
                // again, can be clicked back into view.
                pageList->setCurrentRow(0);
            }
        } else if (c && c->isConnected()) {
            updateItem->setFlags(Qt::ItemIsEnabled);
        }
        for (int i = 1; i < configPage->tabCount(); ++i)
            configPage->setTabEnabled(i, false);
        return;
    }
    if (configPage->getTabWidget())
        configPage->getTabWidget()->setDetachDisabled(false);
    updateItem->setFlags(Qt::ItemIsEnabled);
    for (int i = 1; i < configPage->tabCount(); ++i)
        configPage->setTabEnabled(i, true);
}

void Torvane::slotExportStatistics()
{
    if (statisticsPage->exportStatistics(false))
        importStatisticsAction->setEnabled(true);
}

void Torvane::slotImportStatistics()
{
    // A damaged saved set is refused before the unit leaves its normal operation.
    if (!statisticsPage->checkSavedStatistics(false))
        return;
    // The import waits on the unit in the GUI thread: the transport stays in place until it
    // has ended, and is re-checked after every wait rather than held as a raw pointer.
    CommunicatorSelector::Hold hold;
    QPointer<Communicator> c = communicator;
    if (!c || !c->enterConfigMode())
        return;
    if (statisticsPage->importStatistics(false))
        importStatisticsAction->setEnabled(false);
    if (c)
        c->leaveConfigMode();
}

// --- log options ---------------------------------------------------------------------------

void Torvane::writeLogLine(const QString& text, int32_t level)
{
    logWriter->writeLine(text, level);
}

void Torvane::slotWriteLogAction()
{
    const bool on = writeLogAction->isChecked();
    logWriter->setEnabled(on);
    QSettings().setValue(QStringLiteral("WriteLog"), on);
}

void Torvane::slotChooseLogDir()
{
    const QString dir = FileDialog::getExistingDirectory(this, tr("Open Directory"), logWriter->logDirectory(),
                                                         QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    if (dir.isEmpty())
        return;
    logWriter->setLogDirectory(dir);
    QSettings().setValue(QStringLiteral("LogFileDir"), dir);
}

void Torvane::slotActivePollingAction()
{
    const bool on = activePollingAction->isChecked();
    QSettings().setValue(QStringLiteral("ActivePolling"), on);
    statusPage->setActivePolling(on);
}

// --- firmware web check (filled in with the web check) -------------------------------------

void Torvane::slotGetLatestFirmwareVersion()
{
    webCheck->slotGetLatestFirmwareVersion();
}

// The network access delivers its replies to the web check itself; this only serves callers
// that hand a reply over by hand.
void Torvane::slotNetworkReplyFinished(QNetworkReply* reply)
{
    webCheck->slotNetworkReplyFinished(reply);
}

void Torvane::slotGetLatestFirmwareBaloontipClicked()
{
    webCheck->slotGetLatestFirmwareBaloontipClicked();
}

#pragma once

#include "link/CommunicatorSelector.h"
#include "link/bind/CSntcMap.h"

#include <QDialog>
#include <QRect>
#include <QSize>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <mutex>

class QAction;
class QListWidget;
class QListWidgetItem;
class QMenuBar;
class QNetworkAccessManager;
class QNetworkReply;
class QStackedWidget;
class QTimer;
class Menu;
class CommLogWriter;
class FirmwareWebCheck;
class TrayNotifier;
class Communicator;
class ConfigPage;
class StatusPage;
class StatisticsPage;
class UpdatePage;
class ExternalComponentsPage;
class canConfig;
class ToshibaSCiBModuleConfig;

// The program's one window: the page list on the left, the page in view on the right, the
// Language and Options menus on top. It owns the pages, the CAN engines and the sentence map
// that all pages share, follows the active transport and hands every received sentence on.
class Torvane : public QDialog
{
    Q_OBJECT

public:
    explicit Torvane(QWidget* parent = nullptr);
    ~Torvane() override;

    // Fixed texts of the program.
    static const QString kVersionText; // "Vosk BMS Control Panel v2.2.5.1"
    // The 16-character banner with which the unit's firmware names its maker at start-up.
    static const QString kStartupBanner;

    uint32_t getSerialNumber();
    void setAccessLevel(uint8_t level);
    void setStatisticsActionsEnabled(bool on);
    void updateChargingState(const QString& sentence);
    bool isCharging() const { return charging; }
    uint8_t getAccessLevel() const { return accessLevel; }

    // The writer behind writeLog(); callable from any thread.
    void writeLogLine(const QString& text, int32_t level);

    void connectCommunicatorSignals();
    void onCommunicatorChanged(CommunicatorSelector::Selection selection, AbstractCommunicator* newCommunicator);
    // Puts a transport in place as onCommunicatorChanged does, under the lock the log
    // writer's link probe takes from the worker thread, but without renewing the signal
    // connections: for tests that drive the dialog with a transport of their own.
    void setCommunicatorForTests(Communicator* newCommunicator);
    void applyLanguage(const QString& code);

    // Read by other parts through gMainWindow.
    Communicator* communicator = nullptr;
    ConfigPage* configPage = nullptr;
    StatisticsPage* statisticsPage = nullptr;
    QAction* importStatisticsAction = nullptr;

    // Reached by tests and by the other parts of the shell.
    CSntcMap sentenceMap;
    StatusPage* statusPage = nullptr;
    UpdatePage* updatePage = nullptr;
    ExternalComponentsPage* externalComponentsPage = nullptr;
    canConfig* canEngine = nullptr;
    ToshibaSCiBModuleConfig* scibEngine = nullptr;
    QListWidget* pageList = nullptr;
    QStackedWidget* pageStack = nullptr;
    QMenuBar* menuBar = nullptr;
    Menu* languageMenu = nullptr;
    Menu* optionsMenu = nullptr;
    QAction* exportStatisticsAction = nullptr;
    QAction* writeLogAction = nullptr;
    QAction* activePollingAction = nullptr;
    QAction* chooseLogDirAction = nullptr;
    QNetworkAccessManager* networkManager = nullptr;
    QTimer* firmwareCheckTimer = nullptr;

    // The communication log. Shared with the writeLog entry point, so a worker thread in the
    // middle of a line keeps it alive while the dialog goes away.
    std::shared_ptr<CommLogWriter> logWriter;
    // The firmware web check and the tray icon its balloon goes to.
    TrayNotifier* trayIcon = nullptr;
    FirmwareWebCheck* webCheck = nullptr;

    // Connections by name that did not resolve at construction (empty when all did).
    QStringList failedConnections;

    // The size the pages ask for: each shown whole, without scrolling.
    QSize preferredSize() const;
    // The part of the screen the window may cover, task bars left out; an area set here
    // stands in for the screen's (tests; an empty one gives the screen back).
    static void setScreenAreaForTests(const QRect& area);

signals:
    void sigCurrentPageChanged(int index);

public slots:
    void slotUpdateStatus(int iStatus);
    void slotReceivedSentence();
    void slotReceivedVersionString(QString sentence);
    void slotWriteLogAction();
    void slotChooseLogDir();
    void slotActivePollingAction();
    void slotExportStatistics();
    void slotImportStatistics();
    void slotGetLatestFirmwareVersion();
    void slotNetworkReplyFinished(QNetworkReply* reply);
    void slotGetLatestFirmwareBaloontipClicked();
    void focusChanged(QWidget* old, QWidget* now);
    void changePage(QListWidgetItem* current, QListWidgetItem* previous);
    void slotLanguageChanged(QAction* action);

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void reject() override;

private:
    void createPageList();
    void createLanguageMenu();
    void createOptionsMenu();
    void setOutputHeld(bool held);
    QRect screenArea() const;
    // The largest client area whose window fits that part of the screen.
    QSize screenRoom() const;
    // Gives the window that size and keeps it on the screen.
    void resizeOnScreen(const QSize& target);
    // After the first fit: follows the pages when they ask for more room than before.
    void growToContent();
    // The unit runs its application firmware: neither its bootloader nor test firmware.
    static bool runsApplication(Communicator* c);

    // Held while `communicator` is replaced, and by the log writer's link probe, which reads
    // it from the worker thread; GUI-thread readers go without. A standard mutex, so
    // ThreadSanitizer sees the worker and the GUI thread meet here.
    std::mutex communicatorMutex;
    QString languageDir;
    bool charging = false;
    uint8_t accessLevel = 0;
    int connectDots = 0;
    bool firstReport = true;
    QSize lastPreferred;         // what the pages asked for at the last fit
    bool closeConfirmed = false; // asked and answered; the close waits for the link to settle
    bool outputHeld = false;
    // The last report said the link is down: while no unit answers, the worker reports that
    // on every pass, and only the first such report needs to reach the pages.
    bool reportedDown = false;
};

extern Torvane* gMainWindow;
extern const QString pageNames[5];

#pragma once

#include "link/bind/BasePage.h"

#include <QHash>
#include <QList>
#include <QString>
#include <cstdint>
#include <functional>

class QLabel;
class QTableWidget;
class QTableWidgetItem;
class QTimer;
class Param;
class RoundPacer;
class SignalWindowTab;
class CCellsGraph;
class GroupedCellsGraph;
class myTabWidget;

// The first page: the live state of the connected control unit in five tabs, kept current by
// the poll, the cells queries and the master/slave watch.
class StatusPage : public BasePage
{
    Q_OBJECT

public:
    StatusPage(CSntcMap* map, Communicator* transport, QWidget* parent = nullptr);
    ~StatusPage() override;

    // What the obsolete-firmware question needs of the main window, registered by it while it
    // exists: its current transport, and closing it (false when the user keeps it open).
    // Without them the question answers the transport that asked and closes nothing.
    struct ShellHooks
    {
        std::function<Communicator*()> transport;
        std::function<bool()> closeWindow;
    };
    static ShellHooks shell;

    void processSentence(const QString& sentence) override;
    void connectionStateChanged(bool connected) override;
    void setActivePolling(bool on);

    // Widget factory of the tab builders: makes the widget of the kind, binds it to the
    // sentence field and registers the binding in the shared sentence map.
    QWidget* createParamWidget(const QString& name, const QString& sentenceName, int fieldIndex, int valueType,
                               int offset, double scale, int decimals, int widgetKind, Param** store);
    QWidget* createParamForWidget(const QString& name, const QString& sentenceName, int fieldIndex, int valueType,
                                  int offset, double scale, int decimals, int widgetKind, Param** store,
                                  QWidget* existing);

    QWidget* registerModeWidget(QWidget* widget, int key);
    void showModeWidgets(int key, bool show);
    bool isModeShown(int key) const;

    // Fields shared with the tab builders.
    myTabWidget* tabWidget = nullptr;
    QHash<int, QList<QWidget*>> modeWidgets;
    bool activePolling = false;
    QTimer* cellsTimer = nullptr;
    QTimer* masterSlaveTimer = nullptr;
    QTimer* pollTimer = nullptr;
    // Paces the poll rounds by the unit's answers (a round waits for the previous one).
    RoundPacer* pollPacer = nullptr;
    uint16_t cellsPeriod = 500;
    uint16_t masterSlaveTimeout = 0;
    int cellsStep = 0;
    bool perCellCurrents = false;
    bool masterSlaveActive = false;
    int networkStatusTicks = 0;
    bool networkStatusCleared = false;
    QString canStatusPrefix = QStringLiteral("CN1,19B4FFFF");
    QLabel* statusNumberLabel = nullptr;
    QLabel* networkStateLabel = nullptr;
    QLabel* bmsRoleLabel = nullptr;
    QTableWidget* masterSlaveTable = nullptr;
    int masterSlaveTicks = 0;
    bool masterSlaveCleared = false;
    SignalWindowTab* masterSlaveTab = nullptr;
    GroupedCellsGraph* temperatureGraph = nullptr;
    // The rest of the Cells tab: its page and its other graphs.
    SignalWindowTab* cellsTab = nullptr;
    CCellsGraph* voltageGraph = nullptr;
    CCellsGraph* plainTemperatureGraph = nullptr;
    GroupedCellsGraph* groupedBalancingGraph = nullptr;
    CCellsGraph* balancingGraph = nullptr;
    int currentPageIndex = 0;      // the main dialog's current page, as last reported
    bool pollRoundWaiting = false; // a round is due once the poll still going out has ended

public slots:
    void slotCurrentPageChanged(int index);
    void slotReceivedVersionString(QString sentence);
    void slotConfigParamUpdate(int parameter, uint32_t value);
    void slotCurrentTabChanged(int index);
    void slotCellsTimerTimeoutEvent();
    void slotMasterSlaveTimerTimeoutEvent();
    void slotPollSentencesTimerTimeoutEvent();
    // Holds the poll rounds of the timer (not the one at link-up) while true.
    void holdPoll(bool held);
    void slotObsoleteVersionDialog();
    void updateTemperatureView();

protected:
    // Tab builders; each returns the content of its tab.
    SignalWindowTab* buildGeneralTab();
    SignalWindowTab* buildCellsTab();
    SignalWindowTab* buildEnergyTab();
    SignalWindowTab* buildCanDevicesStatusTab();
    SignalWindowTab* buildMasterSlaveStatusTab();

    void updateMasterSlaveTable(const QString& sentence);
    void updateNetworkStatus(const QString& sentence);
    // Empty the table or the status line as their watch does when it runs out.
    void clearMasterSlaveTable();
    void clearNetworkStatus();
    void updateParamState(Param* param);

private:
    void applyCellsTimerRule(int pageIndex);
    void startPollRound();
    bool pollWanted() const;
    void showMasterSlaveTab(bool show);
    QString firmwareText();
};

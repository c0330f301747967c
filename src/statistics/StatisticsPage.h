#pragma once

#include "link/bind/BasePage.h"
#include "statistics/StatisticsStore.h"

#include <QList>
#include <QMap>
#include <cstdint>

class MyEventsView;
class Param;
class RoundPacer;
class QPushButton;
class QSettings;
class QTimer;
class QTreeView;
class SignalWindowTab;
class StatisticsView;
class myTabWidget;

// The second page of the main dialog: the unit's statistics and its event log, each on a
// detachable tab queried once a second while it is on screen, with clearing (full access),
// copying to the clipboard, and the export and import of the statistics records.
class StatisticsPage : public BasePage
{
    Q_OBJECT

public:
    StatisticsPage(CSntcMap* map, Communicator* transport, QWidget* parent = nullptr);
    ~StatisticsPage() override;

    void connectionStateChanged(bool connected) override;
    // Every received sentence: the answers pace the page's queries.
    void processSentence(const QString& sentence) override;
    void setAccessEnabled(bool fullAccess);
    // While the configuration page waits for parameter replies the page sends no query of
    // its own: an answer of the event log would hold every reply up for seconds. A link that
    // came back meanwhile starts the page's timers once the hold ends.
    void holdQueries(bool held);

    // Reads all statistics records of the unit into a store: the program's own store before
    // a firmware update (automatic), the manual-export store otherwise. True when every
    // record was read and the store was written.
    bool exportStatistics(bool automatic);
    // Writes a saved set back into the unit (in configuration mode) and reads it back. False
    // when the store cannot be used or the unit did not take the set.
    bool importStatistics(bool automatic);
    // Whether the store's saved set, if any, can be written back; tells the user when not.
    // The manual import asks this before the unit is put into configuration mode.
    bool checkSavedStatistics(bool automatic);
    // One read of all records of a kind ("SS1" or "SS2") into records, keyed by index.
    bool collectRecords(const QString& prefix, QMap<int, QString>& records);
    // The main dialog hands every received sentence here first; while a read runs, its
    // records are kept (see exportFlags).
    void captureRecord(const QString& sentence);
    // True while an export or import waits for the unit; everything else that would read or
    // change the unit's statistics is refused meanwhile.
    bool isReadRunning() const { return readRunning; }

    QString clipboardText() const;

    // Capture flags of the running read: 1 automatic "SS1", 2 manual "SS1" (records 0x12 and
    // 0x1E included), 4 automatic "SS2", 8 manual "SS2". Cleared when the read is complete.
    uint8_t exportFlags = 0;

    myTabWidget* tabWidget = nullptr;
    QTimer* statisticsTimer = nullptr;
    QTimer* eventsTimer = nullptr;
    QPushButton* clearEventsButton = nullptr;
    QPushButton* clearStatisticsButton = nullptr;
    MyEventsView* eventsView = nullptr;
    StatisticsView* statisticsView = nullptr;
    bool accessEnabled = false;
    // Paces the "SS1" and "LG1" queries: one round of them outstanding at a time.
    RoundPacer* queryPacer = nullptr;
    QPushButton* copyStatisticsButton = nullptr;
    QPushButton* copyEventsButton = nullptr;

signals:
    // A failed automatic import left its records in the manual-export store.
    void sigImportStatisticsAvailable();

public slots:
    void slotGetEventsLogPressed();
    void slotClearEventsLogPressed();
    void slotClearStatisticsPressed();
    void slotCopyToClipboardPressed();
    void slotReceivedVersionString(QString text);
    void slotCurrentPageChanged(int index);
    void slotCurrentTabChanged(int index);
    void slotStatisticsTimerTimeoutEvent();
    void slotEventsTimerTimerTimeoutEvent();

private:
    QWidget* createParamWidget(const QString& label, const QString& sentenceName, int fieldIndex, int valueType,
                               int offset, double scale, int decimals, int widgetKind, Param** store);
    SignalWindowTab* createStatisticsTab();
    SignalWindowTab* createEventsTab();
    SignalWindowTab* createTab(QTreeView* view, QPushButton** copyButton, QPushButton** clearButton,
                               const QString& clearText, void (StatisticsPage::*clearSlot)());
    void decideTimers(int pageIndex, bool keepRunning);
    void sendDueQueries();
    void updateActionWidgets();
    bool confirmClearing(const QString& question);
    QString connectedFirmware();
    QString connectedSerial();

    // Waits up to ms, serving queued sentences and timers but no user input; with
    // untilCaptured it ends as soon as the running capture is complete. False when the link
    // went down or the transport changed meanwhile.
    bool waitLocally(int ms, bool untilCaptured);
    bool readCurrent(bool automatic, bool withSs2, statstore::RecordSet* current);
    void sendPaced(const QString& head, const QString& field);
    bool importFailed(bool automatic, QSettings& store, const statstore::RecordSet& saved);
    bool checkSavedSet(const QSettings& store, statstore::RecordSet* saved);
    void reportDamagedStore(const QSettings& store);
    void reportFailedExport(bool automatic, const QSettings& store, const char* what);

    int shownPage = -1;         // the main dialog's page in view, -1 before the first report
    bool statisticsDue = false; // a tick of the timer asked for its query
    bool eventsDue = false;
    bool timersAfterHold = false; // the link came back while the queries were held
    bool readRunning = false;
    bool waitCancelled = false; // set when the link goes down during a wait
    QMap<int, QString> captured;
};

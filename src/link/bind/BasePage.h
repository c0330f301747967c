#pragma once

#include "link/CommunicatorSelector.h"
#include "link/bind/VersionGroup.h"

#include <QList>
#include <QMutex>
#include <QStringList>
#include <QWidget>
#include <cstdint>

class CSntcMap;
class Communicator;
class QTimer;

// Base of the pages that talk to the control unit (status, statistics, configuration,
// update): the page's current transport, a guarded send, the shared sentence map and its
// poll, the link-state fields the pages share, the firmware-gated widget groups, and the
// three hooks through which the main dialog feeds the page.
class Param;

class BasePage : public QWidget
{
    Q_OBJECT

public:
    // Time between two poll queries on the wire.
    static constexpr int kPollSpacingMs = 50;

    BasePage(CSntcMap* map, Communicator* transport, QWidget* parent = nullptr);
    ~BasePage() override;

    // Sends one sentence through the page's current transport; dropped silently when there
    // is none or a control-unit firmware update runs. delayMs pauses the calling thread.
    void sendSentence(const QString& name, const QString& fields, int delayMs);

    // Queries every sentence name registered in the shared map except "DB1" and "LG1", then
    // "RS2". The queries go out one per timer tick, kPollSpacingMs apart, so the calling (GUI)
    // thread never sleeps through the burst. Polls asked for while one is still going out
    // are merged into one that starts right after it, so a poll longer than the poll period
    // neither piles up queries nor leaves a gap.
    void pollSentences();
    bool isPolling() const;
    // The names one poll queries, in the order they go out.
    QStringList pollNames() const;

    // Hooks the main dialog calls.
    virtual void processSentence(const QString& sentence);
    virtual void connectionStateChanged(bool connected);
    virtual void commitChangedParams(QWidget* oldFocus, QWidget* newFocus);

    // Firmware-gated widget groups.
    QWidget* beginVersionGroup(QWidget* section, bool manual);
    QWidget* addVersionedWidget(QWidget* widget, const QString& minVersion, const QString& maxVersion, bool manual);
    void updateVersionVisibility(const QString& currentVersion);
    bool isWidgetUnsupported(QWidget* widget);

    Communicator* currentTransport();
    CSntcMap* getSentenceMap() const { return sentenceMap; }
    // Takes the page's bindings out of the shared map and forgets the map; the owner of a
    // map that goes before its pages calls this first.
    void detachSentenceMap();
    const QList<VersionGroup>& getVersionGroups() const { return versionGroups; }
    // Every binding the page made (bindWidget), in the order made.
    const QList<Param*>& bindings() const { return ownedBindings; }

    // Decides hardwareFamily from a "VR1" sentence: first generation for "BMS1" or a 2.0
    // firmware, second for "BMS2"; anything else leaves both fields as they are.
    void takeHardwareFamily(const QString& versionSentence);

    bool linkUp = false;
    uint8_t hardwareFamily = 0; // 0 not decided, 1 first generation, 2 second generation
    bool hardwareKnown = false;

signals:
    // One query of the poll went out; the poll's last query went out.
    void pollQuerySent(const QString& name);
    void pollFinished();

public slots:
    void slotCommunicatorChanged(CommunicatorSelector::Selection selection, AbstractCommunicator* newCommunicator);

private slots:
    void slotPollTick();

protected:
    // A binding of a widget to one field of a sentence, known to the page's sentence map. The
    // widget starts disabled until its first value arrives. The page owns the binding and
    // takes it out of the map when it goes, so the map never routes to a freed one.
    Param* bindWidget(QWidget* widget, const QString& name, const QString& sentenceName, int fieldIndex, int valueType,
                      int offset, double scale, int decimals, int widgetKind);

    QMutex transportMutex;
    Communicator* transport = nullptr;
    CSntcMap* sentenceMap = nullptr;
    QList<VersionGroup> versionGroups;

private:
    QList<Param*> ownedBindings;
    QTimer* pollTimer = nullptr;
    QStringList pollQueue;
    bool pollPending = false;
};

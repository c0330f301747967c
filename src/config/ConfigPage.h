#pragma once

#include "link/bind/BasePage.h"

#include <QHash>
#include <QList>
#include <cstdint>
#include <functional>

class CSntcMap;
class Communicator;

class myTabWidget;

// The configuration page. For now only what the link, the value bindings and the main
// dialog use of it; the parameter tabs and their behaviour come with the configuration core.
class ConfigPage : public BasePage
{
    Q_OBJECT

public:
    ConfigPage(CSntcMap* map, Communicator* transport, QWidget* parent = nullptr);
    ~ConfigPage() override;

    void processSentence(const QString& sentence) override;
    void connectionStateChanged(bool up) override;
    void commitChangedParams(QWidget* oldFocus, QWidget* newFocus) override;

    // Tabs of the page; the main dialog locks all but the first below full access.
    int tabCount() const;
    void setTabEnabled(int index, bool enabled);
    myTabWidget* getTabWidget() const { return tabWidget; }

    // Where the access level granted by the unit's login is kept: the main window registers
    // both while it exists. Without them a login answer changes nothing and the level reads 0.
    struct AccessLevelHooks
    {
        std::function<uint8_t()> get;
        std::function<void(uint8_t)> set;
    };
    static AccessLevelHooks accessLevel;

    // The configuration page of the program (there is one), or null before it is built.
    static ConfigPage* instance();

    // True when one of the pin-mapping parameters (0x800 to 0x80F) currently holds the
    // function: (raw value & 0x7F) == function.
    bool isPinFunctionAssigned(int function) const;

    // Records the raw value of a pin-mapping parameter as the page shows it.
    void setPinMappingValue(int identifier, uint32_t raw);

signals:
    // A received raw value of parameter 0x10, 0x111, 0x1600, 0x1800 or 0x1E00.
    void sigConfigParamUpdate(int parameter, uint32_t value);

public slots:
    void slotReceivedVersionString(QString sentence);
    void slotLoginPressed();
    void slotLoadConfigurationFromHardDrive();
    void slotCanDeviceOperationStatus(int status, int operation);
    void slotToshibaSCiBOperationStatus(int status, int operation);
    void slotCanSplitterConfigFinish(int result);
    void slotCanDeviceSortingRequest(uint8_t request);
    void slotCGMGen2StatusUpdate(uint32_t a, uint32_t b, uint32_t c, uint32_t d);

private:
    myTabWidget* tabWidget = nullptr;
    QHash<int, uint32_t> pinMappingValues; // identifier -> raw value, 0x800..0x80F only

    // Until the full parameter read exists, the page reads at link-up the parameters that
    // the status page and the bindings depend on, one query per timer tick so the window
    // never waits on the pauses between them.
    void queryNextStatusParameter();
    void takeParameterReply(const QString& sentence);
    QList<int> pendingQueries;
    QHash<int, uint32_t> receivedParameters;
};

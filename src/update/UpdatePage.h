#pragma once

#include "link/CommunicatorSelector.h"
#include "link/bind/BasePage.h"

#include <cstdint>

class QLabel;
class myTabWidget;

// Stand-in of the update page until the firmware update is built: it keeps the flags and
// slots the main dialog, the CAN engine and the transport use.
class UpdatePage : public BasePage
{
    Q_OBJECT

public:
    UpdatePage(CSntcMap* map, Communicator* transport, QWidget* parent = nullptr);

    void processSentence(const QString& sentence) override;
    void connectionStateChanged(bool up) override;
    void setAccessEnabled(bool fullAccess);
    myTabWidget* getTabWidget() const { return tabWidget; }

    // Set while a control-unit firmware update started here runs; the main dialog ignores
    // every close request meanwhile.
    bool updateRunning = false;
    bool accessEnabled = false;

public slots:
    void slotUpdateProgress(int progress, int stage);
    void slotCanDevicesProgress(int progress);
    void slotCanDevicesStatusUpdate(int stage, int status);
    void slotCanDeviceOperationStatus(int status, int operation);
    void slotConfigParamUpdate(int parameter, uint32_t value);

private:
    void followTransport(CommunicatorSelector::Selection selection, AbstractCommunicator* transport);

    QLabel* note = nullptr;
    myTabWidget* tabWidget = nullptr;
};

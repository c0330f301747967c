#pragma once

#include "link/bind/BasePage.h"

#include <cstdint>

class QLabel;

// Stand-in of the statistics page until the statistics and event-log views are built: it
// offers the operations the main dialog and the link use, and a quiet placeholder page.
class StatisticsPage : public BasePage
{
    Q_OBJECT

public:
    StatisticsPage(CSntcMap* map, Communicator* transport, QWidget* parent = nullptr);

    void connectionStateChanged(bool up) override;
    void setAccessEnabled(bool fullAccess);
    // Not available yet: reports failure so no caller relies on a half-made export.
    bool exportStatistics(bool automatic);
    bool importStatistics(bool automatic);

    // Capture bits of a running export: 1/2 automatic/manual "SS1", 4/8 automatic/manual
    // "SS2". The main dialog stores the records and clears the byte at the last one.
    uint8_t exportCapture = 0;
    bool accessEnabled = false;

public slots:
    void slotCurrentPageChanged(int index);
    void slotReceivedVersionString(QString sentence);

private:
    QLabel* note = nullptr;
    bool inView = false;
};

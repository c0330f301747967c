/*
 * Fits the shared AssignmentTable to cell group modules identified by device type and serial
 * number. Calls go in through the device methods and the two slots, which hand their values to the
 * base class. News comes back through the announce overrides, which the base calls and which
 * re-emit it as this class's own signals.
 */
#pragma once

#include "update/AssignmentTable.h"

// The CAN Devices tab's string table of cell group modules (type, serial number, cells).
class ConfiguredTable : public AssignmentTable
{
    Q_OBJECT

public:
    explicit ConfiguredTable(QWidget* parent = nullptr);
    ~ConfiguredTable() override;

    bool placeDevice(uint8_t string, uint8_t position, uint16_t deviceType, uint32_t serial, uint8_t cellCount);
    bool addDevice(uint16_t deviceType, uint32_t serial, uint8_t string, uint8_t position, uint8_t state,
                   uint8_t cellCount);
    // The result tells whether the outputs may be used: type, serial and cell count are written
    // only when it is true.
    bool getCollectedDevice(uint8_t index, uint16_t& deviceType, uint32_t& serial, uint8_t& cellCount, uint8_t& string,
                            uint8_t& position, uint8_t& state) const;

signals:
    void sigDropDevice(uint16_t pn, uint32_t sn, uint8_t cellCount);
    void sigColumnCountChanged(int value);
    void sigTableDropAccepted(bool flag);
    void sigConfigurationChanged();

public slots:
    void slotTableColumnCount(int value) { setColumnCountShown(value); }
    void slotTableDropAccepted(bool flag) { takeDropOutcome(flag); }

protected:
    void announceDroppedModule(const AssignedModule& m) override
    {
        emit sigDropDevice(m.deviceType, m.serial, m.cellCount);
    }
    void announceColumnCount(int value) override { emit sigColumnCountChanged(value); }
    void announceDropAccepted(bool accepted) override { emit sigTableDropAccepted(accepted); }
    void announceConfigurationChanged() override { emit sigConfigurationChanged(); }
};

// Points to the table constructed last, and is null before the first one exists or after that one
// is destroyed.
extern ConfiguredTable* gConfiguredTable;
